#!/usr/bin/env bash
# The game benchmark: runs the real `orvane` under a private Xvfb with Mesa's software renderer
# (llvmpipe) at 1024 x 768 windowed, sound on through SDL's disk driver, drives it with real
# pointer and key events (xdotool) through the opening card, the setup card, the Graphics menu
# and a move against the computer, then through glides and a camera turn in a game of two humans,
# and prints tables of medians over several runs.
#
#   bash bench/game_bench.sh [BUILD] [RUNS]     (defaults: build, 3)
#   BENCH_SECONDS=S  length of each measuring window (default 3; the camera turn lasts S + 2)
#   BENCH_KEEP=1     keeps the run folders (frame logs, marks, a picture of a failure)
#   BENCH_PEERS=0    leaves out the peer programs even when they are installed
#   BENCH_SCREEN=WxH full screen (at the desktop's mode) on a screen of that size, the floor's
#                    window that size too, and no peers (they run at 1024 x 768); unset: the
#                    game windowed at 1024 x 768 on a 1280 x 1024 screen
#
# Build first, release type (the default RelWithDebInfo):
#   cmake --build build -j2 --target orvane orvane_asset_pack gl_floor xcount motion_shots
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
#
# Motion. The camera turns under a right drag held for BENCH_SECONDS + 2 seconds: one xdotool
# process sends a relative XTEST pointer motion of 4 pixels every 20 ms; the game turns once with
# reflections and shadows and once without them. Glides: six moves of a
# game between two humans, clicked square by square; the frame log's GLIDE column tells the
# frames that drew a piece gliding. Processor per frame is the process's utime + stime
# (/proc/PID/stat) over the window divided by the frames drawn in it.
#
# X requests are counted by bench/xcount.c, preloaded (LD_PRELOAD) into every program measured:
# it stands between Xlib, SDL and the GL driver and libxcb, through which every request passes
# (Xlib hands xcb_writev its buffered requests with their number; xcb-level code sends each with
# xcb_send_request*), and counts a round trip per reply waited for. Its counts live in a file the
# script reads while the program runs. It also counts the pictures a program puts on its window
# (XPutImage, XShmPutImage and their xcb forms): llvmpipe under Xvfb presents every frame so, and
# that is how the frames of the peers, which have no frame log, are counted.
#
# The floor: bench/gl_floor.cpp, a minimal SDL2 + OpenGL program (a 1024 x 768 window, one
# 512 x 512 texture, a lit, textured, depth-tested, stencilled quad drawn continuously) run in
# the same session; the game's memory is reported as its peak (VmHWM) above the floor's.
#
# Moving frames may be drawn at a reduced scale (src/render/adaptive_scale.h): the frame log's
# SCALE column gives the scale of each frame's scene, and the table its median in each motion
# window. tests/gl/motion_shots (when built) draws a turning frame at each scale the game takes
# at the benchmark's size beside the full frame of the same camera, and the table gives their
# structural similarity (kept as PNG pictures in shots/ with BENCH_KEEP=1).
#
# Peers: when the Debian packages brutalchess and dreamchess are installed (/usr/games; `bash
# scripts/deps.sh --bench` installs them), each run
# also measures them, interleaved with the game's runs, and the table gives Orvane / peer ratios.
# brutalchess: 1024 x 768, reflections and shadows on; two humans for the camera turn (its right
# drag turns it too), the computer's random player against itself for glides. dreamchess:
# 1024 x 768, "New Game" and "Start Game" by the Return key (a human against its engine), then
# the same drag with the middle button, which turns its camera (its right button opens a menu). A peer's first picture, frames and X requests come from the preload's
# counts; its memory is its own VmHWM (the engine process of dreamchess apart).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
RUNS="${2:-3}"
GAME="$BUILD/src/shell/orvane"
PACK="$BUILD/tools/assetgen/Orvane.ZKT"
POINT="$ROOT/tests/e2e/screen_point.py"
W=1024
H=768
FULL=0
XVFB_SIZE=1280x1024
if [ -n "${BENCH_SCREEN:-}" ]; then
  W="${BENCH_SCREEN%x*}" H="${BENCH_SCREEN#*x}" FULL=1 XVFB_SIZE="$BENCH_SCREEN"
fi
MEASURE_SECONDS="${BENCH_SECONDS:-3}"
FLOOR="$BUILD/bench/gl_floor"
XCOUNT="$BUILD/bench/libxcount.so"
for file in "$GAME" "$PACK" "$FLOOR" "$XCOUNT"; do
  [ -f "$file" ] || { echo "missing $file: cmake --build $BUILD -j2 --target orvane orvane_asset_pack gl_floor xcount" >&2; exit 1; }
done
PEERS=()
if [ "${BENCH_PEERS:-1}" != 0 ] && [ "$FULL" = 0 ]; then
  for peer in brutalchess dreamchess; do
    [ -x "/usr/games/$peer" ] && PEERS+=("$peer")
  done
fi

source "$ROOT/scripts/xvfb.sh"
OUT="$(mktemp -d /tmp/orvane-bench.XXXXXX)"
GAME_PID=""
cleanup() {
  if [ -n "$GAME_PID" ]; then kill "$GAME_PID" 2>/dev/null || true; fi
  stop_xvfb
  if [ -n "${BENCH_KEEP:-}" ]; then echo "run folders kept in $OUT" >&2; else rm -rf "$OUT"; fi
}
trap cleanup EXIT
start_xvfb "$XVFB_SIZE"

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

# The preload's counts: X requests, round trips, pictures put.
xcounts() { od -An -t u8 -v -N 24 "$RUN/xcount.bin" 2>/dev/null | tr -s ' \n' ' ' || echo "0 0 0"; }
# When the first picture was put (the preload's fourth word, realtime ns).
first_picture_at() { od -An -t u8 -v -j 24 -N 8 "$RUN/xcount.bin" 2>/dev/null | tr -d ' \n'; }
pictures() { xcounts | awk '{print $3 + 0}'; }

# The game's peak resident memory so far, noted after each part of the run (where the peak falls).
note_peak() { echo "peak_after_$1 $(awk '/^VmHWM:/ {print $2}' "/proc/$GAME_PID/status")" >>"$RUN/marks.txt"; }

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

# motion NAME: the line of a motion window from a mark taken by motion_start.
motion_start() { M0="$(frames) $(cpu_ticks) $EPOCHREALTIME $(xcounts)"; }
motion_end() {
  echo "motion $1 $M0 $(frames) $(cpu_ticks) $EPOCHREALTIME $(xcounts)" >>"$RUN/marks.txt"
}

# turn X Y [BUTTON [NAME]]: a drag with BUTTON (default 3, the right) from (X, Y), the pointer
# moving right 4 pixels every 20 ms, held for BENCH_SECONDS + 2 seconds; the window (NAME, default
# turning) starts once the drag has begun.
turn() {
  local button=${3:-3}
  local steps=$(((MEASURE_SECONDS + 2) * 50)) chain=() step
  for ((step = 0; step < steps; step++)); do chain+=(mousemove_relative 4 0 sleep 0.02); done
  move "$1" "$2"
  xdotool mousedown "$button"
  sleep 0.3
  [ -z "${BENCH_KEEP:-}" ] || import -window root "$RUN/turn-start.png"
  motion_start
  xdotool "${chain[@]}"
  motion_end "${4:-turning}"
  [ -z "${BENCH_KEEP:-}" ] || import -window root "$RUN/turn-end.png"
  xdotool mouseup "$button"
  settle
}

# click_seen X Y: a click once a frame has drawn (and picked) the pointer there, so the click
# acts on that square on a busy machine too.
click_seen() {
  local deadline=$((SECONDS + 30))
  xdotool mousemove --window "$WIN" "$1" "$2"
  until tail -n 4 "$RUN/frames.log" | awk -v x="$1" -v y="$2" '$4 == x && $5 == y {found = 1} END {exit !found}'; do
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
    [ "$SECONDS" -le "$deadline" ] || fail "no frame drew the pointer at $1,$2"
    sleep 0.05
  done
  xdotool click 1
  settle
}

# glide VIEW FROM TO: a human's move by two clicks; returns after the frame log shows the glide
# over (a frame with a gliding piece, then one without).
glide() {
  local view=$1 before deadline
  # shellcheck disable=SC2046
  click_seen $(point "$view" "$2")
  before=$(frames)
  # shellcheck disable=SC2046
  click_seen $(point "$view" "$3")
  deadline=$((SECONDS + 30))
  until awk -v from="$before" 'NR > from && $7 == 1 {g = 1} NR > from && g && $7 == 0 {done = 1} END {exit !done}' \
    "$RUN/frames.log"; do
    [ "$SECONDS" -le "$deadline" ] || fail "the glide $2-$3 never ended"
    sleep 0.05
  done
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
# Reflections and shadows both switched over: the Graphics menu stays open after the first, and
# a click on its title closes it after the second.
# shellcheck disable=SC2046
toggle_effects() { menu 1 0; click $(point item 1 1); click $(point title 1); }

run_game() {
  RUN="$OUT/run-$1-$2"
  mkdir -p "$RUN"
  cp "$GAME" "$PACK" "$RUN/"
  # No engines set up: the card's player buttons cycle through the game's own players only.
  : >"$RUN/Engines.txt"
  # ZKT.cfg: sound on, windowed at 1024 x 768 (or full screen), 32 bits, 60 Hz.
  python3 -c 'import struct,sys; open(sys.argv[1],"wb").write(struct.pack("<BBIII",1,int(sys.argv[2]),2,1,0))' \
    "$RUN/ZKT.cfg" "$FULL"
  local pacing=""
  [ "$1" = paced ] || pacing=1
  LAUNCHED=$EPOCHREALTIME
  (
    cd "$RUN"
    export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
    export ORVANE_FRAME_LOG="$RUN/frames.log"
    export LD_PRELOAD="$XCOUNT" XCOUNT_FILE="$RUN/xcount.bin"
    [ -z "$pacing" ] || export ORVANE_NO_PACING=1
    exec python3 "$ROOT/bench/exec_stamp.py" "$RUN/exec.ns" ./orvane >"$RUN/stdout.txt" 2>"$RUN/stderr.txt"
  ) &
  GAME_PID=$!
  echo "mode $1" >"$RUN/marks.txt"
  first_picture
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
  note_peak card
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
  note_peak modern
  menu 1 3
  # shellcheck disable=SC2046
  move $(point classic e4)
  # shellcheck disable=SC2046
  measure_moving classic $(point classic e4)
  note_peak classic
  menu 1 2
  # shellcheck disable=SC2046
  move $(point flat e4)
  # shellcheck disable=SC2046
  measure_moving flat $(point flat e4)
  note_peak flat
  # Back in "3D Modern", shadows and reflections off.
  menu 1 4
  toggle_effects
  # shellcheck disable=SC2046
  move $(point modern e4)
  # shellcheck disable=SC2046
  measure_moving plain $(point modern e4)
  note_peak plain
  toggle_effects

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
  note_peak thinking

  # A new game of two humans (each side from level 5 to human: one click), in "3D Modern" with
  # reflections and shadows: six glides, then the camera turns. (Black's back rank stands behind
  # its pawns as seen from here, so Black moves pawns.)
  menu 0 0
  # shellcheck disable=SC2046
  click $(point side1)
  # shellcheck disable=SC2046
  click $(point side2)
  # shellcheck disable=SC2046
  click $(point start)
  motion_start
  glide modern e2 e4
  glide modern e7 e5
  glide modern g1 f3
  glide modern d7 d6
  glide modern b1 c3
  glide modern h7 h6
  motion_end glides
  note_peak glides
  # shellcheck disable=SC2046
  turn $(point modern d4)
  # The same turn with reflections and shadows off: what the scene costs without its effects.
  toggle_effects
  # shellcheck disable=SC2046
  turn $(point modern d4) 3 turning_plain

  echo "hwm $(awk '/^VmHWM:/ {print $2}' "/proc/$GAME_PID/status")" >>"$RUN/marks.txt"
  # The game is in progress: Escape asks "Leave the game?" (the frame log's tenth field), and
  # Escape again leaves.
  xdotool key Escape
  deadline=$((SECONDS + 30))
  until tail -n 1 "$RUN/frames.log" | awk '$10 == 1 {found = 1} END {exit !found}'; do
    [ "$SECONDS" -le "$deadline" ] || fail "Escape did not ask to leave the game"
    sleep 0.1
  done
  xdotool key Escape
  while kill -0 "$GAME_PID" 2>/dev/null; do
    [ "$SECONDS" -le "$deadline" ] || fail "the game did not end after Escape"
    sleep 0.1
  done
  wait "$GAME_PID" || fail "the game ended with code $?"
  GAME_PID=""
}

# first_picture: until the preload has counted the program's first picture; records the time
# from the launch to the moment the preload noted it: for the peers and the floor from the
# script's launch stamp, for the game from its exec, after exec_stamp.py's interpreter started.
first_picture() {
  local deadline=$((SECONDS + 120))
  until [ "$(pictures)" -gt 0 ]; do
    kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended"
    [ "$SECONDS" -le "$deadline" ] || fail "no picture within 120 s"
    sleep 0.02
  done
  # The preload notes the moment itself (realtime ns); this loop only waits for it. The game
  # counts from its own exec (exec_stamp.py), the others from their launch.
  local launched="$LAUNCHED"
  if [ -s "$RUN/exec.ns.realtime" ]; then launched="$(cat "$RUN/exec.ns.realtime")"; fi
  echo "first_picture $(awk -v a="$launched" -v b="$(first_picture_at)" 'BEGIN {print b / 1e9 - a}')" >>"$RUN/marks.txt"
}

# settled: until the program's resident memory has stopped growing for 2 s (loading done).
settled() {
  local last=0 now still=0 deadline=$((SECONDS + 120))
  while [ "$still" -lt 4 ]; do
    kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended"
    [ "$SECONDS" -le "$deadline" ] || fail "still loading after 120 s"
    sleep 0.5
    now=$(awk '/^VmRSS:/ {print int($2 / 1024)}' "/proc/$GAME_PID/status")
    if [ "$now" = "$last" ]; then still=$((still + 1)); else still=0; fi
    last=$now
  done
}

# launch NAME PROGRAM ARGS...: a program other than the game, under the preload, in a run
# folder of its own with its own home (the peers write their settings there).
launch() {
  RUN="$OUT/$1"
  shift
  mkdir -p "$RUN/home"
  LAUNCHED=$EPOCHREALTIME
  (
    cd "$RUN"
    export HOME="$RUN/home" PATH="/usr/games:$PATH"
    export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
    export LD_PRELOAD="$XCOUNT" XCOUNT_FILE="$RUN/xcount.bin"
    exec "$@" >"$RUN/stdout.txt" 2>"$RUN/stderr.txt"
  ) &
  GAME_PID=$!
  echo "mode $(basename "$RUN")" >"$RUN/marks.txt"
  first_picture
  settled
  WIN="$(xdotool search --pid "$GAME_PID" 2>/dev/null | head -n 1)"
  [ -n "$WIN" ] || fail "no window"
}

# finish: the peak memory of the program and of its children, then the program ended.
finish() {
  local child children=0
  for child in $(cat "/proc/$GAME_PID/task/"*/children 2>/dev/null); do
    children=$((children + $(awk '/^VmHWM:/ {print $2}' "/proc/$child/status" 2>/dev/null || echo 0)))
  done
  echo "hwm $(awk '/^VmHWM:/ {print $2}' "/proc/$GAME_PID/status")" >>"$RUN/marks.txt"
  echo "children_hwm $children" >>"$RUN/marks.txt"
  for child in $(cat "/proc/$GAME_PID/task/"*/children 2>/dev/null); do kill "$child" 2>/dev/null || true; done
  kill "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=""
}

run_floor() {
  launch "floor-$1" "$FLOOR" 0 "$W" "$H"
  motion_start
  sleep "$MEASURE_SECONDS"
  motion_end floor
  finish
}

run_brutalchess() {
  launch "brutalchess-$1" /usr/games/brutalchess -z 1024x768 -l human human
  turn 512 400
  finish
  launch "brutalchess-glides-$1" /usr/games/brutalchess -z 1024x768 -l random random
  motion_start
  sleep $((MEASURE_SECONDS + 2))
  motion_end glides
  finish
}

run_dreamchess() {
  launch "dreamchess-$1" /usr/games/dreamchess -W 1024 -H 768
  move 512 384
  xdotool key Return
  settle
  xdotool key Return
  settled
  # Its camera turns under a middle drag (the right button opens its game menu).
  turn 512 400 2
  finish
}

for run in $(seq "$RUNS"); do
  run_game paced "$run"
  run_floor "$run"
  for peer in "${PEERS[@]}"; do "run_$peer" "$run"; done
  run_game unpaced "$run"
done

SHOTS="$BUILD/tests/motion_shots"
if [ -x "$SHOTS" ]; then
  mkdir -p "$OUT/shots"
  LIBGL_ALWAYS_SOFTWARE=1 "$SHOTS" "$OUT/shots" "$W" "$H" >"$OUT/ssim.txt" || fail "motion_shots failed"
fi

python3 "$ROOT/bench/game_table.py" "$OUT" "$PACK" "$(getconf CLK_TCK)" "$(nproc)" \
  "$(grep -E '^CMAKE_BUILD_TYPE:' "$BUILD/CMakeCache.txt" | cut -d= -f2)" \
  "$([ "$FULL" = 1 ] && echo "${W}x$H full screen" || echo "${W}x$H windowed")"
