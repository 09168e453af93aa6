// vexosim new-season and vexosim season: a season built and played on the working
// folder's universe as the start-new-season set-up and the day loop of main do it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "main/data/ui_services.h"

namespace vexo {

// Notices go to the error stream; the erase question is answered yes, the all-star
// question as the command line says.
class CommandLineUi : public UiServices {
 public:
  explicit CommandLineUi(bool allStar) : allStar_(allStar) {}
  int ShowNoticeBox(std::string_view l1, std::string_view l2, std::string_view l3, int wait) override {
    if (wait) std::fprintf(stderr, "vexosim: %.*s %.*s %.*s\n", int(l1.size()), l1.data(), int(l2.size()), l2.data(),
                           int(l3.size()), l3.data());
    return wait;
  }
  int ShowYesNoBox(std::string_view line1, std::string_view line2, std::string_view, uint8_t) override {
    const bool allStarQuestion = (std::string(line1) + " " + std::string(line2)).find("ALL-STAR") != std::string::npos;
    if (allStarQuestion) return allStar_ ? kYesAnswer : kNoAnswer;
    return kYesAnswer;
  }
  void SetYesNoMenuAllowed(bool) override {}
  void SetCursorShape(int) override {}
  int AskGeneralManagerName(TeamRecord& team) override {
    CopyTeamNameToManagerName(team);
    return kNameStored;
  }

 private:
  bool allStar_;
};

// Seeds the generator with the seed given, or from the clock for a negative one.
void SeedFromOption(long seed);
// Plays the season up to the day, or through the postseason for a day no season
// reaches, with the all-star game when it is due; the day loop's last code.
int PlaySeasonTo(uint16_t day);
inline constexpr uint16_t kWholeSeason = 0xF000;

// True for the commands this file runs.
bool IsSeasonCommand(const char* command);
// Runs "new-season" or "season" with its options; the exit code of the program.
int RunSeasonCommand(int argc, char** argv);

// Reads "system.40", loads its universe and the team cache; false (with a message)
// when there is no universe to play in.
bool LoadWorkingUniverse();
// Saves as main does when it leaves: the teams, the universe and the system record.
bool SaveAsMainDoes();

}  // namespace vexo
