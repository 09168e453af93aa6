#include "main/data/name_lists.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "main/data/data_root.h"
#include "main/base/paths.h"
#include "main/data/random.h"
#include "main/data/stream.h"

namespace vexo {
namespace {

constexpr int kEntrySizes[kNameListSlots] = {9, 9, 14};
const char* const kLastNameFiles[] = {"last1.txt", "last2.txt", "last3.txt", "last4.txt", "last5.txt"};

// The whole file of each list, read at open; empty when it could not be read.
std::vector<char> lists[kNameListSlots];

std::vector<char> ReadWholeFile(const std::string& windowsPath) {
  std::vector<char> bytes;
  std::FILE* file = std::fopen(HostPath(windowsPath).c_str(), "rb");
  if (!file) return bytes;
  bytes.resize(GetStreamLength(file));
  if (!bytes.empty() && std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) bytes.clear();
  std::fclose(file);
  return bytes;
}

}  // namespace

void OpenNameLists() {
  std::string folder = GetDataRootPath() + "NAMES40\\";
  lists[kMaleFirstNames] = ReadWholeFile(folder + "firstm.txt");
  lists[kFemaleFirstNames] = ReadWholeFile(folder + "firstf.txt");
  lists[kLastNames] = ReadWholeFile(folder + kLastNameFiles[RandomBelow(5)]);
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
