// The standard dialogs: the three-line notice, the yes/no question (screen 12) and the
// small entry pop-ups for the general manager's name (45), the print destination (72)
// and the export file name (108).
//
// Each dialog is modal and returns a LeavingCode: 256 accepts, 0x4000 when a pop-up was
// left without a result, or the MenuCode of a menu choice made inside it (the caller
// then leaves with it). The dialogs put back the image they covered without presenting;
// the caller presents.
#pragma once

#include <cstdint>
#include <string_view>

#include "main/data/screen_numbers.h"

namespace vexo {

struct TeamRecord;

// The form every subsystem calls: through the user-interface services table.
int ShowNotice(std::string_view line1, std::string_view line2, std::string_view line3, int wait);
// The box itself: three centred lines over "newscrns\genmsg.tga". With wait 1 it stays
// for a key, a mouse press or 2,500 polls and is then removed and presented; with wait 0
// it returns at once, removed from ScreenImage but still on the display until the next
// present. Returns wait.
int ShowNoticeBox(std::string_view line1, std::string_view line2, std::string_view line3, int wait);

// 1 while the yes/no box lets the user open the menu bar.
extern uint8_t YesNoBoxMenuAllowed;
// 256 yes, 257 no, or a menu choice.
uint32_t ShowYesNoBox(std::string_view line1, std::string_view line2, std::string_view line3);

// The general manager's name (at most 23 characters, starting as the team's name).
extern char ManagerNameField[24];
// 0x4000 when the name was stored in the team's general-manager record, else the
// leaving code of a menu choice.
uint32_t AskGeneralManagerName(TeamRecord& team);

struct PrintDestinationState {
  char name[9];
  uint8_t destination;  // 0 printer, 1 file
};
extern PrintDestinationState PrintDestination;
// 0x4000 at once while printing is disabled on the Opt menu, or when cancelled; 256 to
// print (name: the file name, "" for the printer); else a menu choice (name untouched).
// The buffer holds 9 bytes.
uint32_t AskPrintDestination(char* name);

struct ExportFileNameState {
  char name[9];
  uint8_t choice;  // 0 first form, 1 second form
};
extern ExportFileNameState ExportFileName;
// 258 (first form) or 259 (second form) with the typed name (or the default) in the
// buffer, 257 when cancelled, or a menu choice. The buffer holds 9 bytes.
uint32_t AskExportFileName(char* name);

// Puts the four dialog screens into the screen table.
void RegisterDialogScreens();

}  // namespace vexo
