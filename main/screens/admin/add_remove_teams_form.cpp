/*
 * Maps the numbered controls to entries of two scrolled team lists and decides from them what a
 * drag means, what text a control shows and which controls can be dragged. No team file is changed
 * here: DragBetweenLists returns a decision with the team's stem for the caller to carry out, and
 * RelistTeams then reads both lists again.
 */
#include "main/screens/admin/add_remove_teams_form.h"

#include <cctype>

#include "main/data/text.h"
#include "main/data/universe_files.h"
#include "main/ui/screen_table.h"

namespace vexo {
namespace {

bool IsEditedRow(uint32_t control) { return control < kFirstEditedRow + kTeamListRows; }
bool IsSourceRow(uint32_t control) { return control >= kFirstSourceRow && control < kFirstSourceRow + kTeamListRows; }

const UniverseTeamEntry* EditedEntry(const TeamLists& lists, uint32_t control) {
  // With firstShown 8, row control 3 shows entry 11. The rows can reach past the end of the list,
  // and such a row gives null.
  const std::size_t entry = lists.editedList.firstShown + control - kFirstEditedRow;
  return entry < lists.edited.size() ? &lists.edited[entry] : nullptr;
}

const UniverseTeamEntry* SourceEntry(const TeamLists& lists, uint32_t control) {
  const std::size_t entry = lists.sourceList.firstShown + control - kFirstSourceRow;
  return entry < lists.source.teams.size() ? &lists.source.teams[entry] : nullptr;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

TeamDrag DragBetweenLists(const TeamLists& lists, uint32_t from, uint32_t to) {
  if (IsEditedRow(from)) {
    const UniverseTeamEntry* team = EditedEntry(lists, from);
    // Empty left rows are drag sources in TeamListRoles too, so a drag from one has to be refused
    // here.
    if (team == nullptr || to == from) return {};
    return {TeamDragKind::kRemove, team->stem};
  }
  if (IsSourceRow(from) && IsEditedRow(to)) {
    const UniverseTeamEntry* team = SourceEntry(lists, from);
    if (team == nullptr) return {};
    if (lists.edited.size() >= kUniverseTeamStems) return {TeamDragKind::kNoRoom, {}};
    return {TeamDragKind::kAdd, team->stem};
  }
  return {};
}

std::string TeamListText(const TeamLists& lists, uint32_t control) {
  const UniverseTeamEntry* team = nullptr;
  if (IsEditedRow(control)) team = EditedEntry(lists, control);
  else if (IsSourceRow(control)) team = SourceEntry(lists, control);
  else if (control == kEditedUniverseName && CurrentUniverse) return Upper(FieldString(CurrentUniverse->universeTitle));
  else if (control == kSourceUniverseName) return Upper(lists.source.displayName);
  return team != nullptr ? Upper(team->name) : std::string();
}

std::array<uint8_t, kAddRemoveControlCount> TeamListRoles(const TeamLists& lists) {
  std::array<uint8_t, kAddRemoveControlCount> roles{};
  for (uint32_t row = 0; row < kTeamListRows; ++row) {
    // Left rows keep both roles even when empty, since an empty row must still accept a dropped
    // team.
    roles[kFirstEditedRow + row] = kDragBoth;
    if (lists.sourceList.firstShown + row < lists.source.teams.size()) roles[kFirstSourceRow + row] = kDragSource;
  }
  return roles;
}

void RelistTeams(TeamLists& lists) {
  lists.edited = ListUniverseTeamFiles();
  // The stored folder and source say which universe to read. When that fails they are kept and
  // only the teams are cleared, so the next call can try the same source.
  if (std::optional<SourceUniverseTeams> source = ListSourceUniverseTeams(lists.source.folder, lists.source.source))
    lists.source = std::move(*source);
  else
    lists.source.teams.clear();
  if (lists.sourceList.firstShown + kTeamListRows >= lists.source.teams.size()) lists.sourceList.Rewind();
}

}  // namespace vexo
