// Reads arbitrary bytes as a team text file: the parse checks the whole file and either
// builds the team or names the line it refuses; it never writes.
#include "fuzz/text_seeds.h"
#include "main/admin/import/text_import.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  vexo::fuzz::AddTextSeeds(argc, argv, false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const vexo::ParsedTeams parsed = vexo::ParseTeamText({reinterpret_cast<const char*>(data), size});
  if (parsed.refusal.has_value() == !parsed.teams.empty()) __builtin_trap();
  return 0;
}
