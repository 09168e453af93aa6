// vexosim gm-seasons N [--users K] [--seed S]
//   starts the GM challenge as the main menu does when the universe is not in it yet
//   (the first K teams user-managed), then plays N seasons: each new season's set-up
//   with its off-season, the season through the postseason, and prints the
//   retirements, hall-of-fame inductees and roster counts of each off-season and the
//   awards and new records of each season end
#include "tools/vexosim/gm_season_commands.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "main/base/le.h"
#include "main/data/honours.h"
#include "main/data/roster.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "main/gm/general_managers.h"
#include "main/gm/gm_challenge.h"
#include "main/season/new_season.h"
#include "tools/vexosim/arguments.h"
#include "tools/vexosim/gm_commands.h"
#include "tools/vexosim/saving.h"
#include "tools/vexosim/season_commands.h"

namespace vexo {

namespace {

// The code RunNewSeasonSetup returns once a season is ready to be played; GmSeasons takes any
// other code as a failure.
constexpr int kPlayLeagueGames = 32;

struct Options {
  // A seed of -1 stands for none given, which SeedFromOption answers by seeding from the clock;
  // users stays 0 when --users is absent.
  long seasons = 0, users = 0, seed = -1;
};

constexpr uint64_t kMostSeasons = 999;

int Usage() {
  std::fputs("usage: vexosim gm-seasons N [--users K] [--seed S]\n", stderr);
  return kBadArguments;
}

// The exit code of a refused command line: the usage, or a message for a value out of range.
std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
  // argc counts the program and command names too, so argv[2], the N, exists only from 3 upwards.
  if (argc < 3) return Usage();
  const std::optional<uint64_t> seasons = ParseNumberArgument("N", argv[2], 1, kMostSeasons);
  if (!seasons) return kBadArguments;
  options.seasons = static_cast<long>(*seasons);
  // Options come in pairs of name and value, hence the step of two. A name standing last has no
  // value and gets the usage, and an option given twice keeps its later value.
  for (int i = 3; i < argc; i += 2) {
    const std::string_view option = argv[i];
    if ((option != "--users" && option != "--seed") || i + 1 >= argc) return Usage();
    if (option == "--users") {
      const std::optional<uint64_t> users = ParseUsersArgument(argv[i + 1]);
      if (!users) return kBadArguments;
      options.users = static_cast<long>(*users);
    } else {
      const std::optional<uint32_t> seed = ParseSeedArgument(argv[i + 1]);
      if (!seed) return kBadArguments;
      options.seed = static_cast<long>(*seed);
    }
  }
  return std::nullopt;
}

// The team count is checked before BeginGmChallenge, so a refused count starts nothing. A failed
// save or a missing folder ends the command, while records that were not copied bring just a
// warning.
bool StartChallenge(long users) {
  if (!UsersFitUniverse(users)) return false;
  const GmUniverseStart start = BeginGmChallenge(static_cast<int>(users));
  if (start.result == GmUniverse::kNotSaved) {
    ReportFailedSave(start.failure);
    return false;
  }
  if (start.result == GmUniverse::kNoFolder) {
    ReportNoGmFolder(start.failure);
    return false;
  }
  if (start.records != RecordsCopy::kCopied) std::fputs("vexosim: \"records.set\" was not copied\n", stderr);
  std::printf("GM challenge in %s, %d user-managed teams\n", FieldString(CurrentUniverse->universeFolder).c_str(),
              ListUserManagedTeams());
  return true;
}

std::string Position(uint8_t code) { return code == 0 ? "P" : std::to_string(code); }

// A list that cannot be read counts as empty, here and in PrintOffSeason.
std::size_t CountHallOfFameEntries() { return ReadHallOfFameEntries().value_or(std::vector<HallOfFameEntry>{}).size(); }

// Takes the entries from index hallBefore onwards as the new inductees, so it relies on new ones
// being added at the end of the list. With 12 before and 15 now it reports 3 and prints entries 12
// to 14.
void PrintOffSeason(std::size_t hallBefore) {
  const std::vector<RetiredPlayerEntry> retired = ReadRetiredEntries().value_or(std::vector<RetiredPlayerEntry>{});
  std::printf("retired players: %zu\n", retired.size());
  for (const RetiredPlayerEntry& e : retired)
    std::printf("  %-24s %-15s pos %-2s %2u years, figure %u\n", FieldString(e.playerName).c_str(),
                FieldString(e.teamName).c_str(), Position(e.position).c_str(), e.years, e.careerFigure.get());
  const std::vector<HallOfFameEntry> hall = ReadHallOfFameEntries().value_or(std::vector<HallOfFameEntry>{});
  // The sizes are unsigned, so a list shorter than before would wrap to a huge number without this
  // test.
  std::printf("hall-of-fame inductees: %zu\n", hall.size() > hallBefore ? hall.size() - hallBefore : 0);
  for (std::size_t i = hallBefore; i < hall.size(); ++i)
    std::printf("  %-24s %-15s %2u years, inducted in %d\n", FieldString(hall[i].playerName).c_str(),
                FieldString(hall[i].teamName).c_str(), hall[i].years, hall[i].inductionYear.get());
}

// Prints every team's roster and names the computer-managed ones outside 15..24 batters,
// 10..16 pitchers or holding an "EMPTY" placeholder; false when there is one.
bool PrintRosters() {
  bool sound = true;
  std::puts("rosters:");
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    const TeamRecord* team = CachedTeam(slot);
    if (!team) continue;
    const int batters = CountRosterBatters(*team), pitchers = CountRosterPitchers(*team);
    bool placeholder = false;
    for (const PlayerRecord& p : team->historicalBlock().players)
      placeholder |= IsSlotInUse(p) && IsEmptyPlaceholder(p);
    // User-managed teams are listed with their counts but never marked or counted against the
    // result, since their rosters are the user's affair.
    const bool computer = team->header.userManaged != 1;
    const bool fits = batters >= 15 && batters <= 24 && pitchers >= 10 && pitchers <= 16 && !placeholder;
    std::printf("  %-15s %-8s %2d batters %2d pitchers%s\n", FieldString(team->header.teamName).c_str(),
                computer ? "computer" : "user", batters, pitchers, computer && !fits ? "  BROKEN" : "");
    if (computer && !fits) sound = false;
  }
  return sound;
}

void PrintSeasonEnd() {
  static const char* const kAwardNames[kAwardsPerLeague] = {"player",  "pitcher",      "rookie",       "manager",
                                                            "batting", "home runs",    "stolen bases", "wins"};
  std::puts("awards:");
  // Entries run league by league in the order of kAwardNames. With eight awards a league, entry 10
  // is league 10 / 8 + 1 = 2 and award 10 % 8 = 2, the rookie.
  for (int i = 0; i < 2 * kAwardsPerLeague; ++i) {
    const AwardEntry e = ReadAwardEntry(i);
    std::printf("  league %d %-12s %-24s %-4s %u\n", i / kAwardsPerLeague + 1, kAwardNames[i % kAwardsPerLeague],
                FieldString(e.winnerName).c_str(), FieldString(e.teamAbbreviation).c_str(), e.figure.get());
  }
  std::puts("new records:");
  for (int i = 0; i < kLeagueRecordEntries; ++i) {
    LeagueRecordEntry e;
    // An entry counts as new when it bears the current year, so this has to run before the next
    // set-up moves the universe on.
    if (!ReadLeagueRecordEntry(e, i) || e.year.get() != CurrentUniverse->year.get()) continue;
    // The first kRecordCategories entries are season records and the later ones career records;
    // the number printed is the category within its group.
    std::printf("  %s %d: %s (%s) %d, passing %s %d\n", i < kRecordCategories ? "season" : "career",
                i % kRecordCategories, FieldString(e.holderName).c_str(), FieldString(e.teamName).c_str(),
                e.value.get(), FieldString(e.previousHolderName).c_str(), e.previousValue.get());
  }
}

// Seeds once, before the challenge starts, so one random sequence runs through all the seasons. A
// failed set-up returns at once, without reaching the save at the end.
int GmSeasons(const Options& options) {
  if (!LoadWorkingUniverse()) return 1;
  SeedFromOption(options.seed);
  // A universe already in the challenge goes on with the managers it has, and --users is then
  // ignored.
  if (CurrentUniverse->generalManagerMode != 1 && !StartChallenge(options.users)) return 1;
  bool sound = true;
  for (long n = 0; n < options.seasons; ++n) {
    // Counted before the set-up, because the off-season runs inside it and adds the inductees that
    // PrintOffSeason must tell apart.
    const std::size_t hallBefore = CountHallOfFameEntries();
    PrepareStartNewSeasonChoices();  // the stored settings, as the screen takes them
    if (RunNewSeasonSetup() != kPlayLeagueGames) {
      std::fputs("vexosim: the season could not be started\n", stderr);
      return 1;
    }
    std::printf("\nseason %u\n", CurrentUniverse->year.get());
    PrintOffSeason(hallBefore);
    // A broken roster does not stop the run: the remaining seasons are still played, and a later
    // good check cannot clear the failure.
    sound &= PrintRosters();
    PlaySeasonTo(kWholeSeason);
    PrintSeasonEnd();
  }
  // The save stands first so that a broken roster cannot skip it through the short circuit. It
  // also frees the universe and the team cache, so nothing after it may use them.
  return SaveAsMainDoes() && sound ? 0 : 1;
}

}  // namespace

bool IsGmSeasonCommand(const char* command) { return std::strcmp(command, "gm-seasons") == 0; }

int RunGmSeasonCommand(int argc, char** argv) {
  Options options;
  if (const std::optional<int> refused = ParseOptions(argc, argv, options)) return *refused;
  // With false the all-star question is answered no, while other yes-no questions still get yes.
  // The ui is declared before the scope that installs it and so outlives it.
  CommandLineUi ui(false);
  ScopedUiServices scoped(ui);
  return GmSeasons(options);
}

}  // namespace vexo
