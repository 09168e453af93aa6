// The launcher program. Its command line is ignored; it ends with 0 in every case.
#include "launcher/launcher.h"

int main() { return vexo::LauncherWinMain(); }
