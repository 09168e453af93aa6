/*
 * Moves the six names between the loaded universe and the text buffers of a form. Reading and
 * applying use the same index order, and both keep to the field lengths. Applying changes the
 * loaded records first, then saves and reloads them.
 */
#include "main/admin/universe_names.h"

#include <algorithm>
#include <cstring>

#include "main/base/le.h"
#include "main/data/universe_files.h"

namespace vexo {
namespace {

constexpr std::array<int, kUniverseNameFields> kLongestText = {14, 3, 14, 3, 14, 3};

// Clears the whole field first, so nothing of a longer old name remains; a 20-character name in a
// 15-byte field keeps 14 and its final zero.
template <std::size_t N>
void PutName(char (&field)[N], const std::string& name) {
  std::memset(field, 0, N);
  std::memcpy(field, name.data(), std::min(name.size(), N - 1));
}

}  // namespace

// A field outside 0 to 5 throws std::out_of_range.
int UniverseNameFieldLength(int field) { return kLongestText.at(field); }

UniverseNameBuffers LoadedUniverseNames() {
  UniverseNameBuffers buffers;
  // With no universe loaded, all six names come back empty.
  if (!CurrentUniverse) return buffers;
  buffers.names = {FieldString(CurrentUniverse->universeTitle), FieldString(CurrentUniverse->universeShortName),
                   FieldString(FirstLeague->leagueName),        FieldString(FirstLeague->leagueShortName),
                   FieldString(SecondLeague->leagueName),       FieldString(SecondLeague->leagueShortName)};
  for (int f = 0; f < kUniverseNameFields; ++f) buffers.names[f].resize(std::min<std::size_t>(buffers.names[f].size(), kLongestText[f]));
  return buffers;
}

bool ApplyUniverseNames(const UniverseNameBuffers& buffers) {
  if (!CurrentUniverse) return false;
  PutName(CurrentUniverse->universeTitle, buffers.names[0]);
  PutName(CurrentUniverse->universeShortName, buffers.names[1]);
  PutName(FirstLeague->leagueName, buffers.names[2]);
  PutName(FirstLeague->leagueShortName, buffers.names[3]);
  PutName(SecondLeague->leagueName, buffers.names[4]);
  PutName(SecondLeague->leagueShortName, buffers.names[5]);
  const bool saved = SaveUniverse();
  // LoadUniverse stands first so that it runs even after a failed save.
  return LoadUniverse() && saved;
}

}  // namespace vexo
