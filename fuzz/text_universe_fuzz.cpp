// Reads arbitrary bytes as a universe text file: the parse checks the whole file and
// either builds the universe and its teams or names the line it refuses.
#include "fuzz/text_seeds.h"
#include "main/admin/import/text_import.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  vexo::fuzz::AddTextSeeds(argc, argv, true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const vexo::ParsedUniverse parsed = vexo::ParseUniverseText({reinterpret_cast<const char*>(data), size});
  if (parsed.refusal.has_value() == (parsed.universe != nullptr)) __builtin_trap();
  return 0;
}
