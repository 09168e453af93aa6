#include "main/sim/play_log.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "main/sim/game_record.h"
#include "main/sim/play_state.h"

namespace vexo {

void AppendPlayLogEntry(int event, uint32_t advances) {
  GameRecord& game = *CurrentGame;
  const int half = game.scoringHalfCount;
  const int count = HalfInningLogCount;
  if (half >= kLogHalfInnings || count >= kLogEntriesPerHalf) return;
  if (count == 0) game.scoringHalfInning[half] = game.state.inning;

  // The entries' address is taken once: the byte stores below would otherwise have
  // it worked out again for each access.
  PlayLogEntry* const entries = game.playLog[half];
  PlayLogEntry& entry = entries[count];
  entry.sideAndPitcher = static_cast<uint8_t>((game.state.battingSide & 1) | (CurrentPlay.pitcherSlot << 1));
  entry.outsAndBatter = static_cast<uint8_t>((game.state.outs & 3) | (CurrentPlay.batterSlot << 2));
  entry.event = static_cast<uint8_t>(event);
  // The runners are worked on in local bytes: stores through the record's bytes
  // would make every later access reload and recompute its address.
  uint8_t runners[3];
  uint8_t reachedBy[3] = {kNoPlayer, kNoPlayer, kNoPlayer};
  std::memcpy(runners, entry.runners, sizeof runners);
  for (int base = 0; base < 3; ++base) {
    // An empty base stays empty: copying its 255 would invent a runner.
    if (runners[base] == kNoPlayer) continue;
    runners[base] = static_cast<uint8_t>((runners[base] & 0x3F) | ((AdvanceField(advances, base) & 3) << 6));
    if (runners[base] == kNoPlayer) continue;  // the written byte reads as an empty base
    const int reached = base + AdvanceField(advances, base);
    if (reached < 3) reachedBy[reached] = runners[base] & 0x3F;
  }
  std::memcpy(entry.runners, runners, sizeof runners);

  HalfInningLogCount = count + 1;
  if (count + 1 >= kLogEntriesPerHalf) return;
  const int batterBase = AdvanceField(advances, kAdvanceBatter);
  if (batterBase >= 1 && batterBase <= 3) reachedBy[batterBase - 1] = CurrentPlay.batterSlot;
  std::memcpy(entries[count + 1].runners, reachedBy, sizeof reachedBy);
}

namespace {
// A half-inning's entries as bytes, 255 at each runner byte and 0 elsewhere.
constexpr size_t kHalfLogBytes = sizeof(PlayLogEntry) * kLogEntriesPerHalf;
constexpr std::array<uint8_t, kHalfLogBytes> kRunnerBytes = [] {
  std::array<uint8_t, kHalfLogBytes> mask{};
  for (size_t i = 0; i < kHalfLogBytes; ++i) {
    const size_t field = i % sizeof(PlayLogEntry);
    const bool runner = field >= offsetof(PlayLogEntry, runners) &&
                        field < offsetof(PlayLogEntry, runners) + sizeof PlayLogEntry::runners;
    mask[i] = runner ? kNoPlayer : 0;
  }
  return mask;
}();
}  // namespace

// Run before every half-inning: the runner bytes are set by ORing the entries with
// the mask eight bytes at a time, the other bytes kept, instead of byte by byte.
void ClearPlayLogRunners() {
  GameRecord& game = *CurrentGame;
  if (game.scoringHalfCount >= kLogHalfInnings) return;
  uint8_t* bytes = reinterpret_cast<uint8_t*>(game.playLog[game.scoringHalfCount]);
  size_t i = 0;
  for (; i + 8 <= kHalfLogBytes; i += 8) {
    uint64_t word, mask;
    std::memcpy(&word, bytes + i, 8);
    std::memcpy(&mask, kRunnerBytes.data() + i, 8);
    word |= mask;
    std::memcpy(bytes + i, &word, 8);
  }
  for (; i < kHalfLogBytes; ++i) bytes[i] |= kRunnerBytes[i];
}

namespace {
const char* const kEventPhrases[83] = {
    " balks", " throws the ball away", " picks off ", " steals 3rd.", " is caught stealing.",
    " steals 2nd.", "Passed ball,", " throws a wild pitch", " sacrifices", " executes the squeeze play",
    " is thrown out on a squeeze play.", " strikes out", " singles to left", " singles to center",
    " singles to right", " singles in the infield", " doubles down the left field line",
    " doubles to left", " doubles to left center", " doubles to center", " doubles to right center",
    " doubles to right", " doubles down the right field line", " triples down the left field line",
    " triples to left", " triples to left center", " triples to center", " triples to right center",
    " triples to right", " triples down the right field line", " homers down the left field line",
    " homers to left", " homers to left center", " homers to center", " homers to right center",
    " homers to right", " homers down the right field line", " grounds to the pitcher",
    " grounds to the catcher", " grounds to first", " grounds to second", " grounds to third",
    " grounds to short", " grounds to left", " grounds to center", " grounds to right",
    " pops to the pitcher", " pops to the catcher", " pops to first", " pops to second",
    " pops to third", " pops to short", " pops to left", " pops to center", " pops to right",
    " lines to the pitcher", " lines to the catcher", " lines to first", " lines to second",
    " lines to third", " lines to short", " lines to left", " lines to center", " lines to right",
    " flies to the pitcher", " flies to the catcher", " flies to first", " flies to second",
    " flies to third", " flies to short", " flies to left", " flies to center", " flies to right",
    " walks", " reaches on an error", " reaches second on an error", " strikes out",
    " is intentionally walked", " grounds into a double play", " fouls out", " steals home.",
    " reaches third on an error", " is hit by the pitch",
};
}  // namespace

const char* PlayEventPhrase(int event) {
  if (event < 0 || event >= 83) return "";
  return kEventPhrases[event];
}

}  // namespace vexo
