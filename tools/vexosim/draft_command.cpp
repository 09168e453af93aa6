// vexosim draft [--seed S] [--stop-after-round R] [--resume] [--name NAME]
//   resets the draft on the loaded universe with every team computer-managed, runs
//   draft day to the end, builds the teams and saves the drafted league as the next
//   numbered universe (the universe's names; NAME, or "DRAFT " and the universe's name,
//   as its display name) and prints the new folder. Every pick is printed as
//     pick ROUND.PICK row ROW points P cap-left C all-over 0|1 NAME
//   with the points and the team's cap left as the draft compares them, before the
//   pick. --stop-after-round saves "draft.sav" when round R ends and stops; --resume
//   loads "draft.sav" and goes on. The loaded universe itself is not saved.
#include "tools/vexosim/draft_command.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "main/admin/universe_names.h"
#include "main/base/le.h"
#include "main/base/save_transaction.h"
#include "main/data/random.h"
#include "main/data/system.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/gm/draft/draft_day.h"
#include "main/gm/draft/draft_save.h"
#include "main/gm/draft/draft_state.h"
#include "main/gm/draft/drafted_league.h"
#include "tools/vexosim/arguments.h"
#include "tools/vexosim/season_commands.h"

namespace vexo {

namespace {

struct DraftOptions {
  std::optional<uint32_t> seed;
  long stopAfterRound = 0;
  bool resume = false;
  std::optional<std::string> name;
};

// Notices that wait go to the error stream; every question is answered yes.
class DraftCommandUi : public NullUiServices {
 public:
  int ShowNoticeBox(std::string_view l1, std::string_view l2, std::string_view l3, int wait) override {
    if (wait) std::fprintf(stderr, "vexosim: %.*s %.*s %.*s\n", int(l1.size()), l1.data(), int(l2.size()), l2.data(),
                           int(l3.size()), l3.data());
    return wait;
  }
  int ShowYesNoBox(std::string_view, std::string_view, std::string_view, uint8_t) override { return kYesAnswer; }
};

DraftOptions Options;
std::string DraftedFolder;
UniverseNameBuffers LeagueNames;
int NameAsks = 0;

int Usage() {
  std::fputs("usage: vexosim draft [--seed S] [--stop-after-round R] [--resume] [--name NAME]\n", stderr);
  return kBadArguments;
}

// A display name as the league's name form takes one, within the field's length:
// capitals, digits and blanks, "_" and "-", not led by a blank.
bool IsDisplayName(std::string_view name) {
  const auto fits = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '_' || c == '-';
  };
  return !name.empty() && name.size() <= static_cast<std::size_t>(UniverseNameFieldLength(0)) && name[0] != ' ' &&
         std::all_of(name.begin(), name.end(), fits);
}

// The exit code of a refused command line: the usage, or a message for a bad value.
std::optional<int> ParseOptions(int argc, char** argv, DraftOptions& options) {
  for (int i = 2; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--resume") {
      options.resume = true;
      continue;
    }
    if (i + 1 >= argc) return Usage();
    const char* value = argv[++i];
    if (option == "--seed") {
      options.seed = ParseSeedArgument(value);
      if (!options.seed) return kBadArguments;
    } else if (option == "--stop-after-round") {
      const std::optional<uint64_t> round = ParseNumberArgument(option, value, 1, kMaxDraftRounds);
      if (!round) return kBadArguments;
      options.stopAfterRound = static_cast<long>(*round);
    } else if (option == "--name") {
      if (!IsDisplayName(value))
        return RefuseArguments("--name takes 1 to " + std::to_string(UniverseNameFieldLength(0)) +
                               " capitals, digits, blanks, \"_\" or \"-\", led by no blank");
      options.name = value;
    } else {
      return Usage();
    }
  }
  return std::nullopt;
}

bool KeepDrafting() {
  const DraftState& s = CurrentDraftState;
  return Options.stopAfterRound == 0 || s.currentRound <= Options.stopAfterRound || s.currentRound > s.rounds;
}

void PrintPick(const DraftPickReport& report) {
  std::printf("pick %d.%d row %d points %d cap-left %d all-over %d %s, %s\n", report.round, report.pick, report.row,
              report.points, report.capLeft, report.allOver ? 1 : 0, FieldString(report.player->lastName).c_str(),
              FieldString(report.player->firstName).c_str());
}

// The names are given once: a display name in use ends the save.
std::optional<UniverseNameBuffers> GiveLeagueNames() {
  if (NameAsks++ > 0) return std::nullopt;
  return LeagueNames;
}

int SaveLeague() { return SaveDraftedLeague(GiveLeagueNames, &DraftedFolder); }

void PrepareLeagueNames() {
  LeagueNames = LoadedUniverseNames();
  const std::string name = Options.name ? *Options.name : "DRAFT " + LeagueNames.names[0];
  LeagueNames.names[0] = name.substr(0, UniverseNameFieldLength(0));
}

int RunDraft() {
  if (!LoadWorkingUniverse()) return 1;
  if (CurrentUniverse->generalManagerMode == 1) {
    std::fputs("vexosim: there is no fantasy draft in a GM universe\n", stderr);
    return 1;
  }
  DraftCommandUi ui;
  ScopedUiServices scoped(ui);
  if (Options.seed) SeedRandom(*Options.seed);
  else SeedRandomFromTime();
  CurrentSystemRecord->handOverCode = kHandOverDraft;
  AllocateDraftBuffers();
  ResetDraftState();
  if (Options.resume && ReadDraftSave() != DraftSaveRead::kLoaded) {
    ReadDraftSaveFile();  // tells why
    return 1;
  }
  PrepareLeagueNames();
  DraftDayHooks hooks;
  hooks.keepDrafting = KeepDrafting;
  hooks.pickRecorded = PrintPick;
  hooks.saveLeague = SaveLeague;
  RunDraftDay(hooks);
  const DraftState& s = CurrentDraftState;
  if (s.currentRound <= s.rounds) {
    if (!WriteDraftSave()) {
      std::fprintf(stderr, "vexosim: cannot save the draft: %s\n", DescribeFileFailure(LastFileFailure()).c_str());
      return 1;
    }
    std::printf("draft saved in %s at round %d, pick %d\n", kDraftSaveFile, s.currentRound, s.currentPick);
    return 0;
  }
  if (DraftedFolder.empty()) {
    std::fputs("vexosim: the drafted league was not saved\n", stderr);
    return 1;
  }
  std::printf("drafted league: %s\n", DraftedFolder.c_str());
  return 0;
}

}  // namespace

bool IsDraftCommand(const char* command) { return std::strcmp(command, "draft") == 0; }

int RunDraftCommand(int argc, char** argv) {
  if (const std::optional<int> refused = ParseOptions(argc, argv, Options)) return *refused;
  return RunDraft();
}

}  // namespace vexo
