/*
 * Converts the universe and league names between strings and the fixed character arrays that keys
 * edit in place.
 */
#include "main/screens/admin/universe_names_form.h"

#include <algorithm>
#include <cstring>

#include "main/ui/text_fields.h"

namespace vexo {

UniverseNameForm NameFormOf(const UniverseNameBuffers& names) {
  UniverseNameForm form;
  for (int f = 0; f < kUniverseNameFields; ++f) {
    // Longer names are cut to the field's limit. The form starts zero-filled and at most 14 of the
    // 15 bytes are written, so the text stays zero-terminated.
    const std::size_t length = std::min<std::size_t>(names.names[f].size(), UniverseNameFieldLength(f));
    std::memcpy(form.fields[f].data(), names.names[f].data(), length);
  }
  return form;
}

UniverseNameBuffers NamesOfForm(const UniverseNameForm& form) {
  UniverseNameBuffers names;
  // Each name is read up to its first zero.
  for (int f = 0; f < kUniverseNameFields; ++f) names.names[f] = form.fields[f].data();
  return names;
}

bool TypeIntoNameField(UniverseNameForm& form, int field, uint32_t keyCode) {
  if (field < 0 || field >= kUniverseNameFields) return false;
  return ApplyKeyToTextField(form.fields[field].data(), keyCode, UniverseNameFieldLength(field)) == 1;
}

}  // namespace vexo
