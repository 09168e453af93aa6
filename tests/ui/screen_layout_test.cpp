// The screen kit: a defined screen is laid out once and keeps its art with its slot.
#include <gtest/gtest.h>

#include <stdexcept>

#include "main/data/screen_numbers.h"
#include "main/ui/screen_layout.h"

namespace vexo::testing {
namespace {

// The test table works on this one real screen number, so each test that fills its slot empties it
// again before it ends.
constexpr int kDefinedScreen = kLeagueNamesScreen;
// Counts LayOut runs over the whole process; no test sets it back to 0.
int layOutCalls = 0;

void Init() {}
void CellText(uint32_t, uint32_t, CellAttributes&, char*) {}
uint32_t Event(uint32_t code) { return code; }

// Adds two controls, the box as control 0 and the button as control 1; the label and the plate go
// into the art and don't count as controls.
void LayOut(ScreenLayout& layout) {
  ++layOutCalls;
  // Bare() marks the control added just before it, so it must follow Box directly: after Button it
  // would mark control 1 and the IsBare checks would swap.
  layout.PopupPicture(47).Box(10, 20, 30, 13).Bare().Button(100, 451, 120, 4, 15, 3);
  layout.Label(40, 26, "NAME").Plate(5, 5, 50, 50, PlateLook::kTrack);
}

TEST(ScreenLayoutTest, ADefinedScreenIsLaidOutOnceAndKeepsItsArtWithItsSlot) {
  const ScreenDescriptor& d = DefineScreen(kDefinedScreen, LayOut, Init, CellText, Event);
  // Emptying the slot hides the art but keeps the definition, so the next DefineScreen returns the
  // same descriptor without a second LayOut.
  RegisterScreen(kDefinedScreen, nullptr);
  EXPECT_EQ(FindScreenArt(kDefinedScreen), nullptr) << "an emptied slot keeps no art";
  EXPECT_EQ(&DefineScreen(kDefinedScreen, LayOut, Init, CellText, Event), &d);
  EXPECT_EQ(layOutCalls, 1);
  EXPECT_EQ(FindScreen(kDefinedScreen), &d);
  ASSERT_EQ(CountControls(d.controls), 2u);
  const ControlGeometry button = ReadControlGeometry(d, 1);
  EXPECT_EQ(button.style, 4);
  EXPECT_EQ(button.highlightStyle, 3) << "a highlight given apart from the style";
  const ScreenArt* art = FindScreenArt(kDefinedScreen);
  ASSERT_NE(art, nullptr);
  EXPECT_EQ(art->popupPicture, 47);
  ASSERT_EQ(art->labels.size(), 1u);
  EXPECT_EQ(art->labels[0].text, "NAME");
  ASSERT_EQ(art->plates.size(), 1u);
  EXPECT_EQ(art->plates[0].look, PlateLook::kTrack);
  EXPECT_TRUE(art->IsBare(0)) << "the box is left out of the picture";
  EXPECT_FALSE(art->IsBare(1));
  RegisterScreen(kDefinedScreen, nullptr);
}

TEST(ScreenLayoutTest, OnlyAControlCanBeLeftBare) {
  ScreenLayout layout;
  EXPECT_THROW(layout.Bare(), std::logic_error);
}

// Two screens on one number would silently lose one of them: the second is refused,
// whether it comes as another definition or as another descriptor.
TEST(ScreenLayoutTest, ANumberThatIsTakenIsRefusedAndKeepsItsScreen) {
  const ScreenDescriptor& first = DefineScreen(kDefinedScreen, LayOut, Init, CellText, Event);
  // Only the event handler differs from the first definition, which is enough to make it another
  // one.
  auto otherEvent = [](uint32_t) -> uint32_t { return 0; };
  EXPECT_THROW(DefineScreen(kDefinedScreen, LayOut, Init, CellText, otherEvent), std::logic_error);
  const ScreenDescriptor other{};
  EXPECT_FALSE(RegisterScreen(kDefinedScreen, &other));
  EXPECT_TRUE(RegisterScreen(kDefinedScreen, &first)) << "the same screen again is harmless";
  EXPECT_EQ(FindScreen(kDefinedScreen), &first);
  EXPECT_NE(FindScreenArt(kDefinedScreen), nullptr);
  // The slot must be emptied first, since a taken number refuses a foreign descriptor.
  RegisterScreen(kDefinedScreen, nullptr);
  ScreenDescriptor standIn{};
  EXPECT_TRUE(RegisterScreen(kDefinedScreen, &standIn)) << "an emptied slot takes a stand-in";
  // The definition accepted above is now refused, because a descriptor that isn't its own holds
  // the number.
  EXPECT_THROW(DefineScreen(kDefinedScreen, LayOut, Init, CellText, Event), std::logic_error);
  // standIn is a local, so its pointer has to leave the slot before the test returns.
  RegisterScreen(kDefinedScreen, nullptr);
}

}  // namespace
}  // namespace vexo::testing
