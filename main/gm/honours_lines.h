// The lines the awards and year-in-review screens show: the hall-of-fame members, the
// records set in the last seasons and the players retired in the last off-season.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "main/data/honours.h"

namespace vexo {

// A member of the hall of fame: his entry in "hallof.fam" and his induction year.
struct HallOfFameMember {
  int16_t index;
  int16_t inductionYear;
};
inline constexpr std::size_t kMostHallOfFameMembers = 1000;

// The entries (of the first 1,000) whose induction year has passed, in file order.
std::vector<HallOfFameMember> ListHallOfFameMembers();
// Latest induction year first; members of one year keep their file order.
void SortHallOfFameList(std::vector<HallOfFameMember>& members);
// "Name Surname, 1B GULLS 12 years played, inducted in 2004".
std::string FormatHallOfFameLine(const HallOfFameEntry& entry);

// Each line at most this long.
inline constexpr std::size_t kReviewLineLength = 100;
// Single-season records set this year or last, career records set last year.
std::vector<std::string> ListNewSeasonRecords();
std::vector<std::string> ListNewCareerRecords();
// The lines of "retired.pla", at most 255.
std::vector<std::string> ListRetiredPlayers();

}  // namespace vexo
