/*
 * Lists the kept games ten at a time, opens or deletes them and switches between the two archives.
 * ShownArchive, ListState and ArchivedCount carry the state between calls: a row's record number
 * is firstShown plus the row and is valid only below ArchivedCount, so a full redraw counts the
 * archive again before it draws. Clicks and scrolling arrive in ActOnControl. The rows' text is
 * drawn onto ScreenImage by DrawListAndBar, not supplied by the cell-text function.
 */
#include "main/screens/league/box_score_archive_screen.h"

#include <memory>
#include <span>

#include "main/data/text.h"
#include "main/platform/images.h"
#include "main/screens/league/box_score_screens.h"
#include "main/season/box_archive.h"
#include "main/ui/controls.h"
#include "main/ui/dialogs.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"

namespace vexo {

uint8_t ShownArchive = 0;

namespace {

constexpr uint16_t kArchivePicture = 17;  // "getbox.cmp"
constexpr uint8_t kNotesArchive = 0;
constexpr int kGamesOfNoteTopic = 18;  // the help and printout of the games of note
constexpr int kRowLeft = 186, kRowTop = 113, kRowPitch = 28;
constexpr int kBarX = 455, kBarTop = 128, kBarBottom = 370;

ListScrollState ListState;
uint32_t ArchivedCount = 0;

// Built for each use, so that it carries the ArchivedCount of the moment.
ScrollList GameList() {
  return {VerticalBar(kBarTop, kBarBottom, kBarX), 0, kArchiveListRows, ArchivedCount, ListState};
}

bool ShowsAllTime() { return ShownArchive == kAllTimeArchive; }

void LimitOptMenu() {
  SetOptMenuMasks({kAllEntries, kOptNoPlayerInfo, kOptNoStatisticsViews, kOptNoTeamChange, kOptNoHeadToHead});
}

void DrawRow(uint32_t row) {
  const uint32_t index = ListState.firstShown + row;
  if (index >= ArchivedCount) return;
  auto game = std::make_unique<GameRecord>();
  // If the read reports failure, the row stays without text.
  if (!ReadArchivedGame(*game, static_cast<int>(index), ShownArchive)) return;
  const ArchivedGameRow text = DescribeArchivedGame(*game);
  // Each row has two lines of text: row 3 starts at 113 + 2 + 28 * 3 = 199 and its second line at
  // 211.
  const int y = kRowTop + 2 + kRowPitch * static_cast<int>(row);
  DrawText(text.first.c_str(), kRowLeft + 2, y, kScreenTextSlot, ScreenImage);
  DrawText(text.second.c_str(), kRowLeft + 7, y + 12, kScreenTextSlot, ScreenImage);
}

void DrawListAndBar() {
  GameList().Draw();
  for (uint32_t row = 0; row < kArchiveListRows; ++row) DrawRow(row);
}

void RedrawAndPresent(int kind, bool reset) {
  RedrawBoxScoreArchive(kind, reset);
  PresentScreenImage(0);
}

// A record of another universe cannot be shown; the user may throw it away.
void OfferDeletion(uint32_t row) {
  const uint32_t answer = ShowYesNoBox("THIS BOX SCORE IS NOT COMPATIBLE", "WITH THE CURRENT LEAGUE SETUP.",
                                       "WOULD YOU LIKE TO DELETE IT?");
  if (answer == kAccept) {
    // The record number is worked out before the redraw, which rewinds the list and counts the
    // archive again.
    DeleteArchivedGame(static_cast<int>(ListState.firstShown + row), ShownArchive);
    RedrawAndPresent(kRedrawRestore, true);
    return;
  }
  // Drawing the control again takes the highlight away, but the cell-text function has no text for
  // a list row, so DrawRow has to follow.
  DrawControl(row);
  DrawRow(row);
  PresentScreenImage(0);
}

// kAccept from ShowBoxScore means the box score was closed with DONE. kKeepScreen is what ShowPage
// returns, without opening a page, for a record of another universe, hence the offer to delete it.
// Any other code is passed on as this screen's own result.
uint32_t OpenRow(uint32_t row) {
  if (ListState.firstShown + row >= ArchivedCount) return kKeepScreen;
  DrawControlHighlighted(row);
  PresentScreenImage(0);
  const uint32_t result = ShowBoxScore(ShownArchive, static_cast<int>(ListState.firstShown + row));
  if (result == kAccept) {
    RedrawAndPresent(kRedrawReload, true);
  } else if (result == kKeepScreen) {
    OfferDeletion(row);
  } else {
    return result;
  }
  return kKeepScreen;
}

uint32_t SwitchArchive() {
  DrawControlHighlighted(kArchiveSwitchButton);
  PresentScreenImage(0);
  ShownArchive = ShowsAllTime() ? kNotesArchive : kAllTimeArchive;
  // The old scroll position means nothing in the other archive, so the list starts again at its
  // top.
  RedrawAndPresent(kRedrawRestore, true);
  return kKeepScreen;
}

uint32_t ActOnControl(uint32_t control) {
  if (control < kArchiveListRows) return OpenRow(control);
  if (control == kArchiveSwitchButton) return SwitchArchive();
  if (IsVerticalScrollCode(control)) {
    GameList().Apply(control, false);
    RedrawAndPresent(kRedrawRestore, false);
  }
  return kKeepScreen;
}

void RedrawAfterHelp() { RedrawAndPresent(kRedrawReload, true); }

constexpr ScreenChrome kChrome{.screen = kBoxScoreArchiveScreen, .redraw = RedrawAfterHelp, .helpTopic = kGamesOfNoteTopic};

bool OnScrollBar() { return GameList().HitTest(); }

void LayOutArchive(ScreenLayout& layout) {
  layout.Background(kArchivePicture);
  for (int row = 0; row < static_cast<int>(kArchiveListRows); ++row)
    layout.Box(kRowLeft, kRowTop + kRowPitch * row, 267, 27);
  // Added after the ten rows, which makes the title control 10 and the button below it control 11.
  layout.Box(kRowLeft, 97, 267, 15).Bare();
  layout.Button(215, 451, 210);
}

}  // namespace

void BoxScoreArchiveInit() {
  ShownArchive = kNotesArchive;
  ListState.Rewind();
  ListState.highlightedRow = kNoHighlight;
  CurrentControlIndex = kNoControl;
  LimitOptMenu();
  ArchivedCount = static_cast<uint32_t>(CountArchivedGames(ShownArchive));
  DrawScreenFrame(DrawListAndBar);
}

void RedrawBoxScoreArchive(int kind, bool reset) {
  // The box score pages set the Opt menu to kAllEntries when they open, so the limits have to be
  // set again on the way back.
  LimitOptMenu();
  CurrentControlIndex = kNoControl;
  ArchivedCount = static_cast<uint32_t>(CountArchivedGames(ShownArchive));
  if (reset) ListState.Rewind();
  RedrawScreen(kBoxScoreArchiveScreen, kind, kArchivePicture, DrawListAndBar);
}

void BoxScoreArchiveCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  const std::span<char> out(text, kCellTextSize);
  if (control == kArchiveTitleBox) {
    a = CellAttributes{kSubheadSlot, 255, 0, 1, 1};
    CopyText(ShowsAllTime() ? "ALL TIME BOX SCORES" : "SPECIAL BOX SCORES", out);
  } else if (control == kArchiveSwitchButton) {
    a = CellAttributes{kMenuTitleSlot, 0, 0, 1, 1};
    CopyText(ShowsAllTime() ? "SEE SPECIAL BOX SCORES" : "SEE ALL TIME BOX SCORES", out);
  }
}

uint32_t BoxScoreArchiveEvent(uint32_t code) {
  return DispatchScreenEvent(kChrome, {.click = ActOnControl, .onScrollBar = OnScrollBar}, code);
}

void RegisterBoxScoreArchiveScreen() {
  DefineScreen(kBoxScoreArchiveScreen, LayOutArchive, BoxScoreArchiveInit, BoxScoreArchiveCellText,
               BoxScoreArchiveEvent);
}

}  // namespace vexo
