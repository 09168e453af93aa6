/*
 * Takes a league from its division standings to a champion by filling numbered playoff slots and
 * putting games on the schedule. StartLeaguePostseason works from slots already filled or else
 * seeds them from the standings. The settle functions compare seriesWins, indexed like the slots,
 * with the winning number, move a winner up to its next slot and delete games no longer needed.
 * They can be called again and again: a filled slot ends them early, and PairMeetsInPostseason
 * keeps a series from being scheduled twice. The final's games and the champion's slot live in the
 * first league's record.
 */
#include "main/season/postseason.h"

#include <cctype>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include "main/data/random.h"
#include "main/data/stats.h"
#include "main/data/team_cache.h"
#include "main/data/team_files.h"
#include "main/data/universe_files.h"
#include "main/season/schedule.h"
#include "main/season/season_queries.h"

namespace vexo {

namespace {

uint8_t& Slot(LeagueRecord& league, int k) { return league.postseasonSlots[k]; }
bool Set(const LeagueRecord& league, int k) { return league.postseasonSlots[k] != kEmptySlot; }

// The division orders hold team numbers within their league; the playoff slots and schedule
// entries need the league bit as well, so that clubs of both leagues can stand side by side in the
// final.
uint8_t LeagueCode(const LeagueRecord& league, uint8_t team) {
  return &league == SecondLeague ? static_cast<uint8_t>(team | kSecondLeagueBit) : team;
}

// The length a block series is played at: the layout it gets.
int PlayedBlockLength(int length) {
  // An even length goes up to the next odd one, so 4 is played as 5 and a series cannot end level.
  if (length <= 1) return 1;
  if (length >= 9) return 9;
  return length % 2 == 0 ? length + 1 : length;
}

// Postseason games are entered as night games. Clearing the entry first gives the fields not set
// here their defaults.
void InsertPostseasonGame(LeagueRecord& league, uint16_t day, uint8_t home, uint8_t visitor) {
  ScheduleEntry entry;
  ClearScheduleEntry(entry);
  entry.day.set(day);
  entry.flags = kNightGame;
  entry.home = home;
  entry.visitor = visitor;
  InsertScheduleEntry(league, entry);
}

// Plays the blocks in turn, changing the host after each one and leaving a free day between them.
// A length of 7 from day 100 gives days 100-101 at the first club, 103-105 at the other and
// 107-108 at the first again.
void ScheduleBlocks(LeagueRecord& league, uint16_t day, uint8_t home, uint8_t visitor, int length) {
  for (int block : SeriesBlockLayout(length)) {
    for (int k = 0; k < block; ++k) InsertPostseasonGame(league, static_cast<uint16_t>(day + k), home, visitor);
    std::swap(home, visitor);
    day = static_cast<uint16_t>(day + block + 1);
  }
}

// Deletes, from the current day on, every unplayed game of the league whose home or
// visitor is one of the teams (all unplayed games when teams is empty).
void DeleteUnplayedGamesOf(LeagueRecord& league, std::initializer_list<uint8_t> teams) {
  int i = FindScheduleIndexForDay(league, CurrentUniverse->currentDay.get());
  while (i < kScheduleEntries && !IsEmptyEntry(league.schedule[i])) {
    const ScheduleEntry& e = league.schedule[i];
    bool involved = teams.size() == 0;
    for (uint8_t t : teams) involved = involved || (t != kEmptySlot && (e.home == t || e.visitor == t));
    if (!IsPlayed(e) && involved) {
      // The index stays put after a deletion, because the next entry has just moved into this
      // place and still has to be looked at.
      DeleteScheduleEntry(league, i);
    } else {
      ++i;
    }
  }
}

bool GeneralManagerUniverse() { return CurrentUniverse->generalManagerMode == 1; }

// Adds one to a counter of the winner's and of the loser's general-manager record.
void CountSeriesForManagers(uint8_t winner, uint8_t loser, le16 GeneralManagerRecord::*won,
                            le16 GeneralManagerRecord::*lost) {
  // Works on a copy of the team, so the change counts only once it is stored back and the cache is
  // marked as changed. A club that cannot be copied from the cache is passed over, and the other
  // one is still counted.
  auto team = std::make_unique<TeamRecord>();
  for (auto [code, counter] : {std::pair{winner, won}, std::pair{loser, lost}}) {
    if (!CopyTeamFromCache(TeamSlotFromCodeByte(code), *team)) continue;
    le16& value = team->header.generalManager.*counter;
    value.set(static_cast<uint16_t>(value.get() + 1));
    StoreTeamInCache(*team);
    TeamCache.changed = true;
  }
}

uint8_t LeaderOfList(const LeagueRecord& league, int division) { return league.divisionOrders[division][0]; }

// For a league with two divisions in use: takes the leaders of the two lists that have one,
// whichever of the three is empty. A draw then decides which club gets slot 4 and with it the
// first home block.
void PairDivisionLeaders(LeagueRecord& league) {
  uint8_t b, d;
  if (LeaderOfList(league, 0) == kEmptySlot) {
    b = LeaderOfList(league, 1);
    d = LeaderOfList(league, 2);
  } else if (LeaderOfList(league, 1) == kEmptySlot) {
    b = LeaderOfList(league, 0);
    d = LeaderOfList(league, 2);
  } else {
    b = LeaderOfList(league, 0);
    d = LeaderOfList(league, 1);
  }
  b = LeagueCode(league, b);
  d = LeagueCode(league, d);
  if (RandomBelow(100) < 50) std::swap(b, d);
  Slot(league, 4) = b;
  Slot(league, 5) = d;
  StartChampionshipSeriesWhenReady(league);
}

// With a single division there is nothing to play within the league. In a one-league universe its
// leader is champion at once (slot 8); otherwise it takes the pennant slot 6 and waits for the
// other league.
void NameOnlyDivisionLeader(LeagueRecord& league) {
  uint8_t leader = LeaderOfList(league, 0);
  if (leader == kEmptySlot) leader = LeaderOfList(league, 1);
  if (leader == kEmptySlot) leader = LeaderOfList(league, 2);
  if (leader == kEmptySlot) return;
  leader = LeagueCode(league, leader);
  if (CurrentUniverse->leagueCount == 1) {
    Slot(*FirstLeague, 8) = leader;
  } else {
    Slot(league, 6) = leader;
  }
}

// Writes a copy of the cached team under another file stem. The cached record itself keeps its own
// stem and season figures, since all changes are made to the local copy.
void WriteSnapshot(uint8_t code, const char* stem) {
  const uint8_t slot = FindCacheSlotByLeagueStem(code);
  if (slot == kNoTeamSlot) return;
  auto team = std::make_unique<TeamRecord>();
  if (!CopyTeamFromCache(slot, *team)) return;
  PrepareSnapshotSeason(*team);
  // The whole field is zeroed first, so a short stem such as "series" leaves no letters of a
  // longer one behind it.
  std::memset(team->header.fileStem, 0, sizeof team->header.fileStem);
  std::memcpy(team->header.fileStem, stem, std::strlen(stem));
  WriteTeamSnapshot(*team, code);
}

// Compares without regard to case. The casts are needed because toupper is undefined for negative
// char values.
bool SameStem(const char* a, std::size_t aLength, const char* b, std::size_t bLength) {
  if (aLength != bLength) return false;
  for (std::size_t i = 0; i < aLength; ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

std::vector<int> SeriesBlockLayout(int length) {
  switch (PlayedBlockLength(length)) {
    case 1: return {1};
    case 3: return {1, 2};
    case 5: return {2, 3};
    case 7: return {2, 3, 2};
    default: return {2, 2, 2, 3};
  }
}

// A block series of 4 is played as 5 and needs 5 / 2 + 1 = 3 wins. The flag makes a difference
// above 9: a length of 11 needs 5 wins as a block series, which is played as 9, but 6 otherwise.
int SeriesWinsNeeded(int length, bool blockSeries) {
  return (blockSeries ? PlayedBlockLength(length) : length) / 2 + 1;
}

void StartLeaguePostseason(LeagueRecord& league) {
  bool started = false;
  // Slots that are already filled take precedence: their series are scheduled as they stand, and
  // the standings are used only when none of these three tests finds anything to start.
  if (HasDivisionSeriesPairing(league)) {
    ScheduleDivisionSeries(league);
    started = true;
  }
  if (HasChampionshipPair(league)) {
    StartChampionshipSeriesWhenReady(league);
    started = true;
  }
  if (Set(*FirstLeague, 6) && Set(*SecondLeague, 6)) {
    started = true;
    // The final belongs to both leagues, so only the first league's call schedules it; otherwise
    // starting both leagues would enter its games twice.
    if (&league == FirstLeague) ScheduleFinalSeries();
  }
  if (!started) {
    switch (CountLeagueDivisions(league)) {
      case 3:
        SeedDivisionSeries(league);
        ScheduleDivisionSeries(league);
        break;
      case 2:
        PairDivisionLeaders(league);
        break;
      case 1:
        NameOnlyDivisionLeader(league);
        break;
      default:
        break;
    }
  }
  // Runs last because the seeding above may just have filled these slots.
  for (int k = 0; k <= 5; ++k)
    if (Set(league, k)) WritePlayoffsSnapshot(Slot(league, k));
}

void SeedDivisionSeries(LeagueRecord& league) {
  // Treats the three division lists as one row of ten places each: places 0, 10 and 20 are the
  // leaders, 1, 11 and 21 the runners-up.
  const uint8_t* places = &league.divisionOrders[0][0];
  auto wins = [&](int place) { return static_cast<uint8_t>(CountTeamWins(league, places[place])); };
  int wildCard = -1;
  for (int d = 0; d < kDivisions; ++d) {
    const int place = d * 10 + 1;
    if (league.divisionTeamCounts[d] < 2 || places[place] == kEmptySlot) continue;
    // The wild card is the runner-up with the most wins. On equal wins the earlier division keeps
    // it, as the test is for strictly more.
    if (wildCard < 0 || wins(place) > wins(wildCard)) wildCard = place;
  }
  // Sorts the leaders by wins, most first, moving places and win counts together.
  int p[3] = {0, 10, 20};
  uint8_t w[3] = {wins(0), wins(10), wins(20)};
  for (int i = 0; i < 2; ++i)
    for (int j = i + 1; j < 3; ++j)
      if (w[j] > w[i]) {
        std::swap(p[i], p[j]);
        std::swap(w[i], w[j]);
      }
  // Keeps the top seed from meeting the runner-up of its own division. With leaders at 90, 100 and
  // 95 wins and runners-up at 88, 92 and 85, the order is 10, 20, 0 and the wild card is place 11,
  // so the first two change: 20 meets 11, and 10 meets 0.
  if (p[0] + 1 == wildCard) std::swap(p[0], p[1]);
  for (int k = 0; k < 3; ++k) Slot(league, k) = places[p[k]] == kEmptySlot ? kEmptySlot : LeagueCode(league, places[p[k]]);
  Slot(league, 3) = wildCard < 0 ? kEmptySlot : LeagueCode(league, places[wildCard]);
}

// The lower seeds host the first half of the games, the higher seeds the remaining half plus one
// after a free day. A length of 5 from day 200 gives days 200-201 and then 203-205. An even length
// gains a game: 4 is also scheduled as 2 + 3.
void ScheduleDivisionSeries(LeagueRecord& league) {
  const uint16_t first = CurrentUniverse->divisionSeriesDay.get();
  const int half = CurrentUniverse->divisionSeriesLength / 2;
  const bool oneFour = Set(league, 0) && Set(league, 3);
  const bool twoThree = Set(league, 1) && Set(league, 2);
  for (int i = 0; i < half; ++i) {
    const uint16_t day = static_cast<uint16_t>(first + i);
    if (twoThree) InsertPostseasonGame(league, day, Slot(league, 2), Slot(league, 1));
    if (oneFour) InsertPostseasonGame(league, day, Slot(league, 3), Slot(league, 0));
  }
  for (int i = 0; i <= half; ++i) {
    const uint16_t day = static_cast<uint16_t>(first + half + 1 + i);
    if (twoThree) InsertPostseasonGame(league, day, Slot(league, 1), Slot(league, 2));
    if (oneFour) InsertPostseasonGame(league, day, Slot(league, 0), Slot(league, 3));
  }
}

void ScheduleChampionshipSeries(LeagueRecord& league) {
  ScheduleBlocks(league, CurrentUniverse->championshipSeriesDay.get(), Slot(league, 4), Slot(league, 5),
                 CurrentUniverse->championshipSeriesLength);
}

// Does not look for games already entered. A caller that may come by twice has to ask
// PairMeetsInPostseason first, as SettleDivisionSeries does.
void StartChampionshipSeriesWhenReady(LeagueRecord& league) {
  if (HasChampionshipPair(league) && !Set(league, 6)) ScheduleChampionshipSeries(league);
}

void ScheduleFinalSeries() {
  LeagueRecord& first = *FirstLeague;
  // With one league there is no opponent, so the pennant winner becomes champion without a game.
  if (!Set(*SecondLeague, 6) && CurrentUniverse->leagueCount == 1) {
    Slot(first, 8) = Slot(first, 6);
    return;
  }
  uint8_t home = Slot(first, 6);
  uint8_t visitor = Slot(*SecondLeague, 6);
  Slot(first, 7) = visitor;
  WriteSeriesSnapshot(home);
  WriteSeriesSnapshot(visitor);
  // Only the local codes are swapped to draw the first host. Slots 6 and 7 stay in league order,
  // which SettleFinalSeries relies on when it reads seriesWins[6] and [7].
  if (RandomBelow(1000) > 500) std::swap(home, visitor);
  ScheduleBlocks(first, static_cast<uint16_t>(CurrentUniverse->finalSeriesMark.get() + 1), home, visitor,
                 CurrentUniverse->finalSeriesLength);
}

// Both leagues are settled before the results are tested, so one still playing does not hold up
// the other's bookkeeping. Neither championship series starts until both leagues are through.
void SettleDivisionSeries() {
  const int a = SettleLeagueDivisionSeries(*FirstLeague);
  const int b = SettleLeagueDivisionSeries(*SecondLeague);
  if (a != 1 || b != 1) return;
  for (LeagueRecord* league : {FirstLeague, SecondLeague})
    if (PairMeetsInPostseason(Slot(*league, 4), Slot(*league, 5)) == 0) StartChampionshipSeriesWhenReady(*league);
}

int SettleLeagueDivisionSeries(LeagueRecord& league) {
  // Returns 1 when nothing is left to settle. Leaving here once the pair is complete also protects
  // the championship games: the deletion below would remove them as unplayed games of the same
  // clubs.
  if (Set(*FirstLeague, 8) || Set(league, 6) || HasChampionshipPair(league) || !LeagueHasTeams(league)) return 1;
  const int need = SeriesWinsNeeded(CurrentUniverse->divisionSeriesLength, false);
  if (Set(league, 0) && Set(league, 3) && !Set(league, 4)) {
    // The test is for equality, so it has to run before a club's wins can pass the number needed.
    if (league.seriesWins[0] == need) {
      Slot(league, 4) = Slot(league, 0);
    } else if (league.seriesWins[3] == need) {
      Slot(league, 4) = Slot(league, 3);
    }
  }
  if (Set(league, 1) && Set(league, 2) && !Set(league, 5)) {
    if (league.seriesWins[1] == need) {
      Slot(league, 5) = Slot(league, 1);
    } else if (league.seriesWins[2] == need) {
      Slot(league, 5) = Slot(league, 2);
    }
  }
  // While one series is still open its slot is empty and is ignored by the deletion, so the games
  // of that series stay.
  if (Set(league, 4) || Set(league, 5)) DeleteUnplayedGamesOf(league, {Slot(league, 4), Slot(league, 5)});
  return HasChampionshipPair(league) ? 1 : 0;
}

int SettleChampionshipSeries(LeagueRecord& league) {
  if (Set(*FirstLeague, 8) || Set(league, 6) || !LeagueHasTeams(league)) return 1;
  const int need = SeriesWinsNeeded(CurrentUniverse->championshipSeriesLength, true);
  if (HasChampionshipPair(league)) {
    if (league.seriesWins[4] == need) {
      Slot(league, 6) = Slot(league, 4);
    } else if (league.seriesWins[5] == need) {
      Slot(league, 6) = Slot(league, 5);
    }
  }
  // From here on the pennant was won in this very call, since a filled slot 6 returns at the top.
  // That is why the managers' counters go up once per pennant.
  if (!Set(league, 6)) return 0;
  DeleteUnplayedGamesOf(league, {Slot(league, 6)});
  if (GeneralManagerUniverse()) {
    const uint8_t loser = Slot(league, 6) == Slot(league, 4) ? Slot(league, 5) : Slot(league, 4);
    CountSeriesForManagers(Slot(league, 6), loser, &GeneralManagerRecord::pennantsWon,
                           &GeneralManagerRecord::pennantsLost);
  }
  return 1;
}

int SettleFinalSeries() {
  LeagueRecord& first = *FirstLeague;
  if (Set(first, 8)) return 1;
  if (!LeagueHasTeams(first)) {
    Slot(first, 8) = Slot(*SecondLeague, 6);
    return 1;
  }
  if (!LeagueHasTeams(*SecondLeague)) {
    Slot(first, 8) = Slot(first, 6);
    return 1;
  }
  if (!Set(first, 6) || !Set(*SecondLeague, 6)) return 0;
  // Both pennants are won but the final has no games yet: enter them and report 0, leaving the
  // result to a later call.
  if (PairMeetsInPostseason(Slot(first, 6), Slot(*SecondLeague, 6)) == 0) {
    ScheduleFinalSeries();
    return 0;
  }
  const int need = SeriesWinsNeeded(CurrentUniverse->finalSeriesLength, true);
  if (first.seriesWins[6] == need) {
    Slot(first, 8) = Slot(first, 6);
  } else if (first.seriesWins[7] == need) {
    Slot(first, 8) = Slot(first, 7);
  }
  if (!Set(first, 8)) return 0;
  // An empty list drops all unplayed games of the first league, whose schedule holds the final.
  DeleteUnplayedGamesOf(first, {});
  if (GeneralManagerUniverse()) {
    const uint8_t loser = Slot(first, 8) == Slot(first, 6) ? Slot(first, 7) : Slot(first, 6);
    CountSeriesForManagers(Slot(first, 8), loser, &GeneralManagerRecord::titlesWon, &GeneralManagerRecord::titlesLost);
  }
  return 1;
}

void AdvanceToFinalSeries() {
  const int a = SettleChampionshipSeries(*FirstLeague);
  const int b = SettleChampionshipSeries(*SecondLeague);
  if (a == 1 && b == 1 && PairMeetsInPostseason(Slot(*FirstLeague, 6), Slot(*SecondLeague, 6)) == 0)
    ScheduleFinalSeries();
}

void WritePlayoffsSnapshot(uint8_t code) { WriteSnapshot(code, "playoffs"); }

void WriteSeriesSnapshot(uint8_t code) { WriteSnapshot(code, "series"); }

uint8_t FindCacheSlotByLeagueStem(uint8_t code) {
  const LeagueRecord& league = (code & kSecondLeagueBit) ? *SecondLeague : *FirstLeague;
  const int t = code & ~kSecondLeagueBit;
  if (t >= kTeamsPerLeague) return kNoTeamSlot;
  const char* stem = league.teamFileStems[t];
  const std::size_t length = FieldLength(league.teamFileStems[t]);
  // An empty stem must stop here, or it would match a cached team whose stem is empty too.
  if (length == 0) return kNoTeamSlot;
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    const TeamRecord* team = CachedTeam(slot);
    if (team && SameStem(team->header.fileStem, FieldLength(team->header.fileStem), stem, length))
      return static_cast<uint8_t>(slot);
  }
  return kNoTeamSlot;
}

// Gives each player a fresh season record and fills in the ratings from the historical player at
// the same index, so the snapshot starts without the season's statistics.
void PrepareSnapshotSeason(TeamRecord& team) {
  for (int j = 0; j < kPlayersPerBlock; ++j) {
    team.seasonBlock().players[j] = PlayerRecord{};
    CopyPlayerRatings(team.historicalBlock().players[j], team.seasonBlock().players[j]);
  }
}

}  // namespace vexo
