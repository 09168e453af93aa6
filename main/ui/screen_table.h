// The screen table: every screen of the program is one descriptor addressed by a fixed
// screen number 0..138.
//
// A descriptor is static data: the screen's pictures, its controls with their geometry
// in a pool of 16-bit words, the drag roles of its controls and three handlers (Init
// draws the screen, CellText gives the text and style of one cell, Event reacts to one
// input event). The runner (screen_runner.h) shows screens by number.
//
// Screens join the table through DefineScreen (screen_layout.h), which keeps with the
// descriptor the art of the screen's background picture. Each screen folder offers one
// registration function that defines the folder's screens.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "main/base/le.h"
#include "main/data/text.h"

namespace vexo {

inline constexpr int kScreenCount = 139;
inline constexpr uint32_t kNoControl = 255;

// A LeavingCode with this bit keeps the screen running.
inline constexpr uint32_t kKeepScreen = 0x4000;
inline constexpr uint32_t kAccept = 256;
inline constexpr uint32_t kCancel = 257;

// ScreenEventCode values that the poller produces besides key codes.
inline constexpr uint32_t kEventNone = 0;
inline constexpr uint32_t kEventClick = 1;
inline constexpr uint32_t kEventRightClick = 570;
inline constexpr uint32_t kEventButtonHeld = 1537;
inline constexpr uint32_t kEventEscape = 27;
inline constexpr uint32_t kEventScreenshot = 264;  // F8

enum ControlKind : uint16_t {
  kControlEnd = 0,
  kPictureBackground = 1,  // in a picture list
  kControlListRow = 5,
  kControlBox = 6,
  kControlButton = 7,
  kControlToggle = 12,
};

struct ControlEntry {
  uint16_t kind = kControlEnd;
  uint16_t poolIndex = 0;  // first of the entry's words in the geometry pool
};

// Pool words of a control, from its pool index.
enum ControlWord {
  kWordStyle = 0,
  kWordTop = 1,
  kWordLeft = 2,
  kWordWidth = 3,
  kWordHeight = 4,
  kWordHighlightStyle = 5,
  kWordSeparatorCount = 6,  // list rows
  kWordSeparatorList = 7,   // list rows: pool index of the separator x positions
};

// Drag roles (bit 7 carries no meaning).
enum DragRole : uint8_t { kDragNone = 0, kDragSource = 1, kDragTarget = 2, kDragBoth = 3 };

// What a CellText handler fills for one cell, in this order.
struct CellAttributes {
  uint8_t fontSlot = 0;        // 255 draws no text
  uint8_t colour = 0;          // colour code
  uint8_t shadow = 0;
  uint8_t alignment = 0;       // 0 left, 1 centred, 2 right, 100 centred on a cleared cell
  uint8_t printAlignment = 0;  // on a printed page
};
static_assert(sizeof(CellAttributes) == 5);

inline constexpr int kCellTextSize = 180;

// A cell's text buffer as the span the text writers fill.
inline std::span<char> CellOut(char* text) { return std::span<char>(text, kCellTextSize); }

// A fixed-width record field as a cell's text.
template <std::size_t N>
void CopyFieldToCell(const char (&field)[N], char* text) {
  CopyText(FieldString(field).c_str(), CellOut(text));
}

using InitHandler = void (*)();
// (control index, cell index, attributes out, text out of kCellTextSize bytes, empty on entry)
using CellTextHandler = void (*)(uint32_t control, uint32_t cell, CellAttributes& attributes,
                                 char* text);
using EventHandler = uint32_t (*)(uint32_t eventCode);

struct ScreenDescriptor {
  const ControlEntry* pictures = nullptr;  // ended by kind 0
  const ControlEntry* controls = nullptr;  // ended by kind 0
  const uint16_t* pool = nullptr;
  const uint8_t* dragRoles = nullptr;      // one per control
  InitHandler init = nullptr;
  CellTextHandler cellText = nullptr;
  EventHandler event = nullptr;
  // The screen has text fields: its keys come in typed order (KeyOrder::kTyped).
  bool takesTyping = false;
};

// A text painted into a screen's background picture: centred on (x, y), or, anchored
// left, starting at x, or, anchored right, ending at x, and centred on row y (a name
// beside the box it names).
enum class LabelAnchor : uint8_t { kCentre, kLeft, kRight };
struct ScreenLabel {
  int x = 0, y = 0;
  std::string text;
  LabelAnchor anchor = LabelAnchor::kCentre;
};

// A shape painted into a screen's background picture that is no control: a light plate
// (where a picture or a group of texts stands) or the sunken track a slider runs in.
// kSelected: a gold face over a control's panel, the tab of the page a picture shows.
enum class PlateLook : uint8_t { kPanel, kTrack, kSelected };
struct ScreenPlate {
  int x = 0, y = 0, width = 0, height = 0;
  PlateLook look = PlateLook::kPanel;
};

// What the background art of a screen carries beyond its controls.
struct ScreenArt {
  std::vector<ScreenLabel> labels;
  std::vector<ScreenPlate> plates;
  int popupPicture = -1;  // a pop-up that Init draws without listing it; -1 none
  // Backgrounds a redraw loads in place of the listed one: other views of the same
  // controls, which carry the same art.
  std::vector<int> viewPictures;
  // Controls the picture shows no panel for: hot areas laid over other controls, and
  // boxes whose text stands on a plate of its own.
  std::vector<uint32_t> bareControls;
  bool IsBare(uint32_t control) const { return std::ranges::find(bareControls, control) != bareControls.end(); }
};

// Puts a screen and its art into its slot; null empties the slot. A slot that holds a
// different descriptor is not taken over: false, and the slot stays as it was (a stand-in
// for a test empties the slot first). Numbers outside 0..138 are refused.
bool RegisterScreen(int number, const ScreenDescriptor* descriptor, const ScreenArt* art = nullptr);
// The slot's descriptor, or null for an empty slot or a number outside the table.
const ScreenDescriptor* FindScreen(int number);
// The slot's art, or null where the slot holds none.
const ScreenArt* FindScreenArt(int number);

// Number of controls before the end entry; 0 for a null list.
uint32_t CountControls(const ControlEntry* controls);

// A control's place on the screen, read from its pool words.
struct ControlGeometry {
  uint16_t kind = kControlEnd;
  uint16_t style = 0, top = 0, left = 0, width = 0, height = 0, highlightStyle = 0;
  uint16_t separatorCount = 0;
  const uint16_t* separators = nullptr;  // list rows: separatorCount x positions
};
ControlGeometry ReadControlGeometry(const ScreenDescriptor& screen, uint32_t control);

}  // namespace vexo
