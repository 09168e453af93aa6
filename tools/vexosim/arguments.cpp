/*
 * Turns argument text into range-checked numbers. A refusal passes through RefuseArguments, which
 * prints the reason, and comes back as an empty optional that the caller must test.
 */
#include "tools/vexosim/arguments.h"

#include <cstdio>
#include <string>

namespace vexo {

std::optional<uint64_t> ParseNumberArgument(std::string_view name, const char* text, uint64_t low, uint64_t high) {
  const std::string_view digits = text;
  uint64_t value = 0;
  bool fits = !digits.empty();
  for (char c : digits) {
    if (c < '0' || c > '9') {
      fits = false;
      break;
    }
    // Stops before the value can pass the highest one, so nothing wraps.
    const uint64_t digit = static_cast<uint64_t>(c - '0');
    // The first test keeps high - digit from wrapping below zero. With high 4294967295 and value
    // 429496729, a digit 5 passes, but 6 is refused because (high - 6) / 10 is 429496728.
    if (digit > high || value > (high - digit) / 10) {
      fits = false;
      break;
    }
    value = value * 10 + digit;
  }
  // The low bound waits for the last digit, since a prefix may lie below it.
  if (fits && value >= low) return value;
  RefuseArguments(std::string(name) + " takes a whole number from " + std::to_string(low) + " to " +
                  std::to_string(high) + ", not \"" + std::string(digits) + "\"");
  return std::nullopt;
}

std::optional<uint32_t> ParseSeedArgument(const char* text) {
  const std::optional<uint64_t> seed = ParseNumberArgument("--seed", text, 0, UINT32_MAX);
  if (!seed) return std::nullopt;
  return static_cast<uint32_t>(*seed);
}

int RefuseArguments(std::string_view what) {
  std::fprintf(stderr, "vexosim: %.*s\n", static_cast<int>(what.size()), what.data());
  return kBadArguments;
}

}  // namespace vexo
