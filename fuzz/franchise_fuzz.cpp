// Reads arbitrary bytes as a universe's ".c40" over a small universe whose two teams
// take their rosters from the fuzzed pool: every news and offer sentence is composed,
// every offer opened into a trade (the first one checked and carried out), and the
// computer general managers play one day.
#include <cstring>
#include <memory>

#include "fuzz/fuzz_files.h"
#include "fuzz/small_universe.h"
#include "main/data/random.h"
#include "main/data/system.h"
#include "main/gm/computer_moves.h"
#include "main/gm/news.h"
#include "main/gm/trade_offers.h"
#include "main/gm/trades.h"

namespace {

constexpr int kRosterFromPool = 30;

void TakeRostersFromPool(const vexo::FranchiseBlock& franchise) {
  for (int slot : {0, 1}) {
    vexo::TeamRecord& team = *vexo::CachedTeam(slot);
    for (int b = 0; b < vexo::kBlocksPerTeam; ++b)
      for (int k = 0; k < kRosterFromPool; ++k)
        team.blocks[b].players[k] = franchise.freeAgentPool.blocks[b][(k + slot * kRosterFromPool) % 100];
    constexpr std::size_t kLists = offsetof(vexo::TeamHeader, generalManager) - offsetof(vexo::TeamHeader, rotation);
    std::memset(team.header.rotation, 255, kLists);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vexo;
  if (size == 0) return 0;
  fuzz::SetUpSmallUniverse();
  const std::vector<uint8_t> bytes = fuzz::Fitted(data + 1, size - 1, sizeof(FranchiseBlock));
  std::memcpy(CurrentFranchise, bytes.data(), sizeof(FranchiseBlock));
  CurrentUniverse->generalManagerMode = 1;
  CurrentUniverse->targetDay.set(data[0]);
  TakeRostersFromPool(*CurrentFranchise);
  CachedTeam(1)->header.userManaged = data[0] & 1;
  auto system = std::make_unique<SystemRecord>();
  CurrentSystemRecord = system.get();

  for (int i = 0; i < kNewsEntries; ++i) ComposeNewsText(*CurrentFranchise, i);
  auto teamA = std::make_unique<TeamRecord>(), teamB = std::make_unique<TeamRecord>();
  bool tradeDone = false;
  for (int i = 0; i < kTradeOffers; ++i) {
    ComposeOfferText(*CurrentFranchise, i);
    TradeSlots trade = EmptyTradeSlots();
    if (!OpenTradeOffer(*CurrentFranchise, i, *teamA, *teamB, trade) || tradeDone) continue;
    CompactTradeSlots(trade, *teamA, *teamB);
    if (CheckTrade(*teamA, *teamB, trade)) ExecuteTrade(*teamA, *teamB, trade);
    tradeDone = true;
  }
  SeedRandom(data[0]);
  RunComputerGmMoves();

  CurrentSystemRecord = nullptr;
  FreeTeamCache();
  FreeUniverse();
  return 0;
}
