// Starting the general-manager challenge: the loaded universe is copied into a "gm_"
// folder of its own (unless it is such a copy already), its managers, season and minor
// leagues start afresh and it is marked as a general-manager universe. No screen: the
// menu shows the notices and the cursor.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "main/base/save_transaction.h"

namespace vexo {

// The first of "gm_0" .. "gm_255" that is not a folder under "teams40\".
std::optional<std::string> FindFreeGmFolderName();

enum class RecordsCopy { kCopied, kUnreadable, kUnwritable };
// "records.set" of the working folder to "teams40\" + name + "\records.use", with the
// next save (the open one).
RecordsCopy CopyRecordsToUniverse(std::string_view universe);

enum class GmUniverse { kReady, kNoFolder, kNotSaved };
struct GmUniverseStart {
  GmUniverse result;
  bool copied = false;                         // a new "gm_" copy was made
  RecordsCopy records = RecordsCopy::kCopied;  // of the new copy
  // Why it was kNotSaved, or kNoFolder when the folder was refused (no path when every
  // name was taken).
  FileFailure failure{};
};

// Unless the loaded universe already lives in a "gm_" folder: saves it, copies it into
// the first free "gm_" folder, loads the copy with "gm " before its title, copies the
// records file into it and selects it in "system.40". The copy with its selection is one
// save: kNoFolder (nothing changed) when no folder could be made (the failure names the
// folder when it was refused); kNotSaved when the save of the universe or the copy
// failed (the failure names the file): no folder is left, nor after a kill, and the
// universe in memory is the one that was loaded, read again after a failed copy.
GmUniverseStart MakeGmChallengeUniverse();

// The challenge's start, as the main menu and vexosim make it: the copy of
// MakeGmChallengeUniverse, then every general manager reset, the season reset, a blank
// minors file, every player's ratings derived again from his statistics and the universe
// marked; the managed-team lists are made and the first `users` computer-managed teams
// become the user's (none from the menu, where the user picks them on the set-up screen).
// The copy, all of this with the teams and the selection in "system.40" are one save, so
// that a kill or a failure leaves no new folder and no challenge half begun. Nothing
// more when the copy is not ready.
GmUniverseStart BeginGmChallenge(int users);

}  // namespace vexo
