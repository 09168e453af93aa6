/*
 * Turns draft picks into whole teams: a pick names a pool entry, the entry's team code leads to a
 * source team file, and the player is found there by name and copied into the new team. Building
 * starts from the row's block in DraftWorkspace, so the blocks must be allocated first. When the
 * draft ends, just the finished headers go back into the blocks; the players are rebuilt from the
 * same picks when next needed. Saving runs the drafting rows through DraftedUniverseWriter one
 * league at a time, then writes the universe record from the division sizes and stems gathered on
 * the way.
 */
#include "main/gm/draft/drafted_league.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "main/admin/universe_selection.h"
#include "main/base/paths.h"
#include "main/base/record_file.h"
#include "main/base/save_transaction.h"
#include "main/data/disk_services.h"
#include "main/data/league_averages.h"
#include "main/data/lineups.h"
#include "main/data/pitching_staff.h"
#include "main/data/team_cache.h"
#include "main/data/team_files.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/gm/draft/draft_codes.h"
#include "main/season/all_star.h"
#include "main/season/schedule.h"
#include "main/season/season_reset.h"

namespace vexo {

namespace {

// Batter number n goes to slot 16 + n, so the 24 batters end at slot 39 and cannot run into the
// pitchers' slots 0..15.
constexpr int kFirstBatterSlot = kDraftPitcherRoom;
constexpr uint16_t kDraftedLeagueStartDay = 243;
constexpr int kChampionSlot = 8;
// The recent-results word of a team that has played no game.
constexpr uint16_t kNoResultsYet = 0x4000;

// Dereferences DraftWorkspace unchecked, so a caller must have tested it for null. The remainder
// keeps a non-negative row within the 60 blocks.
DraftTeamBlock& BlockOfRow(int row) { return DraftWorkspace->blocks[row % kDraftRows]; }

// Clears the field before copying at most N - 1 characters, so the text ends in a zero and no
// bytes of a longer old text remain. A 9-byte field keeps 8 characters.
template <std::size_t N>
void PutText(char (&field)[N], std::string_view text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// The loaded universe's team files that picked players come from, each read once for a
// whole pass over the drafting teams rather than once per team built.
class SourceTeamFiles {
 public:
  // The team of the code; nullptr when the code names no team or its file cannot be read.
  const TeamRecord* Get(uint8_t code) {
    const uint8_t slot = TeamSlotFromCodeByte(code);
    if (slot == kNoTeamSlot || !FirstLeague || !SecondLeague) return nullptr;
    // Marked as tried before the read, so a file that is missing or unreadable costs one attempt
    // per pass and then keeps giving nullptr.
    if (!tried_[slot]) {
      tried_[slot] = true;
      const LeagueRecord& league = (code & kSecondLeagueBit) ? *SecondLeague : *FirstLeague;
      const std::string stem = FieldString(league.teamFileStems[code & kTeamNumberMask]).substr(0, 8);
      auto team = std::make_unique<TeamRecord>();
      if (!stem.empty() && ReadTeamFile(stem, *team)) teams_[slot] = std::move(team);
    }
    // The record stays owned by this object; the pointer is good for as long as the object lives.
    return teams_[slot].get();
  }

 private:
  std::array<std::unique_ptr<TeamRecord>, kTeamCacheSlots> teams_;
  std::array<bool, kTeamCacheSlots> tried_{};
};

bool SameName(const PlayerRecord& a, const PlayerRecord& b) {
  return EqualIgnoringCase(FieldString(a.lastName), FieldString(b.lastName)) &&
         EqualIgnoringCase(FieldString(a.firstName), FieldString(b.firstName));
}

// The player's slot in the source team, by name; a slot already taken is not found
// again, so two picks of the same name get two players.
int FindByName(const TeamRecord& source, const PlayerRecord& wanted, std::array<bool, kPlayersPerBlock>& used) {
  for (int m = 0; m < kPlayersPerBlock; ++m) {
    const PlayerRecord& candidate = source.historicalBlock().players[m];
    if (!used[m] && IsSlotInUse(candidate) && SameName(candidate, wanted)) {
      used[m] = true;
      return m;
    }
  }
  return -1;
}

// Slot m of the source becomes the team's slot: statistics of the past season, the
// career and the rating baseline as they were, the season and the playing copy fresh.
void PlaceDraftedPlayer(TeamRecord& team, int slot, const TeamRecord& source, int m) {
  // The historical copy has to come first: the loop below takes the ratings for the fresh season
  // and playing copies from it.
  for (int b : {kHistoricalBlock, kCareerBlock, kBaselineBlock}) team.blocks[b].players[slot] = source.blocks[b].players[m];
  for (int b : {kSeasonBlock, kPlayingBlock}) {
    team.blocks[b].players[slot] = PlayerRecord{};
    CopyPlayerRatings(team.historicalBlock().players[slot], team.blocks[b].players[slot]);
  }
  for (PlayerBlock& block : team.blocks) {
    block.players[slot].teamCode = team.header.teamCode;
    block.players[slot].availability = 255;
  }
}

// The players of the picks from j on that came from the team of code: placed when
// found and while their kind has room, marked done either way.
void PlacePicksFromTeam(TeamRecord& team, std::array<int32_t, kPicksPerTeam>& picks, int j, int& pitchers,
                        int& batters, SourceTeamFiles& sources) {
  // picks[j] must be a real pool index here; the caller has already skipped the empty ones.
  const uint8_t code = DraftWorkspace->pool[picks[j]].teamCode;
  const TeamRecord* source = sources.Get(code);
  std::array<bool, kPlayersPerBlock> used{};
  // Starting at j handles that pick too. Picks from teams A, B, A are placed as A, A, B, because
  // the first call also takes the third pick; slots are thus grouped by source team, in the order
  // the teams first appear.
  for (int l = j; l < kPicksPerTeam; ++l) {
    if (picks[l] == kNoDraftPick || DraftWorkspace->pool[picks[l]].teamCode != code) continue;
    const PlayerRecord wanted = DraftWorkspace->pool[picks[l]];
    // Cleared before the search, so a player who is not found or has no room is not tried again by
    // the caller's loop. The pool record is copied above because this index is lost here.
    picks[l] = kNoDraftPick;
    const int m = source ? FindByName(*source, wanted, used) : -1;
    if (m < 0) continue;
    // The source file's record decides the kind, not the pool's. A 17th pitcher or a 25th batter
    // is dropped without using a slot of the other kind.
    if (IsPitcher(source->historicalBlock().players[m])) {
      if (pitchers < kDraftPitcherRoom) PlaceDraftedPlayer(team, pitchers++, *source, m);
    } else if (batters < kDraftBatterRoom) {
      PlaceDraftedPlayer(team, kFirstBatterSlot + batters++, *source, m);
    }
  }
}

// Works on the team alone, apart from the built mark; the caller must store the header in the
// block or the new line-ups are lost.
void SetDraftTeamLineups(int row, TeamRecord& team) {
  CurrentDraftState.teamBuilt[row] = 1;
  for (uint8_t hand : {0, 1}) BuildBattingOrder(team, hand);
  for (uint8_t hand : {0, 1}) ArrangeBattingOrder(team, hand);
  AutoBuildPitchingStaff(team);
}

// The team of the row built from its block and picks, the players read from sources.
void BuildDraftedTeamFrom(int row, TeamRecord& team, bool lineups, SourceTeamFiles& sources) {
  // Emptied first, so a caller may reuse one record for many rows, and gets a blank team when
  // there is no workspace.
  team = TeamRecord{};
  if (!DraftWorkspace) return;
  const DraftTeamBlock& block = BlockOfRow(row);
  team.header = block.header;
  std::array<int32_t, kPicksPerTeam> picks;
  for (int j = 0; j < kPicksPerTeam; ++j) {
    const int32_t pick = block.picks[j].get();
    // Anything outside 0..2399 becomes an empty pick, which keeps the later pool lookups in
    // bounds. The empty mark, 65535, is itself outside and maps to itself.
    picks[j] = pick >= 0 && pick < kDraftPoolCapacity ? pick : kNoDraftPick;
  }
  int pitchers = 0, batters = 0;
  for (int j = 0; j < kPicksPerTeam; ++j)
    if (picks[j] != kNoDraftPick) PlacePicksFromTeam(team, picks, j, pitchers, batters, sources);
  if (lineups) AutoSetLineupsAndStaff(team);
  PlaceUnassignedPlayers(team);
}

// The standings of a league of the new universe start empty.
void ClearDraftedStandings(LeagueRecord& league) {
  for (int t = 0; t < kTeamsPerLeague; ++t) {
    league.teamStreaks[t].set(0);
    league.homeWins[t] = league.roadWins[t] = league.homeLosses[t] = league.roadLosses[t] = 0;
    league.teamGamesBehind[t].set(0);
    league.teamRecentResults[t].set(kNoResultsYet);
  }
  // The 255 fill below relies on one byte per team; a change of the array's layout stops the build
  // here.
  static_assert(sizeof league.divisionOrders == kTeamsPerLeague);
  std::memset(league.divisionOrders, 255, sizeof league.divisionOrders);
  std::memset(league.postseasonSlots, 255, sizeof league.postseasonSlots);
  std::memset(league.seriesWins, 0, sizeof league.seriesWins);
  std::memset(league.seriesLosses, 0, sizeof league.seriesLosses);
  ClearSchedule(league);
}

// A drafted team starts its first season with the past season as its career.
void ResetDraftedTeamForSeason(TeamRecord& team) {
  ClearTeamSeasonCounters(team.header);
  for (int k = 0; k < kPlayersPerBlock; ++k) {
    PlayerRecord& past = team.historicalBlock().players[k];
    // Replaces the career that the build copied from the source file, so career totals start from
    // the one past season.
    team.careerBlock().players[k] = past;
    team.playingBlock().players[k] = past;
    team.seasonBlock().players[k] = PlayerRecord{};
    CopyPlayerRatings(past, team.seasonBlock().players[k]);
    for (PlayerBlock& block : team.blocks) block.players[k].daysOut = 0;
  }
}

// The team takes its place in the new universe: its code, league and division, a free
// stem; every player carries the code.
void GiveTeamItsPlace(TeamRecord& team, uint8_t code, int division, const std::string& stem) {
  team.header.teamCode = code;
  team.header.leagueIndex = (code & kSecondLeagueBit) ? 1 : 0;
  team.header.divisionIndex = static_cast<uint8_t>(division);
  PutText(team.header.fileStem, stem);
  // All blocks are stamped, but slots without a player keep their old code.
  for (PlayerBlock& block : team.blocks)
    for (PlayerRecord& player : block.players)
      if (IsSlotInUse(player)) player.teamCode = code;
}

class DraftedUniverseWriter {
 public:
  // Starts from a copy of the loaded universe, so whatever is not rewritten carries over. The team
  // names and stems are blanked because a team number that gets no drafted team would otherwise
  // still show the old one.
  explicit DraftedUniverseWriter(const std::string& folder) : folder_(folder) {
    *u_ = *CurrentUniverse;
    PutText(u_->universeFolder, folder);
    for (LeagueRecord* league : {&u_->firstLeague, &u_->secondLeague})
      for (int t = 0; t < kTeamsPerLeague; ++t) {
        league->teamFileStems[t][0] = 0;
        league->teamNames[t][0] = 0;
        league->teamAbbreviations[t][0] = 0;
        league->teamLeagueShortNames[t][0] = 0;
      }
    for (auto& stem : u_->teamStems) std::memset(stem, 0, sizeof stem);
  }

  // The league totals are shared: cleared here, added to by WriteTeam and turned into averages at
  // the end. One league must therefore be finished before the other begins.
  bool WriteLeague(int leagueIndex) {
    LeagueRecord& league = leagueIndex == 0 ? u_->firstLeague : u_->secondLeague;
    ClearLeagueTotals();
    ClearDraftedStandings(league);
    bool written = true;
    for (int division = 0; division < kDivisions; ++division) {
      int j = 0;
      for (int row = 0; row < kDraftRows; ++row) {
        const DraftState& s = CurrentDraftState;
        // The row's division counts across both leagues: division 1 of the second league is 1 x 3
        // + 1 = 4.
        if (s.participation[row] == kNotDrafting || s.divisionOfRow[row] != leagueIndex * kDivisions + division) continue;
        // A team number is 10 x division + place, so an eleventh team of division 0 would get
        // number 10, the first of division 1.
        if (j >= 10) break;
        // WriteTeam stands before the &&, so the remaining teams are still processed after one has
        // failed, while the failure is remembered.
        written = WriteTeam(row, league, leagueIndex, division, 10 * division + j) && written;
        ++j;
      }
      league.divisionTeamCounts[division] = static_cast<uint8_t>(j);
      (leagueIndex == 0 ? u_->divisionSizes1 : u_->divisionSizes2)[division] = static_cast<uint8_t>(j);
    }
    StoreLeagueAverages(league, *u_);
    return written;
  }

  // Must follow both WriteLeague calls: it reads the division sizes they set, and
  // ClearDraftedStandings would overwrite the champion slot set here with 255. A league left
  // without teams makes the universe a one-league one.
  bool WriteUniverse(const UniverseNameBuffers& names) {
    const auto empty = [](const uint8_t (&sizes)[kDivisions]) { return sizes[0] + sizes[1] + sizes[2] == 0; };
    u_->leagueCount = empty(u_->divisionSizes1) || empty(u_->divisionSizes2) ? 1 : 2;
    PutText(u_->universeTitle, names.names[0]);
    PutText(u_->universeShortName, names.names[1]);
    PutText(u_->firstLeague.leagueName, names.names[2]);
    PutText(u_->firstLeague.leagueShortName, names.names[3]);
    PutText(u_->secondLeague.leagueName, names.names[4]);
    PutText(u_->secondLeague.leagueShortName, names.names[5]);
    u_->currentDay.set(kDraftedLeagueStartDay);
    u_->firstLeague.postseasonSlots[kChampionSlot] = 0;
    return WriteRecordFile("teams40\\" + folder_ + "\\" + folder_ + ".m40", *u_);
  }

 private:
  bool WriteTeam(int row, LeagueRecord& league, int leagueIndex, int division, int number) {
    CurrentDraftTeam = static_cast<uint8_t>(row);
    auto team = std::make_unique<TeamRecord>();
    // No new line-ups here: the block's header already carries its lists, and building from
    // unchanged picks puts the players in the same slots those lists refer to.
    BuildDraftedTeamFrom(row, *team, false, sources_);
    const std::string stem = FindFreeTeamFileStem(*u_);
    GiveTeamItsPlace(*team, static_cast<uint8_t>((leagueIndex == 1 ? kSecondLeagueBit : 0) | number), division, stem);
    ResetDraftedTeamForSeason(*team);
    AddTeamToLeagueTotals(*team);
    std::memcpy(league.teamFileStems[number], team->header.fileStem, sizeof league.teamFileStems[number]);
    std::memcpy(league.teamNames[number], team->header.teamName, sizeof league.teamNames[number]);
    std::memcpy(league.teamAbbreviations[number], team->header.abbreviation, sizeof league.teamAbbreviations[number]);
    std::memcpy(league.teamLeagueShortNames[number], team->header.leagueShortName,
                sizeof league.teamLeagueShortNames[number]);
    // One list serves both leagues, so slot_ runs on from the first league into the second; the
    // remainder keeps it inside the array.
    std::memcpy(u_->teamStems[slot_++ % kUniverseTeamStems], team->header.fileStem, sizeof u_->teamStems[0]);
    const bool written = WriteRecordFile("teams40\\" + folder_ + "\\" + stem + ".t40", *team);
    // The block takes over the new code, division and stem, so a team built from it afterwards
    // carries its place in the new universe.
    BlockOfRow(row).header = team->header;
    return written;
  }

  std::string folder_;
  std::unique_ptr<UniverseRecord> u_ = std::make_unique<UniverseRecord>();
  int slot_ = 0;
  SourceTeamFiles sources_;
};

bool DisplayNameInUse(const std::string& name) {
  for (const ListedUniverse& listed : ListUniverses(kHardDiskSource))
    if (EqualIgnoringCase(listed.displayName, name)) return true;
  return false;
}

}  // namespace

void BuildDraftedTeam(int row, TeamRecord& team, bool lineups) {
  SourceTeamFiles sources;
  BuildDraftedTeamFrom(row, team, lineups, sources);
}


// Compares the whole name field, bytes after the terminator included. A result of 0 can mean row
// 0, no match, or nothing allocated.
int FindDraftBlockOfWorkingTeam() {
  if (!WorkingTeam || !DraftWorkspace) return 0;
  for (int row = 0; row < kDraftRows; ++row)
    if (std::memcmp(BlockOfRow(row).header.teamName, WorkingTeam->header.teamName, sizeof WorkingTeam->header.teamName) == 0)
      return row;
  return 0;
}

void BuildWorkingTeamFromDraft(int lineups) {
  if (!WorkingTeam || !DraftWorkspace) return;
  // The row must be found before the build, which overwrites the working team and with it the name
  // being searched for. StoreDraftTeamHeader later relies on this row.
  CurrentDraftTeam = static_cast<uint8_t>(FindDraftBlockOfWorkingTeam());
  BuildDraftedTeam(CurrentDraftTeam, *WorkingTeam, lineups != 0);
}

void StoreDraftTeamHeader() {
  if (WorkingTeam && DraftWorkspace) BlockOfRow(CurrentDraftTeam).header = WorkingTeam->header;
}

int FinishDraftTeams() {
  if (DraftWorkspace) {
    Ui().SetCursorShape(kBusyCursor);
    Ui().ShowNoticeBox("", "Setting Lineups and Rotations...", "", 0);
    auto team = std::make_unique<TeamRecord>();
    // Shared by all rows, so a team file that several drafting teams picked from is read once.
    SourceTeamFiles sources;
    for (int row = 0; row < kDraftRows; ++row) {
      if (CurrentDraftState.participation[row] == kNotDrafting) continue;
      CurrentDraftTeam = static_cast<uint8_t>(row);
      BuildDraftedTeamFrom(row, *team, false, sources);
      SetDraftTeamLineups(row, *team);
      BlockOfRow(row).header = team->header;
    }
    Ui().SetCursorShape(kArrowCursor);
  }
  // Advances even without a workspace, and once more on each further call.
  ++CurrentDraftState.currentRound;
  return kDraftPickMade;
}

// One universe record plus one team record per drafting row: 24 rows need 24 team records. The
// comparison adds 0 or 1.
uint32_t DraftedLeagueSpace() {
  uint32_t rows = 0;
  for (uint8_t p : CurrentDraftState.participation) rows += p != kNotDrafting;
  return sizeof(UniverseRecord) + sizeof(TeamRecord) * rows;
}

std::optional<std::string> WriteDraftedUniverse(const UniverseNameBuffers& names) {
  if (!CurrentUniverse || !DraftWorkspace) return std::nullopt;
  Ui().ShowNoticeBox("", "Saving Teams...", "", 0);
  SaveTransaction save;
  const std::optional<std::string> folder = MakeNextUniverseFolder();
  // A missing folder has two causes; asking again for just a name tells "no number is free" from
  // "the folder could not be made", which get different notices.
  if (!folder && !FindNextUniverseFolderName()) {
    Ui().ShowNoticeBox("THERE IS NO FREE UNIVERSE FOLDER", "ERASE A UNIVERSE AND TRY AGAIN.", "", 1);
    return std::nullopt;
  }
  if (!folder) {
    Ui().ShowNoticeBox("THE NEW LEAGUE'S FOLDER", "CANNOT BE MADE.", DescribeFileFailure(LastFileFailure()), 1);
    return std::nullopt;
  }
  DraftedUniverseWriter writer(*folder);
  // Both leagues are written even if the first fails; the result is tested once, below.
  bool written = writer.WriteLeague(0);
  written = writer.WriteLeague(1) && written;
  // The order matters: the universe file is written after its teams have succeeded, and the commit
  // comes last, so a failure at any step returns before it.
  if (!written || !writer.WriteUniverse(names) || !save.Commit()) {
    Ui().ShowNoticeBox("THE NEW LEAGUE", "CANNOT BE WRITTEN.", DescribeFileFailure(LastFileFailure()), 1);
    return std::nullopt;
  }
  return folder;
}

// Returns kDraftStay on every path. A caller learns of success from leagueSaved or from *folder,
// which is left alone otherwise.
int SaveDraftedLeague(std::optional<UniverseNameBuffers> (*askNames)(), std::string* folder) {
  if (CheckDiskSpace(DraftedLeagueSpace()) != 1) {
    Ui().ShowNoticeBox("Not Enough Disk Space is available", "to save the new league.", "Click To Continue.", 1);
    return kDraftStay;
  }
  for (;;) {
    // Without a name source the loop ends at once. Just a name already in use asks again; a failed
    // write does not.
    const std::optional<UniverseNameBuffers> names = askNames ? askNames() : std::nullopt;
    if (!names) return kDraftStay;
    if (DisplayNameInUse(names->names[0])) {
      Ui().ShowNoticeBox("THIS LEAGUE NAME IS ALREADY", "BEING USED.", "PLEASE TRY AGAIN.", 1);
      continue;
    }
    Ui().SetCursorShape(kBusyCursor);
    const std::optional<std::string> written = WriteDraftedUniverse(*names);
    Ui().SetCursorShape(kArrowCursor);
    if (written) {
      CurrentDraftState.leagueSaved = 1;
      if (folder) *folder = *written;
    }
    return kDraftStay;
  }
}

}  // namespace vexo
