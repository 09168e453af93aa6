// A scripted generator for the decision tests: seeds the one generator so that
// its next draws fall where the test wants them.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace vexo::testing {

// RandomBelow(bound) is to give a value in low..high. Bound 32768 with the full
// range stands for any raw value (a draw the test does not care about, such as
// one of the four of a triangular draw).
struct Draw {
  int bound;
  int low;
  int high;
};
inline constexpr Draw kAnyDraw{32768, 0, 32767};

// Seeds the generator so that the next draws are the scripted ones, in order.
// Fails the test when no seed is found.
void ScriptDraws(std::initializer_list<Draw> draws);

// The generator's state after the scripted draws: a test compares it with the
// state after the code under test to show that it drew exactly those.
uint32_t StateAfterScript();

}  // namespace vexo::testing
