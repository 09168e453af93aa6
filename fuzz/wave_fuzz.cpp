// Reads arbitrary bytes as a WAVE file: its format, then its data twice over.
#include "fuzz/fuzz_files.h"
#include "main/platform/wave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vexo;
  fuzz::WriteFile("fz.wav", data, size);
  WaveReader reader;
  if (OpenWaveForRead("fz.wav", reader) != 0) return 0;
  uint8_t buffer[4096];
  for (int pass = 0; pass < 2 && StartWaveDataRead(reader) == 0; ++pass) {
    uint32_t got = 0;
    for (int i = 0; i < 64 && ReadWaveData(reader, sizeof buffer, buffer, got) == 0 && got > 0; ++i) {
    }
  }
  CloseWaveRead(reader);
  return 0;
}
