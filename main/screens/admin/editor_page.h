// What the seven player editor pages share: the portrait and identity controls 0..12,
// the kinds of their other controls (values shown as the player card shows them, entry
// fields, steps, buttons, tabs, the situational-mode buttons and the situation labels),
// their drawing, their events and their layout. Each page's own file lists its controls
// and defines its screen with these handlers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "main/admin/player_edit.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_table.h"

namespace vexo {

// The control that takes keys (255 none) and the digits typed into it since.
extern uint8_t ActiveEditControl;
extern char NumberEntryBuffer[10];
// The situations pages 94 and 97 show; each starts at 0 when its page opens.
extern uint32_t EditBattingSituation;
extern uint32_t EditPitchingSituation;

// Page codes, as the player card numbers its pages.
inline constexpr uint32_t kEditBattingPage = 257, kEditBattingStatsPage = 258, kEditBattingSituationsPage = 259,
                          kEditPitchingPage = 260, kEditPitchingStatsPage = 261,
                          kEditPitchingSituationsPage = 262, kEditFieldingPage = 263;
inline constexpr uint32_t kIdentityControls = 13;

enum class CellKind : uint8_t { kNothing, kShow, kSum, kText, kNumber, kStep, kButton, kMode, kTab, kSituation };
enum class Stepper : uint8_t { kPortrait, kBats, kThrows, kPosition, kSecondPosition, kPitchType, kAvailability };
// A field open to entries only while the player plays catcher at that position.
enum class OnlyWhen : uint8_t { kAlways, kCatcherFirst, kCatcherSecond };

struct EditorCell {
  CellKind kind = CellKind::kNothing;
  std::string label;         // painted beside the cell
  EditField field{};         // kNumber, kSum (both values), kText (digits: the longest name)
  uint32_t value = 0;        // kShow: the card cell; kButton, kTab: the code; kMode: the mode; kSituation: it
  Stepper stepper = Stepper::kPortrait;
  uint8_t stepIndex = 0;     // the pitch (0..3) or the availability bit
  bool situational = false;  // the field's index is the situation shown
  OnlyWhen only = OnlyWhen::kAlways;
};

EditorCell ShowCell(std::string label, uint32_t cardCell);
EditorCell SumCell(std::string label, std::string_view field);
EditorCell NumberCell(std::string label, EditField field, OnlyWhen only = OnlyWhen::kAlways);
EditorCell SituationCountCell(std::string label, std::string_view field);
EditorCell StepCell(std::string label, Stepper stepper, uint8_t index = 0);
EditorCell ButtonCell(uint32_t code);
EditorCell ModeCell(uint32_t mode);
EditorCell TabCell(uint32_t code);
EditorCell SituationCell(uint32_t situation);
EditorCell NothingCell();

struct EditorPage {
  int screen = 0;
  uint16_t picture = 0;
  uint32_t code = 0;          // 257..263
  int cardScreen = 0;         // the player card page whose cells it shows
  uint32_t columns = 3;       // of value cells
  std::vector<EditorCell> cells;  // controls 13 on
};

// The four buttons a batting or pitching page ends with (DONE, the two other sides,
// RESTORE), then its three mode buttons; and the three tabs of one side.
void AddButtonsAndModes(EditorPage& page, uint32_t other1, uint32_t other2);
void AddTabs(EditorPage& page, uint32_t first);

// The cell of control `control` of the page (controls 0..12 are the identity cells).
const EditorCell& PageCell(const EditorPage& page, uint32_t control);
uint32_t PageControlCount(const EditorPage& page);

// The page handlers; each page's Init names its page first.
void EditorPageInit(const EditorPage& page);
void EditorPageCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t EditorPageEvent(uint32_t code);
void LayOutEditorPage(const EditorPage& page, ScreenLayout& layout);

// A key typed into an entry field: the digits go to the buffer (at most the field's
// digits, backspace removes one) and, when the buffer changed and holds a digit, its value
// is stored by the field's rule. True when the player changed.
bool TypeIntoNumberField(PlayerRecord& player, const EditField& field, char* buffer, uint32_t key);

// Runs the page of `code` (257..263); pages 259 and 262 start on situation 0.
uint32_t RunEditorPage(uint32_t code);

}  // namespace vexo
