#include "main/sim/head_to_head.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "main/data/data_root.h"
#include "main/base/record_file.h"
#include "main/data/universe_files.h"
#include "main/sim/game_record.h"
#include "main/sim/game_situation.h"

namespace vexo {

namespace {

constexpr const char* kHeadToHeadPath = "stats40\\hhstats.40";
constexpr uint64_t kRowBytes = 6144;
constexpr uint32_t kColumns = 768;
// Rows past 65,534 have no player index.
constexpr uint64_t kIndexedRows = 65535;

// The file is read into memory when opened, up to the last row a player index can name
// (6.8 MB for the stock players), and looked up there: a season looks up a few cells in
// each of a thousand rows, which memory serves at no cost beside the game, and nothing
// another program does to the file afterwards (cutting it short, say) reaches the run.
std::optional<std::vector<uint8_t>> headToHeadFile;

// The file's first bytes up to the indexed rows; nothing when it is no readable regular
// file or could not be read whole.
std::optional<std::vector<uint8_t>> ReadIndexedRows(const std::string& path) {
  const OpenReadFile file(path);
  if (!file.ok()) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<std::size_t>(std::min(file.size(), kIndexedRows * kRowBytes)));
  if (!file.ReadAt(0, bytes.data(), bytes.size())) return std::nullopt;
  return bytes;
}

bool HeadToHeadOn() { return CurrentUniverse->headToHeadOn == 1; }

uint32_t PlayerIndexOf(const PlayerRecord& player) { return static_cast<uint32_t>(player.playerIndex.get()); }

}  // namespace

bool OpenHeadToHeadFile() {
  CloseHeadToHeadFile();
  for (const std::string& path : {std::string(kHeadToHeadPath), GetDataRootPath() + kHeadToHeadPath}) {
    headToHeadFile = ReadIndexedRows(path);
    if (headToHeadFile) return true;
  }
  return false;
}

void CloseHeadToHeadFile() { headToHeadFile.reset(); }

HeadToHeadCell ReadHeadToHeadCell(uint32_t batterIndex, uint32_t pitcherIndex) {
  HeadToHeadCell cell{};
  if (!headToHeadFile || batterIndex == kNoHeadToHeadIndex || pitcherIndex == kNoHeadToHeadIndex) return cell;
  const uint32_t column = pitcherIndex % 40 + 16 * (pitcherIndex / 40);
  if (column >= kColumns) return cell;
  const uint64_t offset = batterIndex * kRowBytes + column * 8ull;
  if (offset + 8 > headToHeadFile->size()) return cell;  // a row or cell cut off by the file's end
  const uint8_t* bytes = headToHeadFile->data() + offset;
  cell.atBats = static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
  cell.hits = bytes[2];
  cell.doubles = bytes[3];
  cell.triples = bytes[4];
  cell.homeRuns = bytes[5];
  cell.walks = bytes[6];
  cell.strikeouts = bytes[7];
  return cell;
}

void LoadHeadToHeadEntry(int side, int place, const PlayerRecord& batter, const PlayerRecord& pitcher) {
  const HeadToHeadCell cell = ReadHeadToHeadCell(PlayerIndexOf(batter), PlayerIndexOf(pitcher));
  le16* entry = CurrentGame->HeadToHeadCache[side][place];
  const uint8_t counts[6] = {cell.hits, cell.doubles, cell.triples, cell.homeRuns, cell.walks, cell.strikeouts};
  for (int i = 0; i < 6; ++i) entry[i].set(counts[i]);
  entry[6].set(static_cast<uint16_t>(cell.atBats + cell.walks));
}

void LoadHeadToHeadForPitcher(int battingSide, const PlayerRecord& pitcher) {
  if (!HeadToHeadOn()) return;
  for (int place = 0; place < 9; ++place) {
    const uint8_t slot = CurrentGame->battingOrder[battingSide][place];
    if (slot >= kPlayersPerBlock) continue;
    LoadHeadToHeadEntry(battingSide, place, HistoricalOf(battingSide, slot), pitcher);
  }
}

void ReloadHeadToHeadForBatter(int side, int slot) {
  if (!HeadToHeadOn()) return;
  const uint8_t pitcherSlot = CurrentGame->state.currentPitcher[1 - side];
  if (pitcherSlot >= kPlayersPerBlock || slot >= kPlayersPerBlock) return;
  int place = 0;
  while (place < 9 && CurrentGame->battingOrder[side][place] != slot) ++place;
  if (place == 9) place = 0;
  LoadHeadToHeadEntry(side, place, HistoricalOf(side, slot), HistoricalOf(1 - side, pitcherSlot));
}

}  // namespace vexo
