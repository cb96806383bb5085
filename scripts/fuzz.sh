#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number of seconds
# (default 600: the long run; the test script uses a few seconds each).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SECONDS_EACH="${1:-600}"
FUZZ="$ROOT/build-fuzz"
bash "$ROOT/scripts/deps.sh"
[ -f "$FUZZ/build.ninja" ] || CC=clang CXX=clang++ cmake -S "$ROOT" -B "$FUZZ" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_FUZZ=ON >/dev/null
cmake --build "$FUZZ" --target orvane_fuzz_programs
# Leaks inside system libraries that SDL loads are not the project's.
export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
ran=0
for target in "$FUZZ"/tests/fuzz_*; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"
  corpus="$FUZZ/corpus/$name"
  mkdir -p "$corpus"
  seeds="$ROOT/tests/fuzz/seeds/${name#fuzz_}"
  echo "-- $name (${SECONDS_EACH}s)"
  if [ -d "$seeds" ]; then
    "$target" -max_total_time="$SECONDS_EACH" -rss_limit_mb=2048 -print_final_stats=0 -artifact_prefix="$FUZZ/$name-" "$corpus" "$seeds" 2>"$FUZZ/$name.log" \
      || { tail -n 40 "$FUZZ/$name.log"; exit 1; }
  else
    "$target" -max_total_time="$SECONDS_EACH" -rss_limit_mb=2048 -print_final_stats=0 -artifact_prefix="$FUZZ/$name-" "$corpus" 2>"$FUZZ/$name.log" \
      || { tail -n 40 "$FUZZ/$name.log"; exit 1; }
  fi
  ran=$((ran + 1))
done
if [ "$ran" -eq 0 ]; then
  echo "no fuzz target was built" >&2
  exit 1
fi
echo "fuzz: $ran targets ran without a crash"
