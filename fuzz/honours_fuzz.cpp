// Reads arbitrary bytes as one of a general-manager universe's honours or minors files,
// chosen by the first byte: the hall of fame, the retired players, the league records,
// the awards or the minors file. Lists and lines are built from it, the season end's
// records, pruning and awards run over it, and the off-season's minors steps use it.
#include "fuzz/fuzz_files.h"
#include "fuzz/small_universe.h"
#include "main/data/honours.h"
#include "main/data/minors.h"
#include "main/gm/honours_lines.h"
#include "main/gm/minor_leagues.h"
#include "main/gm/scouting_report.h"
#include "main/gm/season_honours.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vexo;
  if (size < 2) return 0;
  fuzz::SetUpSmallUniverse();
  static const char* const kFiles[] = {"hallof.fam", "retired.pla", "records.use", "awards.sea", "minors.pla"};
  const std::size_t which = data[0] % 5;
  const std::size_t sizes[] = {0, 0, 2444, 780, 1269000};
  const std::string path = std::string("teams40/fz/") + kFiles[which];
  // Whole-file readers are fed both the size they take and any other.
  if (sizes[which] != 0 && data[1] % 2 == 1)
    fuzz::WriteFile(path, fuzz::Fitted(data + 2, size - 2, sizes[which]));
  else
    fuzz::WriteFile(path, data + 2, size - 2);
  if (which == 4) {
    // The minors file: the screens' lists and the scout's lines, then the turnover.
    if (std::optional<MinorsFile> file = MinorsFile::Load()) {
      const TeamRecord& team = *CachedTeam(0);
      const MinorsLists lists = BuildMinorsLists(team, *file);
      for (uint16_t n : lists.minorsBatters)
        if (n != kNoMinorsSlot) ComposeScoutingLine(team.header, file->slot(n).shown, 1);
    }
    RunRosterTurnover();
    return 0;
  }
  std::vector<HallOfFameMember> members = ListHallOfFameMembers();
  SortHallOfFameList(members);
  for (std::size_t i = 0; i < members.size() && i < 8; ++i) FormatHallOfFameLine(ReadHallOfFameEntry(members[i].index));
  ListRetiredPlayers();
  ListNewSeasonRecords();
  ListNewCareerRecords();
  for (int i = 0; i < kAwardEntries; ++i) ReadAwardEntry(i);
  CheckSeasonRecords();
  AssignSeasonAwards();
  PruneHallOfFame();
  return 0;
}
