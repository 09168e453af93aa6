/*
 * Keeps the rules of the form apart from its drawing. The source picked and the choice are stored
 * separately, so going back to a blank universe does not forget the pick, and the tick, the shown
 * name and the source to copy are all derived from the choice. The functions here set the choice
 * to kFromSource only when there is a source folder.
 */
#include "main/screens/admin/create_universe_form.h"

#include <algorithm>
#include <cstring>

namespace vexo {
namespace {

constexpr TickPoint kBlankTick{65, 233}, kSourceTick{65, 267};

// The typed text, cut to the field (a field holds its longest text and a zero).
template <std::size_t N, std::size_t M>
void PutField(char (&field)[N], const std::array<char, M>& text) {
  // Clearing first leaves the closing zero in place, since at most N - 1 characters are copied: a
  // 15-byte field takes 14. The length is also held to M, so a text without a zero is not read
  // past its end.
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), strnlen(text.data(), std::min(M, N - 1)));
}

}  // namespace

void ToggleCreationChoice(NewUniverseForm& form) {
  form.choice = form.choice == CreationChoice::kBlank ? CreationChoice::kFromSource : CreationChoice::kBlank;
  // Undoes the switch to a copy when no source has been picked yet.
  if (form.sourceFolder.empty()) form.choice = CreationChoice::kBlank;
}

void TakeSourcePick(NewUniverseForm& form, const std::string& folder, const std::string& display, uint8_t source) {
  if (source == kNoSource || folder.empty()) return;
  form.sourceFolder = folder;
  form.sourceDisplay = display;
  form.source = source;
  form.choice = CreationChoice::kFromSource;
}

std::string ShownSourceName(const NewUniverseForm& form) {
  return form.choice == CreationChoice::kFromSource ? form.sourceDisplay : std::string();
}

TickPoint CreationTickPoint(const NewUniverseForm& form) {
  return form.choice == CreationChoice::kBlank ? kBlankTick : kSourceTick;
}

std::string CreationSource(const NewUniverseForm& form) {
  return form.choice == CreationChoice::kFromSource ? form.sourceFolder : std::string();
}

void PutFormNames(const NewUniverseForm& form, UniverseRecord& record) {
  // Wipes the whole record, so anything else it should hold has to be set after this call.
  std::memset(&record, 0, sizeof record);
  PutField(record.universeTitle, form.names.fields[0]);
  PutField(record.universeShortName, form.names.fields[1]);
  PutField(record.firstLeague.leagueName, form.names.fields[2]);
  PutField(record.firstLeague.leagueShortName, form.names.fields[3]);
  PutField(record.secondLeague.leagueName, form.names.fields[4]);
  PutField(record.secondLeague.leagueShortName, form.names.fields[5]);
}

}  // namespace vexo
