// Where the fantasy draft joins the program.
#pragma once

namespace vexo {

// Registers the draft's step of every universe load outside a draft: the draft state
// is reset for the new universe with its pool analysed, so the worth norms always
// describe the loaded universe's players. The step draws no random numbers.
void InstallFantasyDraft();

}  // namespace vexo
