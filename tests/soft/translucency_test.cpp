// Translucency tables built from the palette copy.
#include "soft_fixture.h"

namespace vexo::test {
namespace {

class TranslucencyTest : public SoftTest {
 protected:
  MemoryPalette palette;
  std::vector<uint8_t> table = std::vector<uint8_t>(65536);

  void SetUp() override {
    SoftTest::SetUp();
    // Distinct colours everywhere: a grey ramp with a tint so no two entries match.
    for (int i = 0; i < 256; ++i) palette.entries[i] = {uint8_t(i), uint8_t(255 - i), uint8_t(i / 2), 0};
  }
  void Fill(float alpha) {
    ASSERT_EQ(SRZ_SetPalette(&palette), 0);
    ASSERT_EQ(SRZ_FillTranslucencyTable(table.data(), alpha), 0);
  }
};

TEST_F(TranslucencyTest, AlphaZeroKeepsTheSourceAndOneTheDestination) {
  Fill(0.0f);
  for (int o : {0, 17, 255})
    for (int i : {0, 99, 255}) EXPECT_EQ(table[o * 256 + i], o) << o << "," << i;
  Fill(1.0f);
  for (int o : {0, 17, 255})
    for (int i : {0, 99, 255}) EXPECT_EQ(table[o * 256 + i], i) << o << "," << i;
}

TEST_F(TranslucencyTest, HalfwayBetweenBlackAndWhiteIsNearestToTruncatedGrey) {
  for (auto& entry : palette.entries) entry = {250, 0, 0, 0};
  palette.entries[10] = {0, 0, 0, 0};
  palette.entries[20] = {255, 255, 255, 0};
  palette.entries[30] = {128, 128, 128, 0};
  palette.entries[40] = {127, 127, 127, 0};
  Fill(0.5f);
  EXPECT_EQ(table[10 * 256 + 20], 40);
  EXPECT_EQ(table[20 * 256 + 10], 40);
}

TEST_F(TranslucencyTest, EqualColoursGoToTheHigherIndex) {
  palette.entries[250] = palette.entries[5];
  Fill(0.0f);
  EXPECT_EQ(table[5 * 256 + 9], 250);
  EXPECT_EQ(table[250 * 256 + 9], 250);
}

TEST_F(TranslucencyTest, AlphaOutsideZeroToOneWrapsChannelsWithoutFailing) {
  Fill(3.0f);
  // Source 0 (0, 255, 0) and destination 255 (255, 0, 127): red 765 wraps to 253, green -510 to 2,
  // blue 381 to 125; the nearest entry is 253 (253, 2, 126).
  EXPECT_EQ(table[0 * 256 + 255], 253);
  EXPECT_EQ(SRZ_FillTranslucencyTable(table.data(), 1e30f), 0);
  EXPECT_EQ(SRZ_FillTranslucencyTable(nullptr, 0.5f), SRZ_FAILED);
}

}  // namespace
}  // namespace vexo::test
