// Reads arbitrary bytes as a WAVE file: its format, then its data twice over. Input
// that does not start a RIFF chunk itself becomes the chunks of a "WAVE" form, so
// that the search for "fmt " and "data" is reached at once.
#include <cstring>

#include "fuzz/fuzz_files.h"
#include "main/platform/wave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vexo;
  std::vector<uint8_t> file(data, data + size);
  if (size < 4 || std::memcmp(data, "RIFF", 4) != 0) {
    const uint32_t formSize = static_cast<uint32_t>(size + 4);
    const uint8_t header[12] = {'R', 'I', 'F', 'F', static_cast<uint8_t>(formSize), static_cast<uint8_t>(formSize >> 8),
                                static_cast<uint8_t>(formSize >> 16), static_cast<uint8_t>(formSize >> 24),
                                'W', 'A', 'V', 'E'};
    file.insert(file.begin(), header, header + sizeof header);
  }
  fuzz::WriteFile("fz.wav", file);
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
