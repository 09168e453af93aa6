// Where the data disc's files are: the data root, and the general-manager name test.
#pragma once

#include <string>
#include <string_view>

namespace vexo {

// The data root as a host folder ending in "/", to which the game appends paths such
// as "v4\teams40\" or "sdms40\". Taken, in this order, from the folder named by the
// environment variable VEXO4_DATA_ROOT, the configured path, the usual removable-media
// mounts (/media/*/*, /run/media/*/*, /mnt/*) and the stand-in data root the build
// generates; a folder counts only when "port40\portrait.40" opens in it. When none
// does, the stand-in data root is given all the same. The folder found is kept for the
// run: it is looked for again when VEXO4_DATA_ROOT or the configured path changes, or
// when the folder VEXO4_DATA_ROOT names, passed over before, has become a data root.
std::string GetDataRootPath();

// The configured data root (from the command line or the set-up); empty for none.
void SetConfiguredDataRoot(std::string_view path);

// True when the folder holds the data root's marker file "port40\portrait.40".
bool IsDataRoot(std::string_view folder);

// True when the name begins with "GM_" in any letter case; the name is not changed.
bool HasGmPrefix(std::string_view name);

}  // namespace vexo
