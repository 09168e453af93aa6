#include "main/data/ui_services.h"

namespace vexo {
namespace {

NullUiServices nullServices;
UiServices* current = &nullServices;

}  // namespace

UiServices& Ui() { return *current; }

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
  calls.push_back({Kind::kYesNo, {std::string(line1), std::string(line2), std::string(line3)}, style});
  if (yesNoAnswers.empty()) return defaultAnswer;
  int answer = yesNoAnswers.front();
  yesNoAnswers.pop_front();
  return answer;
}

void RecordingUiServices::SetCursorShape(int index) { calls.push_back({Kind::kCursor, {}, index}); }

}  // namespace vexo
