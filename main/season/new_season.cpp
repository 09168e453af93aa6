/*
 * Offers the season types that suit the loaded leagues, holds the user's choices within limits and
 * starts the chosen season. PrepareStartNewSeasonChoices picks a type and SetSeasonTypeDefaults
 * fills StartNewSeasonChoices, the shared record that the step functions then change.
 * StartNewSeason checks those choices, asks before erasing, and builds the schedule.
 * RunNewSeasonSetup wraps the setup screen and, in a general-manager universe, runs the off-season
 * after it. Menu codes are passed upward, with 0x4000 meaning that the screen stays.
 */
#include "main/season/new_season.h"

#include <algorithm>
#include <string>

#include "main/data/franchise.h"
#include "main/data/name_lists.h"
#include "main/data/roster.h"
#include "main/data/team_cache.h"
#include "main/data/text.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/season/schedule_builders.h"
#include "main/season/season_checks.h"
#include "main/season/season_hooks.h"
#include "main/season/season_queries.h"
#include "main/season/season_reset.h"

namespace vexo {

namespace {

constexpr int kStay = 0x4000;
constexpr int kPlayLeagueGames = 32;  // menu code 0x20

bool GeneralManagerUniverse() { return CurrentUniverse->generalManagerMode != 0; }

bool HasThreeSingleTeamDivisions(const LeagueRecord& league) {
  return league.divisionTeamCounts[0] == 1 && league.divisionTeamCounts[1] == 1 && league.divisionTeamCounts[2] == 1;
}

bool HeaderSizes(const uint8_t (&sizes)[kDivisions], uint8_t a, uint8_t b, uint8_t c) {
  return sizes[0] == a && sizes[1] == b && sizes[2] == c;
}

// A series that is not offered gets 0 for all three values, which leaves the step functions no
// room to move it.
void SetSeries(uint8_t& length, uint8_t& minimum, uint8_t& maximum, bool offered, uint8_t value) {
  length = offered ? value : 0;
  minimum = offered ? 1 : 0;
  maximum = offered ? 9 : 0;
}

void SetGameCount(uint32_t value, uint32_t minimum, uint32_t maximum) {
  StartNewSeasonChoices.gameCount = value;
  StartNewSeasonChoices.gameCountMinimum = minimum;
  StartNewSeasonChoices.gameCountMaximum = maximum;
}

// The count is games against each opponent, limited so that neither league exceeds 162 per team.
// Leagues of 14 and 12 allow 162 / 13 = 12 and 162 / 11 = 14; the smaller, 12, is above 10, so the
// maximum becomes 10 and the default 5.
void SetRoundRobinGameCount() {
  const int a = CountLeagueTeams(*FirstLeague);
  const int b = CountLeagueTeams(*SecondLeague);
  uint32_t maximum = 255;
  // A league of one team has no opponent and would divide by zero, so it sets no limit.
  if (a > 1) maximum = 162 / (a - 1);
  if (b > 1 && 162u / (b - 1) < maximum) maximum = 162 / (b - 1);
  uint32_t count = maximum == 255 ? 0 : maximum / 2;
  if (maximum > 10) {
    count = 5;
    maximum = 10;
  }
  SetGameCount(count, 1, maximum);
}

// Series defaults of the generated and round-robin types.
void SetGeneratedSeries() {
  // The rounds follow the divisions: two leagues of two divisions get no division series, a
  // championship series of 7 and a final of 7. One league with three divisions is enough to offer
  // the division series, but the final needs divisions in both leagues.
  NewSeasonChoices& c = StartNewSeasonChoices;
  const int d1 = CountLeagueDivisions(*FirstLeague);
  const int d2 = CountLeagueDivisions(*SecondLeague);
  SetSeries(c.divisionSeriesLength, c.divisionSeriesMinimum, c.divisionSeriesMaximum, d1 == 3 || d2 == 3, 5);
  SetSeries(c.championshipSeriesLength, c.championshipSeriesMinimum, c.championshipSeriesMaximum, d1 >= 2 || d2 >= 2,
            7);
  SetSeries(c.finalSeriesLength, c.finalSeriesMinimum, c.finalSeriesMaximum, d1 >= 1 && d2 >= 1, 7);
}

int SetPlayoffsOnlyDefaults() {
  // Starts from a fresh record, so lengths and limits of a type chosen earlier do not linger.
  StartNewSeasonChoices = NewSeasonChoices{kSeasonPlayoffsOnly};
  const int r = SeasonHookTable().runScreen(kPlayoffTeamsScreen);
  // Only 256 goes on to the series defaults; any other code goes up to the caller with the lengths
  // still as reset.
  if (r != 256) return r;
  NewSeasonChoices& c = StartNewSeasonChoices;
  // Looks at both leagues, as one set of lengths serves them together.
  auto anyFilled = [](int from, int to) {
    for (const auto& places : PlayoffTeamsChoice)
      for (int k = from; k <= to; ++k)
        if (places[k] != kEmptySlot) return true;
    return false;
  };
  // Teams in the first four places still have to play for the championship places, so both rounds
  // are offered.
  if (anyFilled(0, 3)) {
    SetSeries(c.divisionSeriesLength, c.divisionSeriesMinimum, c.divisionSeriesMaximum, true, 5);
    SetSeries(c.championshipSeriesLength, c.championshipSeriesMinimum, c.championshipSeriesMaximum, true, 7);
  }
  // Without division pairs, a team placed directly in slot 4 or 5 still needs the championship
  // series.
  if (anyFilled(4, 5))
    SetSeries(c.championshipSeriesLength, c.championshipSeriesMinimum, c.championshipSeriesMaximum, true, 7);
  SetSeries(c.finalSeriesLength, c.finalSeriesMinimum, c.finalSeriesMaximum, true, 7);
  return kStay;
}

// Walks both leagues' places as one run of 2 * kPostseasonSlots bytes, so a team entered in both
// leagues is caught too. Empty places may repeat.
bool NoCodeTwice() {
  const uint8_t* places = &PlayoffTeamsChoice[0][0];
  const int count = 2 * kPostseasonSlots;
  for (int i = 0; i < count; ++i)
    for (int j = i + 1; j < count; ++j)
      if (places[i] != kEmptySlot && places[i] == places[j]) return false;
  return true;
}

// Slots 0 and 3 form one pair and 1 and 2 the other; 4 and 5 are the places of the next round, and
// 6 is a league winner named outright. Filling 0, 3 and 5 fits: the pair is complete and its
// winner meets 5. Filling 0 alone fails, as it has no opponent.
bool PlayoffPlacesFit(const uint8_t (&places)[kPostseasonSlots]) {
  auto f = [&](int k) { return places[k] != kEmptySlot; };
  bool any = false;
  for (int k = 0; k <= 6; ++k) any = any || f(k);
  if (!any) return false;
  // A league winner leaves no earlier round to play, so slot 6 must stand alone.
  if (f(6) && (f(0) || f(1) || f(2) || f(3) || f(4) || f(5))) return false;
  // Slot 4 replaces the pair 0 and 3, so those must be empty, and its opponent must come from slot
  // 5 or from the pair 1 and 2.
  if (f(4) && !(!f(0) && !f(3) && (f(5) || (f(1) && f(2))))) return false;
  if (f(5) && !(!f(1) && !f(2) && (f(4) || (f(0) && f(3))))) return false;
  // The pair is either wholly empty or wholly filled, and when filled the other half of the
  // bracket must supply an opponent.
  if (!(!f(0) && !f(3)) && !(f(0) && f(3) && (f(5) || (f(1) && f(2))))) return false;
  if (!(!f(1) && !f(2)) && !(f(1) && f(2) && (f(4) || (f(0) && f(3))))) return false;
  return true;
}

void TakeStoredSettings(bool withType) {
  const UniverseRecord& u = *CurrentUniverse;
  StartNewSeasonChoices.gameCount = u.gamesPerTeam;
  StartNewSeasonChoices.finalSeriesLength = u.finalSeriesLength;
  StartNewSeasonChoices.divisionSeriesLength = u.divisionSeriesLength;
  StartNewSeasonChoices.championshipSeriesLength = u.championshipSeriesLength;
  if (withType) StartNewSeasonChoices.seasonType = u.seasonType;
}

// Keeps lengths odd: 7 goes to 5, 3 and 1. From 2 or less it moves by one, so the unsigned length
// cannot wrap below zero.
void StepSeriesDown(uint8_t& length, uint8_t minimum) {
  if (length > minimum) length = static_cast<uint8_t>(length <= 2 ? length - 1 : length - 2);
}

// The reverse path: 0 goes to 1, then 3, 5 and so on, stopping at a maximum of 9.
void StepSeriesUp(uint8_t& length, uint8_t maximum) {
  if (length < maximum) length = static_cast<uint8_t>(length == 0 ? 1 : length + 2);
}

// The steps depend on their order: players age and the year advances before retirements, and the
// league averages are computed only after the roster turnover has settled the teams.
void RunGeneralManagerOffSeason() {
  UniverseRecord& u = *CurrentUniverse;
  SeasonHooks& hooks = SeasonHookTable();
  TeamCache.changed = true;
  Ui().SetCursorShape(kBusyCursor);
  hooks.agePlayers();
  u.year.set(static_cast<uint16_t>(u.year.get() + 1));
  Ui().ShowNoticeBox("", "RETIRING PLAYERS", "", 0);
  hooks.deleteRetiredPlayersFile();
  // The name lists stay open for both the retirements and the refresh of the minors, and are
  // closed right after.
  OpenNameLists();
  hooks.runRetirements();
  Ui().ShowNoticeBox("", "SCOUTING THE MINORS", "", 0);
  hooks.setDefaultScoutingEmphasisAll();
  hooks.refreshMinorsForNewSeason();
  CloseNameLists();
  hooks.runRosterTurnover();
  RecomputeLeagueAverages(*FirstLeague);
  RecomputeLeagueAverages(*SecondLeague);
  hooks.refreshWorkingTeam();
  // The year has already advanced, so this compares the season just left with the first one. After
  // the first season no schedule is built here.
  if (u.year.get() != u.firstManagerYear.get() + 1) {
    TakeStoredSettings(false);
    // The schedule is built under the old year, which is put back afterwards; leaving out either
    // line would shift the calendar by a year.
    u.year.set(static_cast<uint16_t>(u.year.get() - 1));
    BuildSeasonSchedule(u.seasonType);
    u.year.set(static_cast<uint16_t>(u.year.get() + 1));
  }
  Ui().SetCursorShape(kArrowCursor);
}

}  // namespace

const char* SeasonTypeCaption(int32_t type) {
  switch (type) {
    case kSeason162Games: return "162 GAME SEASON";
    case kSeason81Games: return "81 GAME SEASON";
    case kSeasonRoundRobin: return "ROUND ROBIN (VARIABLE LENGTH)";
    case kSeasonGenerated: return "GENERATED SCHEDULE";
    case kSeasonPlayoffsOnly: return "PLAYOFFS AND CHAMPIONSHIP";
    case kSeason162Interleague: return "162 GAME SEASON (INTERLEAGUE PLAY)";
    default: return "SCHEDULE NOT SELECTED";
  }
}

// Two leagues give text such as "2 DIVISIONS, 3 DIVISIONS"; the singular is used for 0 as well as
// for 1.
void FormatDivisionCounts(std::span<char> out) {
  std::string text;
  for (const LeagueRecord* league : {FirstLeague, SecondLeague}) {
    const int divisions = CountLeagueDivisions(*league);
    if (!text.empty()) text += ", ";
    text += std::to_string(divisions) + (divisions <= 1 ? " DIVISION" : " DIVISIONS");
  }
  CopyText(text.c_str(), out);
}

int SeasonTypeFits(int32_t type) {
  const int a = CountLeagueTeams(*FirstLeague);
  const int b = CountLeagueTeams(*SecondLeague);
  const auto& s1 = CurrentUniverse->divisionSizes1;
  const auto& s2 = CurrentUniverse->divisionSizes2;
  const bool singleTeamDivisions = HasThreeSingleTeamDivisions(*FirstLeague) || HasThreeSingleTeamDivisions(*SecondLeague);
  // Fewer than two teams in the whole universe cannot play any type.
  if (a + b <= 1) return 0;
  switch (type) {
    // The sizes must match in order as well as in number: 5, 4, 5 fits but 5, 5, 4 does not.
    case kSeason162Games:
      return (HeaderSizes(s1, 7, 7, 0) && HeaderSizes(s2, 6, 6, 0)) ||
                     (HeaderSizes(s1, 7, 7, 0) && HeaderSizes(s2, 7, 7, 0)) ||
                     (HeaderSizes(s1, 5, 4, 5) && HeaderSizes(s2, 5, 4, 5))
                 ? 1
                 : 0;
    case kSeason162Interleague:
      return HeaderSizes(s1, 5, 4, 5) && HeaderSizes(s2, 5, 4, 5) ? 1 : 0;
    case kSeasonRoundRobin:
      // A league of one team would have nobody to play, while an empty league is no obstacle.
      return singleTeamDivisions || a == 1 || b == 1 ? 0 : 1;
    case kSeasonPlayoffsOnly:
      return GeneralManagerUniverse() ? 0 : 1;
    case kSeason81Games:
    case kSeasonGenerated:
      // Both leagues need an even number of teams; an empty league counts as even.
      return singleTeamDivisions || a % 2 != 0 || b % 2 != 0 ? 0 : 1;
    default:
      return 1;
  }
}

int SetSeasonTypeDefaults(int32_t type) {
  NewSeasonChoices& c = StartNewSeasonChoices;
  switch (type) {
    case kSeason162Games:
    case kSeason162Interleague: {
      // Equal limits fix the count, so the game-count steps have no effect for these types.
      SetGameCount(162, 162, 162);
      const bool threeEach = CountLeagueDivisions(*FirstLeague) == 3 && CountLeagueDivisions(*SecondLeague) == 3;
      SetSeries(c.divisionSeriesLength, c.divisionSeriesMinimum, c.divisionSeriesMaximum, threeEach, 5);
      SetSeries(c.championshipSeriesLength, c.championshipSeriesMinimum, c.championshipSeriesMaximum, true, 7);
      SetSeries(c.finalSeriesLength, c.finalSeriesMinimum, c.finalSeriesMaximum, true, 7);
      return kStay;
    }
    case kSeason81Games:
      SetGameCount(81, 81, 81);
      SetGeneratedSeries();
      return kStay;
    case kSeasonRoundRobin:
      SetRoundRobinGameCount();
      SetGeneratedSeries();
      return kStay;
    case kSeasonGenerated:
      // The full 162 is only the starting value; the user can step down to 1.
      SetGameCount(162, 1, 162);
      SetGeneratedSeries();
      return kStay;
    case kSeasonPlayoffsOnly:
      // The one type that runs a screen of its own, so its answer may be a menu code other than
      // 0x4000.
      return SetPlayoffsOnlyDefaults();
    default:
      return kStay;
  }
}

int CanStartSeason(int32_t type) {
  const int a = CountLeagueTeams(*FirstLeague);
  const int b = CountLeagueTeams(*SecondLeague);
  if (type == kNoSeasonType || a + b == 0) return 0;
  switch (type) {
    case kSeason162Games:
    case kSeasonRoundRobin:
    case kSeason162Interleague:
      return 1;
    case kSeason81Games:
    case kSeasonGenerated:
      return a % 2 == 0 && b % 2 == 0 ? 1 : 0;
    case kSeasonPlayoffsOnly: {
      // A general-manager universe is refused, and so is a team entered twice, before each
      // league's bracket is examined.
      if (GeneralManagerUniverse() || !NoCodeTwice()) return 0;
      // A league without teams has nothing to pick, so only leagues with teams are held
      // to the rules.
      if (a > 0 && !PlayoffPlacesFit(PlayoffTeamsChoice[0])) return 0;
      if (b > 0 && !PlayoffPlacesFit(PlayoffTeamsChoice[1])) return 0;
      return 1;
    }
    default:
      return 0;
  }
}

int AskForAllStarGame(int32_t type) {
  // Cleared first, so each early return and every answer but yes leaves no all-star game
  // scheduled.
  CurrentUniverse->allStarScheduled = 0;
  if (CurrentUniverse->leagueCount <= 1 || type == kSeasonPlayoffsOnly || type == kSeasonRoundRobin) return kStay;
  const int r = Ui().ShowYesNoBox("WOULD YOU LIKE TO SCHEDULE AN", "ALL-STAR MATCHUP TO BE PLAYED",
                                  "IN THE ACTION GAME?", 11);
  if (r == kYesAnswer) CurrentUniverse->allStarScheduled = 1;
  // Yes and no both let the start continue; any other code is handed back and stops it.
  return r == kYesAnswer || r == kNoAnswer ? kStay : r;
}

void PrepareStartNewSeasonChoices() {
  const UniverseRecord& u = *CurrentUniverse;
  // Later general-manager seasons keep the stored game count and series lengths, so only a fresh
  // start is reset and given defaults.
  const bool fresh = !GeneralManagerUniverse() || u.year.get() == u.firstManagerYear.get();
  if (fresh) {
    StartNewSeasonChoices.gameCount = 0;
    StartNewSeasonChoices.seasonType = kNoSeasonType;
  }
  // The first type that fits wins. Two leagues of 5, 4, 5 fit both 162-game types and get
  // kSeason162Games, which stands earlier in the list.
  for (int32_t type : {kSeason162Games, kSeason81Games, kSeasonRoundRobin, kSeasonGenerated, kSeason162Interleague})
    if (SeasonTypeFits(type)) {
      StartNewSeasonChoices.seasonType = type;
      break;
    }
  if (fresh && StartNewSeasonChoices.seasonType != kNoSeasonType)
    SetSeasonTypeDefaults(StartNewSeasonChoices.seasonType);
  ClearPlayoffTeamsChoice();
}

void StepChoiceDown(ChoiceStep which) {
  NewSeasonChoices& c = StartNewSeasonChoices;
  switch (which) {
    case ChoiceStep::kGameCount:
      if (c.gameCount > c.gameCountMinimum) --c.gameCount;
      break;
    case ChoiceStep::kDivisionSeries:
      StepSeriesDown(c.divisionSeriesLength, c.divisionSeriesMinimum);
      break;
    case ChoiceStep::kChampionshipSeries:
      StepSeriesDown(c.championshipSeriesLength, c.championshipSeriesMinimum);
      break;
    case ChoiceStep::kFinalSeries:
      // A length of 0 means that no final is offered and must not wrap around; otherwise steps of
      // two keep the length odd.
      if (c.finalSeriesLength != c.finalSeriesMinimum && c.finalSeriesLength != 0) c.finalSeriesLength -= 2;
      break;
  }
}

void StepChoiceUp(ChoiceStep which) {
  NewSeasonChoices& c = StartNewSeasonChoices;
  switch (which) {
    case ChoiceStep::kGameCount:
      if (c.gameCount < c.gameCountMaximum) ++c.gameCount;
      break;
    case ChoiceStep::kDivisionSeries:
      StepSeriesUp(c.divisionSeriesLength, c.divisionSeriesMaximum);
      break;
    case ChoiceStep::kChampionshipSeries:
      StepSeriesUp(c.championshipSeriesLength, c.championshipSeriesMaximum);
      break;
    case ChoiceStep::kFinalSeries:
      if (c.finalSeriesLength < c.finalSeriesMaximum) c.finalSeriesLength += 2;
      break;
  }
}

int StartNewSeason() {
  const int32_t type = StartNewSeasonChoices.seasonType;
  UniverseRecord& u = *CurrentUniverse;
  if (!CanStartSeason(type)) {
    Ui().ShowNoticeBox("THE CURRENT SCHEDULE CAN NOT", "BE BUILT AS YOU HAVE ARRANGED IT.", "", 1);
    // For playoffs the team choice itself was at fault, so its screen is opened again; the other
    // types simply stay on the setup screen.
    return type == kSeasonPlayoffsOnly ? SetSeasonTypeDefaults(kSeasonPlayoffsOnly) : kStay;
  }
  // Checked before anything of the current season is erased.
  if (const int slot = FindMissingTeamForNewSeason(type); slot >= 0) return TellMissingTeam(slot), kStay;
  // Also tested ahead of the question, so missing schedule files cannot cost the user the current
  // season.
  if (!CheckStoredScheduleFiles(type)) return kStay;
  if (u.headToHeadOn == 1)
    Ui().ShowNoticeBox("USING HEAD-TO-HEAD STATS", "WILL YIELD SLOWER REPLAYS", "WHEN SIMULATING SEASON PLAY", 1);
  int r = Ui().ShowYesNoBox("THIS WILL ERASE THE", "CURRENT SEASON. DO YOU", "WANT TO DO THIS?", 11);
  if (r == kYesAnswer) {
    TeamCache.changed = true;
    if (!GeneralManagerUniverse()) {
      // The answer yes is replaced by this call's code, so a cancelled all-star question also
      // prevents the build below.
      r = AskForAllStarGame(type);
    } else {
      r = kStay;
      u.allStarScheduled = 0;
      // The old pool is emptied before the new one is generated, and this happens only after the
      // user agreed to erase the season.
      if (CurrentFranchise) ClearFreeAgentPool(*CurrentFranchise);
      SeasonHookTable().generateFreeAgentPool();
      if (CurrentFranchise) ClearTradeOffers(*CurrentFranchise);
    }
  }
  // Reached with 0x4000 only when every question was settled; until this point the stored schedule
  // is untouched.
  if (r == kStay) {
    u.seasonType = static_cast<uint8_t>(type);
    BuildSeasonSchedule(type);
    SeasonHookTable().reloadUserTeam();
    return kPlayLeagueGames;
  }
  // A plain no returns to the setup screen, while other codes leave it.
  return r == kNoAnswer ? kStay : r;
}

int RunNewSeasonSetup() {
  const UniverseRecord& u = *CurrentUniverse;
  // Loaded before the screen runs, so a later season opens with the settings of the one before.
  if (GeneralManagerUniverse() && u.year.get() != u.firstManagerYear.get()) TakeStoredSettings(true);
  int result = SeasonHookTable().runScreen(kStartNewSeasonScreen);
  // The record is read after the screen, so a game count set by a season started there is seen.
  // The screen's own code is then replaced by the one that leads to the league games.
  if (u.generalManagerMode == 1 && u.gamesPerTeam != 0) {
    RunGeneralManagerOffSeason();
    result = kPlayLeagueGames;
  }
  SeasonHookTable().setMenuMasks(GeneralManagerUniverse());
  return result;
}

}  // namespace vexo
