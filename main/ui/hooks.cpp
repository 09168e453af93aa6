#include "main/ui/hooks.h"

namespace vexo {

namespace {

int cdPromptFlag = 0;

}  // namespace

int MinimumInt(int a, int b) { return a < b ? a : b; }

void ReportFileOpenFailure(std::string_view, int) {}
void PauseHook(uint32_t) {}
void ReportMissingRecordHook(std::string_view, std::string_view, std::string_view, int) {}
void DraftMessageHook(int, int) {}
void DrawnRectHook(int, int, int, int) {}
void WrittenFileHook(std::string_view, int) {}
void DraftStateHook() {}
void DraftTeamHook(const TeamRecord&) {}
void DraftBoardHook() {}
void DraftScreenHook() {}
void DiscPromptPauseHook(uint32_t) {}
void SaveBoxScoreStub() {}
void PrintBoxScoreStub(std::string_view) {}
void ScreenArtHook() {}
void InputLoopStartHook() {}
void InputIdleHook() {}
void PointerStateHook(int) {}
void SetCdPromptFlag(int flag) { cdPromptFlag = flag; }

}  // namespace vexo
