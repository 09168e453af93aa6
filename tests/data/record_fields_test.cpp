// The record field tables read and write the very bytes of the struct members they name.
#include "main/data/record_fields.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <span>
#include <string>

#include "main/data/league.h"

namespace vexo {
namespace {

// One expected reading: the table to search, the field's name, the element within the field and
// its value. The value is 64 bits wide so that signed and unsigned fields fit the same column.
struct ReadCase {
  std::span<const RecordField> table;
  const char* name;
  uint32_t index;
  int64_t value;
};

class RecordFieldsTest : public ::testing::Test {
 protected:
  // Values are set through the struct members, so reading them through the tables checks offsets,
  // widths and signs independently. The negative numbers would come out wrong if a field were read
  // as unsigned.
  void SetUp() override {
    PlayerRecord& p = *player_;
    p.weight.set(215);
    p.speedPower = 0x9C;  // speed 12, power 9
    p.atBats.words[1].set(411);
    p.situationHits[kSituationDayGame] = 37;
    p.playerIndex.set(-2);
    TeamHeader& t = *team_;
    t.generalManager.score.set(-1234);
    t.battingOrders[kVsRightDh][8] = 17;
    t.streak.set(-4);
    UniverseRecord& u = *universe_;
    u.year.set(1997);
    u.firstLeague.leagueAverages.rates[1][1][kAverageBase].set(10000);
    u.firstLeague.homeWins[29] = 88;
  }

  // Picks the record by the address of the table. League offsets count from the league, not from
  // the universe that holds it. A table not named here falls through to the universe, so a new
  // record type needs its own branch.
  const void* RecordOf(std::span<const RecordField> table) const {
    if (table.data() == kPlayerFields) return player_.get();
    if (table.data() == kTeamHeaderFields) return team_.get();
    if (table.data() == kLeagueFields) return &universe_->firstLeague;
    return universe_.get();
  }

  // make_unique value-initialises the records, so members that SetUp leaves alone start at zero.
  // The check on the neighbouring team name relies on this.
  std::unique_ptr<PlayerRecord> player_ = std::make_unique<PlayerRecord>();
  std::unique_ptr<TeamHeader> team_ = std::make_unique<TeamHeader>();
  std::unique_ptr<UniverseRecord> universe_ = std::make_unique<UniverseRecord>();
};

TEST_F(RecordFieldsTest, NumbersReadAsTheMembersHoldThem) {
  // Arrays of several dimensions take one flat index with the last dimension running fastest. Each
  // batting order has nine places, hence kVsRightDh * 9 + 8, and rates[1][1][b] is (1 * 2 + 1) *
  // kAverageItems + b.
  const ReadCase cases[] = {
      {kPlayerFields, "weight", 0, 215},
      {kPlayerFields, "speed", 0, 12},
      {kPlayerFields, "power", 0, 9},
      {kPlayerFields, "atBats", 1, 411},
      {kPlayerFields, "situationHits", kSituationDayGame, 37},
      {kPlayerFields, "playerIndex", 0, -2},
      {kTeamHeaderFields, "generalManager.score", 0, -1234},
      {kTeamHeaderFields, "battingOrders", kVsRightDh * 9 + 8, 17},
      {kTeamHeaderFields, "streak", 0, -4},
      {kUniverseFields, "year", 0, 1997},
      {kLeagueFields, "leagueAverages.rates", 2 * kAverageItems + kAverageItems + kAverageBase, 10000},
      {kLeagueFields, "homeWins", 29, 88},
  };
  for (const ReadCase& c : cases) {
    const RecordField* field = FindRecordField(c.table, c.name);
    ASSERT_NE(field, nullptr) << c.name;
    EXPECT_EQ(ReadFieldValue(RecordOf(c.table), *field, c.index), c.value) << c.name;
  }
  EXPECT_EQ(FindRecordField(kPlayerFields, "speedPower"), nullptr) << "named by its two nibbles";
}

TEST_F(RecordFieldsTest, WritesLandInTheMemberAndRefuseWhatDoesNotFit) {
  const RecordField& power = *FindRecordField(kPlayerFields, "power");
  EXPECT_TRUE(WriteFieldValue(player_.get(), power, 3));
  EXPECT_EQ(player_->speedPower, 0x3C) << "the speed nibble is kept";
  // A nibble holds at most 15, so 16 must be refused rather than cut down to 0.
  EXPECT_FALSE(WriteFieldValue(player_.get(), power, 16));

  const RecordField& streak = *FindRecordField(kTeamHeaderFields, "streak");
  EXPECT_TRUE(WriteFieldValue(team_.get(), streak, -32768));
  EXPECT_EQ(team_->streak.get(), -32768);
  // One above the largest signed 16-bit value. Stored unchecked, it would wrap to -32768.
  EXPECT_FALSE(WriteFieldValue(team_.get(), streak, 32768));

  const RecordField& homeWins = *FindRecordField(kLeagueFields, "homeWins");
  EXPECT_FALSE(WriteFieldValue(&universe_->firstLeague, homeWins, 256));
  EXPECT_FALSE(WriteFieldValue(&universe_->firstLeague, homeWins, 1, kTeamsPerLeague)) << "past the last team";
  EXPECT_EQ(ReadFieldValue(&universe_->firstLeague, homeWins, kTeamsPerLeague), std::nullopt);
  // The refused writes must leave the value from SetUp in place.
  EXPECT_EQ(universe_->firstLeague.homeWins[29], 88);
}

TEST_F(RecordFieldsTest, TextsStayInsideTheirWidth) {
  const RecordField& names = *FindRecordField(kLeagueFields, "teamNames");
  LeagueRecord& league = universe_->firstLeague;
  // Fills all 15 bytes, so the shorter name written next must also clear the old letters behind
  // it.
  std::memset(league.teamNames[3], 'X', sizeof league.teamNames[3]);
  EXPECT_EQ(ReadFieldText(&league, names, 3), std::string(15, 'X')) << "no NUL: the width bounds it";
  EXPECT_TRUE(WriteFieldText(&league, names, "Bayport", 3));
  // Comparing eight characters includes the NUL after the seven letters.
  EXPECT_EQ(std::string(league.teamNames[3], 8), std::string("Bayport\0", 8));
  EXPECT_EQ(league.teamNames[3][14], 0) << "padded to the width";
  EXPECT_FALSE(WriteFieldText(&league, names, std::string(16, 'Y'), 3));
  EXPECT_FALSE(WriteFieldText(&league, names, "Late", kTeamsPerLeague));
  EXPECT_EQ(FieldString(league.teamNames[3]), "Bayport");
  EXPECT_EQ(league.teamNames[4][0], 0) << "the next team untouched";

  const RecordField& weight = *FindRecordField(kPlayerFields, "weight");
  // Text and number access do not mix: a number field yields no text and takes none, and a text
  // field refuses a number.
  EXPECT_EQ(ReadFieldText(player_.get(), weight), std::nullopt);
  EXPECT_FALSE(WriteFieldText(player_.get(), weight, "1"));
  EXPECT_FALSE(WriteFieldValue(&league, names, 1));
}

}  // namespace
}  // namespace vexo
