// The launcher program. Its command line is ignored; it ends with 0, or with 1 when a
// child program could not be started.
#include "launcher/launcher.h"

int main() { return vexo::LauncherWinMain(); }
