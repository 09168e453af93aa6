/*
 * Finds the games saved in the loaded universe's folder, reads and describes them, and prepares
 * one for the action program. Control runs from a name to a record to text or to the handover
 * file: listing gives names, reading turns a name into a record, and the describing functions look
 * at that record and the loaded leagues without touching the disk. Nothing is remembered between
 * calls, so the folder is searched anew for each list.
 */
#include "main/frontend/saved_games.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>

#include "main/base/le.h"
#include "main/base/paths.h"
#include "main/base/record_file.h"
#include "main/data/team.h"
#include "main/data/team_names.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/data/universe_folder.h"
#include "main/frontend/handover.h"
#include "main/frontend/session.h"
#include "main/ui/text_format.h"

namespace vexo {
namespace {

constexpr std::string_view kSavedGamePrefix = "game.";
constexpr uint8_t kPostseasonGame = 1, kExhibitionGame = 2;

// The number of a saved game's name, or nothing for any other name.
std::optional<int> SavedGameNumber(std::string_view name) {
  // A bare "game." is refused here, so at least one character is left for the number below.
  if (name.size() <= kSavedGamePrefix.size() || !EqualIgnoringCase(name.substr(0, 5), kSavedGamePrefix))
    return std::nullopt;
  const std::string_view digits = name.substr(kSavedGamePrefix.size());
  // "0" alone passes but "07" does not, so "game.7" and "game.07" cannot compete for one slot.
  if (digits.size() > 1 && digits[0] == '0') return std::nullopt;
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The parse must reach the end of the name: "game.12x" stops at the x and is refused. The upper
  // limit also keeps the handover file "game.40" out of the list.
  if (error != std::errc() || end != digits.data() + digits.size() || number >= kSavedGameSlots) return std::nullopt;
  return number;
}

std::string SideName(uint8_t code) {
  if (code == kAllStarTeamCode1) return FieldString(FirstLeague->leagueName);
  if (code == kAllStarTeamCode2) return FieldString(SecondLeague->leagueName);
  return TeamNameOfCode(code);
}

std::string Teams(const GameState& s) { return SideName(s.visitorCode) + " at " + SideName(s.homeCode); }
std::string Score(const GameState& s) { return std::to_string(s.runs[0]) + " to " + std::to_string(s.runs[1]); }

}  // namespace

std::vector<std::string> ListSavedGames() {
  // Filing by number gives numeric order: "game.2" comes before "game.10", which a plain text sort
  // would reverse.
  std::array<std::string, kSavedGameSlots> byNumber;
  if (const auto pattern = SeasonFilePath("game.*")) {
    for (std::string& name : FindFileNames(*pattern))
      if (const auto number = SavedGameNumber(name)) byNumber[*number] = std::move(name);
  }
  std::vector<std::string> names;
  // Unused numbers are closed up, so a position in the result is not the game's number: with only
  // "game.0" and "game.3" saved, index 1 is "game.3".
  for (std::string& name : byNumber)
    if (!name.empty()) names.push_back(std::move(name));
  return names;
}

bool ReadSavedGame(const std::string& name, GameRecord& record) {
  const auto path = SeasonFilePath(name);
  if (path && ReadRecordFile(*path, record)) return true;
  // Only the team codes are set on failure, so a caller must not take the rest of the record for a
  // game.
  record.state.visitorCode = kNoTeamCode;
  record.state.homeCode = kNoTeamCode;
  return false;
}

std::string DescribeSavedGame(const GameRecord& record) {
  return Teams(record.state) + " " + Score(record.state);
}

std::string DescribeSavedGameLine(const GameRecord& record, int line) {
  const GameState& s = record.state;
  switch (line) {
    case 0:
      return Teams(s);
    case 1:
      if (s.gameKind == 0) return "Regular Season Game";
      if (s.gameKind == kPostseasonGame) return "Post Season Game";
      return s.gameKind == kExhibitionGame ? "Exhibition Game" : "";
    case 2:
      return Score(s);
    case 3: {
      char ordinal[16] = {};
      FormatOrdinal(s.inning, ordinal);
      return std::string(ordinal) + " inning";
    }
    case 4:
      return s.nightGame == 1 ? "Night Game" : "Day Game";
    default:
      return "";
  }
}

bool CopySavedGameToHandover(const std::string& name) {
  auto record = std::make_unique<GameRecord>();
  if (!ReadSavedGame(name, *record)) {
    Ui().ShowNoticeBox("THE SAVED GAME COULD NOT BE READ.", "THE GAME WAS NOT HANDED OVER.", "", 1);
    return false;
  }
  // This must come after the read, which would overwrite the option bytes, and before the write
  // that carries them over.
  CopyPlayBallOptions(*record);
  if (!WriteGameRecordFile(*record, kGameHandoverFile)) {
    Ui().ShowNoticeBox("THE GAME FILE COULD NOT BE WRITTEN.", "THE GAME WAS NOT HANDED OVER.", "", 1);
    return false;
  }
  return true;
}

}  // namespace vexo
