// Typing into a text field: one key code at a time, as the screens' event handlers get
// them (letters and digits as their capital codes, 32 the space, 8 backspace).
#pragma once

#include <cstddef>
#include <cstdint>

namespace vexo {

// Letters (stored as capitals), digits and the space are appended below maxLength;
// backspace removes the last character. 1 when the text changed, else 0. The buffer
// holds at least maxLength + 1 bytes.
int ApplyKeyToTextField(char* text, uint32_t keyCode, std::size_t maxLength);
// As above for digits only.
int ApplyKeyToNumberField(char* text, uint32_t keyCode, std::size_t maxLength);

}  // namespace vexo
