/*
 * Plays the season forward in passes of PlaySeasonDays, which go on while the code in hand is
 * 0x4000. A pass below the target day takes the first league's games, then the second's, shows the
 * season view, and moves the current day on once the day is complete; AdvanceSeason then works on
 * the new day. PlayLeagueDay sends each game to a rain-out move, a hand-over or PlayScheduledGame,
 * which copies the result from CurrentGame into the schedule entry. The view shown last and the
 * count of games handled are shared through file variables, and the current day is read afresh
 * from the universe record.
 */
#include "main/season/day_loop.h"

#include <string>
#include <utility>

#include "main/data/calendar.h"
#include "main/data/random.h"
#include "main/data/stadium_files.h"
#include "main/data/team_cache.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/data/universe_queries.h"
#include "main/season/games_of_note.h"
#include "main/season/postseason.h"
#include "main/season/schedule.h"
#include "main/season/season_checks.h"
#include "main/season/season_hooks.h"
#include "main/season/season_queries.h"
#include "main/season/standings.h"
#include "main/sim/game_driver.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "main/sim/post_game.h"
#include "main/sim/rest_upkeep.h"

namespace vexo {

// Compared with a draw below 1000: April's 80 lets the draws 0 to 79 through, 8 percent, while a
// month of 0 can never have a rain-out.
const uint16_t RainOutChanceByMonth[12] = {0, 0, 0, 80, 40, 20, 20, 50, 70, 80, 0, 0};

namespace {

// Every step of the loop returns this to carry on; any other value ends the loop and travels up to
// the caller.
constexpr int kGoOnCode = 0x4000;
constexpr int kAllStarGameDue = 39;
// Internal to the loop: AdvanceSeason sets it, and PlaySeasonDays replaces it with the
// championship screen's code before returning.
constexpr int kChampionKnown = 256;

// 255 stands for nothing shown yet, so the next view differs from it and is built in full.
uint8_t shownView = 255, shownLeague = 255, shownChoice = 255;
// Games played, moved by rain or handed over in the current pass of the loop.
int gamesHandled = 0;

UniverseRecord& Universe() { return *CurrentUniverse; }
uint16_t Today() { return Universe().currentDay.get(); }
// The last regular day itself still counts as regular: with lastRegularDay 180, day 180 gives
// false and day 181 true.
bool InPostseason() { return Universe().lastRegularDay.get() < Today(); }
bool GeneralManagerUniverse() { return Universe().generalManagerMode != 0; }

// The bound is tested first because the search loops can leave i at kScheduleEntries, one past the
// array.
bool OnToday(const LeagueRecord& league, int i) {
  return i < kScheduleEntries && league.schedule[i].day.get() == Today();
}

int UnloadedSlot(uint8_t code) {
  const int slot = TeamSlotFromCodeByte(code);
  return CachedTeam(slot) ? -1 : slot;
}

// A game that cannot be built stops the loop and stays unplayed: a team that is not
// loaded (its file went missing since the season began) or cannot take the field.
bool GameCanBeBuilt(const ScheduleEntry& entry) {
  // The visitor is looked at first, so when both teams are missing only the visitor is reported.
  for (uint8_t code : {entry.visitor, entry.home})
    if (int slot = UnloadedSlot(code); slot >= 0) return TellMissingTeam(slot);
  return CheckGameCanBeBuilt(*CachedTeam(TeamSlotFromCodeByte(entry.home)),
                             *CachedTeam(TeamSlotFromCodeByte(entry.visitor)));
}

// A pass below the target day that handled no game and did not advance the day would
// be repeated for ever: once the champion is known, or when the records are damaged.
int StopWithoutProgress() {
  // A filled slot 8 also keeps PlaySeasonDays from advancing the day, so a finished season asked
  // to play on ends up at this notice.
  if (FirstLeague->postseasonSlots[8] != kEmptySlot) {
    Ui().ShowNoticeBox("THE SEASON IS OVER.", "START A NEW SEASON TO PLAY ON.", "", 1);
  } else {
    Ui().ShowNoticeBox("THE SEASON OF " + FieldString(Universe().universeFolder) + " CANNOT GO ON:",
                       "NO GAME OF DAY " + std::to_string(Today()), "CAN BE PLAYED.", 1);
  }
  return kSeasonStopped;
}

// Either park counts, so a return meeting at the other team's home is also a match.
bool SameTeams(const ScheduleEntry& a, const ScheduleEntry& b) {
  return (a.home == b.home && a.visitor == b.visitor) || (a.home == b.visitor && a.visitor == b.home);
}

// The schedule that does not hold the game. An interleague game's teams also play in the
// other league's schedule, and a team cannot play at two parks on one day, so a rain-out
// move looks at both schedules. Codes are compared whole, league bit included: team 3 of
// one league is not team 3 of the other, so a game within one league finds none of its
// teams there and moves as it always did.
const LeagueRecord& OtherSchedule(const LeagueRecord& league) {
  // The league is told by its address, so the argument must be the record itself; a copy of the
  // first league's record would get the first league back.
  return &league == FirstLeague ? *SecondLeague : *FirstLeague;
}

bool EitherTeamPlays(const LeagueRecord& league, const ScheduleEntry& game, uint16_t day) {
  return TeamPlaysOnDay(league, game.home, day) || TeamPlaysOnDay(league, game.visitor, day);
}

// The deletion runs before moved is read, so moved must not refer to an entry of the schedule; the
// callers pass a local. PlayLeagueDay looks at the same index again afterwards, since the game has
// left it.
void MoveGame(LeagueRecord& league, int index, const ScheduleEntry& moved) {
  DeleteScheduleEntry(league, index);
  InsertScheduleEntry(league, moved);
}

// The season view that a game polls between plate appearances.
struct ShownSeasonView {
  // These point at the variables of PlaySeasonDays, so a view changed during a game is still the
  // chosen one after it.
  uint8_t* leagueIndex;
  uint8_t* choice;
  uint8_t* view;
};

int PollSeasonView(void* context) {
  const ShownSeasonView& shown = *static_cast<const ShownSeasonView*>(context);
  return ShowSeasonProgressView(shown.leagueIndex, shown.choice, shown.view, 0);
}

// Whatever code SimulateGame returns, the game is stored and marked as played; the code only stops
// the caller's loop afterwards. CurrentGame exists from StartComputerGame to FreeCurrentGame, and
// state refers into it, so all reading of the game has to come between the two.
void PlayScheduledGame(LeagueRecord& league, int i, uint8_t* leagueIndex, uint8_t* choice, uint8_t* view,
                       int& result) {
  ScheduleEntry& entry = league.schedule[i];
  StartComputerGame({entry.home, entry.visitor, LeagueGameKindToday(), static_cast<uint8_t>(entry.flags & kNightGame)});
  GameState& state = CurrentGame->state;
  ShownSeasonView shown{leagueIndex, choice, view};
  result = SimulateGame({PollSeasonView, &shown});
  // Time and attendance are set after the simulation, as the time depends on innings and runs, and
  // before ArchiveGameOfNote, which writes the whole record.
  state.gameTime.set(ComputeTimeOfGame());
  state.attendance.set(ComputeAttendance(*CurrentGame));
  StoreGameResult(league, i);
  entry.flags |= kPlayed;
  GameHomeTeam->header.lastGameDay.set(Today());
  GameVisitingTeam->header.lastGameDay.set(Today());
  // The flag is set only when the record was really appended, not merely when the game qualified.
  if (ArchiveGameOfNote() == 1) entry.flags |= kNoteArchived;
  if (state.gameKind == kPostseasonGame) {
    CountPostseasonGame(league);
    AddGameToPostseasonTeams(*CurrentGame);
  }
  FreeCurrentGame();
}

// The day after the current day has begun: the transitions of the season.
void AdvanceSeason(uint8_t* leagueIndex, uint8_t* choice, uint8_t* view, int& result) {
  // During the regular season nothing below applies, and result keeps its value.
  const uint16_t last = Universe().lastRegularDay.get();
  if (last >= Today()) return;
  // Equality makes this run on one day only: with last 180 it happens as day 181 begins and not on
  // day 182. A playoffs-only season has no regular season to close.
  if (Today() == last + 1 && Universe().seasonType != kSeasonPlayoffsOnly) EndRegularSeason();
  // The rounds are tested in playing order, each after the step before it has run, so places
  // filled by one step are seen by the next test in the same call.
  if (HasDivisionSeriesPairing(*FirstLeague) || HasDivisionSeriesPairing(*SecondLeague)) SettleDivisionSeries();
  if (HasChampionshipPair(*FirstLeague) || HasChampionshipPair(*SecondLeague)) AdvanceToFinalSeries();
  const bool pennantWon = FirstLeague->postseasonSlots[6] != kEmptySlot || SecondLeague->postseasonSlots[6] != kEmptySlot;
  // Any answer but 1 leaves the final undecided, and the season goes on with result unchanged.
  if (!pennantWon || SettleFinalSeries() != 1) return;
  ShowSeasonProgressView(leagueIndex, choice, view, 1);
  // This replaces any command that result still held from the day's view, so the championship
  // screen comes first.
  result = kChampionKnown;
  if (GeneralManagerUniverse()) {
    SeasonHooks& hooks = SeasonHookTable();
    hooks.assignSeasonAwards();
    hooks.checkSeasonRecords();
    hooks.updateGeneralManagerHistory();
    hooks.pruneHallOfFame();
  }
}

}  // namespace

int PlaySeasonDays() {
  // Refusing at this point leaves the music, the view and the calendar untouched.
  if (!CheckSeasonCanBePlayed()) return kSeasonStopped;
  SeasonHooks& hooks = SeasonHookTable();
  ForgetShownSeasonView();
  int result = kGoOnCode;
  uint8_t leagueIndex = 0, choice = 0;
  uint8_t view = IsSingleDivisionUniverse(Universe()) ? kSingleDivisionWatchStandingsScreen : kWatchStandingsScreen;
  // ComputeAttendance looks up park capacities in this table, so it is loaded before the first
  // game.
  LoadStadiumConfigs();
  // Read before the music stops, so that it is started again on the way out only for a user who
  // has it on.
  const bool musicOn = CurrentSystemRecord && CurrentSystemRecord->musicOn != 0;
  hooks.stopMusic();
  while (result == kGoOnCode) {
    if (Today() < Universe().targetDay.get()) {
      // Kept to notice a pass that got nowhere, since the day may advance further down.
      const uint16_t dayOfPass = Today();
      gamesHandled = 0;
      if (GeneralManagerUniverse()) hooks.runComputerGmMoves();
      result = PlayLeagueDay(*FirstLeague, &leagueIndex, &choice, &view);
      // Once the first league's slot 7 is filled, only that league's schedule is played.
      if (result == kGoOnCode && FirstLeague->postseasonSlots[7] == kEmptySlot)
        result = PlayLeagueDay(*SecondLeague, &leagueIndex, &choice, &view);
      if (result == kGoOnCode) result = ShowSeasonProgressView(&leagueIndex, &choice, &view, 1);
      // The result is not asked here: a command picked after the day's last game still lets the
      // finished day close, so the next call begins on a new day.
      if (FirstLeague->postseasonSlots[8] == kEmptySlot && IsDayComplete()) {
        // The day moves first because AdvanceSeason compares the new day with the last regular
        // one.
        Universe().currentDay.set(static_cast<uint16_t>(Today() + 1));
        DailyRestUpkeep();
        hooks.reloadUserTeam();
        AdvanceSeason(&leagueIndex, &choice, &view, result);
      }
      if (result == kGoOnCode && gamesHandled == 0 && Today() == dayOfPass) result = StopWithoutProgress();
    }
    // At the target day the loop only polls the view until a command comes. Both days are read
    // again in each pass, so a later target would set play going again.
    if (Today() >= Universe().targetDay.get() && result == kGoOnCode)
      result = ShowSeasonProgressView(&leagueIndex, &choice, &view, 0);
  }
  if (result == kChampionKnown) {
    hooks.stopMusic();
    result = hooks.runScreen(kWorldChampionshipScreen);
  }
  if (musicOn) hooks.startMusic();
  hooks.reloadUserTeam();
  return result;
}

int PlayLeagueDay(LeagueRecord& league, uint8_t* leagueIndex, uint8_t* choice, uint8_t* view) {
  int i = FindScheduleIndexForDay(league, Today());
  while (i < kScheduleEntries && IsPlayed(league.schedule[i]) && !IsEmptyEntry(league.schedule[i])) ++i;
  // Only the day's first unplayed entry is tested, before any rain-out draw or simulation can
  // touch the all-star game.
  if (OnToday(league, i) &&
      (league.schedule[i].home == kAllStarTeamCode1 || league.schedule[i].visitor == kAllStarTeamCode1))
    return kAllStarGameDue;
  int result = kGoOnCode;
  while (OnToday(league, i) && result == kGoOnCode) {
    ScheduleEntry& entry = league.schedule[i];
    // After a move index i holds a different entry, so it is examined again without being
    // advanced.
    if (TryRainOut(league, i)) {
      ++gamesHandled;
      continue;
    }
    if (entry.flags & kFeaturedGame) {
      ++gamesHandled;
      result = SeasonHookTable().handOverScheduledGame(entry, InPostseason() ? 1 : 0);
    } else if (!GameCanBeBuilt(entry)) {
      // The entry stays unplayed and uncounted, so the same game comes up again when the season is
      // resumed.
      return kSeasonStopped;
    } else {
      ++gamesHandled;
      PlayScheduledGame(league, i, leagueIndex, choice, view, result);
    }
    // Advancing depends on the played flag, not on the branch taken, because a hand-over need not
    // have played the game.
    if (IsPlayed(league.schedule[i])) ++i;
  }
  return result;
}

int TryRainOut(LeagueRecord& league, int index) {
  const ScheduleEntry& entry = league.schedule[index];
  // The low five bits of a team code give its place within the league, which indexes the parks;
  // the bound guards that array.
  const int host = entry.home & 31;
  if (host < kTeamsPerLeague && league.coveredPark[host] != 0) return 0;
  const int month = MonthFromSeasonDay(Today());
  // One number is drawn for every game at an open park, even when the date already rules rain out.
  const int draw = RandomBelow(1000);
  // Games near the end are never moved: with a last day of 180, day 174 can rain out (179 < 180)
  // but day 175 cannot. When no new place is found the answer is 0 and the game is played today.
  if (Today() + 5 < Universe().lastRegularDay.get() && month >= 0 && month < 12 && draw < RainOutChanceByMonth[month])
    return RescheduleRainedOutGame(league, index);
  return 0;
}

int RescheduleRainedOutGame(LeagueRecord& league, int index) {
  // A copy, because MoveGame deletes the entry while the values are still needed.
  const ScheduleEntry game = league.schedule[index];
  const uint16_t allStarDay = AllStarGameDay();
  const uint16_t last = Universe().lastRegularDay.get();
  // The walk relies on day order: it starts after the game's day and ends at the first empty entry
  // or at the last regular day, which is itself never used.
  for (int m = FirstScheduleIndexOfDay(league, static_cast<uint16_t>(game.day.get() + 1));
       m < kScheduleEntries && !IsEmptyEntry(league.schedule[m]) && league.schedule[m].day.get() < last; ++m) {
    const ScheduleEntry& meeting = league.schedule[m];
    if (IsPlayed(meeting) || !SameTeams(meeting, game) || ClassifyDoubleheaderGame(league, meeting) != 0 ||
        EitherTeamPlays(OtherSchedule(league), game, meeting.day.get()))
      continue;
    ScheduleEntry moved;
    ClearScheduleEntry(moved);
    moved.day = meeting.day;
    moved.home = meeting.home;
    moved.visitor = meeting.visitor;
    // Flipping the night bit gives the pair one day game and one night game. A featured meeting
    // passes its flags on unchanged. Home and visitor also follow the meeting, so the game can
    // change parks.
    moved.flags = (meeting.flags & kFeaturedGame) ? meeting.flags : static_cast<uint8_t>(meeting.flags ^ kNightGame);
    MoveGame(league, index, moved);
    return 1;
  }
  for (int d = game.day.get() + 1; d < last; ++d) {
    // Keeps the all-star day and the days beside it free: with allStarDay 100, any d from 99 to
    // 101 jumps to 102, which is then tested like other days.
    if (allStarDay != kEmptyScheduleDay && d + 1 >= allStarDay && d <= allStarDay + 1) {
      d = allStarDay + 2;
      if (d >= last) break;
    }
    const uint16_t day = static_cast<uint16_t>(d);
    if (EitherTeamPlays(league, game, day) || EitherTeamPlays(OtherSchedule(league), game, day)) continue;
    ScheduleEntry moved;
    ClearScheduleEntry(moved);
    moved.day.set(day);
    // Unlike the doubleheader case, the game keeps its own flags, home team and visitor; only the
    // day changes.
    moved.flags = game.flags;
    moved.home = game.home;
    moved.visitor = game.visitor;
    MoveGame(league, index, moved);
    return 1;
  }
  return 0;
}

int ShowSeasonProgressView(uint8_t* leagueIndex, uint8_t* choice, uint8_t* view, int flags) {
  if (IsPostseasonUnderway()) {
    // A place filled in slot 0 or 1 of either league calls for the larger tree, even if the other
    // league has none.
    const bool divisionSeries = FirstLeague->postseasonSlots[0] != kEmptySlot || FirstLeague->postseasonSlots[1] != kEmptySlot ||
                                SecondLeague->postseasonSlots[0] != kEmptySlot || SecondLeague->postseasonSlots[1] != kEmptySlot;
    *view = divisionSeries ? kFourTeamPlayoffTreeScreen : kTwoTeamPlayoffTreeScreen;
    if (*leagueIndex == 0 && FirstLeague->postseasonSlots[4] != kEmptySlot) *choice = 0;
    if (*leagueIndex == 1 && SecondLeague->postseasonSlots[4] != kEmptySlot) *choice = 0;
    if (FirstLeague->postseasonSlots[6] != kEmptySlot && SecondLeague->postseasonSlots[6] != kEmptySlot) {
      *choice = 0;
      *leagueIndex = 0;
    }
  }
  SeasonHooks& hooks = SeasonHookTable();
  if (*view != kWatchLeagueScreen) hooks.resetListScroll();
  // The values are remembered before the view is called, so a change it makes through the pointers
  // counts as new next time.
  if (*view != shownView || *leagueIndex != shownLeague || *choice != shownChoice) {
    flags |= 2;
    shownView = *view;
    shownLeague = *leagueIndex;
    shownChoice = *choice;
  }
  return hooks.showSeasonView(*view, leagueIndex, choice, view, flags);
}

void ForgetShownSeasonView() { shownView = shownLeague = shownChoice = 255; }

uint8_t LeagueGameKindToday() { return InPostseason() ? kPostseasonGame : kRegularSeasonGame; }

void StoreGameResult(LeagueRecord& league, int index) {
  ScheduleEntry& entry = league.schedule[index];
  const GameState& s = CurrentGame->state;
  entry.visitorRuns = s.runs[0];
  entry.homeRuns = s.runs[1];
  entry.visitorHits = s.hits[0];
  entry.homeHits = s.hits[1];
  entry.visitorErrors = s.errors[0];
  entry.homeErrors = s.errors[1];
}

// The result reads as hours and minutes, not as a count of minutes. Nine innings, a draw leaving
// remainder 3 and a 4-2 score give 2 * 17 + 18 + 100 = 152 minutes, stored as 232.
uint16_t ComputeTimeOfGame() {
  const GameState& s = CurrentGame->state;
  const int minutes = (s.inning - 7) * (RandomBelow(1000) % 7 + 14) + 3 * (s.runs[1] + s.runs[0]) + 100;
  return static_cast<uint16_t>(minutes / 60 * 100 + minutes % 60);
}

void CountPostseasonGame(LeagueRecord& league) {
  const GameState& s = CurrentGame->state;
  uint8_t winner = s.homeCode, loser = s.visitorCode;
  if (s.runs[0] > s.runs[1]) std::swap(winner, loser);
  // The search runs from the highest slot down, so a team that also holds a place in an earlier
  // round is counted in its latest one. A code found nowhere changes nothing.
  for (int k = kPostseasonSlots - 1; k >= 0; --k)
    if (league.postseasonSlots[k] == winner) {
      ++league.seriesWins[k];
      break;
    }
  for (int k = kPostseasonSlots - 1; k >= 0; --k)
    if (league.postseasonSlots[k] == loser) {
      ++league.seriesLosses[k];
      break;
    }
}

void FreeCurrentGame() { FreeGameRecord(); }

}  // namespace vexo
