/*
 * Edits six universe names in a working copy, Form, so that nothing reaches the loaded universe
 * from here. StartNameForm must run first: it records which screen is running and fills Form.
 * NameFormEvent then sends keys to the current field, refills Form on RESTORE, and on DONE passes
 * the names to the running screen's own done function. The layout order fixes the control numbers
 * the handlers test.
 */
#include "main/screens/admin/name_form_screen.h"

#include <span>

#include "main/data/text.h"
#include "main/platform/images.h"
#include "main/screens/admin/universe_names_form.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/pictures.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_runner.h"

namespace vexo {
namespace {

// Kept for the whole run, as both screens refill them at their start.
UniverseNameForm Form;
// The field drawn highlighted, or kNoControl. It is kept apart from CurrentControlIndex so that
// TypeIntoField can tell when the field changes and clear the old highlight.
uint32_t Selected = kNoControl;
// Points at the caller's NameFormScreen without copying it, so that object must live as long as
// the screen runs.
const NameFormScreen* Running = nullptr;

void RedrawAfterHelp() {
  RedrawScreen(Running->number, kRedrawReload, Running->picture);
  PresentScreenImage(0);
}

ScreenChrome Chrome() { return ScreenChrome{Running->number, RedrawAfterHelp}; }

void Restore() {
  Form = NameFormOf(LoadedUniverseNames());
  Selected = kNoControl;
  // Redrawing every control shows the refilled names and also removes the highlight of the field
  // that was selected.
  for (uint32_t c = 0; c < kNameFormControlCount; ++c) DrawControl(c);
  PresentRequestFlag = true;
}

// The field clicked last takes the key; a newly chosen field is highlighted.
void TypeIntoField(uint32_t field, uint32_t code) {
  if (field != Selected) {
    // Selected is kNoControl before the first field is chosen, and then there is no old highlight
    // to remove.
    if (Selected < kNameFieldControls) DrawControl(Selected);
    Selected = field;
    DrawControlHighlighted(field);
  }
  if (TypeIntoNameField(Form, static_cast<int>(field), code & 0xFF)) DrawControlHighlighted(field);
  PresentRequestFlag = true;
}

}  // namespace

void StartNameForm(const NameFormScreen& screen) {
  Running = &screen;
  CurrentControlIndex = kNoControl;
  Selected = kNoControl;
  SetOptMenuMask(kOptMusicOnly);
  // Form is filled before the frame is drawn, because NameFormCellText reads its text from Form.
  Form = NameFormOf(LoadedUniverseNames());
  DrawScreenFrame();
}

UniverseNameBuffers NameFormNames() { return NamesOfForm(Form); }

void NameFormCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{kScreenTextSlot, 0, 255, 0, 0};
  const std::span<char> out(text, kCellTextSize);
  if (control < kNameFieldControls) {
    CopyText(Form.fields[control].data(), out);
  } else if (control == kNameFormDone || control == kNameFormRestore) {
    a = CellAttributes{kMenuTitleSlot, 0, 255, 1, 0};
    CopyText(control == kNameFormDone ? "DONE" : "RESTORE", out);
  }
  ToUpperCase(text);
}

uint32_t NameFormEvent(uint32_t code) {
  if (std::optional<uint32_t> common = HandleCommonCode(Chrome(), code)) return *common;
  // These two codes must stop here, since any other code that gets past the common handling acts
  // on the current control.
  if (code == kEventNone || code == kEventButtonHeld) return kKeepScreen;
  const uint32_t control = CurrentControlIndex;
  if (control < kNameFieldControls) {
    TypeIntoField(control, code);
  } else if (control == kNameFormDone) {
    DrawControlHighlighted(kNameFormDone);
    PresentScreenImage(0);
    return Running->done(NamesOfForm(Form));
  } else if (control == kNameFormRestore) {
    Restore();
    // With RESTORE still current, the next key would run it again and wipe what was typed since.
    CurrentControlIndex = kNoControl;
  }
  return kKeepScreen;
}

void LayOutNameFields(ScreenLayout& layout, const std::array<int, 3>& tops) {
  constexpr const char* kNames[3] = {"UNIVERSE NAME", "FIRST LEAGUE NAME", "SECOND LEAGUE NAME"};
  constexpr int kNameLeft = 150, kNameWidth = 200, kShortLeft = 420, kShortWidth = 70, kHeight = 13;
  layout.TakesTyping();
  // Each row adds its long name and then its short name, so row r holds controls 2r and 2r + 1;
  // the second league's short name is control 5.
  for (int row = 0; row < 3; ++row) {
    layout.Box(kNameLeft, tops[row], kNameWidth, kHeight, kBoxRestore, kBoxWhite);
    layout.Box(kShortLeft, tops[row], kShortWidth, kHeight, kBoxRestore, kBoxWhite);
    layout.LabelFrom(kNameLeft, tops[row] - 12, kNames[row]);
    layout.LabelFrom(kShortLeft, tops[row] - 12, "SHORT NAME");
  }
}

void LayOutNameForm(ScreenLayout& layout, uint16_t picture) {
  layout.Background(picture);
  // The fields come before the two buttons, which makes DONE control 6 and RESTORE control 7.
  LayOutNameFields(layout, {130, 200, 270});
  layout.Button(200, 360, 100);
  layout.Button(340, 360, 100);
}

}  // namespace vexo
