// The draft's screens in process on the stock universe: the rules and participants
// screens, a scripted draft of three teams from the rules to the saved league, leaving
// a draft under way, and the Manager screens storing into the draft.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "main/data/screen_numbers.h"
#include "main/data/team_cache.h"
#include "main/base/record_file.h"
#include "main/data/text.h"
#include "main/gm/draft/draft_state.h"
#include "main/gm/draft/drafted_league.h"
#include "main/screens/admin/name_form_screen.h"
#include "main/screens/draft/draft_bid_popups.h"
#include "main/screens/draft/draft_order_screen.h"
#include "main/screens/draft/draft_board_screen.h"
#include "main/screens/draft/draft_pick_popups.h"
#include "main/screens/draft/draft_profile_screen.h"
#include "main/gm/draft/draft_profiles.h"
#include "main/screens/draft/draft_rules_screen.h"
#include "main/screens/draft/draft_screen_kit.h"
#include "main/screens/draft/draft_team_lists.h"
#include "main/screens/draft/rotisserie_points_screens.h"
#include "main/screens/team/team_edit_session.h"
#include "main/ui/screen_runner.h"
#include "screens/draft/draft_screen_fixture.h"

namespace vexo::testing {
namespace {

// The code handed back when Menu(2, 0) leaves a screen; comparing with it shows that the script
// left the screen by that menu entry.
constexpr uint32_t kDraftDayCode = 0x20;

// Makes the screen current and asks its own cellText for the text. The buffer starts zeroed, so a
// cell that writes nothing reads as an empty string. The screen must be registered, since the
// result of FindScreen is used unchecked.
std::string CellOf(int screen, uint32_t control, uint32_t cell = 0) {
  SetCurrentScreen(screen);
  CellAttributes a;
  char text[kCellTextSize] = {};
  FindScreen(screen)->cellText(control, cell, a, text);
  return text;
}

std::string Capitals(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // signed char can hold.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The live pool players from the row, batters or pitchers, in pool order.
std::vector<int32_t> PoolPlayersOf(int row, bool pitchers) {
  // Pool indexes are collected rather than records, so a test can look at the same player before
  // and after a screen has changed his points.
  std::vector<int32_t> players;
  for (int32_t i = 0; i < LivePoolSize(); ++i) {
    const PlayerRecord& p = DraftWorkspace->pool[i];
    if (p.draftSourceTeam.get() == row && IsPitcher(p) == pitchers) players.push_back(i);
  }
  return players;
}

TEST_F(DraftScreenTest, RulesTakeATypedCapInHundredsAndTheCapSwitchTurnsBiddingOff) {
  ClickOn(kDraftRulesScreen, kCapField);
  // The field counts in hundreds: 250 typed is stored as 25,000 and shown as 250 again.
  Type({'2', '5', '0', VK_RETURN});
  ClickOn(kDraftRulesScreen, kBiddingSwitch);
  Menu(2, 0);
  EXPECT_EQ(RunScreen(kDraftRulesScreen), kDraftDayCode);
  EXPECT_EQ(CurrentDraftState.pointsCap.get(), 25000);
  EXPECT_EQ(CellOf(kDraftRulesScreen, kCapField), "250");
  EXPECT_EQ(CurrentDraftState.bidding, 1);

  // The second visit starts with bidding on. The cap switch comes first so that the next click
  // tries to turn bidding on without a cap; in the other order that click would turn bidding off
  // by itself and prove nothing.
  ClickOn(kDraftRulesScreen, kCapSwitch);
  ClickOn(kDraftRulesScreen, kBiddingSwitch);  // no cap: bidding stays off
  Menu(2, 0);
  EXPECT_EQ(RunScreen(kDraftRulesScreen), kDraftDayCode);
  EXPECT_EQ(CurrentDraftState.noCap, 1);
  EXPECT_EQ(CurrentDraftState.bidding, 0);
  EXPECT_EQ(CellOf(kDraftRulesScreen, kCapField), "-");
}

TEST_F(DraftScreenTest, ANewOrderModeBeforeTheFirstPickRestartsWithoutAQuestion) {
  // An empty place is planted in round 2. It can only be filled if the order is drawn anew, which
  // tells a real restart from a mere change of orderMode.
  CurrentDraftState.order[1][0] = kEmptyOrderPlace;
  ClickOn(kDraftRulesScreen, kSameOrderBox + 1);
  Menu(2, 0);
  EXPECT_EQ(RunScreen(kDraftRulesScreen), kDraftDayCode);
  EXPECT_EQ(CurrentDraftState.orderMode, kReversedOrder);
  EXPECT_NE(CurrentDraftState.order[1][0], kEmptyOrderPlace) << "the order was drawn again";
  for (const auto& call : ui_.calls) EXPECT_NE(call.kind, RecordingUiServices::Kind::kYesNo);
}

TEST_F(DraftScreenTest, MoreDraftingTeamsThanPoolTeamsAreUndoneWhenParticipantsAreLeft) {
  const DraftState before = CurrentDraftState;
  // Adding kTeamListRows skips the column of draft ticks, so these clicks take three teams out of
  // the player pool while they go on drafting.
  for (uint32_t k = 0; k < 3; ++k) ClickOn(kDraftParticipantsScreen, kLeftFirstTick + kTeamListRows + k);
  Menu(2, 0);
  EXPECT_EQ(RunScreen(kDraftParticipantsScreen), kDraftDayCode);
  EXPECT_EQ(std::memcmp(CurrentDraftState.givesPlayers, before.givesPlayers, sizeof before.givesPlayers), 0);
  // The count is compared as well as the flags, because flags put back without a recount would
  // leave the pool size of the refused choice.
  EXPECT_EQ(CurrentDraftState.playersLeft.get(), before.playersLeft.get());
}

// All steps are scripted first and then played by the single RunDraftMenus call. Clicks are aimed
// from the screen table, so a screen need not be up when its click is written, but it must be up
// at that poll. The larger gaps leave time for picks to be made and pop-ups to open.
TEST_F(DraftScreenTest, ADraftOfThreeRunsFromTheRulesToTheSavedLeague) {
  const auto rows = DraftOfThree();
  // The new universe's number is not known beforehand, so it is found later as the difference
  // between two folder listings.
  const std::set<std::string> foldersBefore = UniverseFolders();
  // The rules: a cap of 250 hundreds and bidding.
  ClickOn(kDraftRulesScreen, kCapField);
  Type({'2', '5', '0', VK_RETURN});
  ClickOn(kDraftRulesScreen, kBiddingSwitch);
  Menu(2, 0);
  // The user's first pick on the board, accepted.
  ClickOn(kDraftDayScreen, 0, 200);
  ClickOn(kBatterDraftPickScreen, kBatterPickOk + 1);
  // The next team's pick contested: the user's team bids 9,900 and nobody goes higher.
  ClickOn(kBatterDraftBidScreen, kBatterBidYes, 200);
  // Yes leads to the team chooser, which settles who bids; only then is the amount entered.
  ClickOn(kTeamSelectionScreen, ChooserCellOf(rows[0]));
  // The amount is in hundreds too: 99 becomes 9,900, well within the cap of 25,000 set on the
  // rules screen.
  ClickOn(kBatterDraftBidScreen, kBatterBidAmount);
  Type({'9', '9', VK_RETURN});
  ClickOn(kBatterDraftBidScreen, kBatterBidYes);
  ClickOn(kBatterDraftBidScreen, kBatterBidYes + 1, 200);
  // The other computer pick and the three of round two pass unchallenged.
  for (int k = 0; k < 4; ++k) ClickOn(kBatterDraftBidScreen, kBatterBidYes + 1, 200);
  // The user's team takes the advice.
  ClickOn(kDraftDayScreen, kBoardAdvice, 200);
  ClickOn(kBatterDraftPickScreen, kBatterPickOk + 1);
  // Bidding off, the user's team handed to the computer, and the draft to its end.
  Menu(1, 0, 200);
  // With bidding off, computer picks no longer stop at the bid pop-up, and with the user's team
  // handed over no pick waits for a click. The rest of the draft therefore needs no scripted
  // steps, only polls.
  ClickOn(kDraftRulesScreen, kBiddingSwitch);
  Menu(2, 1);
  ClickOn(kTeamGeneralManagerScreen, kLeftFirstTick + kTeamListRows);
  Menu(2, 0);
  // The league named and saved, then Exit Draft.
  ClickOn(kLeagueNamesScreen, 0, 3000);
  // Fourteen backspaces clear the title already in the field; without them the new name would be
  // added to the old one.
  Type({VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK,
        VK_BACK, VK_BACK, 'S', 'P', 'R', 'I', 'N', 'G'});
  ClickOn(kLeagueNamesScreen, kNameFormDone);
  Menu(0, 2, 200);

  int userPicks = 0, boughtAtTheBid = 0;
  RunDraftMenus(kKeepScreen);
  // A script with steps left over would mean that the menus ended early, so that later checks
  // might pass for the wrong reason.
  EXPECT_TRUE(Script().ScriptDone());
  EXPECT_EQ(CurrentSystemRecord->handOverCode, kHandOverMainLoop);
  // Past the last round, currentRound serves as a stage marker: rounds + 3 here, against 1 in a
  // draft that has not started.
  EXPECT_EQ(CurrentDraftState.currentRound, CurrentDraftState.rounds + 3) << "the teams were built";
  EXPECT_EQ(CurrentDraftState.leagueSaved, 1);
  EXPECT_EQ(CurrentDraftState.pointsCap.get(), 25000);
  EXPECT_EQ(CurrentDraftState.participation[rows[0]], kComputerDrafts);
  for (int slot = 0; slot < kPicksPerTeam; ++slot) {
    const int32_t pick = DraftWorkspace->blocks[rows[0]].picks[slot].get();
    if (pick == kNoDraftPick) continue;
    ++userPicks;
    // A player's salary in the pool holds the price paid for him, so the contested player is
    // recognised by exactly 9900.
    boughtAtTheBid += DraftWorkspace->pool[pick].salary.get() == 9900 ? 1 : 0;
  }
  EXPECT_GE(userPicks, 20);
  EXPECT_EQ(boughtAtTheBid, 1) << "the contested player went to the user's team at its bid";
  // The league is already saved when the draft is left, so no question may be asked, unlike the
  // exit from an unfinished draft.
  for (const auto& call : ui_.calls) EXPECT_NE(call.kind, RecordingUiServices::Kind::kYesNo) << call.lines[1];
  // The draft is ended here, before another universe is loaded. TearDown looks at DraftWorkspace
  // first and so does not end it twice.
  EndDraft(0);

  std::set<std::string> added = UniverseFolders();
  for (const std::string& f : foldersBefore) added.erase(f);
  ASSERT_EQ(added.size(), 1u);
  const std::string folder = *added.begin();
  // The whole field is zeroed before the copy, because memcpy brings no terminator and a longer
  // old folder name would leave its tail behind.
  std::memset(CurrentSystemRecord->currentUniverse, 0, sizeof CurrentSystemRecord->currentUniverse);
  std::memcpy(CurrentSystemRecord->currentUniverse, folder.data(), folder.size());
  // The cache still holds teams of the universe the draft began from. It is freed before the load
  // and filled after it, so that the count below is of the saved league's teams.
  FreeTeamCache();
  ASSERT_TRUE(LoadUniverse());
  LoadTeamCache();
  EXPECT_EQ(FieldString(CurrentUniverse->universeTitle), "SPRING");
  int teams = 0;
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) teams += CachedTeam(slot) != nullptr ? 1 : 0;
  EXPECT_EQ(teams, 3);
}

TEST_F(DraftScreenTest, ExitDraftUnderWayAsksAndTheTeamsAreReadAgainFromTheirFiles) {
  DraftOfThree();
  // A cached team changed during the draft is not what the files hold.
  CachedTeam(0)->header.teamName[0] = '#';
  // One answer is queued for the one question expected, the one asked on Exit Draft.
  ui_.yesNoAnswers = {kYesAnswer};
  Menu(2, 0);
  ClickOn(kDraftDayScreen, 0, 200);
  // Accepting one pick puts the draft under way, which is what makes the exit ask.
  ClickOn(kBatterDraftPickScreen, kBatterPickOk + 1);
  Menu(0, 2, 200);
  // EndDraft takes the code that the menus returned, and the workspace must be gone afterwards.
  EndDraft(RunDraftMenus(kKeepScreen));
  EXPECT_EQ(CurrentSystemRecord->handOverCode, kHandOverMainLoop);
  ASSERT_FALSE(ui_.calls.empty());
  bool asked = false;
  for (const auto& call : ui_.calls)
    asked = asked || (call.kind == RecordingUiServices::Kind::kYesNo && call.lines[1] == "TO EXIT THE DRAFT?");
  EXPECT_TRUE(asked);
  EXPECT_EQ(DraftWorkspace, nullptr);
  auto file = std::make_unique<TeamRecord>();
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    const TeamRecord* cached = CachedTeam(slot);
    if (cached == nullptr) continue;
    ASSERT_TRUE(ReadRecordFile(*TeamFileOfSlot(slot), *file));
    // Whole records are compared, so the '#' put into the name in slot 0 would show here if the
    // cache had not been read again.
    EXPECT_EQ(std::memcmp(cached, file.get(), sizeof(TeamRecord)), 0) << "slot " << slot;
  }
}

TEST_F(DraftScreenTest, ACustomPercentageTakesTypedDigitsAndTheProfileTotals100Again) {
  // ProfileRowShown selects the team the profile screen works on; it must be set before the screen
  // runs. Row 1 of the three is a computer team.
  ProfileRowShown = DraftOfThree()[1];
  DraftTeamBlock& block = DraftWorkspace->blocks[ProfileRowShown];
  ApplyDraftProfilePreset(block, kCustomProfile);
  DraftTeamBlock expected = block;
  // The expected block is worked out beside the screen: 150 typed is held to 100, and normalizing
  // then scales the items so that they total 100 again.
  expected.header.draftSettings[kStartersWeight] = 100;
  NormalizeDraftProfile(expected);
  ClickOn(kGeneralManagerProfileScreen, kProfileFirstPercent + kStartersWeight);
  Type({'1', '5', '0', VK_RETURN});
  Menu(2, 0);
  EXPECT_EQ(RunScreen(kGeneralManagerProfileScreen), kDraftDayCode);
  EXPECT_EQ(DraftProfileTotal(block), 100);
  // Only the percentages are compared here; the preset byte is checked on its own, since typing
  // must leave the profile custom.
  EXPECT_EQ(std::memcmp(block.header.draftSettings, expected.header.draftSettings, kDraftProfileItems), 0);
  EXPECT_EQ(block.header.draftSettings[kProfilePresetByte], kCustomProfile);
}

// RESTORE puts back the profile and the manager settings stored after it as they were
// when the screen opened, and writes nothing past them.
TEST_F(DraftScreenTest, RestoreTakesTheProfileBackToItsStateWhenTheScreenOpened) {
  ProfileRowShown = DraftOfThree()[1];
  DraftTeamBlock& block = DraftWorkspace->blocks[ProfileRowShown];
  ApplyDraftProfilePreset(block, 2);
  // The values 40, 41, 42 and so on differ from one another, so a setting restored to the wrong
  // place would be noticed.
  for (int k = 0; k < kManagerSettings; ++k) block.header.managerSettings[k] = static_cast<uint8_t>(40 + k);
  const DraftTeamBlock opened = block;
  // Another preset is ticked first, so that RESTORE has a change to take back.
  ClickOn(kGeneralManagerProfileScreen, kProfilePresetTicks + 4);
  ClickOn(kGeneralManagerProfileScreen, kProfileRestore);
  Menu(2, 0);
  EXPECT_EQ(RunScreen(kGeneralManagerProfileScreen), kDraftDayCode);
  EXPECT_EQ(std::memcmp(&block, &opened, sizeof block), 0);
}

TEST_F(DraftScreenTest, TeamsChangedBeforeTheDraftAreWrittenAndKeptAcrossIt) {
  // SetUp has already begun a draft. It is ended and the hand-over code reset, because
  // RunFantasyDraft begins and ends one of its own.
  EndDraft(0);
  CurrentSystemRecord->handOverCode = kHandOverMainLoop;
  // Adding 3 and casting back to a byte gives a different value even when it wraps: 254 becomes 1.
  CachedTeam(0)->header.managerSettings[0] = static_cast<uint8_t>(CachedTeam(0)->header.managerSettings[0] + 3);
  const uint8_t edited = CachedTeam(0)->header.managerSettings[0];
  // The record was edited directly, so the cache has to be told that it holds something to write.
  TeamCache.changed = true;
  Menu(0, 2);  // Exit Draft from the rules
  RunFantasyDraft();
  EXPECT_EQ(CurrentSystemRecord->handOverCode, kHandOverMainLoop);
  EXPECT_EQ(CachedTeam(0)->header.managerSettings[0], edited);
  auto file = std::make_unique<TeamRecord>();
  ASSERT_TRUE(ReadRecordFile(*TeamFileOfSlot(0), *file));
  // Both places are checked: the cache shows that the edit survived the reload, the file that it
  // was written.
  EXPECT_EQ(file->header.managerSettings[0], edited);
}

TEST_F(DraftScreenTest, ManagerScreensLeftDuringTheDraftStoreIntoTheDraftBlockOnly) {
  const auto rows = DraftOfThree();
  CopyTeamFromCache(0, *WorkingTeam);
  BuildWorkingTeamFromDraft(1);
  // The row is noted before the screen is left, so the check below looks at the block of the team
  // that was built. It must be the first of the three, which picks first.
  const uint8_t row = CurrentDraftTeam;
  const auto cachedBefore = std::make_unique<TeamRecord>(*CachedTeam(0));
  // The change is made only in the working team; leaving the screen has to carry it to the draft
  // block and not to cache slot 0, which the working team was first copied from.
  WorkingTeam->header.managerSettings[0] = static_cast<uint8_t>(WorkingTeam->header.managerSettings[0] + 7);
  TeamRestoreCopy copy;
  LeaveTeamScreen(0x30, false, copy);
  EXPECT_EQ(DraftWorkspace->blocks[row].header.managerSettings[0], WorkingTeam->header.managerSettings[0]);
  EXPECT_EQ(std::memcmp(CachedTeam(0), cachedBefore.get(), sizeof(TeamRecord)), 0) << "the cache is untouched";
  EXPECT_EQ(row, rows[0]);
}

// Participants left with no team drafting are taken, as the participants screen takes
// them; draft day then says so and builds and saves nothing.
TEST_F(DraftScreenTest, DraftDayWithNoDraftingTeamIsRefusedWithANotice) {
  DraftState& s = CurrentDraftState;
  for (uint8_t& p : s.participation) p = kNotDrafting;
  // Changed participation takes effect through a restart, which rebuilds the draft for the new set
  // of teams.
  RestartDraft();
  const std::set<std::string> foldersBefore = UniverseFolders();
  Menu(2, 0);
  // Draft day refuses and the menus go on running, so the script still has to leave by Exit Draft.
  Menu(0, 2, 200);
  RunDraftMenus(kKeepScreen);
  EXPECT_TRUE(Script().ScriptDone());
  EXPECT_EQ(CurrentSystemRecord->handOverCode, kHandOverMainLoop);
  bool told = false;
  for (const auto& call : ui_.calls)
    told = told || (call.kind == RecordingUiServices::Kind::kNotice && call.lines[0] == "NO TEAM TAKES PART IN THE DRAFT.");
  EXPECT_TRUE(told);
  EXPECT_EQ(s.currentRound, 1) << "no teams were built";
  EXPECT_EQ(s.leagueSaved, 0);
  // Comparing the folder lists shows that nothing was saved, whatever the state's own flags say.
  EXPECT_EQ(UniverseFolders(), foldersBefore);
}

// The order pop-up shows the current round first; PREVIOUS stops at round 1, NEXT goes on,
// DONE closes it.
TEST_F(DraftScreenTest, TheOrderPopUpStepsThroughTheRounds) {
  const auto rows = DraftOfThree();
  DraftState& s = CurrentDraftState;
  ASSERT_GE(s.rounds, 3);
  // Rounds 1 and 2 would otherwise look alike, as every round has the teams in row order. Swapping
  // the ends makes the names below prove which round is shown.
  s.order[1][0] = static_cast<uint8_t>(rows[2]);  // round 2 begins with the third team
  s.order[1][2] = static_cast<uint8_t>(rows[0]);
  s.currentPick = 2;
  // The round shown goes 1, 1, 2, 3, 2: the first click finds no earlier round and stays.
  ClickOn(kDraftOrderScreen, kOrderPreviousRound);
  ClickOn(kDraftOrderScreen, kOrderNextRound);
  ClickOn(kDraftOrderScreen, kOrderNextRound);
  ClickOn(kDraftOrderScreen, kOrderPreviousRound);
  ClickOn(kDraftOrderScreen, kOrderDone);
  EXPECT_EQ(ShowDraftOrder(), 256u);
  EXPECT_TRUE(Script().ScriptDone());
  EXPECT_EQ(DraftOrderRoundShown, 2);
  EXPECT_EQ(CellOf(kDraftOrderScreen, kOrderTitle), "Draft Order - Round 2");
  EXPECT_EQ(CellOf(kDraftOrderScreen, 0), "1");
  // Cell 0 of a line is the place number and cell 1 the team's name, which the screen shows in
  // capitals.
  EXPECT_EQ(CellOf(kDraftOrderScreen, 0, 1), Capitals(DraftRowName(rows[2])));
  EXPECT_EQ(CellOf(kDraftOrderScreen, 2, 1), Capitals(DraftRowName(rows[0])));
  EXPECT_EQ(CellOf(kDraftOrderScreen, 3), "") << "a draft of three has three places";

  // Draft > Draft Day on the pop-up closes it like DONE, from the current round.
  Menu(2, 0);
  EXPECT_EQ(ShowDraftOrder(), 256u);
  // The pop-up was left at round 2 the first time, so 1 shows that it starts afresh from
  // currentRound at each opening.
  EXPECT_EQ(DraftOrderRoundShown, 1);
}

// Points typed for a team's batters stay; a pitcher's typed points go back with RESTORE.
TEST_F(DraftScreenTest, PointsAreTypedForATeamsBattersAndPitchersInHundreds) {
  int row = 0;
  while (!DraftRowExists(row)) ++row;
  // Controls are matched to players by pool order: row 0 of the batters' screen is batters[0], row
  // 1 is batters[1].
  const std::vector<int32_t> batters = PoolPlayersOf(row, false), pitchers = PoolPlayersOf(row, true);
  ASSERT_GE(batters.size(), 2u);
  ASSERT_GE(pitchers.size(), 1u);
  // The amounts below hold only in this mode, where a typed 5 means 500.
  ASSERT_EQ(CurrentDraftState.hundredsMode, 1);
  const uint16_t pitcherPoints = DraftWorkspace->pool[pitchers[0]].salary.get();
  ClickOn(kTeamSelectionScreen, ChooserCellOf(row));
  ClickOn(kBatterRotisseriePointsScreen, 0, 100);
  // No Return is typed: the click on the next row ends the entry. The 5 is stored as 500, while
  // the 0 typed next is raised to the minimum of 109.
  Type({'5'});
  ClickOn(kBatterRotisseriePointsScreen, 1);
  Type({'0'});
  ClickOn(kBatterRotisseriePointsScreen, kBatterPointRows + 1);  // SEE PITCHERS
  ClickOn(kPitcherRotisseriePointsScreen, 0, 100);
  Type({'7', '2'});
  // The 72 typed would be 7,200 points; RESTORE must bring back the value noted before the screens
  // ran.
  ClickOn(kPitcherRotisseriePointsScreen, kPitcherPointRows + 2);  // RESTORE
  ClickOn(kPitcherRotisseriePointsScreen, kPitcherPointRows + 1);  // SEE BATTERS
  Menu(2, 0, 100);
  EXPECT_EQ(EditRotisseriePoints(), kDraftDayCode);
  EXPECT_TRUE(Script().ScriptDone());
  EXPECT_EQ(PointsRowShown, row);
  EXPECT_EQ(DraftWorkspace->pool[batters[0]].salary.get(), 500);
  EXPECT_EQ(DraftWorkspace->pool[batters[1]].salary.get(), 109) << "at least 109 when the typing ends";
  EXPECT_EQ(DraftWorkspace->pool[pitchers[0]].salary.get(), pitcherPoints);
  EXPECT_EQ(CellOf(kBatterRotisseriePointsScreen, 0), "5") << "in hundreds";
  EXPECT_EQ(CellOf(kBatterRotisseriePointsScreen, kBatterPointRows), Capitals(DraftRowName(row)));
}

}  // namespace
}  // namespace vexo::testing
