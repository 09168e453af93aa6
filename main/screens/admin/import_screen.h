// The import screen (66): a drive's folders listed in place, a file selected and
// imported by its kind; and the Utilities menu's team and universe text exports.
#pragma once

#include <cstdint>

#include "main/data/team.h"
#include "main/ui/screen_table.h"

namespace vexo {

// Controls of the import screen.
inline constexpr uint32_t kImportListRows = 10;          // rows 0..9
inline constexpr uint32_t kImportFirstDriveButton = 10;  // C:, D:, E:, F:
inline constexpr uint32_t kImportDriveButtons = 4;
inline constexpr uint32_t kImportButton = 14;
inline constexpr uint32_t kImportFirstLabel = 15;  // the four kinds of files
inline constexpr uint32_t kImportControlCount = 19;

// The screen's handlers.
void ImportStatsInit();
void ImportStatsCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t ImportStatsEvent(uint32_t code);

// Asks for the file name and the statistics, then writes the team (or the loaded
// universe with every team of the cache) as text in the working folder: 0x4000, or the
// menu choice made on the prompt. A file that cannot be written is told.
uint32_t ExportTeamTextCommand(TeamRecord& team);
uint32_t ExportUniverseTextCommand();

// Defines screen 66.
void RegisterImportScreens();

}  // namespace vexo
