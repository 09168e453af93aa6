/*
 * Moves teams between three forms: the team cache, the slots of the alignment form, and the
 * numbered entries of the two league records. Reading fills slots from the cache by league and
 * division; saving empties the leagues and the cache, then goes through the slots and rebuilds
 * both from the team files. A slot's position alone decides league and team number, and a stem
 * index of 255 marks it empty. Edits keep each slot group closed up, which the conversion check
 * relies on. Renumbering takes the same path from cache to slots to league entries without the
 * form.
 */
#include "main/admin/alignment.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "main/base/paths.h"
#include "main/base/record_file.h"
#include "main/data/system.h"
#include "main/data/team_cache.h"
#include "main/data/team_files.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/data/universe_queries.h"
#include "main/season/season_reset.h"

namespace vexo {
namespace {

// Added to the team number in the team code of the second league: team 12 there has code 12 + 32 =
// 44.
constexpr uint8_t kSecondLeagueBit = 0x20;
constexpr int kThreeDivisionGroup = 8;
constexpr int kSingleDivisionGroup = 10;

int GroupSize(AlignmentLayout layout) {
  return layout == AlignmentLayout::kThreeDivisions ? kThreeDivisionGroup : kSingleDivisionGroup;
}

LeagueRecord& LeagueOf(int league) { return league == 0 ? *FirstLeague : *SecondLeague; }

template <std::size_t N>
void PutText(char (&field)[N], const char* text, std::size_t width) {
  // Clearing the whole field first leaves no remains of a longer old text and supplies the ending
  // zero when width covers the letters only. The source must have at least min(N, width) readable
  // bytes.
  std::memset(field, 0, N);
  std::memcpy(field, text, std::min(N, width));
  field[N - 1] = 0;
}

std::optional<uint8_t> StemIndexOf(const TeamRecord& team) {
  const std::string stem = FieldString(team.header.fileStem);
  // A team without a stem must not match an empty entry of the stem table.
  if (stem.empty()) return std::nullopt;
  for (int k = 0; k < kUniverseTeamStems; ++k)
    if (EqualIgnoringCase(FieldString(CurrentUniverse->teamStems[k]), stem)) return static_cast<uint8_t>(k);
  return std::nullopt;
}

uint8_t ListIndexOf(const std::vector<UniverseTeamEntry>& teams, const TeamRecord& team) {
  const std::string name = FieldString(team.header.teamName);
  for (std::size_t i = 0; i < teams.size(); ++i)
    if (EqualIgnoringCase(teams[i].name, name)) return static_cast<uint8_t>(i);
  // Teams outside the list get 255. Renumbering passes an empty list, so this happens to each team
  // there; it uses only the stem index.
  return 255;
}

// The first slot of the group a cached team belongs in: by division (three-division
// layout) and league byte.
int GroupStart(AlignmentLayout layout, const TeamHeader& header) {
  const int league = header.leagueIndex == 1 ? 1 : 0;
  if (layout == AlignmentLayout::kSingleDivision) return league * kSingleDivisionGroup;
  // The form shows division 1 first, then 2, then 0, and any other division value joins the last
  // group. League 1, division 2 in the three-division layout gives 24 + 8 = slot 32.
  const int group = header.divisionIndex == 1 ? 0 : header.divisionIndex == 2 ? 1 : 2;
  return league * 3 * kThreeDivisionGroup + group * kThreeDivisionGroup;
}

// Places every cached team whose stem is in the stem table; cacheSlots receives the
// cache slot of each placed team. False when a group overflows.
bool PlaceCachedTeams(Alignment& alignment, std::array<int, 48>* cacheSlots) {
  // One count per group, six at most. Dividing a group's first slot by the group size gives its
  // number: 32 / 8 = 4, or 10 / 10 = 1 with single divisions.
  std::array<int, 6> used{};
  const int size = GroupSize(alignment.layout);
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    const TeamRecord* team = CachedTeam(slot);
    if (!team) continue;
    std::optional<uint8_t> stemIndex = StemIndexOf(*team);
    if (!stemIndex) continue;
    const int start = GroupStart(alignment.layout, team->header);
    int& count = used[start / size];
    // Slots filled so far stay filled, so after false the alignment is incomplete and must not be
    // used.
    if (count == size) return false;
    AlignmentSlot& target = alignment.slots[start + count];
    if (cacheSlots) (*cacheSlots)[start + count] = slot;
    ++count;
    target.stemIndex = *stemIndex;
    target.listIndex = ListIndexOf(alignment.teams, *team);
  }
  return true;
}

void CompactAlignmentGroups(Alignment& alignment) {
  const int size = GroupSize(alignment.layout);
  // Filled slots move to the front of their group and keep their order; no team crosses into
  // another group, since that would change its division.
  for (int start = 0; start < AlignmentSlotCount(alignment.layout); start += size)
    std::stable_partition(alignment.slots.begin() + start, alignment.slots.begin() + start + size,
                          [](const AlignmentSlot& s) { return s.stemIndex != 255; });
}

// Team number n of the league takes the team's name, abbreviation, stem and origin.
void WriteLeagueEntry(LeagueRecord& league, int n, const TeamHeader& header) {
  PutText(league.teamNames[n], header.teamName, sizeof header.teamName);
  PutText(league.teamAbbreviations[n], header.abbreviation, sizeof header.abbreviation);
  PutText(league.teamFileStems[n], header.fileStem, sizeof header.fileStem);
  PutText(league.teamLeagueShortNames[n], header.leagueShortName, sizeof header.leagueShortName);
}

void ClearLeagueEntries(LeagueRecord& league) {
  std::memset(league.teamNames, 0, sizeof league.teamNames);
  std::memset(league.teamAbbreviations, 0, sizeof league.teamAbbreviations);
  std::memset(league.teamFileStems, 0, sizeof league.teamFileStems);
  std::memset(league.teamLeagueShortNames, 0, sizeof league.teamLeagueShortNames);
}

// The code is repeated in each player record of the team, so team and players have to change
// together. Number 23 in league 1 gives code 55 and division 2.
void GiveTeamNumber(TeamRecord& team, int league, int number) {
  team.header.leagueIndex = static_cast<uint8_t>(league);
  team.header.teamCode = static_cast<uint8_t>(number + (league == 1 ? kSecondLeagueBit : 0));
  team.header.divisionIndex = static_cast<uint8_t>(number / 10);
  for (PlayerBlock& block : team.blocks)
    for (PlayerRecord& player : block.players) player.teamCode = team.header.teamCode;
}

void RecountDivisionSizes() {
  for (int league = 0; league < 2; ++league) {
    LeagueRecord& record = LeagueOf(league);
    uint8_t* sizes = league == 0 ? CurrentUniverse->divisionSizes1 : CurrentUniverse->divisionSizes2;
    for (int d = 0; d < kDivisions; ++d) {
      uint8_t count = 0;
      // Each division owns ten team numbers, and one counts as taken when its stem is not empty.
      // The league entries must therefore be final before this runs.
      for (int t = d * 10; t < d * 10 + 10; ++t) count += record.teamFileStems[t][0] != 0;
      record.divisionTeamCounts[d] = count;
      sizes[d] = count;
    }
  }
  // The count is kept in step with the entries just recounted.
  CurrentUniverse->leagueCount = static_cast<uint8_t>(CountPopulatedLeagues(*CurrentUniverse));
}

// Each team placed more than once gets a file of its own for every further placement;
// a placement that cannot get one is dropped.
void DuplicateRepeatedTeams(Alignment& alignment) {
  const int count = AlignmentSlotCount(alignment.layout);
  // The first placement keeps the original file. With stem 7 in slots 0, 5 and 9, slots 5 and 9
  // each get a new stem index, so later rounds no longer see them as repeats.
  for (int i = 0; i < count; ++i) {
    const uint8_t index = alignment.slots[i].stemIndex;
    if (index == 255) continue;
    for (int j = i + 1; j < count; ++j) {
      if (alignment.slots[j].stemIndex != index) continue;
      const uint8_t copy = DuplicateTeamFile(index);
      alignment.slots[j].stemIndex = copy;
      if (copy == 255) alignment.slots[j].listIndex = 255;
    }
  }
}

// The headers are changed while the teams are still cached, then saved, and only then is the cache
// freed. SaveAlignment afterwards stores just the placed teams in it.
void TakeAllTeamsOutOfLeagues() {
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    if (TeamRecord* team = CachedTeam(slot)) {
      team->header.teamCode = kNoTeamCode;
      team->header.leagueIndex = 255;
      team->header.divisionIndex = 255;
    }
  }
  ClearLeagueEntries(*FirstLeague);
  ClearLeagueEntries(*SecondLeague);
  TeamCache.changed = true;
  SaveTeamCache();
  FreeTeamCache();
}

}  // namespace

int AlignmentSlotCount(AlignmentLayout layout) { return layout == AlignmentLayout::kThreeDivisions ? 48 : 20; }

// Half of the slots belong to each league: slot 30 of 48 gives 30 / 24 = league 1.
int SlotLeague(AlignmentLayout layout, int slot) { return slot / (AlignmentSlotCount(layout) / 2); }

int SlotTeamNumber(AlignmentLayout layout, int slot) {
  if (layout == AlignmentLayout::kSingleDivision) return slot % kSingleDivisionGroup;
  // The reverse of the order in GroupStart. Slot 35 lies at 11 within its league, so group 1,
  // place 3, which is team 20 + 3 = 23.
  const int within = slot % (3 * kThreeDivisionGroup);
  const int group = within / kThreeDivisionGroup, place = within % kThreeDivisionGroup;
  return (group == 0 ? 10 : group == 1 ? 20 : 0) + place;
}

std::optional<Alignment> ReadAlignment(AlignmentLayout layout) {
  Alignment alignment;
  alignment.layout = layout;
  alignment.teams = ListUniverseTeamFiles();
  if (CurrentUniverse && PlaceCachedTeams(alignment, nullptr)) return alignment;
  Ui().ShowNoticeBox("A DIVISION HOLDS MORE TEAMS", "THAN THE ALIGNMENT HAS ROOM FOR.", "", 1);
  return std::nullopt;
}

void PlaceTeam(Alignment& alignment, int slot, int listIndex) {
  if (slot < 0 || slot >= AlignmentSlotCount(alignment.layout)) return;
  if (listIndex < 0 || listIndex >= static_cast<int>(alignment.teams.size())) return;
  // The old occupant is replaced. Closing up may then move the new team: placed in slot 5 of a
  // group with two teams at its front, it ends in slot 2. One team may stand in several slots
  // until saving makes copies.
  alignment.slots[slot] = {static_cast<uint8_t>(listIndex), alignment.teams[listIndex].stemIndex};
  CompactAlignmentGroups(alignment);
  alignment.edited = true;
}

void EmptySlot(Alignment& alignment, int slot) {
  if (slot < 0 || slot >= AlignmentSlotCount(alignment.layout)) return;
  // A default slot holds 255 in both indices; the teams behind it in the group move up by one.
  alignment.slots[slot] = AlignmentSlot{};
  CompactAlignmentGroups(alignment);
  alignment.edited = true;
}

// Looks at single slots only, which is enough because groups are closed up: an empty slot means
// that the rest of its group is empty too. The alignment must be in the layout being left, as the
// slot numbers differ between the two.
bool CanConvertLeagueStructure(const Alignment& alignment, int target) {
  const auto empty = [&](int slot) { return alignment.slots[slot].stemIndex == 255; };
  // The first slots of divisions 1 and 2 in both leagues.
  if (target == 1) return empty(0) && empty(8) && empty(24) && empty(32);
  // The ninth and tenth places of each league, which a group of 8 could not take.
  return empty(8) && empty(9) && empty(18) && empty(19);
}

void SaveAlignment(Alignment& alignment) {
  if (!CurrentUniverse) return;
  ClearChosenTeamBytes();
  // This comes before the copying and the loop below, which read the team files again and give
  // league places to the placed teams only.
  TakeAllTeamsOutOfLeagues();
  DuplicateRepeatedTeams(alignment);
  auto team = std::make_unique<TeamRecord>();
  for (int slot = 0; slot < AlignmentSlotCount(alignment.layout); ++slot) {
    const uint8_t index = alignment.slots[slot].stemIndex;
    // Passes over empty slots as well, since 255 lies beyond the stem table.
    if (index >= kUniverseTeamStems) continue;
    // A team whose file cannot be read gets no league entry, and its number stays unused.
    if (!ReadTeamFile(FieldString(CurrentUniverse->teamStems[index]), *team)) continue;
    const int league = SlotLeague(alignment.layout, slot), number = SlotTeamNumber(alignment.layout, slot);
    GiveTeamNumber(*team, league, number);
    WriteLeagueEntry(LeagueOf(league), number, team->header);
    StoreTeamInCache(*team);
    WriteTeamFile(*team);
  }
  // Counts and stem table, including the stems of new copies, must be complete before the universe
  // record is written.
  RecountDivisionSizes();
  WriteUniverseRecord(*CurrentUniverse);
  TeamCache.changed = true;
  ResetSeason();
  alignment.edited = false;
}

void RenumberLeaguesFromCache() {
  if (!CurrentUniverse) return;
  ClearChosenTeamBytes();
  Alignment alignment;
  alignment.layout = IsSingleDivisionUniverse(*CurrentUniverse) ? AlignmentLayout::kSingleDivision
                                                                  : AlignmentLayout::kThreeDivisions;
  // The slots know a team only by its stem; this parallel array leads from a slot back to the
  // cached record to change.
  std::array<int, 48> cacheSlots{};
  // When a division overflows, the league entries and team files stay as they are; the recount and
  // the reload still take place.
  if (PlaceCachedTeams(alignment, &cacheSlots)) {
    // Without clearing, numbers at the end of a shortened division would keep their old team. If
    // three teams remain in division 1, they take 10, 11 and 12, and 13 must be empty.
    ClearLeagueEntries(*FirstLeague);
    ClearLeagueEntries(*SecondLeague);
    for (int slot = 0; slot < AlignmentSlotCount(alignment.layout); ++slot) {
      if (alignment.slots[slot].stemIndex == 255) continue;
      TeamRecord& team = *CachedTeam(cacheSlots[slot]);
      const int league = SlotLeague(alignment.layout, slot), number = SlotTeamNumber(alignment.layout, slot);
      GiveTeamNumber(team, league, number);
      WriteLeagueEntry(LeagueOf(league), number, team.header);
      WriteTeamFile(team);
    }
  }
  RecountDivisionSizes();
  FreeTeamCache();
  LoadTeamCache();
}

// Works on the stem table in memory and writes only the new team file; SaveAlignment writes the
// universe record later.
uint8_t DuplicateTeamFile(uint8_t stemIndex) {
  if (!CurrentUniverse || stemIndex >= kUniverseTeamStems) return 255;
  const int free = FindFreeStemEntry();
  auto team = std::make_unique<TeamRecord>();
  if (free < 0 || !ReadTeamFile(FieldString(CurrentUniverse->teamStems[stemIndex]), *team)) return 255;
  const std::string fresh = FindFreeTeamFileStem(*CurrentUniverse);
  PutText(team->header.fileStem, fresh.c_str(), fresh.size());
  // The copy takes this universe's short name as its origin, whatever the source team had.
  PutText(team->header.leagueShortName, CurrentUniverse->universeShortName, sizeof CurrentUniverse->universeShortName);
  // The old entry is kept so that a failed write leaves the stem table unchanged.
  char previous[9];
  std::memcpy(previous, CurrentUniverse->teamStems[free], sizeof previous);
  PutText(CurrentUniverse->teamStems[free], fresh.c_str(), fresh.size());
  if (!WriteTeamFile(*team)) {
    std::memcpy(CurrentUniverse->teamStems[free], previous, sizeof previous);
    return 255;
  }
  return static_cast<uint8_t>(free);
}

// Changes the system record in memory only. The codes must go because alignment gives out team
// codes anew, and an old one could then mean another team.
void ClearChosenTeamBytes() {
  if (!CurrentSystemRecord) return;
  CurrentSystemRecord->userTeam = kNoTeamCode;
  CurrentSystemRecord->chosenTeamA = kNoTeamCode;
  CurrentSystemRecord->chosenTeamB = kNoTeamCode;
  CurrentSystemRecord->watchedTeam = kNoTeamCode;
}

}  // namespace vexo
