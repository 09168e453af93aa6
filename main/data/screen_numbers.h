// Every screen number of the screen table, named by the screen that sits there. The
// numbers are fixed: menu commands, help topics, the season views and the screens
// themselves refer to screens by them. Numbers not listed here are empty slots.
#pragma once

namespace vexo {

// Zero is a real screen here, so a value meaning "no screen" has to be something else, and a plain
// test for nonzero would miss the standings. The listed values run up to 138, so an array indexed
// by them needs at least 139 slots. As constexpr ints they can serve as case labels, and inline
// lets the sources that include them share one definition.
inline constexpr int kStandingsScreen = 0;
inline constexpr int kLeagueScheduleScreen = 1;
inline constexpr int kTeamSelectionScreen = 2;
inline constexpr int kTeamScheduleScreen = 3;
inline constexpr int kAllStarMatchupScreen = 4;
inline constexpr int kTwoTeamSelectionScreen = 5;
// Slot 6 is not listed, so a loop from 0 upwards must allow for holes as early as here.
inline constexpr int kLineupExchangeScreen = 7;
inline constexpr int kGameBattingOrderScreen = 8;
inline constexpr int kGamePitchersScreen = 9;
inline constexpr int kGameDefenseScreen = 10;
inline constexpr int kPlayLeagueGamesScreen = 11;
inline constexpr int kYesNoBoxScreen = 12;
inline constexpr int kStartNewSeasonScreen = 14;
// The panorama viewer of the older editions' parks; only its tests open it.
inline constexpr int kStadiumViewerScreen = 15;
inline constexpr int kGamesOfNoteScreen = 17;
// Batters come first and pitchers one higher, as in the call-up (46, 47), create-team (58, 59) and
// add (76, 77) pairs.
inline constexpr int kBoxScoreBattersScreen = 19;
inline constexpr int kBoxScorePitchersScreen = 20;
inline constexpr int kStadiumSelectionScreen = 22;
inline constexpr int kFeatureVideosScreen = 23;
inline constexpr int kLoadSavedGameScreen = 24;
inline constexpr int kWorldChampionshipScreen = 25;
inline constexpr int kHelpScreen = 27;
// The four watch screens are consecutive, 30 to 33, but the single-division watch standings sit at
// 80, so a range test on these four misses that one.
inline constexpr int kWatchStandingsScreen = 30;
inline constexpr int kWatchLeagueScreen = 31;
inline constexpr int kWatchTeamScreen = 32;
inline constexpr int kWatchPlayoffsScreen = 33;
inline constexpr int kBoxScoreArchiveScreen = 34;
inline constexpr int kStatisticalLeadersScreen = 35;
inline constexpr int kTwoTeamPlayoffTreeScreen = 36;
inline constexpr int kFourTeamPlayoffTreeScreen = 37;
inline constexpr int kPositionFilterScreen = 38;
// A second slot of the position filter's descriptor, kept as the table has it; nothing opens it.
inline constexpr int kPositionFilterTwinScreen = 116;
inline constexpr int kCreateUniverseScreen = 39;
inline constexpr int kDivisionalAlignmentScreen = 40;
inline constexpr int kPlayoffTeamsScreen = 41;
inline constexpr int kUniverseSelectionScreen = 42;
inline constexpr int kAddRemoveTeamsScreen = 43;
inline constexpr int kGmSetUpScreen = 44;
inline constexpr int kGmNameEntryScreen = 45;
inline constexpr int kCallUpBattersScreen = 46;
inline constexpr int kCallUpPitchersScreen = 47;
inline constexpr int kScoutingEmphasisScreen = 48;
inline constexpr int kYearInReviewScreen = 49;
inline constexpr int kGmReviewScreen = 50;
inline constexpr int kBattingOrderScreen = 51;
inline constexpr int kStartingDefenseScreen = 52;
inline constexpr int kPitchingRotationScreen = 53;
inline constexpr int kPlayerRosterScreen = 54;
inline constexpr int kPitchingStaffScreen = 55;
inline constexpr int kManagerProfileScreen = 56;
inline constexpr int kTradesScreen = 57;
inline constexpr int kCreateTeamBattersScreen = 58;
inline constexpr int kCreateTeamPitchersScreen = 59;
inline constexpr int kTeamNameEntryScreen = 60;
inline constexpr int kEditTeamNamesScreen = 61;
inline constexpr int kEditTeamColorsScreen = 62;
inline constexpr int kAssignStadiumsScreen = 63;
inline constexpr int kPlayerPickerScreen = 64;
inline constexpr int kImportStatsScreen = 66;
inline constexpr int kAwardsScreen = 67;
// The fielding card stands apart from the batting and pitching cards at 101 to 106, so a range
// test over those leaves it out.
inline constexpr int kFieldingCardScreen = 71;
inline constexpr int kPrintOptionsScreen = 72;
inline constexpr int kScoutingReportScreen = 73;
inline constexpr int kMainMenuScreen = 74;
inline constexpr int kEditUniverseScreen = 75;
inline constexpr int kAddBattersScreen = 76;
inline constexpr int kAddPitchersScreen = 77;
// These five are named as single-division counterparts of other screens, with no common offset: 0
// pairs with 78, 2 with 79, 30 with 80, 5 with 81 and 40 with 82. Switching between the two sets
// needs an explicit pairing, not arithmetic.
inline constexpr int kSingleDivisionStandingsScreen = 78;
inline constexpr int kSingleDivisionTeamSelectionScreen = 79;
inline constexpr int kSingleDivisionWatchStandingsScreen = 80;
inline constexpr int kSingleDivisionTwoTeamSelectionScreen = 81;
inline constexpr int kSingleDivisionAlignmentScreen = 82;
// The older editions' park list that the panorama viewer opens.
inline constexpr int kStadiumListScreen = 88;
// The other product's ballparks that the older stadium import offers.
inline constexpr int kImportStadiumListScreen = 89;
// Adding 9 leads from the six batting and pitching edit screens to their cards: 92 to 101, 97 to
// 106. It fails for fielding, where 98 would give 107, the player selection, while the fielding
// card is 71.
inline constexpr int kEditBattingScreen = 92;
inline constexpr int kEditBattingStatsScreen = 93;
inline constexpr int kEditBattingSituationsScreen = 94;
inline constexpr int kEditPitchingScreen = 95;
inline constexpr int kEditPitchingStatsScreen = 96;
inline constexpr int kEditPitchingSituationsScreen = 97;
inline constexpr int kEditFieldingScreen = 98;
inline constexpr int kSituationalLeadersScreen = 99;
inline constexpr int kHeadToHeadScreen = 100;
inline constexpr int kBattingCardScreen = 101;
inline constexpr int kBattingStatsCardScreen = 102;
inline constexpr int kBattingSituationsCardScreen = 103;
inline constexpr int kPitchingCardScreen = 104;
inline constexpr int kPitchingStatsCardScreen = 105;
inline constexpr int kPitchingSituationsCardScreen = 106;
inline constexpr int kPlayerSelectionScreen = 107;
inline constexpr int kFileNameScreen = 108;
inline constexpr int kDraftRulesScreen = 109;
inline constexpr int kDraftParticipantsScreen = 110;
inline constexpr int kBatterRotisseriePointsScreen = 111;
inline constexpr int kPitcherRotisseriePointsScreen = 112;
inline constexpr int kTeamGeneralManagerScreen = 113;
inline constexpr int kGeneralManagerProfileScreen = 114;
inline constexpr int kDraftDayScreen = 115;
// In this block adding 1 goes from batters to pitchers and adding 2 from picks to bids, so 117
// leads to 120 for a pitcher bid. The neighbours do not belong to it: 116 is the position filter
// twin and 121 is empty.
inline constexpr int kBatterDraftPickScreen = 117;
inline constexpr int kPitcherDraftPickScreen = 118;
inline constexpr int kBatterDraftBidScreen = 119;
inline constexpr int kPitcherDraftBidScreen = 120;
inline constexpr int kDraftOrderScreen = 122;
inline constexpr int kPositionalStrengthsScreen = 123;
inline constexpr int kAttributeStrengthsScreen = 124;
inline constexpr int kLeagueNewsScreen = 125;
inline constexpr int kTradeOffersScreen = 126;
// The pitchers' counterpart is 129, because 128 belongs to the pitcher strengths; the
// batters-plus-one habit does not hold here.
inline constexpr int kFreeAgentBattersScreen = 127;
inline constexpr int kPitcherStrengthsScreen = 128;
inline constexpr int kFreeAgentPitchersScreen = 129;
// The option pages run from 130 to 136 without a gap; the print options at 72 lie outside that
// range.
inline constexpr int kControlOptionsScreen = 130;
inline constexpr int kGeneralOptionsScreen = 131;
inline constexpr int kAudioOptionsScreen = 132;
inline constexpr int kStadiumDetailOptionsScreen = 133;
inline constexpr int kAnimationOptionsScreen = 134;
inline constexpr int kViewOptionsScreen = 135;
inline constexpr int kAnnouncerOptionsScreen = 136;
inline constexpr int kRemoteGameScreen = 137;
inline constexpr int kLeagueNamesScreen = 138;

}  // namespace vexo
