/*
 * Lets the user browse drives and folders for a statistics file to import, and carries out the
 * text exports of a team or the universe. ImportStatsInit creates the state in Screen; Leave frees
 * it once an event ends the screen, and without it the text handler writes no text and the event
 * handler does nothing. Clicks pass from ImportStatsEvent through DispatchScreenEvent to
 * ActOnControl, which chooses the action by control number. The export commands do not use that
 * state: they ask for a name and a kind, write the file and report a failure.
 */
#include "main/screens/admin/import_screen.h"

#include <cctype>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "main/admin/import/import_files.h"
#include "main/admin/import/text_export.h"
#include "main/base/save_transaction.h"
#include "main/data/screen_numbers.h"
#include "main/data/text.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/platform/images.h"
#include "main/ui/controls.h"
#include "main/ui/dialogs.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/pictures.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"

namespace vexo {
namespace {

constexpr uint16_t kImportPicture = 68;  // "import.cmp"
constexpr int kRowsLeft = 143, kRowsTop = 270, kRowPitch = 14, kRowWidth = 337, kRowHeight = 13;
constexpr int kDriveTop = 197, kDriveSize = 22;
constexpr int kDriveLefts[kImportDriveButtons] = {186, 239, 292, 345};
constexpr int kBarX = 485, kBarTop = 284, kBarBottom = 386;
constexpr uint8_t kDriveColour = 82, kLabelColour = 18;
constexpr int kFirstDrive = 2;  // C:
constexpr uint8_t kNoDrive = 255;
// Indexed by control - kImportFirstLabel, one entry for each of the four label boxes in
// LayOutImportScreen.
constexpr const char* kKindLabels[] = {"Vexo Davermo 3", "Vexo Davermo 1996", "Eldrake", "Text File"};

struct ImportScreenState {
  ImportFileList list;
  uint32_t firstShown = 0;
  uint32_t thumbPercent = 0;
  uint8_t highlight = kNoHighlight;     // the list keeps its selection itself
  // Counts from the start of the list, not from the first visible row, so the mark moves with its
  // file on scrolling. It holds only for the listing it was made in.
  std::optional<std::size_t> selected;  // entry of the selected file
  uint8_t drive = kNoDrive;             // 2 C: .. 5 F:
  bool available[kImportDriveButtons] = {};
};
std::unique_ptr<ImportScreenState> Screen;

uint32_t EntryCount() { return static_cast<uint32_t>(Screen->list.entries().size()); }

// Built afresh for each use, so it works with the present entry count. Scroll relies on Apply
// carrying the new position through to Screen.
ScrollList FileList() {
  return ScrollList(VerticalBar(kBarTop, kBarBottom, kBarX), 0, kImportListRows, EntryCount(), Screen->firstShown,
                    Screen->thumbPercent, Screen->highlight);
}

std::optional<uint32_t> SelectedRow() {
  // An entry above the first row is ruled out before the unsigned subtraction, which would wrap.
  // With firstShown 10, entry 12 is row 2 and entry 9 has no row.
  if (!Screen->selected || *Screen->selected < Screen->firstShown) return std::nullopt;
  const std::size_t row = *Screen->selected - Screen->firstShown;
  return row < kImportListRows ? std::optional<uint32_t>(static_cast<uint32_t>(row)) : std::nullopt;
}

void DrawImportScreen(int mode, bool reset) {
  SetOptMenuMask(kOptMusicOnly);
  RestoreScreenPicture(kImportStatsScreen, mode, kImportPicture);
  // Has to precede SelectedRow and the drawing of the rows, since both read firstShown.
  if (reset) Screen->firstShown = Screen->thumbPercent = 0;
  DrawBottomBar();
  const std::optional<uint32_t> selectedRow = SelectedRow();
  for (uint32_t c = 0; c < kImportControlCount; ++c) {
    // Drive 3 gives 3 - 2 = 1, the second drive button. For controls before the drive buttons the
    // unsigned subtraction wraps to a huge number and so matches no drive.
    const bool currentDrive = c - kImportFirstDriveButton == static_cast<uint32_t>(Screen->drive - kFirstDrive);
    if (c == selectedRow || currentDrive) DrawControlHighlighted(c);
    else DrawControl(c);
  }
  FileList().Draw();
  DrawMenuBar(ActiveMenuBar);
}

void RedrawAndPresent(int mode, bool reset) {
  DrawImportScreen(mode, reset);
  PresentScreenImage(0);
}

void TellCutListing() {
  Ui().ShowNoticeBox("THE FOLDER HOLDS TOO MUCH:", "ONLY THE FIRST " + std::to_string(kImportListLimit),
                     "ENTRIES ARE LISTED.", 1);
}

uint32_t ClickRow(uint32_t row) {
  const std::size_t entry = Screen->firstShown + row;
  // Rows below the last entry can be clicked too and do nothing.
  if (entry >= EntryCount()) return kKeepScreen;
  if (!Screen->list.entries()[entry].folder()) {
    Screen->selected = entry;
  } else {
    // Dropped before the folder is opened, because the same index would mean another entry in the
    // new listing.
    Screen->selected.reset();
    if (!Screen->list.Open(entry)) TellCutListing();
  }
  RedrawAndPresent(kRedrawRestore, false);
  return kKeepScreen;
}

uint32_t ChooseDrive(uint32_t button) {
  const uint32_t index = button - kImportFirstDriveButton;
  // The button of an unavailable drive leaves the current drive, listing and selection as they
  // are.
  if (!Screen->available[index]) return kKeepScreen;
  Screen->drive = static_cast<uint8_t>(kFirstDrive + index);
  Screen->selected.reset();
  if (!Screen->list.Start(ImportDriveRoot(Screen->drive))) TellCutListing();
  // Passing true shows the new listing from its top, whatever the scroll position was before.
  RedrawAndPresent(kRedrawRestore, true);
  return kKeepScreen;
}

uint32_t ImportSelected() {
  if (!Screen->selected) return kKeepScreen;
  // Shown before the import starts, because ImportFile returns only with its outcome and nothing
  // here is drawn meanwhile.
  DrawControlHighlighted(kImportButton);
  PresentScreenImage(0);
  const ImportOutcome outcome = ImportFile(Screen->list.entries()[*Screen->selected].path);
  DrawControl(kImportButton);
  PresentScreenImage(0);
  if (outcome.imported) Ui().ShowNoticeBox("", "IMPORTING COMPLETE", "", 1);
  else Ui().ShowNoticeBox(outcome.notice[0], outcome.notice[1], outcome.notice[2], 1);
  RedrawAndPresent(kRedrawRestore, false);
  return kKeepScreen;
}

uint32_t Scroll(uint32_t code) {
  FileList().Apply(code, false);
  // A file scrolled out of the rows loses its selection: scrolling back does not mark it again,
  // and IMPORT does nothing until a file is chosen.
  if (!SelectedRow()) Screen->selected.reset();
  RedrawAndPresent(kRedrawRestore, false);
  return kKeepScreen;
}

// The tests run in rising order and rely on the drive buttons following the rows directly. The
// label boxes match none of them and keep the screen.
uint32_t ActOnControl(uint32_t control) {
  if (control < kImportListRows) return ClickRow(control);
  if (control < kImportFirstDriveButton + kImportDriveButtons) return ChooseDrive(control);
  if (control == kImportButton) return ImportSelected();
  if (control >= kScrollKnobDrag && control <= kScrollUp) return Scroll(control);
  return kKeepScreen;
}

void RedrawAfterHelp() { RedrawAndPresent(kRedrawReload, true); }

constexpr ScreenChrome kChrome{kImportStatsScreen, RedrawAfterHelp};

// A press off the menu bar goes to the scroll bar first; a hit acts as a click on its
// ScrollCode.
bool OnScrollBar() { return FileList().HitTest(); }

// The list goes with the screen.
uint32_t Leave(uint32_t result) {
  // DispatchScreenEvent has already returned when this runs, so no click handler is still using
  // the state being freed.
  if (result != kKeepScreen) Screen.reset();
  return result;
}

std::string Capitals(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char may hold.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The prompt's answer as a statistics choice; nothing for a cancel or a menu choice.
std::optional<int> AskExport(char (&name)[9], uint32_t& result) {
  // 258 and 259 are the two statistics choices. 257 becomes kKeepScreen, and any other code stays
  // in `result` for the caller to return as it is.
  result = AskExportFileName(name);
  if (result == 258) return kHistoricalStatistics;
  if (result == 259) return kSeasonStatistics;
  if (result == 257) result = kKeepScreen;
  return std::nullopt;
}

// The failure text comes from LastFileFailure, so this must follow the write directly, before
// another file operation. The reason is cut to 40 characters, and the screen is kept either way.
uint32_t Exported(bool written, const std::string& stem) {
  if (!written) {
    Ui().ShowNoticeBox("CANNOT WRITE " + Capitals(stem) + ".TXT",
                       Capitals(DescribeFileFailure(LastFileFailure())).substr(0, 40), "", 1);
  }
  return kKeepScreen;
}

void CopyName(char (&name)[9], const std::string& text) { CopyText(text.c_str(), std::span<char>(name)); }

}  // namespace

void ImportStatsInit() {
  Screen = std::make_unique<ImportScreenState>();
  // Drives 2 to 5 are asked once, here; one that becomes available later is not offered until the
  // screen is opened again.
  for (uint32_t d = 0; d < kImportDriveButtons; ++d) Screen->available[d] = ImportDriveAvailable(kFirstDrive + static_cast<int>(d));
  CurrentControlIndex = kNoControl;
  DrawImportScreen(kRedrawOver, true);
}

void ImportStatsCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  const std::span<char> out(text, kCellTextSize);
  // Set ahead of the null test so that the caller gets valid attributes even without a screen
  // state.
  a = CellAttributes{kScreenTextSlot, 0, 0, 0, 0};
  if (Screen == nullptr) return;
  if (control < kImportListRows) {
    const std::size_t entry = Screen->firstShown + control;
    if (entry < EntryCount()) CopyText(ImportRowText(Screen->list.entries()[entry], Screen->list.root(), Screen->drive).c_str(), out);
  } else if (control < kImportFirstDriveButton + kImportDriveButtons) {
    const uint32_t d = control - kImportFirstDriveButton;
    a = CellAttributes{kSubheadSlot, kDriveColour, 0, 1, 0};
    // Button 1 gives 'C' + 1, "D:". The letter is copied only for an available drive.
    const char letter[3] = {static_cast<char>('C' + d), ':', '\0'};
    if (Screen->available[d]) CopyText(letter, out);
  } else if (control == kImportButton) {
    a.alignment = 1;
    CopyText("IMPORT", out);
  } else if (control < kImportControlCount) {
    a.colour = kLabelColour;
    CopyText(kKindLabels[control - kImportFirstLabel], out);
  }
}

uint32_t ImportStatsEvent(uint32_t code) {
  if (Screen == nullptr) return kKeepScreen;
  return Leave(DispatchScreenEvent(kChrome, {.click = ActOnControl, .onScrollBar = OnScrollBar}, code));
}

uint32_t ExportTeamTextCommand(TeamRecord& team) {
  char name[9] = {};
  CopyName(name, DefaultTeamExportName(team.header));
  uint32_t result = 0;
  const std::optional<int> choice = AskExport(name, result);
  if (!choice) return result;
  const std::string stem = ExportFileStem(name, kTeamExportFallback);
  return Exported(WriteTeamTextFile(team, stem, *choice), stem);
}

uint32_t ExportUniverseTextCommand() {
  char name[9] = {};
  // Dereferenced without a test, so a universe must be loaded before this command runs.
  CopyName(name, DefaultUniverseExportName(*CurrentUniverse));
  uint32_t result = 0;
  const std::optional<int> choice = AskExport(name, result);
  if (!choice) return result;
  const std::string stem = ExportFileStem(name, kUniverseExportFallback);
  return Exported(WriteUniverseTextFile(stem, *choice), stem);
}

namespace {

// Boxes are added in the order of the control numbers that ActOnControl and ImportStatsCellText
// expect: rows, drives, IMPORT, then the labels.
void LayOutImportScreen(ScreenLayout& layout) {
  layout.Background(kImportPicture);
  for (uint32_t r = 0; r < kImportListRows; ++r)
    layout.Row(kRowsLeft, kRowsTop + kRowPitch * static_cast<int>(r), kRowWidth, {}, kRowHeight);
  for (int left : kDriveLefts) layout.Button(left, kDriveTop, kDriveSize, 1, kDriveSize);
  layout.Button(270, 451, 100);
  for (int k = 0; k < 4; ++k) layout.Box(kRowsLeft, 96 + 14 * k, kRowWidth, kRowHeight);
  layout.Label(320, 80, "IMPORT STATS");
  layout.Label(320, 180, "CHOOSE A DRIVE");
  layout.Label(320, 255, "CHOOSE A FILE OR OPEN A FOLDER");
}

}  // namespace

void RegisterImportScreens() {
  DefineScreen(kImportStatsScreen, LayOutImportScreen, ImportStatsInit, ImportStatsCellText, ImportStatsEvent);
}

}  // namespace vexo
