/*
 * Keeps the one shared pointer through which logic reaches its user-interface services, with a
 * silent and a recording implementation behind it. The pointer starts at a static silent object
 * and falls back to it, so Ui() needs no null check. Both implementations store the team's name as
 * the manager's name through the same helper.
 */
#include "main/data/ui_services.h"

#include <algorithm>
#include <cstring>

#include "main/base/le.h"

namespace vexo {
namespace {

NullUiServices nullServices;
UiServices* current = &nullServices;

}  // namespace

void CopyTeamNameToManagerName(TeamRecord& team) {
  char(&name)[24] = team.header.generalManager.name;
  // Clearing all 24 bytes first supplies the NUL and removes the tail of a longer earlier name.
  std::memset(name, 0, sizeof name);
  std::memcpy(name, team.header.teamName, std::min(FieldLength(team.header.teamName), sizeof name - 1));
}

int NullUiServices::AskGeneralManagerName(TeamRecord& team) {
  CopyTeamNameToManagerName(team);
  return kNameStored;
}

UiServices& Ui() { return *current; }

// Ownership stays with the caller, who must keep the object alive while it is installed.
UiServices* SetUiServices(UiServices* services) {
  UiServices* previous = current;
  current = services ? services : &nullServices;
  return previous;
}

int RecordingUiServices::ShowNoticeBox(std::string_view line1, std::string_view line2, std::string_view line3,
                                       int wait) {
  calls.push_back({Kind::kNotice, {std::string(line1), std::string(line2), std::string(line3)}, wait});
  return wait;
}

int RecordingUiServices::ShowYesNoBox(std::string_view line1, std::string_view line2, std::string_view line3,
                                      uint8_t style) {
  // Recorded before an answer is chosen, so the entry holds the style and not the answer.
  calls.push_back({Kind::kYesNo, {std::string(line1), std::string(line2), std::string(line3)}, style});
  if (yesNoAnswers.empty()) return defaultAnswer;
  int answer = yesNoAnswers.front();
  yesNoAnswers.pop_front();
  return answer;
}

void RecordingUiServices::SetYesNoMenuAllowed(bool allowed) {
  calls.push_back({Kind::kYesNoMenu, {}, allowed ? 1 : 0});
}

void RecordingUiServices::SetCursorShape(int index) { calls.push_back({Kind::kCursor, {}, index}); }

int RecordingUiServices::AskGeneralManagerName(TeamRecord& team) {
  calls.push_back({Kind::kManagerName, {FieldString(team.header.teamName)}, nameAnswer});
  // Any other answer leaves the team and the queue of names untouched, though the call is already
  // recorded.
  if (nameAnswer != kNameStored) return nameAnswer;
  CopyTeamNameToManagerName(team);
  // A queued name replaces the team's name just stored, cut to 23 characters.
  if (!managerNames.empty()) {
    char(&name)[24] = team.header.generalManager.name;
    std::memset(name, 0, sizeof name);
    std::memcpy(name, managerNames.front().data(), std::min(managerNames.front().size(), sizeof name - 1));
    managerNames.pop_front();
  }
  return kNameStored;
}

}  // namespace vexo
