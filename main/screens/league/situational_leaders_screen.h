// The situational leaders (screen 99, SIT STATS of the statistical leaders): batters or
// pitchers in the order of ten categories counted in one of fourteen situations (the
// months, late and close, runners in scoring position, home and road, the two kinds of
// park, day and night). REG STATS returns to the statistical leaders.
#pragma once

#include <cstdint>
#include <span>

#include "main/data/player.h"
#include "main/data/screen_numbers.h"

namespace vexo {

inline constexpr int kSituations = 14;
inline constexpr int kSituationalColumns = 10;

// 0..13, kept between visits.
extern uint8_t SituationIndex;

uint32_t BattingSituationValue(const PlayerRecord& entry, int column, int split, std::span<char> text);
uint32_t PitchingSituationValue(const PlayerRecord& entry, int column, int split, std::span<char> text);
// Whether the entry's count in the situation is above its threshold.
bool QualifiesInSituation(const PlayerRecord& entry);
const char* SituationalCategoryTitle(int kind, int column);

void RegisterSituationalLeadersScreen();

}  // namespace vexo
