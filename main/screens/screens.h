// The whole screen table and the whole program's wiring: every folder's screens,
// registered once for the program, the data-root generator and the tests, and every
// area's operations installed into the tables of the layers below it. A new screen joins
// through its own folder's registration function, a new seam's owner through its area's
// Install..., never through a list of its own here.
#pragma once

namespace vexo {

// Defines every screen of every folder (again is harmless). Two screens that claim one
// number stop it with std::logic_error.
void RegisterAllScreens();

// Registers every screen and calls every area's Install...: what main runs before its
// window opens and what the tests that run screens hold (under the tables' guards).
void InstallProgram();

}  // namespace vexo
