#!/usr/bin/env bash
# The game benchmark: runs the real `orvane` under a private Xvfb with Mesa's software renderer
# (llvmpipe) at 1024 x 768 windowed, sound on through SDL's disk driver, drives it with real
# pointer and key events (xdotool) through the opening card, the setup card, the Graphics menu
# and a move against the computer, and prints one table of medians over several runs.
#
#   bash bench/game_bench.sh [BUILD] [RUNS]     (defaults: build, 3)
#   BENCH_SECONDS=S  length of each measuring window (default 3)
#   BENCH_KEEP=1     keeps the run folders (frame logs, marks, a picture of a failure)
#
# Build first, release type (the default RelWithDebInfo):
#   cmake --build build -j2 --target orvane orvane_asset_pack
#
# Each run is started twice: once as played (the display pacing on: start-up, frame cost,
# processor time, memory) and once with ORVANE_NO_PACING=1 (frames per second). Frame times
# come from the game's ORVANE_FRAME_LOG hook (src/shell/frame_log.h): each frame from before
# its ticks to after its buffer swap, the pacing sleep excluded. As played, a frame whose
# picture would repeat the one on screen is not drawn: frame costs are taken while the pointer
# moves over the board (every frame drawn, each running the pick), the processor's share while
# it rests, waiting for the click. Start-up is measured from the
# exec (bench/exec_stamp.py) on the same steady clock. Other programs on the machine share its
# cores, so single figures are noisy: every figure is the median of RUNS runs.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
RUNS="${2:-3}"
GAME="$BUILD/src/shell/orvane"
PACK="$BUILD/tools/assetgen/Orvane.ZKT"
POINT="$ROOT/tests/e2e/screen_point.py"
W=1024
H=768
MEASURE_SECONDS="${BENCH_SECONDS:-3}"
for file in "$GAME" "$PACK"; do
  [ -f "$file" ] || { echo "missing $file: cmake --build $BUILD -j2 --target orvane orvane_asset_pack" >&2; exit 1; }
done

source "$ROOT/scripts/xvfb.sh"
OUT="$(mktemp -d /tmp/orvane-bench.XXXXXX)"
GAME_PID=""
cleanup() {
  if [ -n "$GAME_PID" ]; then kill "$GAME_PID" 2>/dev/null || true; fi
  stop_xvfb
  if [ -n "${BENCH_KEEP:-}" ]; then echo "run folders kept in $OUT" >&2; else rm -rf "$OUT"; fi
}
trap cleanup EXIT
start_xvfb 1280x1024

RUN=""
WIN=""
fail() {
  echo "game_bench: $*" >&2
  if [ -n "$RUN" ]; then
    cat "$RUN/stderr.txt" >&2 2>/dev/null || true
    import -window root "$RUN/failed.png" 2>/dev/null || true
  fi
  exit 1
}

frames() { if [ -f "$RUN/frames.log" ]; then wc -l <"$RUN/frames.log"; else echo 0; fi; }

# wait_frames N: until N more frames have been drawn.
wait_frames() {
  local target=$(($(frames) + $1)) deadline=$((SECONDS + 30))
  until [ "$(frames)" -ge "$target" ]; do
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
    [ "$SECONDS" -le "$deadline" ] || fail "no frames drawn for 30 s"
    sleep 0.02
  done
}

cpu_ticks() { awk '{print $14 + $15}' "/proc/$GAME_PID/stat"; }

# Threads named like the program: the main thread, and the search's thread while it runs.
game_threads() { cat "/proc/$GAME_PID/task/"*/comm 2>/dev/null | grep -cx orvane || true; }

# measure NAME: a window of MEASURE_SECONDS after the picture has settled; records its frame
# lines, processor ticks and wall time. With the pointer at rest the game draws only the frames
# whose picture changes (the clocks' seconds): the window measures the cost of waiting.
measure() {
  sleep 0.5
  local n0 c0 t0 n1 c1 t1
  n0=$(frames) c0=$(cpu_ticks) t0=$EPOCHREALTIME
  sleep "$MEASURE_SECONDS"
  n1=$(frames) c1=$(cpu_ticks) t1=$EPOCHREALTIME
  echo "window $1 $n0 $n1 $((c1 - c0)) $t0 $t1 $(game_threads)" >>"$RUN/marks.txt"
}

# measure_moving NAME X Y: the same while the pointer sweeps to and fro over 24 pixels right of
# (X, Y), a step of 3 pixels about every 15 ms, as a hand over the board does: every frame is
# drawn and each new pointer pixel runs the pick.
measure_moving() {
  local x=$2 y=$3 step=0 n0 c0 t0 n1 c1 t1 end
  n0=$(frames) c0=$(cpu_ticks) t0=$EPOCHREALTIME
  end=$((SECONDS + MEASURE_SECONDS))
  while [ "$SECONDS" -lt "$end" ]; do
    xdotool mousemove --window "$WIN" $((x + (step % 16 < 8 ? step % 8 : 8 - step % 8) * 3)) "$y"
    step=$((step + 1))
    sleep 0.015
  done
  n1=$(frames) c1=$(cpu_ticks) t1=$EPOCHREALTIME
  echo "window $1 $n0 $n1 $((c1 - c0)) $t0 $t1 $(game_threads)" >>"$RUN/marks.txt"
  move "$x" "$y"
}

# move X Y / click X Y: the real pointer, then time for the ticks and the pick to see it. (A
# frame is only drawn when its picture changes, so frames are not counted here.)
settle() {
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
  sleep 0.25
}
move() {
  xdotool mousemove --window "$WIN" "$1" "$2"
  settle
}
click() {
  move "$1" "$2"
  xdotool click 1
  settle
}
point() { python3 "$POINT" "$W" "$H" "$@"; }
# shellcheck disable=SC2046
menu() { click $(point title "$1"); click $(point item "$1" "$2"); }

run_game() {
  RUN="$OUT/run-$1-$2"
  mkdir -p "$RUN"
  cp "$GAME" "$PACK" "$RUN/"
  # ZKT.cfg: sound on, windowed, 1024 x 768, 32 bits, 60 Hz.
  python3 -c 'import struct,sys; open(sys.argv[1],"wb").write(struct.pack("<BBIII",1,0,2,1,0))' "$RUN/ZKT.cfg"
  local pacing=""
  [ "$1" = paced ] || pacing=1
  (
    cd "$RUN"
    export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
    export ORVANE_FRAME_LOG="$RUN/frames.log"
    [ -z "$pacing" ] || export ORVANE_NO_PACING=1
    exec python3 "$ROOT/bench/exec_stamp.py" "$RUN/exec.ns" ./orvane >"$RUN/stdout.txt" 2>"$RUN/stderr.txt"
  ) &
  GAME_PID=$!
  echo "mode $1" >"$RUN/marks.txt"
  wait_frames 1
  local deadline=$((SECONDS + 30))
  until awk '$3 == 0 {found=1} END {exit !found}' "$RUN/frames.log"; do
    [ "$SECONDS" -le "$deadline" ] || fail "the opening card never faded in"
    sleep 0.05
  done
  WIN="$(xdotool search --name '^Orvane$' | head -n 1)"
  [ -n "$WIN" ] || fail "no game window"

  # Waiting for the click that takes the opening card away.
  move $((W / 2)) $((H / 2))
  measure card
  click $((W / 2)) $((H / 2))
  # shellcheck disable=SC2046
  click $(point start)

  # The human to move: the pointer moves over empty squares, so each frame runs the pick; then
  # it rests there, waiting to click.
  # shellcheck disable=SC2046
  move $(point modern e4)
  # shellcheck disable=SC2046
  measure_moving modern $(point modern e4)
  measure modern_waiting
  menu 1 3
  # shellcheck disable=SC2046
  move $(point classic e4)
  # shellcheck disable=SC2046
  measure_moving classic $(point classic e4)
  menu 1 2
  # shellcheck disable=SC2046
  move $(point flat e4)
  # shellcheck disable=SC2046
  measure_moving flat $(point flat e4)
  # Back in "3D Modern", shadows and reflections off (the menu stays open for the second).
  menu 1 4
  menu 1 0
  # shellcheck disable=SC2046
  click $(point item 1 1)
  # shellcheck disable=SC2046
  click $(point title 1)
  # shellcheck disable=SC2046
  move $(point modern e4)
  # shellcheck disable=SC2046
  measure_moving plain $(point modern e4)
  menu 1 0
  # shellcheck disable=SC2046
  click $(point item 1 1)
  # shellcheck disable=SC2046
  click $(point title 1)

  # A new game of the computer against itself at level 5 (White from human: five clicks,
  # Black from level 3: two), so one side or the other is thinking.
  menu 0 0
  local click_count before
  for click_count in 1 2 3 4 5; do
    # shellcheck disable=SC2046
    click $(point side1)
  done
  for click_count in 1 2; do
    # shellcheck disable=SC2046
    click $(point side2)
  done
  before=$(game_threads)
  # shellcheck disable=SC2046
  click $(point start)
  deadline=$((SECONDS + 30))
  until [ "$(game_threads)" -gt "$before" ]; do
    [ "$SECONDS" -le "$deadline" ] || fail "the computer never started thinking"
    sleep 0.02
  done
  # shellcheck disable=SC2046
  measure_moving thinking $(point modern e4)
  echo "threads_before $before" >>"$RUN/marks.txt"

  echo "hwm $(awk '/^VmHWM:/ {print $2}' "/proc/$GAME_PID/status")" >>"$RUN/marks.txt"
  # Held until the game has gone: the tick reads the key while it is down.
  xdotool keydown Escape
  deadline=$((SECONDS + 30))
  while kill -0 "$GAME_PID" 2>/dev/null; do
    [ "$SECONDS" -le "$deadline" ] || fail "the game did not end after Escape"
    sleep 0.1
  done
  xdotool keyup Escape
  wait "$GAME_PID" || fail "the game ended with code $?"
  GAME_PID=""
}

for run in $(seq "$RUNS"); do
  run_game paced "$run"
  run_game unpaced "$run"
done

python3 "$ROOT/bench/game_table.py" "$OUT" "$PACK" "$(getconf CLK_TCK)" "$(nproc)" \
  "$(grep -E '^CMAKE_BUILD_TYPE:' "$BUILD/CMakeCache.txt" | cut -d= -f2)"
