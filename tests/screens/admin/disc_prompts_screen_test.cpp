// The disc prompts of the stadium import on the scripted platform: the keys come from
// the window, Escape cancels, three looks without the other disc give up, and a closed
// window ends every wait.
#include <gtest/gtest.h>

#include <string>

#include "main/admin/import/disc_prompts.h"
#include "screens/screen_fixture.h"

namespace vexo::testing {
namespace {

constexpr uint8_t kEnter = 13;

// The program installs the window's key wait into the disc prompts.
class DiscPromptsScreenTest : public ScreenAreaTest {
 protected:
  int Notices(const std::string& first) const {
    int n = 0;
    for (const auto& call : ui_.calls) n += call.lines[0] == first ? 1 : 0;
    return n;
  }
};

TEST_F(DiscPromptsScreenTest, EscapeCancelsTheAskForTheOtherDisc) {
  Script().At(3).Key(kEnter).At(6).Key(kEscapeKey);
  EXPECT_FALSE(AskForEldrakeDisc());
  ASSERT_EQ(ui_.calls.size(), 3u);  // asked, looked once, asked again
  EXPECT_EQ(ui_.calls[0].lines[2], "PRESS ESC TO CANCEL");
  EXPECT_EQ(ui_.calls[1].lines[1], "PLEASE WAIT -- LOADING CD");
}

TEST_F(DiscPromptsScreenTest, ThreeLooksWithoutTheOtherDiscGiveUp) {
  ASSERT_FALSE(IsEldrakeDiscPresent());
  Script().At(2).Key(kEnter).At(4).Key('A').At(6).Key(kEnter).At(8).Key(kEnter);
  EXPECT_FALSE(AskForEldrakeDisc());
  EXPECT_EQ(Notices("INSERT THE ELDRAKE BASEBALL CD"), 6);
}

TEST_F(DiscPromptsScreenTest, AClosedWindowEndsTheWait) {
  Script().At(2).CloseWindow();
  EXPECT_FALSE(AskForEldrakeDisc());
  EXPECT_EQ(ui_.calls.size(), 1u);
}

TEST_F(DiscPromptsScreenTest, TheOwnDiscIsNotAskedForWhileItIsIn) {
  AskForOwnDisc();
  EXPECT_TRUE(ui_.calls.empty());
}

}  // namespace
}  // namespace vexo::testing
