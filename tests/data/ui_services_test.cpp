#include "main/data/ui_services.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

TEST(UiServicesTest, NullServicesShowNothingAndAnswerNo) {
  EXPECT_EQ(Ui().ShowNoticeBox("a", "b", "c", 1), 1);
  EXPECT_EQ(Ui().ShowYesNoBox("Erase?", "", "", 11), kNoAnswer);
}

TEST(UiServicesTest, RecordingServicesRecordCallsAndAnswerFromTheQueue) {
  RecordingUiServices fake;
  fake.yesNoAnswers = {kYesAnswer};
  {
    ScopedUiServices installed(fake);
    Ui().SetCursorShape(kBusyCursor);
    Ui().ShowNoticeBox("Please Wait", "Saving Teams", "", 0);
    EXPECT_EQ(Ui().ShowYesNoBox("Sure?", "", "", 11), kYesAnswer);
    EXPECT_EQ(Ui().ShowYesNoBox("Really?", "", "", 11), kNoAnswer);
  }
  ASSERT_EQ(fake.calls.size(), 4u);
  EXPECT_EQ(fake.calls[0].kind, RecordingUiServices::Kind::kCursor);
  EXPECT_EQ(fake.calls[0].value, kBusyCursor);
  EXPECT_EQ(fake.calls[1].kind, RecordingUiServices::Kind::kNotice);
  EXPECT_EQ(fake.calls[1].lines[1], "Saving Teams");
  EXPECT_EQ(fake.calls[3].lines[0], "Really?");
  // The scope ended: the null services are back.
  Ui().ShowNoticeBox("x", "", "", 0);
  EXPECT_EQ(fake.calls.size(), 4u);
}

}  // namespace
}  // namespace vexo
