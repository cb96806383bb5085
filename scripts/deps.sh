#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need.
# Silent when everything is already present. With --bench also the peer programs that
# bench/game_bench.sh measures the game against.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libgl-dev libglu1-mesa-dev libgl1-mesa-dri
  libgtk-3-dev libfreetype-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth xfonts-base xdotool x11-utils libxtst-dev imagemagick openbox wmctrl
  stockfish polyglot pgn-extract sox python3 tesseract-ocr
  librsvg2-bin dpkg-dev lintian desktop-file-utils appstream
)
if [ "${1:-}" = --bench ]; then PACKAGES+=(brutalchess dreamchess); fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing missing packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
