/*
 * Keeps one shared table of pictures, filled by position from a parallel table of file names under
 * the data root. LoadWidgetSkin fills the whole table and FreeWidgetSkin empties it, while
 * SetMenuLook rereads just the first nine slots from one of two name lists. Load results are not
 * passed on, so users of the table have to test a picture before drawing it.
 */
#include "main/ui/widget_art.h"

#include <string>

#include "main/data/data_root.h"

namespace vexo {

TgaImage WidgetArt[kWidgetPictureCount];

// Position is the only link to WidgetPicture: entry 9, "pldntop.tga", belongs to kPullDownTop. A
// new picture must go into the enum and this list at the same place, or every later picture
// shifts.
const char* const WidgetArtFiles[kWidgetPictureCount] = {
    "Bar_Open.tga", "Lft_Edge.tga", "Rt_Edge.tga",
    "btnrtup.tga", "btnlftup.tga", "btnmidup.tga",
    "btnrtdn.tga", "btnlftdn.tga", "btnmiddn.tga",
    "pldntop.tga", "pldntopa.tga", "pldnmid.tga", "pldnmida.tga",
    "pldnbtm.tga", "pldnbtma.tga", "pldnhlt.tga", "pldnhlta.tga",
    "scrlbr.tga", "scrlbrt.tga", "scrlbrta.tga", "scrlbrb.tga", "scrlbrba.tga",
    "scrlbra.tga",
    "hscrknob.tga", "hscr_lte.tga", "hscrltea.tga", "hscr_rte.tga", "hscrrtea.tga",
    "hscr_mid.tga",
    "sldle.tga", "sldlea.tga", "sldsm.tga", "sldsma.tga", "sldmid.tga",
    "sldmida.tga", "sldlg.tga", "sldlga.tga", "sldends.tga", "sldendsa.tga",
    "sldendm.tga", "sldendma.tga", "sldendl.tga", "sldendla.tga", "pointer.tga",
    "pointera.tga",
    "smallsli\\smsll.tga", "smallsli\\smslla.tga", "smallsli\\smsl1.tga", "smallsli\\smsl1a.tga",
    "smallsli\\smsl2.tga", "smallsli\\smsl2a.tga", "smallsli\\smsl3.tga", "smallsli\\smsl3a.tga",
    "smallsli\\smslr1.tga", "smallsli\\smslr1a.tga", "smallsli\\smslr2.tga",
    "smallsli\\smslr2a.tga", "smallsli\\smslr3.tga", "smallsli\\smslr3a.tga",
    "smallsli\\smpoint.tga", "smallsli\\smpointa.tga",
    "sun.tga", "moon.tga", "calbox.tga", "calbox2.tga", "basebal.tga", "basebala.tga",
    "sqbutdn.tga", "popradbt.tga", "popdonbt.tga",
};

namespace {

constexpr int kMenuPictureCount = 9;
// Same order as the first nine entries of WidgetArtFiles, since SetMenuLook picks from either list
// with one index.
constexpr const char* kGeneralManagerMenuFiles[kMenuPictureCount] = {
    "gmbarmid.tga", "gmbarlft.tga", "gmbarrt.tga", "gmbru.tga", "gmblu.tga",
    "gmbmu.tga",    "gmbrd.tga",    "gmbld.tga",   "gmbmd.tga"};

void LoadWidget(int picture, const char* file) {
  LoadTgaImage(GetDataRootPath() + "newart2\\" + file, WidgetArt[picture]);
}

}  // namespace

void LoadWidgetSkin() {
  for (int picture = 0; picture < kWidgetPictureCount; ++picture)
    LoadWidget(picture, WidgetArtFiles[picture]);
}

void FreeWidgetSkin() {
  for (TgaImage& picture : WidgetArt) picture.Free();
}

void SetMenuLook(bool generalManagerLook) {
  for (int picture = 0; picture < kMenuPictureCount; ++picture) {
    // The old pixels are dropped before the new file is read, so pointers into a menu picture do
    // not survive a change of look.
    WidgetArt[picture].Free();
    LoadWidget(picture, generalManagerLook ? kGeneralManagerMenuFiles[picture]
                                           : WidgetArtFiles[picture]);
  }
}

}  // namespace vexo
