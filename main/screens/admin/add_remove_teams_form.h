// The rules of the Add/Remove Teams screen (screen 43): the universe's own team list
// on the left, a source universe's on the right, what a drag between them does and
// what each row shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "main/admin/team_admin.h"
#include "main/ui/scroll_bars.h"

namespace vexo {

inline constexpr uint32_t kTeamListRows = 16;
inline constexpr uint32_t kFirstEditedRow = 0;
inline constexpr uint32_t kFirstSourceRow = 16;
inline constexpr uint32_t kEditedUniverseName = 32;
inline constexpr uint32_t kSourceUniverseName = 33;
inline constexpr uint32_t kSelectNewSource = 34;
inline constexpr uint32_t kRestoreTeams = 35;
inline constexpr uint32_t kAddRemoveControlCount = 36;

struct TeamLists {
  std::vector<UniverseTeamEntry> edited;
  SourceUniverseTeams source;
  ListScrollState editedList, sourceList;
};

enum class TeamDragKind { kNothing, kRemove, kAdd, kNoRoom };
struct TeamDrag {
  TeamDragKind kind = TeamDragKind::kNothing;
  std::string stem;
};

// A drag from one control released on another (kNoControl: on none): a left row
// dragged anywhere but onto itself removes its team; a source row dropped on a left
// row adds its team, unless the universe holds 64 already.
TeamDrag DragBetweenLists(const TeamLists& lists, uint32_t from, uint32_t to);

// The text of a row or name box, upper-cased.
std::string TeamListText(const TeamLists& lists, uint32_t control);

// Drag roles: left rows source and target, source rows a source while they show a
// team, nothing else.
std::array<uint8_t, kAddRemoveControlCount> TeamListRoles(const TeamLists& lists);

// The edited universe's teams and the source's again; the source list goes back to
// its top when its shown page would start past its end.
void RelistTeams(TeamLists& lists);

}  // namespace vexo
