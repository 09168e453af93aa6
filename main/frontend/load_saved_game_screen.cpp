/*
 * Lists the saved games, shows details of the selected one and copies it to the hand-over file
 * when LOAD GAME is pressed. RunLoadSavedGame runs the screen and sets the hand-over code only
 * after a successful copy. Init reads the list of names once, while the cells read the files
 * themselves each time they are drawn. The selection is kept as an index into the list and the
 * highlight as a row on the page, and each redraw works out the second from the first.
 */
#include "main/frontend/load_saved_game_screen.h"

#include <memory>
#include <span>

#include "main/data/system.h"
#include "main/data/text.h"
#include "main/data/universe_files.h"
#include "main/frontend/saved_games.h"
#include "main/platform/images.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"

namespace vexo {

std::vector<std::string> SavedGameNames;
// Index into SavedGameNames, or kNoSavedGame. It stays the same while the list scrolls, unlike the
// highlighted row.
uint8_t SavedGameSelected = kNoSavedGame;

namespace {

constexpr uint16_t kLoadGamePicture = 23;  // "loadgame.cmp"
constexpr int kBarX = 491, kBarTop = 107, kBarBottom = 210;
constexpr uint32_t kRowsPerPage = 5;  // the bar pages by five though ten rows show
constexpr uint8_t kDetailColour = 254;

// Scroll position and highlighted row. A row's list index is firstShown plus the row.
ListScrollState ListState;

// Built anew for each use, so the entry count always matches SavedGameNames; what must last
// between uses is held in ListState.
ScrollList GameList() {
  return {VerticalBar(kBarTop, kBarBottom, kBarX), 0, kRowsPerPage, static_cast<uint32_t>(SavedGameNames.size()),
          ListState};
}

bool HasEntry(uint32_t index) { return index < SavedGameNames.size(); }

void LimitOptMenu() { SetOptMenuMask(kOptMusicOnly); }

// Reads the saved game anew for each cell, as the files may change under the screen.
std::unique_ptr<GameRecord> ReadEntry(uint32_t index) {
  // Rows past the end of the list and files that cannot be read both give null, and the cell then
  // gets no text.
  if (!HasEntry(index)) return nullptr;
  auto record = std::make_unique<GameRecord>();
  if (!ReadSavedGame(SavedGameNames[index], *record)) return nullptr;
  return record;
}

void DrawListBar() { GameList().Draw(); }

void Redraw(int mode, bool reset) {
  RedrawLoadSavedGameScreen(mode, reset);
  PresentScreenImage(0);
}

uint32_t LoadSelected() {
  if (SavedGameSelected == kNoSavedGame) return kKeepScreen;
  DrawControlHighlighted(kLoadGameButton);
  PresentScreenImage(0);
  // When the copy fails, the redraw takes the highlight off the button and the screen stays open
  // with the same selection.
  if (!CopySavedGameToHandover(SavedGameNames[SavedGameSelected])) {
    Redraw(kRedrawRestore, false);
    return kKeepScreen;
  }
  return kAccept;
}

uint32_t ClickRow(uint32_t row) {
  // With firstShown at 5, a click on row 3 means entry 8. A click on an empty row below the last
  // entry changes nothing.
  const uint32_t index = ListState.firstShown + row;
  if (!HasEntry(index)) return kKeepScreen;
  // A second click on the highlighted row takes the selection back. SavedGameSelected must change
  // along with the row, because the redraw below derives the highlight from it.
  if (ListState.highlightedRow == row) {
    CurrentControlIndex = kNoControl;
    ListState.highlightedRow = kNoHighlight;
    SavedGameSelected = kNoSavedGame;
  } else {
    ListState.highlightedRow = static_cast<uint8_t>(row);
    SavedGameSelected = static_cast<uint8_t>(index);
  }
  Redraw(kRedrawRestore, false);
  return kKeepScreen;
}

uint32_t ActOnControl(uint32_t control) {
  if (control == kLoadGameButton) return LoadSelected();
  if (control < kSavedGameRows) return ClickRow(control);
  // Scrolling moves only the list; the selected game and its details stay.
  if (IsVerticalScrollCode(control)) {
    GameList().Apply(control, false);
    Redraw(kRedrawRestore, false);
  }
  return kKeepScreen;
}

// The list goes back to its top, but the selection is kept and is highlighted again if it is on
// the first page.
void RedrawAfterHelp() { Redraw(kRedrawReload, true); }

constexpr ScreenChrome kChrome{.screen = kLoadSavedGameScreen, .redraw = RedrawAfterHelp};

bool OnScrollBar() { return GameList().HitTest(); }

// The list rows come first, then the detail lines and then the button, the order in which the cell
// text tells the controls apart.
void LayOutLoadGame(ScreenLayout& layout) {
  layout.Background(kLoadGamePicture);
  for (int k = 0; k < static_cast<int>(kSavedGameRows); ++k) layout.Box(114, 95 + 14 * k, 372, 13, 0xFFFF, 0xFFFE);
  for (int k = 0; k < static_cast<int>(kSavedGameDetails); ++k) layout.Box(104, 263 + 14 * k, 384, 13);
  layout.Button(260, 451, 120);
  layout.Label(300, 70, "LOAD GAME");
  layout.Label(296, 248, "SELECTED GAME");
}

}  // namespace

uint32_t RunLoadSavedGame() {
  // Empty until LoadSavedGameInit fills it at the start of the screen.
  SavedGameNames.clear();
  const uint32_t result = RunScreen(kLoadSavedGameScreen);
  // Codes other than kAccept go to the caller with the hand-over code untouched. After a load the
  // caller gets kKeepScreen, and the hand-over code carries the news.
  if (result != kAccept) return result;
  CurrentSystemRecord->handOverCode = kHandOverPlayAction;
  return kKeepScreen;
}

void LoadSavedGameInit() {
  SavedGameSelected = kNoSavedGame;
  ListState.highlightedRow = kNoHighlight;
  // The names have to be read before the frame is drawn, as the scroll bar and the cells take
  // their entries from them.
  SavedGameNames = ListSavedGames();
  ListState.Rewind();
  LimitOptMenu();
  DrawScreenFrame(DrawListBar);
}

void RedrawLoadSavedGameScreen(int mode, bool reset) {
  LimitOptMenu();
  // Done before firstShown is read below, or the highlight would be worked out for the old scroll
  // position.
  if (reset) ListState.Rewind();
  // The selected game's row is highlighted while it is in view.
  const uint32_t first = ListState.firstShown;
  // With ten rows, first at 5 and entry 12 selected, 12 is below 15 and row 7 is highlighted. Once
  // first reaches 13 the entry is above the page and no row is.
  const bool inView = SavedGameSelected != kNoSavedGame && SavedGameSelected >= first &&
                      SavedGameSelected < first + kSavedGameRows;
  ListState.highlightedRow = inView ? static_cast<uint8_t>(SavedGameSelected - first) : kNoHighlight;
  // The bar and the highlight are drawn in the callback, after the picture, which would otherwise
  // cover them.
  RedrawScreen(kLoadSavedGameScreen, mode, kLoadGamePicture, [] {
    DrawListBar();
    if (ListState.highlightedRow != kNoHighlight) DrawControlHighlighted(ListState.highlightedRow);
  });
}

void LoadSavedGameCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  const std::span<char> out(text, kCellTextSize);
  a = CellAttributes{kScreenTextSlot, 0, 0, 0, 0};
  if (control < kSavedGameRows) {
    // Opens the file just for this line; when it cannot be read the row stays blank.
    if (const auto record = ReadEntry(ListState.firstShown + control)) CopyText(DescribeSavedGame(*record).c_str(), out);
  } else if (control < kSavedGameFirstDetail + kSavedGameDetails) {
    a = CellAttributes{kScreenTextSlot, kDetailColour, 0, 1, 1};
    // Without a selection the detail lines stay empty.
    if (SavedGameSelected == kNoSavedGame) return;
    if (const auto record = ReadEntry(SavedGameSelected))
      CopyText(DescribeSavedGameLine(*record, static_cast<int>(control - kSavedGameFirstDetail)).c_str(), out);
  } else if (control == kLoadGameButton) {
    a = CellAttributes{kMenuTitleSlot, 0, 0, 1, 1};
    CopyText("LOAD GAME", out);
  }
  ToUpperCase(text);
}

uint32_t LoadSavedGameEvent(uint32_t code) {
  return DispatchScreenEvent(kChrome, {.click = ActOnControl, .onScrollBar = OnScrollBar}, code);
}

void RegisterLoadSavedGameScreen() {
  DefineScreen(kLoadSavedGameScreen, LayOutLoadGame, LoadSavedGameInit, LoadSavedGameCellText, LoadSavedGameEvent);
}

}  // namespace vexo
