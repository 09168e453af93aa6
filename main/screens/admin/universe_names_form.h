// The six name fields of the universe and league name forms as the user types into
// them: each holds at most its longest text (14 for a name, 3 for a short name).
#pragma once

#include <array>
#include <cstdint>

#include "main/admin/universe_names.h"

namespace vexo {

struct UniverseNameForm {
  std::array<std::array<char, 15>, kUniverseNameFields> fields{};
};

UniverseNameForm NameFormOf(const UniverseNameBuffers& names);
UniverseNameBuffers NamesOfForm(const UniverseNameForm& form);

// One key typed into field f (letters upper-cased, digits and blank appended up to the
// field's longest text, backspace removes); true when the field changed.
bool TypeIntoNameField(UniverseNameForm& form, int field, uint32_t keyCode);

}  // namespace vexo
