// The roster and staff exchanges on small teams: which lists change, the reserve rule
// and the placeholders that leave the team.
#include "main/screens/team/roster_exchange.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/player_fixture.h"
#include "main/data/roster.h"

namespace vexo {
namespace {

using testing::EmptyTeam;
using testing::NamedPlayer;
using testing::PutPlayer;

// Applies an exchange to a team of three players and compares the header's lists and the player
// records with what should remain. TeamWith puts slot 8 on the reserve list, and the exchange
// tests then write slots 3 and 8 into the lineups, benches or staff roles they are about. An
// exchange swaps slot numbers between lists, while a player's record stays in its own slot, so
// last names are read just to see whether a record is still there.
constexpr uint8_t kActive = 3, kReserve = 8, kOther = 5;

std::unique_ptr<TeamRecord> TeamWith(const char* active, const char* reserve, uint8_t position) {
  auto team = EmptyTeam();
  TeamHeader& h = team->header;
  // Marks the staff roles as unfilled: 255 is what the role cases expect in a place nobody holds,
  // whereas a zero would name roster slot 0.
  std::memset(h.rotation, 255, sizeof h.rotation);
  std::memset(h.longRelief, 255, sizeof h.longRelief);
  std::memset(h.setupRelief, 255, sizeof h.setupRelief);
  h.closer = 255;
  PutPlayer(*team, kActive, NamedPlayer(active, position));
  PutPlayer(*team, kReserve, NamedPlayer(reserve, position));
  PutPlayer(*team, kOther, NamedPlayer("Other", position));
  // The reserve sits at entry 4, not at the front, so an exchange has to search for him; later
  // checks expect the active player in this same entry.
  h.reserves[4] = kReserve;
  return team;
}

TEST(ReserveExchange, NeedsAnActiveUpperAndAReserveLower) {
  auto team = TeamWith("Up", "Down", kCatcher);
  struct Case {
    uint8_t upper, lower;
    bool acts;
  };
  // The order of the arguments matters: slots 3 and 8 form an exchange, 8 and 3 do not. A lower
  // value of 255 names no player and is refused too.
  for (Case c : std::vector<Case>{{kActive, kReserve, true},
                                  {kReserve, kActive, false},
                                  {kActive, kOther, false},
                                  {kReserve, kReserve, false},
                                  {kActive, 255, false}}) {
    EXPECT_EQ(IsReserveExchange(*team, c.upper, c.lower), c.acts) << int(c.upper) << " " << int(c.lower);
  }
}

TEST(ExchangeRosterBatters, ReserveTakesEveryLineupAndBenchEntry) {
  auto team = TeamWith("Up", "Down", kCatcher);
  TeamHeader& h = team->header;
  // The entry shifts with the kind, 2 for kind 0 and 3 for kind 1, so replacing one fixed entry in
  // each lineup would not pass.
  for (int kind = 0; kind < kLineupKinds; ++kind) h.battingOrders[kind][kind + 2] = kActive;
  h.fieldPositions[1][3] = kCatcher;
  h.benches[2][0] = kActive;
  h.benches[3][6] = kOther;
  ExchangeRosterBatters(*team, kActive, kReserve);
  for (int kind = 0; kind < kLineupKinds; ++kind) EXPECT_EQ(h.battingOrders[kind][kind + 2], kReserve);
  EXPECT_EQ(h.fieldPositions[1][3], kCatcher);
  EXPECT_EQ(h.benches[2][0], kReserve);
  EXPECT_EQ(h.benches[3][6], kOther);
  EXPECT_EQ(h.reserves[4], kActive);
  EXPECT_TRUE(IsOnReserveList(*team, kActive));
  EXPECT_FALSE(IsOnReserveList(*team, kReserve));
  EXPECT_EQ(team->historicalBlock().players[kActive].lastName[0], 'U');
}

// Which of the two stays on the team after the exchange: only a placeholder replaced
// by a real player leaves.
TEST(RosterExchanges, ReplacedPlaceholderLeavesTheTeam) {
  struct Case {
    const char* upper;
    const char* lower;
    bool upperStays;
  };
  for (bool pitchers : {false, true}) {
    // The placeholder name is matched in either case: "EMPTY" replaced by "Down" leaves the team,
    // while "empty" replaced by "Empty" stays because the newcomer is a placeholder as well.
    for (Case c : std::vector<Case>{{"Up", "Down", true}, {"EMPTY", "Down", false}, {"empty", "Empty", true},
                                    {"Up", "EMPTY", true}}) {
      auto team = TeamWith(c.upper, c.lower, pitchers ? kPitcher : kCatcher);
      team->header.battingOrders[0][0] = kActive;
      team->header.rotation[0] = kActive;
      if (pitchers) {
        ExchangeStaffPitchers(*team, kActive, kReserve);
      } else {
        ExchangeRosterBatters(*team, kActive, kReserve);
      }
      // An empty last name shows that the slot was cleared; the slot must then be missing from the
      // reserve list too, or the list would name a player who is gone.
      const bool stays = team->historicalBlock().players[kActive].lastName[0] != 0;
      EXPECT_EQ(stays, c.upperStays) << c.upper << " for " << c.lower << (pitchers ? " pitchers" : " batters");
      EXPECT_EQ(IsOnReserveList(*team, kActive), c.upperStays);
      EXPECT_EQ(team->historicalBlock().players[kReserve].lastName[0] != 0, true);
    }
  }
}

TEST(ExchangeStaffPitchers, RolesChangeHands) {
  struct Case {
    const char* name;
    void (*place)(TeamHeader&);
    std::vector<uint8_t> rotation, longRelief;
    uint8_t closer;
  };
  const std::vector<Case> cases = {
      {"starter for an unused reserve", [](TeamHeader& h) { h.rotation[1] = kActive; },
       {255, kReserve, 255, 255, 255}, {255, 255}, 255},
      {"closer for a long reliever on reserve",
       [](TeamHeader& h) {
         h.closer = kActive;
         h.longRelief[1] = kReserve;
       },
       {255, 255, 255, 255, 255}, {255, kActive}, kReserve},
      // The last list naming him gives his role: the closer's place, not the rotation.
      {"starter and closer for a reserve",
       [](TeamHeader& h) {
         h.rotation[0] = kActive;
         h.closer = kActive;
       },
       {kActive, 255, 255, 255, 255}, {255, 255}, kReserve},
      {"unused active for a reserve starter", [](TeamHeader& h) { h.rotation[4] = kReserve; },
       {255, 255, 255, 255, kActive}, {255, 255}, 255},
  };
  for (const Case& c : cases) {
    auto team = TeamWith("Up", "Down", kPitcher);
    TeamHeader& h = team->header;
    c.place(h);
    ExchangeStaffPitchers(*team, kActive, kReserve);
    EXPECT_EQ(std::vector<uint8_t>(h.rotation, h.rotation + 5), c.rotation) << c.name;
    EXPECT_EQ(std::vector<uint8_t>(h.longRelief, h.longRelief + 2), c.longRelief) << c.name;
    EXPECT_EQ(h.closer, c.closer) << c.name;
    EXPECT_EQ(h.reserves[4], kActive) << c.name;
  }
}

}  // namespace
}  // namespace vexo
