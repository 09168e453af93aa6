/*
 * Runs the player editor pages from lists of cells: a cell's kind decides where its control is
 * laid out, what text it shows and what an event does to it. EditorPageInit stores the page in
 * `current`, which the text and event handlers read, so it has to run before them. Edits go
 * straight into the working copy behind EditedPlayer; DONE checks and stores that copy, and
 * RESTORE overwrites it with SavedPlayer. Buttons and tabs answer with page codes, which
 * RunEditorPage maps to screens.
 */
#include "main/screens/admin/editor_page.h"

#include <algorithm>
#include <span>
#include <utility>

#include "main/data/screen_numbers.h"
#include "main/data/text.h"
#include "main/platform/images.h"
#include "main/screens/admin/player_editor.h"
#include "main/screens/team/card_texts.h"
#include "main/screens/team/player_card.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/portraits.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_runner.h"
#include "main/ui/text_fields.h"
#include "main/ui/text_format.h"

namespace vexo {

uint8_t ActiveEditControl = kNoControl;
char NumberEntryBuffer[10] = {};
uint32_t EditBattingSituation = 0;
uint32_t EditPitchingSituation = 0;

namespace {

// Positions in IdentityCells(): 0 is the portrait and 4 the PORT cell. A cell inserted ahead of
// PORT would shift it, and this number would have to follow.
constexpr uint32_t kPortraitControl = 0, kPortraitNumberControl = 4;
constexpr int kPortraitX = 42, kPortraitY = 86;
constexpr uint8_t kLeft = 0, kCentre = 1, kRight = 2;
constexpr uint8_t kModes = 3;
// A quality cell stands this many controls after its pitch's type.
constexpr uint32_t kTypeToQuality = 4;
// Pitch types from this value on count as having no name, which is what BlankQuality tests.
constexpr uint8_t kFirstNamelessPitch = 10;

// Borrowed, not copied: the page given to EditorPageInit has to outlive its screen. The handlers
// use the pointer without a null test.
const EditorPage* current = nullptr;

// The player the page shows: the working copy, or a blank one while no player is chosen
// (as the screen pictures are taken).
PlayerRecord& Player() {
  // Static so that the returned reference stays valid after the call. It is writable and shared by
  // all calls made while no player is chosen.
  static PlayerRecord blank{};
  return EditedPlayer != nullptr ? *EditedPlayer : blank;
}

EditorCell Cell(CellKind kind, std::string label = {}) {
  EditorCell c;
  c.kind = kind;
  c.label = std::move(label);
  return c;
}

// Built on the first call and shared by the pages. The position in the list is the control number,
// so it must keep exactly kIdentityControls (13) entries: PageCell indexes it without a bounds
// check and LayOutIdentity pairs cells 1 to 12 with its 12 places. The NothingCell holds number 10
// so that POS and POS2 stay 11 and 12.
const std::vector<EditorCell>& IdentityCells() {
  static const std::vector<EditorCell> cells = [] {
    EditorCell lastName = Cell(CellKind::kText, "LAST NAME"), firstName = Cell(CellKind::kText, "FIRST NAME");
    lastName.field = {"lastName", 0, EditPart::kWhole, 12};
    firstName.field = {"firstName", 0, EditPart::kWhole, 8};
    return std::vector<EditorCell>{
        StepCell("", Stepper::kPortrait),
        lastName,
        firstName,
        NumberCell("NO", {"cardNumber", 0, EditPart::kWhole, 2}),
        NumberCell("PORT", {"portraitNumber", 0, EditPart::kWhole, 3, 0, EditRule::kPortrait}),
        NumberCell("YEAR", {"statsYear", 0, EditPart::kWhole, 4}),
        NumberCell("AGE", {"age", 0, EditPart::kWhole, 2}),
        NumberCell("EXP", {"experience", 0, EditPart::kWhole, 2}),
        StepCell("BATS", Stepper::kBats),
        StepCell("THRW", Stepper::kThrows),
        NothingCell(),
        StepCell("POS", Stepper::kPosition),
        StepCell("POS2", Stepper::kSecondPosition),
    };
  }();
  return cells;
}

// Every screen but the batting situations one gets the pitching variable, so code that may run on
// a page without situations asks Situation() instead, which answers 0 there.
uint32_t& ShownSituation() {
  return current->screen == kEditBattingSituationsScreen ? EditBattingSituation : EditPitchingSituation;
}
// The stored number is cut to kSituationCount - 1, which keeps it usable as a field index in
// FieldOf and as the situation given to CardCellText.
int Situation() {
  const bool paged = current->screen == kEditBattingSituationsScreen || current->screen == kEditPitchingSituationsScreen;
  return paged ? static_cast<int>(std::min<uint32_t>(ShownSituation(), kSituationCount - 1)) : 0;
}

// The field of a cell with the shown situation as its index where it is situational.
EditField FieldOf(const EditorCell& c) {
  EditField f = c.field;
  if (c.situational) f.index = static_cast<uint32_t>(Situation());
  return f;
}

// Asked for both display and typing: a closed cell shows "-" in CellText and ignores keys in
// ControlEvent. The position is read afresh each time, so stepping POS to catcher opens the cell
// for keys at once, while its text follows when it is next drawn.
bool Open(const EditorCell& c) {
  switch (c.only) {
    case OnlyWhen::kCatcherFirst: return Player().position1 == kCatcher;
    case OnlyWhen::kCatcherSecond: return Player().position2 == kCatcher;
    case OnlyWhen::kAlways: break;
  }
  return true;
}

// A quality of pitches 2..4 whose pitch has no name is shown blank.
bool BlankQuality(const EditorCell& c) {
  if (c.field.name != "pitchQualities") return false;
  // Each index covers two pitches, low nibble first: index 1 with the high nibble gives k = 1 * 2
  // + 1 = 3, the fourth pitch. The first pitch, k = 0, is not blanked whatever its type.
  const int k = static_cast<int>(c.field.index) * 2 + (c.field.part == EditPart::kHighNibble ? 1 : 0);
  return k > 0 && PitchTypeOf(Player(), k) >= kFirstNamelessPitch;
}

// The search starts after the identity cells. A page without a matching cell yields kNoControl, so
// DrawMarks can run on pages that lack tabs, modes or situations.
uint32_t ControlOf(CellKind kind, uint32_t value) {
  for (uint32_t c = kIdentityControls; c < PageControlCount(*current); ++c) {
    const EditorCell& cell = PageCell(*current, c);
    if (cell.kind == kind && cell.value == value) return c;
  }
  return kNoControl;
}

// The page's tab, the mode button of the player's mode and the situation shown.
void DrawMarks() {
  if (const uint32_t tab = ControlOf(CellKind::kTab, current->code); tab != kNoControl) DrawControlHighlighted(tab);
  // A stored mode above 2 is treated as 2, so the last mode button is marked instead of none.
  if (const uint32_t mode = ControlOf(CellKind::kMode, std::min<uint8_t>(Player().battedBallData, kModes - 1));
      mode != kNoControl)
    DrawControlHighlighted(mode);
  if (const uint32_t s = ControlOf(CellKind::kSituation, static_cast<uint32_t>(Situation())); s != kNoControl)
    DrawControlHighlighted(s);
  PresentRequestFlag = true;
}

void DrawPlayerPortrait() { DrawPortrait(Player().portraitNumber.get(), kPortraitY, kPortraitX); }

void DrawMarksAndPortrait() {
  DrawMarks();
  DrawPlayerPortrait();
}

void RedrawAfterHelp() {
  RedrawScreen(current->screen, kRedrawReload, current->picture, DrawMarksAndPortrait);
  PresentScreenImage(0);
}

// Mode 0: every control, the marks and the portrait over the page as it stands.
void RedrawControls() {
  for (uint32_t c = 0; c < PageControlCount(*current); ++c) DrawControl(c);
  // The marks come after the controls because DrawControl draws a control plain and would undo a
  // highlight made earlier; the portrait likewise follows control 0.
  DrawMarksAndPortrait();
}

// The page's own code is tested before the named pages, so code 257 reads RESTORE on the batting
// page itself and EDIT BATTING on the others. A code that matches no test reads EDIT FIELDING.
const char* ButtonText(uint32_t code) {
  if (code == kAccept) return "DONE";
  if (code == current->code) return "RESTORE";
  if (code == kEditBattingPage) return "EDIT BATTING";
  if (code == kEditPitchingPage) return "EDIT PITCHING";
  return "EDIT FIELDING";
}

// The digit is the distance from the side's first page: 259 gives '1' + 2, "BAT 3", and 261 gives
// '1' + 1, "PIT 2".
std::string TabText(uint32_t code) {
  const bool batting = code < kEditPitchingPage;
  return std::string(batting ? "BAT " : "PIT ") + char('1' + (code - (batting ? kEditBattingPage : kEditPitchingPage)));
}

// Changes `alignment` only for pitch types, whose names stand at the left; the other steps keep
// what CellText chose. The portrait has no text because DrawPlayerPortrait draws it.
std::string StepText(const EditorCell& c, uint8_t& alignment) {
  char text[16] = {};
  const PlayerRecord& p = Player();
  switch (c.stepper) {
    case Stepper::kPortrait: return {};
    case Stepper::kBats: CopyHandLetter(BatsSide(p), text); break;
    case Stepper::kThrows: return ThrowsHand(p) == kThrowsRight ? "R" : "L";
    case Stepper::kPosition: CopyPositionAbbreviation(p.position1, text); break;
    case Stepper::kSecondPosition: CopyPositionAbbreviation(p.position2, text); break;
    case Stepper::kPitchType:
      alignment = kLeft;
      CopyPitchTypeName(PitchTypeOf(p, c.stepIndex), text);
      break;
    // The shift binds tighter than the &, so this reads one bit: availability 8 with stepIndex 3
    // gives 8 >> 3 & 1 = 1, shown as "Y".
    case Stepper::kAvailability: return (p.availability >> c.stepIndex & 1) ? "Y" : "N";
  }
  return text;
}

// The text of a cell and how it stands in its box.
std::string CellText(uint32_t control, const EditorCell& c, uint8_t& alignment) {
  const PlayerRecord& p = Player();
  alignment = control < kIdentityControls ? kCentre : kRight;
  switch (c.kind) {
    case CellKind::kText:
      alignment = kLeft;
      // Both results are dereferenced untested, so a kText cell must name an entry of
      // kPlayerFields that ReadFieldText can read.
      return *ReadFieldText(&p, *FindRecordField(kPlayerFields, c.field.name));
    case CellKind::kNumber:
      if (control == kPortraitNumberControl) alignment = kLeft;
      // The catcher test goes first, so a closed cell shows "-", while the quality of a nameless
      // pitch stays empty.
      if (!Open(c)) return "-";
      if (BlankQuality(c)) return {};
      return EditFieldText(p, FieldOf(c));
    case CellKind::kSum: {
      // Adds the field's values at index 0 and 1; one that cannot be read counts as 0. The field
      // name itself must exist, since `f` is not tested.
      const RecordField* f = FindRecordField(kPlayerFields, c.field.name);
      char text[16] = {};
      FormatUnsigned(static_cast<uint32_t>(ReadFieldValue(&p, *f, 0).value_or(0) + ReadFieldValue(&p, *f, 1).value_or(0)),
                     text);
      return text;
    }
    case CellKind::kShow: {
      // The player card's own code formats the working copy, so a value shown here follows the
      // edits as soon as its cell is drawn again.
      const CardCell shown = CardCellText(current->cardScreen, c.value, p, Situation());
      return shown.text;
    }
    case CellKind::kStep: return StepText(c, alignment);
    case CellKind::kSituation: alignment = kLeft; return CardSituationName(static_cast<int>(c.value));
    case CellKind::kButton:
    case CellKind::kMode:
    case CellKind::kTab:
    case CellKind::kNothing: break;
  }
  return {};
}

// A control taking its first event after another one took keys: the page is drawn
// plain again, then the control takes the keys with an empty entry.
void Activate(uint32_t control) {
  // Staying on the same control keeps its partly typed number; only a change of control empties
  // the buffer.
  if (control == ActiveEditControl) return;
  if (ActiveEditControl != kNoControl) {
    // Starts at 1 because the portrait is not redrawn here. RedrawControls, which does draw
    // control 0, puts the portrait back over it.
    for (uint32_t c = 1; c < PageControlCount(*current); ++c) DrawControl(c);
    DrawMarks();
  }
  ActiveEditControl = static_cast<uint8_t>(control);
  NumberEntryBuffer[0] = '\0';
}

void Step(uint32_t control, const EditorCell& c) {
  PlayerRecord& p = Player();
  switch (c.stepper) {
    case Stepper::kPortrait:
      StepPortrait(p);
      DrawPlayerPortrait();
      // The step changes the portrait number too, so the PORT cell is drawn again with it.
      DrawControl(kPortraitNumberControl);
      break;
    case Stepper::kBats: StepBats(p); break;
    case Stepper::kThrows: ToggleThrows(p); break;
    case Stepper::kPosition: StepPosition(p); break;
    case Stepper::kSecondPosition: StepSecondPosition(p); break;
    case Stepper::kPitchType:
      // A new type can blank or reveal the quality of its pitch, so the quality cell is redrawn
      // along with the type. This relies on a page listing its four pitch types directly before
      // their four qualities, in the same order.
      StepPitchType(p, c.stepIndex);
      NormalizePitches(p);
      DrawControl(control + kTypeToQuality);
      break;
    case Stepper::kAvailability: ToggleAvailability(p, c.stepIndex); break;
  }
  if (control != kPortraitControl) DrawControl(control);
  PresentRequestFlag = true;
  // With no current control, EditorPageEvent ignores further keys until a control is chosen again.
  CurrentControlIndex = kNoControl;
}

void TypeInto(uint32_t control, const EditorCell& c, uint32_t key) {
  bool changed = false;
  if (c.kind == CellKind::kText) {
    const RecordField* f = FindRecordField(kPlayerFields, c.field.name);
    // Names are edited in place: the field's offset is added to the start of the record, so each
    // key changes the working copy directly, without passing through NumberEntryBuffer.
    char* name = reinterpret_cast<char*>(&Player()) + f->offset;
    name[f->width - 1] = '\0';  // a name that fills its field is cut, never read past it
    changed = ApplyKeyToTextField(name, key, c.field.digits) != 0;
  } else {
    changed = TypeIntoNumberField(Player(), FieldOf(c), NumberEntryBuffer, key);
    if (changed && control == kPortraitNumberControl) DrawPlayerPortrait();
  }
  if (key == 0) return;
  DrawControlHighlighted(control);
  // Besides renewing the highlights, this raises PresentRequestFlag, which asks for the new text
  // to be presented.
  DrawMarks();
}

// Presents at once so that the pressed button is seen before the check, the commit or the page
// change that follows.
uint32_t Press(uint32_t control, uint32_t code) {
  DrawControlHighlighted(control);
  PresentScreenImage(0);
  return code;
}

// DONE: the check, then the commit, and the picker for the next player.
uint32_t Done(uint32_t control) {
  Press(control, kAccept);
  // The batting situations page checks only the line of the situation now shown; the other pages
  // check the player as a whole.
  const int passed = current->screen == kEditBattingSituationsScreen
                         ? ValidateSituationLine(*EditedPlayer, Situation())
                         : ValidateEditedPlayer(*EditedPlayer);
  // On a failed check nothing is stored: the button is drawn plain again and the page's own code
  // is returned.
  if (passed == 0) {
    DrawControl(control);
    return current->code;
  }
  // The commit has to come before the picker, because after it EditedPlayer is read as the newly
  // picked player.
  StoreEditedPlayer(*PlayerPageTeam, PlayerPageIndex, *EditedPlayer, RecalculateRatings == 1);
  CurrentControlIndex = kNoControl;
  const uint32_t result = PickNextPlayerToEdit(EditorTeamSlot);
  if (result != kKeepScreen) return result;
  // kKeepScreen from the picker means that no other screen was asked for, so the player's side
  // decides the page: 260 for a pitcher, 257 for anyone else.
  return IsPitcher(*EditedPlayer) ? kEditPitchingPage : kEditBattingPage;
}

uint32_t Button(uint32_t control, const EditorCell& c) {
  if (c.value == kAccept) return Done(control);
  // The button carrying the page's own code is RESTORE. It copies the whole record, so edits made
  // on the other pages since SavedPlayer was taken are lost as well.
  if (c.value == current->code) {
    *EditedPlayer = *SavedPlayer;
    return current->code;
  }
  return Press(control, c.value);
}

// Unlike in Button, the page's own code means no change here: the tab is marked again and the
// edits stay.
uint32_t Tab(uint32_t control, const EditorCell& c) {
  if (c.value == current->code) {
    DrawControlHighlighted(control);
    return kKeepScreen;
  }
  return c.value;
}

uint32_t ControlEvent(uint32_t control, uint32_t code) {
  const EditorCell& c = PageCell(*current, control);
  const uint32_t key = code & 0xFF;
  // Runs for every kind of cell, so a click on a button, tab or label also ends a number entry and
  // empties its buffer.
  Activate(control);
  switch (c.kind) {
    case CellKind::kText:
    case CellKind::kNumber:
      if (Open(c)) TypeInto(control, c, key);
      return kKeepScreen;
    // A step acts on whichever code arrives, key or click, whereas buttons, tabs, modes and
    // situation labels need kEventClick.
    case CellKind::kStep:
      Step(control, c);
      return kKeepScreen;
    case CellKind::kButton: return code == kEventClick ? Button(control, c) : kKeepScreen;
    case CellKind::kTab: return code == kEventClick ? Tab(control, c) : kKeepScreen;
    case CellKind::kMode:
      if (code == kEventClick) {
        Player().battedBallData = static_cast<uint8_t>(c.value);
        // Marks only add highlights, so everything is drawn plain first; otherwise the previous
        // mode's button would stay lit.
        RedrawControls();
      }
      return kKeepScreen;
    case CellKind::kSituation:
      if (code == kEventClick) {
        // Moves the index that FieldOf and CardCellText use, so all cells have to be redrawn. The
        // player is not changed.
        ShownSituation() = c.value;
        RedrawControls();
      }
      return kKeepScreen;
    case CellKind::kShow:
    case CellKind::kSum:
    case CellKind::kNothing: break;
  }
  return kKeepScreen;
}

// Columns of value cells below the portrait, left of the situation labels where the page
// has them.
struct ValueGrid {
  int left, width, rows;
};
constexpr int kValuesTop = 226, kRowPitch = 15, kCellHeight = 13, kBoxWidth = 80;

void LayOutIdentity(ScreenLayout& layout) {
  layout.Box(kPortraitX, kPortraitY, kPortraitWidth, kPortraitHeight).Bare();
  struct Place {
    int x, y, w;
  };
  // In the order of controls 1 to 12, the first row of five at y 84 and the second of seven at y
  // 124.
  constexpr Place kPlaces[12] = {{190, 84, 124}, {324, 84, 90},  {424, 84, 34},  {468, 84, 44},
                                 {522, 84, 50},  {190, 124, 34}, {234, 124, 34}, {278, 124, 34},
                                 {322, 124, 34}, {366, 124, 34}, {410, 124, 44}, {464, 124, 44}};
  for (uint32_t c = 1; c < kIdentityControls; ++c) {
    const Place& at = kPlaces[c - 1];
    layout.Box(at.x, at.y, at.w, 14, kBoxRestore, kBoxWhite);
    const std::string& label = IdentityCells()[c].label;
    // Only control 10, the NothingCell, has no label. The others are labelled at the middle of the
    // box and 8 above its top: LAST NAME at x 190 + 124 / 2 = 252, y 76.
    if (label.empty()) layout.Bare();
    else layout.Label(at.x + at.w / 2, at.y - 8, label);
  }
}

}  // namespace

EditorCell ShowCell(std::string label, uint32_t cardCell) {
  EditorCell c = Cell(CellKind::kShow, std::move(label));
  c.value = cardCell;
  return c;
}

EditorCell SumCell(std::string label, std::string_view field) {
  EditorCell c = Cell(CellKind::kSum, std::move(label));
  c.field.name = field;
  return c;
}

EditorCell NumberCell(std::string label, EditField field, OnlyWhen only) {
  EditorCell c = Cell(CellKind::kNumber, std::move(label));
  c.field = field;
  c.only = only;
  return c;
}

// At bats and batters faced are stored by the plain rule, the remaining counts by kSituationCount.
// The index 0 is a placeholder that FieldOf replaces with the situation shown.
EditorCell SituationCountCell(std::string label, std::string_view field) {
  const bool atBats = field == "situationAtBats" || field == "situationBattersFaced";
  EditorCell c =
      NumberCell(std::move(label), {field, 0, EditPart::kWhole, 3, 0, atBats ? EditRule::kPlain : EditRule::kSituationCount});
  c.situational = true;
  return c;
}

EditorCell StepCell(std::string label, Stepper stepper, uint8_t index) {
  EditorCell c = Cell(CellKind::kStep, std::move(label));
  c.stepper = stepper;
  c.stepIndex = index;
  return c;
}

EditorCell ButtonCell(uint32_t code) {
  EditorCell c = Cell(CellKind::kButton);
  c.value = code;
  return c;
}

EditorCell ModeCell(uint32_t mode) {
  EditorCell c = Cell(CellKind::kMode);
  c.value = mode;
  return c;
}

EditorCell TabCell(uint32_t code) {
  EditorCell c = Cell(CellKind::kTab);
  c.value = code;
  return c;
}

// Reads page.code for the last button, so the code must be set before the call. The order of the
// cells is the order of the buttons from left to right.
void AddButtonsAndModes(EditorPage& page, uint32_t other1, uint32_t other2) {
  for (uint32_t code : {kAccept, other1, other2, page.code}) page.cells.push_back(ButtonCell(code));
  for (uint32_t mode = 0; mode < 3; ++mode) page.cells.push_back(ModeCell(mode));
}

// Takes the first page code of a side: 260 adds tabs for 260, 261 and 262.
void AddTabs(EditorPage& page, uint32_t first) {
  for (uint32_t code = first; code < first + 3; ++code) page.cells.push_back(TabCell(code));
}

EditorCell SituationCell(uint32_t situation) {
  EditorCell c = Cell(CellKind::kSituation);
  c.value = situation;
  return c;
}

EditorCell NothingCell() { return Cell(CellKind::kNothing); }

// A number past the last cell yields an empty kNothing cell, which has no text and ignores events.
// The reference points into page.cells, so that vector must not grow while it is in use.
const EditorCell& PageCell(const EditorPage& page, uint32_t control) {
  static const EditorCell kNone;
  if (control < kIdentityControls) return IdentityCells()[control];
  const uint32_t k = control - kIdentityControls;
  return k < page.cells.size() ? page.cells[k] : kNone;
}

uint32_t PageControlCount(const EditorPage& page) {
  return kIdentityControls + static_cast<uint32_t>(page.cells.size());
}

bool TypeIntoNumberField(PlayerRecord& player, const EditField& field, char* buffer, uint32_t key) {
  // Deleting the last digit leaves an empty buffer and returns false, so the player keeps the
  // value stored before.
  if (ApplyKeyToNumberField(buffer, key, field.digits) == 0 || buffer[0] == '\0') return false;
  // The value is stored after every key: typing 2 then 5 stores 2 and then 25. When
  // StoreFieldEntry answers true the buffer is emptied, so the next digit begins a new number.
  if (StoreFieldEntry(player, field, ParseSignedInteger(buffer))) buffer[0] = '\0';
  return true;
}

void EditorPageInit(const EditorPage& page) {
  // Set first because DrawScreenFrame draws through DrawMarksAndPortrait, which reads `current`.
  current = &page;
  SetOptMenuMask(kOptMusicOnly);
  CurrentControlIndex = kNoControl;
  // The pages share these two variables, so without the reset digits typed on one page could run
  // on into the next.
  ActiveEditControl = kNoControl;
  NumberEntryBuffer[0] = '\0';
  DrawScreenFrame(DrawMarksAndPortrait);
}

void EditorPageCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  const std::span<char> out(text, kCellTextSize);
  const EditorCell& c = PageCell(*current, control);
  if (c.kind == CellKind::kButton || c.kind == CellKind::kMode || c.kind == CellKind::kTab) {
    a = CellAttributes{kMenuTitleSlot, 0, 255, kCentre, kCentre};
    constexpr const char* kModeNames[kModes] = {"NONE", "RATINGS", "LINES"};
    if (c.kind == CellKind::kButton) CopyText(ButtonText(c.value), out);
    else if (c.kind == CellKind::kMode) CopyText(kModeNames[c.value % kModes], out);
    else CopyText(TabText(c.value).c_str(), out);
    return;
  }
  a = CellAttributes{kScreenTextSlot, 0, 255, kRight, kRight};
  // Drawing can change the working copy here: the pitches are normalized before any cell of this
  // page is read, so types and qualities are shown from the same state.
  if (current->screen == kEditPitchingScreen) NormalizePitches(Player());
  CopyText(CellText(control, c, a.alignment).c_str(), out);
  // Copied only now, because CellText may have changed the alignment. The capitals made next
  // affect the shown copy, not the stored name.
  a.printAlignment = a.alignment;
  ToUpperCase(text);
}

uint32_t EditorPageEvent(uint32_t code) {
  const ScreenChrome chrome{.screen = current->screen, .redraw = RedrawAfterHelp};
  if (std::optional<uint32_t> common = HandleCommonCode(chrome, code)) return *common;
  // ControlEvent keeps just the low byte as the key, so codes from 256 up are stopped here and not
  // mistaken for one. The null test matters because Done and Button use EditedPlayer directly.
  if (code == kEventNone || code >= 256 || EditedPlayer == nullptr) return kKeepScreen;
  const uint32_t control = CurrentControlIndex;
  // Also turns away kNoControl, which Step and EditorPageInit leave behind.
  if (control >= PageControlCount(*current)) return kKeepScreen;
  return ControlEvent(control, code);
}

void LayOutEditorPage(const EditorPage& page, ScreenLayout& layout) {
  layout.Background(page.picture).TakesTyping();
  // The identity boxes come first and the page's cells follow in list order, matching the control
  // numbers that PageCell resolves.
  LayOutIdentity(layout);
  const bool situations = std::ranges::any_of(page.cells, [](const EditorCell& c) { return c.kind == CellKind::kSituation; });
  int values = 0;
  for (const EditorCell& c : page.cells)
    values += c.kind == CellKind::kShow || c.kind == CellKind::kSum || c.kind == CellKind::kNumber ||
              c.kind == CellKind::kStep;
  const int columns = static_cast<int>(page.columns);
  // Rows are rounded up: 20 values in 3 columns need (20 + 2) / 3 = 7. A column is (470 - 10) / 3
  // = 153 wide beside situation labels and (630 - 10) / 3 = 206 without them. page.columns must
  // not be 0.
  const ValueGrid grid{10, ((situations ? 470 : 630) - 10) / columns, (values + columns - 1) / columns};
  int value = 0, button = 0, mode = 0, tab = 0, situation = 0;
  for (const EditorCell& c : page.cells) {
    switch (c.kind) {
      case CellKind::kButton:
        layout.Button(40 + 150 * button++, 436, 120, 2, 15);
        break;
      case CellKind::kMode:
        if (mode == 0) layout.Label(316, 160, "SITUATIONAL DATA");
        layout.Box(190 + 90 * mode++, 170, 84, 16, kBoxRestore, kBoxBlue);
        break;
      case CellKind::kTab:
        layout.Box(470 + 56 * tab++, 40, 50, 18, kBoxRestore, kBoxBlue);
        break;
      case CellKind::kSituation:
        layout.Box(490, 200 + 17 * situation++, 130, 15, kBoxRestore, kBoxBlue);
        break;
      default: {
        // Fills a column downwards before starting the next. With 7 rows and width 153, value 8
        // lands in column 1, row 1: x = 10 + 153 + 153 - 80 - 4 = 232, y = 226 + 15 = 241.
        const int x = grid.left + grid.width * (value / grid.rows) + grid.width - kBoxWidth - 4;
        const int y = kValuesTop + kRowPitch * (value % grid.rows);
        layout.Box(x, y, kBoxWidth, kCellHeight, kBoxRestore, kBoxWhite);
        if (!c.label.empty()) layout.LabelUpTo(x - 6, y + 7, c.label);
        ++value;
      }
    }
  }
}

uint32_t RunEditorPage(uint32_t code) {
  // Indexed by code - 257, so the order must follow the page codes: 260 picks entry 3, the
  // pitching screen.
  static constexpr int kScreens[] = {kEditBattingScreen,  kEditBattingStatsScreen,  kEditBattingSituationsScreen,
                                     kEditPitchingScreen, kEditPitchingStatsScreen, kEditPitchingSituationsScreen,
                                     kEditFieldingScreen};
  // A code that is not an editor page goes back unchanged, so a caller may pass in any result.
  if (code < kEditBattingPage || code > kEditFieldingPage) return code;
  if (code == kEditBattingSituationsPage) EditBattingSituation = 0;
  if (code == kEditPitchingSituationsPage) EditPitchingSituation = 0;
  return RunScreen(kScreens[code - kEditBattingPage]);
}

}  // namespace vexo
