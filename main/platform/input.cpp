#include "main/platform/input.h"

#include <cstring>
#include <deque>

#include "main/platform/backend.h"

namespace vexo {

uint8_t KeyStateTable[256];
uint8_t KeySeenTable[256];
uint16_t MouseButtonFlags = 0;
uint32_t PreviousMouseButtons = 0;
uint16_t MousePressesUnseen = 0;
int16_t PointerX = 0;
int16_t PointerY = 0;

namespace {

constexpr uint8_t kReleasedUnseen = 0x80;
constexpr int kFunctionKeyCount = 10;  // F1..F10 give 257..266
constexpr int kFunctionKeyCodeBase = 257;

// Typing keys in the order they went down, each press not yet reported. Only a poll in
// typed order takes them; a poll by code forgets them, so that a text field gets only
// keys pressed while a field takes keys.
std::deque<uint8_t> typedKeys;
// More presses than any field holds; past it a press is not kept.
constexpr size_t kTypedKeyLimit = 256;

bool IsTypingKey(int key) {
  return key == VK_BACK || key == VK_SPACE || (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z');
}

// Takes one reported key out of the table.
int Report(uint8_t key, int code) {
  KeyStateTable[key] = 0;
  return code;
}

int PollPriorityKey() {
  struct Priority {
    uint8_t key;
    int code;
  };
  static constexpr Priority kOrder[] = {
      {VK_ESCAPE, 27}, {VK_RETURN, 1}, {VK_TAB, 9}, {VK_ADD, 107}, {VK_SUBTRACT, 109}};
  for (const Priority& p : kOrder) {
    if (KeyStateTable[p.key]) return Report(p.key, p.code);
  }
  return 0;
}

// Every pressed function key is taken; the highest one is the result.
int PollFunctionKeys() {
  int code = 0;
  for (int i = 0; i < kFunctionKeyCount; ++i) {
    uint8_t key = static_cast<uint8_t>(VK_F1 + i);
    if (KeyStateTable[key]) code = Report(key, kFunctionKeyCodeBase + i);
  }
  return code;
}

int PollTypedKey() {
  if (typedKeys.empty()) return 0;
  uint8_t key = typedKeys.front();
  typedKeys.pop_front();
  return Report(key, key);
}

// In typed order the typing keys come from their own queue, never from the table.
int PollLowestKey(KeyOrder order) {
  for (int key = 0; key < 256; ++key) {
    if (order == KeyOrder::kTyped && IsTypingKey(key)) continue;
    if (KeyStateTable[key]) return Report(static_cast<uint8_t>(key), key);
  }
  return 0;
}

}  // namespace

void RecordKeyDown(uint32_t virtualKey) {
  if (virtualKey >= 256) return;
  KeyStateTable[virtualKey] = 1;
  KeySeenTable[virtualKey] = 0;
  if (IsTypingKey(static_cast<int>(virtualKey)) && typedKeys.size() < kTypedKeyLimit) {
    typedKeys.push_back(static_cast<uint8_t>(virtualKey));
  }
}

void RecordKeyUp(uint32_t virtualKey) {
  if (virtualKey >= 256 || KeyStateTable[virtualKey] == 0) return;
  if (KeySeenTable[virtualKey] != 0) {
    KeyStateTable[virtualKey] = 0;
    KeySeenTable[virtualKey] = 0;
  } else {
    KeyStateTable[virtualKey] |= kReleasedUnseen;  // the next poll still reports it
  }
}

int PollKeyCode(KeyOrder order) {
  int code = PollPriorityKey();
  if (code == 0) code = PollFunctionKeys();
  if (code == 0 && order == KeyOrder::kTyped) code = PollTypedKey();
  if (code == 0) code = PollLowestKey(order);
  if (order == KeyOrder::kByCode) typedKeys.clear();
  for (int key = 0; key < 256; ++key) {
    if (KeyStateTable[key] & kReleasedUnseen) KeyStateTable[key] = 0;
    // Saturates: a key held for 256 polls must not look unseen on release.
    if (KeyStateTable[key] && KeySeenTable[key] < 255) ++KeySeenTable[key];
  }
  return code;
}

void ClearKeyStates() {
  std::memset(KeyStateTable, 0, sizeof KeyStateTable);
  std::memset(KeySeenTable, 0, sizeof KeySeenTable);
  typedKeys.clear();
}

void SetLeftButtonDown() {
  MouseButtonFlags |= kLeftButton;
  MousePressesUnseen |= kLeftButton;
}
void ClearLeftButtonDown() { MouseButtonFlags &= ~kLeftButton; }
void SetRightButtonDown() {
  MouseButtonFlags |= kRightButton;
  MousePressesUnseen |= kRightButton;
}
void ClearRightButtonDown() { MouseButtonFlags &= ~kRightButton; }

void ClearMouseButtons() {
  MouseButtonFlags = 0;
  PreviousMouseButtons = 0;
  MousePressesUnseen = 0;
}

void SetCursorPos(int x, int y) {
  Backend().MoveCursor(x, y);
  PointerX = static_cast<int16_t>(x);
  PointerY = static_cast<int16_t>(y);
}

void PollCursorPosition() {
  PointerPosition p = Backend().CursorPosition();
  PointerX = static_cast<int16_t>(p.x);
  PointerY = static_cast<int16_t>(p.y);
}

void SetCursorShape(int index) {
  if (index < kCursorArrow || index > kCursorHand) return;
  Backend().SetCursorShape(index);
}

int CountJoysticks() { return Backend().JoystickCount(); }

bool ReadJoystickRange(int joystick, JoystickRange& range) { return Backend().ReadJoystick(joystick, range); }

}  // namespace vexo
