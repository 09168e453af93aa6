// The screen kit: a screen is laid out once from a readable list of controls, and its
// descriptor (picture list, controls, geometry pool, drag roles) and the art its
// background picture carries (labels, plates, the pop-up picture it draws) are kept with
// its slot of the screen table, where the data-root generator finds them.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "main/ui/screen_table.h"

namespace vexo {

// True when the current screen is the one the descriptor describes (a copy of a
// descriptor, such as a wrapper around its handlers, counts as the same screen).
bool SameScreen(const ScreenDescriptor* descriptor);

class ScreenLayout {
 public:
  ScreenLayout& Background(uint16_t picture);
  // The pop-up picture that Init draws without naming it in the picture list; the
  // generator paints the screen's controls and labels into it.
  ScreenLayout& PopupPicture(uint16_t picture);
  // A background that a redraw loads in place of the listed one to show another view of
  // the same controls; the generator paints the screen's art into it as well.
  ScreenLayout& ViewPicture(uint16_t picture);
  // A kind-6 box (hot area or text cell).
  ScreenLayout& Box(int left, int top, int width, int height, uint16_t style = 0xFFFF,
                    uint16_t highlight = 0xFFFF);
  // A kind-7 button: style 0 the bar button (height 0), 1 and 2 framed; its highlight
  // style is its style unless given.
  ScreenLayout& Button(int left, int top, int width, uint16_t style = 0, int height = 0, int highlight = -1);
  // A kind-5 list row with its cell separators.
  ScreenLayout& Row(int left, int top, int width, std::initializer_list<uint16_t> separators,
                    int height = 13, uint16_t style = 0xFFFF, uint16_t highlight = 0xFFFD);
  ScreenLayout& Row(int left, int top, int width, std::span<const uint16_t> separators, int height = 13,
                    uint16_t style = 0xFFFF, uint16_t highlight = 0xFFFD);
  ScreenLayout& Label(int x, int y, std::string text);
  ScreenLayout& LabelFrom(int x, int y, std::string text);
  ScreenLayout& LabelUpTo(int x, int y, std::string text);
  ScreenLayout& Plate(int left, int top, int width, int height, PlateLook look = PlateLook::kPanel);
  // The control just added gets no panel in the picture.
  ScreenLayout& Bare();
  // Drag roles of every control so far (one each); default none.
  ScreenLayout& Roles(std::vector<uint8_t> roles);
  // The screen has text fields: letters, digits, the space and backspace reach it in the
  // order typed, each press once (ScreenDescriptor::takesTyping).
  ScreenLayout& TakesTyping();

  // The descriptor; the layout must outlive it and take no more controls afterwards.
  const ScreenDescriptor& Finish(InitHandler init, CellTextHandler cellText, EventHandler event);

  const ScreenArt& Art() const { return art_; }
  const std::vector<ScreenLabel>& Labels() const { return art_.labels; }
  const std::vector<ScreenPlate>& Plates() const { return art_.plates; }
  uint32_t ControlCount() const { return static_cast<uint32_t>(controls_.size()) - (finished_ ? 1 : 0); }

 private:
  uint16_t Words(std::initializer_list<uint16_t> words) { return Words(std::span<const uint16_t>(words.begin(), words.size())); }
  uint16_t Words(std::span<const uint16_t> words);

  std::vector<ControlEntry> pictures_;
  std::vector<ControlEntry> controls_;
  std::vector<uint16_t> pool_;
  std::vector<uint8_t> roles_;
  ScreenArt art_;
  ScreenDescriptor descriptor_;
  bool takesTyping_ = false;
  bool finished_ = false;
};

using LayOutScreen = std::function<void(ScreenLayout&)>;

// Lays screen `number` out once (the first call runs layOut) and puts it into the screen
// table with its art; calling it again registers the same descriptor again. A number that
// another screen holds, or that another definition claimed, is refused with
// std::logic_error: two screens on one number is a programming error, found at start-up.
const ScreenDescriptor& DefineScreen(int number, const LayOutScreen& layOut, InitHandler init,
                                     CellTextHandler cellText, EventHandler event);

}  // namespace vexo
