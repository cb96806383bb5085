#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number of seconds
# (default 600: the long run; the test script uses a few seconds each). "build" as the
# argument only builds them. Any finding fails the
# run: a crash, a read out of bounds, undefined behaviour (the targets are built to stop at
# the first report), an input slower than the per-input timeout or one that takes more memory
# than the RSS limit. The last status line of each target (executions and coverage) is printed.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SECONDS_EACH="${1:-600}"
FUZZ="$ROOT/build-fuzz"
bash "$ROOT/scripts/deps.sh"
[ -f "$FUZZ/build.ninja" ] || CC=clang CXX=clang++ cmake -S "$ROOT" -B "$FUZZ" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_FUZZ=ON >/dev/null
cmake --build "$FUZZ" ${JOBS:+-j "$JOBS"} --target orvane_fuzz_programs
[ "$SECONDS_EACH" = build ] && exit 0
# Leaks inside system libraries that SDL loads are not the project's.
export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# Inputs as long as the format's real faults need: megabytes for sounds and models (a WAV
# that breaks the conversion holds millions of samples), a few for packs and bitmaps.
max_len() {
  case "$1" in
    fuzz_wav | fuzz_ms3d) echo 8388608 ;;
    fuzz_pack | fuzz_texture | fuzz_bmp | fuzz_fonts) echo 4194304 ;;
    fuzz_pack_writer) echo 65536 ;;
    *) echo 4096 ;;
  esac
}

# The targets write inputs to files of their own and cannot remove them at the end: each run
# gets a temporary folder, removed afterwards.
FUZZ_TMP="$(mktemp -d "${TMPDIR:-/tmp}/orvane-fuzz.XXXXXX")"
trap 'rm -rf "$FUZZ_TMP"' EXIT
export TMPDIR="$FUZZ_TMP"

ran=0
for target in "$FUZZ"/tests/fuzz_*; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"
  corpus="$FUZZ/corpus/$name"
  mkdir -p "$corpus"
  seeds="$ROOT/tests/fuzz/seeds/${name#fuzz_}"
  inputs=("$corpus")
  [ -d "$seeds" ] && inputs+=("$seeds")
  echo "-- $name (${SECONDS_EACH}s)"
  "$target" -max_total_time="$SECONDS_EACH" -timeout=5 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
    -max_len="$(max_len "$name")" -print_final_stats=1 -artifact_prefix="$FUZZ/$name-" "${inputs[@]}" \
    2>"$FUZZ/$name.log" || { tail -n 40 "$FUZZ/$name.log"; exit 1; }
  status="$(grep -E '^#[0-9]+' "$FUZZ/$name.log" | tail -n 1 || true)"
  runs="$(grep -E '^stat::number_of_executed_units' "$FUZZ/$name.log" | awk '{print $2}' || true)"
  echo "   ${runs:-?} executions; last status: ${status:-none}"
  ran=$((ran + 1))
done
if [ "$ran" -eq 0 ]; then
  echo "no fuzz target was built" >&2
  exit 1
fi
echo "fuzz: $ran targets ran without a finding"
