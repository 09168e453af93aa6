// vexosim gm-start and vexosim gm-report: the general-manager challenge started on the
// working folder's universe as Main > "GM Challenge" starts it, and its state reported
// and checked.
#pragma once

#include <cstdint>
#include <optional>

namespace vexo {

// "--users K": 1 .. 60 user-managed teams, with a message when out of range.
std::optional<uint64_t> ParseUsersArgument(const char* text);
// Whether the loaded universe has that many teams; says why not.
bool UsersFitUniverse(long users);

// True for the commands this file runs.
bool IsGmCommand(const char* command);
// Runs "gm-start" or "gm-report" with its options; the exit code of the program.
int RunGmCommand(int argc, char** argv);

}  // namespace vexo
