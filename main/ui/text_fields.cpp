#include "main/ui/text_fields.h"

#include <cstring>

namespace vexo {

namespace {

constexpr char kBackspace = 8;
// Codes from 256 on are commands (function keys, menu choices), never characters,
// though their low byte may look like one (F8 is 264: a backspace).
constexpr uint32_t kFirstCommandCode = 256;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

int ApplyKey(char* text, char c, std::size_t maxLength, bool (*accepted)(char)) {
  std::size_t length = std::strlen(text);
  if (c == kBackspace) {
    if (length == 0) return 0;
    text[length - 1] = '\0';
    return 1;
  }
  if (!accepted(c) || length >= maxLength) return 0;
  text[length] = c;
  text[length + 1] = '\0';
  return 1;
}

}  // namespace

int ApplyKeyToTextField(char* text, uint32_t keyCode, std::size_t maxLength) {
  if (keyCode >= kFirstCommandCode) return 0;
  char c = static_cast<char>(keyCode & 0xFF);
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return ApplyKey(text, c, maxLength,
                  [](char k) { return IsCapital(k) || IsDigit(k) || k == ' '; });
}

int ApplyKeyToNumberField(char* text, uint32_t keyCode, std::size_t maxLength) {
  if (keyCode >= kFirstCommandCode) return 0;
  return ApplyKey(text, static_cast<char>(keyCode & 0xFF), maxLength, IsDigit);
}

}  // namespace vexo
