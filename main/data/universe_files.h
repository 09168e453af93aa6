// The system record, the universe and its franchise block: the records that live for
// the whole run, their files in the working folder, and the universe folders.
//
// Files: "system.40"; "teams40\" + folder + "\" + folder + ".m40" (the universe) and
// ".c40" (its franchise block); universes shipped on the data root under "v4\teams40\".
// Names taken from records are checked by the path layer: an unfit name is a file that
// cannot be opened, and nothing is written under it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "main/data/franchise.h"
#include "main/data/league.h"
#include "main/data/system.h"

namespace vexo {

// The records in memory. FirstLeague and SecondLeague point into CurrentUniverse.
extern SystemRecord* CurrentSystemRecord;
extern UniverseRecord* CurrentUniverse;
extern LeagueRecord* FirstLeague;
extern LeagueRecord* SecondLeague;
extern FranchiseBlock* CurrentFranchise;

// The older edition's files, whose first field was 9 bytes long instead of 15. They
// are taken only at exactly these sizes and are written back in the current form.
constexpr std::size_t kOlderSystemRecordSize = 136;
constexpr std::size_t kOlderUniverseRecordSize = 58514;

// Makes CurrentSystemRecord a fresh all-zero record (replacing any held one) and reads
// "system.40" into it; false when the file could not be read (the record then names no
// universe).
bool ReadSystemRecord();

// Writes CurrentSystemRecord to "system.40" and frees it; false when not written.
bool WriteSystemRecord();
// Writes CurrentSystemRecord to "system.40" and keeps it.
bool WriteSystemRecordFile();

// Replaces the universe in memory with the one CurrentSystemRecord names: a fresh
// all-zero universe and franchise block, read from the folder's ".m40" and ".c40"
// (a missing franchise file leaves the block zero). Then resets the trade offers when
// the first offer names no teams and the free-agent pool when its first byte is 0,
// and, unless a fantasy draft runs, lets the draft derive its defaults. False (the
// user told, the universe left all zero and never saved) when the universe file could
// not be read or names another folder than its own, or when a general-manager
// universe's franchise file stands there but cannot be read. A franchise file that
// cannot be read is never written over.
bool LoadUniverse();

// LoadUniverse for a universe file just copied into the folder CurrentSystemRecord
// names: its folder field still names the folder it was copied from, and takes the
// new folder's name instead of being refused.
bool LoadCopiedUniverse();

// Replaces CurrentUniverse with the data root's universe of that name; the franchise
// block is left as it is. False when the file could not be read.
bool LoadUniverseFromDisc();

// Writes the universe and its franchise block to the folder CurrentSystemRecord names,
// as one save (or as part of the open one), and frees both. When the universe file could not be read at load, neither file is
// written, so a failed load never overwrites a universe. False when not both written.
bool SaveUniverse();
// Writes them as SaveUniverse does and keeps both; true when there was nothing to write.
bool WriteUniverseFiles();

// Frees the universe and its franchise block without writing.
void FreeUniverse();

// True while the universe in memory is one read from its file (and so may be saved).
bool UniverseFileWasRead();

// Reads a universe file of the current or the older form at that path, as LoadUniverse
// does; false (record unchanged) when it cannot be read.
bool ReadUniverseFileAt(std::string_view path, UniverseRecord& record);

// Writes the record to the folder named by its own universeFolder.
bool WriteUniverseRecord(const UniverseRecord& universe);

// Renames "teams40\" + folder + "\" + oldName + ".m40" to the folder's own name (inside
// a save, with the save); false when that file does not exist or the rename fails.
bool RenameUniverseFile(std::string_view oldName, std::string_view folder);

// True when "teams40\" holds a folder of that name, in any letter case.
bool UniverseFolderExists(std::string_view name);

// The last number that new universe folders take.
constexpr int kLastUniverseFolderNumber = 254;

// The first of the names "0", "1", ... up to lastNumber that no folder under
// "teams40\" uses; nothing when all are taken.
std::optional<std::string> FindNextUniverseFolderName(int lastNumber = kLastUniverseFolderNumber);

// Makes the folder of that first free name (and "teams40\" when missing) as a new folder
// of the open save (CreateFolderInSave): it stays only when the save commits. Its name;
// nothing, and no folder made, when no name is free or the folder could not be made.
std::optional<std::string> MakeNextUniverseFolder(int lastNumber = kLastUniverseFolderNumber);

// Copies every file of the source universe folder, from the data root or from
// "teams40\", into the existing folder "teams40\" + destination; false when any file
// could not be copied (and inside a save, the save fails).
bool CopyUniverseFromDisc(std::string_view source, std::string_view destination);
bool CopyUniverseOnDisk(std::string_view source, std::string_view destination);

}  // namespace vexo
