#!/usr/bin/env bash
# Builds everything, generates the stand-in data root and starts the game in ./play.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVEXO_TESTS=OFF >/dev/null
cmake --build build -j "$(nproc)"
if [ ! -x build/launcher/launcher ]; then
  echo "The launcher is not built yet: nothing to play." >&2
  exit 1
fi
mkdir -p play
cd play
exec ../build/launcher/launcher
