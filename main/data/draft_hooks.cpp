/*
 * Keeps one replaceable step; handing back the old one lets a scoped guard restore it, and null
 * runs nothing.
 */
#include "main/data/draft_hooks.h"

namespace vexo {
namespace {

DraftDefaultsStep registeredStep = nullptr;

}  // namespace

DraftDefaultsStep RegisterDraftDefaultsStep(DraftDefaultsStep step) {
  DraftDefaultsStep previous = registeredStep;
  registeredStep = step;
  return previous;
}

void DeriveDraftDefaults() {
  if (registeredStep) registeredStep();
}

}  // namespace vexo
