/*
 * Feeds one key code at a time to the text field and number field editors and compares both the
 * returned flag and the text left behind, starting each case from a fresh buffer.
 */
#include "main/ui/text_fields.h"

#include <gtest/gtest.h>

#include <string>

namespace vexo {
namespace {

struct Case {
  const char* before;
  uint32_t key;
  // A refused key must return 0 and also leave the text as it was, so this equals before in those
  // cases.
  int edited;
  const char* after;
};

TEST(TextFieldTest, KeysEditTheTextField) {
  const Case cases[] = {
      {"AB", 'C', 1, "ABC"},        {"AB", 'c', 1, "ABC"},  // stored as a capital
      {"AB", '7', 1, "AB7"},        {"AB", ' ', 1, "AB "},
      {"AB", 8, 1, "A"},            {"", 8, 0, ""},          // backspace on nothing
      {"ABCDEFGH", 'I', 0, "ABCDEFGH"},                      // a ninth character
      {"AB", '-', 0, "AB"},         {"AB", 1, 0, "AB"},      // minus, Enter
      {"AB", 27, 0, "AB"},          {"AB", 0x100 + 'A', 0, "AB"},  // Esc, a command code
      {"AB", 264, 0, "AB"},                                  // F8 is no backspace
  };
  for (const Case& c : cases) {
    // Eight characters plus the terminator. copy() writes no terminator, so the zero fill has to
    // supply it.
    char text[9] = {};
    std::string(c.before).copy(text, 8);
    EXPECT_EQ(ApplyKeyToTextField(text, c.key, 8), c.edited) << c.before << " " << c.key;
    EXPECT_STREQ(text, c.after) << c.before << " " << c.key;
  }
}

TEST(TextFieldTest, NumberFieldsTakeDigitsOnly) {
  const Case cases[] = {
      {"12", '3', 1, "123"}, {"12", 'A', 0, "12"}, {"12", ' ', 0, "12"},
      {"12", 8, 1, "1"},     {"123", '4', 0, "123"},
  };
  for (const Case& c : cases) {
    // The limit is three digits here, which is why "123" refuses '4'.
    char text[4] = {};
    std::string(c.before).copy(text, 3);
    EXPECT_EQ(ApplyKeyToNumberField(text, c.key, 3), c.edited) << c.before << " " << c.key;
    EXPECT_STREQ(text, c.after) << c.before << " " << c.key;
  }
}

}  // namespace
}  // namespace vexo
