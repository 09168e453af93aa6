// News sentences: every kind of entry as the League News screen shows it.
#include <gtest/gtest.h>

#include <string>

#include "gm/gm_fixture.h"
#include "main/gm/news.h"

namespace vexo::testing {
namespace {

// Composes the text of news entries and compares it with the expected screen lines. Each case
// writes one entry into the first place of the franchise's log through Entry, fills in the
// players, and reads the three lines back through Text. Two teams without players are enough,
// because the sentences take only names from the cache. The last test works on the whole log
// instead and checks how appending shifts it.
class NewsTest : public GmTest {
 protected:
  // The base set-up must run first: it empties the team cache and would drop teams added before
  // it.
  void SetUp() override {
    GmTest::SetUp();
    AddTeam(0, "Tigers", 0, 0);
    AddTeam(31, "Lions", 0, 0);
  }

  // Every call reuses log place 0, so a reference from an earlier call shows the new entry. For an
  // injury teamB holds the days out, not a team.
  NewsEntry& Entry(NewsKind kind, int32_t teamA, int32_t teamB = 0, int32_t day = 0) {
    NewsEntry& entry = franchise_->newsLog[0];
    // Clears the players of the previous case, which would otherwise turn up in the next sentence.
    std::memset(&entry, 0, sizeof entry);
    entry.kind = kind;
    entry.teamA.set(teamA);
    entry.teamB.set(teamB);
    entry.day.set(day);
    return entry;
  }

  // Joins the three lines with bars, so expected texts also fix where a line breaks. An entry
  // without text reads "||".
  std::string Text() {
    const SentenceText lines = ComposeNewsText(*franchise_, 0);
    return lines[0] + "|" + lines[1] + "|" + lines[2];
  }

  // Each byte packs two pitches, the first in the low half, and the quality bytes follow the same
  // order: types 0x41 with qualities 0x98 are a curveball of 8 and a slider of 9.
  static PlayerRecord Pitcher(uint8_t experience, bool rightHanded, uint8_t types12, uint8_t types34,
                              uint8_t qualities12, uint8_t qualities34) {
    PlayerRecord p = NamedPlayer("Smith", kPitcher, "Al");
    p.experience = experience;
    p.handedness = rightHanded ? 0x08 : 0;
    p.pitchTypes[0] = types12;
    p.pitchTypes[1] = types34;
    p.pitchQualities[0] = qualities12;
    p.pitchQualities[1] = qualities34;
    return p;
  }
};

TEST_F(NewsTest, ReleasedAndSignedFieldersNameTheTeamAndPosition) {
  Entry(kNewsReleased, 0).sideA[0] = NamedPlayer("Smith", kCatcher, "Al");
  EXPECT_EQ(Text(), "AL SMITH RELEASED BY TIGERS.||");
  const struct {
    uint8_t position;
    const char* text;
  } cases[] = {{kCatcher, "TIGERS SIGNED AL SMITH.||"},
               {kShortstop, "TIGERS SIGNED SS AL SMITH.||"},
               {kCatcherFirstBase, "TIGERS SIGNED C/3B AL SMITH.||"}};
  for (const auto& c : cases) {
    Entry(kNewsSigned, 0).sideA[0] = NamedPlayer("Smith", c.position, "Al");
    EXPECT_EQ(Text(), c.text) << int(c.position);
  }
}

TEST_F(NewsTest, TradesJoinTheLastTwoPlayersWithAnd) {
  // News entries name teams by cache slot; 31 is where the set-up put the Lions.
  NewsEntry& one = Entry(kNewsTraded, 0, 30 + 1);
  one.sideA[0] = NamedPlayer("Ax", 1, "A");
  one.sideB[0] = NamedPlayer("Bx", 1, "B");
  EXPECT_EQ(Text(), "TIGERS TRADED A AX TO LIONS FOR B BX.||");

  NewsEntry& three = Entry(kNewsTraded, 0, 31);
  three.sideA[0] = NamedPlayer("L1", 1, "F1");
  three.sideA[1] = NamedPlayer("L2", 1, "F2");
  three.sideA[2] = NamedPlayer("L3", 1, "F3");
  three.sideB[0] = NamedPlayer("L4", 1, "F4");
  three.sideB[1] = NamedPlayer("L5", 1, "F5");
  // Three players take a comma and then AND, two take AND alone.
  EXPECT_EQ(Text(), "TIGERS TRADED F1 L1, F2 L2 AND F3 L3 TO LIONS FOR F4 L4 AND F5 L5.||");

  // A piece that takes the line past 65 characters closes it.
  NewsEntry& longNames = Entry(kNewsTraded, 0, 31);
  // Each name is 21 characters long. Line one holds 60 after two names and their commas; the next
  // first name with its space makes 69, so the line closes between first and last name. Line two
  // goes from 61 to 70 with " TO LIONS".
  for (int i = 0; i < 5; ++i) longNames.sideA[i] = NamedPlayer("Abcdefghijkl", 1, "Abcdefgh");
  longNames.sideB[0] = NamedPlayer("Short", 1, "Bo");
  EXPECT_EQ(Text(),
            "TIGERS TRADED ABCDEFGH ABCDEFGHIJKL, ABCDEFGH ABCDEFGHIJKL, ABCDEFGH |"
            "ABCDEFGHIJKL, ABCDEFGH ABCDEFGHIJKL AND ABCDEFGH ABCDEFGHIJKL TO LIONS| FOR BO SHORT.");
}

TEST_F(NewsTest, InjuriesTellTheDateSeverityAndDaysOut) {
  // Day 0 is April 1, so 29 is April 30 and 213 is October 31. The pairs 20 and 21, and 60 and 61,
  // lie on either side of a change in severity, and 255 means the career is over, so no number of
  // days is given.
  const struct {
    int32_t day, daysOut;
    const char* text;
  } cases[] = {
      {29, 20, "APRIL 30|TIGERS'S AL SMITH HAS SUFFERED A MINOR|INJURY.  HE WILL BE OUT FOR AT LEAST 20 DAYS."},
      {30, 21, "MAY 1|TIGERS'S AL SMITH HAS SUFFERED A FAIRLY MINOR|INJURY.  HE WILL BE OUT FOR AT LEAST 21 DAYS."},
      {213, 31, "OCTOBER 31|TIGERS'S AL SMITH HAS SUFFERED A NASTY|INJURY.  HE WILL BE OUT FOR AT LEAST 31 DAYS."},
      {214, 41, "NOVEMBER 1|TIGERS'S AL SMITH HAS SUFFERED A SERIOUS|INJURY.  HE WILL BE OUT FOR AT LEAST 41 DAYS."},
      {0, 60, "APRIL 1|TIGERS'S AL SMITH HAS SUFFERED A SEASON-THREATENING|INJURY.  HE WILL BE OUT FOR AT LEAST 60 DAYS."},
      {0, 61, "APRIL 1|TIGERS'S AL SMITH HAS SUFFERED A CAREER-THREATENING|INJURY.  HE WILL BE OUT FOR AT LEAST 61 DAYS."},
      {0, 255, "APRIL 1|TIGERS'S AL SMITH HAS SUFFERED A CAREER-ENDING|INJURY.  "},
  };
  for (const auto& c : cases) {
    Entry(kNewsInjury, 0, c.daysOut, c.day).sideA[0] = NamedPlayer("Smith", kCatcher, "Al");
    EXPECT_EQ(Text(), c.text) << c.day << " " << c.daysOut;
  }
}

TEST_F(NewsTest, SignedPitchersAreDescribedByExperienceHandAndPitches) {
  // Pitch types low nibble first (1 curveball, 4 slider, 6 sinker, 0 fastball), 3 none.
  const struct {
    // Experience 0 and 1 read as rookie, 2 gets no word, 3 and 5 read as veteran. Weaker pitches
    // go unmentioned: types 0x40 with qualities 0x41 are a fastball of 1 and a slider of 4, and
    // only the slider is named.
    PlayerRecord pitcher;
    const char* text;
  } cases[] = {
      {Pitcher(2, true, 0x33, 0x33, 0x33, 0x33), "TIGERS SIGNED P AL SMITH. SMITH IS A RIGHT-HANDER .||"},
      {Pitcher(1, false, 0x0F, 0xFF, 0x61, 0x00),
       "TIGERS SIGNED P AL SMITH. SMITH IS A  ROOKIE LEFT-HANDER WITH AN AVERAGE |FASTBALL.|"},
      {Pitcher(0, false, 0xC0, 0xF2, 0x11, 0x06),
       "TIGERS SIGNED P AL SMITH. SMITH IS A  ROOKIE LEFT-HANDER WITH A SO-SO |CHANGEUP.|"},
      {Pitcher(5, true, 0x40, 0xFF, 0x41, 0x00),
       "TIGERS SIGNED P AL SMITH. SMITH IS A VETERAN RIGHT-HANDER WITH A SUB-PAR |SLIDER.|"},
      {Pitcher(2, true, 0xF0, 0xF9, 0x00, 0x04), "TIGERS SIGNED P AL SMITH. SMITH IS A RIGHT-HANDER WITH A POOR KNUCKLEBALL.||"},
      {Pitcher(3, true, 0x41, 0x33, 0x98, 0x00),
       "TIGERS SIGNED P AL SMITH. SMITH IS A VETERAN RIGHT-HANDER WITH AN |EXCELLENT CURVEBALL AND SLIDER.|"},
      {Pitcher(3, true, 0x41, 0x76, 0x98, 0xCB),
       "TIGERS SIGNED P AL SMITH. SMITH IS A VETERAN RIGHT-HANDER WITH AN |EXCELLENT CURVEBALL, SLIDER, SINKER AND "
       "SPLITFINGER FASTBALL.|"},
  };
  for (const auto& c : cases) {
    Entry(kNewsSigned, 0).sideA[0] = c.pitcher;
    EXPECT_EQ(Text(), c.text);
  }
}

TEST_F(NewsTest, EntriesOfUnloadedTeamsHaveNoTextAndUnknownKindsNothingYet) {
  // Slot 5 has no team in the cache. Neither 77 nor -3 names a loaded team either, and in a trade
  // one missing side is enough to leave the text empty.
  Entry(kNewsReleased, 5).sideA[0] = NamedPlayer("Smith", kCatcher, "Al");
  EXPECT_EQ(Text(), "||");
  Entry(kNewsTraded, 0, 77).sideA[0] = NamedPlayer("Smith", kCatcher, "Al");
  EXPECT_EQ(Text(), "||");
  Entry(kNewsInjury, -3, 20).sideA[0] = NamedPlayer("Smith", kCatcher, "Al");
  EXPECT_EQ(Text(), "||");
  // Team 0 is loaded, so only the unknown kind leads to the fallback text.
  Entry(static_cast<NewsKind>(9), 0);
  EXPECT_EQ(Text(), "NOTHING YET||");
}

TEST_F(NewsTest, AppendingToAFullLogDropsTheOldest) {
  // Entry writes only place 0, so each entry is copied from there to its own place.
  for (int i = 0; i < kNewsEntries; ++i) Entry(kNewsReleased, 0, 0, i), franchise_->newsLog[i] = franchise_->newsLog[0];
  // Place 0 served as scratch and is left with the last day; this gives the log the days 0, 1, 2
  // and so on again.
  for (int i = 0; i < kNewsEntries; ++i) franchise_->newsLog[i].day.set(i);
  auto added = std::make_unique<NewsEntry>();
  FillNewsEntry(*added, kNewsSigned, 0, 99, NamedPlayer("Smith", kCatcher, "Al"));
  AppendNewsEntry(*franchise_, *added);
  // Day 0 has gone and every other entry has moved down one place, which leaves the last place for
  // the new one.
  EXPECT_EQ(franchise_->newsLog[0].day.get(), 1);
  EXPECT_EQ(franchise_->newsLog[kNewsEntries - 2].day.get(), kNewsEntries - 1);
  EXPECT_EQ(franchise_->newsLog[kNewsEntries - 1].day.get(), 99);
  EXPECT_EQ(franchise_->newsLog[kNewsEntries - 1].kind, kNewsSigned);
}

}  // namespace
}  // namespace vexo::testing
