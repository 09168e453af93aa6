// Every registered screen run on the scripted backend over the generated data root: each
// frame is saved as a PNG, with a contact sheet of all of them, and checked for a
// picture that is there (not black, not one flat colour); the labels painted into the
// pictures are checked against each other and against the controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>

#include "main/data/team_cache.h"
#include "main/data/ui_services.h"
#include "main/platform/scripted_backend.h"
#include "main/frontend/head_to_head_screen.h"
#include "main/frontend/menu_loop.h"
#include "main/frontend/pregame.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/help.h"
#include "main/ui/menus.h"
#include "main/ui/screen_runner.h"
#include "main/ui/widget_art.h"
#include "tools/art_png.h"
#include "tools/data_root_fixture.h"
#include "tools/mkdataroot/screen_backgrounds.h"
#include "main/screens/screens.h"
#include "tools/mkdataroot/widget_art.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;

fs::path ArtFolder() { return fs::path(VEXO_BUILD_DIR) / "art" / "screens"; }

std::vector<int> RegisteredScreens() {
  RegisterAllScreens();
  std::vector<int> screens;
  for (int n = 0; n < kScreenCount; ++n)
    if (FindScreen(n) != nullptr) screens.push_back(n);
  return screens;
}

// The stock universe, an exhibition game between two of its teams and the help text in a
// fresh working folder; every screen is then built as the runner builds it.
class ScreenArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(universe_.Load());
    WorkingTeam = new TeamRecord{};
    CopyTeamFromCache(10, *WorkingTeam);
    fs::create_directories("extras40");
    fs::copy_file(BuildDataRoot() / "working-seed" / "extras40" / "help.txt", "extras40/help.txt");
    AllocateGameRecord();
    CurrentGame->state.visitorCode = 10;
    CurrentGame->state.homeCode = 11;
    CurrentGame->state.gameKind = kExhibitionGame;
    SelectGameTeams(11, 10);
    SetGameLeaguePointers();
    SetGameStadiumAndOptions(false);
    FillGameRecord();
  }
  void TearDown() override {
    FreeGameRecord();
    delete WorkingTeam;
    WorkingTeam = nullptr;
    FreeWidgetSkin();
    FreeFramedButtonArt();
    FreeFonts();
  }

  static bool IsPopup(int screen) {
    const ControlEntry* p = FindScreen(screen)->pictures;
    for (; p != nullptr && p->kind != kControlEnd; ++p)
      if (p->kind == kPictureBackground) return false;
    return true;
  }

  // Screens that need their caller's state are opened the way their callers open them.
  static void OpenScreen(int screen) {
    if (screen == kHelpScreen) {
      ShowHelp(51);
    } else if (screen == kHeadToHeadScreen) {
      ShowFirstBatterHeadToHead(0);
    } else {
      RunScreen(screen);
    }
  }

  // The last frame the screen presented before it waited for input that never came.
  std::vector<uint16_t> ScreenFrame(int screen) {
    ScriptedPlatform platform;
    platform.backend.SetIdlePollLimit(8);
    LoadWidgetSkin();
    LoadFramedButtonArt();
    LoadFonts();
    ResetMenus();
    SelectMenuBar(kNormalBar);
    ResetScreenRunner();
    try {
      if (IsPopup(screen)) {  // over the main menu, as the game shows them
        SetCurrentScreen(kMainMenuScreen);
        BuildScreen();
      }
      OpenScreen(screen);
    } catch (const ScriptExhausted&) {
    }
    const auto& frames = platform.backend.Frames();
    return frames.empty() ? std::vector<uint16_t>() : frames.back().pixels;
  }

  DataRootWorkingFolder folder_;
  RecordingUiServices ui_;
  ScopedUiServices installed_{ui_};
  LoadedStockUniverse universe_;
};

TEST_F(ScreenArtTest, EveryScreenShowsItsPictureAndIsSavedOnTheContactSheet) {
  const std::vector<int> screens = RegisteredScreens();
  ASSERT_GE(screens.size(), 10u);
  std::vector<std::vector<uint16_t>> sheet;
  for (int screen : screens) {
    SCOPED_TRACE(screen);
    std::vector<uint16_t> frame = ScreenFrame(screen);
    ASSERT_EQ(frame.size(), kImagePixels);
    const auto black = std::count(frame.begin(), frame.end(), uint16_t{0});
    EXPECT_LT(black, static_cast<long>(kImagePixels / 10));
    std::set<uint16_t> colours(frame.begin(), frame.end());
    EXPECT_GT(colours.size(), 40u);
    SaveDisplayPng(ArtFolder() / ("screen" + std::to_string(screen) + ".png"), frame.data(), kImageWidth,
                   kImageHeight);
    sheet.push_back(std::move(frame));
  }
  SaveContactSheet(ArtFolder() / "contact_sheet.png", sheet, 4);
  std::cout << "screens: " << ArtFolder().string() << "\n";
}

// A label may lie on the one control under its centre (the control it names); it may not
// reach another label or any other control, nor leave the space between the bars.
TEST_F(ScreenArtTest, LabelsOverlapNeitherEachOtherNorOtherControls) {
  ScriptedPlatform platform;
  LoadFonts();
  for (int screen : RegisteredScreens()) {
    const ScreenDescriptor& d = *FindScreen(screen);
    std::vector<ControlGeometry> controls;
    for (uint32_t c = 0; c < CountControls(d.controls); ++c) controls.push_back(ReadControlGeometry(d, c));
    const ScreenArt* art = FindScreenArt(screen);
    const auto labels = mkdataroot::PlaceLabels(controls, art != nullptr ? art->labels : std::vector<ScreenLabel>{});
    for (size_t i = 0; i < labels.size(); ++i) {
      SCOPED_TRACE(std::to_string(screen) + " " + labels[i].text);
      const mkdataroot::ArtRect& r = labels[i].area;
      const int cx = r.x + r.w / 2, cy = r.y + r.h / 2;
      EXPECT_TRUE(r.x >= 0 && r.x + r.w <= kImageWidth && r.y >= 27 && r.y + r.h <= 453);
      for (size_t j = 0; j < i; ++j) EXPECT_FALSE(r.Overlaps(labels[j].area)) << labels[j].text;
      for (size_t c = 0; c < controls.size(); ++c) {
        const mkdataroot::ArtRect area = mkdataroot::ControlArea(controls[c]);
        if (!area.Contains(cx, cy)) {
          EXPECT_FALSE(r.Overlaps(area)) << "control " << c;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vexo::testing
