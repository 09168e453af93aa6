// The minors file "minors.pla" of a general-manager universe: 25 minor-league slots per
// team, and the call-up that moves a minor leaguer onto a roster.
//
// The file (60 teams x 25 slots x 846 bytes, no header) is worked on as one image in
// memory: a batch of slot changes is loaded once and saved once, bound to the next save
// (reads see it at once), so that the file changes together with the rosters its
// call-ups fill.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "main/data/honours.h"
#include "main/data/player.h"
#include "main/data/team.h"

namespace vexo {

inline constexpr char kMinorsFile[] = "minors.pla";
inline constexpr int kMinorsPerTeam = 25;
inline constexpr int kMinorsSlots = kTeamCacheSlots * kMinorsPerTeam;
inline constexpr uint16_t kNoMinorsSlot = 0xFFFF;

// Status in the teamCode byte of both records of a slot; any other value is the code of
// the team that called the prospect up.
inline constexpr uint8_t kMinorsAvailable = 255;
inline constexpr uint8_t kMinorsKept = 254;

struct MinorLeagueSlot {
  PlayerRecord shown;    // the latest minor-league season: shown on the screens and scouted
  PlayerRecord profile;  // the rating profile the seasons are generated from
};
static_assert(sizeof(MinorLeagueSlot) == 846);
static_assert(offsetof(MinorLeagueSlot, profile) == 423);

inline bool IsAvailableProspect(const MinorLeagueSlot& slot) {
  return slot.shown.teamCode == kMinorsAvailable || slot.shown.teamCode == kMinorsKept;
}

// Slot i (0..24) of the team of a TeamCode; kNoMinorsSlot for a code of no team.
uint16_t MinorsSlotNumber(uint8_t teamCode, int i);

class MinorsFile {
 public:
  // The universe's file, when it is there whole.
  static std::optional<MinorsFile> Load();
  // A blank image (every slot zero).
  MinorsFile() : slots_(kMinorsSlots) {}
  bool Save() const;
  MinorLeagueSlot& slot(uint16_t n) { return slots_.at(n); }
  const MinorLeagueSlot& slot(uint16_t n) const { return slots_.at(n); }

 private:
  std::vector<MinorLeagueSlot> slots_;
};

// Single slots, for the screens: an unreadable file leaves the outputs untouched and
// takes no write.
void ReadMinorsSlot(uint16_t n, PlayerRecord& shown, PlayerRecord& profile);
void WriteMinorsSlot(uint16_t n, const PlayerRecord& shown, const PlayerRecord& profile);
// A zero-filled file for the challenge's start; "cant create blank" in the debug log when
// it cannot be written.
void CreateBlankMinorsFile();

// The team's roster batters (at most 24) and pitchers (16) in slot order, and its
// available prospects (255 or 254) by kind in slot order; the rest 255 or 0xFFFF.
struct MinorsLists {
  std::array<uint8_t, 24> rosterBatters;
  std::array<uint8_t, 16> rosterPitchers;
  std::array<uint16_t, kMinorsPerTeam> minorsBatters;
  std::array<uint16_t, kMinorsPerTeam> minorsPitchers;
};
MinorsLists BuildMinorsLists(const TeamRecord& team, const MinorsFile& file);
// Available prospects of the team: batters (batters true) or pitchers.
int CountMinorLeaguers(const TeamRecord& team, const MinorsFile& file, bool batters);

// The same names (any case), +22 word and experience as one of the roster's players.
bool IsPlayerOnRoster(const TeamRecord& team, const PlayerRecord& player);
// Every prospect of the team not on its roster becomes available again (kept marks go).
void ReleaseUnrosteredMinors(const TeamRecord& team, MinorsFile& file);

// The first roster slot whose block-0 surname is empty; kNoRosterSlot when all 40 are used.
uint8_t FirstEmptyRosterSlot(const TeamRecord& team);

// Calls prospect n up into roster slot k, or into the first free slot for
// kNoRosterSlot (false, nothing changed, when the roster is full). A player replaced in
// slot k goes to the lists: the retiring list after a season played, the inductees when
// he qualifies for the hall of fame.
bool CallUpMinorLeaguer(TeamRecord& team, uint8_t k, uint16_t n, MinorsFile& file, LeavingPlayerLists& lists);

}  // namespace vexo
