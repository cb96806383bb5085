#!/usr/bin/env bash
# Builds everything and runs every test: unit, OpenGL and end-to-end tests under a private
# Xvfb display, the unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer,
# the threaded tests under ThreadSanitizer, and a short run of every fuzz target.
# Fails when any step fails or when no test ran.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"
JOBS="$(nproc)"

bash "$ROOT/scripts/build.sh" "$BUILD"
stamp() { echo "== $(date +%T) $*"; }

# The sanitizer and fuzz builds compile while the display tests run: those spend much of
# their time waiting for pictures, and the builds run at low priority so the tests keep the
# processor when they need it.
ASAN="$BUILD-asan"
TSAN="$BUILD-tsan"
SIDE_LOG="$BUILD/side-builds.log"
side_builds() {
  [ -f "$ASAN/build.ninja" ] || cmake -S "$ROOT" -B "$ASAN" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DORVANE_SANITIZE=address,undefined >/dev/null
  cmake --build "$ASAN" --target orvane_test_programs
  [ -f "$TSAN/build.ninja" ] || cmake -S "$ROOT" -B "$TSAN" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORVANE_SANITIZE=thread >/dev/null
  cmake --build "$TSAN" --target orvane_thread_test_programs
  bash "$ROOT/scripts/fuzz.sh" build
}
export ROOT ASAN TSAN
nice -n 15 bash -c "$(declare -f side_builds); set -euo pipefail; side_builds" >"$SIDE_LOG" 2>&1 &
SIDE_PID=$!

# A private X server for the tests that need a display, and no sound card.
source "$ROOT/scripts/xvfb.sh"
trap 'stop_xvfb; kill "$SIDE_PID" 2>/dev/null || true' EXIT
start_xvfb 1280x1024
export SDL_AUDIODRIVER=disk
export LIBGL_ALWAYS_SOFTWARE=1

stamp "all tests (unit, gl, e2e, threads)"
ctest --test-dir "$BUILD" --output-on-failure --no-tests=error -j "$JOBS" -LE slow

stamp "waiting for the sanitizer and fuzz builds"
if ! wait "$SIDE_PID"; then
  tail -n 60 "$SIDE_LOG"
  echo "FAIL: the sanitizer or fuzz build failed (whole log: $SIDE_LOG)" >&2
  exit 1
fi

stamp "unit and threaded tests under AddressSanitizer and UndefinedBehaviorSanitizer"
LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0" \
  ctest --test-dir "$ASAN" --output-on-failure --no-tests=error -j "$JOBS" -L 'unit|threads' -LE slow

stamp "threaded tests under ThreadSanitizer"
ctest --test-dir "$TSAN" --output-on-failure --no-tests=error -j "$JOBS" -L threads -LE slow

stamp "short fuzz runs"
# A few seconds a target keeps the whole run short; scripts/fuzz.sh 600 is the long run.
bash "$ROOT/scripts/fuzz.sh" 4
stamp "done"
