// Where the fantasy draft hooks into universe loading: each newly loaded universe
// (unless a draft is running) lets the draft derive its default settings from it.
// Nothing happens until the draft registers its step.
#pragma once

namespace vexo {

using DraftDefaultsStep = void (*)();

// Registers the draft's step (nullptr removes it); returns the one registered before.
DraftDefaultsStep RegisterDraftDefaultsStep(DraftDefaultsStep step);

// Runs the registered step, if any.
void DeriveDraftDefaults();

}  // namespace vexo
