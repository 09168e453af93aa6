// The schedule store: each league's games as 2,500 ScheduleEntry slots inside its
// LeagueRecord, kept in ascending order of day with the empty entries as the tail.
//
// At least one empty entry always stays at the end: the scans that look for the end
// stop only at an empty entry, so an insert that would fill the last slot is refused.
// Indexes are slot numbers 0..2,499; every walk stays inside the 2,500 slots.
#pragma once

#include <cstdint>

#include "main/data/league.h"

namespace vexo {

// Makes the entry empty: day 0xFFFF, flags 0, both teams 255, results 0.
ScheduleEntry& ClearScheduleEntry(ScheduleEntry& entry);
// Clears every slot of the schedule.
void ClearSchedule(LeagueRecord& league);

inline bool IsEmptyEntry(const ScheduleEntry& entry) { return entry.day.get() == kEmptyScheduleDay; }
inline bool IsPlayed(const ScheduleEntry& entry) { return (entry.flags & kPlayed) != 0; }

// The last entry whose day is earlier than day, or 0 when entry 0 is not earlier.
uint16_t FindScheduleIndexForDay(const LeagueRecord& league, uint16_t day);
// The first entry of the day, or where it would begin (the first later or empty entry);
// kScheduleEntries when the walk runs off the array.
int FirstScheduleIndexOfDay(const LeagueRecord& league, uint16_t day);
// The first empty entry; kScheduleEntries when none is left (a damaged schedule).
int FirstFreeScheduleIndex(const LeagueRecord& league);

// Inserts a copy behind the entries of its day, then sorts that day. Refused (false)
// when the entry is empty or when only the last slot would remain free.
bool InsertScheduleEntry(LeagueRecord& league, const ScheduleEntry& entry);
// Removes the entry; later entries up to the first empty one move down one slot.
void DeleteScheduleEntry(LeagueRecord& league, int index);

// From the day's first unplayed entry on, day games before night games, each group in
// its order.
void SortScheduleDay(LeagueRecord& league, uint16_t day);
void SortSchedule(LeagueRecord& league);

// 1 when an entry of the day has the two teams in either orientation; 0 for a
// negative day.
int PairMeetsOnDay(const LeagueRecord& league, int32_t day, uint8_t a, uint8_t b);
bool TeamPlaysOnDay(const LeagueRecord& league, uint8_t team, uint16_t day);

// The later of the two loaded leagues' last scheduled days; 0 when both are empty.
uint16_t LastScheduledDay();
// The day of the all-star game in FirstLeague's schedule; 0xFFFF when there is none.
uint16_t AllStarGameDay();

// 255 for an entry without home team; 0 when its home team hosts only this game that
// day; else 2 for the night game and 1 for the day game of a doubleheader.
uint8_t ClassifyDoubleheaderGame(const LeagueRecord& league, const ScheduleEntry& entry);

}  // namespace vexo
