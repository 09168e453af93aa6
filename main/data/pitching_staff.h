// The automatic pitching staff: a five-man rotation, a closer and two relief lists of
// eight, filled from the team's pitchers (roster slots whose block-0 record is named
// and has position1 0).
#pragma once

#include <cstdint>

#include "main/data/player.h"
#include "main/data/team.h"

namespace vexo {

// How well a pitcher suits the rotation; lower is better. Weighs the earned run
// average against endurance by manager setting 2; saves push a pitcher out.
int32_t StarterScore(const TeamRecord& team, const PlayerRecord& pitcher);

// Rebuilds the rotation (best, fourth, second, third, fifth of the starter ranking),
// then the closer and the relief lists.
void AutoBuildPitchingStaff(TeamRecord& team);

// Keeps the rotation; rebuilds the closer and the relief lists.
void AutoBuildBullpen(TeamRecord& team);

// Chooses the closer among the active pitchers outside the rotation, takes him out of
// the relief lists and stores him; returns his roster slot or 255.
uint8_t ChooseCloser(TeamRecord& team);

}  // namespace vexo
