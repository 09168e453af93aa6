// The whole screen table: every folder's screens, registered once for the program, the
// data-root generator and the tests. A new screen joins through its own folder's
// registration function, never through a list of its own here.
#pragma once

namespace vexo {

// Defines every screen of every folder (again is harmless). Two screens that claim one
// number stop it with std::logic_error.
void RegisterAllScreens();

}  // namespace vexo
