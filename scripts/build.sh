#!/usr/bin/env bash
# Configures and builds the project into build/ (or the folder given as $1): everything, or
# only the targets named in ORVANE_TARGETS (and what they need).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
shift || true
bash "$ROOT/scripts/deps.sh"
if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja "$@" >/dev/null
fi
# shellcheck disable=SC2086  # a list of target names
cmake --build "$BUILD" ${JOBS:+-j "$JOBS"} ${ORVANE_TARGETS:+--target $ORVANE_TARGETS}
