// The numbers typed into the draft's screens, key by key, without any screen.
#include <gtest/gtest.h>

#include <string>

#include "main/gm/draft/draft_state.h"
#include "main/screens/draft/draft_rules_screen.h"
#include "main/screens/draft/number_entry.h"
#include "main/ui/screen_table.h"

namespace vexo::testing {
namespace {

// The entry comes by value, so typing never changes the case's own entry. Every key must be
// accepted, even one that leaves the number as it was, such as a digit at the limit or a backspace
// on nothing.
int32_t Typed(NumberEntry entry, const std::string& keys) {
  for (char key : keys) EXPECT_TRUE(entry.Apply(static_cast<uint8_t>(key))) << key;
  return entry.number;
}

TEST(NumberEntryTest, DigitsAndBackspaceStayWithinTheFieldsLimit) {
  struct Case {
    const char* what;
    NumberEntry entry;
    std::string keys;
    int32_t number;
  };
  const Case cases[] = {
      {"cap in hundreds", CapEntry(true), "250", 25000},
      {"cap exact, stops at a million", CapEntry(false), "1234567", 1000000},
      {"cap in hundreds, stops at a million", CapEntry(true), "123456", 1000000},
      {"cap, backspace", CapEntry(false), "12\b3", 13},
      {"percentage", PercentEntry(), "150", 100},
      {"percentage, backspace to nothing", PercentEntry(), "5\b\b", 0},
      {"points in hundreds", PointsEntry(true), "5", 500},
      {"points exact, at most 9,999", PointsEntry(false), "12345", 9999},
      {"points in hundreds, at most 9,999", PointsEntry(true), "123", 9999},
  };
  // Traced: "12\b3" goes 1, 12, 1, 13. In hundreds "123" would make 12300 points, so the limit
  // holds it at 9999.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Typed(c.entry, c.keys), c.number);
  }
}

// Five nines in hundreds would be 9,999,900, so the number is held at 1,000,000 and the typed
// value becomes 10000. Backspace then leaves 1000, which is 100,000. If the value had stayed
// 99999, the backspace would have left 9999, or 999,900. For points the limit is no whole number
// of hundreds: the value becomes 99 while the number stays 9999.
TEST(NumberEntryTest, AFieldAtItsLimitTypesOnFromTheLimitsOwnValue) {
  NumberEntry cap = CapEntry(true);
  for (char key : std::string("99999")) cap.Apply(static_cast<uint8_t>(key));
  EXPECT_EQ(cap.value, 10000) << "the typed value stands for the million";
  cap.Apply(kBackspaceKey);
  EXPECT_EQ(cap.number, 100000);

  NumberEntry points = PointsEntry(true);
  for (char key : std::string("100")) points.Apply(static_cast<uint8_t>(key));
  EXPECT_EQ(points.value, 99);
  EXPECT_EQ(points.number, 9999);
}

TEST(NumberEntryTest, OtherKeysAreNotTakenAndPointsEndAtLeast109) {
  NumberEntry entry = PointsEntry(true);
  EXPECT_FALSE(entry.Apply(13));
  EXPECT_FALSE(entry.Apply('A'));
  // A leading zero counts as taken although it adds nothing. The minimum of 109 comes from
  // FinishedPlayerPoints, not from Apply.
  EXPECT_TRUE(entry.Apply('0'));
  EXPECT_EQ(FinishedPlayerPoints(entry.number), 109);
  EXPECT_EQ(FinishedPlayerPoints(500), 500);
}

TEST(NumberEntryTest, TheCapShowsInHundredsOrAsADashWithoutACap) {
  // The draft state is global, so it is copied here and put back on the last line. The checks in
  // between are EXPECTs, which do not return early and skip that.
  const DraftState saved = CurrentDraftState;
  char text[kCellTextSize] = {};
  CurrentDraftState.noCap = 0;
  CurrentDraftState.hundredsMode = 1;
  CurrentDraftState.pointsCap.set(25000);
  FormatCapText(text);
  EXPECT_STREQ(text, "250");
  CurrentDraftState.hundredsMode = 0;
  CurrentDraftState.pointsCap.set(1000000);
  FormatCapText(text);
  EXPECT_STREQ(text, "1000000");
  CurrentDraftState.pointsCap.set(10005);
  FormatCapText(text);
  EXPECT_STREQ(text, "10005");
  // The cap still holds 10005 here, so the dash shows that noCap wins over the amount.
  CurrentDraftState.noCap = 1;
  FormatCapText(text);
  EXPECT_STREQ(text, "-");
  CurrentDraftState = saved;
}

}  // namespace
}  // namespace vexo::testing
