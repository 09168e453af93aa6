#!/usr/bin/env bash
# Builds everything, generates the stand-in data root and starts the game in ./play.
#
# The launcher looks for main and the action program beside itself, then in the working
# folder, then on PATH; neither is beside it in the build tree nor in ./play, so the PATH
# below finds them. The action program is the stand-in tools/krell, which plays a
# handed-over game with the game's own simulation.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${VEXO_PLAY_BUILD:-build}
bash tools/deps.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVEXO_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
# main's first run seeds the working folder from the data root (the first stock universe
# and the files it reads from the working folder); the player's own copies are kept.
mkdir -p play
cd play
PATH="$root/$build/main:$root/$build/tools/krell:$PATH" exec "$root/$build/launcher/launcher"
