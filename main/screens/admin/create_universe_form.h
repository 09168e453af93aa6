// The rules of the universe creation form (screen 39): the names typed, the universe
// picked as source and the choice between a copy of it and a blank universe.
#pragma once

#include <cstdint>
#include <string>

#include "main/admin/universe_creation.h"
#include "main/admin/universe_selection.h"
#include "main/screens/admin/universe_names_form.h"

namespace vexo {

struct NewUniverseForm {
  UniverseNameForm names;  // universe, first league, second league: name and short name
  std::string sourceFolder;
  std::string sourceDisplay;
  uint8_t source = kNoSource;
  CreationChoice choice = CreationChoice::kBlank;
};

// The tick box: a blank universe unless a source is picked.
void ToggleCreationChoice(NewUniverseForm& form);
// A pick of the universe list; nothing picked keeps the form as it was.
void TakeSourcePick(NewUniverseForm& form, const std::string& folder, const std::string& display, uint8_t source);
// The source's name as the form shows it: only while the copy is chosen.
std::string ShownSourceName(const NewUniverseForm& form);
// Where the tick mark stands (its box's centre).
struct TickPoint {
  int x = 0, y = 0;
};
TickPoint CreationTickPoint(const NewUniverseForm& form);

// The source creation copies: none for the blank choice, even after a pick.
std::string CreationSource(const NewUniverseForm& form);
// The new universe's names at their record offsets (+15, +30, +652, +667, +29586,
// +29601) in a zeroed record.
void PutFormNames(const NewUniverseForm& form, UniverseRecord& record);

}  // namespace vexo
