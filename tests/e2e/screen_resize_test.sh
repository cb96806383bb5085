#!/usr/bin/env bash
# A windowed game resized by the window system (xdotool windowsize) to 16:9, 21:9, 5:4 and
# back to 4:3: after each resize a menu is opened and its item clicked where it is drawn (the
# information windows at the right edge change), a move is played by clicks on the squares as
# drawn, and the flat board's squares measure square. Then a window wider than the largest
# texture and a storm of resizes, down to a single pixel, leave a game that draws and plays at
# the size it ends with.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/play_lib.sh"
source "$(dirname "$0")/screen_lib.sh"
start_xvfb 1920x1080
start_two_humans_flat
# shellcheck disable=SC2046
click_at $(point start) "the start button"
wait_record '\[White "Human"\] \[Black "Human"\]' 10 "the game header"

# resize_to W H: the window resized by the window system; returns once the X server shows it
# at that size and the game has drawn a frame begun after that.
resize_to() {
  local from
  xdotool windowsize "$WIN" "$1" "$2"
  wait_window_size "$WIN" "$1" "$2" "resized to $1 x $2"
  PLAY_W="$1" PLAY_H="$2"
  from="$("$X_INPUT" now)"
  frame_log_has "\$1 > $from" 30 || fail "no frame drawn at $1 x $2"
}

# clock_toggled: Windows > Clock clicked on its printed text changes the information windows,
# which stand at the window's right edge at every aspect.
clock_toggled() {
  local region before
  region="$(python3 -c "s = min($PLAY_W / 1024, $PLAY_H / 768); print(int($PLAY_W - 250 * s), int(80 * s), int(240 * s), int(190 * s))")"
  # shellcheck disable=SC2046
  move_to $(point title 2)
  xdotool click 1
  # shellcheck disable=SC2046
  move_to $(point label 2 0)
  # shellcheck disable=SC2086
  before="$(region_sum $region)"
  xdotool click 1
  # shellcheck disable=SC2086
  wait_picture_not "$before" $region 20 || fail "$PLAY_W x $PLAY_H: the clock's item changed nothing at the right edge"
}

moves=(g1 f3 g8 f6 b1 c3 b8 c6)
sizes=("1280 720" "1890 810" "900 720" "1024 768")
for i in 0 1 2 3; do
  # shellcheck disable=SC2086
  resize_to ${sizes[$i]}
  clock_toggled
  play_move flat "${moves[$((2 * i))]}" "${moves[$((2 * i + 1))]}"
  wait_glides_end
  squares_square "$PLAY_W x $PLAY_H"
  echo "$PLAY_W x $PLAY_H: squares $SQUARES"
done
wait_record ' 1\. Nf3 +Nf6 +2\. Nc3 +Nc6' 10 "the four moves"

# A window wider than the largest texture the renderer makes is drawn (the kept pictures give
# way to drawing every frame), then three hundred resizes in one go, a one-pixel window among
# them, ending at 800 x 600.
resize_to 17000 700
storm=()
for i in $(seq 100); do
  storm+=(windowsize "$WIN" $((700 + i * 7)) $((500 + i * 3)) windowsize "$WIN" 1 1 windowsize "$WIN" 1700 $((600 + i)))
done
xdotool "${storm[@]}" windowsize "$WIN" 800 600
resize_to 800 600
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended in the storm"
squares_square "after the storm"
play_move flat e2 e4
wait_record ' 3\. e4' 10 "3.e4 after the storm"
escape_and_exit
[ ! -s "$E2E_WORK/stderr.txt" ] || fail "unexpected messages: $(cat "$E2E_WORK/stderr.txt")"
echo "resized window: ok"
