// The drafted teams: each drafting row built as a whole team from its block and its
// picks (players read again from their own team files), their line-ups and staffs set
// when the draft ends, and the drafted league saved as a new universe in the next
// numbered folder, each team in the division it came from.
#pragma once

#include <optional>
#include <string>

#include "main/admin/universe_names.h"
#include "main/data/team.h"
#include "main/gm/draft/draft_state.h"

namespace vexo {

// Builds the team of the row: the block's header, its pitchers in slots 0..15 and its
// other players in 16..39, each in the order drafted. A pick whose team file or player
// cannot be found, or whose team code names no team, is left out. With lineups the
// line-ups and staff are set afresh; unlisted players always go into a list.
void BuildDraftedTeam(int row, TeamRecord& team, bool lineups);

// The first block whose team name is the working team's (row 0 when none is).
int FindDraftBlockOfWorkingTeam();
// The WorkingTeam built from its block (ChooseTeam and the draft's Manager menu while
// the draft runs); CurrentDraftTeam becomes that row.
void BuildWorkingTeamFromDraft(int lineups);
// The WorkingTeam's header back into the CurrentDraftTeam's block.
void StoreDraftTeamHeader();

// Builds every drafting team with its line-ups and staff into its block header, marks
// it built and moves the draft to "teams built"; returns kDraftPickMade.
int FinishDraftTeams();

// Writes the drafted league as a new universe named by the six names (display name,
// short name, each league's name and short name): the next numbered folder, a team
// file of a free numeric stem per drafting row, the universe file, all in one save.
// The loaded universe and its teams are not touched. The folder, or nothing after a
// notice.
std::optional<std::string> WriteDraftedUniverse(const UniverseNameBuffers& names);

// Asks for the names until one is given whose display name no listed universe uses
// (each refusal told), then writes the league; kDraftStay. askNames gives nothing
// when the user leaves. The new folder goes to *folder when given.
int SaveDraftedLeague(std::optional<UniverseNameBuffers> (*askNames)(), std::string* folder = nullptr);

// Bytes the drafted league needs on the disk.
uint32_t DraftedLeagueSpace();

}  // namespace vexo
