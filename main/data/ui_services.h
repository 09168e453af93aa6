// The user-interface services that logic needs: notices, yes/no questions, the busy
// cursor, the general manager's name. Logic never calls the screen framework itself; it goes through this one
// table, which the front end fills at start-up and tests replace with a recording
// fake. Further services (team chooser, name entry) join the table when their first
// user arrives.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "main/base/scoped_seam.h"
#include "main/data/team.h"

namespace vexo {

inline constexpr int kYesAnswer = 256;
inline constexpr int kNoAnswer = 257;

// The name entry's answer when the name was stored.
inline constexpr int kNameStored = 0x4000;

inline constexpr int kArrowCursor = 0;
inline constexpr int kBusyCursor = 1;

class UiServices {
 public:
  virtual ~UiServices() = default;

  // A box of three centred lines. With wait 1 it stays until a key or a click (or
  // about 2.5 seconds); with wait 0 it returns at once and stays on the display until
  // the next present. Returns wait.
  virtual int ShowNoticeBox(std::string_view line1, std::string_view line2, std::string_view line3,
                            int wait) = 0;

  // Asks a yes/no question of three lines: kYesAnswer, kNoAnswer or a menu code.
  virtual int ShowYesNoBox(std::string_view line1, std::string_view line2, std::string_view line3,
                           uint8_t style) = 0;

  // Lets the yes/no box open the menu bar (true, as it starts) or not: a pass of
  // questions that must be answered yes or no turns it off around them.
  virtual void SetYesNoMenuAllowed(bool allowed) = 0;

  // Shows cursor 0 (arrow), 1 (busy) or 2; larger indices do nothing.
  virtual void SetCursorShape(int index) = 0;

  // Asks for the general manager's name, pre-filled with the team's name (at most 23
  // characters). kNameStored when the name was stored at the team's general-manager
  // record, else the menu code the user left with.
  virtual int AskGeneralManagerName(TeamRecord& team) = 0;
};

// The team's name as the general-manager record holds a name: NUL-terminated, at most
// 23 characters.
void CopyTeamNameToManagerName(TeamRecord& team);

// Shows nothing; every question is answered "no".
class NullUiServices : public UiServices {
 public:
  int ShowNoticeBox(std::string_view, std::string_view, std::string_view, int wait) override { return wait; }
  int ShowYesNoBox(std::string_view, std::string_view, std::string_view, uint8_t) override { return kNoAnswer; }
  void SetYesNoMenuAllowed(bool) override {}
  void SetCursorShape(int) override {}
  int AskGeneralManagerName(TeamRecord& team) override;
};

// Records every call for tests; questions take their answers from a queue.
class RecordingUiServices : public UiServices {
 public:
  enum class Kind { kNotice, kYesNo, kYesNoMenu, kCursor, kManagerName };
  struct Call {
    Kind kind;
    std::string lines[3];
    int value;  // the wait flag, the style byte, the menu switch (1 on) or the cursor index
  };

  std::vector<Call> calls;
  std::deque<int> yesNoAnswers;  // taken front first
  int defaultAnswer = kNoAnswer;  // once the queue is empty
  // Names typed into the name entry, front first; once empty the pre-filled name is
  // kept. nameAnswer is the entry's result (the name is stored only for kNameStored).
  std::deque<std::string> managerNames;
  int nameAnswer = kNameStored;

  int ShowNoticeBox(std::string_view line1, std::string_view line2, std::string_view line3, int wait) override;
  int ShowYesNoBox(std::string_view line1, std::string_view line2, std::string_view line3,
                   uint8_t style) override;
  void SetYesNoMenuAllowed(bool allowed) override;
  void SetCursorShape(int index) override;
  int AskGeneralManagerName(TeamRecord& team) override;
};

// The services in use (the null ones until some are installed).
UiServices& Ui();

// Installs services (nullptr: the null ones); returns the ones that were in place.
UiServices* SetUiServices(UiServices* services);

// Installs services for one scope and puts the previous ones back at its end.
using ScopedUiServices = ScopedSeam<SetUiServices>;

}  // namespace vexo
