/*
 * Collects a screen's pictures, controls and geometry words through chained calls, then freezes
 * them into a descriptor that points into the layout's own vectors. Controls hold indices into one
 * shared word pool, in the order they were added. DefineScreen keeps one layout per screen number,
 * fills and finishes it on the first call, and registers its descriptor and art in the screen
 * table on every call.
 */
#include "main/ui/screen_layout.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "main/ui/screen_runner.h"

namespace vexo {

// The address of the control list identifies the screen, since a copied descriptor shares that
// list but has an address of its own.
bool SameScreen(const ScreenDescriptor* descriptor) {
  return CurrentScreenDescriptor != nullptr && descriptor != nullptr &&
         CurrentScreenDescriptor->controls == descriptor->controls;
}

// Returns an index rather than a pointer, because the pool may move as it grows. After Finish the
// descriptor holds the pool's address, so growth is refused. With a background added first, its
// picture takes word 0 and a following box gets index 1 and words 1 to 6.
uint16_t ScreenLayout::Words(std::span<const uint16_t> words) {
  if (finished_) throw std::logic_error("screen layout changed after it was finished");
  uint16_t first = static_cast<uint16_t>(pool_.size());
  pool_.insert(pool_.end(), words.begin(), words.end());
  return first;
}

ScreenLayout& ScreenLayout::Background(uint16_t picture) {
  pictures_.push_back({kPictureBackground, Words({picture})});
  return *this;
}

ScreenLayout& ScreenLayout::PopupPicture(uint16_t picture) {
  art_.popupPicture = picture;
  return *this;
}

ScreenLayout& ScreenLayout::ViewPicture(uint16_t picture) {
  art_.viewPictures.push_back(picture);
  return *this;
}

ScreenLayout& ScreenLayout::Box(int left, int top, int width, int height, uint16_t style, uint16_t highlight) {
  // The words follow ControlWord, which puts top before left, although the parameters come left
  // first. ReadControlGeometry depends on this order.
  controls_.push_back({kControlBox, Words({style, static_cast<uint16_t>(top), static_cast<uint16_t>(left),
                                           static_cast<uint16_t>(width), static_cast<uint16_t>(height),
                                           highlight})});
  return *this;
}

ScreenLayout& ScreenLayout::Button(int left, int top, int width, uint16_t style, int height, int highlight) {
  controls_.push_back({kControlButton, Words({style, static_cast<uint16_t>(top), static_cast<uint16_t>(left),
                                              static_cast<uint16_t>(width), static_cast<uint16_t>(height),
                                              highlight < 0 ? style : static_cast<uint16_t>(highlight)})});
  return *this;
}

ScreenLayout& ScreenLayout::Row(int left, int top, int width, std::initializer_list<uint16_t> separators, int height,
                                uint16_t style, uint16_t highlight) {
  return Row(left, top, width, std::span<const uint16_t>(separators.begin(), separators.size()), height, style,
             highlight);
}

ScreenLayout& ScreenLayout::Row(int left, int top, int width, std::span<const uint16_t> separators, int height,
                                uint16_t style, uint16_t highlight) {
  // The separators enter the pool before the row's own words, so that their index is known. In an
  // empty pool three separators take words 0 to 2, and the row starts at word 3 with count 3 and
  // list index 0 as its last two words.
  uint16_t list = Words(separators);
  controls_.push_back({kControlListRow,
                       Words({style, static_cast<uint16_t>(top), static_cast<uint16_t>(left),
                              static_cast<uint16_t>(width), static_cast<uint16_t>(height), highlight,
                              static_cast<uint16_t>(separators.size()), list})});
  return *this;
}

ScreenLayout& ScreenLayout::Label(int x, int y, std::string text) {
  art_.labels.push_back({x, y, std::move(text), LabelAnchor::kCentre});
  return *this;
}

ScreenLayout& ScreenLayout::LabelFrom(int x, int y, std::string text) {
  art_.labels.push_back({x, y, std::move(text), LabelAnchor::kLeft});
  return *this;
}

ScreenLayout& ScreenLayout::LabelUpTo(int x, int y, std::string text) {
  art_.labels.push_back({x, y, std::move(text), LabelAnchor::kRight});
  return *this;
}

ScreenLayout& ScreenLayout::Plate(int left, int top, int width, int height, PlateLook look) {
  art_.plates.push_back({left, top, width, height, look});
  return *this;
}

ScreenLayout& ScreenLayout::Bare() {
  // After Finish the last entry is the end mark, so the index taken below would no longer name a
  // control.
  if (controls_.empty() || finished_) throw std::logic_error("no control to leave bare");
  art_.bareControls.push_back(static_cast<uint32_t>(controls_.size() - 1));
  return *this;
}

ScreenLayout& ScreenLayout::Roles(std::vector<uint8_t> roles) {
  // Replaces the whole list; Finish later fits its length to the controls.
  roles_ = std::move(roles);
  return *this;
}

ScreenLayout& ScreenLayout::TakesTyping() {
  if (finished_) throw std::logic_error("screen layout changed after it was finished");
  takesTyping_ = true;
  return *this;
}

// Only the first call builds the descriptor. Later calls ignore their handlers and return the one
// already built, which DefineScreen uses to notice a second claim.
const ScreenDescriptor& ScreenLayout::Finish(InitHandler init, CellTextHandler cellText, EventHandler event) {
  if (!finished_) {
    // Done before the end entry is added, so that each real control has one role: missing roles
    // become kDragNone and surplus ones are dropped.
    roles_.resize(controls_.size(), kDragNone);
    pictures_.push_back({kControlEnd, 0});
    controls_.push_back({kControlEnd, 0});
    finished_ = true;
    // The addresses are taken after the last push_back, since a growing vector may move its
    // contents.
    descriptor_ = {pictures_.data(), controls_.data(), pool_.data(), roles_.data(), init, cellText, event,
                   takesTyping_};
  }
  return descriptor_;
}

namespace {

// The layouts of the defined screens, one per number, laid out by their first definition.
std::unique_ptr<ScreenLayout> definedLayouts[kScreenCount];

bool SameHandlers(const ScreenDescriptor& d, InitHandler init, CellTextHandler cellText, EventHandler event) {
  return d.init == init && d.cellText == cellText && d.event == event;
}

}  // namespace

const ScreenDescriptor& DefineScreen(int number, const LayOutScreen& layOut, InitHandler init,
                                     CellTextHandler cellText, EventHandler event) {
  if (number < 0 || number >= kScreenCount)
    throw std::logic_error("screen number " + std::to_string(number) + " is outside the screen table");
  std::unique_ptr<ScreenLayout>& layout = definedLayouts[number];
  // A layout lives on the heap and stays in its slot, so the descriptor and art addresses given to
  // the screen table remain valid between calls.
  if (layout == nullptr) {
    layout = std::make_unique<ScreenLayout>();
    layOut(*layout);
    layout->Finish(init, cellText, event);
  }
  // On a repeated call this gives the descriptor with the handlers of the first definition. If
  // they differ from the ones passed now, another screen is claiming the number; if they match,
  // registering again also refills a slot that was emptied in between.
  const ScreenDescriptor& descriptor = layout->Finish(init, cellText, event);
  if (!SameHandlers(descriptor, init, cellText, event) || !RegisterScreen(number, &descriptor, &layout->Art()))
    throw std::logic_error("screen " + std::to_string(number) + " is claimed by two screens");
  return descriptor;
}

}  // namespace vexo
