/*
 * Runs the bidding for a drafted player through one pop-up that serves two purposes: asking
 * whether anyone challenges the bid, and taking a challenger's amount. RunBidding alternates the
 * two, with a team chooser between them, until the answer is no, the user leaves or the bid
 * reaches its ceiling. ShowBidPopup sets `question`, `amount` and `capLeft` before each run, and
 * the screen functions work from them. Batters and pitchers have separate screens with different
 * columns, so the control numbers behind the columns are computed from the column count.
 */
#include "main/screens/draft/draft_bid_popups.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <span>

#include "main/data/screen_numbers.h"
#include "main/data/text.h"
#include "main/gm/draft/draft_bidding.h"
#include "main/gm/draft/draft_day.h"
#include "main/gm/draft/draft_state.h"
#include "main/platform/images.h"
#include "main/screens/draft/draft_board_screen.h"
#include "main/screens/draft/draft_screen_kit.h"
#include "main/screens/draft/pool_columns.h"
#include "main/ui/controls.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/pictures.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"

namespace vexo {

namespace {

constexpr uint16_t kBatterPicture = 228;   // "pick04"
constexpr uint16_t kPitcherPicture = 229;  // "pick05"
constexpr PoolField kBatterFields[] = {PoolField::kName,   PoolField::kPoints,  PoolField::kPosition, PoolField::kBats,
                                       PoolField::kAtBats, PoolField::kAverage, PoolField::kOnBase,   PoolField::kSlugging,
                                       PoolField::kHomeRuns, PoolField::kSteals};
constexpr PoolField kPitcherFields[] = {PoolField::kName,    PoolField::kPoints, PoolField::kThrows,
                                        PoolField::kInnings, PoolField::kEra,    PoolField::kWonLost,
                                        PoolField::kSaves,   PoolField::kStrikeouts, PoolField::kEndurance};
constexpr const char* kBatterLabels[] = {"NAME", "ROT", "POS", "B", "AB", "AVG", "OBA", "SA", "HR", "SB"};
constexpr const char* kPitcherLabels[] = {"NAME", "ROT", "T", "IP", "ERA", "W-L", "SV", "K", "END"};
constexpr uint32_t kFirstField = 2;
constexpr uint32_t kYesAnswerCode = 257, kNoAnswerCode = 258;

// True while the pop-up asks for challengers, false while it takes an amount.
bool question = false;
int32_t amount = 0;
int32_t capLeft = 0;

bool Pitcher() { return CurrentDraftPick.pitcher; }
std::span<const PoolField> Fields() {
  return Pitcher() ? std::span<const PoolField>(kPitcherFields) : std::span<const PoolField>(kBatterFields);
}
// The first control after the columns: 2 + 10 = 12 for a batter, 2 + 9 = 11 for a pitcher. The
// functions below count on from here, so YES is 18 or 17 and NO is 19 or 18. Offset 5 belongs to
// the small bare box in the layout.
uint32_t BidderName() { return kFirstField + static_cast<uint32_t>(Fields().size()); }
uint32_t Highest() { return BidderName() + 1; }
uint32_t CapLeftField() { return BidderName() + 2; }
uint32_t OnBlock() { return BidderName() + 3; }
uint32_t AmountField() { return BidderName() + 4; }
uint32_t YesButton() { return BidderName() + 6; }
uint32_t NoButton() { return BidderName() + 7; }

// The team whose name and cap the pop-up shows: the challenger while an amount is entered,
// otherwise CurrentDraftTeam.
int BiddingRow() {
  return !question && CurrentBidding.challenger != kNoChallenger ? CurrentBidding.challenger : CurrentDraftTeam;
}

uint8_t RowAtPlace() {
  const DraftState& s = CurrentDraftState;
  // Round and pick count from 1 and the order table from 0, hence the range test and the
  // subtraction: round 1, pick 3 is order[0][2].
  if (s.currentRound < 1 || s.currentRound > kMaxDraftRounds || s.currentPick < 1 || s.currentPick > kDraftRows)
    return kEmptyOrderPlace;
  return s.order[s.currentRound - 1][s.currentPick - 1];
}

void BidInit() {
  SetHelpMenuMask(0);
  DrawPopupImage(Pitcher() ? kPitcherPicture : kBatterPicture);
  // Runs up to and including NO, the last control: 0 to 19 for a batter, 0 to 18 for a pitcher.
  for (uint32_t c = 0; c <= NoButton(); ++c) DrawControl(c);
  CurrentControlIndex = kNoControl;
  DrawMenuBar(ActiveMenuBar);
}

void BidCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{4, 6, 255, 1, 1};
  // Without a workspace or a chosen player there is nothing to look up, so the text is left as it
  // came.
  if (!DraftWorkspace || CurrentDraftPick.poolIndex < 0) return;
  const bool hundreds = DraftInHundreds();
  if (control == 0) {
    std::snprintf(text, kCellTextSize, "SELECTED BY %s", DraftRowName(RowAtPlace()).c_str());
  } else if (control == 1) {
    std::snprintf(text, kCellTextSize, "%s", question ? "ANY CHALLENGERS TO THIS BID?" : "ENTER A BID FOR THIS PLAYER");
  } else if (control >= kFirstField && control < BidderName()) {
    PoolFieldText(DraftWorkspace->pool[CurrentDraftPick.poolIndex], Fields()[control - kFirstField], text);
  } else if (control == BidderName()) {
    std::snprintf(text, kCellTextSize, "%s", DraftRowName(BiddingRow()).c_str());
  } else if (control == Highest()) {
    std::snprintf(text, kCellTextSize, "%s", hundreds ? "99" : "9999");
  } else if (control == CapLeftField()) {
    std::snprintf(text, kCellTextSize, "%d", ShownPoints(BiddingCapLeft(BiddingRow())));
  } else if (control == OnBlock()) {
    // Shows the bid and the abbreviation of CurrentDraftTeam, such as "45/ABC", or a dash while
    // there is neither a challenger nor a question.
    if (CurrentBidding.challenger != kNoChallenger || question)
      std::snprintf(text, kCellTextSize, "%d/%s", ShownPoints(CurrentBidding.bid),
                    FieldString(DraftWorkspace->blocks[CurrentDraftTeam].header.abbreviation).c_str());
    else
      std::snprintf(text, kCellTextSize, "-");
  } else if (control == AmountField()) {
    if (question) std::snprintf(text, kCellTextSize, "-");
    else std::snprintf(text, kCellTextSize, "%d", ShownPoints(amount));
  } else if (control == YesButton()) {
    std::snprintf(text, kCellTextSize, "%s", question ? "YES" : "ACCEPT");
  } else if (control == NoButton()) {
    std::snprintf(text, kCellTextSize, "%s", question ? "NO" : "CANCEL");
  }
  ToUpperCase(text);
}

// Called by TypeNumber during typing. The amount is stored before the draw because the cell's text
// is made from it.
void ShowTypedAmount(int32_t typed) {
  amount = typed;
  DrawControlHighlighted(AmountField());
}

// 257 and 258 are also the pop-up's yes and no answers. Dropping them here keeps a menu choice
// from being taken for an answer.
bool IgnoredMenuResult(uint32_t r) { return (r >= 257 && r <= 264) || r == 266; }

// Declared ahead because TypeAmount and BidEvent call each other.
uint32_t BidEvent(uint32_t code);

// Typing the amount; Enter or Escape takes it within the bid and the cap left.
uint32_t TypeAmount() {
  NumberEntry entry = PointsEntry(DraftInHundreds());
  DrawControlHighlighted(AmountField());
  PresentScreenImage(0);
  const uint32_t end = TypeNumber(entry, ShowTypedAmount);
  if (end == kEventClick || end == kEventEscape) {
    // Done before the closing click is handled below, so ACCEPT bids the adjusted amount.
    amount = NormalizeBidAmount(amount, capLeft);
    DrawControl(AmountField());
    PresentRequestFlag = true;
    // Escape, or a click on the amount itself, only ends the typing. A click elsewhere goes on to
    // BidEvent, so one click on ACCEPT both ends the typing and places the bid.
    if (CurrentControlIndex == AmountField() || end == kEventEscape) return kKeepScreen;
  }
  return BidEvent(end);
}

uint32_t BidEvent(uint32_t code) {
  if (code == kEventEscape || code == kEventButtonHeld) {
    const uint32_t result = OpenMenuBar(code);
    return IgnoredMenuResult(result) ? kKeepScreen : result;
  }
  if (code != kEventClick) return kKeepScreen;
  if (CurrentControlIndex == YesButton()) {
    // Only the amount form places a bid here; in the question form YES is just an answer. Both
    // return the same code, and RunBidding knows which form it ran.
    if (!question) AcceptBid(amount, capLeft);
    return kYesAnswerCode;
  }
  if (CurrentControlIndex == NoButton()) return kNoAnswerCode;
  if (!question && CurrentControlIndex == AmountField()) return TypeAmount();
  return kKeepScreen;
}

void LayOutBid(ScreenLayout& layout, uint16_t picture, const char* const* labels, int fields) {
  layout.PopupPicture(picture).TakesTyping();
  layout.Box(110, 150, 420, 18).Box(110, 172, 420, 18);
  for (int i = 0; i < fields; ++i) {
    // The first four columns share the upper line: the name is 140 wide at 110, the others 60 wide
    // at 260, 330 and 400. The rest go on the lower line in steps of 57, so column 5 starts at
    // 167.
    const bool top = i < 4;
    const int x = top ? (i == 0 ? 110 : 190 + 70 * i) : 110 + 57 * (i - 4);
    const int width = top ? (i == 0 ? 140 : 60) : 52;
    const int y = top ? 212 : 250;
    layout.Label(x + width / 2, y - 9, labels[i]).Box(x, y, width, 16);
  }
  layout.LabelUpTo(240, 292, "BIDDER").Box(250, 283, 180, 18);
  layout.LabelUpTo(500, 292, "HIGHEST").Box(505, 283, 50, 18);
  layout.LabelUpTo(240, 316, "CAP LEFT").Box(250, 307, 80, 18);
  layout.LabelUpTo(420, 316, "BID").Box(425, 307, 130, 18);
  layout.LabelUpTo(240, 340, "YOUR BID").Box(250, 331, 80, 18);
  // Takes the control number between the amount and the buttons. Without it ACCEPT and CANCEL
  // would each move down one and no longer match YesButton and NoButton.
  layout.Box(340, 333, 2, 2).Bare();
  layout.Button(200, 362, 90).Button(350, 362, 90);
}

}  // namespace

uint32_t ShowBidPopup(bool challengeQuestion) {
  // Set before the cap is read, because BiddingRow depends on it.
  question = challengeQuestion;
  amount = OpeningBidAmount();
  capLeft = BiddingCapLeft(BiddingRow());
  // The draft's Opt menu mask is saved here and put back after the run, while the Help menu,
  // emptied by BidInit, gets all its entries back.
  const uint32_t optMask = Menus[kDraftOptMenu].enabledMask;
  const uint32_t result = RunPopupOver(CurrentDraftPick.pitcher ? kPitcherDraftBidScreen : kBatterDraftBidScreen);
  SetHelpMenuMask(kAllEntries);
  Menus[kDraftOptMenu].enabledMask = optMask;
  return result;
}

// Returns kDraftAccepted once the bidding is settled, or the code the user left with. The
// challenger starts as the picking team itself.
int RunBidding() {
  const uint8_t picker = CurrentDraftTeam;
  CurrentBidding.picker = picker;
  CurrentBidding.challenger = picker;
  uint32_t last = kNoAnswerCode;
  do {
    // Placed at the start of every round, so the question that follows shows the bid as the
    // computer teams left it.
    PlaceComputerBids();
    last = ShowBidPopup(true);
    if (last != kYesAnswerCode) break;
    std::optional<int> row;
    uint32_t chooser = 0;
    // Asks again until the chosen team may challenge or the chooser is left without a team. In
    // that case the chooser's own code ends the bidding.
    do {
      row = ChooseDraftRow("Choose the Challenging Team", &chooser);
      DrawDraftBoard();
    } while (row && !ChallengerAcceptable(*row));
    if (!row) {
      last = chooser;
      break;
    }
    CurrentBidding.challenger = static_cast<uint8_t>(*row);
    last = ShowBidPopup(false);
    // A challenger who cancels is dropped in favour of CurrentDraftTeam. The loop ends as well,
    // because the answer was not yes.
    if (last == kNoAnswerCode) CurrentBidding.challenger = CurrentDraftTeam;
  } while (last == kYesAnswerCode && CurrentBidding.bid < kHighestBid);
  // Codes below 256 mean the user left: the draft returns to the picking team and nothing is
  // settled. Higher codes, the answers 257 and 258 among them, go on to settle the bidding.
  if (last < 256) {
    CurrentDraftTeam = picker;
    DrawDraftBoard();
    return static_cast<int>(last);
  }
  SettleBidding();
  DrawDraftBoard();
  return kDraftAccepted;
}

void RegisterDraftBidPopups() {
  // The column counts 10 and 9 are passed by hand because the labels arrive as a bare pointer.
  // They must equal the lengths of both the label and the field table, or the computed control
  // numbers no longer fit the layout.
  DefineScreen(
      kBatterDraftBidScreen, [](ScreenLayout& layout) { LayOutBid(layout, kBatterPicture, kBatterLabels, 10); },
      BidInit, BidCellText, BidEvent);
  DefineScreen(
      kPitcherDraftBidScreen, [](ScreenLayout& layout) { LayOutBid(layout, kPitcherPicture, kPitcherLabels, 9); },
      BidInit, BidCellText, BidEvent);
}

}  // namespace vexo
