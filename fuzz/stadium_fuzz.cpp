// Reads arbitrary bytes as a park file.
#include "fuzz/fuzz_files.h"
#include "main/data/stadium_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vexo;
  fuzz::WriteFile("sdms40/fz.cfg", fuzz::AsRecordFile(data, size, {sizeof(StadiumRecord)}));
  StadiumRecord park{};
  ReadStadiumConfig("fz", park);
  return 0;
}
