/*
 * Builds a new team from players of existing ones and adds single players to a finished team.
 * RosterSources chooses the universe the players come from, lists its batters and pitchers on
 * demand, and finds a listed player again in his team file, so that his records in all five blocks
 * can be copied. A new team keeps pitchers in the first slots and batters behind them, and is
 * closed up after each addition or removal. The usual path is InitBlankTeam, additions,
 * ValidateAndFinishTeam and SaveNewTeam, which writes the file and enters its stem in the loaded
 * universe.
 */
#include "main/admin/team_builder.h"

#include <algorithm>
#include <cstring>

#include "main/admin/team_admin.h"
#include "main/base/paths.h"
#include "main/base/record_file.h"
#include "main/data/colour_presets.h"
#include "main/data/honours.h"
#include "main/data/lineups.h"
#include "main/data/roster.h"
#include "main/data/team_files.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"

namespace vexo {

// One shared source: the add functions look players up here, so it must still point at the
// universe the player was listed from.
RosterSourceState RosterSources;

namespace {

constexpr uint8_t kScoutingDefault = 30;
constexpr uint8_t kManagerDefault = 50;

std::string LoadedFolder() {
  return CurrentUniverse ? NameFromField(CurrentUniverse->universeFolder).value_or("") : std::string();
}

// Last name, then first name, without regard to case: negative, zero or positive.
int CompareNames(const PlayerRecord& a, const PlayerRecord& b) {
  auto compare = [](std::string x, std::string y) {
    for (char& c : x) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (char& c : y) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return x.compare(y);
  };
  const int last = compare(FieldString(a.lastName), FieldString(b.lastName));
  return last != 0 ? last : compare(FieldString(a.firstName), FieldString(b.firstName));
}

// A slot is emptied by its marks alone, the first letter of the last name and the team code; the
// other fields keep their old bytes.
void EmptySlot(TeamRecord& team, int slot) {
  for (PlayerBlock& block : team.blocks) {
    block.players[slot].lastName[0] = 0;
    block.players[slot].teamCode = kNoTeamCode;
  }
}

void CopySlot(TeamRecord& to, int toSlot, const TeamRecord& from, int fromSlot) {
  for (int b = 0; b < kBlocksPerTeam; ++b) to.blocks[b].players[toSlot] = from.blocks[b].players[fromSlot];
}

// One bubble pass per slot of the range but its first: a used slot behind an empty one
// moves down into it.
void CloseUp(TeamRecord& team, int first, int end) {
  // Players keep their order. With slots 2 and 3 used out of 0 to 3, the first pass moves them to
  // 1 and 2, the second to 0 and 1. A pass leaves any gap at the end of its range, so the next can
  // stop one slot earlier.
  for (int pass = 0; pass < end - first - 1; ++pass)
    for (int slot = first + 1; slot < end - pass; ++slot)
      if (!IsNewTeamSlotUsed(team, slot - 1) && IsNewTeamSlotUsed(team, slot)) {
        CopySlot(team, slot - 1, team, slot);
        EmptySlot(team, slot);
      }
}

template <std::size_t N>
std::array<uint8_t, N> ListSlots(const TeamRecord& team, bool pitchers) {
  // Slots past the last match stay kNoRosterSlot, and matches beyond N are left out. Position 0 is
  // what separates a pitcher from a batter.
  std::array<uint8_t, N> list;
  list.fill(kNoRosterSlot);
  std::size_t n = 0;
  for (int slot = 0; slot < kPlayersPerBlock && n < N; ++slot) {
    const PlayerRecord& p = team.blocks[0].players[slot];
    if (IsSlotInUse(p) && (p.position1 == 0) == pitchers) list[n++] = static_cast<uint8_t>(slot);
  }
  return list;
}

}  // namespace

// An empty folder name with no other record means the loaded universe. The cached lists are
// dropped too, as they belong to the former source; the roster minimums stay.
void RosterSourceState::Reset() {
  folder_.clear();
  other_.reset();
  batters_.clear();
  pitchers_.clear();
  battersListed_ = pitchersListed_ = false;
}

bool RosterSourceState::UseFolder(std::string_view folder) {
  if (!IsValidFileName(folder)) return false;
  // The loaded universe is taken from memory and not from its file, so its unsaved changes count.
  if (EqualIgnoringCase(folder, LoadedFolder())) {
    Reset();
    return true;
  }
  auto universe = std::make_unique<UniverseRecord>();
  const std::string name(folder);
  if (!ReadUniverseFileAt("teams40\\" + name + "\\" + name + ".m40", *universe)) return false;
  // Reset waits until the new universe has been read, so a failed choice leaves the former source
  // and its lists in use.
  Reset();
  folder_ = name;
  other_ = std::move(universe);
  return true;
}

const UniverseRecord* RosterSourceState::universe() const { return other_ ? other_.get() : CurrentUniverse; }

bool RosterSourceState::ReadSourceTeam(std::string_view stem, TeamRecord& team) const {
  if (folder_.empty()) return ReadTeamFile(stem, team);
  if (!IsValidFileName(stem)) return false;
  return ReadRecordFile("teams40\\" + folder_ + "\\" + std::string(stem) + ".t40", team);
}

PlayerSourceList RosterSourceState::Collect(bool pitchers) const {
  PlayerSourceList list;
  const UniverseRecord* source = universe();
  if (source == nullptr) return list;
  auto team = std::make_unique<TeamRecord>();
  for (int i = 0; i < kTeamsPerLeague; ++i) {
    // The leagues alternate: entry 0 of the first, entry 0 of the second, then entry 1 of each. A
    // team that cannot be read is passed over, and the players are copied because the team buffer
    // is reused.
    for (const LeagueRecord* league : {&source->firstLeague, &source->secondLeague}) {
      const std::string stem = FieldString(league->teamFileStems[i]);
      if (stem.empty() || !ReadSourceTeam(stem, *team)) continue;
      for (const PlayerRecord& p : team->blocks[0].players)
        if (IsSlotInUse(p) && (p.position1 == 0) == pitchers) list.push_back(p);
    }
  }
  return list;
}

const PlayerSourceList& RosterSourceState::Batters() {
  if (!battersListed_) {
    batters_ = Collect(false);
    // Position sorting must come first, because the name sort only swaps neighbours of the same
    // position. Pitchers all have position 0 and need no such step.
    SortPlayersByPosition(batters_);
    SortPlayersByNameWithinPosition(batters_);
    battersListed_ = true;
  }
  // The reference is to the cached list, which Reset empties; a caller that changes the source
  // must fetch it again.
  return batters_;
}

const PlayerSourceList& RosterSourceState::Pitchers() {
  if (!pitchersListed_) {
    pitchers_ = Collect(true);
    SortPlayersByNameWithinPosition(pitchers_);
    pitchersListed_ = true;
  }
  return pitchers_;
}

// Finds the player by his team code and name, and leaves his whole team file in teamFile for the
// caller to copy from. A listed record comes from one block only, which is why the file is needed
// again. The first match in slot order wins.
int RosterSourceState::FindPlayer(const PlayerRecord& player, TeamRecord& teamFile) const {
  // A code outside both leagues names no team: his card and his records are passed over.
  const uint8_t cacheSlot = TeamSlotFromCodeByte(player.teamCode);
  const UniverseRecord* source = universe();
  if (cacheSlot == kNoTeamSlot || source == nullptr) return -1;
  const LeagueRecord& league = cacheSlot < kTeamsPerLeague ? source->firstLeague : source->secondLeague;
  // Cache slots run through the first league and then the second, so slot kTeamsPerLeague + 2 is
  // entry 2 of the second league.
  const std::string stem = FieldString(league.teamFileStems[cacheSlot % kTeamsPerLeague]);
  if (stem.empty() || !ReadSourceTeam(stem, teamFile)) return -1;
  for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
    const PlayerRecord& p = teamFile.blocks[0].players[slot];
    if (IsSlotInUse(p) && CompareNames(p, player) == 0) return slot;
  }
  return -1;
}

void InitBlankTeam(TeamRecord& team) {
  std::memset(&team, 0, sizeof team);
  TeamHeader& h = team.header;
  SetTextField(h.teamName, "NEW TEAM");
  SetTextField(h.homeTown, "HOME TOWN");
  SetTextField(h.abbreviation, "NEW");
  SetTextField(h.fileStem, "NEWTEAM");
  // Zeroed slots would count as used, since zero is not the empty team code, so each is marked
  // empty explicitly. The slot lists below need the same care: a zero there would name the player
  // in slot 0.
  for (int slot = 0; slot < kPlayersPerBlock; ++slot) EmptySlot(team, slot);
  h.nextStarter = kNoRosterSlot;
  std::memset(h.rotation, kNoRosterSlot, sizeof h.rotation);
  std::memset(h.longRelief, kNoRosterSlot, sizeof h.longRelief);
  std::memset(h.setupRelief, kNoRosterSlot, sizeof h.setupRelief);
  h.closer = kNoRosterSlot;
  std::memset(h.battingOrders, kNoRosterSlot, sizeof h.battingOrders);
  std::memset(h.fieldPositions, kNoRosterSlot, sizeof h.fieldPositions);
  std::memset(h.benches, kNoRosterSlot, sizeof h.benches);
  std::memset(h.reserves, kNoRosterSlot, sizeof h.reserves);
  std::memset(h.generalManager.scoutingWeights, kScoutingDefault, sizeof h.generalManager.scoutingWeights);
  std::memset(h.managerSettings, kManagerDefault, sizeof h.managerSettings);
}

// Returns 0 after the first notice and changes nothing; batters are checked before pitchers. A
// nonzero finish also gives the team its default colours and park and takes it out of the leagues.
// The lineups are refreshed in either case once both counts pass.
int ValidateAndFinishTeam(TeamRecord& team, int finish) {
  if (CountRosterBatters(team) < RosterSources.minimumBatters) {
    Ui().ShowNoticeBox("THIS TEAM DOES NOT HAVE", "ENOUGH BATTERS. PLEASE,", "FILL OUT THE ROSTER.", 1);
    return 0;
  }
  if (CountRosterPitchers(team) < RosterSources.minimumPitchers) {
    Ui().ShowNoticeBox("THIS TEAM DOES NOT HAVE", "ENOUGH PITCHERS. PLEASE,", "FILL OUT THE ROSTER.", 1);
    return 0;
  }
  if (finish != 0) {
    ApplyColourPresetA(team.header, 0);
    ApplyColourPresetB(team.header, 0);
    SetTextField(team.header.stadiumStem, "FENWAY");
    team.header.teamCode = kNoTeamCode;
    team.header.leagueIndex = kNoTeamCode;
    team.header.divisionIndex = kNoTeamCode;
  }
  RefreshTeamLineups(team);
  return 1;
}

void SortPlayersByPosition(PlayerSourceList& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const PlayerRecord& a, const PlayerRecord& b) { return a.position1 < b.position1; });
}

// Expects players of one position to stand together, since a swap never crosses positions. Equal
// names are not swapped and keep their order, and a pass without a swap ends the sort.
void SortPlayersByNameWithinPosition(PlayerSourceList& list) {
  for (std::size_t end = list.size(); end > 1; --end) {
    bool swapped = false;
    for (std::size_t i = 0; i + 1 < end; ++i)
      if (list[i].position1 == list[i + 1].position1 && CompareNames(list[i], list[i + 1]) > 0) {
        std::swap(list[i], list[i + 1]);
        swapped = true;
      }
    if (!swapped) break;
  }
}

// Goes by the team code in the first block, the mark EmptySlot sets, and not by the name.
bool IsNewTeamSlotUsed(const TeamRecord& team, int slot) { return team.blocks[0].players[slot].teamCode != kNoTeamCode; }

bool AddSourcePlayerToNewTeam(TeamRecord& team, const PlayerRecord& player, int row) {
  const bool pitcher = player.position1 == 0;
  // The row counts within the player's own group: batter row 0 is slot kNewTeamPitcherSlots,
  // pitcher row 0 is slot 0.
  if (row < 0 || row >= (pitcher ? kNewTeamPitcherSlots : kNewTeamBatterSlots)) return false;
  auto file = std::make_unique<TeamRecord>();
  const int found = RosterSources.FindPlayer(player, *file);
  if (found < 0) return false;
  // Whoever held the slot is replaced. Closing up may then move the new player to a lower slot
  // than the row asked for.
  CopySlot(team, pitcher ? row : row + kNewTeamPitcherSlots, *file, found);
  CompactNewTeam(team);
  return true;
}

void RemoveNewTeamBatter(TeamRecord& team, int row) {
  if (row < 0 || row >= kNewTeamBatterSlots) return;
  EmptySlot(team, row + kNewTeamPitcherSlots);
  CompactNewTeam(team);
}

void RemoveNewTeamPitcher(TeamRecord& team, int row) {
  if (row < 0 || row >= kNewTeamPitcherSlots) return;
  // All five blocks, so that no stale record of the pitcher stays behind in the file.
  EmptySlot(team, row);
  CompactNewTeam(team);
}

void CompactNewTeam(TeamRecord& team) {
  // The two ranges are closed up separately; one run over the whole block would draw batters into
  // empty pitcher slots.
  CloseUp(team, 0, kNewTeamPitcherSlots);
  CloseUp(team, kNewTeamPitcherSlots, kPlayersPerBlock);
}

bool AllTeamSlotsTaken() { return FindFreeStemEntry() < 0; }

bool SaveNewTeam(TeamRecord& team) {
  const int entry = FindFreeStemEntry();
  // This also covers the case of no loaded universe, for which no entry is found, so
  // CurrentUniverse can be used below.
  if (entry < 0) return false;
  const std::string stem = FindFreeTeamFileStem(*CurrentUniverse);
  // The stem and league name go into a copy, and the caller's team and the stem table change only
  // after the file is written. A failed write leaves both as they were.
  TeamRecord saved = team;
  SetTextField(saved.header.fileStem, stem);
  std::memcpy(saved.header.leagueShortName, CurrentUniverse->universeShortName, sizeof saved.header.leagueShortName);
  if (!WriteTeamFile(saved)) return false;
  team = saved;
  SetTextField(CurrentUniverse->teamStems[entry], stem);
  return true;
}

std::array<uint8_t, 24> ListTeamBatterSlots(const TeamRecord& team) { return ListSlots<24>(team, false); }
std::array<uint8_t, 16> ListTeamPitcherSlots(const TeamRecord& team) { return ListSlots<16>(team, true); }

bool AddSourcePlayerToTeam(TeamRecord& team, const PlayerRecord& player, uint8_t slot) {
  auto file = std::make_unique<TeamRecord>();
  const int found = RosterSources.FindPlayer(player, *file);
  if (found < 0) return false;
  // Without a given slot the player takes the first unused one and is entered in the first open
  // place of the reserve list. A given slot is overwritten and the lists stay as they are. Nothing
  // is closed up here, because the team's lists refer to players by slot number.
  if (slot == kNoRosterSlot) {
    for (int s = 0; s < kPlayersPerBlock && slot == kNoRosterSlot; ++s)
      if (!IsSlotInUse(team.blocks[0].players[s])) slot = static_cast<uint8_t>(s);
    if (slot == kNoRosterSlot) return false;
    uint8_t* reserve = std::find(std::begin(team.header.reserves), std::end(team.header.reserves), kNoRosterSlot);
    if (reserve != std::end(team.header.reserves)) *reserve = slot;
  }
  if (slot >= kPlayersPerBlock) return false;
  CopySlot(team, slot, *file, found);
  // The copied records still carry the source team's code, so all five blocks get this team's.
  for (PlayerBlock& block : team.blocks) block.players[slot].teamCode = team.header.teamCode;
  return true;
}

}  // namespace vexo
