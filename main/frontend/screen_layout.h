// Builds the static descriptor data of the front end's screens (picture list, controls,
// geometry pool, drag roles) from a readable list of controls, and keeps the texts that
// each screen's background picture carries so that the data-root generator can paint
// them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "main/ui/screen_table.h"

namespace vexo {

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

// True when the current screen is the one the descriptor describes (a copy of a
// descriptor, such as a wrapper around its handlers, counts as the same screen).
bool SameScreen(const ScreenDescriptor* descriptor);

class ScreenLayout {
 public:
  ScreenLayout& Background(uint16_t picture);
  // A kind-6 box (hot area or text cell).
  ScreenLayout& Box(int left, int top, int width, int height, uint16_t style = 0xFFFF,
                    uint16_t highlight = 0xFFFF);
  // A kind-7 button: style 0 the bar button (height 0), 1 and 2 framed.
  ScreenLayout& Button(int left, int top, int width, uint16_t style = 0, int height = 0);
  // A kind-5 list row with its cell separators.
  ScreenLayout& Row(int left, int top, int width, std::initializer_list<uint16_t> separators,
                    int height = 13, uint16_t style = 0xFFFF, uint16_t highlight = 0xFFFD);
  ScreenLayout& Label(int x, int y, std::string text);
  ScreenLayout& LabelFrom(int x, int y, std::string text);
  ScreenLayout& LabelUpTo(int x, int y, std::string text);
  ScreenLayout& Plate(int left, int top, int width, int height, PlateLook look = PlateLook::kPanel);
  // Drag roles of every control so far (one each); default none.
  ScreenLayout& Roles(std::vector<uint8_t> roles);

  // The descriptor; the layout must outlive it and take no more controls afterwards.
  const ScreenDescriptor& Finish(InitHandler init, CellTextHandler cellText, EventHandler event);

  const std::vector<ScreenLabel>& Labels() const { return labels_; }
  const std::vector<ScreenPlate>& Plates() const { return plates_; }
  uint32_t ControlCount() const { return static_cast<uint32_t>(controls_.size()) - (finished_ ? 1 : 0); }

 private:
  uint16_t Words(std::initializer_list<uint16_t> words);

  std::vector<ControlEntry> pictures_;
  std::vector<ControlEntry> controls_;
  std::vector<uint16_t> pool_;
  std::vector<uint8_t> roles_;
  std::vector<ScreenLabel> labels_;
  std::vector<ScreenPlate> plates_;
  ScreenDescriptor descriptor_;
  bool finished_ = false;
};

}  // namespace vexo
