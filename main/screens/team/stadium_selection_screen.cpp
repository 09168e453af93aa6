/*
 * Lets the user pick a park and adjust its conditions, writing each change straight into the game
 * record that Game() returns. Init creates State, lists the park files and copies one park's
 * values into the game. After that a click either takes another park or moves one value by a step,
 * and the controls are drawn again from the park record and the game. State lives from Init until
 * an event returns a code other than kKeepScreen, so the drawing and list helpers may run only
 * between those two points.
 */
#include "main/screens/team/stadium_selection_screen.h"

#include <memory>
#include <span>
#include <string>

#include "main/admin/stadium_assignment.h"
#include "main/data/random.h"
#include "main/data/screen_numbers.h"
#include "main/data/stadium_files.h"
#include "main/data/text.h"
#include "main/platform/images.h"
#include "main/screens/team/park_panel.h"
#include "main/screens/team/stadium_conditions.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/pictures.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"

namespace vexo {
namespace {

constexpr uint16_t kAssignPicture = 21;  // "assign2.cmp"
// Control numbers follow the order in which LayOutStadiumSelection adds its controls, so an item
// added or moved there shifts the numbers after it and these constants must follow.
constexpr uint32_t kFirstRow = 12, kRows = 8, kParkName = 20, kSpare = 21, kFirstStep = 22, kLastStep = 31;
constexpr uint32_t kTriviaLine0 = 32, kTriviaLine1 = 33, kDone = 34, kControlCount = 35;

struct StadiumScreenState {
  StadiumList list;
  StadiumRecord park{};
  ListScrollState scroll;
  // Drawn once per visit, so the trivia variant stays the same through redraws.
  uint16_t random = 0;
};
std::unique_ptr<StadiumScreenState> State;
// Stands in for the game when the screen is opened with none being set up.
GameRecord SpareGame{};

GameRecord& Game() { return CurrentGame != nullptr ? *CurrentGame : SpareGame; }

// Built anew for each use; the scroll position outlasts it because it is kept in State->scroll.
// State must exist.
ScrollList List() {
  return ScrollList(VerticalBar(339, 418, 598), kFirstRow, kRows, static_cast<uint32_t>(State->list.size()),
                    State->scroll);
}

void DrawControls() {
  for (uint32_t c = 0; c < kControlCount; ++c)
    if (c != kSpare) DrawControl(c);
  List().Draw();
  PresentRequestFlag = true;
}

void Redraw(int mode) {
  RedrawScreen(kStadiumSelectionScreen, mode, kAssignPicture, [] { List().Draw(); });
  PresentScreenImage(0);
}

void RedrawAfterHelp() { Redraw(kRedrawReload); }
void RedrawAfterPrint() { Redraw(kRedrawRestore); }

constexpr ScreenChrome kChrome{kStadiumSelectionScreen, RedrawAfterHelp, RedrawAfterPrint};

// The park's record (left as it was when its file cannot be read) and its values into
// the game.
void TakePark(const std::string& stem) {
  // When the read fails the previous park's record is still in State->park, and those values are
  // what the game receives.
  ReadStadiumConfig(stem, State->park);
  CopyStadiumIntoGame(State->park, Game());
}

void StadiumSelectionInit() {
  CurrentControlIndex = kNoControl;
  SetOptMenuMask(kOptMusicOnly);
  // State comes before the list, the park and the frame, since all of them are stored in it or
  // drawn from it.
  State = std::make_unique<StadiumScreenState>();
  State->random = static_cast<uint16_t>(RandomBelow(0x10000));
  State->list = ListStadiumFiles();
  // A game that already names a park gets that park's own values again, which replaces wind or
  // climate steps made on an earlier visit. Otherwise the first listed park supplies the values,
  // and with no parks at all the blank record does. None of these branches writes the game's
  // stadium name; ChooseRow does that.
  const std::string chosen = FieldString(Game().state.stadiumName);
  if (!chosen.empty()) TakePark(chosen);
  else if (!State->list.empty()) TakePark(State->list.front().stem);
  else CopyStadiumIntoGame(State->park, Game());
  DrawScreenFrame([] { List().Draw(); });
}

void StadiumSelectionCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{kScreenTextSlot, 255, 255, 0, 0};
  const std::span<char> out(text, kCellTextSize);
  // After Leave has dropped State a cell gets its default attributes and no text.
  if (!State) return;
  const GameRecord& game = Game();
  if (control < kParkPanelControls) {
    ParkPanelText(control, State->park,
                  {WindSpeed(game), WindDirection(game), WordClimate(game), ByteClimate(game), ParkValue(game)}, out);
  } else if (control >= kFirstRow && control < kFirstRow + kRows) {
    a.colour = 0;
    // With firstShown 5, control 14 shows entry 5 + 14 - 12 = 7. Rows past the end of a short list
    // get no text.
    const uint32_t entry = State->scroll.firstShown + control - kFirstRow;
    if (entry < State->list.size()) CopyText(State->list[entry].name.c_str(), out);
  } else if (control == kParkName) {
    CopyFieldToCell(State->park.parkName, text);
  } else if (control >= kFirstStep && control <= kLastStep) {
    a = CellAttributes{kMenuTitleSlot, 0, 255, 1, 0};
    // The test relies on kFirstStep being even: 22 is a minus, 23 its plus. Step reads the
    // direction from the same parity.
    CopyText(control % 2 == 0 ? "-" : "+", out);
  } else if (control == kTriviaLine0 || control == kTriviaLine1) {
    const std::string line =
        GetStadiumTriviaLine(FieldString(State->park.parkName), control == kTriviaLine0 ? 0 : 1, State->random);
    CopyText(line.c_str(), out);
  } else if (control == kDone) {
    a = CellAttributes{kMenuTitleSlot, 0, 255, 1, 0};
    CopyText("DONE", out);
  }
  ToUpperCase(text);
}

void Present(uint32_t control) {
  DrawControlHighlighted(control);
  PresentScreenImage(0);
}

// Clicks on a row past the list or on an entry without a stem change nothing. The highlight is
// presented before the park file is read, and DrawControls afterwards removes it and shows the new
// values.
uint32_t ChooseRow(uint32_t row) {
  const uint32_t entry = State->scroll.firstShown + row - kFirstRow;
  if (entry >= State->list.size() || State->list[entry].stem.empty()) return kKeepScreen;
  Present(row);
  TakePark(State->list[entry].stem);
  SetGameStadium(Game(), State->list[entry].stem);
  DrawControls();
  return kKeepScreen;
}

// Each pair of buttons serves one value. Control 27 gives (27 - 22) / 2 = 2, the word-table
// climate, and is odd, so it steps up; for the wind direction, up means forward.
uint32_t Step(uint32_t control) {
  Present(control);
  const bool up = control % 2 == 1;
  GameRecord& game = Game();
  switch ((control - kFirstStep) / 2) {
    case 0: ChangeWindSpeed(game, up); break;
    case 1: ChangeWindDirection(game, up); break;
    case 2: StepWordClimate(game, up); break;
    case 3: StepByteClimate(game, up); break;
    default: StepParkValue(game, up); break;
  }
  DrawControls();
  return kKeepScreen;
}

uint32_t Click(uint32_t control) {
  if (IsVerticalScrollCode(control)) {
    List().Apply(control, true);
    return kKeepScreen;
  }
  if (control >= kFirstRow && control < kFirstRow + kRows) return ChooseRow(control);
  if (control >= kFirstStep && control <= kLastStep) return Step(control);
  if (control == kDone) {
    Present(control);
    return kAccept;
  }
  return kKeepScreen;
}

uint32_t Press() {
  if (List().HitTest()) List().Apply(CurrentControlIndex, true);
  return kKeepScreen;
}

constexpr ScreenEvents kEvents{Press, Click};

// State is released only after the dispatch has returned, because the handlers and redraws still
// use it.
uint32_t Leave(uint32_t code) {
  if (code != kKeepScreen) State.reset();
  return code;
}

uint32_t StadiumSelectionEvent(uint32_t code) {
  if (!State) return kKeepScreen;
  return Leave(DispatchScreenEvent(kChrome, kEvents, code));
}

void LayOutStadiumSelection(ScreenLayout& layout) {
  layout.Background(kAssignPicture);
  LayOutParkPanel(layout);
  for (uint32_t k = 0; k < kRows; ++k) layout.Row(330, 326 + 14 * static_cast<int>(k), 264, {});
  layout.Box(163, 84, 435, 13);
  layout.Box(2, 470, 1, 1).Bare();  // a spare the screen never draws
  // Each pass adds a minus and then a plus, which gives the even and odd numbers that Step and the
  // cell texts depend on.
  for (int row = 0; row < 5; ++row) layout.Button(544, 124 + 24 * row, 29, 1, 15).Button(575, 124 + 24 * row, 29, 1, 15);
  layout.Box(163, 265, 434, 12).Box(163, 277, 434, 12);
  layout.Button(260, 451, 120);
  layout.LabelUpTo(155, 90, "STADIUM");
  layout.Label(462, 312, "STADIUMS");
}

}  // namespace

void RegisterStadiumSelectionScreen() {
  DefineScreen(kStadiumSelectionScreen, LayOutStadiumSelection, StadiumSelectionInit, StadiumSelectionCellText,
               StadiumSelectionEvent);
}

}  // namespace vexo
