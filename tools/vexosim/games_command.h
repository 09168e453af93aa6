// vexosim games N [--seed S]: regular-season games between all the loaded
// universe's teams, kept in their season statistics and standings.
#pragma once

#include <cstdint>

namespace vexo {

// Plays the games on the working folder's universe, saves its teams and the
// universe, and prints the league totals. Refuses, writing nothing, a count that
// would take a team past a season's 162 games (its standings' games included).
// The exit code of the program.
int PlayLeagueGames(long games, const uint32_t* seed);

}  // namespace vexo
