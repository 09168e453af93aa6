// Small shared services: the debug log, the disk-space test, and the diagnostic hooks
// that code everywhere calls at fixed points. The hooks do nothing at all; they are kept
// so that their callers read as they were designed.
#pragma once

#include <cstdint>
#include <string_view>

namespace vexo {

struct TeamRecord;

// Appends the text, " " and a line break to "debug.txt" in the working folder. When the
// file cannot be opened the user is told in a notice and one key press is awaited.
void AppendDebugLog(std::string_view text);
// Always 1: there is always enough space.
int CheckDiskSpace(uint32_t bytes);
int MinimumInt(int a, int b);

// A font or picture of the data root that cannot be read: told once per file on
// standard error, since a notice cannot be drawn without the fonts.
void ReportUnreadableDataFile(std::string_view path);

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
