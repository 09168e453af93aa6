/*
 * Turns the arguments of the text commands into calls of the import and export code and their
 * results into messages and an exit code. RunTextCommand picks the command by its name, and the
 * argument count is checked before a file name is read. Exports, and imports of a single team,
 * work between LoadWorkingUniverse and FreeWorkingUniverse, and report their result after the
 * release. Bad arguments give kBadArguments, while a failed load, write or import gives 1.
 */
#include "tools/vexosim/text_commands.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "main/admin/import/import_files.h"
#include "main/admin/import/text_export.h"
#include "main/base/paths.h"
#include "main/base/save_transaction.h"
#include "main/data/random.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "tools/vexosim/arguments.h"
#include "tools/vexosim/season_commands.h"

namespace vexo {
namespace {

// The usage of the one command given.
int Usage(std::string_view command) {
  // Any name other than the first two gets the export-universe usage, so a new command needs its
  // own case here.
  const char* usage = command == "import"        ? "import [--class 2|3|4] PATH"
                      : command == "export-team" ? "export-team CODE FILE [--season]"
                                                 : "export-universe FILE [--season]";
  std::fprintf(stderr, "usage: vexosim %s\n", usage);
  return kBadArguments;
}

// The stem a file name on the command line gives, as a typed name gives it.
std::string StemOf(std::string_view file, std::string_view fallback) {
  // The size test keeps a bare ".txt" whole; "abc.TXT" loses its last four characters and goes on
  // as "abc".
  if (file.size() > 4 && EqualIgnoringCase(file.substr(file.size() - 4), ".txt")) file.remove_suffix(4);
  return ExportFileStem(file, fallback);
}

// Undoes a successful LoadWorkingUniverse; the paths where that load fails return without calling
// it.
void FreeWorkingUniverse() {
  FreeTeamCache();
  FreeUniverse();
}

int Written(bool written, const std::string& stem) {
  if (!written) {
    std::fprintf(stderr, "vexosim: cannot write %s\n", DescribeFileFailure(LastFileFailure()).c_str());
    return 1;
  }
  std::printf("wrote %s.txt\n", stem.c_str());
  return 0;
}

int ExportTeam(const char* codeText, const char* file, int choice) {
  // The range 0 to 255 lets the code be narrowed to a byte below without loss.
  const std::optional<uint64_t> code = ParseNumberArgument("CODE", codeText, 0, 255);
  if (!code) return kBadArguments;
  if (!LoadWorkingUniverse()) return 1;
  const TeamRecord* team = CachedTeam(TeamSlotFromCodeByte(static_cast<uint8_t>(*code)));
  if (team == nullptr) {
    FreeWorkingUniverse();
    std::fprintf(stderr, "vexosim: the universe has no team of code %u\n", static_cast<unsigned>(*code));
    return 1;
  }
  const std::string stem = StemOf(file, kTeamExportFallback);
  // The record belongs to the team cache, so the file must be written before the cache is freed;
  // only the flag and the stem are needed afterwards.
  const bool written = WriteTeamTextFile(*team, stem, choice);
  FreeWorkingUniverse();
  return Written(written, stem);
}

int ExportUniverse(const char* file, int choice) {
  if (!LoadWorkingUniverse()) return 1;
  const std::string stem = StemOf(file, kUniverseExportFallback);
  const bool written = WriteUniverseTextFile(stem, choice);
  FreeWorkingUniverse();
  return Written(written, stem);
}

bool IsTeamClass(uint8_t importClass) {
  return importClass == kTeam1996File || importClass == kOldTeamRecord || importClass == kTeamTextFile ||
         importClass == kTeam30File;
}

// Imports the file as its class says, or as the given class: the old team records, the
// old universes and the provider files, which the classifier gives to no file.
int Import(const char* path, uint8_t importClass) {
  // A single team goes into the loaded universe; a universe needs none loaded.
  const bool team = IsTeamClass(importClass);
  if (team && !LoadWorkingUniverse()) return 1;
  // A class without an import function of its own falls back to ImportFile, which is given just
  // the path.
  const ImportFunction import = ImportOfClass(importClass);
  const ImportOutcome outcome = import != nullptr ? import(path) : ImportFile(path);
  if (team) FreeWorkingUniverse();
  if (!outcome.imported) {
    std::fprintf(stderr, "vexosim: %s / %s / %s\n", outcome.notice[0].c_str(), outcome.notice[1].c_str(),
                 outcome.notice[2].c_str());
    return 1;
  }
  for (const std::string& file : outcome.written) std::printf("wrote %s\n", file.c_str());
  return 0;
}

int Import(int argc, char** argv) {
  // Without "--class" the class comes from the file itself, and the random generator is not seeded
  // here.
  if (argc == 3) return Import(argv[2], ClassifyImportFile(argv[2]));
  if (argc != 5 || std::strcmp(argv[2], "--class") != 0) return Usage("import");
  const std::optional<uint64_t> chosen = ParseNumberArgument("--class", argv[3], kOldTeamRecord, kProviderFile);
  if (!chosen) return kBadArguments;
  SeedRandomFromTime();
  return Import(argv[4], static_cast<uint8_t>(*chosen));
}

// The statistics choice of an optional last "--season"; -1 for another word.
int ChoiceOf(int argc, char** argv, int required) {
  // With required 4, as for export-team, argc 4 gives the historical statistics and argc 5 needs
  // "--season" in argv[4].
  if (argc == required) return kHistoricalStatistics;
  if (argc == required + 1 && std::strcmp(argv[required], "--season") == 0) return kSeasonStatistics;
  return -1;
}

}  // namespace

bool IsTextCommand(const char* command) {
  return std::strcmp(command, "export-team") == 0 || std::strcmp(command, "export-universe") == 0 ||
         std::strcmp(command, "import") == 0;
}

// Needs argv[1] to be a name that IsTextCommand accepts, since whatever is neither import nor
// export-team runs as export-universe.
int RunTextCommand(int argc, char** argv) {
  const std::string_view command = argv[1];
  if (command == "import") return Import(argc, argv);
  if (command == "export-team") {
    const int choice = ChoiceOf(argc, argv, 4);
    // A choice of 0 or more also proves that argv[2] and argv[3] are present.
    return choice < 0 ? Usage(command) : ExportTeam(argv[2], argv[3], choice);
  }
  const int choice = ChoiceOf(argc, argv, 3);
  return choice < 0 ? Usage(command) : ExportUniverse(argv[2], choice);
}

}  // namespace vexo
