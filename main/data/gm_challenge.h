// The universe half of starting the general-manager challenge: the loaded universe is
// copied into a "gm_" folder of its own (unless it is such a copy already) and marked as
// a general-manager universe. No screen: the menu shows the notices and the cursor.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "main/base/save_transaction.h"

namespace vexo {

// The first of "gm_0" .. "gm_255" that is not a folder under "teams40\".
std::optional<std::string> FindFreeGmFolderName();

enum class RecordsCopy { kCopied, kUnreadable, kUnwritable };
// "records.set" of the working folder to "teams40\" + name + "\records.use".
RecordsCopy CopyRecordsToUniverse(std::string_view universe);

enum class GmUniverse { kReady, kNoFolder, kNotSaved };
struct GmUniverseStart {
  GmUniverse result;
  bool copied = false;                         // a new "gm_" copy was made
  RecordsCopy records = RecordsCopy::kCopied;  // of the new copy
  FileFailure failure{};                       // why it was kNotSaved
};

// Unless the loaded universe already lives in a "gm_" folder: saves it, copies it into
// the first free "gm_" folder, loads the copy with "gm " before its title, and copies the
// records file into it. The copy is one save: kNoFolder (nothing changed) when no folder
// could be made; kNotSaved when the save of the universe or the copy failed (the failure
// names the file): no folder is left, nor after a kill, and the universe in memory is
// the one that was loaded, read again after a failed copy.
GmUniverseStart MakeGmChallengeUniverse();

// The universe flags of a general-manager season about to start: no games per team yet,
// the challenge on, the minors not refreshed, the first manager year this year.
void MarkGmChallengeUniverse();

}  // namespace vexo
