/*
 * Tests the services through which the program shows boxes and asks questions. Ui() returns null
 * services until a ScopedUiServices installs others for its own lifetime; the recording ones note
 * the calls in order and answer from queues the test fills.
 */
#include "main/data/ui_services.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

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
    // The single queued answer was used up by the question before, so the reply falls back to no.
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

TEST(UiServicesTest, NameEntryStoresTheQueuedNameOrKeepsTheTeamsName) {
  RecordingUiServices fake;
  ScopedUiServices installed(fake);
  auto team = std::make_unique<TeamRecord>();
  std::memcpy(team->header.teamName, "ABCDEFGHIJKLMNO", 15);  // a full field without its NUL
  fake.managerNames = {"CASEY STENGEL"};
  EXPECT_EQ(Ui().AskGeneralManagerName(*team), kNameStored);
  EXPECT_STREQ(team->header.generalManager.name, "CASEY STENGEL");
  // The queue is empty now, so the club's 15-letter name is taken, and the copy must end with the
  // terminator that the source field lacks.
  EXPECT_EQ(Ui().AskGeneralManagerName(*team), kNameStored);
  EXPECT_STREQ(team->header.generalManager.name, "ABCDEFGHIJKLMNO");
  fake.nameAnswer = 0x21;  // a menu choice leaves the name as it is
  fake.managerNames = {"OTHER"};
  EXPECT_EQ(Ui().AskGeneralManagerName(*team), 0x21);
  EXPECT_STREQ(team->header.generalManager.name, "ABCDEFGHIJKLMNO");
  // The call that stored nothing is recorded as well.
  ASSERT_EQ(fake.calls.size(), 3u);
  EXPECT_EQ(fake.calls[0].kind, RecordingUiServices::Kind::kManagerName);
}

}  // namespace
}  // namespace vexo
