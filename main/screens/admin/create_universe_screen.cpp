/*
 * Collects the names and the source in CreationForm and creates the universe from them on DONE.
 * CreateUniverseEvent offers each code to HandleCommonCode first; what is left goes to Event,
 * which passes it to a name field, a tick box or DONE. The form starts empty on each visit, and a
 * failed creation keeps it as filled in so the user can correct it.
 */
#include "main/screens/admin/create_universe_screen.h"

#include <memory>
#include <span>

#include "main/data/screen_numbers.h"
#include "main/data/text.h"
#include "main/platform/images.h"
#include "main/screens/admin/name_form_screen.h"
#include "main/screens/admin/universe_selection_screen.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/pictures.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_runner.h"

namespace vexo {

NewUniverseForm CreationForm;

namespace {

constexpr uint16_t kCreateMPicture = 41;  // "createm.cmp"
// The name field now highlighted, or kNoControl before the first one is used. It is kept apart
// from CurrentControlIndex so that the old field can be drawn plain when another takes over.
uint32_t Selected = kNoControl;

void DrawTick() {
  const TickPoint tick = CreationTickPoint(CreationForm);
  DrawTickMark(tick.x, tick.y);
}

void Redraw(int mode) {
  RedrawScreen(kCreateUniverseScreen, mode, kCreateMPicture, DrawTick);
  PresentRequestFlag = true;
}

void RedrawFromPicture() {
  Redraw(kRedrawReload);
  PresentScreenImage(0);
}

constexpr ScreenChrome kChrome{kCreateUniverseScreen, RedrawFromPicture};

void TypeIntoField(uint32_t field, uint32_t code) {
  if (field != Selected) {
    // The test keeps kNoControl from being drawn when no field was selected before.
    if (Selected < kNameFieldControls) DrawControl(Selected);
    Selected = field;
    DrawControlHighlighted(field);
  }
  // Only the low byte of the code is passed on as the character, and the field is drawn again only
  // when its text changed.
  if (TypeIntoNameField(CreationForm.names, static_cast<int>(field), code & 0xFF)) DrawControlHighlighted(field);
  PresentRequestFlag = true;
}

// The tick box's look changes with the choice: the whole form from the background.
void RedrawChoice() { Redraw(kRedrawRestore); }

uint32_t PickSource() {
  // The choice is blank while the list is open, so a result that leaves the screen does not keep
  // the copy chosen.
  CreationForm.choice = CreationChoice::kBlank;
  char folder[15] = {}, display[15] = {};
  uint8_t source = kNoSource;
  const uint32_t result = PickUniverse(folder, display, &source);
  if (result != kKeepScreen) return result;
  TakeSourcePick(CreationForm, FieldString(folder), FieldString(display), source);
  // TakeSourcePick ignores an empty pick, so after a cancelled list this chooses the copy again if
  // an earlier pick is still there.
  if (!CreationForm.sourceFolder.empty()) CreationForm.choice = CreationChoice::kFromSource;
  RedrawFromPicture();
  return kKeepScreen;
}

uint32_t Done() {
  DrawControlHighlighted(kCreateDone);
  PresentScreenImage(0);
  // Held on the heap because the record is large: its last name alone starts at offset 29601.
  auto record = std::make_unique<UniverseRecord>();
  PutFormNames(CreationForm, *record);
  const std::string source = CreationSource(CreationForm);
  // The checks run in order, so CreateUniverse is reached only with a record that CheckNewUniverse
  // accepted. The source is empty for the blank choice, even if one was picked earlier.
  if (!CheckNewUniverse(*record, CreationForm.choice, source) || !CreateUniverse(*record, source, CreationForm.source)) {
    RedrawChoice();
    return kKeepScreen;
  }
  return kUniverseCreated;
}

uint32_t Event(uint32_t control, uint32_t code) {
  if (control < kNameFieldControls) {
    TypeIntoField(control, code);
    return kKeepScreen;
  }
  // DONE also answers to codes other than a click, such as a key, while the tick boxes and their
  // labels need a click.
  if (code != kEventClick && control != kCreateDone) return kKeepScreen;
  switch (control) {
    case kBlankTickBox:
    case kBlankLabel:
      ToggleCreationChoice(CreationForm);
      RedrawChoice();
      return kKeepScreen;
    case kSourceTickBox:
    case kSourceLabel:
      return PickSource();
    case kCreateDone:
      return Done();
    default:
      return kKeepScreen;
  }
}

void CreateUniverseInit() {
  CurrentControlIndex = kNoControl;
  Selected = kNoControl;
  CreationForm = NewUniverseForm{};
  SetOptMenuMask(kOptMusicOnly);
  Redraw(kRedrawOver);
}

void CreateUniverseCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{kScreenTextSlot, 0, 255, 0, 0};
  const std::span<char> out(text, kCellTextSize);
  if (control < kNameFieldControls) CopyText(CreationForm.names.fields[control].data(), out);
  else if (control == kSourceNameBox) CopyText(ShownSourceName(CreationForm).c_str(), out);
  else if (control == kCreateDone) {
    a = CellAttributes{kMenuTitleSlot, 0, 255, 1, 0};
    CopyText("DONE", out);
  }
  ToUpperCase(text);
}

uint32_t CreateUniverseEvent(uint32_t code) {
  if (std::optional<uint32_t> common = HandleCommonCode(kChrome, code)) return *common;
  // These two codes must stop here: a name field would take them as typing, and DONE, which
  // accepts codes other than a click, would create a universe.
  if (code == kEventNone || code == kEventButtonHeld) return kKeepScreen;
  return Event(CurrentControlIndex, code);
}

// The order of the boxes gives the controls the numbers declared in the header: the name fields 0
// to 5, the tick boxes 6 and 7, the source's name 8, DONE 9, then the label areas, with the
// source's label 10 before the blank one 11.
void LayOutCreateUniverse(ScreenLayout& layout) {
  layout.Background(kCreateMPicture);
  LayOutNameFields(layout, {100, 140, 180});
  layout.Box(56, 227, 18, 16).Box(56, 261, 18, 16);  // the two tick boxes
  layout.Box(300, 262, 200, 13);                    // the source's name
  layout.Button(270, 400, 100);
  layout.Box(80, 261, 200, 16).Box(80, 227, 200, 16);  // their labels' areas
  layout.LabelFrom(84, 269, "A COPY OF THIS UNIVERSE:");
  layout.LabelFrom(84, 235, "A BLANK UNIVERSE");
}

}  // namespace

void RegisterCreateUniverseScreen() {
  DefineScreen(kCreateUniverseScreen, LayOutCreateUniverse, CreateUniverseInit, CreateUniverseCellText,
               CreateUniverseEvent);
}

}  // namespace vexo
