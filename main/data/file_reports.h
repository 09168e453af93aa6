// The one reporting point for the user's files that cannot be taken: "system.40", the
// universe, its franchise block, its teams and "game.40". The user is told once per file
// and run, in a notice that names the file and why; the operation then goes on without
// the file (or refuses, as its caller decides).
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "main/base/save_transaction.h"

namespace vexo {

// Why the file at path could not be taken when its size had to be one of sizes: "IT IS
// MISSING", "IT IS NOT A FILE", "IT HAS THE WRONG SIZE" or "IT CANNOT BE READ".
std::string RefusalReason(std::string_view path, std::initializer_list<std::size_t> sizes);

// Tells the user, once per path, that the file cannot be used and why (and, in the third
// line, what became of it).
void ReportFileOpenFailure(std::string_view path, std::string_view reason, std::string_view outcome = "");

// Tells the user, once per path, that the file was taken after a repair in memory: what
// was wrong, and what it was set to. The file itself changes only with the next save.
void ReportFileRepaired(std::string_view path, std::string_view fault, std::string_view repair);

// Tells the user, once per path, that the last save could not be finished on the file (a
// start found its commit record and could not carry it out) and why; the record waits for
// the next start.
void ReportUnfinishedSave(const FileFailure& failure);

// While held, reports wait instead of showing (before the fonts a notice is drawn with
// are loaded); ReleaseFileReports shows the waiting ones in order.
void HoldFileReports();
void ReleaseFileReports();

// Forgets which files were told, and drops waiting reports (a new run, or a test).
void ForgetReportedFiles();

}  // namespace vexo
