/*
 * Turns the draft bar's entries into a next code, putting a yes/no question in front of the steps
 * that would lose or overwrite something. Leaving the draft closes nothing here: it stores a
 * hand-over code in CurrentSystemRecord and still returns kDraftStay, so the stored code alone
 * tells leaving from staying.
 */
#include "main/gm/draft/draft_menus.h"

#include <string_view>

#include "main/data/system.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/gm/draft/draft_day.h"
#include "main/gm/draft/draft_points.h"
#include "main/gm/draft/draft_profiles.h"
#include "main/gm/draft/draft_save.h"
#include "main/gm/draft/draft_state.h"

namespace vexo {

namespace {

constexpr int kLoadDraft = 0;
constexpr int kSaveDraft = 1;
constexpr int kExitDraft = 2;
constexpr int kExitToSystem = 3;

// Judged by the place alone, so a draft still at round 1, pick 1 is left without a question.
bool DraftUnderWay() { return CurrentDraftState.currentRound != 1 || CurrentDraftState.currentPick != 1; }

// Asks the question and carries the step out on yes.
int AskThenDo(std::string_view line2, std::string_view line3, void (*step)()) {
  const int answer = Ui().ShowYesNoBox("ARE YOU SURE YOU WANT", line2, line3, 0);
  if (answer == kYesAnswer) step();
  // Yes and no give the same code, so a caller cannot tell from it whether the step ran.
  return answer == kYesAnswer || answer == kNoAnswer ? kDraftStay : answer;
}

}  // namespace

int DraftMainMenu(int entry) {
  switch (entry) {
    case kLoadDraft: return LoadDraftInProgress();
    case kSaveDraft: return SaveDraftInProgress();
    case kExitDraft:
    case kExitToSystem: {
      if (DraftUnderWay() && CurrentDraftState.leagueSaved == 0) {
        const int answer = Ui().ShowYesNoBox(
            "ARE YOU SURE YOU WANT", entry == kExitDraft ? "TO EXIT THE DRAFT?" : "TO EXIT TO YOUR SYSTEM?", "", 0);
        if (answer == kNoAnswer) return kDraftStay;
        // Any answer but yes returns before the hand-over code is touched.
        if (answer != kYesAnswer) return answer;
      }
      if (CurrentSystemRecord)
        CurrentSystemRecord->handOverCode = entry == kExitDraft ? kHandOverMainLoop : kHandOverQuit;
      return kDraftStay;
    }
    default: return entry;
  }
}

int AskRestartDraft() { return AskThenDo("TO RESTART THE DRAFT?", "", RestartDraft); }

int AskCalculateRotisseriePoints() {
  return AskThenDo("THE COMPUTER TO CALCULATE", "ALL THE PLAYERS' ROTISSERIE POINTS?", CalculateRotisseriePoints);
}

int AskResetDraftProfiles() {
  return AskThenDo("THE COMPUTER TO RESET ALL", "THE GENERAL MANAGER PROFILES?", ResetDraftProfiles);
}

}  // namespace vexo
