// The notice of a save that failed when main leaves or changes its universe.
#include "main/frontend/exit_save.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "main/data/ui_services.h"

namespace vexo::testing {
namespace {

// The file and why; a save refused because the last one waits to be finished says so.
TEST(FailedSaveNoticeTest, NamesTheFileWhyAndAnUnfinishedLastSave) {
  struct Case {
    FileFailure failure;
    const char* first;
  };
  const Case cases[] = {
      {{"teams40/classic/aces.t40", EACCES}, "THE GAME COULD NOT BE SAVED:"},
      {{"system.40", EISDIR, true}, "THE LAST SAVE IS NOT FINISHED:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    RecordingUiServices ui;
    ScopedUiServices installed(ui);
    TellFailedSave(c.failure);
    ASSERT_EQ(ui.calls.size(), 1u);
    EXPECT_EQ(ui.calls[0].lines[0], c.first);
    EXPECT_EQ(ui.calls[0].lines[1], c.failure.path);
    EXPECT_EQ(ui.calls[0].lines[2], std::strerror(c.failure.error));
  }
}

}  // namespace
}  // namespace vexo::testing
