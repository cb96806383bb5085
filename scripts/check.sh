#!/usr/bin/env bash
# The quick tier for the edit-build-test loop: builds, runs the unit tests and one game played
# end to end (a human against the computer, by real pointer events) under a private Xvfb.
# scripts/test.sh runs everything, as CI does.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"

bash "$ROOT/scripts/build.sh" "$BUILD"
source "$ROOT/scripts/xvfb.sh"
source "$ROOT/scripts/test_run.sh"
trap finish_test_run EXIT
begin_test_run
start_xvfb 1280x1024
export SDL_AUDIODRIVER=disk LIBGL_ALWAYS_SOFTWARE=1
ctest --test-dir "$BUILD" --output-on-failure --no-tests=error -j "$(nproc)" -L unit -LE slow
ctest --test-dir "$BUILD" --output-on-failure --no-tests=error -R '^e2e_play_human$'
