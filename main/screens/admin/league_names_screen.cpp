/*
 * Runs the shared name form for a caller that wants the typed names for itself.
 * AskDraftedLeagueNames points Receiver at the caller's buffers, and DONE in the form calls
 * HandOverNames, which copies the names there and ends the screen with kNamesSaved.
 */
#include "main/screens/admin/league_names_screen.h"

#include "main/data/screen_numbers.h"
#include "main/screens/admin/edit_universe_screen.h"
#include "main/screens/admin/name_form_screen.h"
#include "main/ui/screen_runner.h"

namespace vexo {
namespace {

constexpr uint16_t kSavDraftPicture = 248;  // "savdraft.cmp"

UniverseNameBuffers* Receiver = nullptr;

uint32_t HandOverNames(const UniverseNameBuffers& names) {
  if (Receiver != nullptr) *Receiver = names;
  return kNamesSaved;
}

constexpr NameFormScreen kLeagueNames{kLeagueNamesScreen, kSavDraftPicture, HandOverNames};

void LeagueNamesInit() { StartNameForm(kLeagueNames); }

void LayOutLeagueNames(ScreenLayout& layout) { LayOutNameForm(layout, kSavDraftPicture); }

}  // namespace

uint32_t AskDraftedLeagueNames(UniverseNameBuffers& names) {
  Receiver = &names;
  const uint32_t result = RunScreen(kLeagueNamesScreen);
  // Cleared because names belongs to the caller and may not outlive this call.
  Receiver = nullptr;
  return result;
}

void RegisterLeagueNamesScreen() {
  DefineScreen(kLeagueNamesScreen, LayOutLeagueNames, LeagueNamesInit, NameFormCellText, NameFormEvent);
}

}  // namespace vexo
