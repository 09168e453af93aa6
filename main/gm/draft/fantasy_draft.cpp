#include "main/gm/draft/fantasy_draft.h"

#include "main/data/draft_hooks.h"
#include "main/gm/draft/draft_state.h"

namespace vexo {

namespace {

// The pool exists only for the analysis; the draft order is left empty because every
// start of the draft draws it anew.
void DeriveDefaultsFromLoadedUniverse() {
  AllocateDraftBuffers();
  ResetDraftStateWithoutOrder();
  FreeDraftBuffers();
}

}  // namespace

void InstallFantasyDraft() { RegisterDraftDefaultsStep(&DeriveDefaultsFromLoadedUniverse); }

}  // namespace vexo
