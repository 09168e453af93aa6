/*
 * Turns stored news entries into sentences and prepares new entries. ComposeNewsText checks the
 * index and the kind, resolves the team slots through the cache and passes the entry to one
 * builder for its kind. The builder feeds its words in reading order to a SentenceLines object and
 * returns what Finish gives. Entries are reread each time, so a sentence shows the name the cached
 * team has now, but the player as he was copied into the entry.
 */
#include "main/gm/news.h"

#include <array>
#include <cstring>

#include "main/base/le.h"
#include "main/data/team_cache.h"
#include "main/data/text.h"

namespace vexo {

namespace {

constexpr int kPitchesPerPitcher = 4;
constexpr uint8_t kLastPitchCode = 11;
constexpr uint8_t kExcellentPitch = 8;

// The range is tested before the cache is asked, so a bad stored slot number gives null just as an
// unloaded team does.
const TeamRecord* NewsTeam(int32_t slot) { return slot >= 0 && slot < kTeamCacheSlots ? CachedTeam(slot) : nullptr; }

std::string TeamNameOf(const TeamRecord& team) { return FieldString(team.header.teamName); }

std::string FullName(const PlayerRecord& player) { return FirstNameOf(player) + " " + LastNameOf(player); }

SentenceText ReleasedText(const NewsEntry& entry, const TeamRecord& team) {
  SentenceLines lines(kNewsLineLimit);
  lines.Add(FullName(entry.sideA[0])).Add(" released by ").Add(TeamNameOf(team)).Add(".");
  return lines.Finish();
}

// AddTradeSide takes an array of pointers, so the leading records are collected here; entries past
// count stay null. Only the second side of a trade closes the sentence, as the first is followed
// by the other team's name.
void AddNewsSide(SentenceLines& lines, const PlayerRecord (&side)[kPlayersPerNewsSide], bool closesSentence) {
  std::array<const PlayerRecord*, kPlayersPerNewsSide> players{};
  const int count = CountNewsSidePlayers(side);
  for (int i = 0; i < count; ++i) players[i] = &side[i];
  AddTradeSide(lines, players.data(), count, closesSentence);
}

SentenceText TradedText(const NewsEntry& entry, const TeamRecord& teamA, const TeamRecord& teamB) {
  SentenceLines lines(kNewsLineLimit);
  lines.Add(TeamNameOf(teamA)).Add(" traded ");
  AddNewsSide(lines, entry.sideA, false);
  lines.AddTested("to ").AddTested(TeamNameOf(teamB)).AddTested(" for ");
  AddNewsSide(lines, entry.sideB, true);
  return lines.Finish();
}

// Upper bounds are inclusive: 20 days are minor, 21 fairly minor, and 61 or more
// career-threatening, except the exact value 255, which ends the career.
const char* SeverityOf(int32_t days) {
  if (days <= 20) return "minor";
  if (days <= 30) return "fairly minor";
  if (days <= 40) return "nasty";
  if (days <= 50) return "serious";
  if (days <= 60) return "season-threatening";
  return days == kCareerEndingDays ? "career-ending" : "career-threatening";
}

SentenceText InjuryText(const NewsEntry& entry, const TeamRecord& team) {
  // An injury involves one team, so the second team field carries the number of days.
  // ComposeNewsText must therefore not look it up as a team slot for this kind.
  const int32_t days = entry.teamB.get();
  SentenceLines lines(kNewsLineLimit);
  lines.Add(FormatNewsDate(entry.day.get())).NextLine();
  lines.Add(TeamNameOf(team)).Add("'s ").Add(FullName(entry.sideA[0])).Add(" has suffered a ").Add(SeverityOf(days));
  lines.NextLine();
  lines.Add("injury.  ");
  // For a career-ending injury the text stops after the first sentence, since 255 is a marker and
  // not a length of absence.
  if (days != kCareerEndingDays) lines.Add("He will be out for at least ").Add(std::to_string(days)).Add(" days.");
  return lines.Finish();
}

// Each word brings its own surrounding spaces, so SignedText joins " signed", " SS " and the name
// without adding any. Position 1 and numbers from 16 up give a single space, which keeps the words
// apart.
const char* PositionWordOf(uint8_t position) {
  static constexpr const char* kWords[16] = {" P ",  " ",    " 1B ", " 2B ",    " 3B ",   " SS ",   " LF ",   " CF ",
                                             " RF ", " DH ", " OF ", " IF ", " OF/IF ", " C/OF ", " C/IF ", " C/3B "};
  return position < 16 ? kWords[position] : " ";
}

// The type and quality are filled in even when exists is false, so exists must be checked before
// they are used.
struct Pitch {
  bool exists;
  uint8_t type;
  uint8_t quality;
};

// Two pitches share a byte, the even index in the low half and the odd one in the high half: index
// 3 is the high half of byte 1. A type code above 11 means there is no such pitch.
Pitch PitchOf(const PlayerRecord& player, int index) {
  const uint8_t typeByte = player.pitchTypes[index / 2];
  const uint8_t qualityByte = player.pitchQualities[index / 2];
  const uint8_t type = index % 2 == 0 ? LowNibble(typeByte) : HighNibble(typeByte);
  const uint8_t quality = index % 2 == 0 ? LowNibble(qualityByte) : HighNibble(qualityByte);
  return {type <= kLastPitchCode, type, quality};
}

bool IsExcellent(const Pitch& pitch) { return pitch.exists && pitch.quality >= kExcellentPitch; }

// The phrase of a pitcher without an excellent pitch: the first rule that applies.
void AddPlainPitchPhrase(SentenceLines& lines, const PlayerRecord& player) {
  struct Rule {
    int pitch;
    uint8_t quality;
    const char* article;
    const char* word;
  };
  static constexpr Rule kRules[] = {
      {1, 6, "an ", "average "}, {2, 6, "a ", "so-so "}, {1, 4, "a ", "sub-par "}, {2, 4, "a ", "poor "}};
  // Order decides, not quality alone: with pitch 1 at 5 and pitch 2 at 6, the first rule fails and
  // the second calls pitch 2 so-so, before the sub-par rule for pitch 1 is reached. Pitches 0 and
  // 3 are not considered, and if no rule fits nothing is added.
  for (const Rule& rule : kRules) {
    const Pitch pitch = PitchOf(player, rule.pitch);
    if (!pitch.exists || pitch.quality < rule.quality) continue;
    lines.AddTested("with ").AddTested(rule.article).AddTested(rule.word).Add(PitchNameOf(pitch.type));
    return;
  }
}

void AddPitchDescription(SentenceLines& lines, const PlayerRecord& player) {
  std::array<int, kPitchesPerPitcher> excellent{};
  int count = 0;
  for (int i = 0; i < kPitchesPerPitcher; ++i)
    if (IsExcellent(PitchOf(player, i))) excellent[count++] = i;
  if (count == 0) return AddPlainPitchPhrase(lines, player);
  lines.AddTested("with ").AddTested("an ").AddTested("excellent ");
  for (int k = 0; k < count; ++k) {
    // Three excellent pitches read "a, b and c", two read "a and b".
    if (k > 0) lines.Add(k + 1 == count ? " and " : ", ");
    const int index = excellent[k];
    const char* name = PitchNameOf(PitchOf(player, index).type);
    if (index < kPitchesPerPitcher - 1) {
      lines.AddTested(name);
    } else {
      lines.Add(name);
    }
  }
}

SentenceText SignedText(const NewsEntry& entry, const TeamRecord& team) {
  const PlayerRecord& player = entry.sideA[0];
  SentenceLines lines(kNewsLineLimit);
  lines.Add(TeamNameOf(team)).Add(" signed").Add(PositionWordOf(player.position1)).Add(FullName(player)).Add(".");
  if (player.position1 == kPitcher) {
    lines.Add(" ").Add(LastNameOf(player)).Add(" is a ");
    // Exactly two years of experience gets no word at all.
    const char* experience = player.experience >= 3 ? "veteran " : player.experience <= 1 ? " rookie " : "";
    lines.AddTested(experience);
    lines.AddTested((player.handedness & 0x08) ? "right-hander " : "left-hander ");
    AddPitchDescription(lines, player);
    lines.Add(".");
  }
  return lines.Finish();
}

SentenceText NothingYetText() {
  SentenceLines lines(kNewsLineLimit);
  lines.Add("NOTHING YET");
  return lines.Finish();
}

}  // namespace

int CountNewsSidePlayers(const PlayerRecord (&side)[kPlayersPerNewsSide]) {
  int count = 0;
  while (count < kPlayersPerNewsSide && side[count].lastName[0] != 0) ++count;
  return count;
}

SentenceText ComposeNewsText(const FranchiseBlock& franchise, int index) {
  if (index < 0 || index >= kNewsEntries) return {};
  const NewsEntry& entry = franchise.newsLog[index];
  // This test comes before the team lookup, so an entry of no known kind gives the placeholder
  // whatever its team field holds.
  if (entry.kind < kNewsReleased || entry.kind > kNewsSigned) return NothingYetText();
  const TeamRecord* teamA = NewsTeam(entry.teamA.get());
  if (teamA == nullptr) return {};
  switch (entry.kind) {
    case kNewsReleased:
      return ReleasedText(entry, *teamA);
    case kNewsTraded: {
      const TeamRecord* teamB = NewsTeam(entry.teamB.get());
      return teamB != nullptr ? TradedText(entry, *teamA, *teamB) : SentenceText{};
    }
    case kNewsInjury:
      return InjuryText(entry, *teamA);
    // The range check above has already excluded foreign kinds, so this branch is the one that
    // takes signings.
    default:
      return SignedText(entry, *teamA);
  }
}

std::string FormatNewsDate(int32_t day) {
  char text[32] = {};
  // A negative day is raised to 0 before the cast, which would otherwise turn it into a huge
  // unsigned number.
  FormatSeasonDate(static_cast<unsigned>(day < 0 ? 0 : day), text);
  return text;
}

const char* PitchNameOf(uint8_t pitchCode) {
  static constexpr const char* kNames[12] = {"fastball", "curveball", "changeup",
                                             "fastball", "slider",    "fastball",
                                             "sinker",   "splitfinger fastball", "forkball",
                                             "knuckleball", "spitball", "palmball"};
  return pitchCode < 12 ? kNames[pitchCode] : "fastball";
}

void FillNewsEntry(NewsEntry& entry, NewsKind kind, int32_t teamSlot, int32_t day, const PlayerRecord& player) {
  // Clearing the entry empties the last names of the other records, so CountNewsSidePlayers finds
  // one player on side A and none on side B. It also zeroes teamB, so whoever records an injury
  // must set the days after this call.
  std::memset(&entry, 0, sizeof entry);
  entry.day.set(day);
  entry.kind = kind;
  entry.teamA.set(teamSlot);
  entry.sideA[0] = player;
}

}  // namespace vexo
