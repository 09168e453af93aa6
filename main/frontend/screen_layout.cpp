/*
 * Gathers a screen's pictures, controls and drag roles through chained calls and then freezes them
 * into one descriptor. Entries refer to their geometry by index into a shared pool of 16-bit
 * words, and raw pointers are taken only in Finish, when the lists have stopped growing. Labels
 * and plates stay out of the descriptor and are read through their own accessors.
 */
#include "main/frontend/screen_layout.h"

#include <stdexcept>

#include "main/ui/screen_runner.h"

namespace vexo {

// The address of the control list is the screen's identity, so two layouts with equal contents
// still differ. Null matches nothing, not even another null.
bool SameScreen(const ScreenDescriptor* descriptor) {
  return CurrentScreenDescriptor != nullptr && descriptor != nullptr &&
         CurrentScreenDescriptor->controls == descriptor->controls;
}

// Returns an index because the insert may move the pool. After one background word a box starts at
// 1 and the next control at 7. The index has 16 bits, which limits the pool's size.
uint16_t ScreenLayout::Words(std::initializer_list<uint16_t> words) {
  if (finished_) throw std::logic_error("screen layout changed after it was finished");
  uint16_t first = static_cast<uint16_t>(pool_.size());
  pool_.insert(pool_.end(), words);
  return first;
}

ScreenLayout& ScreenLayout::Background(uint16_t picture) {
  pictures_.push_back({kPictureBackground, Words({picture})});
  return *this;
}

ScreenLayout& ScreenLayout::Box(int left, int top, int width, int height, uint16_t style, uint16_t highlight) {
  // The pool order is top before left, the reverse of the parameters.
  controls_.push_back({kControlBox, Words({style, static_cast<uint16_t>(top), static_cast<uint16_t>(left),
                                           static_cast<uint16_t>(width), static_cast<uint16_t>(height),
                                           highlight})});
  return *this;
}

ScreenLayout& ScreenLayout::Button(int left, int top, int width, uint16_t style, int height) {
  // The last word, where a box has its highlight, repeats the style.
  controls_.push_back({kControlButton, Words({style, static_cast<uint16_t>(top), static_cast<uint16_t>(left),
                                              static_cast<uint16_t>(width), static_cast<uint16_t>(height),
                                              style})});
  return *this;
}

ScreenLayout& ScreenLayout::Row(int left, int top, int width, std::initializer_list<uint16_t> separators, int height,
                                uint16_t style, uint16_t highlight) {
  // The separators go in first so that the row can name their index: two of them at 10 put the
  // row's own words at 12.
  uint16_t list = Words(separators);
  controls_.push_back({kControlListRow,
                       Words({style, static_cast<uint16_t>(top), static_cast<uint16_t>(left),
                              static_cast<uint16_t>(width), static_cast<uint16_t>(height), highlight,
                              static_cast<uint16_t>(separators.size()), list})});
  return *this;
}

ScreenLayout& ScreenLayout::Label(int x, int y, std::string text) {
  labels_.push_back({x, y, std::move(text), LabelAnchor::kCentre});
  return *this;
}

ScreenLayout& ScreenLayout::LabelFrom(int x, int y, std::string text) {
  labels_.push_back({x, y, std::move(text), LabelAnchor::kLeft});
  return *this;
}

ScreenLayout& ScreenLayout::LabelUpTo(int x, int y, std::string text) {
  labels_.push_back({x, y, std::move(text), LabelAnchor::kRight});
  return *this;
}

ScreenLayout& ScreenLayout::Plate(int left, int top, int width, int height, PlateLook look) {
  plates_.push_back({left, top, width, height, look});
  return *this;
}

ScreenLayout& ScreenLayout::Roles(std::vector<uint8_t> roles) {
  roles_ = std::move(roles);
  return *this;
}

const ScreenDescriptor& ScreenLayout::Finish(InitHandler init, CellTextHandler cellText, EventHandler event) {
  if (!finished_) {
    // Missing roles are filled with none and surplus ones cut, before the end entry joins the
    // controls, so roles match real controls one to one.
    roles_.resize(controls_.size(), kDragNone);
    pictures_.push_back({kControlEnd, 0});
    controls_.push_back({kControlEnd, 0});
    finished_ = true;
    descriptor_ = {pictures_.data(), controls_.data(), pool_.data(), roles_.data(), init, cellText, event};
  }
  return descriptor_;
}

}  // namespace vexo
