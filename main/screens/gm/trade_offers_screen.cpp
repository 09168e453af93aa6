#include "main/screens/gm/trade_offers_screen.h"

#include "main/data/franchise.h"
#include "main/data/screen_numbers.h"
#include "main/data/system.h"
#include "main/data/team.h"
#include "main/data/universe_files.h"
#include "main/gm/trade_offers.h"
#include "main/screens/gm/sentence_list.h"
#include "main/ui/controls.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"

namespace vexo {

bool OpenFromOfferFlag = false;
int ChosenTradeOffer = 0;

namespace {

constexpr uint16_t kTradeOffersPicture = 235;  // "trdoffr.cmp"
constexpr int kOffersHelpTopic = 56;

uint32_t UsedOffers() { return CurrentFranchise != nullptr ? static_cast<uint32_t>(CountTradeOffers(*CurrentFranchise)) : 0; }

void DrawBar() { DrawSentenceBar(UsedOffers()); }

// The offer under the row becomes the chosen one; an offer that can be opened leaves
// for the trades screen, whose two teams are the offer's (so the Manager menu does not
// ask for two teams).
uint32_t ClickOffer(uint32_t row) {
  const uint32_t offer = SentenceOfRow(row);
  if (offer >= UsedOffers()) return kKeepScreen;
  ChosenTradeOffer = static_cast<int>(offer);
  const TradeOffer& chosen = CurrentFranchise->tradeOffers[offer];
  if (!IsTradeOfferSound(chosen)) return kKeepScreen;
  OpenFromOfferFlag = true;
  CurrentSystemRecord->chosenTeamA = TeamCodeOfSlot(chosen.offeringTeam.get());
  CurrentSystemRecord->chosenTeamB = TeamCodeOfSlot(chosen.receivingTeam.get());
  return kTradesMenuCode;
}

constexpr ScreenChrome kChrome{.screen = kTradeOffersScreen,
                               .redraw = [] {
                                 RedrawScreen(kTradeOffersScreen, kRedrawReload, kTradeOffersPicture, DrawBar);
                                 PresentRequestFlag = true;
                               },
                               .helpTopic = kOffersHelpTopic};

}  // namespace

void TradeOffersInit() {
  ClampFirstSentence(UsedOffers());
  ChosenTradeOffer = 0;
  CurrentControlIndex = kNoControl;
  DrawScreenFrame(DrawBar);
}

void TradeOffersCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  if (control >= kSentenceRows) return;
  const uint32_t offer = SentenceOfRow(control);
  if (offer >= UsedOffers()) return;
  SentenceRowText(ComposeOfferText(*CurrentFranchise, static_cast<int>(offer)), control, a, text);
}

uint32_t TradeOffersEvent(uint32_t code) {
  constexpr ScreenEvents kEvents{[] {
                                   ScrollSentencesOnPress(UsedOffers());
                                   return kKeepScreen;
                                 },
                                 [](uint32_t control) {
                                   return control < kSentenceRows ? ClickOffer(control) : kKeepScreen;
                                 }};
  return DispatchScreenEvent(kChrome, kEvents, code);
}

namespace {

void LayOutTradeOffers(ScreenLayout& layout) {
  layout.Background(kTradeOffersPicture);
  LayOutSentenceRows(layout, 12);
  layout.Label(320, 60, "TRADE OFFERS");
}

}  // namespace

void RegisterTradeOffersScreen() {
  DefineScreen(kTradeOffersScreen, LayOutTradeOffers, TradeOffersInit, TradeOffersCellText, TradeOffersEvent);
}

}  // namespace vexo
