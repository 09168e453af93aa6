/*
 * Pins the binary layout of the game's data records and the helpers that edit them in memory.
 * Records are filled from raw bytes with memcpy, so an offset that shifts by one byte shows up as
 * a wrong field value, and a trip through the file layer must give the same bytes back. The
 * remaining tests call the player, team, stadium and franchise helpers on prepared records and
 * check both what must change and neighbours that must stay.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "data/temp_folder.h"
#include "main/base/record_file.h"
#include "main/data/franchise.h"
#include "main/data/league.h"
#include "main/data/player.h"
#include "main/data/system.h"
#include "main/data/team.h"

using namespace vexo;

namespace {

// The standard fixes the output of mt19937 for a given seed, so a failing pattern comes back the
// same on the next run and on another platform. The cast keeps the low 8 bits of a 32-bit draw.
std::vector<uint8_t> RandomBytes(size_t n, uint32_t seed) {
  std::mt19937 engine(seed);
  std::vector<uint8_t> bytes(n);
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(engine());
  return bytes;
}

// Raw bytes in, the record written to a file by the file layer and read back into a
// fresh record, raw bytes out: nothing may change, and the file holds exactly the bytes.
template <typename Record>
void ExpectRoundTrip(uint32_t seed) {
  // Failure messages carry the size to tell which record type broke, since the template reports
  // the same source lines for each type.
  SCOPED_TRACE(sizeof(Record));
  vexo::testing::TempWorkingFolder folder;
  const std::vector<uint8_t> in = RandomBytes(sizeof(Record), seed);
  auto record = std::make_unique<Record>();
  std::memcpy(record.get(), in.data(), in.size());
  // A failed ASSERT returns from this function only, so the calling test still goes on to the next
  // record type.
  ASSERT_TRUE(WriteRecordFile("record.bin", *record));
  // Looking at the file itself catches a change that writer and reader make in opposite ways,
  // which the comparison at the end could not see.
  EXPECT_EQ(ReadFileOfSize("record.bin", {sizeof(Record)}), in);
  auto read = std::make_unique<Record>();
  ASSERT_TRUE(ReadRecordFile("record.bin", *read));
  std::vector<uint8_t> out(sizeof(Record));
  std::memcpy(out.data(), read.get(), out.size());
  EXPECT_EQ(in, out);
}

// bytes must hold at least sizeof(Record) bytes, since memcpy reads that many whatever the
// vector's size. Copying raw bytes in also needs a trivially copyable record type.
template <typename Record>
std::unique_ptr<Record> RecordFromBytes(const std::vector<uint8_t>& bytes) {
  auto record = std::make_unique<Record>();
  std::memcpy(record.get(), bytes.data(), sizeof(Record));
  return record;
}

// offset is a by-value copy, so advancing it leaves the caller's number alone. The caller keeps
// offset plus the count of values within the vector, as operator[] does no check.
void SetBytes(std::vector<uint8_t>& bytes, size_t offset, std::initializer_list<uint8_t> values) {
  for (uint8_t v : values) bytes[offset++] = v;
}

}  // namespace

TEST(Records, RandomBytesSurviveARoundTrip) {
  ExpectRoundTrip<PlayerRecord>(1);
  ExpectRoundTrip<PlayerBlock>(2);
  ExpectRoundTrip<TeamHeader>(3);
  ExpectRoundTrip<TeamRecord>(4);
  ExpectRoundTrip<ScheduleEntry>(5);
  ExpectRoundTrip<LeagueRecord>(6);
  ExpectRoundTrip<UniverseRecord>(7);
  ExpectRoundTrip<SystemRecord>(8);
  ExpectRoundTrip<StadiumRecord>(9);
  ExpectRoundTrip<TradeOffer>(10);
  ExpectRoundTrip<NewsEntry>(11);
  ExpectRoundTrip<FranchiseBlock>(12);
}

TEST(Records, FieldsReadLittleEndianAtOddOffsets) {
  std::vector<uint8_t> bytes(sizeof(PlayerRecord));
  // Low byte first: 0x49 + 0x01 * 256 = 329. The offset is odd, so the field cannot rely on the
  // alignment of a plain 16-bit integer.
  SetBytes(bytes, 249, {0x49, 0x01});            // inningsPitched 329
  SetBytes(bytes, 389, {0xFF, 0xFF, 0x00, 0x00});  // playerIndex 0xFFFF
  SetBytes(bytes, 42, {0x34, 0x12, 0x02, 0x00});   // hits 0x1234 vs left, 2 vs right
  auto player = RecordFromBytes<PlayerRecord>(bytes);
  EXPECT_EQ(player->inningsPitched.get(), 329);
  EXPECT_EQ(player->playerIndex.get(), 0xFFFF);
  EXPECT_EQ(player->hits.get(0), 0x1234u);
  EXPECT_EQ(player->hits.get(1), 2u);
  // Index 2 gives the sum of the two words: 0x1234 + 2.
  EXPECT_EQ(player->hits.get(2), 0x1236u);

  // Player 1 of block 4 starts at 68,024 + 423 in the team record.
  std::vector<uint8_t> team(sizeof(TeamRecord));
  // 0xFFFD is -3 only when read as a signed 16-bit value; unsigned it would be 65,533.
  SetBytes(team, 50, {0xFD, 0xFF});                        // streak -3
  // 68,024 is a 344-byte header plus four blocks of 40 players at 423 bytes: 344 + 4 * 16,920.
  // Adding 423 skips player 0.
  SetBytes(team, 68024 + 423 + 397, {37});                 // teamCode of that player
  SetBytes(team, 250 + 67, {0x10, 0x27, 0, 0});            // general manager score 10,000
  auto teamRecord = RecordFromBytes<TeamRecord>(team);
  EXPECT_EQ(teamRecord->header.streak.get(), -3);
  EXPECT_EQ(teamRecord->playingBlock().players[1].teamCode, 37);
  EXPECT_EQ(teamRecord->header.generalManager.score.get(), 10000);

  // The second league's schedule entry 2 lies at 29,586 + 1,434 + 22.
  std::vector<uint8_t> universe(sizeof(UniverseRecord));
  // An entry takes 11 bytes, so entry 2 is 22 bytes into the schedule. The bytes set are the day
  // in two, then flags, visitor and home.
  SetBytes(universe, 29586 + 1434 + 22, {0x10, 0x00, kPlayed, 0x21, 0x05});
  // Word 31 of the averages ends where the schedule begins: 1,370 + 62 + 2 = 1,434. It must come
  // back as rates[1][1][kAverageBase], which ties down the order of the indexes as well.
  SetBytes(universe, 652 + 1370 + 2 * 31, {0x10, 0x27});  // last league average
  auto universeRecord = RecordFromBytes<UniverseRecord>(universe);
  const ScheduleEntry& entry = universeRecord->secondLeague.schedule[2];
  EXPECT_EQ(entry.day.get(), 16);
  EXPECT_EQ(entry.flags, kPlayed);
  EXPECT_EQ(entry.visitor, 0x21);
  EXPECT_EQ(entry.home, 5);
  EXPECT_EQ(universeRecord->firstLeague.leagueAverages.rates[1][1][kAverageBase].get(), 10000);

  // The free-agent pool's playing copies begin at 340,920 of the franchise block.
  std::vector<uint8_t> franchise(sizeof(FranchiseBlock));
  SetBytes(franchise, 340920 + 423, {'Z'});
  // The news log starts at 2,000 and an entry takes 4,243 bytes, so this is the kind of entry 1,
  // at offset 4 within it.
  SetBytes(franchise, 2000 + 4243 + 4, {kNewsInjury});
  auto franchiseBlock = RecordFromBytes<FranchiseBlock>(franchise);
  EXPECT_EQ(franchiseBlock->freeAgentPool.blocks[kPlayingBlock][1].lastName[0], 'Z');
  EXPECT_EQ(franchiseBlock->newsLog[1].kind, kNewsInjury);
}

// Setting one nibble must leave the other alone. 0x0D is 1101 in binary: bit 0 is the throwing
// hand, bits 1 and 2 hold 2 for both sides, and bit 3 is the skin.
TEST(PlayerRecord, NibblesAndHandedness) {
  PlayerRecord p{};
  SetLowNibble(p.speedPower, 7);
  SetHighNibble(p.speedPower, 12);
  EXPECT_EQ(p.speedPower, 0xC7);
  EXPECT_EQ(LowNibble(p.speedPower), 7);
  EXPECT_EQ(HighNibble(p.speedPower), 12);
  p.handedness = 0x0D;  // skin 1, bats both, throws right
  EXPECT_EQ(BatsSide(p), kBatsBoth);
  EXPECT_EQ(ThrowsHand(p), kThrowsRight);
}

// The destination starts with nonzero counts and a dirty name buffer, so a copy that is too wide,
// such as a whole-record assignment, would show.
TEST(PlayerRecord, CopyPlayerRatingsLeavesStatistics) {
  PlayerRecord source{};
  // CopyPlayerRatings writes a terminator over the 13th letter, the M, in the source itself. The
  // source must therefore be writable.
  std::memcpy(source.lastName, "ABCDEFGHIJKLM", 13);  // 13 characters: no terminator
  std::strcpy(source.firstName, "JO");
  source.age = 31;
  source.handedness = 0xF5;  // unused bits are copied too
  source.speedPower = 0x9A;
  source.endurance = 8;
  source.pitchQualities[1] = 0x5C;
  source.pitchingSituationRatings[2] = 0x77;
  source.playerIndex.set(1234);
  source.daysOut = 130;
  source.teamCode = 33;
  source.draftSourceTeam.set(42);
  source.reserved406 = 6;
  source.hits.words[0].set(99);
  source.inningsPitched.set(71);
  source.reserved407[0] = 0xEE;

  PlayerRecord destination{};
  std::memset(destination.firstName, 'X', sizeof destination.firstName);
  destination.hits.words[0].set(5);
  destination.inningsPitched.set(10);

  CopyPlayerRatings(source, destination);
  EXPECT_STREQ(source.lastName, "ABCDEFGHIJKL");  // cut in the source as well
  EXPECT_STREQ(destination.lastName, "ABCDEFGHIJKL");
  EXPECT_STREQ(destination.firstName, "JO");
  EXPECT_EQ(destination.firstName[3], 'X');  // after the terminator: kept
  EXPECT_EQ(destination.age, 31);
  EXPECT_EQ(destination.handedness, 0xF5);
  EXPECT_EQ(destination.speedPower, 0x9A);
  EXPECT_EQ(destination.endurance, 8);
  EXPECT_EQ(destination.pitchQualities[1], 0x5C);
  EXPECT_EQ(destination.pitchingSituationRatings[2], 0x77);
  EXPECT_EQ(destination.playerIndex.get(), 1234);
  EXPECT_EQ(destination.daysOut, 130);
  EXPECT_EQ(destination.teamCode, 33);
  EXPECT_EQ(destination.draftSourceTeam.get(), 42);
  EXPECT_EQ(destination.reserved406, 6);
  EXPECT_EQ(destination.hits.get(0), 5u);  // statistics untouched
  EXPECT_EQ(destination.inningsPitched.get(), 10);
  EXPECT_EQ(destination.reserved407[0], 0);

  CopyPlayerRatings(source, source);  // copying onto itself changes nothing more
  EXPECT_STREQ(source.lastName, "ABCDEFGHIJKL");
}

// Codes up to 29 are their own slot, while 32 to 61 lose 2, which closes the gap at 30 and 31: 37
// becomes 35. The lookups by byte and by header must agree.
TEST(TeamCodes, SlotsOfCodes) {
  struct { uint8_t code, slot; } cases[] = {
      {0, 0}, {5, 5}, {29, 29}, {32, 30}, {37, 35}, {61, 59},
      // Codes that name no cached team.
      {30, 255}, {31, 255}, {62, 255}, {63, 255}, {64, 255}, {100, 255},
      {253, 255}, {254, 255}, {255, 255},
  };
  for (auto c : cases) {
    // int() prints the byte as a number; streamed as uint8_t it would appear as a character.
    EXPECT_EQ(TeamSlotFromCodeByte(c.code), c.slot) << int(c.code);
    TeamHeader header{};
    header.teamCode = c.code;
    EXPECT_EQ(TeamSlotFromCode(header), c.slot) << int(c.code);
  }
}

// Whether a slot is used is read from the last name in block 0, and the stamp then goes to that
// slot in every block. Player 3 is named there, so 40 also reaches blocks where his name is empty;
// player 4 is named in the season block and keeps 255.
TEST(TeamCodes, StampReachesUsedPlayersInAllBlocks) {
  auto team = std::make_unique<TeamRecord>();
  team->header.teamCode = 40;
  for (PlayerBlock& block : team->blocks) {
    block.players[3].teamCode = 255;
    block.players[4].teamCode = 255;
  }
  team->historicalBlock().players[3].lastName[0] = 'A';
  team->seasonBlock().players[4].lastName[0] = 'B';  // used only outside block 0
  StampTeamCodeOnPlayers(*team);
  for (const PlayerBlock& block : team->blocks) {
    EXPECT_EQ(block.players[3].teamCode, 40);
    EXPECT_EQ(block.players[4].teamCode, 255);
  }
}

TEST(TeamCodes, LineupKinds) {
  EXPECT_EQ(LineupKindFor(false, kThrowsLeft), kVsLeftNoDh);
  EXPECT_EQ(LineupKindFor(false, kThrowsRight), kVsRightNoDh);
  EXPECT_EQ(LineupKindFor(true, kThrowsLeft), kVsLeftDh);
  EXPECT_EQ(LineupKindFor(true, kThrowsRight), kVsRightDh);
  // A bench list has 7 entries and kVsRightDh is 3, so its list starts 21 bytes after the first.
  // The enum values are thus part of the record layout: renumbering them would select another
  // list.
  EXPECT_EQ(offsetof(TeamHeader, benches) + 7 * kVsRightDh, 207u + 21u);
}

TEST(Stadiums, FindStadiumIndexIgnoresCase) {
  EXPECT_EQ(FindStadiumIndex("FENWAY"), 10);
  EXPECT_EQ(FindStadiumIndex("Yankee"), 27);
  EXPECT_EQ(FindStadiumIndex("anaheim"), 0);
  // A name that starts with a digit lies behind fenway at 10, so the table is not in character
  // order and a binary search on the names would miss entries.
  EXPECT_EQ(FindStadiumIndex("3RIVERS"), 19);
  EXPECT_EQ(FindStadiumIndex("ebbets"), 255);
  EXPECT_EQ(FindStadiumIndex(""), 255);
  // One letter too many or too few is no match: the whole name counts, not a prefix.
  EXPECT_EQ(FindStadiumIndex("fenwayx"), 255);
  EXPECT_EQ(FindStadiumIndex("fenwa"), 255);
  const char field[9] = {'s', 'h', 'e', 'a', 0, 'x', 'x', 'x', 'x'};
  // FieldLength ends the name at the zero byte, so the x bytes behind it take no part.
  EXPECT_EQ(FindStadiumIndex(std::string_view(field, FieldLength(field))), 22);
}

TEST(Franchise, TradeOffersClearToEmptySlots) {
  auto franchise = std::make_unique<FranchiseBlock>();
  // The fill proves that the zeros below were written by the call and not left over from
  // make_unique.
  std::memset(franchise.get(), 0xAB, sizeof(FranchiseBlock));
  ClearTradeOffers(*franchise);
  for (const TradeOffer& offer : franchise->tradeOffers) {
    EXPECT_EQ(offer.unused0[0], 0);
    EXPECT_EQ(offer.offeringTeam.get(), 0);
    EXPECT_EQ(offer.receivingTeam.get(), 0);
    for (int i = 0; i < kPlayersPerTradeSide; ++i) {
      EXPECT_EQ(offer.offeredPlayers[i].get(), 255);
      EXPECT_EQ(offer.askedPlayers[i].get(), 255);
    }
  }
  EXPECT_EQ(franchise->newsLog[0].day.bytes[0], 0xAB);  // nothing else touched
}

// The log has 40 entries with the oldest at index 0. Dropping moves entries 1 to 39 down by one
// and zeroes the last, so 39 is the next free index.
TEST(Franchise, NewsLogFillsDropsAndClears) {
  auto franchise = std::make_unique<FranchiseBlock>();
  EXPECT_EQ(FindFreeNewsEntry(*franchise), 0);
  EXPECT_FALSE(IsNewsLogFull(*franchise));
  for (int i = 0; i < kNewsEntries; ++i) {
    // On a full log the search gives -1, which must not be used as an index; the loop stops after
    // kNewsEntries passes, before that can happen.
    NewsEntry& entry = franchise->newsLog[FindFreeNewsEntry(*franchise)];
    entry.kind = kNewsSigned;
    entry.day.set(i);
    entry.sideB[4].lastName[0] = static_cast<char>('A' + i % 26);
  }
  EXPECT_TRUE(IsNewsLogFull(*franchise));
  EXPECT_EQ(FindFreeNewsEntry(*franchise), -1);

  DropOldestNewsEntry(*franchise);
  EXPECT_FALSE(IsNewsLogFull(*franchise));
  EXPECT_EQ(FindFreeNewsEntry(*franchise), kNewsEntries - 1);
  EXPECT_EQ(franchise->newsLog[0].day.get(), 1);
  EXPECT_EQ(franchise->newsLog[38].day.get(), 39);
  // The entry with day 39 was marked 'A' + 13, an 'N'. A name far inside the entry shows that more
  // than its leading fields moved.
  EXPECT_EQ(franchise->newsLog[38].sideB[4].lastName[0], 'A' + 39 % 26);
  const NewsEntry zero{};
  EXPECT_EQ(std::memcmp(&franchise->newsLog[39], &zero, sizeof zero), 0);

  franchise->freeAgentPool.blocks[0][0].lastName[0] = 'F';
  ClearNewsLog(*franchise);
  EXPECT_EQ(FindFreeNewsEntry(*franchise), 0);
  EXPECT_EQ(franchise->newsLog[10].day.get(), 0);
  EXPECT_EQ(franchise->freeAgentPool.blocks[0][0].lastName[0], 'F');

  ClearFreeAgentPool(*franchise);
  const FreeAgentPool emptyPool{};
  EXPECT_EQ(std::memcmp(&franchise->freeAgentPool, &emptyPool, sizeof emptyPool), 0);
}
