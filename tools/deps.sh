#!/usr/bin/env bash
# Installs the Debian packages that building, testing and playing need. Safe to run again.
set -euo pipefail
pkgs=(
  build-essential cmake ninja-build lld pkg-config clang libclang-rt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
  libcups2-dev cups-client libfreetype-dev fonts-dejavu-core libpng-dev libstb-dev libstorm-dev
  xvfb xauth x11-apps libxtst-dev imagemagick ffmpeg
)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""; [ "$(id -u)" = 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
