// The teams and universes of the two earlier editions: third-edition teams (47,743
// bytes, five blocks of 237-byte players) and universes (58,512 bytes), and the 1996
// edition's teams and universes, laid out as the present records. Each is converted
// in memory first; only a file that converted is written.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "main/admin/import/import_output.h"
#include "main/data/league.h"
#include "main/data/team.h"

namespace vexo {

constexpr std::size_t kTeam30Size = 47743;
constexpr std::size_t kUniverse30Size = 58512;
constexpr std::size_t kTeam35Size = 84944;
constexpr std::size_t kUniverse35Size = 58520;
constexpr std::size_t kPlayer30Size = 237;

enum class Edition : uint8_t { kThird, k1996 };

// One player of the edition, as the present record (statistics year 1995, portrait 0,
// pitch types fastball, curve, change-up and his own fourth pitch).
void ConvertPlayer30(std::span<const uint8_t> source, PlayerRecord& player, uint8_t league);
void ConvertPlayer35(const PlayerRecord& source, PlayerRecord& player, uint8_t league);

// A whole team file of the edition (its exact size): the team with that code (255: in
// no league), its role lists sound. Nothing for a file of another size.
std::unique_ptr<TeamRecord> ConvertOlderTeam(std::span<const uint8_t> file, Edition edition, uint8_t teamCode);

// A universe file of the edition (its exact size); its folder name still empty.
std::unique_ptr<UniverseRecord> ConvertOlderUniverse(std::span<const uint8_t> file, Edition edition);
// The name the universe's folder wants: the older universe's own name.
std::string OlderUniverseName(std::span<const uint8_t> file, Edition edition);

// The imports of screen 66: a team into the loaded universe, a universe with the
// edition's team files beside it into a new folder.
ImportOutcome ImportTeam30(std::string_view path);
ImportOutcome ImportTeam35(std::string_view path);
ImportOutcome ImportUniverse30(std::string_view path);
ImportOutcome ImportUniverse35(std::string_view path);

}  // namespace vexo
