// The colour editor's uniform preview: a palette for the working folder and a picture of
// a uniform whose shades use the palette entries that take a team's colours.
#pragma once

#include <string>

namespace vexo::mkdataroot {

// "working-seed\extras40\tmcol2.pal" and "newart2\tmcol2.dat".
bool WriteUniformArt(const std::string& folder);

}  // namespace vexo::mkdataroot
