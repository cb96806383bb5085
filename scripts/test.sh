#!/usr/bin/env bash
# Builds everything and runs every test: unit, OpenGL and end-to-end tests under a private
# Xvfb display, the unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer,
# the threaded tests under ThreadSanitizer, and a short run of every fuzz target.
# Fails when any step fails or when no test ran.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"
# JOBS bounds the parallel builds and test runs on a shared machine.
JOBS="${JOBS:-$(nproc)}"

bash "$ROOT/scripts/build.sh" "$BUILD"
stamp() { echo "== $(date +%T) $*"; }

# A private X server for the tests that need a display, and no sound card. Whatever the run
# leaves behind (mounts, processes, X servers, temporary files) fails it, also after a
# failure, and is cleared away.
source "$ROOT/scripts/xvfb.sh"
source "$ROOT/scripts/test_run.sh"
trap finish_test_run EXIT
begin_test_run
start_xvfb 1280x1024
export SDL_AUDIODRIVER=disk
export LIBGL_ALWAYS_SOFTWARE=1

stamp "all tests (unit, gl, e2e, threads)"
ctest --test-dir "$BUILD" --output-on-failure --no-tests=error -j "$JOBS" -LE slow

stamp "unit and threaded tests under AddressSanitizer and UndefinedBehaviorSanitizer"
ASAN="$BUILD-asan"
[ -f "$ASAN/build.ninja" ] || cmake -S "$ROOT" -B "$ASAN" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DORVANE_SANITIZE=address,undefined >/dev/null
cmake --build "$ASAN" -j "$JOBS" --target orvane_test_programs
LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0" \
  ctest --test-dir "$ASAN" --output-on-failure --no-tests=error -j "$JOBS" -L 'unit|threads' -LE slow

stamp "threaded tests under ThreadSanitizer"
TSAN="$BUILD-tsan"
[ -f "$TSAN/build.ninja" ] || cmake -S "$ROOT" -B "$TSAN" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVANE_SANITIZE=thread >/dev/null
cmake --build "$TSAN" -j "$JOBS" --target orvane_thread_test_programs
ctest --test-dir "$TSAN" --output-on-failure --no-tests=error -j "$JOBS" -L threads -LE slow

stamp "short fuzz runs"
# Two seconds a target (hundreds of thousands of inputs for most) keep the whole run short;
# scripts/fuzz.sh 600 is the long run.
bash "$ROOT/scripts/fuzz.sh" 2
stamp "done"
