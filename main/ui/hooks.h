// A small shared helper and the diagnostic hooks that code everywhere calls at fixed
// points. The hooks do nothing at all; they are kept
// so that their callers read as they were designed.
#pragma once

#include <cstdint>
#include <string_view>

namespace vexo {

struct TeamRecord;

int MinimumInt(int a, int b);

void ReportFileOpenFailure(std::string_view name, int value);
void PauseHook(uint32_t milliseconds);
void ReportMissingRecordHook(std::string_view text1, std::string_view text2, std::string_view name,
                             int number);
void DraftMessageHook(int message, int flag);
void DrawnRectHook(int x, int y, int width, int height);
void WrittenFileHook(std::string_view path, int flag);
void DraftStateHook();
void DraftTeamHook(const TeamRecord& team);
void DraftBoardHook();
void DraftScreenHook();
void DiscPromptPauseHook(uint32_t milliseconds);
void SaveBoxScoreStub();
void PrintBoxScoreStub(std::string_view destination);
void ScreenArtHook();
void InputLoopStartHook();
void InputIdleHook();
void PointerStateHook(int state);
// Stored and never read.
void SetCdPromptFlag(int flag);

}  // namespace vexo
