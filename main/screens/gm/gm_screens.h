// The general-manager screens in the screen table, and the general manager's entries of
// the front end's service table.
#pragma once

namespace vexo {

// Registers every general-manager screen (again is harmless).
void RegisterGmScreens();

// Installs the call-up screens, the user-managed team count and the managers' reset into
// the front end's services.
void InstallGmScreens();

}  // namespace vexo
