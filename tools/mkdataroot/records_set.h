// "working-seed\records.set": the league-records template that starting the general-
// manager challenge copies into a universe as "records.use". 26 entries of 94 bytes
// (2,444 bytes): entries 0..12 the single-season records of categories 0..12, entries
// 13..25 the career records of the same categories, each with a fictional holder and
// the holder he replaced.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "main/base/le.h"

namespace vexo::mkdataroot {

// One entry of the template; text fields are NUL-terminated.
struct LeagueRecordEntry {
  char holder[24];          // first name, one blank, last name
  char holderTeam[15];
  les32 year;
  les32 value;
  char previousHolder[24];
  char previousTeam[15];
  les32 previousYear;
  les32 previousValue;
};
static_assert(sizeof(LeagueRecordEntry) == 94);
static_assert(offsetof(LeagueRecordEntry, holderTeam) == 24);
static_assert(offsetof(LeagueRecordEntry, year) == 39);
static_assert(offsetof(LeagueRecordEntry, value) == 43);
static_assert(offsetof(LeagueRecordEntry, previousHolder) == 47);
static_assert(offsetof(LeagueRecordEntry, previousTeam) == 71);
static_assert(offsetof(LeagueRecordEntry, previousYear) == 86);
static_assert(offsetof(LeagueRecordEntry, previousValue) == 90);

constexpr int kRecordCategories = 13;
constexpr int kRecordEntries = 2 * kRecordCategories;

// Writes the template; the holders' teams are taken from the team names given, the
// names and figures drawn from RandomBelow.
bool WriteLeagueRecordsTemplate(const std::string& folder, const std::vector<std::string>& teamNames);

}  // namespace vexo::mkdataroot
