/*
 * Lets the user retype the points of one team's pool players, batters and pitchers on two screens
 * that share the code here. EditRotisseriePoints picks the team and runs the screens in a loop;
 * each screen opens through StartList, which points shown at its kind and collects the matching
 * players. A click on a row enters TypePoints, which writes the number straight into the draft
 * pool as it is typed and hands the event that ended the typing back to HandleEvent. RESTORE puts
 * back the points noted when the list was last built.
 */
#include "main/screens/draft/rotisserie_points_screens.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <span>
#include <vector>

#include "main/data/screen_numbers.h"
#include "main/data/text.h"
#include "main/gm/draft/draft_state.h"
#include "main/platform/images.h"
#include "main/screens/draft/draft_screen_kit.h"
#include "main/screens/draft/pool_columns.h"
#include "main/ui/controls.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"

namespace vexo {

int PointsRowShown = 0;

namespace {

constexpr uint16_t kBatterPicture = 218;   // "salbat"
constexpr uint16_t kPitcherPicture = 219;  // "salpit"
constexpr int kRowsTop = 96, kRowStep = 14;
constexpr uint32_t kSeeBatters = 256, kSeePitchers = 257;
constexpr uint32_t kKeyLeft = 37, kKeyDown = 40;
constexpr uint16_t kOptPointsEntries = 0x0061;  // "Player Info", "Select New Team(s)", music

struct PointsKind {
  int screen;
  uint16_t picture;
  bool pitchers;
  uint32_t rows;
};
constexpr PointsKind kBatters{kBatterRotisseriePointsScreen, kBatterPicture, false, kBatterPointRows};
constexpr PointsKind kPitchers{kPitcherRotisseriePointsScreen, kPitcherPicture, true, kPitcherPointRows};

const PointsKind* shown = &kBatters;
// listed and keptPoints run in parallel: entry k of one belongs to entry k of the other, and
// RESTORE relies on it.
std::vector<int32_t> listed;  // pool indices
std::vector<uint16_t> keptPoints;
std::optional<uint32_t> selected;

uint32_t TeamName() { return shown->rows; }
uint32_t OtherList() { return shown->rows + 1; }
uint32_t RestoreButton() { return shown->rows + 2; }

// Runs each time a screen opens, so going to the other list and back makes the edited points the
// new ones RESTORE returns to.
void ListPlayers() {
  listed.clear();
  keptPoints.clear();
  if (!DraftWorkspace) return;
  const int32_t players = LivePoolSize();
  for (int32_t i = 0; i < players && listed.size() < static_cast<std::size_t>(kPicksPerTeam); ++i) {
    const PlayerRecord& p = DraftWorkspace->pool[i];
    if (p.draftSourceTeam.get() != PointsRowShown || IsPitcher(p) != shown->pitchers) continue;
    listed.push_back(i);
    keptPoints.push_back(p.salary.get());
  }
}

// Null for a blank row and for the name box and buttons, whose numbers start at shown->rows;
// callers use it to tell a player's row from the rest.
PlayerRecord* RowPlayer(uint32_t row) {
  return row < shown->rows && row < listed.size() ? &DraftWorkspace->pool[listed[row]] : nullptr;
}

void DrawOwn() {
  if (selected) DrawControlHighlighted(*selected);
}

void Redraw(int mode) {
  SetDraftOptMenuMask(kAllEntries);
  SetDraftOptMenuMask(kOptPointsEntries);
  RedrawScreen(shown->screen, mode, shown->picture, DrawOwn);
  PresentRequestFlag = true;
}
void RedrawReloaded() {
  Redraw(kRedrawReload);
  PresentScreenImage(0);
}
void RedrawRestored() { Redraw(kRedrawRestore); }

void StartList(const PointsKind& kind) {
  shown = &kind;
  ListPlayers();
  selected.reset();
  CurrentControlIndex = kNoControl;
  Redraw(kRedrawOver);
}

void PointsCellText(uint32_t control, uint32_t cell, CellAttributes& a, char* text) {
  a = CellAttributes{7, 0, 255, 1, 1};
  if (const PlayerRecord* p = DraftWorkspace ? RowPlayer(control) : nullptr) {
    PoolRowCell(*p, shown->pitchers ? std::span<const PoolField>(kPitcherRowFields)
                                    : std::span<const PoolField>(kBatterRowFields),
                cell, a, text);
    return;
  }
  a = CellAttributes{4, 6, 255, 1, 1};
  if (control == TeamName()) {
    std::snprintf(text, kCellTextSize, "%s", DraftRowName(PointsRowShown).c_str());
    ToUpperCase(text);
  } else if (control == OtherList()) {
    a.fontSlot = 0;
    std::snprintf(text, kCellTextSize, "%s", shown->pitchers ? "SEE BATTERS" : "SEE PITCHERS");
  } else if (control == RestoreButton()) {
    a.fontSlot = 0;
    std::snprintf(text, kCellTextSize, "RESTORE");
  }
}

void ShowTypedPoints(int32_t points) {
  RowPlayer(*selected)->salary.set(static_cast<uint16_t>(points));
  DrawControlHighlighted(*selected);
}

bool EndsTyping(uint32_t key) {
  return key == kEventClick || key == kEventEscape || (key >= 571 && key <= 577 && key != 574) ||
         (key >= kKeyLeft && key <= kKeyDown);
}

uint32_t HandleEvent(uint32_t code);

// Points typed for the selected row: held within 109..9,999 when the typing ends.
uint32_t TypePoints() {
  NumberEntry entry = PointsEntry(DraftInHundreds());
  uint32_t end = 0;
  // Codes of 256 and above end the loop whatever EndsTyping says of them, because the last test
  // lets lower codes alone go on.
  do end = TypeNumber(entry, ShowTypedPoints);
  while (!EndsTyping(end) && end != kEventButtonHeld && end != kEventRightClick && end < 256);
  PlayerRecord* player = RowPlayer(*selected);
  // The lower bound waits until here, since a number on its way to 250 passes through 2 and 25. It
  // also applies when nothing was typed: a row with 80 points goes to 109 once clicked.
  player->salary.set(static_cast<uint16_t>(FinishedPlayerPoints(player->salary.get())));
  DrawControlHighlighted(*selected);
  PresentRequestFlag = true;
  // A click on the row being typed just ends the typing. Passed on, it would enter Click and start
  // typing in the same row again; a click on another row is meant to do that, nested inside this
  // call.
  if (end == kEventClick && CurrentControlIndex == *selected) return kKeepScreen;
  return HandleEvent(end);
}

uint32_t CardOfRow(uint32_t) {
  const PlayerRecord* player = RowPlayer(CurrentControlIndex);
  if (player == nullptr) return kKeepScreen;
  const uint32_t result = ShowPoolPlayerCard(*player);
  if (result != kKeepScreen) return result;
  // The card has been on the screen, so this list is made the current one before it is reloaded.
  SetCurrentScreen(shown->screen);
  Redraw(kRedrawReload);
  return kKeepScreen;
}

uint32_t SelectNewTeam() { return kCommandSelectTeam; }

ScreenChrome Chrome() {
  return ScreenChrome{shown->screen, RedrawReloaded, RedrawRestored, nullptr, CardOfRow, SelectNewTeam};
}

uint32_t Click(uint32_t control) {
  if (RowPlayer(control) != nullptr) {
    // The old row is redrawn plain before selected moves on, or two rows would stay highlighted.
    if (selected && *selected != control) DrawControl(*selected);
    selected = control;
    DrawControlHighlighted(control);
    PresentScreenImage(0);
    return TypePoints();
  }
  if (control == TeamName()) {
    Redraw(kRedrawRestore);
  } else if (control == OtherList()) {
    return shown->pitchers ? kSeeBatters : kSeePitchers;
  } else if (control == RestoreButton()) {
    for (std::size_t k = 0; k < listed.size(); ++k) DraftWorkspace->pool[listed[k]].salary.set(keptPoints[k]);
    Redraw(kRedrawRestore);
  }
  return kKeepScreen;
}

// A right click off the players' rows shows no card.
std::optional<uint32_t> Key(uint32_t code) {
  if (code == kEventRightClick && RowPlayer(CurrentControlIndex) == nullptr) return kKeepScreen;
  return std::nullopt;
}

uint32_t HandleEvent(uint32_t code) { return DispatchScreenEvent(Chrome(), {.click = Click, .key = Key}, code); }

uint32_t PointsEvent(uint32_t code) { return DraftWorkspace ? HandleEvent(code) : kKeepScreen; }

// Rows, then the box, then the two buttons: this order gives the control numbers TeamName,
// OtherList and RestoreButton count on, 24, 25 and 26 for batters.
void LayOutPoints(ScreenLayout& layout, const PointsKind& kind, const char* const* headings) {
  layout.Background(kind.picture).TakesTyping();
  // The first column starts at the row's left edge and needs no separator.
  const std::vector<uint16_t> separators(std::begin(kPoolColumnX) + 1, std::end(kPoolColumnX));
  for (int k = 0; k < static_cast<int>(kind.rows); ++k)
    layout.Row(kPoolColumnX[0], kRowsTop + kRowStep * k, kPoolRowRight - kPoolColumnX[0], separators);
  for (int i = 0; i < 10; ++i) layout.LabelFrom(kPoolColumnX[i] + 2, kRowsTop - 10, headings[i]);
  layout.Box(200, 52, 240, 20);
  layout.Button(150, 451, 139).Button(350, 451, 139);
}

}  // namespace

uint32_t EditRotisseriePoints() {
  uint32_t code = 0;
  std::optional<int> row = ChooseDraftRow("CHOOSE A TEAM", &code);
  if (!row) return code;
  // Set before RunScreen, because ListPlayers reads it as the screen opens.
  PointsRowShown = *row;
  int screen = kBatterRotisseriePointsScreen;
  for (;;) {
    code = RunScreen(screen);
    if (code == kSeePitchers) {
      screen = kPitcherRotisseriePointsScreen;
    } else if (code == kSeeBatters) {
      screen = kBatterRotisseriePointsScreen;
    } else if (code == kCommandSelectTeam) {
      // A chooser closed without a team leaves these screens if its code is below 256; otherwise
      // the loop reopens the same list for the old team.
      row = ChooseDraftRow("CHOOSE A TEAM", &code);
      if (row) PointsRowShown = *row;
      else if (code < 256) return code;
    } else if (code < 256) {
      return code;
    }
  }
}

void RegisterRotisseriePointsScreens() {
  DefineScreen(
      kBatterRotisseriePointsScreen, [](ScreenLayout& layout) { LayOutPoints(layout, kBatters, kBatterHeadings); },
      [] { StartList(kBatters); }, PointsCellText, PointsEvent);
  DefineScreen(
      kPitcherRotisseriePointsScreen, [](ScreenLayout& layout) { LayOutPoints(layout, kPitchers, kPitcherHeadings); },
      [] { StartList(kPitchers); }, PointsCellText, PointsEvent);
}

}  // namespace vexo
