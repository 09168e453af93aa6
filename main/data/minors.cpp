/*
 * Keeps the minor-league players of all teams in one season file and moves them to a major-league
 * roster. MinorsFile loads the whole file, is changed in memory and is written whole; a team's
 * prospects occupy consecutive slots computed from its team code. ReadMinorsSlot and
 * WriteMinorsSlot load the file themselves, while CallUpMinorLeaguer and ReleaseUnrosteredMinors
 * change only the MinorsFile passed in, so their caller has to save it.
 */
#include "main/data/minors.h"

#include <cstring>
#include <strings.h>

#include "main/base/record_file.h"
#include "main/base/save_transaction.h"
#include "main/data/disk_services.h"
#include "main/data/projection.h"
#include "main/data/ratings.h"
#include "main/data/universe_folder.h"

namespace vexo {

namespace {

// The slots are copied to and from the file as raw bytes, so the layout of MinorLeagueSlot is the
// file format, and changing it changes the accepted size.
constexpr std::size_t kMinorsFileSize = kMinorsSlots * sizeof(MinorLeagueSlot);

template <std::size_t N, typename T>
void AddToList(std::array<T, N>& list, int& count, T value) {
  // Once the list is full, further values are dropped and the count stays at N.
  if (count < static_cast<int>(N)) list[count++] = value;
}

bool SameText(const char* a, const char* b, std::size_t width) { return strncasecmp(a, b, width) == 0; }

}  // namespace

// Only the historical block is consulted. A full roster gives kNoRosterSlot.
uint8_t FirstEmptyRosterSlot(const TeamRecord& team) {
  for (int k = 0; k < kPlayersPerBlock; ++k)
    if (!IsSlotInUse(team.historicalBlock().players[k])) return static_cast<uint8_t>(k);
  return kNoRosterSlot;
}

uint16_t MinorsSlotNumber(uint8_t teamCode, int i) {
  const uint8_t team = TeamSlotFromCodeByte(teamCode);
  if (team == kNoTeamSlot || i < 0 || i >= kMinorsPerTeam) return kNoMinorsSlot;
  // Teams own adjacent ranges: team slot 2 starts after 2 * kMinorsPerTeam entries. The checks
  // above keep an index from running into a neighbor's range.
  return static_cast<uint16_t>(team * kMinorsPerTeam + i);
}

std::optional<MinorsFile> MinorsFile::Load() {
  std::optional<std::string> path = SeasonFilePath(kMinorsFile);
  if (!path) return std::nullopt;
  // Only a file of exactly this size is accepted, which is what makes the fixed-size copy below
  // valid.
  std::optional<std::vector<uint8_t>> bytes = ReadFileOfSize(*path, {kMinorsFileSize});
  if (!bytes) return std::nullopt;
  MinorsFile file;
  std::memcpy(file.slots_.data(), bytes->data(), kMinorsFileSize);
  return file;
}

bool MinorsFile::Save() const {
  std::optional<std::string> path = SeasonFilePath(kMinorsFile);
  return path && WriteRecordFileAtNextSave(*path, slots_.data(), kMinorsFileSize);
}

void ReadMinorsSlot(uint16_t n, PlayerRecord& shown, PlayerRecord& profile) {
  std::optional<MinorsFile> file = MinorsFile::Load();
  // On failure both outputs keep what the caller had in them.
  if (!file || n >= kMinorsSlots) return;
  shown = file->slot(n).shown;
  profile = file->slot(n).profile;
}

// Reads the whole file, replaces one slot and saves, so the other slots are preserved. Each call
// costs a full load.
void WriteMinorsSlot(uint16_t n, const PlayerRecord& shown, const PlayerRecord& profile) {
  std::optional<MinorsFile> file = MinorsFile::Load();
  if (!file || n >= kMinorsSlots) return;
  file->slot(n) = {shown, profile};
  file->Save();
}

void CreateBlankMinorsFile() {
  if (!MinorsFile().Save()) AppendDebugLog("cant create blank");
}

MinorsLists BuildMinorsLists(const TeamRecord& team, const MinorsFile& file) {
  MinorsLists lists;
  lists.rosterBatters.fill(kNoRosterSlot);
  lists.rosterPitchers.fill(kNoRosterSlot);
  lists.minorsBatters.fill(kNoMinorsSlot);
  lists.minorsPitchers.fill(kNoMinorsSlot);
  int batters = 0, pitchers = 0;
  for (int k = 0; k < kPlayersPerBlock; ++k) {
    const PlayerRecord& p = team.historicalBlock().players[k];
    if (!IsSlotInUse(p)) continue;
    if (IsPitcher(p)) AddToList(lists.rosterPitchers, pitchers, static_cast<uint8_t>(k));
    else AddToList(lists.rosterBatters, batters, static_cast<uint8_t>(k));
  }
  // The minors lists are separate arrays, so their counts start again from zero.
  batters = pitchers = 0;
  for (int i = 0; i < kMinorsPerTeam; ++i) {
    const uint16_t n = MinorsSlotNumber(team.header.teamCode, i);
    if (n == kNoMinorsSlot || !IsAvailableProspect(file.slot(n))) continue;
    if (IsPitcher(file.slot(n).shown)) AddToList(lists.minorsPitchers, pitchers, n);
    else AddToList(lists.minorsBatters, batters, n);
  }
  return lists;
}

int CountMinorLeaguers(const TeamRecord& team, const MinorsFile& file, bool batters) {
  int count = 0;
  for (int i = 0; i < kMinorsPerTeam; ++i) {
    const uint16_t n = MinorsSlotNumber(team.header.teamCode, i);
    // The inequality selects the kind: with batters true it counts those who are not pitchers,
    // with false the pitchers.
    if (n != kNoMinorsSlot && IsAvailableProspect(file.slot(n)) && IsPitcher(file.slot(n).shown) != batters) ++count;
  }
  return count;
}

// There is no player number to compare, so a match needs both names, ignoring case, plus birth
// year and experience. A difference in any one of them makes it another player.
bool IsPlayerOnRoster(const TeamRecord& team, const PlayerRecord& player) {
  for (const PlayerRecord& p : team.historicalBlock().players) {
    if (IsSlotInUse(p) && SameText(p.lastName, player.lastName, sizeof p.lastName) &&
        SameText(p.firstName, player.firstName, sizeof p.firstName) &&
        p.birthYear.get() == player.birthYear.get() && p.experience == player.experience)
      return true;
  }
  return false;
}

void ReleaseUnrosteredMinors(const TeamRecord& team, MinorsFile& file) {
  for (int i = 0; i < kMinorsPerTeam; ++i) {
    const uint16_t n = MinorsSlotNumber(team.header.teamCode, i);
    // The index is in range here, so only the team code can be at fault, and it would fail for all
    // remaining slots too.
    if (n == kNoMinorsSlot) return;
    MinorLeagueSlot& slot = file.slot(n);
    if (IsPlayerOnRoster(team, slot.shown)) continue;
    slot.shown.teamCode = slot.profile.teamCode = kMinorsAvailable;
  }
}

// Passing kNoRosterSlot as k takes the first empty slot; any other k replaces the player there.
// The prospect is then written to the same slot of all five blocks, which must stay in step.
bool CallUpMinorLeaguer(TeamRecord& team, uint8_t k, uint16_t n, MinorsFile& file, LeavingPlayerLists& lists) {
  const bool replacing = k != kNoRosterSlot;
  if (!replacing) k = FirstEmptyRosterSlot(team);
  // Also catches a full roster. Nothing has been changed yet, so a false return leaves team, file
  // and lists as they were.
  if (k >= kPlayersPerBlock || n >= kMinorsSlots) return false;
  MinorLeagueSlot& slot = file.slot(n);
  slot.shown.teamCode = slot.profile.teamCode = team.header.teamCode;
  // From here on copies are used; in the file only the team code set above differs.
  PlayerRecord a = slot.shown, baseline = slot.profile;
  RecalculateRatingsFromStats(a, baseline);
  // The new playing profile starts from the prospect's own ratings.
  PlayerRecord playing = a;
  RegenerateRatings(baseline, playing, a.age);
  if (replacing) {
    // The outgoing player has to be listed now, because his career record is cleared below.
    const PlayerRecord& career = team.careerBlock().players[k];
    if (IsSlotInUse(career)) {
      if (career.experience > 0) ListRetiringPlayer(lists, career);
      if (QualifiesForHallOfFame(career)) ListHallOfFameInductee(lists, career);
    }
    // When replacing someone, the prospect's own ratings take the place of those worked out above
    // in both profiles.
    CopyPlayerRatings(a, baseline);
    CopyPlayerRatings(a, playing);
  }
  PlayerRecord& careerRecord = team.careerBlock().players[k];
  PlayerRecord& seasonRecord = team.seasonBlock().players[k];
  // Career and season start from zero, so the previous occupant's statistics do not carry over;
  // the ratings are then copied in.
  careerRecord = PlayerRecord{};
  seasonRecord = PlayerRecord{};
  team.historicalBlock().players[k] = a;
  team.playingBlock().players[k] = playing;
  team.baselineBlock().players[k] = baseline;
  CopyPlayerRatings(a, careerRecord);
  CopyPlayerRatings(a, seasonRecord);
  CopyPlayerRatings(a, team.playingBlock().players[k]);
  RepairPlayerRatings(team.playingBlock().players[k]);
  // The simulation takes a called-up player's outcomes from his ratings.
  for (int block : {kSeasonBlock, kBaselineBlock, kPlayingBlock}) team.blocks[block].players[k].battedBallData = 1;
  return true;
}

}  // namespace vexo
