// The program wired as main wires it, for one test: InstallProgram under the guard of
// every table it fills, so each is put back as it was when the object goes, even when
// the test fails half-way. A fixture keeps one as a member.
#pragma once

#include "main/admin/import/disc_prompts.h"
#include "main/base/paths.h"
#include "main/data/draft_hooks.h"
#include "main/data/ui_services.h"
#include "main/frontend/services.h"
#include "main/screens/screens.h"
#include "main/season/season_hooks.h"
#include "main/ui/screen_input.h"

namespace vexo::testing {

class InstalledProgram {
 public:
  InstalledProgram() { InstallProgram(); }
  // Keeps the notices on the given services, as a fixture that records them wants.
  explicit InstalledProgram(UiServices& notices) : InstalledProgram() { SetUiServices(&notices); }

 private:
  ScopedSeasonHooks seasonHooks_;
  ScopedFrontendServices services_;
  ScopedUiServices ui_{Ui()};
  ScopedMusicSwitches music_{{}};
  ScopedAmbiguousNameReport nameReport_{nullptr};
  ScopedDraftDefaultsStep draftStep_{nullptr};
  ScopedDiscPromptHooks discPrompts_;
};

}  // namespace vexo::testing
