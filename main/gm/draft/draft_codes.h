// The codes the draft's screens and steps return to each other, apart from menu codes.
#pragma once

namespace vexo {

inline constexpr int kDraftPickMade = 263;  // a pick was made, go on
inline constexpr int kDraftStay = 0x4000;   // back to the draft's home screen
inline constexpr int kDraftAccepted = 256;

}  // namespace vexo
