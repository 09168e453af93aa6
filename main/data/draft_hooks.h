// Where the fantasy draft hooks into universe loading: each newly loaded universe
// (unless a draft is running) lets the draft derive its default settings from it.
// Nothing happens until the draft registers its step.
#pragma once

#include "main/base/scoped_seam.h"

namespace vexo {

using DraftDefaultsStep = void (*)();

// Registers the draft's step (nullptr removes it); returns the one registered before.
DraftDefaultsStep RegisterDraftDefaultsStep(DraftDefaultsStep step);

// Registers a step for one scope and the previous one back at its end.
using ScopedDraftDefaultsStep = ScopedSeam<RegisterDraftDefaultsStep>;

// Runs the registered step, if any.
void DeriveDraftDefaults();

}  // namespace vexo
