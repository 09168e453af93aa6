// The numbers of vexosim's command lines: whole decimal numbers, each within the range
// its argument can take. A refusal names the argument and its range on standard error;
// the command then ends with kBadArguments.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vexo {

inline constexpr int kBadArguments = 2;

// The text as a number from low to high: decimal digits only, no sign.
std::optional<uint64_t> ParseNumberArgument(std::string_view name, const char* text, uint64_t low, uint64_t high);

// A seed of the random numbers: 0 .. 4294967295.
std::optional<uint32_t> ParseSeedArgument(const char* text);

// Writes "vexosim: WHAT" to standard error; kBadArguments.
int RefuseArguments(std::string_view what);

}  // namespace vexo
