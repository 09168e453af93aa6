// Paths of the files that live in the loaded universe's folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexo {

// "teams40\" + the loaded universe's folder + "\" + name; nothing when no universe is
// loaded or its folder name is unfit.
std::optional<std::string> SeasonFilePath(std::string_view name);

}  // namespace vexo
