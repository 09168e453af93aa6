// Every registered screen run on the scripted backend over the generated data root: each
// frame is saved as a PNG, with a contact sheet of all of them, and checked for a
// picture that is there (not black, not one flat colour); the labels painted into the
// pictures are checked against each other and against the controls, and every text
// shown, painted or drawn at run time, must stay inside its box, the screen and clear
// of the others. The menu bars' titles and pull-down entries must fit their buttons,
// and the choosers' caption pictures their caption box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "main/data/data_root.h"
#include "main/data/player_sort.h"
#include "main/data/screen_numbers.h"
#include "main/data/team_cache.h"
#include "main/data/ui_services.h"
#include "main/frontend/head_to_head_screen.h"
#include "main/frontend/menu_loop.h"
#include "main/frontend/pregame.h"
#include "main/frontend/session.h"
#include "main/gm/draft/draft_state.h"
#include "main/platform/scripted_backend.h"
#include "main/screens/draft/draft_driver.h"
#include "main/screens/screens.h"
#include "main/season/schedule_builders.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/help.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_runner.h"
#include "main/ui/text_format.h"
#include "main/ui/tga.h"
#include "main/ui/widget_art.h"
#include "support/exhibition_game.h"
#include "support/largest_figures.h"
#include "tools/art_png.h"
#include "tools/data_root_fixture.h"
#include "tools/mkdataroot/screen_backgrounds.h"
#include "tools/mkdataroot/widget_art.h"
#include "ui/drawn_text.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;
using mkdataroot::ArtRect;

fs::path ArtFolder() { return fs::path(VEXO_BUILD_DIR) / "art" / "screens"; }

std::vector<int> RegisteredScreens() {
  RegisterAllScreens();
  std::vector<int> screens;
  for (int n = 0; n < kScreenCount; ++n)
    if (FindScreen(n) != nullptr) screens.push_back(n);
  return screens;
}

bool Inside(const ArtRect& inner, const ArtRect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

std::string Describe(const ArtRect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.w) + "x" +
         std::to_string(r.h);
}

int TextCellHeight(int slot) { return FontSlots[slot].Bound() ? FontSlots[slot].glyphs[0].height.get() : 0; }

std::map<std::pair<std::string, int>, ArtRect> measuredInk;  // at the origin, by text and slot

// After a slot is bound to another font.
void ForgetMeasuredInk() { measuredInk.clear(); }

// Where a text puts ink when drawn at (x, y): measured on an empty image, so that the
// checks see what the user sees rather than the glyph cells' padding. Empty (w 0) for
// a text that draws nothing.
ArtRect InkArea(const std::string& text, int x, int y, int slot) {
  auto [at, fresh] = measuredInk.try_emplace({text, slot});
  if (fresh) {
    constexpr int kMargin = 16;  // room for ink left of or above the pen
    std::vector<uint16_t> image(kImagePixels, 0);
    {
      ScopedDrawnTextObserver unobserved(nullptr);
      DrawText(text.c_str(), kMargin, kMargin, slot, image.data());
    }
    int x0 = kImageWidth, y0 = kImageHeight, x1 = -1, y1 = -1;
    for (int py = 0; py < 4 * kMargin + TextCellHeight(slot); ++py)
      for (int px = 0; px < kImageWidth; ++px)
        if (image[py * kImageWidth + px] != 0)
          x0 = std::min(x0, px), y0 = std::min(y0, py), x1 = std::max(x1, px), y1 = std::max(y1, py);
    at->second = x1 < 0 ? ArtRect{} : ArtRect{x0 - kMargin, y0 - kMargin, x1 - x0 + 1, y1 - y0 + 1};
  }
  const ArtRect& r = at->second;
  return r.w == 0 ? ArtRect{} : ArtRect{x + r.x, y + r.y, r.w, r.h};
}

// A text as the user sees it: painted into the picture, or drawn while the screen ran.
struct ShownText {
  std::string text;
  ArtRect ink;
  bool painted = false;
};

// The texts left on the screen after drawing: a text drawn where another was (the same
// place, or the same text moved a little, as a highlight moves it) takes its place.
std::vector<ShownText> TextsLeftShown(const std::vector<DrawnText>& drawn) {
  std::vector<std::pair<DrawnText, ArtRect>> kept;
  for (const DrawnText& t : drawn) {
    const ArtRect ink = InkArea(t.text, t.x, t.y, t.slot);
    std::erase_if(kept, [&](const auto& k) {
      return (k.first.x == t.x && k.first.y == t.y) || (k.first.text == t.text && k.second.Overlaps(ink));
    });
    if (ink.w > 0) kept.emplace_back(t, ink);
  }
  std::vector<ShownText> shown;
  for (const auto& [t, ink] : kept) shown.push_back({t.text, ink, false});
  return shown;
}

std::vector<ShownText> PaintedLabels(int screen, const std::vector<ControlGeometry>& controls) {
  const ScreenArt* art = FindScreenArt(screen);
  std::vector<ShownText> shown;
  if (art == nullptr) return shown;
  for (const mkdataroot::PlacedLabel& l : mkdataroot::PlaceLabels(controls, art->labels))
    if (const ArtRect ink = InkArea(l.text, l.area.x, l.area.y, l.slot); ink.w > 0)
      shown.push_back({l.text, ink, true});
  return shown;
}

// A bar button's text must keep off its rounded ends.
constexpr int kBarButtonEnd = 6;

bool IsBarButton(const ControlGeometry& g) { return g.kind == kControlButton && g.style == 0; }

ArtRect BarButtonFace(int left, int top, int width) {
  return {left + kBarButtonEnd, top, width - 2 * kBarButtonEnd, kMenuBarHeight};
}

bool IsPanel(const ControlGeometry& g) { return g.kind == kControlBox || g.kind == kControlListRow; }

// The controls the screen's picture shows: all but the bare ones.
std::vector<ControlGeometry> PaintedControls(int screen) {
  const ScreenDescriptor& d = *FindScreen(screen);
  const ScreenArt* art = FindScreenArt(screen);
  std::vector<ControlGeometry> controls;
  for (uint32_t c = 0; c < CountControls(d.controls); ++c)
    if (art == nullptr || !art->IsBare(c)) controls.push_back(ReadControlGeometry(d, c));
  return controls;
}

// The boxes a text may lie in but not cross, as far as they are on the screen: each
// cell of a list row, the face of a bar button, every other painted control's area and
// the light plates of the picture.
std::vector<ArtRect> TextBoxes(int screen, const std::vector<ControlGeometry>& controls) {
  std::vector<ArtRect> boxes;
  auto add = [&](ArtRect r) {
    r.w = std::min(r.x + r.w, kImageWidth) - r.x, r.h = std::min(r.y + r.h, kImageHeight) - r.y;
    boxes.push_back(r);
  };
  for (const ControlGeometry& g : controls) {
    const ArtRect area = mkdataroot::ControlArea(g);
    if (g.kind != kControlListRow) {
      add(IsBarButton(g) ? BarButtonFace(area.x, area.y, area.w) : area);
      continue;
    }
    for (int k = 0; k <= g.separatorCount; ++k) {  // as the row draws its cells
      const int start = k == 0 ? g.left : g.separators[k - 1];
      const int end = k < g.separatorCount ? g.separators[k] - 1 : g.left + g.width;
      add({start, g.top, std::max(end - start, 0), g.height});
    }
  }
  if (const ScreenArt* art = FindScreenArt(screen))
    for (const ScreenPlate& p : art->plates)
      if (p.look == PlateLook::kPanel) add({p.x, p.y, p.width, p.height});
  return boxes;
}

// What a screen showed when it waited for input: the last frame and the texts drawn.
struct OpenedScreen {
  int number = 0;
  std::vector<uint16_t> frame;
  std::vector<DrawnText> drawn;
  std::vector<std::pair<ArtRect, std::string>> figureCells;  // the cells that showed figures, with them
};

// The area of a control's cell, as the row or the box draws its text in it.
ArtRect CellArea(const ControlGeometry& g, int cell) {
  if (g.kind != kControlListRow) return mkdataroot::ControlArea(g);
  const int start = cell == 0 ? g.left : g.separators[cell - 1];
  const int end = cell < g.separatorCount ? g.separators[cell] - 1 : g.left + g.width;
  return {start, g.top, std::max(end - start, 0), g.height};
}

// The figures the screen's cells give where a text was drawn: what the drawn text must
// show whole.
std::vector<std::pair<ArtRect, std::string>> FigureCells(int screen, const std::vector<DrawnText>& drawn) {
  const ScreenDescriptor& d = *FindScreen(screen);
  std::vector<std::pair<ArtRect, std::string>> cells;
  if (d.cellText == nullptr || d.controls == nullptr) return cells;
  for (uint32_t c = 0; c < CountControls(d.controls); ++c) {
    const ControlGeometry g = ReadControlGeometry(d, c);
    if (g.kind != kControlListRow && g.kind != kControlBox && g.kind != kControlButton) continue;
    const int cellCount = g.kind == kControlListRow ? g.separatorCount + 1 : 1;
    for (int k = 0; k < cellCount; ++k) {
      const ArtRect area = CellArea(g, k);
      const bool shown = std::any_of(drawn.begin(), drawn.end(), [&](const DrawnText& t) {
        return area.Contains(t.x, t.y) || area.Contains(t.x, t.y - 3);
      });
      if (!shown) continue;
      CellAttributes a;
      char text[kCellTextSize] = {};
      d.cellText(c, static_cast<uint32_t>(k), a, text);
      text[kCellTextSize - 1] = '\0';
      if (a.fontSlot != 255 && IsFigure(text)) cells.emplace_back(area, text);
    }
  }
  return cells;
}

// The stock universe on the first day of the stored schedules of its layout, an
// exhibition game between two of its teams and the help text in a fresh working folder;
// every screen is then built as the runner builds it.
class ScreenArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(universe_.Load());
    WorkingTeam = new TeamRecord{};
    CopyTeamFromCache(10, *WorkingTeam);
    for (const char* file : {"help.txt", "2a.sch", "2n.sch"}) {
      fs::create_directories("extras40");
      fs::copy_file(BuildDataRoot() / "working-seed" / "extras40" / file, fs::path("extras40") / file);
    }
    ASSERT_TRUE(ReadStoredSchedule("extras40\\2A.SCH", *FirstLeague));
    ASSERT_TRUE(ReadStoredSchedule("extras40\\2N.SCH", *SecondLeague));
    CurrentUniverse->currentDay = FirstLeague->schedule[0].day;  // a day with games to list
    StartExhibitionGame();
  }
  void TearDown() override {
    FreeGameRecord();
    delete WorkingTeam;
    WorkingTeam = nullptr;
    FreeWidgetSkin();
    FreeFramedButtonArt();
    FreeFonts();
  }

  // Every name the records hold as long as its field allows, in the widest letter: the
  // universe's, the leagues', the teams' with their home towns, and every player's; the
  // first teams of each league fill its postseason.
  void FillLongestNames() {
    auto fill = [](auto& field) {
      std::fill(std::begin(field), std::end(field) - 1, 'W');
      field[sizeof field - 1] = '\0';
    };
    fill(CurrentUniverse->universeTitle);
    fill(CurrentUniverse->universeShortName);
    for (LeagueRecord* league : {FirstLeague, SecondLeague}) {
      fill(league->leagueName);
      fill(league->leagueShortName);
      int slot = 0;
      for (int t = 0; t < kTeamsPerLeague; ++t) {
        if (league->teamFileStems[t][0] == '\0') continue;
        fill(league->teamNames[t]);
        fill(league->teamAbbreviations[t]);
        fill(league->teamLeagueShortNames[t]);
        // The playoff trees show the teams of the postseason.
        if (slot < kPostseasonSlots)
          league->postseasonSlots[slot++] = static_cast<uint8_t>(league == FirstLeague ? t : t | kSecondLeagueBit);
      }
    }
    for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
      TeamRecord* team = CachedTeam(slot);
      if (team == nullptr) continue;
      fill(team->header.teamName);
      fill(team->header.homeTown);
      fill(team->header.abbreviation);
      fill(team->header.leagueShortName);
      for (PlayerBlock& block : team->blocks)
        for (PlayerRecord& player : block.players) {
          if (!IsSlotInUse(player)) continue;
          fill(player.lastName);
          fill(player.firstName);
        }
    }
    CopyTeamFromCache(10, *WorkingTeam);
    FreeGameRecord();
    StartExhibitionGame();
  }

  // Every figure the records hold as wide as its kind allows: a season's counts of
  // three digits, its wins, losses, saves and the like of two, innings with their third;
  // every team's won-lost record of three and two digits with its games behind; every
  // game of the stored schedules played with two-digit runs, hits and errors.
  void FillLargestFigures() {
    for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
      TeamRecord* team = CachedTeam(slot);
      if (team == nullptr) continue;
      FillTeamRecord(team->header.homeWins, team->header.roadWins, team->header.homeLosses, team->header.roadLosses);
      team->header.gamesBehind.set(555);
      for (PlayerBlock& block : team->blocks)
        for (PlayerRecord& player : block.players)
          if (IsSlotInUse(player)) FillPlayerFigures(player);
    }
    for (LeagueRecord* league : {FirstLeague, SecondLeague}) {
      for (int t = 0; t < kTeamsPerLeague; ++t) {
        FillTeamRecord(league->homeWins[t], league->roadWins[t], league->homeLosses[t], league->roadLosses[t]);
        league->teamGamesBehind[t].set(555);
      }
      for (ScheduleEntry& game : league->schedule) {
        if (game.day.get() == kEmptyScheduleDay) break;
        game.flags |= kPlayed;
        game.visitorRuns = game.homeRuns = 18;
        game.visitorHits = game.homeHits = 28;
        game.visitorErrors = game.homeErrors = 18;
      }
    }
    CopyTeamFromCache(10, *WorkingTeam);
    FreeGameRecord();
    StartExhibitionGame();
  }

  static void FillTeamRecord(uint8_t& homeWins, uint8_t& roadWins, uint8_t& homeLosses, uint8_t& roadLosses) {
    homeWins = roadWins = 55;
    homeLosses = roadLosses = 26;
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
      ShowHelp(kBattingOrderScreen);
    } else if (screen == kHeadToHeadScreen) {
      ShowFirstBatterHeadToHead(0);
    } else {
      RunScreen(screen);
    }
  }

  // The screen as it waited for input that never came; the texts drawn are its own, not
  // those of the main menu a pop-up opens over.
  OpenedScreen Open(int screen) {
    ScriptedPlatform platform;
    platform.backend.SetIdlePollLimit(8);
    LoadWidgetSkin();
    LoadFramedButtonArt();
    LoadFonts();
    ResetMenus();
    SelectMenuBar(kNormalBar);
    ResetScreenRunner();
    ScopedTextRecorder recorder;
    try {
      if (IsPopup(screen)) {  // over the main menu, as the game shows them
        SetCurrentScreen(kMainMenuScreen);
        BuildScreen();
        recorder.Clear();
      }
      OpenScreen(screen);
    } catch (const ScriptExhausted&) {
    }
    const auto& frames = platform.backend.Frames();
    OpenedScreen opened{screen, frames.empty() ? std::vector<uint16_t>() : frames.back().pixels, recorder.texts(), {}};
    opened.figureCells = FigureCells(screen, opened.drawn);
    return opened;
  }

  std::vector<OpenedScreen> OpenEveryScreen() {
    std::vector<OpenedScreen> opened;
    for (int screen : RegisteredScreens()) opened.push_back(Open(screen));
    return opened;
  }

  // Screens again in the states that show their longest texts.
  std::vector<OpenedScreen> OpenVariants() {
    std::vector<OpenedScreen> opened;
    const uint8_t type = CurrentUniverse->seasonType;
    for (uint8_t t = 0; t < 6; ++t) {  // each season type's caption on the calendar
      CurrentUniverse->seasonType = t;
      opened.push_back(Open(kPlayLeagueGamesScreen));
    }
    CurrentUniverse->seasonType = type;
    return opened;
  }

  // The draft day with a begun draft, its pool's players as wide in their figures as
  // the others: the pitchers' list, then the batters'.
  std::vector<OpenedScreen> OpenDraftDay() {
    BeginDraft();
    for (int32_t i = 0; i < LivePoolSize(); ++i) FillPlayerFigures(DraftWorkspace->pool[i]);
    std::vector<OpenedScreen> opened;
    for (uint8_t kind : {kPitcherList, kHitterList}) {
      DraftBoardList.listKind = kind;
      SortDraftOrderTable();
      opened.push_back(Open(kDraftDayScreen));
    }
    EndDraft(0);
    CurrentSystemRecord->handOverCode = kHandOverMainLoop;
    return opened;
  }

  DataRootWorkingFolder folder_;
  RecordingUiServices ui_;
  ScopedUiServices installed_{ui_};
  LoadedStockUniverse universe_;
};

// A picture that is there: not black, not one flat colour.
void ExpectPictureShown(const OpenedScreen& screen) {
  SCOPED_TRACE(screen.number);
  const std::vector<uint16_t>& frame = screen.frame;
  ASSERT_EQ(frame.size(), kImagePixels);
  const auto black = std::count(frame.begin(), frame.end(), uint16_t{0});
  EXPECT_LT(black, static_cast<long>(kImagePixels / 10));
  std::set<uint16_t> colours(frame.begin(), frame.end());
  EXPECT_GT(colours.size(), 40u);
}

// Places whose places and fonts the game fixes, where a figure is drawn whole and may
// meet the name beside it when that name is as long as its record allows. The figures
// keep apart from each other there by more background than elsewhere: runs, hits and
// errors stand 14 or 15 pixels apart, and their outlines would close a narrower gap to
// the eye.
struct CrowdedPlace {
  int screen;
  ArtRect area;
  int figureGap;  // the columns of background between two figures
  const char* reason;
};
constexpr int kCalendarFigureGap = 3;
const CrowdedPlace kCrowdedFigurePlaces[] = {
    {kTeamScheduleScreen, {79, 84, 7 * 79, 6 * 52}, kCalendarFigureGap,
     "each game's team abbreviation starts 3 pixels into its day and its runs 32: the 29 pixels hold three "
     "letters of the usual width, not three of the widest"},
    {kWatchTeamScreen, {79, 84, 7 * 79, 6 * 52}, kCalendarFigureGap,
     "the watched team's calendar places its games as the team schedule"},
};

// The crowded place a figure the screen drew lies in, or null.
const CrowdedPlace* CrowdedPlaceOf(int screen, const ShownText& t) {
  if (t.painted || !IsFigure(t.text.c_str())) return nullptr;
  const auto found = std::find_if(std::begin(kCrowdedFigurePlaces), std::end(kCrowdedFigurePlaces),
                                  [&](const CrowdedPlace& p) { return p.screen == screen && p.area.Overlaps(t.ink); });
  return found == std::end(kCrowdedFigurePlaces) ? nullptr : found;
}

bool InCrowdedPlace(int screen, const ShownText& t) { return CrowdedPlaceOf(screen, t) != nullptr; }

std::vector<ShownText> ShownTexts(const OpenedScreen& screen, const std::vector<ControlGeometry>& controls) {
  std::vector<ShownText> texts = PaintedLabels(screen.number, controls);
  for (ShownText& t : TextsLeftShown(screen.drawn)) texts.push_back(std::move(t));
  return texts;
}

// Every text the screen shows, painted into its picture or drawn by the screen itself
// (the rows of its lists included), lies wholly inside each box it reaches, stays on the
// screen and touches no other text.
void ExpectTextsFit(const OpenedScreen& screen) {
  const ArtRect screenArea{0, 0, kImageWidth, kImageHeight};
  const std::vector<ControlGeometry> controls = PaintedControls(screen.number);
  const std::vector<ArtRect> boxes = TextBoxes(screen.number, controls);
  std::vector<ShownText> texts = ShownTexts(screen, controls);
  std::erase_if(texts, [&](const ShownText& t) { return InCrowdedPlace(screen.number, t); });
  for (size_t i = 0; i < texts.size(); ++i) {
    const ShownText& t = texts[i];
    SCOPED_TRACE("screen " + std::to_string(screen.number) + (t.painted ? " label \"" : " text \"") + t.text +
                 "\" at " + Describe(t.ink));
    EXPECT_TRUE(Inside(t.ink, screenArea)) << "off the screen";
    for (const ArtRect& box : boxes) {
      if (t.ink.Overlaps(box)) {
        EXPECT_TRUE(Inside(t.ink, box)) << "crosses the box at " << Describe(box);
      }
    }
    for (size_t j = 0; j < i; ++j)
      EXPECT_FALSE(t.ink.Overlaps(texts[j].ink)) << "overlaps \"" << texts[j].text << "\" at " << Describe(texts[j].ink);
  }
}

// Every figure a screen's cells give is drawn whole, never cut to its box, lies inside
// the boxes it reaches and keeps a clear column from every other text (the crowded
// places' own gap from their other figures), except from the names of the crowded
// places listed above.
void ExpectFiguresWholeAndApart(const OpenedScreen& screen) {
  constexpr int kFigureGap = 1;
  for (const auto& [area, figure] : screen.figureCells)
    for (const DrawnText& t : screen.drawn)
      if ((area.Contains(t.x, t.y) || area.Contains(t.x, t.y - 3)) && !t.text.empty() && t.text != figure &&
          figure.starts_with(t.text))
        ADD_FAILURE() << "screen " << screen.number << " cuts the figure \"" << figure << "\" to \"" << t.text
                      << "\" at " << Describe(area);
  const std::vector<ControlGeometry> controls = PaintedControls(screen.number);
  const std::vector<ArtRect> boxes = TextBoxes(screen.number, controls);
  const std::vector<ShownText> texts = ShownTexts(screen, controls);
  for (const ShownText& t : texts) {
    if (t.painted || !IsFigure(t.text.c_str())) continue;
    const CrowdedPlace* crowded = CrowdedPlaceOf(screen.number, t);
    for (const ArtRect& box : boxes)
      if (t.ink.Overlaps(box)) {
        EXPECT_TRUE(Inside(t.ink, box)) << "screen " << screen.number << " figure \"" << t.text << "\" at "
                                        << Describe(t.ink) << " crosses the box at " << Describe(box);
      }
    const int gap = crowded != nullptr ? crowded->figureGap : kFigureGap;
    const ArtRect apart{t.ink.x - gap, t.ink.y, t.ink.w + 2 * gap, t.ink.h};
    for (const ShownText& other : texts)
      if (&other != &t && !(crowded != nullptr && !IsFigure(other.text.c_str()))) {
        EXPECT_FALSE(apart.Overlaps(other.ink)) << "screen " << screen.number << " figure \"" << t.text << "\" at "
                                                << Describe(t.ink) << " meets \"" << other.text << "\" at "
                                                << Describe(other.ink);
      }
  }
}

// Every registered screen is opened once for both checks; the frames are saved as PNGs
// with a contact sheet to look at.
TEST_F(ScreenArtTest, EveryScreenShowsItsPictureWithEveryTextInsideItsBox) {
  const std::vector<OpenedScreen> screens = OpenEveryScreen();
  ASSERT_GE(screens.size(), 10u);
  std::vector<std::vector<uint16_t>> sheet;
  for (const OpenedScreen& screen : screens) {
    ExpectPictureShown(screen);
    SaveDisplayPng(ArtFolder() / ("screen" + std::to_string(screen.number) + ".png"), screen.frame.data(),
                   kImageWidth, kImageHeight);
    sheet.push_back(screen.frame);
  }
  SaveContactSheet(ArtFolder() / "contact_sheet.png", sheet, 4);
  std::cout << "screens: " << ArtFolder().string() << "\n";
  const std::vector<OpenedScreen> variants = OpenVariants();
  ScriptedPlatform platform;
  LoadFonts();
  for (const OpenedScreen& screen : screens) ExpectTextsFit(screen);
  for (const OpenedScreen& screen : variants) ExpectTextsFit(screen);
}

// Screens whose boxes, places and fonts the game fixes and whose centred names as long
// as their records allow reach the boxes' edges even when cut to the box's width: the
// playoff teams' name column and the situational leaders' team abbreviations.
constexpr int kScreensTooSmallForLongestNames[] = {kPlayoffTeamsScreen, kSituationalLeadersScreen};

bool HoldsLongestNames(int screen) {
  return std::find(std::begin(kScreensTooSmallForLongestNames), std::end(kScreensTooSmallForLongestNames), screen) ==
         std::end(kScreensTooSmallForLongestNames);
}

// The screens again with every name as long as its record allows: what they draw of the
// names still lies inside its box and on the screen (a box too small for a name cuts
// it), and their frames are saved beside the others.
TEST_F(ScreenArtTest, EveryScreenKeepsTheLongestNamesInsideTheirBoxes) {
  FillLongestNames();
  const std::vector<OpenedScreen> screens = OpenEveryScreen();
  std::vector<std::vector<uint16_t>> sheet;
  for (const OpenedScreen& screen : screens) {
    SaveDisplayPng(ArtFolder() / ("screen" + std::to_string(screen.number) + "_longest_names.png"), screen.frame.data(),
                   kImageWidth, kImageHeight);
    sheet.push_back(screen.frame);
  }
  SaveContactSheet(ArtFolder() / "contact_sheet_longest_names.png", sheet, 4);
  const std::vector<OpenedScreen> variants = OpenVariants();
  ScriptedPlatform platform;
  LoadFonts();
  for (const OpenedScreen& screen : screens)
    if (HoldsLongestNames(screen.number)) ExpectTextsFit(screen);
  for (const OpenedScreen& screen : variants) ExpectTextsFit(screen);
}

// The screens again with every name as long and every figure as wide as the records
// allow: no figure is cut, and each keeps apart from its neighbours; the frames are saved
// beside the others. The draft day is also opened over a begun draft, whose pool lists
// are checked for their figures.
TEST_F(ScreenArtTest, EveryScreenShowsTheLargestFiguresWholeAndApart) {
  FillLongestNames();
  FillLargestFigures();
  TeamSelectionList[0] = CurrentSystemRecord->userTeam;  // the watched team's calendar shows its games
  std::vector<OpenedScreen> screens = OpenEveryScreen();
  const std::vector<OpenedScreen> draftDay = OpenDraftDay();
  TeamSelectionList.fill(255);
  std::vector<std::vector<uint16_t>> sheet;
  std::map<int, int> shown;  // a screen opened again gets its count in the name
  for (const OpenedScreen& screen : draftDay) screens.push_back(screen);
  for (const OpenedScreen& screen : screens) {
    const int again = shown[screen.number]++;
    SaveDisplayPng(ArtFolder() / ("screen" + std::to_string(screen.number) + "_largest_figures" +
                                  (again > 0 ? "_" + std::to_string(again + 1) : "") + ".png"),
                   screen.frame.data(), kImageWidth, kImageHeight);
    sheet.push_back(screen.frame);
  }
  SaveContactSheet(ArtFolder() / "contact_sheet_largest_figures.png", sheet, 4);
  ScriptedPlatform platform;
  LoadFonts();
  for (const OpenedScreen& screen : screens) ExpectFiguresWholeAndApart(screen);
  for (const OpenedScreen& screen : std::span(screens).first(screens.size() - draftDay.size()))
    if (HoldsLongestNames(screen.number)) ExpectTextsFit(screen);
}

// Both calendars write each game's team abbreviation 3 columns into its day and the runs
// 32 columns in: every abbreviation of the stock universe ends, outline included, as far
// before the runs as the figures stand apart.
TEST_F(ScreenArtTest, StockAbbreviationsEndApartFromTheCalendarsRuns) {
  constexpr int kAbbreviationX = 3, kRunsX = 32;
  ScriptedPlatform platform;
  LoadFonts();
  for (const LeagueRecord* league : {FirstLeague, SecondLeague})
    for (const auto& field : league->teamAbbreviations) {
      const std::string abbreviation(field, strnlen(field, sizeof field));
      if (abbreviation.empty()) continue;
      const ArtRect ink = InkArea(abbreviation, kAbbreviationX, 0, kScreenTextSlot);
      EXPECT_LE(ink.x + ink.w, kRunsX - kCalendarFigureGap) << abbreviation << " at " << Describe(ink);
    }
}

// A label may lie on the one control under its centre (the control it names); it may not
// reach another label or any other control, nor leave the space between the bars.
TEST_F(ScreenArtTest, LabelsOverlapNeitherEachOtherNorOtherControls) {
  ScriptedPlatform platform;
  LoadFonts();
  for (int screen : RegisteredScreens()) {
    const std::vector<ControlGeometry> controls = PaintedControls(screen);
    const ScreenArt* art = FindScreenArt(screen);
    const auto labels = mkdataroot::PlaceLabels(controls, art != nullptr ? art->labels : std::vector<ScreenLabel>{});
    for (size_t i = 0; i < labels.size(); ++i) {
      SCOPED_TRACE(std::to_string(screen) + " " + labels[i].text);
      const ArtRect& r = labels[i].area;
      const int cx = r.x + r.w / 2, cy = r.y + r.h / 2;
      EXPECT_TRUE(r.x >= 0 && r.x + r.w <= kImageWidth && r.y >= 27 && r.y + r.h <= 453);
      for (size_t j = 0; j < i; ++j) EXPECT_FALSE(r.Overlaps(labels[j].area)) << labels[j].text;
      for (size_t c = 0; c < controls.size(); ++c) {
        const ArtRect area = mkdataroot::ControlArea(controls[c]);
        if (!area.Contains(cx, cy)) {
          EXPECT_FALSE(r.Overlaps(area)) << "control " << c;
        }
      }
    }
  }
}

// Our pictures say what their lists and bars show: the batting order's column headings
// over their columns, the exchange screen's sides, the strength bars' scale from 20 to
// 100, which statistics each free-agent list shows, and which statistics each choice box
// of the export file name exports.
TEST_F(ScreenArtTest, PicturesNameTheirColumnsSidesAndScales) {
  struct Case {
    int screen;
    const char* label;
    int left, right;                     // the label lies between
    int top = 0, bottom = kImageHeight;  // and its middle row between
  };
  const Case cases[] = {
      {kBattingOrderScreen, "NAME", 129, 270}, {kBattingOrderScreen, "DU", 270, 313},
      {kBattingOrderScreen, "POS", 313, 347},  {kBattingOrderScreen, "B", 347, 371},
      {kBattingOrderScreen, "AVG", 371, 414},  {kBattingOrderScreen, "HR", 414, 457},
      {kBattingOrderScreen, "SB", 457, 500},   {kBattingOrderScreen, "AB", 500, 541},
      {kLineupExchangeScreen, "HOME", 45, 306}, {kLineupExchangeScreen, "VISITORS", 326, 586},
      {kPositionalStrengthsScreen, "20", 180, 260}, {kPositionalStrengthsScreen, "100", 440, 516},
      {kPitcherStrengthsScreen, "20", 180, 260},    {kPitcherStrengthsScreen, "100", 440, 516},
      {kAttributeStrengthsScreen, "20", 162, 242},  {kAttributeStrengthsScreen, "100", 422, 498},
      {kFreeAgentBattersScreen, "STATS VIEW", 127, 257},
      {kFreeAgentBattersScreen, "PLAYING STATS", 127, 257},
      {kFreeAgentPitchersScreen, "STATS VIEW", 127, 257},
      {kFreeAgentPitchersScreen, "PLAYING STATS", 127, 257},
      {kFileNameScreen, "HISTORICAL", 100, 218, 142, 171},
      {kFileNameScreen, "SEASON", 100, 218, 180, 209},
  };
  ScriptedPlatform platform;
  LoadFonts();
  RegisterAllScreens();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen) + " " + c.label);
    const ScreenArt* art = FindScreenArt(c.screen);
    ASSERT_NE(art, nullptr);
    const auto placed = mkdataroot::PlaceLabels(PaintedControls(c.screen), art->labels);
    const auto found = std::find_if(placed.begin(), placed.end(), [&](const auto& l) { return l.text == c.label; });
    ASSERT_NE(found, placed.end());
    EXPECT_GE(found->area.x, c.left);
    EXPECT_LE(found->area.x + found->area.w, c.right);
    const int middle = found->area.y + found->area.h / 2;
    EXPECT_GE(middle, c.top);
    EXPECT_LT(middle, c.bottom);
  }
}

// What a screen's picture shows of its controls and plates lies on the screen, the
// frames of the panels included: a box that reaches past the edge closes there.
TEST_F(ScreenArtTest, PaintedControlsAndPlatesLieOnTheScreen) {
  const ArtRect screenArea{0, 0, kImageWidth, kImageHeight};
  for (int screen : RegisteredScreens()) {
    const std::vector<ControlGeometry> controls = PaintedControls(screen);
    for (size_t c = 0; c < controls.size(); ++c) {
      const ControlGeometry& g = controls[c];
      const ArtRect shown = IsPanel(g) ? mkdataroot::PanelFrame(g) : mkdataroot::ControlArea(g);
      EXPECT_TRUE(Inside(shown, screenArea)) << "screen " << screen << " control at " << Describe(shown);
    }
    if (const ScreenArt* art = FindScreenArt(screen)) {
      for (const ScreenPlate& p : art->plates)
        EXPECT_TRUE(Inside({p.x, p.y, p.width, p.height}, screenArea)) << "screen " << screen << " plate at " << p.x;
    }
  }
}

// The opaque part of a caption picture drawn at (x, y): where its text is.
ArtRect CaptionText(int which, int x, int y) {
  TgaImage mask;
  EXPECT_EQ(LoadTgaImage(GetDataRootPath() + "newscrns\\chose3" + char('1' + which) + "a.tga", mask), 1);
  int x0 = mask.Width(), y0 = mask.Height(), x1 = -1, y1 = -1;
  for (int py = 0; py < mask.Height(); ++py)
    for (int px = 0; px < mask.Width(); ++px)
      if (mask.bytes[static_cast<size_t>(py) * mask.Width() + px] == 255)
        x0 = std::min(x0, px), y0 = std::min(y0, py), x1 = std::max(x1, px), y1 = std::max(y1, py);
  return x1 < 0 ? ArtRect{} : ArtRect{x + x0, y + y0, x1 - x0 + 1, y1 - y0 + 1};
}

// The choosers' caption pictures read inside the caption box (the last control) of the
// three-division choosers, and reach no other control of any chooser.
TEST_F(ScreenArtTest, ChooserCaptionsLieInTheCaptionBox) {
  struct Case {
    int screen, caption, x, y;
    bool inCaptionBox;
  };
  const Case cases[] = {{kTeamSelectionScreen, 0, 85, 60, true},
                        {kTwoTeamSelectionScreen, 1, 85, 60, true},
                        {kTwoTeamSelectionScreen, 2, 85, 60, true},
                        {kSingleDivisionTeamSelectionScreen, 0, 152, 142, false},
                        {kSingleDivisionTwoTeamSelectionScreen, 1, 115, 142, false},
                        {kSingleDivisionTwoTeamSelectionScreen, 2, 115, 142, false}};
  RegisterAllScreens();
  for (const Case& c : cases) {
    const ArtRect text = CaptionText(c.caption, c.x, c.y);
    SCOPED_TRACE("screen " + std::to_string(c.screen) + " caption " + std::to_string(c.caption) + " at " +
                 Describe(text));
    ASSERT_GT(text.w, 0);
    std::vector<ControlGeometry> controls = PaintedControls(c.screen);
    const ArtRect captionBox = mkdataroot::ControlArea(controls.back());
    controls.pop_back();
    if (c.inCaptionBox) {
      EXPECT_TRUE(Inside(text, captionBox));
    }
    for (const ControlGeometry& g : controls) EXPECT_FALSE(text.Overlaps(mkdataroot::ControlArea(g)));
  }
}

// The titles of every menu bar lie on their buttons, each pull-down entry on its box,
// in the fonts of both menu looks.
TEST_F(ScreenArtTest, MenuTitlesAndEntriesFitTheirButtons) {
  ScriptedPlatform platform;
  LoadWidgetSkin();
  LoadFonts();
  ResetMenus();
  const int entryWidth = WidgetArt[kPullDownMiddle].Width();
  for (const bool generalManagerLook : {false, true}) {
    BindMenuFonts(generalManagerLook);
    ForgetMeasuredInk();
    for (const MenuBar& bar : MenuBars)
      for (uint32_t t = 0; t < bar.titleCount; ++t) {
        const MenuRecord& menu = Menus[bar.titles[t].menu];
        const std::string title = MenuText(bar.titles[t].text);
        const int width = MeasureText(title.c_str(), kMenuTitleSlot);
        const int titleX = static_cast<int>(menu.titleX), titleWidth = static_cast<int>(menu.titleWidth);
        const ArtRect ink = InkArea(title, titleX + ((titleWidth - width) >> 1), 0, kMenuTitleSlot);
        EXPECT_TRUE(Inside(ink, BarButtonFace(titleX + 3, 0, titleWidth - 6)))
            << "\"" << title << "\" at " << Describe(ink) << (generalManagerLook ? " in the manager look" : "");
        for (uint32_t e = 0; e < menu.entryCount; ++e) {
          const std::string entry = MenuText(menu.entryTexts[e]);
          const ArtRect entryInk = InkArea(entry, 16, 0, kPullDownHighlightSlot);
          EXPECT_TRUE(Inside(entryInk, {2, 0, entryWidth - 4, kPullDownRowHeight}))
              << "\"" << entry << "\" " << Describe(entryInk);
        }
      }
  }
  BindMenuFonts(false);
  ForgetMeasuredInk();
}

}  // namespace
}  // namespace vexo::testing
