// Reads arbitrary bytes as a statistics provider's season file (random draws from a
// fixed seed), as they stand or as the lines of all three sections: every player it
// takes is finished in all five blocks.
#include <string>

#include "main/admin/import/provider_import.h"
#include "main/data/random.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vexo;
  SeedRandom(1);
  ProviderLeagues leagues = SetUpProviderLeagues();
  const std::string_view lines(reinterpret_cast<const char*>(data), size);
  std::string text(lines);
  if (size > 0 && data[0] % 2 == 0) {
    text.clear();
    for (const char* header : {"PLAYER         IDTM   G  AB   R   H2B3BHR \n", "PLAYER         IDTM W L S GGSCGGFQSSOBSHD \n",
                               "PLAYER         IDTM  P  C 1B 2B 3B SS LF C\n"})
      text += std::string(header) + std::string(lines) + "\nEnd of File\n";
  }
  ReadProviderStatsFile(text, leagues);
  for (const auto& team : leagues.teams)
    for (int slot = 0; slot < kPlayersPerBlock; ++slot)
      for (const PlayerBlock& block : team->blocks)
        if (IsSlotInUse(team->historicalBlock().players[slot]) && block.players[slot].playerIndex.get() != 65535)
          __builtin_trap();
  return 0;
}
