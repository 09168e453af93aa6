// The remote game screen (137): a game played against another computer, joined or set up.
#pragma once

namespace vexo {

void RegisterRemoteGameScreen();

}  // namespace vexo
