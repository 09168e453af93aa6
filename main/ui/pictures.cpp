/*
 * Turns picture numbers into files and draws them: 16-bit pictures, 8-bit masks that blend them,
 * and packed 8-bit overlays. A background fills both ScreenImage and BackgroundImage. A pop-up is
 * put into BackgroundImage first and blended from there onto ScreenImage, so it replaces the
 * picture that later redraws restore. Overlays take a separate path: their file bytes are unpacked
 * into a block and written pixel by pixel into the image the caller passes.
 */
#include "main/ui/pictures.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "main/data/data_root.h"
#include "main/base/record_file.h"
#include "main/platform/images.h"
#include "main/platform/pixels.h"
#include "main/ui/implode.h"
#include "main/ui/widget_drawing.h"

namespace vexo {

// The position in the table is the picture number, so inserting or removing a name renumbers
// everything after it; the empty names hold their places for that reason. A stem does not identify
// one number: "batpop1", "pitpop1" and "getpos" each stand here twice.
const char* const BackgroundArtTable[kBackgroundArtCount] = {
    "backgrd", "stand3", "leaguesc", "choose3", "teamschd", "ground2", "exchange", "lineup",
    "starter", "defense", "getdate", "yesno", "yesno2", "startnew", "oldscore", "cutkeep",
    "setbox", "getbox", "batbox", "pitbox", "linescor", "assign2", "mainmenu", "loadgame",
    "trophy", "filenam2", "text", "allstar", "cred1", "cred2", "cred3", "cred4", "copyrigh",
    "cork", "watchlg", "watchtm", "watchpl", "tree2", "tree4", "statlead", "getpos", "createm",
    "align3", "setplay", "selectm", "addteams", "setgms", "namegm", "callupb", "callupp",
    "scouting", "yearin", "gmreview", "batorder", "defensno", "defensdh", "broster", "proster",
    "rotation", "profile", "trades", "createb", "createp", "namepop", "editname", "assignst",
    "edstats", "pickplay", "import", "editcolo", "awards", "configur", "batpop1", "pitpop1",
    "fieldpop", "help", "prntpop", "editmaj", "editcol2", "maindim", "mlbpa", "smacker",
    "credits6", "GMCHOPT1", "GMCHOPT2", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "addbat", "addpit", "credits1", "credits2", "credits3", "credits4", "credits5", "align3a",
    "stand3a", "choose2", "timemach", "abouttm", "title", "sheb1", "sheb2", "sheb3", "shwr1",
    "shwr2", "shwr3", "shco1", "shco2", "shco3", "shsp1", "shsp2", "shsp3", "shfe1", "shfe2",
    "shfe3", "shsh1", "shsh2", "shsh3", "shpo1", "shpo2", "shpo3", "shmi1", "shmi2", "shmi3",
    "shse1", "shse2", "shse3", "shcr1", "shcr2", "shcr3", "shyn1", "shyn2", "shyn3", "shfo1",
    "shfo2", "shfo3", "shgr1", "shgr2", "shgr3", "shbg1", "shbg2", "shbg3", "shcm1", "shcm2",
    "shcm3", "shbv1", "shbv2", "shbv3", "cleb1", "cleb2", "clwr1", "clwr2", "clco1", "clco2",
    "clsp1", "clsp2", "clfe1", "clfe2", "clsh1", "clsh2", "clpo1", "clpo2", "clmi1", "clmi2",
    "clse1", "clse2", "clcr1", "clcr2", "clyn1", "clyn2", "clfo1", "clfo2", "clgr1", "clgr2",
    "clbg1", "clbg2", "clcm1", "clcm2", "clbv1", "clbv2", "author", "selectst", "rotatio1",
    "rotatio2", "rotatio3", "starter1", "starter2", "starter3", "photos", "editbat1",
    "editbat2", "editbat3", "editpit1", "editpit2", "editpit3", "editfld", "sitstats",
    "hhstats", "batpop1", "batpop2", "batpop3", "pitpop1", "pitpop2", "pitpop3", "selectp",
    "savefile", "dftrules", "salbat", "salpit", "dsetgms", "dftprofl", "getpos", "draftord",
    "draftday", "draftpar", "pick01a", "pick02a", "pick04", "pick05", "pick01b", "pick02b",
    "posstr", "atrstr", "lgnews", "trdoffr", "freeagnt", "ptrades", "pfreagnt", "pposstr",
    "go_cont", "go_gen", "go_aud", "go_stdet", "go_anim", "go_bpv", "go_ann", "remote",
    "savdraft", "pick03a", "pick03b",
};
static_assert(sizeof(BackgroundArtTable) / sizeof(BackgroundArtTable[0]) == kBackgroundArtCount);

namespace {

// The form-2 header of a packed 8-bit overlay.
struct OverlayHeader {
  uint8_t unused0;
  uint8_t colourKey;
  le16 rows;
  le16 bytesPerRow;
  uint8_t unused1[4];
  le32 packedLength;
  le32 unpackedLength;
};
// The header is copied straight from the file, so its fields must lie without padding: 1 + 1 + 2 +
// 2 + 4 + 4 + 4 = 18 bytes, with packedLength at 1 + 1 + 2 + 2 + 4 = 10.
static_assert(sizeof(OverlayHeader) == 18);
static_assert(offsetof(OverlayHeader, packedLength) == 10 &&
              offsetof(OverlayHeader, unpackedLength) == 14);

std::string ScreensFolder() { return GetDataRootPath() + "newscrns\\"; }

std::string PicturePath(int number) {
  // The range is tested before the table is read. Callers take the empty path as "no such picture"
  // and skip it.
  if (number < 0 || number >= kBackgroundArtCount || BackgroundArtTable[number][0] == '\0')
    return "";
  return ScreensFolder() + BackgroundArtTable[number] + ".cmp";
}

// "x.cmp" -> "xa.tga": the mask beside a picture.
std::string MaskPath(const std::string& picture) {
  // Cuts exactly four characters, so the path must end in a dot and a three-letter extension;
  // "chose31.tga" gives "chose31a.tga".
  return picture.substr(0, picture.size() - 4) + "a.tga";
}

// Callers copy kImageBytes out of pixels16 with no further size check, so a picture must pass this
// test first.
bool IsFullScreen(const TgaImage& image) {
  return image.BitsPerPixel() == 16 && image.Width() == kImageWidth &&
         image.Height() == kImageHeight;
}

bool IsMaskOf(const TgaImage& mask, const TgaImage& picture) {
  // The blend is handed the mask's bytes without their dimensions, so a mask of another size would
  // be read out of step with the picture.
  return mask.BitsPerPixel() == 8 && mask.Width() == picture.Width() &&
         mask.Height() == picture.Height();
}

// Loads a full-screen picture by number, else the fallback background; returns the path
// that was used, or "" when neither could be used.
std::string LoadFullScreenPicture(int number, TgaImage& picture) {
  // An unused number such as 90 gives an empty path and goes straight to the fallback. Returning
  // the path that worked lets LoadPopupImage look for the mask beside the picture really loaded,
  // not beside the one asked for.
  for (const std::string& path : {PicturePath(number), ScreensFolder() + "bkgrnd.cmp"})
    if (!path.empty() && LoadTgaImage(path, picture) && IsFullScreen(picture)) return path;
  // The last file tried may have loaded but had the wrong format; its pixels are dropped so that
  // the caller gets an empty picture.
  picture.Free();
  return "";
}

// Blends a width x height picture onto ScreenImage at (x, y) through its 8-bit mask.
void BlendThroughMask(int width, int height, const uint16_t* source, const TgaImage& mask,
                      int x, int y) {
  AlphaBlitDescriptor blit;
  blit.x1 = width;
  blit.y1 = height;
  blit.sourceRowLength = width;
  blit.sourceRows = height;
  blit.destinationX = x;
  blit.destinationY = y;
  blit.mode = mask.BitsPerPixel();
  blit.source = source;
  blit.destination = ScreenImage;
  blit.alphaMap = mask.bytes.data();
  AlphaBlit(blit);
}

}  // namespace

void LoadBackgroundImage(int number) {
  TgaImage picture;
  if (LoadFullScreenPicture(number, picture).empty())
    std::fill(ScreenImage, ScreenImage + kImagePixels, 0);
  else
    CopyBytes(ScreenImage, picture.pixels16.data(), kImageBytes);
  // Copied from ScreenImage and not from the picture, so the black case reaches BackgroundImage
  // too.
  CopyBytes(BackgroundImage, ScreenImage, kImageBytes);
}

void LoadScreenImageByIndex(int number) { LoadBackgroundImage(number); }
void LoadScreenImage(int number) { LoadScreenImageByIndex(number); }
void LoadScreenImageDuplicate(int number) { LoadScreenImageByIndex(number); }

std::optional<TgaImage> LoadPopupImage(int number) {
  TgaImage picture;
  const std::string path = LoadFullScreenPicture(number, picture);
  if (path.empty()) return std::nullopt;
  TgaImage mask;
  // The shared mask is tried only when the picture's own mask is missing or does not match, and it
  // has to pass the same size test.
  if (!(LoadTgaImage(MaskPath(path), mask) && IsMaskOf(mask, picture)) &&
      !(LoadTgaImage(ScreensFolder() + "batpop2a.tga", mask) && IsMaskOf(mask, picture)))
    return std::nullopt;
  // Done last, when picture and mask have both been accepted; an earlier copy would spoil
  // BackgroundImage on the failing returns.
  CopyBytes(BackgroundImage, picture.pixels16.data(), kImageBytes);
  return mask;
}

void DrawPopupImage(int number) {
  std::optional<TgaImage> mask = LoadPopupImage(number);
  // BackgroundImage is the source because LoadPopupImage has just put the pop-up's pixels there;
  // only the mask is returned.
  if (mask) BlendThroughMask(kImageWidth, kImageHeight, BackgroundImage, *mask, 0, 0);
}

void DrawChoiceImage(int x, int y, int which, bool withAlpha) {
  if (which < 0 || which > 2) return;
  // The range check above keeps this to one digit from 1 to 3: which = 2 gives '3', hence
  // "chose33.tga".
  const std::string path = ScreensFolder() + "chose3" + char('1' + which) + ".tga";
  TgaImage picture;
  if (!LoadTgaImage(path, picture) || picture.BitsPerPixel() != 16) return;
  if (withAlpha) {
    TgaImage mask;
    // Without a matching mask nothing is drawn; there is no fall back to the opaque copy. The
    // picture may have any size here, so the mask is compared with it and not with the full
    // screen.
    if (LoadTgaImage(MaskPath(path), mask) && IsMaskOf(mask, picture))
      BlendThroughMask(picture.Width(), picture.Height(), picture.pixels16.data(), mask, x, y);
    return;
  }
  CopyPicture(picture, x, y);
}

// In the overlay functions y comes before x, the reverse of DrawChoiceImage.
void DrawOverlay(int number, int y, int x, uint16_t* image) {
  DrawOverlayFromFile(number, y, x, image);
}

void DrawOverlayFromFile(int number, int y, int x, uint16_t* image) {
  if (number < 0 || number >= kBackgroundArtCount || BackgroundArtTable[number][0] == '\0') return;
  std::optional<std::vector<uint8_t>> file =
      ReadWholeFile(GetDataRootPath() + "ovrlys40\\" + BackgroundArtTable[number] + ".cmp");
  if (file) DrawOverlayBytes(*file, y, x, image);
}

void DrawOverlayBytes(std::span<const uint8_t> file, int y, int x, uint16_t* image) {
  // Besides protecting the header copy, this keeps the subtraction of the header size from the
  // file size below from wrapping round.
  if (file.size() < sizeof(OverlayHeader)) return;
  OverlayHeader header;
  std::memcpy(&header, file.data(), sizeof header);
  const std::size_t rows = header.rows.get(), bytesPerRow = header.bytesPerRow.get();
  // Both factors are 16-bit, so the product is at most 65535 x 65535 = 4,294,836,225 and cannot
  // wrap in 32 unsigned bits. The test also limits how much memory a header can ask for.
  if (rows * bytesPerRow > kImagePixels) return;  // larger than any image it is drawn into
  // A header may claim more data than the file holds: 5,000 packed bytes claimed in a 1,018-byte
  // file become the 1,000 that follow the header.
  const std::size_t packed = std::min<std::size_t>(header.packedLength.get(),
                                                   file.size() - sizeof header);
  // The block is rows x bytes-per-row, whatever the header's unpacked length says; what
  // the stream does not fill stays 0.
  std::vector<uint8_t> block;
  block.reserve(rows * bytesPerRow);
  Explode(file.subspan(sizeof header, packed), block, rows * bytesPerRow);
  block.resize(rows * bytesPerRow, 0);
  for (std::size_t r = 0; r < rows; ++r)
    for (std::size_t c = 0; c < bytesPerRow; ++c) {
      const uint8_t value = block[r * bytesPerRow + c];
      const long px = x + long(c), py = y + long(r);
      // Clipping is done per pixel, so an overlay may hang over any edge: with x = -10 its first
      // ten columns are skipped and the rest is drawn from column 0.
      if (value == header.colourKey || px < 0 || py < 0 || px >= kImageWidth || py >= kImageHeight)
        continue;
      image[py * kImageWidth + px] = PackRgbColour(value, value, value);
    }
}

}  // namespace vexo
