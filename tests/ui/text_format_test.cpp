/*
 * Pins the exact text that the formatters write into caller-supplied buffers, from plain numbers
 * to dates, codes and player names, and then checks case conversion, integer parsing and the test
 * for figures. Most tests walk a table of inputs and expected strings and share no state. Edge
 * values sit beside the ordinary ones: zero, the largest and smallest integers, codes beyond the
 * tables and buffers too small for the result.
 */
#include "main/ui/text_format.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace vexo {
namespace {

struct NumberCase {
  uint32_t n;
  const char* text;
};

TEST(FormatUnsignedTest, WritesDigitsWithoutLeadingZeros) {
  // Only the first element names its type. The compiler deduces the list's element type from it,
  // since the bare braces after it give nothing to deduce from.
  for (auto [n, text] : {NumberCase{0, "0"}, {7, "7"}, {10, "10"}, {99999, "99999"},
                         {100000, "100000"}, {4294967295u, "4294967295"}}) {
    char out[16];
    EXPECT_EQ(FormatUnsigned(n, out), std::strlen(text));
    EXPECT_STREQ(out, text) << n;
  }
}

TEST(FormatUnsignedTest, CutsToTheBufferAndTerminates) {
  // Filled with 'x' so that a terminator the formatter failed to write would show. Four bytes
  // leave room for three digits, and the leading ones are kept.
  char out[4] = {'x', 'x', 'x', 'x'};
  EXPECT_EQ(FormatUnsigned(12345, out), 3u);
  EXPECT_STREQ(out, "123");
  // With no room even for a terminator, the count is 0 and nothing may be written.
  EXPECT_EQ(FormatUnsigned(5, std::span<char>()), 0u);
}

TEST(FormatOrdinalTest, PicksTheSuffix) {
  // 11, 12 and 13 take TH, but 111 and 112 follow their last digit.
  for (auto [n, text] : {NumberCase{1, "1ST"}, {2, "2ND"}, {3, "3RD"}, {4, "4TH"}, {0, "0TH"},
                         {11, "11TH"}, {12, "12TH"}, {13, "13TH"}, {21, "21ST"}, {22, "22ND"},
                         {103, "103RD"}, {111, "111ST"}, {112, "112ND"}}) {
    char out[16];
    FormatOrdinal(n, out);
    EXPECT_STREQ(out, text) << n;
  }
}

TEST(FormatFixedPointTest, PutsThePointBeforeTheLastDigits) {
  struct Case {
    uint32_t n;
    unsigned decimals;
    const char* text;
  };
  // The value is n divided by 10 to the power of decimals. A zero whole part is left out, while
  // the decimals are padded: 7 with 3 gives ".007". With 0 decimals there is no point.
  for (auto [n, d, text] : {Case{345, 3, ".345"}, {1345, 3, "1.345"}, {5, 1, ".5"},
                            {0, 3, ".000"}, {345, 2, "3.45"}, {1000, 3, "1.000"}, {7, 3, ".007"},
                            {99999, 5, ".99999"}, {12, 0, "12"}, {123456, 3, "123.456"}}) {
    char out[16];
    FormatFixedPoint(n, d, out);
    EXPECT_STREQ(out, text) << n << " " << d;
  }
}

TEST(FormatThousandsTest, GroupsByThree) {
  struct Case {
    int32_t n;
    const char* text;
  };
  // Zero gives an empty string. INT32_MIN is here because its magnitude, 2147483648, does not fit
  // in an int32_t, so a plain signed negation would overflow.
  for (auto [n, text] : {Case{0, ""}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"},
                         {-1500, "-1,500"}, {-7, "-7"}, {INT32_MIN, "-2,147,483,648"}}) {
    char out[20];
    FormatThousands(n, out);
    EXPECT_STREQ(out, text) << n;
  }
}

TEST(SmallFormattersTest, DashPercentRange) {
  char out[16];
  FormatCountOrDash(0, out);
  EXPECT_STREQ(out, "-");
  FormatCountOrDash(12, out);
  EXPECT_STREQ(out, "12");
  FormatPercent(45, out);
  EXPECT_STREQ(out, "45%");
  FormatRange(3, 5, out);
  EXPECT_STREQ(out, "3-5");
  // "123-456" needs eight bytes; three hold two characters and the terminator.
  char small[3];
  FormatRange(123, 456, small);
  EXPECT_STREQ(small, "12");
}

TEST(SeasonDateTest, NamesMonthAndDay) {
  struct Case {
    unsigned day;
    const char* full;
    const char* shortForm;
  };
  // Days count from 0 at April 1. April's 30 days put May 1 at day 30, and May's 31 put June 1 at
  // 61. Days past the end of the year stay in December: 65535 - 244 + 1 = 65292.
  for (auto [day, full, shortForm] :
       {Case{0, "APRIL 1", "APR 1"}, {29, "APRIL 30", "APR 30"}, {30, "MAY 1", "MAY 1"},
        {60, "MAY 31", "MAY 31"}, {61, "JUNE 1", "JUN 1"}, {243, "NOVEMBER 30", "NOV 30"},
        {244, "DECEMBER 1", "DEC 1"}, {65535, "DECEMBER 65292", "DEC 65292"}}) {
    char out[24];
    FormatSeasonDate(day, out);
    EXPECT_STREQ(out, full) << day;
    FormatShortSeasonDate(day, out);
    EXPECT_STREQ(out, shortForm) << day;
  }
}

TEST(CodeTextsTest, PositionsHandsAndPitches) {
  char out[16];
  // The index is the position code, so the order of this table matters.
  const char* positions[] = {"P",  "C",  "1B", "2B",    "3B",   "SS",   "LF",   "CF",
                             "RF", "DH", "OF", "IF", "OF/IF", "C/OF", "C/IF", "C/FB"};
  for (unsigned code = 0; code < 16; ++code) {
    CopyPositionAbbreviation(code, out);
    EXPECT_STREQ(out, positions[code]);
  }
  CopyPositionAbbreviation(16, out);
  EXPECT_STREQ(out, "?");
  CopyPositionAbbreviation(255, out);
  EXPECT_STREQ(out, "?");

  // Hand code 200 gives the same letter as 2, so an unexpected value still yields text.
  for (auto [hand, text] : {std::pair<uint8_t, const char*>{0, "L"}, {1, "R"}, {2, "S"}, {200, "S"}}) {
    CopyHandLetter(hand, out);
    EXPECT_STREQ(out, text);
  }
  // Codes without a name, both inside the range (3) and past it (10 and up), give an empty string,
  // unlike the "?" of the positions.
  for (auto [type, text] : {std::pair<uint8_t, const char*>{0, "FASTBALL"}, {3, ""}, {4, "SLIDER"},
                            {9, "KNUCKLER"}, {10, ""}, {12, ""}, {255, ""}}) {
    CopyPitchTypeName(type, out);
    EXPECT_STREQ(out, text) << int(type);
  }
}

TEST(FormatPitcherRestCodeTest, CountsAndRelief) {
  // Codes up to 128 print as a plain count. Above that, 128 is taken off and an R added: 130 gives
  // "2R".
  for (auto [code, text] : {std::pair<uint8_t, const char*>{0, "-"}, {3, "3"}, {128, "128"},
                            {129, "1R"}, {130, "2R"}, {255, "127R"}}) {
    PlayerRecord player{};
    player.daysOut = code;
    char out[8];
    FormatPitcherRestCode(player, out);
    EXPECT_STREQ(out, text) << int(code);
  }
}

TEST(FormatPlayerShortNameTest, FullOrInitialForm) {
  struct Case {
    const char* last;
    const char* first;
    const char* text;
  };
  // Short full names stay whole: "Tommy Obrien" has 12 characters. "Richard McDonald" would have
  // 16 and falls back to the initial. An empty first name still leaves the separating space.
  for (auto [last, first, text] :
       {Case{"SMITH", "JOHN", "John Smith"}, {"MCDONALD", "RICHARD", "R. McDonald"},
        {"OBRIEN", "TOMMY", "Tommy Obrien"}, {"ABCDEFGHIJKL", "ABCDEFGH", "A. Abcdefghijkl"},
        {"SMITH", "", " Smith"}}) {
    PlayerRecord player{};
    std::strncpy(player.lastName, last, sizeof player.lastName);
    std::strncpy(player.firstName, first, sizeof player.firstName);
    char out[32];
    FormatPlayerShortName(player, out);
    EXPECT_STREQ(out, text) << last;
  }
}

TEST(FormatPlayerShortNameTest, FullWidthFieldsWithoutTerminatorStayInside) {
  PlayerRecord player{};
  // The fill covers the whole field, so no zero marks its end and the formatter must stop at the
  // field size. A read past it would bring in extra characters.
  std::memset(player.lastName, 'B', sizeof player.lastName);
  std::memset(player.firstName, 'A', sizeof player.firstName);
  char out[32];
  FormatPlayerShortName(player, out);
  EXPECT_STREQ(out, "A. Bbbbbbbbbbbbb");
}

TEST(CaseTest, InPlaceConversions) {
  struct Case {
    void (*convert)(char*);
    const char* in;
    const char* out;
  };
  // ToNameCase also capitalises after an apostrophe, a period, and a leading MC or MAC, so even
  // "MACK" becomes "MacK". ToTitleCase starts a new word only after a space.
  // CapitalizeAfterSpaceOrPeriod handles both separators. The lambda drops the length that
  // ToUpperCase returns, to fit the void function pointer.
  for (auto [convert, in, expected] :
       {Case{ToNameCase, "MCABC", "McAbc"}, {ToNameCase, "O'ABC", "O'Abc"},
        {ToNameCase, "MACABC", "MacAbc"}, {ToNameCase, "AB CD.EF", "Ab Cd.Ef"},
        {ToNameCase, "MACK", "MacK"}, {ToNameCase, "", ""},
        {ToTitleCase, "NEW YORK", "New York"}, {ToTitleCase, "new york", "New York"},
        {ToTitleCase, "A.B", "A.b"},
        {CapitalizeAfterSpaceOrPeriod, "A.B. CDE", "A.B. Cde"},
        {CapitalizeAfterSpaceOrPeriod, "x.y z", "X.Y Z"},
        {[](char* t) { ToUpperCase(t); }, "abc Xyz 9!", "ABC XYZ 9!"}}) {
    std::string text = in;
    convert(text.data());
    EXPECT_EQ(text, expected) << in;
  }
  char text[] = "abc";
  EXPECT_EQ(ToUpperCase(text), 3u);
}

TEST(ParseSignedIntegerTest, CollectsDigitsAndSign) {
  struct Case {
    const char* text;
    int32_t value;
  };
  // Other characters are skipped and a minus counts wherever it stands, so "12-3" gives -123. Text
  // without digits gives -1, which the minus in "-" turns into 1.
  for (auto [text, value] : {Case{"", -1}, {"-", 1}, {"-42", -42}, {"4 2", 42}, {"1,234", 1234},
                             {"12-3", -123}, {"abc", -1}, {"007", 7}}) {
    EXPECT_EQ(ParseSignedInteger(text), value) << text;
  }
}

// Figures are numbers in the marks they are written with; names and codes are not.
TEST(IsFigureTest, TellsNumbersFromWords) {
  // Marks alone are not enough: "-" and "." are refused below because they hold no digit.
  for (const char* figure : {"162", ".338", "288.2", "11-10", "-1,500", "3:05", "45%", "2@", "1/2", "12 10 1"})
    EXPECT_TRUE(IsFigure(figure)) << figure;
  for (const char* word : {"", "-", ".", "BRW", "1ST", "3R", "W-L", "F. Last", "OF/IF", "12TH"})
    EXPECT_FALSE(IsFigure(word)) << word;
}

}  // namespace
}  // namespace vexo
