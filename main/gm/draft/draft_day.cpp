#include "main/gm/draft/draft_day.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "main/data/ui_services.h"
#include "main/gm/draft/computer_pick.h"
#include "main/gm/draft/draft_bidding.h"
#include "main/gm/draft/draft_points.h"
#include "main/gm/draft/drafted_league.h"

namespace vexo {

DraftPick CurrentDraftPick;

namespace {

DraftState& State() { return CurrentDraftState; }
DraftTeamBlock& BlockOfRow(int row) { return DraftWorkspace->blocks[row % kDraftRows]; }

// Places of a round: the last round's own count when it is short.
int PlacesInRound(int round) {
  const DraftState& s = State();
  return round == s.rounds && s.lastRoundPicks != 0 ? s.lastRoundPicks : s.draftingTeams;
}

uint8_t& OrderPlace(int round, int place) { return State().order[round - 1][place - 1]; }

// The current place lies inside the order (a loaded or stopped draft may have left it
// anywhere).
bool AtAPlace() {
  const DraftState& s = State();
  return s.currentRound >= 1 && s.currentRound <= s.rounds && s.rounds <= kMaxDraftRounds &&
         s.currentPick >= 1 && s.currentPick <= std::min<int>(s.draftingTeams, kDraftRows);
}

// Calls visit(row) for the rest of the order: in the last round the places after the
// current one (from it when fromCurrent), otherwise from the current place through the
// last round, a round ending after place T or at an empty place. Stops when visit
// returns true; returns whether it did.
template <typename Visit>
bool AnyInRestOfOrder(bool fromCurrentInLastRound, Visit visit) {
  if (!AtAPlace()) return false;
  const DraftState& s = State();
  const int teams = std::min<int>(s.draftingTeams, kDraftRows);
  if (s.currentRound == s.rounds) {
    for (int p = s.currentPick + (fromCurrentInLastRound ? 0 : 1); p <= teams; ++p) {
      const uint8_t row = OrderPlace(s.rounds, p);
      if (row == kEmptyOrderPlace) break;
      if (visit(row)) return true;
    }
    return false;
  }
  for (int r = s.currentRound, p = s.currentPick; r <= s.rounds;) {
    if (p > teams || OrderPlace(r, p) == kEmptyOrderPlace) {
      ++r;
      p = 1;
      continue;
    }
    if (visit(OrderPlace(r, p))) return true;
    ++p;
  }
  return false;
}

// TeamIsOverCap of each row, worked out once per question.
class OverCapRows {
 public:
  bool operator()(int row) {
    if (known_[row] < 0) known_[row] = TeamIsOverCap(BlockOfRow(row), cheapest_) ? 1 : 0;
    return known_[row] == 1;
  }

 private:
  CheapestPrices cheapest_ = CheapestLivePrices();
  std::array<int8_t, kDraftRows> known_ = [] {
    std::array<int8_t, kDraftRows> unknown;
    unknown.fill(-1);
    return unknown;
  }();
};

// The computer pick that CheckTeamMayPick worked out for the team at the current place,
// kept for MakeComputerPick, which follows it with nothing changed in between.
struct CheckedPick {
  bool valid = false;
  uint8_t row = 0;
  int32_t playersLeft = 0;
  uint8_t round = 0, pick = 0;
  int32_t cap = 0;
  std::optional<DraftPick> choice;

  bool Fits() const {
    const DraftState& s = CurrentDraftState;
    return valid && row == CurrentDraftTeam && playersLeft == s.playersLeft.get() && round == s.currentRound &&
           pick == s.currentPick && cap == s.pointsCap.get();
  }
};
CheckedPick LastCheckedPick;

std::optional<DraftPick> ComputerPickOfTurn() {
  const bool fits = LastCheckedPick.Fits();
  LastCheckedPick.valid = false;
  return fits ? LastCheckedPick.choice : ComputerDraftPick();
}

bool Drafts(int row) { return row < kDraftRows && State().participation[row] != kNotDrafting; }

// A team in the rest of the order that is within the cap and can still pick.
bool SomeTeamAheadWithinCap(bool fromCurrentInLastRound) {
  OverCapRows overCap;
  return AnyInRestOfOrder(fromCurrentInLastRound,
                          [&](int row) { return Drafts(row) && !overCap(row) && TeamCanStillPick(row); });
}

struct LivePoolKinds {
  bool batter = false;
  bool pitcher = false;
};

LivePoolKinds KindsInLivePool() {
  LivePoolKinds kinds;
  const int32_t players = LivePoolSize();
  for (int32_t i = 0; i < players && !(kinds.batter && kinds.pitcher); ++i)
    (IsPitcher(DraftWorkspace->pool[i]) ? kinds.pitcher : kinds.batter) = true;
  return kinds;
}

bool NoTeamCanGoOn() {
  for (int row = 0; row < kDraftRows; ++row)
    if (Drafts(row) && TeamCanStillPick(row) && TeamStillInOrder(row)) return false;
  return true;
}

DraftPickReport ReportOf(const DraftPick& pick) {
  const DraftTeamBlock& block = BlockOfRow(CurrentDraftTeam);
  const PlayerRecord& player = DraftWorkspace->pool[pick.poolIndex];
  return DraftPickReport{State().currentRound, State().currentPick, CurrentDraftTeam,
                         TakenPoints(player.salary.get()), CapLeft(block), AllRemainingTeamsOverCap(), &player};
}

// Records the pick under way, telling the hook first.
bool RecordAndReport(const DraftDayHooks& hooks) {
  const int32_t index = CurrentDraftPick.poolIndex;
  if (index < 0 || index >= LivePoolSize()) return false;
  const DraftPickReport report = ReportOf(CurrentDraftPick);
  const PlayerRecord picked = *report.player;
  if (!RecordDraftPick()) return false;
  if (hooks.pickRecorded) {
    DraftPickReport told = report;
    told.player = &picked;
    hooks.pickRecorded(told);
  }
  return true;
}

// Every refusal moves a team to the end, so within as many tries as there are places
// some team takes the place; a damaged order that never settles ends the draft.
bool SettleTeamAtPlace() {
  const int tries = kMaxDraftRounds * kDraftRows + 1;
  for (int i = 0; i < tries; ++i) {
    CurrentDraftTeam = OrderPlace(State().currentRound, State().currentPick);
    if (!Drafts(CurrentDraftTeam)) return false;
    if (CheckTeamMayPick()) return true;
  }
  return false;
}

void EndDraftAtThisPlace() {
  State().currentPick = State().draftingTeams;
  State().currentRound = State().rounds;
}

int AfterLastPick(int a, const DraftDayHooks& hooks) {
  DraftState& s = State();
  if (s.currentRound == s.rounds + 1) s.currentRound = static_cast<uint8_t>(s.rounds + 2);
  if (s.currentRound == s.rounds + 2 && a == kDraftPickMade) a = FinishDraftTeams();
  if (s.currentRound == s.rounds + 3 && a == kDraftPickMade) {
    a = kDraftAccepted;
    if (s.leagueSaved == 1) {
      a = Ui().ShowYesNoBox("DO YOU WANT TO SAVE", "THE NEW LEAGUE AGAIN?", "", 0);
      if (a == kNoAnswer) a = kDraftStay;
    }
    if (a == kDraftAccepted) a = hooks.saveLeague ? hooks.saveLeague() : kDraftStay;
  }
  return a;
}

}  // namespace

bool TeamCanStillPick(int row) {
  const DraftTeamBlock& block = BlockOfRow(row);
  const LivePoolKinds kinds = KindsInLivePool();
  const int pitchers = CountPitcherPicks(block);
  bool ok = true;
  if (pitchers >= kDraftPitcherRoom) ok = kinds.batter;
  if (CountBatterPicks(block) >= kDraftBatterRoom) ok = pitchers < kDraftPitcherRoom && kinds.pitcher;
  return ok;
}

bool TeamStillInOrder(int row) {
  return AnyInRestOfOrder(true, [row](int placed) { return placed == row; });
}

void MoveCurrentTeamToEndOfOrder() {
  if (!AtAPlace()) return;
  const DraftState& s = State();
  std::vector<uint8_t*> places;
  for (int r = s.currentRound; r <= s.rounds; ++r)
    for (int p = r == s.currentRound ? s.currentPick : 1; p <= PlacesInRound(r); ++p) places.push_back(&OrderPlace(r, p));
  if (places.size() < 2) return;
  const uint8_t moved = *places.front();
  for (std::size_t i = 0; i + 1 < places.size(); ++i) *places[i] = *places[i + 1];
  *places.back() = moved;
}

bool CheckTeamMayPick() {
  const int row = CurrentDraftTeam;
  const DraftTeamBlock& block = BlockOfRow(row);
  bool ok = TeamCanStillPick(row);
  if (ok && State().noCap == 0) {
    // A computer team that finds no player it may take is as good as over the cap: it
    // waits while teams behind it can still buy.
    bool overCap = TeamIsOverCap(block);
    if (!overCap && State().participation[row] == kComputerDrafts) {
      const DraftState& s = State();
      LastCheckedPick = {true,           CurrentDraftTeam,      s.playersLeft.get(), s.currentRound,
                         s.currentPick, s.pointsCap.get(), ComputerDraftPick()};
      overCap = !LastCheckedPick.choice;
    }
    if (overCap && SomeTeamAheadWithinCap(false)) ok = false;
  }
  if (!ok) {
    LastCheckedPick.valid = false;
    MoveCurrentTeamToEndOfOrder();
  }
  return ok;
}

void RemoveFromDraftPool(int32_t index) {
  const int32_t players = LivePoolSize();
  if (index < 0 || index >= players) return;
  PlayerRecord* pool = DraftWorkspace->pool;
  const PlayerRecord taken = pool[index];
  std::copy(pool + index + 1, pool + players, pool + index);
  pool[players - 1] = taken;
  auto live = DraftOrderTable.begin() + players;
  auto end = std::remove(DraftOrderTable.begin(), live, index);
  for (auto it = DraftOrderTable.begin(); it != end; ++it)
    if (*it > index) --*it;
  State().playersLeft.set(players - 1);
}

bool RecordDraftPick() {
  const int32_t index = CurrentDraftPick.poolIndex;
  const int32_t players = LivePoolSize();
  if (index < 0 || index >= players) return false;
  DraftTeamBlock& block = BlockOfRow(CurrentDraftTeam);
  const int32_t slot = FirstFreePickSlot(block);
  const bool pitcher = IsPitcher(DraftWorkspace->pool[index]);
  const bool room = pitcher ? CountPitcherPicks(block) < kDraftPitcherRoom : CountBatterPicks(block) < kDraftBatterRoom;
  if (slot == kNoDraftPick || !room) return false;
  block.picks[slot].set(players - 1);
  RemoveFromDraftPool(index);
  return true;
}

void AdvanceDraftPick() {
  DraftState& s = State();
  if (s.currentPick < PlacesInRound(s.currentRound)) {
    ++s.currentPick;
  } else {
    ++s.currentRound;
    s.currentPick = 1;
  }
}

bool CanAffordBoardPick(int32_t candidate) {
  if (State().noCap == 1) return true;
  if (!SomeTeamAheadWithinCap(false)) return true;
  const PlayerRecord* player = PickedPlayer(candidate);
  return player && CapLeft(BlockOfRow(CurrentDraftTeam)) >= TakenPoints(player->salary.get());
}

bool AllRemainingTeamsOverCap() {
  if (State().noCap == 1) return true;
  OverCapRows overCap;
  return !AnyInRestOfOrder(false, [&](int row) { return Drafts(row) && !overCap(row); });
}

int MakeComputerPick(const DraftDayHooks& hooks) {
  const std::optional<DraftPick> pick = ComputerPickOfTurn();
  // No player the team may take: it lets its place go.
  if (!pick) return kDraftPickMade;
  CurrentDraftPick = *pick;
  int a = kDraftPickMade;
  if (!BiddingPossible()) {
    if (hooks.showComputerPick) {
      a = hooks.showComputerPick();
      if (a > 255) a = kDraftPickMade;
    }
  } else if (hooks.runBidding) {
    StartComputerPickBidding();
    a = hooks.runBidding();
    if (a == kDraftAccepted) a = kDraftPickMade;
  }
  if (a == kDraftPickMade) RecordAndReport(hooks);
  return a;
}

int RunDraftDay(const DraftDayHooks& hooks) {
  if (!DraftWorkspace) return kDraftStay;
  // The participants screen may be left with no team drafting; such a draft would build
  // and offer to save a league of no teams.
  if (std::none_of(std::begin(State().participation), std::end(State().participation),
                   [](uint8_t p) { return p != kNotDrafting; })) {
    Ui().ShowNoticeBox("NO TEAM TAKES PART IN THE DRAFT.", "CHOOSE THE DRAFTING TEAMS UNDER",
                       "DRAFT SETUP - DRAFT PARTICIPANTS.", 1);
    return kDraftStay;
  }
  int a = kDraftPickMade;
  while (a == kDraftPickMade && AtAPlace() && OrderPlace(State().currentRound, State().currentPick) != kEmptyOrderPlace) {
    if (hooks.keepDrafting && !hooks.keepDrafting()) return kDraftStay;
    if (NoTeamCanGoOn() || !SettleTeamAtPlace()) {
      EndDraftAtThisPlace();
    } else if (State().participation[CurrentDraftTeam] == kUserDrafts && hooks.userTurn) {
      a = hooks.userTurn();
      if (a == kDraftPickMade && !RecordAndReport(hooks)) a = kDraftStay;
    } else {
      a = MakeComputerPick(hooks);
    }
    if (a == kDraftPickMade) AdvanceDraftPick();
  }
  a = AfterLastPick(a, hooks);
  return a == kDraftPickMade ? kDraftStay : a;
}

}  // namespace vexo
