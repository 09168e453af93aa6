/*
 * Binds the two-column team lists to the draft's participation and pool flags, and settles the
 * edits when the screen closes. The list code calls Ticked and Toggle with a row and a column, 0
 * for drafting and 1 for giving players. Toggle writes straight into CurrentDraftState, so the
 * copy that StartTeamLists takes in ParticipantsInit must last until Leave has restarted the
 * draft, put the copy back or found no edits.
 */
#include "main/screens/draft/draft_participants_screen.h"

#include "main/data/screen_numbers.h"
#include "main/data/ui_services.h"
#include "main/gm/draft/draft_state.h"
#include "main/screens/draft/draft_team_lists.h"
#include "main/ui/screen_layout.h"

namespace vexo {

namespace {

constexpr uint16_t kPicture = 225;  // "draftpar"

bool Ticked(int row, int column) {
  const DraftState& s = CurrentDraftState;
  return column == 0 ? s.participation[row] != kNotDrafting : s.givesPlayers[row] != 0;
}

// A row switched off and on again comes back as kComputerDrafts, whatever other value it held
// before.
void Toggle(int row, int column) {
  DraftState& s = CurrentDraftState;
  if (column == 0)
    s.participation[row] = s.participation[row] == kNotDrafting ? kComputerDrafts : kNotDrafting;
  else
    s.givesPlayers[row] = static_cast<uint8_t>(1 - s.givesPlayers[row]);
}

constexpr TeamListsKind kParticipants{kDraftParticipantsScreen, kPicture, "DRAFT", "POOL", Ticked, Toggle};

int Count(bool (*counted)(int row)) {
  int n = 0;
  for (int row = 0; row < kDraftRows; ++row) n += counted(row) ? 1 : 0;
  return n;
}

// Edits that leave fewer pool teams than drafting teams are undone; others restart the
// draft, after a question while a draft is under way and its league not saved.
uint32_t Leave(uint32_t result) {
  const int drafting = Count([](int row) { return CurrentDraftState.participation[row] != kNotDrafting; });
  const int giving = Count([](int row) { return CurrentDraftState.givesPlayers[row] != 0; });
  const DraftState& s = CurrentDraftState;
  // Equal counts pass: 8 drafting with 8 giving is kept, 8 drafting with 7 giving is put back
  // without a question.
  if (giving < drafting) {
    PutBackTeamListsCopy();
  } else if (TeamListsEdited()) {
    if ((s.currentRound == 1 && s.currentPick == 1) || s.leagueSaved == 1) {
      RestartDraft();
    } else {
      int answer = 0;
      // An answer below 256 asks again; an answer other than yes then counts as no.
      while (answer < 256)
        answer = Ui().ShowYesNoBox("DO YOU WANT TO END THE", "DRAFT IN PROGRESS AND START", "OVER WITH THE NEW SETTINGS?", 0);
      if (answer == kYesAnswer) RestartDraft();
      else PutBackTeamListsCopy();
    }
  }
  // Released last, because both the comparison and the putting back read the copy.
  ReleaseTeamListsCopy();
  return result;
}

void ParticipantsInit() { StartTeamLists(kParticipants); }

uint32_t ParticipantsEvent(uint32_t code) {
  const uint32_t result = TeamListsEvent(code);
  return (result & kKeepScreen) != 0 ? result : Leave(result);
}

}  // namespace

void RegisterDraftParticipantsScreen() {
  DefineScreen(
      kDraftParticipantsScreen, [](ScreenLayout& layout) { LayOutTeamLists(layout, kParticipants); }, ParticipantsInit,
      TeamListsCellText, ParticipantsEvent);
}

}  // namespace vexo
