/*
 * Runs the small pop-ups: a notice box with its own wait loop, and four screens (yes/no, manager's
 * name, print destination, export file name) that RunScreen drives through the handlers
 * RegisterDialogScreens puts in the screen table. An asking function fills the shared state, runs
 * its screen and then reads the state back, so a screen cannot be open twice at once. Most of them
 * save an image first and put it back afterwards. Results other than accept or cancel can come
 * from the menu bar and are passed to the caller.
 */
#include "main/ui/dialogs.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "main/data/data_root.h"
#include "main/base/le.h"
#include "main/data/team.h"
#include "main/data/text.h"
#include "main/data/ui_services.h"
#include "main/platform/backend.h"
#include "main/platform/images.h"
#include "main/platform/input.h"
#include "main/platform/window.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/pictures.h"
#include "main/ui/screen_input.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/text_fields.h"
#include "main/ui/tga.h"
#include "main/ui/widget_drawing.h"

namespace vexo {

// While 0, neither Esc nor a press on the bar opens the menu from the yes/no box, which leaves yes
// and no as the ways out.
uint8_t YesNoBoxMenuAllowed = 1;
// Holds kManagerNameLength characters and the closing zero.
char ManagerNameField[24] = {};
// Its destination is 0 for the printer and 1 for a file; name counts for the file alone.
PrintDestinationState PrintDestination = {};
// Its choice is 0 for the historical statistics and 1 for the season's.
ExportFileNameState ExportFileName = {};

namespace {

constexpr uint32_t kStay = 0xFFFF;
// With a sleep of one millisecond per poll, an unanswered notice closes after 2.5 seconds or
// somewhat more.
constexpr int kNoticeWaitPolls = 2500;
constexpr int kNoticeLeft = 100, kNoticeTop = 124, kNoticeWidth = 442;
constexpr int kNoticeLineY[3] = {164, 184, 204};
constexpr int kManagerNameLength = 23;
constexpr int kShortNameLength = 8;
constexpr uint32_t kOptPrintBit = 0x10;

// Cell texts: every text of these pop-ups is shown in capitals.
void SetCell(char* out, std::string_view text, CellAttributes& a, uint8_t font, uint8_t colour,
             uint8_t shadow, uint8_t alignment) {
  // Cut to leave room for the closing zero, which a string_view does not bring along.
  size_t n = std::min(text.size(), static_cast<size_t>(kCellTextSize - 1));
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
  ToUpperCase(out);
  a.fontSlot = font;
  a.colour = colour;
  a.shadow = shadow;
  a.alignment = alignment;
}

bool PointerOnMenuBarWithButton() {
  return HitTestMenuBar(ActiveMenuBar) != 0 && GetMouseButtonState() != 0;
}

// The pop-ups' menu access: a press on the bar opens it, anything else keeps the box.
uint32_t MenuBarOnPress() {
  return PointerOnMenuBarWithButton() ? RunMenuBar(1) : kKeepScreen;
}

void Present() { PresentScreenImage(0); }

void DrawControls(uint32_t first, uint32_t last) {
  // The last control is included.
  for (uint32_t c = first; c <= last; ++c) DrawControl(c);
}

// ---- notice box ---------------------------------------------------------------

// A close request ends the wait too: the next menu choice takes it.
bool NoticeEndingMessage(const WindowMessage& m) {
  return m.message == WM_KEYDOWN || m.message == WM_LBUTTONDOWN || m.message == WM_RBUTTONDOWN ||
         m.message == WM_DESTROY;
}

void WaitForNoticeInput() {
  for (int pass = 0; pass < kNoticeWaitPolls; ++pass) {
    WindowMessage message;
    if (TakeWindowMessage(message)) {
      // Dispatched before it is tested, so that the message which ends the wait, a close request
      // among them, still reaches the window.
      DispatchWindowMessage(message);
      if (NoticeEndingMessage(message)) return;
    }
    SleepMilliseconds(1);
  }
}

// A line wider than the box is cut at the box's edges instead of running past them.
void DrawNoticeLines(const std::string (&lines)[3]) {
  // The text drawing is not limited to the box, so the whole image is kept and the columns outside
  // 100 to 541 are put back afterwards.
  std::vector<uint16_t> before(ScreenImage, ScreenImage + kImagePixels);
  for (int i = 0; i < 3; ++i) {
    int x = kNoticeLeft + HalfDifference(kNoticeWidth, MeasureText(lines[i].c_str(), kScreenTextSlot)) + 1;
    DrawText(lines[i].c_str(), x, kNoticeLineY[i], kScreenTextSlot, ScreenImage);
  }
  for (int y = 0; y < kImageHeight; ++y) {
    uint16_t* row = ScreenImage + y * kImageWidth;
    const uint16_t* saved = before.data() + y * kImageWidth;
    std::copy(saved, saved + kNoticeLeft, row);
    std::copy(saved + kNoticeLeft + kNoticeWidth, saved + kImageWidth, row + kNoticeLeft + kNoticeWidth);
  }
}

// ---- yes/no box (screen 12) --------------------------------------------------

std::string yesNoLines[3];

constexpr uint16_t kYesNoPopup = 11;
// Controls are numbered in the order the layout adds them: three text boxes, 0 to 2, then the
// buttons. Moving a line in LayOutYesNo means changing these numbers.
constexpr uint32_t kYesButton = 3, kNoButton = 4;

void LayOutYesNo(ScreenLayout& layout) {
  layout.PopupPicture(kYesNoPopup);
  for (int top : {150, 164, 178}) layout.Box(157, top, 326, 13);
  layout.Button(194, 242, 91, 4, 14, 3).Button(353, 242, 91, 4, 14, 3);
}

// The question is answered only by what the player does once it is drawn: a click or key
// still waiting is dropped, and a button held from before gives no click on its release.
// A question may erase a season, and the click that was meant for the notice before it
// (which closed by itself as the player clicked) must not answer it.
void DropInputMadeBefore() {
  // Pumped before the clearing, so that whatever waiting messages set is cleared as well; in the
  // other order an old click would still count.
  PumpMessages();
  ClearKeyStates();
  ClearMouseButtons();
}

void YesNoInit() {
  DrawPopupImage(kYesNoPopup);
  DrawControls(0, 4);
  DrawMenuBar(ActiveMenuBar);
  // Last, when the question has been drawn, so input made during the drawing is dropped too.
  DropInputMadeBefore();
}

void YesNoCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  // Controls 0 to 2 are the question's lines and index yesNoLines directly.
  if (control <= 2) SetCell(text, yesNoLines[control], a, kBlackSlot, 0, 0, 1);
  if (control == kYesButton) SetCell(text, "YES", a, kSubheadSlot, 5, 0, 1);
  if (control == kNoButton) SetCell(text, "NO", a, kSubheadSlot, 5, 0, 1);
}

// Shows the chosen button pressed before the screen ends. It presents by itself, as the result it
// hands back closes the box.
uint32_t Answer(uint32_t button, uint32_t result) {
  DrawControlHighlighted(button);
  Present();
  return result;
}

// The letter keys work wherever the pointer is, while a click counts only on one of the two
// buttons. What the menu bar returns goes out as the screen's result, so callers of ShowYesNoBox
// can receive more than kAccept and kCancel.
uint32_t YesNoEvent(uint32_t code) {
  if (code == 'Y' || code == 'y' || (code == kEventClick && CurrentControlIndex == kYesButton)) {
    return Answer(kYesButton, kAccept);
  }
  if (code == 'N' || code == 'n' || (code == kEventClick && CurrentControlIndex == kNoButton)) {
    return Answer(kNoButton, kCancel);
  }
  if (code == kEventClick) return kStay;
  if (code == kEventEscape) return YesNoBoxMenuAllowed ? RunMenuBar(0) : kStay;
  if (code == kEventButtonHeld) {
    return YesNoBoxMenuAllowed && PointerOnMenuBarWithButton() ? RunMenuBar(1) : kKeepScreen;
  }
  return kStay;
}

// ---- general manager's name (screen 45) -------------------------------------

TeamRecord* nameTeam = nullptr;
// 1 while the name is being typed and 0 once Done is chosen; NameCellText picks the button's
// colour and shadow by it.
uint8_t doneState = 0;

constexpr uint16_t kNamePopup = 47;
constexpr uint32_t kNameField = 1, kNameDone = 2;

void LayOutManagerName(ScreenLayout& layout) {
  layout.PopupPicture(kNamePopup).TakesTyping();
  layout.Box(263, 163, 208, 13).Box(263, 188, 208, 13);
  layout.Button(275, 236, 90, 4, 15, 5);
  layout.Label(215, 169, "TEAM").Label(215, 194, "MANAGER");
}

void NameInit() {
  CurrentControlIndex = kNoControl;
  // Set before the controls are drawn, because the Done button's text reads it.
  doneState = 1;
  SetHelpMenuMask(kHelpNoSecondEntry);
  SetOptMenuMasks({kOptNoPlayerInfo, kOptNoStatisticsViews, kOptNoPrint, kOptNoTeamChange, kOptNoHeadToHead});
  DrawPopupImage(kNamePopup);
  DrawControls(0, 2);
  // The name field becomes current after the normal drawing, so typing goes to it without a click
  // and its highlight is not painted over.
  CurrentControlIndex = kNameField;
  DrawControlHighlighted(kNameField);
  DrawMenuBar(ActiveMenuBar);
}

void NameCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  if (control == 0 && nameTeam != nullptr) {
    // FieldLength bounds the view, so the name is not read past its field when no zero ends it.
    const auto& name = nameTeam->header.teamName;
    SetCell(text, std::string_view(name, FieldLength(name)), a, kBlackSlot, 0, 255, 0);
  }
  if (control == kNameField) SetCell(text, ManagerNameField, a, kBlackSlot, 0, 255, 0);
  if (control == kNameDone) {
    if (doneState == 1) SetCell(text, "DONE", a, kScreenTextSlot, 82, 0, 0);
    else SetCell(text, "DONE", a, kScreenTextSlot, 10, 7, 0);
  }
}

// Menu choices 257 to 262 and help are swallowed and the box stays open; any other choice passes
// through and leaves it.
uint32_t NameMenuResult(uint32_t result) {
  bool ignored = (result >= 257 && result <= 262) || result == kCommandHelp;
  return ignored ? kKeepScreen : result;
}

uint32_t NameEventResult(uint32_t code) {
  if (code == kEventEscape) return NameMenuResult(RunMenuBar(0));
  if (code == kEventButtonHeld) {
    return HitTestMenuBar(ActiveMenuBar) != 0 ? NameMenuResult(RunMenuBar(1)) : kKeepScreen;
  }
  if (CurrentControlIndex == kNameField) {
    // Redrawn just when the key changed the text. DrawControlHighlighted asks for the present, so
    // none is made here.
    if (ApplyKeyToTextField(ManagerNameField, code, kManagerNameLength)) {
      DrawControlHighlighted(kNameField);
    }
    return kKeepScreen;
  }
  if (CurrentControlIndex == kNameDone) {
    // Changed before Answer redraws the button, so the pressed look gets its own colours.
    doneState = 0;
    return Answer(kNameDone, kAccept);
  }
  return kKeepScreen;
}

// Wraps the handler so that every way out of the box gives the help menu back the entries NameInit
// took away.
uint32_t NameEvent(uint32_t code) {
  uint32_t result = NameEventResult(code);
  if (result != kKeepScreen) SetHelpMenuMask(kAllEntries);
  return result;
}

// ---- print destination (screen 72) ------------------------------------------

constexpr uint16_t kPrintPopup = 76;
// The numbers follow the order in which LayOutPrintOptions adds the controls.
constexpr uint32_t kPrinterChoice = 0, kFileChoice = 1, kPrintNameField = 2, kPrintDone = 3,
                   kPrintCancel = 4;

void LayOutPrintOptions(ScreenLayout& layout) {
  layout.PopupPicture(kPrintPopup).TakesTyping();
  layout.Box(135, 160, 38, 31).Box(135, 191, 38, 31).Box(276, 200, 209, 15);
  layout.Button(275, 236, 91, 4, 15, 3).Button(395, 236, 91, 4, 15, 3);
  layout.Label(225, 175, "PRINTER").Label(205, 206, "FILE");
}

// The y values lie 4 below the tops of the two choice boxes, 160 and 191; DrawTickMark takes 3
// off, so the mark starts one pixel below the box's top.
void DrawDestinationTick() { DrawTickMark(140, PrintDestination.destination == 0 ? 164 : 195); }

void PrintOptionsInit() {
  CurrentControlIndex = kNoControl;
  SetOptMenuMasks({kOptNoPlayerInfo, kOptNoStatisticsViews, kOptNoPrint, kOptNoTeamChange});
  DrawPopupImage(kPrintPopup);
  DrawControls(0, 4);
  // After the controls, whose boxes would otherwise cover the mark.
  DrawDestinationTick();
  DrawMenuBar(ActiveMenuBar);
}

void PrintOptionsCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  if (control == kPrintNameField) SetCell(text, PrintDestination.name, a, kBlackSlot, 0, 255, 0);
  if (control == kPrintDone) SetCell(text, "DONE", a, kBlackSlot, 255, 0, 0);
  if (control == kPrintCancel) SetCell(text, "CANCEL", a, kBlackSlot, 255, 0, 0);
}

uint32_t ChooseDestination(uint8_t destination) {
  PrintDestination.destination = destination;
  // The choice just given up is redrawn to take its tick away before the new one is drawn.
  DrawControl(destination == 0 ? kFileChoice : kPrinterChoice);
  DrawControl(kPrintNameField);
  DrawDestinationTick();
  Present();
  return kKeepScreen;
}

uint32_t PrintOptionsEvent(uint32_t code) {
  // Idle and held-button events are taken out first, because the switch below acts on any code
  // that is left and would treat them as a choice of the current control.
  if (code == kEventNone || code == kEventButtonHeld) return MenuBarOnPress();
  if (code == kEventEscape) return kKeepScreen;
  switch (CurrentControlIndex) {
    case kPrintNameField:
      // The key's result is not looked at: the field is redrawn and presented after every event
      // that reaches it.
      ApplyKeyToTextField(PrintDestination.name, code, kShortNameLength);
      DrawControlHighlighted(kPrintNameField);
      Present();
      return kKeepScreen;
    case kPrinterChoice:
      return ChooseDestination(0);
    case kFileChoice:
      return ChooseDestination(1);
    case kPrintDone:
      return Answer(kPrintDone, kAccept);
    case kPrintCancel:
      return Answer(kPrintCancel, kCancel);
    default:
      return kKeepScreen;
  }
}

// ---- export file name (screen 108) ------------------------------------------

constexpr uint16_t kFileNamePicture = 216;
// Done comes before Cancel in number, though it stands to the right of it on the screen.
constexpr uint32_t kFileNameField = 0, kFirstForm = 1, kSecondForm = 2, kFileDone = 3,
                   kFileCancel = 4;

// The two choice boxes pick the statistics the export writes: the historical ones above,
// the simulated season's below.
void LayOutFileName(ScreenLayout& layout) {
  layout.Background(kFileNamePicture).TakesTyping();
  layout.Box(229, 98, 135, 13, 0xFFFF, 0xFFFE).Box(218, 142, 42, 29).Box(218, 180, 42, 29);
  layout.Button(325, 224, 86, 2, 15, 3).Button(229, 224, 86, 2, 15, 3);
  layout.Label(175, 104, "FILE NAME").LabelUpTo(206, 156, "HISTORICAL").LabelUpTo(206, 194, "SEASON");
}

// Both heights are 4 below the top of their choice box, 142 and 180.
void DrawFormTick() { DrawTickMark(229, ExportFileName.choice == 0 ? 146 : 184); }

void FileNameInit() {
  CurrentControlIndex = kNoControl;
  SetOptMenuMasks({kOptNoPlayerInfo, kOptNoStatisticsViews, kOptNoPrint, kOptNoTeamChange, kOptNoHeadToHead});
  DrawControls(0, 4);
  // The box opens on the season's statistics whatever was picked last time; it must be set before
  // the tick is drawn.
  ExportFileName.choice = 1;
  DrawFormTick();
  DrawMenuBar(ActiveMenuBar);
}

void FileNameCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  if (control == kFileNameField) SetCell(text, ExportFileName.name, a, kScreenTextSlot, 0, 255, 0);
  if (control == kFileDone) SetCell(text, "DONE", a, kScreenTextSlot, 82, 0, 0);
  if (control == kFileCancel) SetCell(text, "CANCEL", a, kScreenTextSlot, 82, 0, 0);
}

uint32_t FileNameEvent(uint32_t code) {
  if (code == kEventNone || code == kEventButtonHeld) return MenuBarOnPress();
  if (code == kEventEscape) return kKeepScreen;
  switch (CurrentControlIndex) {
    case kFileNameField:
      ApplyKeyToTextField(ExportFileName.name, code, kShortNameLength);
      DrawControlHighlighted(kFileNameField);
      Present();
      return kKeepScreen;
    case kFirstForm:
    case kSecondForm:
      ExportFileName.choice = CurrentControlIndex == kFirstForm ? 0 : 1;
      // Both boxes are redrawn, whichever was ticked before, and the tick is drawn last.
      DrawControl(kFirstForm);
      DrawControl(kSecondForm);
      DrawFormTick();
      Present();
      return kKeepScreen;
    case kFileDone:
      return Answer(kFileDone, kAccept);
    case kFileCancel:
      return Answer(kFileCancel, kCancel);
    default:
      return kKeepScreen;
  }
}

// Copies at most 8 characters and ends them, so the destination must have room for 9 bytes;
// STATISTICS becomes STATISTI.
void CopyName(char* destination, const char* source) {
  std::strncpy(destination, source, kShortNameLength);
  destination[kShortNameLength] = '\0';
}

}  // namespace

int ShowNotice(std::string_view line1, std::string_view line2, std::string_view line3, int wait) {
  // Goes through the installed services rather than straight to ShowNoticeBox, so callers get
  // whatever box was installed.
  return Ui().ShowNoticeBox(line1, line2, line3, wait);
}

int ShowNoticeBox(std::string_view line1, std::string_view line2, std::string_view line3, int wait) {
  // FrontImage serves as the store for the screen beneath, so its former contents are lost.
  CopyBytes(FrontImage, ScreenImage, kImageBytes);
  TgaImage picture;
  // If the picture cannot be loaded, the lines are drawn straight over the current screen.
  if (LoadTgaImage(GetDataRootPath() + "newscrns\\genmsg.tga", picture)) {
    CopyPicture(picture, kNoticeLeft, kNoticeTop);
  }
  const std::string lines[3] = {std::string(line1), std::string(line2), std::string(line3)};
  DrawNoticeLines(lines);
  PresentImage(ScreenImage, kImagePixels);
  if (wait == 1) WaitForNoticeInput();
  // ScreenImage is put back even when there was no wait. The notice then stays on the display
  // until the next present, which is how a message can stand during long work.
  CopyBytes(ScreenImage, FrontImage, kImageBytes);
  // Anything but 1 returns at once with the same value, leaving the display alone.
  if (wait != 1) return wait;
  PresentScreenImage(0);
  return 1;
}

uint32_t ShowYesNoBox(std::string_view line1, std::string_view line2, std::string_view line3) {
  yesNoLines[0] = line1;
  yesNoLines[1] = line2;
  yesNoLines[2] = line3;
  // The box is drawn into ScreenImage, so that is the image kept here; AskGeneralManagerName keeps
  // BackgroundImage instead.
  CopyBytes(FrontImage, ScreenImage, kImageBytes);
  uint32_t result = RunScreen(kYesNoBoxScreen);
  CopyBytes(ScreenImage, FrontImage, kImageBytes);
  return result;
}

uint32_t AskGeneralManagerName(TeamRecord& team) {
  nameTeam = &team;
  // The field starts with the team's name, not the present manager's. The zero fill ends the
  // copied text and clears what an earlier call left.
  std::memset(ManagerNameField, 0, sizeof ManagerNameField);
  std::memcpy(ManagerNameField, team.header.teamName, FieldLength(team.header.teamName));
  CopyBytes(FrontImage, BackgroundImage, kImageBytes);
  uint32_t result = RunScreen(kGmNameEntryScreen);
  CopyBytes(BackgroundImage, FrontImage, kImageBytes);
  nameTeam = nullptr;
  // The record changes on accept alone. The caller then gets kKeepScreen, so accepting looks like
  // staying on its own screen.
  if (result != kAccept) return result;
  // Copies the whole field with its zeros, so no tail of a longer old name remains.
  std::memcpy(team.header.generalManager.name, ManagerNameField, sizeof ManagerNameField);
  return kKeepScreen;
}

uint32_t AskPrintDestination(char* name) {
  // Tested before the screen runs, because PrintOptionsInit sets the Opt menu's masks anew.
  if ((Menus[kOptMenu].enabledMask & kOptPrintBit) == 0) return kKeepScreen;
  PrintDestination.destination = 0;
  CopyName(PrintDestination.name, "SCREEN");
  // The background is kept in a buffer of its own, so FrontImage is not touched by this function.
  std::vector<uint16_t> background(BackgroundImage, BackgroundImage + kImagePixels);
  uint32_t result = RunScreen(kPrintOptionsScreen);
  CopyBytes(BackgroundImage, background.data(), kImageBytes);
  // Cancel is reported as kKeepScreen, so the caller simply goes on; a menu choice is passed up
  // unchanged. In both cases name is left as it was.
  if (result == kCancel) return kKeepScreen;
  if (result != kAccept) return result;
  if (PrintDestination.destination == 1) {
    // A file chosen with an empty name falls back to SCREEN, since an empty name tells the caller
    // to use the printer.
    if (PrintDestination.name[0] == '\0') CopyName(PrintDestination.name, "SCREEN");
    CopyName(name, PrintDestination.name);
  } else {
    name[0] = '\0';
  }
  return kAccept;
}

uint32_t AskExportFileName(char* name) {
  // The caller's name is offered as the starting text, cut to 8 characters.
  CopyName(ExportFileName.name, name);
  uint32_t result = RunScreen(kFileNameScreen);
  if (result != kAccept) return result;
  // An emptied field keeps the caller's name instead of handing back an empty one.
  if (ExportFileName.name[0] != '\0') CopyName(name, ExportFileName.name);
  // The result carries the kind of statistics: 258 for historical, 259 for the season. Unlike
  // AskPrintDestination, this function returns kCancel as it is.
  return ExportFileName.choice == 0 ? 258 : 259;
}

// Has to run before any of the four screens is opened; the handlers of a screen are given as
// layout, init, cell text and event.
void RegisterDialogScreens() {
  DefineScreen(kYesNoBoxScreen, LayOutYesNo, YesNoInit, YesNoCellText, YesNoEvent);
  DefineScreen(kGmNameEntryScreen, LayOutManagerName, NameInit, NameCellText, NameEvent);
  DefineScreen(kPrintOptionsScreen, LayOutPrintOptions, PrintOptionsInit, PrintOptionsCellText, PrintOptionsEvent);
  DefineScreen(kFileNameScreen, LayOutFileName, FileNameInit, FileNameCellText, FileNameEvent);
}

}  // namespace vexo
