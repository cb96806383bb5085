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

# A private X server for the tests that need a display, and no sound card.
DISPLAY_NUMBER=97
while [ -e "/tmp/.X${DISPLAY_NUMBER}-lock" ]; do DISPLAY_NUMBER=$((DISPLAY_NUMBER + 1)); done
Xvfb ":${DISPLAY_NUMBER}" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
XVFB_PID=$!
trap 'kill $XVFB_PID 2>/dev/null || true' EXIT
export DISPLAY=":${DISPLAY_NUMBER}"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
export SDL_AUDIODRIVER=disk
export LIBGL_ALWAYS_SOFTWARE=1

echo "== all tests (unit, gl, e2e, threads)"
ctest --test-dir "$BUILD" --output-on-failure --no-tests=error -j "$JOBS" -LE slow

echo "== unit and threaded tests under AddressSanitizer and UndefinedBehaviorSanitizer"
ASAN="$BUILD-asan"
[ -f "$ASAN/build.ninja" ] || cmake -S "$ROOT" -B "$ASAN" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DORVANE_SANITIZE=address,undefined >/dev/null
cmake --build "$ASAN" --target orvane_test_programs
LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0" \
  ctest --test-dir "$ASAN" --output-on-failure --no-tests=error -j "$JOBS" -L 'unit|threads' -LE slow

echo "== threaded tests under ThreadSanitizer"
TSAN="$BUILD-tsan"
[ -f "$TSAN/build.ninja" ] || cmake -S "$ROOT" -B "$TSAN" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVANE_SANITIZE=thread >/dev/null
cmake --build "$TSAN" --target orvane_thread_test_programs
ctest --test-dir "$TSAN" --output-on-failure --no-tests=error -j "$JOBS" -L threads -LE slow

echo "== short fuzz runs"
bash "$ROOT/scripts/fuzz.sh" 10
