// vexosim new-season [--type T] [--games N] [--seed S] [--no-all-star]
//   resets the universe for a new season and builds its schedule (types 0..5 of the
//   start-new-season screen), answering yes to the all-star question unless told not to;
//   in a general-manager universe through the whole set-up of Season > Start New Season,
//   its off-season included
// vexosim season [--to-day D] [--seed S]
//   plays the season up to day D, or through the postseason to its champion, playing
//   the all-star game itself when it is due; prints standings, series and league totals
#include "tools/vexosim/season_commands.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "main/base/file_status.h"
#include "main/base/paths.h"
#include "main/data/file_reports.h"
#include "main/data/league.h"
#include "main/data/random.h"
#include "main/data/stats.h"
#include "main/data/team_cache.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/data/universe_save.h"
#include "main/season/all_star.h"
#include "main/season/day_loop.h"
#include "main/season/new_season.h"
#include "main/season/schedule.h"
#include "main/season/season_checks.h"
#include "main/season/season_queries.h"
#include "main/season/standings.h"
#include "main/season/takeover.h"
#include "main/sim/game_driver.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "main/sim/game_situation.h"
#include "main/sim/head_to_head.h"
#include "tools/vexosim/arguments.h"
#include "tools/vexosim/saving.h"

namespace vexo {

namespace {

constexpr int kPlayLeagueGames = 32;
constexpr int kAllStarGameDue = 39;
constexpr uint8_t kSeasonStatisticsMode = 1;

struct Options {
  long type = -1, games = -1, toDay = -1, seed = -1;
  bool allStar = true;
};

int Usage() {
  std::fputs("usage: vexosim new-season [--type T] [--games N] [--seed S] [--no-all-star]\n"
             "       vexosim season [--to-day D] [--seed S]\n", stderr);
  return 2;
}

// The option's target and the range of its value; no target for an option the command
// does not take.
struct OptionRange {
  long* target;
  uint64_t low, high;
};

OptionRange RangeOf(std::string_view option, bool newSeason, Options& options) {
  if (option == "--seed") return {&options.seed, 0, UINT32_MAX};
  if (newSeason && option == "--type") return {&options.type, kSeason162Games, kSeason162Interleague};
  // The count the season type takes is checked once the type is known (a postseason
  // takes none).
  if (newSeason && option == "--games") return {&options.games, 0, UINT16_MAX};
  if (!newSeason && option == "--to-day") return {&options.toDay, 0, UINT16_MAX};
  return {nullptr, 0, 0};
}

// The exit code of a refused command line: the usage, or a message for a value out of range.
std::optional<int> ParseOptions(int argc, char** argv, bool newSeason, Options& options) {
  for (int i = 2; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (newSeason && option == "--no-all-star") {
      options.allStar = false;
      continue;
    }
    const OptionRange range = RangeOf(option, newSeason, options);
    if (!range.target || i + 1 >= argc) return Usage();
    const std::optional<uint64_t> value = ParseNumberArgument(option, argv[++i], range.low, range.high);
    if (!value) return kBadArguments;
    *range.target = static_cast<long>(*value);
  }
  return std::nullopt;
}

}  // namespace

void SeedFromOption(long seed) {
  if (seed >= 0) {
    SeedRandom(static_cast<uint32_t>(seed));
  } else {
    SeedRandomFromTime();
  }
}

namespace {

// START NEW SEASON as Season > Start New Season runs it: in a general-manager universe
// within the set-up, whose off-season follows at once.
int StartSeasonAsTheMenuDoes() {
  return CurrentUniverse->generalManagerMode == 0 ? StartNewSeason() : RunNewSeasonSetup();
}

int NewSeason(const Options& options) {
  if (!LoadWorkingUniverse()) return 1;
  SeedFromOption(options.seed);
  PrepareStartNewSeasonChoices();
  if (options.type >= 0) {
    if (!SeasonTypeFits(static_cast<int32_t>(options.type))) {
      std::fprintf(stderr, "vexosim: season type %ld does not suit this universe\n", options.type);
      return 1;
    }
    StartNewSeasonChoices.seasonType = static_cast<int32_t>(options.type);
    SetSeasonTypeDefaults(StartNewSeasonChoices.seasonType);
  }
  NewSeasonChoices& choices = StartNewSeasonChoices;
  if (options.games >= 0) {
    if (options.games < static_cast<long>(choices.gameCountMinimum) ||
        options.games > static_cast<long>(choices.gameCountMaximum)) {
      std::fprintf(stderr, "vexosim: this season type takes %u to %u games\n", choices.gameCountMinimum,
                   choices.gameCountMaximum);
      return 1;
    }
    choices.gameCount = static_cast<uint32_t>(options.games);
  }
  if (StartSeasonAsTheMenuDoes() != kPlayLeagueGames) {
    std::fputs("vexosim: the season could not be started\n", stderr);
    return 1;
  }
  const UniverseRecord& u = *CurrentUniverse;
  std::printf("%s, %u games, all-star game %s\n", SeasonTypeCaption(u.seasonType), u.gamesPerTeam,
              u.allStarScheduled ? "on" : "off");
  std::printf("days: current %u, last regular %u, division series %u, championship series %u, final after %u\n",
              u.currentDay.get(), u.lastRegularDay.get(), u.divisionSeriesDay.get(), u.championshipSeriesDay.get(),
              u.finalSeriesMark.get());
  std::printf("schedule entries: %d and %d\n", FirstFreeScheduleIndex(*FirstLeague), FirstFreeScheduleIndex(*SecondLeague));
  return SaveAsMainDoes() ? 0 : 1;
}

// The all-star game, played here as the action program would, then folded in. False
// when the all-star teams cannot take the field.
bool PlayAllStarGame() {
  BuildAllStarTeams(kSeasonStatisticsMode);
  if (!GameHomeTeam || !GameVisitingTeam || !CheckGameCanBeBuilt(*GameHomeTeam, *GameVisitingTeam)) {
    FreeAllStarTeams();
    return false;
  }
  // The home side of the scheduled entry; the all-star codes name no cached team, so the
  // built all-star teams stay in place.
  StartComputerGame({GameHomeTeam->header.teamCode, GameVisitingTeam->header.teamCode, kAllStarGame, 1});
  const GameState& s = CurrentGame->state;
  // Nor do they name a league: each side keeps its own league's rules.
  GameHomeLeague = GameHomeTeam->header.leagueIndex == 0 ? FirstLeague : SecondLeague;
  GameVisitingLeague = GameVisitingTeam->header.leagueIndex == 0 ? FirstLeague : SecondLeague;
  SimulateGame();
  std::printf("all-star game on day %u: %u - %u\n", CurrentUniverse->currentDay.get(), s.runs[0], s.runs[1]);
  FoldAllStarGame();
  FreeGameRecord();
  FreeAllStarTeams();
  return true;
}

std::string TeamName(uint8_t code) {
  if (code == kEmptySlot) return "-";
  const LeagueRecord& league = (code & kSecondLeagueBit) ? *SecondLeague : *FirstLeague;
  const int t = code & kTeamNumberMask;
  if (t >= kTeamsPerLeague) return "?";
  return FieldString(league.teamNames[t]);
}

void PrintStandings() {
  SortAllStandings();
  for (const LeagueRecord* league : {FirstLeague, SecondLeague}) {
    if (!LeagueHasTeams(*league)) continue;
    std::printf("\n%.*s\n", static_cast<int>(FieldLength(league->leagueName)), league->leagueName);
    const int base = league == SecondLeague ? kSecondLeagueBit : 0;
    for (int d = 0; d < kDivisions; ++d) {
      if (league->divisionTeamCounts[d] == 0) continue;
      std::printf("  division %d          W    L   PCT    GB\n", d + 1);
      for (uint8_t t : league->divisionOrders[d]) {
        if (t == kEmptySlot) continue;
        const int w = league->homeWins[t] + league->roadWins[t];
        const int l = league->homeLosses[t] + league->roadLosses[t];
        const int behind = league->teamGamesBehind[t].get();
        std::printf("  %-16s %4d %4d  .%03u %3d.%d\n", TeamName(static_cast<uint8_t>(base | t)).c_str(), w, l,
                    WinningPercentage(*league, t) % 1000, behind / 10, behind % 10);
      }
    }
  }
}

void PrintSeries(const char* name, const LeagueRecord& league, int a, int b) {
  const uint8_t x = league.postseasonSlots[a], y = league.postseasonSlots[b];
  if (x == kEmptySlot || y == kEmptySlot) return;
  std::printf("  %-22s %s %u, %s %u\n", name, TeamName(x).c_str(), league.seriesWins[a], TeamName(y).c_str(),
              league.seriesWins[b]);
}

void PrintPostseason() {
  std::puts("\npostseason");
  for (const LeagueRecord* league : {FirstLeague, SecondLeague}) {
    PrintSeries("division series 1 v 4", *league, 0, 3);
    PrintSeries("division series 2 v 3", *league, 1, 2);
    PrintSeries("championship series", *league, 4, 5);
    if (league->postseasonSlots[6] != kEmptySlot) std::printf("  pennant: %s\n", TeamName(league->postseasonSlots[6]).c_str());
  }
  PrintSeries("final series", *FirstLeague, 6, 7);
  std::printf("champion: %s\n", TeamName(FirstLeague->postseasonSlots[8]).c_str());
}

// League totals of the season statistics (regular-season games) of every loaded team.
void PrintLeagueTotals() {
  long games = 0, ab = 0, r = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, so = 0, hbp = 0, sf = 0, sh = 0, sb = 0, e = 0,
       er = 0;
  for (const LeagueRecord* league : {FirstLeague, SecondLeague})
    for (int k = 0; k < kTeamsPerLeague; ++k)
      games += league->homeWins[k] + league->roadWins[k] + league->homeLosses[k] + league->roadLosses[k];
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    const TeamRecord* team = CachedTeam(slot);
    if (!team) continue;
    for (const PlayerRecord& p : team->seasonBlock().players) {
      ab += CountAtBats(p, kBothSplits);
      r += p.runs.get();
      h += CountHits(p, kBothSplits);
      d += CountDoubles(p, kBothSplits);
      t += CountTriples(p, kBothSplits);
      hr += CountHomeRuns(p, kBothSplits);
      bb += CountWalks(p, kBothSplits);
      so += CountStrikeouts(p, kBothSplits);
      hbp += p.hitByPitch.get();
      sf += p.sacrificeFlies.get();
      sh += p.sacrificeHits.get();
      sb += p.stolenBases.get();
      e += p.fieldingErrors[0].get() + p.fieldingErrors[1].get();
      er += p.earnedRuns.get();
    }
  }
  const double teamGames = static_cast<double>(games);
  auto per = [&](long n) { return teamGames > 0 ? n / teamGames : 0.0; };
  auto rate = [](long n, long of) { return of > 0 ? static_cast<double>(n) / of : 0.0; };
  std::printf("\nleague totals: team-games %ld\n", games);
  std::printf("per team-game: PA %.2f  R %.2f  H %.2f  2B %.2f  3B %.2f  HR %.2f  BB %.2f  SO %.2f  SB %.2f  E %.2f  ER %.2f\n",
              per(ab + bb + hbp + sf + sh), per(r), per(h), per(d), per(t), per(hr), per(bb), per(so), per(sb), per(e),
              per(er));
  std::printf("AVG %.3f  OBP %.3f  SLG %.3f\n", rate(h, ab), rate(h + bb + hbp, ab + bb + hbp + sf),
              rate(h + d + 2 * t + 3 * hr, ab));
}

}  // namespace

int PlaySeasonTo(uint16_t day) {
  OpenHeadToHeadFile();
  CurrentUniverse->targetDay.set(day);
  int result = PlaySeasonDays();
  for (uint16_t lastAllStarDay = 0xFFFF; result == kAllStarGameDue; result = PlaySeasonDays()) {
    if (lastAllStarDay == CurrentUniverse->currentDay.get()) break;  // it did not fold in
    lastAllStarDay = CurrentUniverse->currentDay.get();
    if (!PlayAllStarGame()) break;
  }
  CloseHeadToHeadFile();
  return result;
}

namespace {

int Season(const Options& options) {
  if (!LoadWorkingUniverse()) return 1;
  // A season refused before its first day writes nothing, not even its target day.
  if (!CheckSeasonCanBePlayed()) return 1;
  ImportPlayedGameResult();
  SeedFromOption(options.seed);
  const int result = PlaySeasonTo(options.toDay >= 0 ? static_cast<uint16_t>(options.toDay) : kWholeSeason);
  std::printf("stopped on day %u with code %d\n", CurrentUniverse->currentDay.get(), result);
  PrintStandings();
  PrintPostseason();
  PrintLeagueTotals();
  // What was played before a refusal is kept, as main keeps it.
  return SaveAsMainDoes() && result != kSeasonStopped ? 0 : 1;
}

}  // namespace

bool LoadWorkingUniverse() {
  const bool systemRead = ReadSystemRecord();
  if (!systemRead && InspectFile("system.40").kind != FileKind::kMissing)
    ReportFileOpenFailure("system.40", RefusalReason("system.40", {sizeof(SystemRecord), kOlderSystemRecordSize}));
  if (systemRead && CurrentSystemRecord->currentUniverse[0] != 0 && !NameFromField(CurrentSystemRecord->currentUniverse))
    ReportFileOpenFailure("system.40", "IT NAMES NO FIT UNIVERSE FOLDER");
  if (!systemRead || !LoadUniverse()) {
    std::fputs("vexosim: no universe to play in (run vexosim setup first)\n", stderr);
    return false;
  }
  LoadTeamCache();
  return true;
}

bool SaveAsMainDoes() {
  FileFailure failure;
  const bool saved = SaveLoadedUniverse({.teams = true, .systemRecord = true}, failure);
  FreeTeamCache();
  FreeUniverse();
  delete CurrentSystemRecord;
  CurrentSystemRecord = nullptr;
  if (!saved) ReportFailedSave(failure);
  return saved;
}

bool IsSeasonCommand(const char* command) {
  return std::strcmp(command, "new-season") == 0 || std::strcmp(command, "season") == 0;
}

int RunSeasonCommand(int argc, char** argv) {
  const bool newSeason = std::strcmp(argv[1], "new-season") == 0;
  Options options;
  if (const std::optional<int> refused = ParseOptions(argc, argv, newSeason, options)) return *refused;
  // Installed before anything is loaded, so that refused files are told.
  CommandLineUi ui(!newSeason || options.allStar);
  ScopedUiServices scoped(ui);
  return newSeason ? NewSeason(options) : Season(options);
}

}  // namespace vexo
