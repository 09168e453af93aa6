#include "main/data/name_lists.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "main/base/record_file.h"
#include "main/data/data_root.h"
#include "main/data/random.h"

namespace vexo {
namespace {

constexpr int kEntrySizes[kNameListSlots] = {9, 9, 14};
// A list holds at most 32,768 names, as many as one draw of the generator tells apart
// (a name is picked by RandomBelow of the count, from a raw value of 15 bits); a larger
// file is taken as one that cannot be read, so a damaged one never costs more memory.
constexpr std::size_t kMostNames = 32768;
const char* const kLastNameFiles[] = {"last1.txt", "last2.txt", "last3.txt", "last4.txt", "last5.txt"};

// The whole file of each list, read at open; empty when it could not be read.
std::vector<char> lists[kNameListSlots];

std::vector<char> ReadList(NameListSlot slot, const std::string& windowsPath) {
  const std::optional<std::vector<uint8_t>> bytes = ReadFileUpTo(windowsPath, kMostNames * kEntrySizes[slot]);
  return bytes ? std::vector<char>(bytes->begin(), bytes->end()) : std::vector<char>();
}

}  // namespace

void OpenNameLists() {
  std::string folder = GetDataRootPath() + "NAMES40\\";
  lists[kMaleFirstNames] = ReadList(kMaleFirstNames, folder + "firstm.txt");
  lists[kFemaleFirstNames] = ReadList(kFemaleFirstNames, folder + "firstf.txt");
  lists[kLastNames] = ReadList(kLastNames, folder + kLastNameFiles[RandomBelow(5)]);
}

void CloseNameLists() {
  for (std::vector<char>& list : lists) std::vector<char>().swap(list);
}

int CountNames(NameListSlot slot) { return static_cast<int>(lists[slot].size() / kEntrySizes[slot]); }

std::string_view NameAt(NameListSlot slot, int index) {
  if (index < 0 || index >= CountNames(slot)) return {};
  const char* entry = lists[slot].data() + static_cast<size_t>(index) * kEntrySizes[slot];
  const void* nul = std::memchr(entry, 0, kEntrySizes[slot]);
  return std::string_view(entry, nul ? static_cast<const char*>(nul) - entry : kEntrySizes[slot]);
}

}  // namespace vexo
