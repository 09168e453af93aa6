// Team and universe text import. Each import is two steps: the parse reads and checks
// the whole file and builds every record in memory; only a file that passed is then
// written, each record through the file layer. A refused file names the line and what
// is wrong with it, and nothing is written.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "main/base/save_transaction.h"
#include "main/data/league.h"
#include "main/data/team.h"

namespace vexo {

// Why a file was refused: its line (1 for the first; 0 for the file as a whole).
struct TextRefusal {
  int line = 0;
  int column = 0;  // 1 for the first field; 0 for the line as a whole
  std::string reason;  // capital text, short enough for a notice line
};

struct ParsedTeams {
  std::vector<std::unique_ptr<TeamRecord>> teams;
  std::optional<TextRefusal> refusal;
};

struct ParsedUniverse {
  std::unique_ptr<UniverseRecord> universe;  // its folder name still empty
  std::vector<std::unique_ptr<TeamRecord>> teams;
  std::optional<TextRefusal> refusal;
};

// The largest text file an import reads: far above a universe of 60 full teams.
inline constexpr uint64_t kLargestImportText = 16u << 20;

// One team block of a team file, as a single team outside every league: team code,
// league and division 255 in the header, code 255 on every player. Its stem is chosen
// when it is written.
ParsedTeams ParseTeamText(std::string_view text);

// A universe file: the universe record built from the universe and league lines (its
// statistics year 1994, the general-manager challenge off) and its team blocks, each
// with the team code, league, division and stem of the place it takes.
ParsedUniverse ParseUniverseText(std::string_view text);

// What an import did: the files it wrote, or the three lines of the notice that told
// the user why it wrote nothing.
struct ImportOutcome {
  bool imported = false;
  std::vector<std::string> written;
  std::string notice[3];
};

// The file's name as a notice shows it: capitals, cut short.
std::string ImportNoticeName(std::string_view path);

// The notice of an import that wrote nothing: "CANNOT IMPORT" and the file's name,
// then the two lines that say why.
ImportOutcome Refusal(std::string_view path, std::string line2, std::string line3);
// The notice of a write that failed, naming the file and the system's reason.
ImportOutcome WriteFailure(std::string_view path, const FileFailure& failure);

// Every team keeps its own stem unless it is no fit file name or an earlier team has it;
// those take the smallest numbers that no team of the list and no reserved name uses.
std::vector<std::string> ChooseTeamFileStems(const std::vector<std::unique_ptr<TeamRecord>>& teams,
                                             const std::vector<std::string>& reserved = {});
// Makes the universe's new folder (the wanted name when it is a fit file name and
// no folder has it, else the next numbered folder) and writes the universe, named after
// it, and its teams under their stems into it, all as one save: a failed or stopped save
// leaves no folder. Refused, writing nothing, when no folder is free.
ImportOutcome WriteUniverseIntoNewFolder(std::string_view path, UniverseRecord& universe,
                                         const std::vector<std::unique_ptr<TeamRecord>>& teams,
                                         std::string_view wantedFolder);

// Imports a team file into the loaded universe's folder under a free stem; the loaded
// universe, its leagues and the cache are left as they are.
ImportOutcome ImportTeamText(std::string_view path);

// Imports a universe file into the next free numbered universe folder.
ImportOutcome ImportUniverseText(std::string_view path);

}  // namespace vexo
