// The art and media half of the data root: widget art, the fixed pictures, every
// registered screen's background, the help text, the announcer files, music and videos.
#pragma once

#include <string>

namespace vexo::mkdataroot {

// Writes them into the folder, whose fonts ("newfonts\") must already be written; the
// music draws from RandomBelow as seeded by the caller. False (with a message) when
// something could not be written.
bool WriteArtAndMedia(const std::string& folder);

// The announcer voices are only looked for: "working-seed\snds40\kem\kem8.all" and the
// two others, written empty.
bool WriteAnnouncerFiles(const std::string& folder);

}  // namespace vexo::mkdataroot
