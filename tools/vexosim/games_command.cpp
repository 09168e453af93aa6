#include "tools/vexosim/games_command.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "main/data/random.h"
#include "main/data/stadium_files.h"
#include "main/data/stats.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "main/data/universe_save.h"
#include "main/sim/game_driver.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "tools/vexosim/saving.h"
#include "main/sim/game_situation.h"
#include "main/sim/head_to_head.h"
#include "main/sim/outcome_model.h"
#include "main/sim/play_state.h"
#include "main/sim/rest_upkeep.h"
#include "tools/vexosim/outcome_tally.h"
#include "tools/vexosim/season_commands.h"

namespace vexo {

namespace {

struct Pairing {
  int home;
  int visitors;
};

// League totals of the batting sides of the games played.
struct Totals {
  long games = 0;
  long homeWins = 0;
  long atBats = 0, runs = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0, strikeouts = 0;
  long hitByPitch = 0, sacrificeFlies = 0, sacrificeHits = 0, stolenBases = 0, errors = 0, earnedRuns = 0;
  long intentionalWalks = 0;

  long PlateAppearances() const { return atBats + walks + hitByPitch + sacrificeFlies + sacrificeHits; }
};

template <std::size_t N>
long Sum(const uint8_t (&counts)[N]) {
  long total = 0;
  for (uint8_t c : counts) total += c;
  return total;
}
template <std::size_t N>
long Sum(const uint8_t (&counts)[N][2]) {
  long total = 0;
  for (const auto& pair : counts) total += pair[0] + pair[1];
  return total;
}

void AddGameToTotals(const GameRecord& game, Totals& totals) {
  ++totals.games;
  for (const SideBlock& side : game.sides) {
    totals.atBats += Sum(side.atBats);
    totals.runs += Sum(side.runs);
    totals.hits += Sum(side.hits);
    totals.doubles += Sum(side.doubles);
    totals.triples += Sum(side.triples);
    totals.homeRuns += Sum(side.homeRuns);
    totals.walks += Sum(side.walks);
    totals.strikeouts += Sum(side.strikeouts);
    totals.hitByPitch += Sum(side.hitByPitch);
    totals.sacrificeFlies += Sum(side.sacrificeFlies);
    totals.sacrificeHits += Sum(side.sacrificeHits);
    totals.stolenBases += Sum(side.stolenBases);
    totals.errors += Sum(side.fieldingErrors);
    totals.earnedRuns += Sum(side.earnedRuns);
    totals.intentionalWalks += Sum(side.intentionalWalks);
  }
}

uint8_t CodeOfSlot(int slot) {
  return static_cast<uint8_t>(slot < kTeamsPerLeague ? slot : kSecondLeagueBit | (slot - kTeamsPerLeague));
}

// The rounds of a double round robin by the circle method: in each round every
// team plays once (one sits out when their number is odd), and each pair meets
// at both parks in turn.
std::vector<std::vector<Pairing>> BuildRounds(const std::vector<int>& slots) {
  std::vector<int> ring = slots;
  if (ring.size() % 2) ring.push_back(-1);
  const std::size_t n = ring.size();
  std::vector<std::vector<Pairing>> rounds;
  for (int cycle = 0; cycle < 2; ++cycle) {
    std::vector<int> order = ring;
    for (std::size_t r = 0; r + 1 < n; ++r) {
      std::vector<Pairing> round;
      for (std::size_t i = 0; i < n / 2; ++i) {
        int a = order[i];
        int b = order[n - 1 - i];
        if (a < 0 || b < 0) continue;
        if ((cycle + r + i) % 2) std::swap(a, b);
        round.push_back(Pairing{a, b});
      }
      rounds.push_back(round);
      // Keep the first team in place and turn the others one step.
      const int last = order.back();
      for (std::size_t i = n - 1; i > 1; --i) order[i] = order[i - 1];
      order[1] = last;
    }
  }
  return rounds;
}

// No season type schedules more games a team. Past them the season statistics outgrow
// every regular's historical season, so the workload rules of the game set-up wear the
// regulars down game after game, and the days run on into those only a postseason has.
constexpr int kMostGamesOfASeason = 162;

// How many games the rounds can still play before a team would pass a season's games,
// counting those already in its standings.
long GamesLeftInSeason(const std::vector<std::vector<Pairing>>& rounds) {
  int played[kTeamCacheSlots] = {};
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    if (const TeamRecord* team = CachedTeam(slot)) {
      const TeamHeader& h = team->header;
      played[slot] = h.homeWins + h.roadWins + h.homeLosses + h.roadLosses;
    }
  }
  long games = 0;
  for (std::size_t r = 0;; r = (r + 1) % rounds.size()) {
    for (const Pairing& pairing : rounds[r]) {
      if (played[pairing.home] >= kMostGamesOfASeason || played[pairing.visitors] >= kMostGamesOfASeason) {
        return games;
      }
      ++played[pairing.home];
      ++played[pairing.visitors];
      ++games;
    }
  }
}

void PlayRegularSeasonGame(const Pairing& pairing, Totals& totals) {
  StartComputerGame({CodeOfSlot(pairing.home), CodeOfSlot(pairing.visitors), kRegularSeasonGame,
                     static_cast<uint8_t>(totals.games % 2)});
  SimulateGame();
  if (CurrentGame->state.runs[1] > CurrentGame->state.runs[0]) ++totals.homeWins;
  const uint16_t today = CurrentUniverse->currentDay.get();
  GameHomeTeam->header.lastGameDay.set(today);
  GameVisitingTeam->header.lastGameDay.set(today);
  AddGameToTotals(*CurrentGame, totals);
  FreeGameRecord();
}

// Per plate appearance, the outcome model's rates as the players' own statistics
// suggest them, without playing: in each meeting of a pitcher's hand and a
// batter's side, the batters' rates against that hand, as the model builds them
// (pitchers' estimates, rating factors), weighted by their simulated appearances,
// times the pitchers' factors against that side, weighted by the batters they
// faced from it; the meetings weighted by the batters' appearances in them. All
// averaged over home and road, day and night and the six season periods, with
// nobody on before the seventh inning. An approximation still: within a meeting
// the product of the averages is not the average of the products, and
// head-to-head lines, fatigue and the late innings' situations are left out.
struct Rates {
  double rate[7];  // PlateAppearanceOutcome 0..6
};

// Sums of one meeting [pitcher hand][batter side].
struct MeetingSums {
  double batterWeight = 0, pitcherWeight = 0;
  Rates batters{}, factors{};
};
using ModelSums = MeetingSums[2][2];

void AddBatterRates(const PlayerRecord& batter, double weight, int hand, ModelSums& sums) {
  PlayerRecord pitcher{};
  pitcher.handedness = static_cast<uint8_t>(hand << 3);
  CurrentPitcher = &pitcher;
  CurrentBatter = const_cast<PlayerRecord*>(&batter);
  GameState& state = CurrentGame->state;
  for (auto& row : state.PitcherOutcomeFactors[1 - state.battingSide]) {
    for (le16& factor : row) factor.set(1000);
  }
  uint32_t thresholds[8];
  BuildBatterOutcomeThresholds(batter, thresholds);
  MeetingSums& meeting = sums[hand][GetBatterSide()];
  for (int i = 0; i < 7; ++i) meeting.batters.rate[i] += weight * (thresholds[i] - (i ? thresholds[i - 1] : 0)) / 1000.0;
  meeting.batterWeight += weight;
  CurrentPitcher = CurrentBatter = nullptr;
}

void AddPitcherFactors(const PlayerRecord& pitcher, double weight, int side, ModelSums& sums) {
  CurrentPitcher = const_cast<PlayerRecord*>(&pitcher);
  const int fielding = 1 - CurrentGame->state.battingSide;
  BuildPitcherOutcomeFactors(pitcher, fielding, side);
  MeetingSums& meeting = sums[ThrowsHand(pitcher)][side];
  for (int i = 0; i < 7; ++i) {
    meeting.factors.rate[i] += weight * CurrentGame->state.PitcherOutcomeFactors[fielding][side][i].get() / 1000.0;
  }
  meeting.pitcherWeight += weight;
  CurrentPitcher = nullptr;
}

void AddTeamToModel(const TeamRecord& team, LeagueRecord& league, ModelSums& sums) {
  GameHomeLeague = GameVisitingLeague = &league;
  for (int k = 0; k < kPlayersPerBlock; ++k) {
    const PlayerRecord& input = team.historicalBlock().players[k];
    const PlayerRecord& season = team.seasonBlock().players[k];
    for (int split = 0; split < 2; ++split) {
      const double appearances = season.atBats.get(split) + season.walks.get(split);
      if (appearances > 0) AddBatterRates(input, appearances, split, sums);
      const double faced = season.battersFaced.get(split);
      if (faced > 0) AddPitcherFactors(input, faced, split, sums);
    }
  }
}

Rates ExpectedRates() {
  static constexpr uint16_t kPeriodDays[6] = {15, 45, 75, 105, 135, 165};
  AllocateGameRecord();
  GameState& state = CurrentGame->state;
  state.gameKind = kRegularSeasonGame;
  state.inning = 1;
  ModelSums sums;
  for (int battingSide = 0; battingSide < 2; ++battingSide) {
    for (int night = 0; night < 2; ++night) {
      for (uint16_t day : kPeriodDays) {
        state.battingSide = static_cast<uint8_t>(battingSide);
        state.nightGame = static_cast<uint8_t>(night);
        state.gameDate.set(day);
        ForgetOutcomeRates();
        for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
          if (const TeamRecord* team = CachedTeam(slot)) {
            AddTeamToModel(*team, slot < kTeamsPerLeague ? *FirstLeague : *SecondLeague, sums);
          }
        }
      }
    }
  }
  ForgetOutcomeRates();
  FreeGameRecord();
  Rates expected{};
  double appearances = 0;
  for (const auto& hand : sums) {
    for (const MeetingSums& meeting : hand) {
      if (meeting.batterWeight == 0 || meeting.pitcherWeight == 0) continue;
      appearances += meeting.batterWeight;
      for (int i = 0; i < 7; ++i) {
        expected.rate[i] += meeting.batters.rate[i] * meeting.factors.rate[i] / meeting.pitcherWeight;
      }
    }
  }
  for (double& rate : expected.rate) rate = appearances > 0 ? rate / appearances : 0.0;
  return expected;
}

constexpr const char* kOutcomeNames[kModelOutcomes] = {"1B", "2B", "3B", "HR", "BB", "SO", "LF", "IP"};

void PrintTotals(const Totals& t) {
  const double teamGames = 2.0 * t.games;
  const long pa = t.PlateAppearances();
  auto per = [&](long count) { return teamGames > 0 ? count / teamGames : 0.0; };
  auto rate = [&](long count, long of) { return of > 0 ? static_cast<double>(count) / of : 0.0; };
  std::printf("games %ld, team-games %.0f, won by the home team %ld (%.3f)\n", t.games, teamGames, t.homeWins,
              rate(t.homeWins, t.games));
  std::printf("per team-game: PA %.2f  R %.2f  H %.2f  2B %.2f  3B %.2f  HR %.2f  BB %.2f  SO %.2f  SB %.2f  E %.2f  ER %.2f\n",
              per(pa), per(t.runs), per(t.hits), per(t.doubles), per(t.triples), per(t.homeRuns), per(t.walks),
              per(t.strikeouts), per(t.stolenBases), per(t.errors), per(t.earnedRuns));
  const long totalBases = t.hits + t.doubles + 2 * t.triples + 3 * t.homeRuns;
  std::printf("AVG %.3f  OBP %.3f  SLG %.3f\n", rate(t.hits, t.atBats),
              rate(t.hits + t.walks + t.hitByPitch, t.atBats + t.walks + t.hitByPitch + t.sacrificeFlies),
              rate(totalBases, t.atBats));
}

// The scored count of each model outcome; -1 for the outs, which the score does
// not tell apart.
void ScoredOutcomes(const Totals& t, long scored[kModelOutcomes]) {
  const long counts[kModelOutcomes] = {t.hits - t.doubles - t.triples - t.homeRuns, t.doubles, t.triples, t.homeRuns,
                                       t.walks, t.strikeouts, -1, -1};
  std::copy(counts, counts + kModelOutcomes, scored);
}

void PrintRates(const char* label, const double rates[]) {
  std::printf("%-26s", label);
  for (int i = 0; i < 6; ++i) std::printf("%s %.4f%s", kOutcomeNames[i], rates[i], i < 5 ? "  " : "\n");
}

// The model's band: at every plate appearance it decided, its own chances summed
// into the expected counts with their standard deviations, beside what it drew,
// what the fielders' range and the errors made of the draws, and what the score
// holds; then the expected rates per draw against the input-based estimate, and
// the scored rates per AB+BB.
void PrintModelBand(const OutcomeTally& tally, const Totals& t) {
  const long draws = tally.Draws();
  long scored[kModelOutcomes];
  ScoredOutcomes(t, scored);
  std::printf("outcome model: %ld plate appearances drawn\n", draws);
  std::printf("      expected       sd    drawn       z  fielded  carried  on error   scored\n");
  for (int i = 0; i < kModelOutcomes; ++i) {
    const double sd = tally.Deviation(i);
    std::printf("%s %11.1f %8.1f %8ld %7.2f %8ld %8ld %9ld", kOutcomeNames[i], tally.expected[i], sd, tally.drawn[i],
                sd > 0 ? (tally.drawn[i] - tally.expected[i]) / sd : 0.0, tally.fielded[i], tally.carriedOut[i],
                tally.onError[i]);
    if (scored[i] >= 0) std::printf(" %8ld", scored[i]);
    std::printf("\n");
  }
  // A draw is an at-bat or a walk unless it was a sacrifice fly; the other
  // at-bats and walks come from failed bunts and intentional walks.
  const long abBb = t.atBats + t.walks;
  const long failedBunts = abBb - draws + t.sacrificeFlies - t.intentionalWalks;
  std::printf("not drawn by the model: intentional walks %ld, hit by pitch %ld, sacrifice hits %ld, failed bunts %ld\n",
              t.intentionalWalks, t.hitByPitch, t.sacrificeHits, failedBunts);
  std::printf("AB+BB %ld: the draws less %ld sacrifice flies, with the intentional walks and failed bunts\n", abBb,
              t.sacrificeFlies);

  double perDraw[kModelOutcomes], perAtBatOrWalk[kModelOutcomes];
  for (int i = 0; i < kModelOutcomes; ++i) {
    perDraw[i] = draws > 0 ? tally.expected[i] / draws : 0.0;
    perAtBatOrWalk[i] = abBb > 0 && scored[i] >= 0 ? static_cast<double>(scored[i]) / abBb : 0.0;
  }
  PrintRates("per draw, model-expected:", perDraw);
  PrintRates("per draw, input-based:", ExpectedRates().rate);
  PrintRates("per AB+BB, simulated:", perAtBatOrWalk);
}

}  // namespace

int PlayLeagueGames(long games, const uint32_t* seed) {
  // Installed before anything is loaded, so that refused files are told as the other
  // commands tell them.
  CommandLineUi ui(false);
  ScopedUiServices scoped(ui);
  if (!LoadWorkingUniverse()) return 1;
  std::vector<int> slots;
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    if (CachedTeam(slot)) slots.push_back(slot);
  }
  if (slots.size() < 2) {
    std::fputs("vexosim: the universe has fewer than two teams\n", stderr);
    FreeTeamCache();
    FreeUniverse();
    return 1;
  }
  const std::vector<std::vector<Pairing>> rounds = BuildRounds(slots);
  const long left = GamesLeftInSeason(rounds);
  if (games > left) {
    std::fprintf(stderr, "vexosim: a season has at most %d games a team: %ld more games can be played\n",
                 kMostGamesOfASeason, left);
    FreeTeamCache();
    FreeUniverse();
    return 1;
  }
  LoadStadiumConfigs();
  OpenHeadToHeadFile();
  if (seed) SeedRandom(*seed);
  else SeedRandomFromTime();

  Totals totals;
  OutcomeTally tally;
  ScopedOutcomeObserver tallying(tally);
  for (std::size_t r = 0; totals.games < games; r = (r + 1) % rounds.size()) {
    std::size_t played = 0;
    for (const Pairing& pairing : rounds[r]) {
      if (totals.games == games) break;
      PlayRegularSeasonGame(pairing, totals);
      ++played;
    }
    if (played < rounds[r].size()) break;  // a day cut short by the count is not over
    CurrentUniverse->currentDay.set(static_cast<uint16_t>(CurrentUniverse->currentDay.get() + 1));
    DailyRestUpkeep();
  }
  PrintTotals(totals);
  PrintModelBand(tally, totals);

  CloseHeadToHeadFile();
  FreeStadiumConfigs();
  FileFailure failure;
  const bool saved = SaveLoadedUniverse({.teams = true, .systemRecord = false}, failure);
  FreeTeamCache();
  FreeUniverse();
  if (saved) return 0;
  ReportFailedSave(failure);
  return 1;
}

}  // namespace vexo
