/*
 * Checks 16-bit colour packing, alpha blending, and opaque, keyed and clipped blits, then the
 * integer helpers for square roots, distances and directions. The pixel fixtures build the alpha
 * tables before each test, and tests that depend on a layout select 565 or 555 through shared
 * state that the packing and blending calls then read. Expected colours are computed from that
 * same state, so the layout has to be chosen before any colour is made. Blit tests fill a
 * descriptor with pointers into their own vectors, run the blit and compare the destination
 * pixels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "main/platform/pixels.h"

namespace vexo {
namespace {

// SetUp builds the tables but picks no layout, so a test whose colours depend on one calls Use
// first and does not rely on what an earlier test left behind.
class PixelTest : public ::testing::Test {
 protected:
  void SetUp() override { BuildAlphaTables(); }
  void Use(const PixelMasks& masks) { SetPixelLayout(masks); }
};

// Green has six bits in 565, yet its shift is 6 and not 5: channels are handled as 5-bit values,
// and 0x07E0 >> 6 gives 31. The mask still covers all six bits.
TEST_F(PixelTest, LayoutsFromMasks) {
  PixelLayout l565 = PixelLayoutFromMasks(kMasks565);
  EXPECT_EQ(l565.redShift, 11);
  EXPECT_EQ(l565.greenShift, 6);
  EXPECT_EQ(l565.greenMask, 0x07E0u);
  PixelLayout l555 = PixelLayoutFromMasks(kMasks555);
  EXPECT_EQ(l555.redShift, 10);
  EXPECT_EQ(l555.greenShift, 5);
}

// The row is the source minus destination difference plus 31, so rows 0, 31 and 62 stand for -31,
// 0 and +31. The column is the alpha, and an entry is difference * alpha / 255: row 32 at 254
// gives 254 / 255, which truncates to 0.
TEST_F(PixelTest, AlphaTableEntries) {
  EXPECT_EQ(AlphaTable[62][255], 31);
  EXPECT_EQ(AlphaTable[0][255], -31);
  EXPECT_EQ(AlphaTable[32][254], 0);
  EXPECT_EQ(AlphaTable[0][128], -15);  // truncated toward zero
  for (int a = 0; a < 256; ++a) EXPECT_EQ(AlphaTable[31][a], 0);
}

struct PackCase {
  int red, green, blue;
  uint16_t in565, in555;
};

// Each channel loses its low three bits, so 7 packs to 0 and 110, 65, 85 become 13, 8, 10. White
// in 565 is 0xFFDF and not 0xFFFF because the lowest green bit, bit 5, stays clear.
const PackCase kPackCases[] = {
    {255, 255, 255, 0xFFDF, 0x7FFF}, {0, 0, 0, 0, 0},
    {255, 0, 0, 0xF800, 0x7C00},     {0, 255, 0, 0x07C0, 0x03E0},
    {0, 0, 255, 0x001F, 0x001F},     {7, 7, 7, 0, 0},
    {8, 16, 24, 0x0883, 0x0443},     {110, 65, 85, 0x6A0A, 0x350A},
};

TEST_F(PixelTest, PackRgbColourInBothLayouts) {
  for (const PackCase& c : kPackCases) {
    Use(kMasks565);
    EXPECT_EQ(PackRgbColour(c.red, c.green, c.blue), c.in565) << c.red << "," << c.green << "," << c.blue;
    Use(kMasks555);
    EXPECT_EQ(PackRgbColour(c.red, c.green, c.blue), c.in555) << c.red << "," << c.green << "," << c.blue;
  }
}

// One channel blended at a given alpha, in both layouts and through every
// blending route (8-bit map, 32-bit map, solid colour, single pixel).
struct BlendCase {
  int source, destination, alpha, expected;  // 5-bit channel values
};

// The result is the destination plus the truncated share of the difference. For 0 over 31 at 128
// the share is -15.56, cut to -15, which leaves 16; for 31 over 0 it is 15. The two directions
// therefore do not mirror each other.
const BlendCase kBlendCases[] = {
    {31, 0, 0, 0},    {31, 0, 128, 15},  {31, 0, 255, 31}, {0, 31, 128, 16},
    {10, 20, 255, 10}, {10, 20, 0, 20},  {20, 10, 128, 15}, {0, 31, 255, 0},
};

// Puts one 5-bit level, 0 to 31, in all three channels. It reads the current layout, so a value
// made before a change of layout is wrong after it.
uint16_t Grey(int level) {
  const PixelLayout& l = DisplayPixelLayout;
  return static_cast<uint16_t>(level << l.redShift | level << l.greenShift | level);
}

class BlendTest : public PixelTest, public ::testing::WithParamInterface<PixelMasks> {};

TEST_P(BlendTest, ChannelArithmeticAtAlpha0And128And255) {
  Use(GetParam());
  for (const BlendCase& c : kBlendCases) {
    SCOPED_TRACE(::testing::Message() << c.source << " over " << c.destination << " at " << c.alpha);
    const uint16_t expected = Grey(c.expected);
    // The destination comes first here and the source second.
    EXPECT_EQ(BlendPixel(Grey(c.destination), Grey(c.source), c.alpha), expected);

    std::vector<uint16_t> source(4, Grey(c.source));
    std::vector<uint8_t> map8(4, static_cast<uint8_t>(c.alpha));
    // The alpha sits in the top byte. The lower bytes are all ones, so reading alpha from one of
    // them would give 255 and fail the cases with a smaller alpha.
    std::vector<uint32_t> map32(4, static_cast<uint32_t>(c.alpha) << 24 | 0x00FFFFFF);
    for (int mode : {kAlphaMap8, kAlphaMap32, kAlphaSolid}) {
      std::vector<uint16_t> destination(4, Grey(c.destination));
      AlphaBlitDescriptor blit;
      blit.x1 = 2;
      blit.y1 = 2;
      blit.sourceRowLength = blit.destinationRowLength = 2;
      blit.sourceRows = blit.destinationRows = 2;
      blit.mode = mode;
      blit.source = source.data();
      blit.colour = Grey(c.source);
      blit.alpha = c.alpha;
      // The cast gives both arms of the conditional a common type, as the two maps have different
      // element types. In solid mode a map is set as well, but the result has to come from colour
      // and alpha alone.
      blit.alphaMap = mode == kAlphaMap8 ? static_cast<const void*>(map8.data()) : map32.data();
      blit.destination = destination.data();
      AlphaBlit(blit);
      EXPECT_EQ(destination, std::vector<uint16_t>(4, expected)) << "mode " << mode;
    }
  }
}

// Over black the alphas 0, 128 and 255 give black, level 15 (31 * 128 / 255, truncated) and
// unchanged white, which shows that the map advances together with the pixels.
TEST_P(BlendTest, AlphaMapBlendsPixelByPixel) {
  Use(GetParam());
  const uint16_t white = PackRgbColour(255, 255, 255);
  std::vector<uint16_t> source = {white, white, white, white};
  std::vector<uint8_t> map = {0, 128, 255, 0};
  std::vector<uint16_t> destination(4, 0);
  AlphaBlitDescriptor blit;
  blit.x1 = 4;
  blit.y1 = 1;
  blit.sourceRowLength = blit.destinationRowLength = 4;
  blit.sourceRows = blit.destinationRows = 1;
  blit.mode = kAlphaMap8;
  blit.source = source.data();
  blit.alphaMap = map.data();
  blit.destination = destination.data();
  AlphaBlit(blit);
  EXPECT_EQ(destination, (std::vector<uint16_t>{0, Grey(15), white, 0}));
}

// An amount of 255 keeps the source colour and 0 replaces it with the tint. The map alpha is 255,
// so the black destination adds nothing to the result.
TEST_P(BlendTest, TintKeepsOrReplacesTheSource) {
  Use(GetParam());
  const uint16_t red = PackRgbColour(255, 0, 0), blue = PackRgbColour(0, 0, 255);
  for (auto [amount, expected] : {std::pair{255, red}, std::pair{0, blue}}) {
    std::vector<uint16_t> source(1, red), destination(1, 0);
    std::vector<uint8_t> map(1, 255);
    TintedAlphaBlitDescriptor blit;
    blit.x1 = blit.y1 = 1;
    blit.sourceRowLength = blit.destinationRowLength = 1;
    blit.sourceRows = blit.destinationRows = 1;
    blit.source = source.data();
    blit.alphaMap = map.data();
    blit.destination = destination.data();
    blit.tintColour = blue;
    blit.tintAmount = static_cast<uint16_t>(amount);
    TintedAlphaBlit(blit);
    EXPECT_EQ(destination[0], expected) << "tint amount " << amount;
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, BlendTest, ::testing::Values(kMasks565, kMasks555),
                         [](const auto& info) { return info.index == 0 ? "565" : "555"; });

// A 4 x 3 source blitted into a 5 x 4 destination.
class BlitTest : public PixelTest {
 protected:
  // Describes a copy of the whole source. The destination position and the colour key keep their
  // defaults unless a test sets them; the pointers refer to the fixture's vectors, which must not
  // be resized while the descriptor is in use.
  BlitDescriptor Blit(int kind) {
    BlitDescriptor b;
    b.x0 = 0;
    b.y0 = 0;
    b.x1 = 4;
    b.y1 = 3;
    b.sourceRowLength = 4;
    b.sourceRows = 3;
    b.destinationRowLength = 5;
    b.destinationRows = 4;
    b.kind = kind;
    b.source = source.data();
    b.destination = destination.data();
    return b;
  }
  std::vector<uint16_t> source = {1, 0, 2, 0,  //
                                  3, 4, 0, 5,  //
                                  0xFFFF, 6, 7, 8};
  std::vector<uint16_t> destination = std::vector<uint16_t>(20, 9);
};

TEST_F(BlitTest, KeyedBlitWithKeyZeroSkipsOnlyBlack) {
  BlitDescriptor b = Blit(kBlitColourKeyed);
  b.destinationX = 1;
  b.destinationY = 1;
  BlitWithDescriptor(b);
  EXPECT_EQ(destination, (std::vector<uint16_t>{9, 9, 9, 9, 9,  //
                                                9, 1, 9, 2, 9,  //
                                                9, 3, 4, 9, 5,  //
                                                9, 0xFFFF, 6, 7, 8}));
}

// No 16-bit pixel can equal 0x10000. If the key were cut to 16 bits it would become 0, and the
// black source pixel at index 1 would be skipped, leaving 9 there.
TEST_F(BlitTest, KeyAbove16BitsCopiesEveryPixel) {
  BlitDescriptor b = Blit(kBlitColourKeyed);
  b.colourKey = 0x10000;
  BlitWithDescriptor(b);
  EXPECT_EQ(destination[1], 0);
  EXPECT_EQ(destination[10], 0xFFFF);
}

// x1 and y1 are exclusive, so columns 1 to 2 of rows 1 to 2 are copied. The 0 among them is
// written like any other value.
TEST_F(BlitTest, OpaqueBlitCopiesTheSourceRectangle) {
  BlitDescriptor b = Blit(kBlitOpaque);
  b.x0 = 1;
  b.y0 = 1;
  b.x1 = 3;
  b.y1 = 3;
  BlitWithDescriptor(b);
  EXPECT_EQ(destination, (std::vector<uint16_t>{4, 0, 9, 9, 9,  //
                                                6, 7, 9, 9, 9,  //
                                                9, 9, 9, 9, 9,  //
                                                9, 9, 9, 9, 9}));
}

TEST_F(BlitTest, OtherKindsAndEmptyRectanglesDrawNothing) {
  for (int kind : {2, 3, 4, 8, 32, -1}) {
    BlitWithDescriptor(Blit(kind));
  }
  BlitDescriptor empty = Blit(kBlitOpaque);
  empty.x1 = 0;
  BlitWithDescriptor(empty);
  EXPECT_EQ(destination, std::vector<uint16_t>(20, 9));
}

// Rectangles reaching past either image draw only their part inside both, at
// the place the unclipped blit would have drawn it.
struct ClipCase {
  const char* name;
  int x0, y0, x1, y1, destinationX, destinationY;
  std::vector<uint16_t> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ClipCase. Failures then show the case name.
void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

// Clipping one side must move the other by the same amount. With the destination at -2, -1 the
// first two columns and the first row drop out, so 0, 5 and 7, 8 land at the origin. With the
// source starting at -1, -1 the first existing pixel lands at 1, 1.
const ClipCase kClipCases[] = {
    {"past the right and bottom edge", 0, 0, 4, 3, 3, 2,
     {9, 9, 9, 9, 9,  9, 9, 9, 9, 9,  9, 9, 9, 1, 0,  9, 9, 9, 3, 4}},
    {"negative destination", 0, 0, 4, 3, -2, -1,
     {0, 5, 9, 9, 9,  7, 8, 9, 9, 9,  9, 9, 9, 9, 9,  9, 9, 9, 9, 9}},
    {"source rectangle past its image", 2, 2, 6, 5, 0, 0,
     {7, 8, 9, 9, 9,  9, 9, 9, 9, 9,  9, 9, 9, 9, 9,  9, 9, 9, 9, 9}},
    {"negative source", -1, -1, 2, 1, 0, 0,
     {9, 9, 9, 9, 9,  9, 1, 0, 9, 9,  9, 9, 9, 9, 9,  9, 9, 9, 9, 9}},
    {"wholly outside", 0, 0, 4, 3, 5, 0, std::vector<uint16_t>(20, 9)},
};

class ClipTest : public BlitTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipTest, OpaqueBlitClipsToBothImages) {
  const ClipCase& c = GetParam();
  BlitDescriptor b = Blit(kBlitOpaque);
  b.x0 = c.x0;
  b.y0 = c.y0;
  b.x1 = c.x1;
  b.y1 = c.y1;
  b.destinationX = c.destinationX;
  b.destinationY = c.destinationY;
  BlitWithDescriptor(b);
  EXPECT_EQ(destination, c.expected);
}

// Test names may hold only letters, digits and underscores, so the index is used in place of the
// case names, which contain spaces.
INSTANTIATE_TEST_SUITE_P(Cases, ClipTest, ::testing::ValuesIn(kClipCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// The box would reach 700, 540, so only 40 columns and 40 rows fall inside the 640 by 480 image.
// Mode and destination size are left at their defaults, which this test therefore relies on.
TEST_F(PixelTest, SolidBoxClipsToTheScreenImage) {
  Use(kMasks565);
  std::vector<uint16_t> image(kImagePixels, 0);
  AlphaBlitDescriptor box;
  box.x1 = 100;
  box.y1 = 100;
  box.destinationX = 600;
  box.destinationY = 440;
  box.sourceRowLength = 12345;  // not used by a solid colour
  box.colour = PackRgbColour(255, 255, 255);
  box.alpha = 255;
  box.destination = image.data();
  AlphaBlit(box);
  int painted = 0;
  for (uint16_t p : image) painted += p != 0;
  EXPECT_EQ(painted, 40 * 40);
  EXPECT_EQ(image[479 * 640 + 639], box.colour);
  EXPECT_EQ(image[439 * 640 + 639], 0);
}

TEST_F(PixelTest, TranslucentBoxTintsTowardItsColour) {
  for (const PixelMasks& masks : {kMasks565, kMasks555}) {
    Use(masks);
    std::vector<uint16_t> image(4, 0);
    AlphaBlitDescriptor box;
    box.x1 = 2;
    box.y1 = 2;
    box.destinationRowLength = 2;
    box.destinationRows = 2;
    box.sourceRowLength = -3;  // not used by a solid colour
    box.colour = PackRgbColour(110, 65, 85);  // channels 13, 8, 10
    box.alpha = 180;
    box.destination = image.data();
    AlphaBlit(box);
    const PixelLayout& l = DisplayPixelLayout;
    // Over black at alpha 180 the channels 13, 8 and 10 become 9.18, 5.65 and 7.06, each
    // truncated.
    const uint16_t tinted = static_cast<uint16_t>(9 << l.redShift | 5 << l.greenShift | 7);
    EXPECT_EQ(image, std::vector<uint16_t>(4, tinted));
  }
}

// Only source pixel 1, 1 lands inside, and its map entry is 128, giving level 15. A map still read
// from its first entry would use 255 and give white.
TEST_F(PixelTest, AlphaMapBlitClipsMapWithTheSource) {
  Use(kMasks555);
  std::vector<uint16_t> source = {0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF};
  std::vector<uint8_t> map = {255, 0, 0, 128};
  std::vector<uint16_t> destination(4, 0);
  AlphaBlitDescriptor blit;
  blit.x1 = blit.y1 = 2;
  blit.sourceRowLength = blit.destinationRowLength = 2;
  blit.sourceRows = blit.destinationRows = 2;
  blit.destinationX = blit.destinationY = -1;
  blit.mode = kAlphaMap8;
  blit.source = source.data();
  blit.alphaMap = map.data();
  blit.destination = destination.data();
  AlphaBlit(blit);
  EXPECT_EQ(destination, (std::vector<uint16_t>{Grey(15), 0, 0, 0}));
}

TEST(CopyBlockKeyed, SkipsKeyAndClips) {
  std::vector<uint8_t> image(4 * 3, 1);
  const uint8_t block[] = {5, 0, 6,  //
                           0, 7, 8};
  // The block starts at column 2, row 1. Its 6 and 8 would fall in column 4, past the right edge,
  // and its zeros match the key, so only 5 and 7 are written.
  CopyBlockKeyed(image.data(), block, 4, 2, 3, 2, 1, 0, 3);
  EXPECT_EQ(image, (std::vector<uint8_t>{1, 1, 1, 1,  //
                                         1, 1, 5, 1,  //
                                         1, 1, 1, 7}));
  // A block without rows, one without columns and one starting at column 4, just past the right
  // edge, must leave the first pixel alone.
  CopyBlockKeyed(image.data(), block, 4, 0, 3, 0, 0, 0, 3);
  CopyBlockKeyed(image.data(), block, 4, 2, 0, 0, 0, 0, 3);
  CopyBlockKeyed(image.data(), block, 4, 2, 3, 4, 0, 0, 3);
  EXPECT_EQ(image[0], 1);
}

// Rounds to the nearest root: the change from 5 to 6 lies at 5.5 squared, 30.25, between 30 and
// 31. The largest input rounds up to 65536, which no longer fits in 16 bits.
TEST(IntegerHelpers, RoundedSquareRoot) {
  const std::pair<uint32_t, uint32_t> cases[] = {{0, 0},   {1, 1},  {2, 1},   {3, 2},
                                                 {12, 3},  {20, 4}, {25, 5},  {30, 5},
                                                 {31, 6},  {32768, 181},
                                                 {4294967295u, 65536}};
  for (auto [n, root] : cases) EXPECT_EQ(RoundedSquareRoot(n), root) << n;
}

TEST(IntegerHelpers, DistanceAndDirection) {
  EXPECT_EQ(IntegerDistance(3, 4), 5);
  EXPECT_EQ(IntegerDistance(-128, -128), 181);
  // The low byte of 0x180 is 0x80, which is -128 as a signed byte, hence a distance of 128.
  EXPECT_EQ(IntegerDistance(0x180, 0), 128) << "taken as a signed byte";
  const struct {
    int dx, dy, code;
  } cases[] = {{1, 3, 1},   {0, 5, 0},   {-4, 1, 6},  {0, 0, 8},  {0, -5, 4}, {5, 0, 2},
               {3, -3, 3},  {-3, -3, 5}, {-3, 3, 7},  {1, 4, 0},  {4, 1, 2}, {-1, -4, 4}};
  for (const auto& c : cases) EXPECT_EQ(DirectionCode(c.dx, c.dy), c.code) << c.dx << "," << c.dy;
  EXPECT_EQ(AbsoluteInt(-7), 7);
  // The positive counterpart of INT32_MIN does not fit in an int, so the value comes back
  // unchanged and callers can still receive a negative number.
  EXPECT_EQ(AbsoluteInt(INT32_MIN), INT32_MIN);
}

}  // namespace
}  // namespace vexo
