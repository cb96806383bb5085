#!/usr/bin/env bash
# The camera and the menus by real pointer events while the setup card is up: a right-button
# drag turns the board and leaves the pointer where the drag began, a wheel notch moves the
# camera, "Change Board" changes the board and keeps the menu open, "2D View" flattens it,
# "Clock Off" removes the clock window. Then both sides are set to the computer and play a
# whole game unattended: every move recorded, the result recorded, the labels showing it.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/play_lib.sh"
start_xvfb 1280x1024
start_play 0
click_at $((PLAY_W / 2)) $((PLAY_H / 2)) "the opening card"

# A right drag over the board, right of the card.
move_to 560 400
before="$(window_sum)"
# The press and the motion in one go, so the game reads the motion with the button down.
xdotool mousedown 3 mousemove_relative 40 -20
wait_picture_not "$before" 0 0 "$PLAY_W" "$PLAY_H" 30 \
  || fail "a right drag did not turn the board; last frames: $(tail -n 3 "$FRAME_LOG" | tr '\n' ' ')"
xdotool mouseup 3
[ "$(xdotool getmouselocation | cut -d' ' -f1-2)" = "x:560 y:400" ] \
  || fail "the pointer is at $(xdotool getmouselocation), not where the drag began"

before="$(window_sum)"
xdotool click 4
wait_picture_not "$before" 0 0 "$PLAY_W" "$PLAY_H" 15 || fail "a wheel notch did not move the camera"
wait_glides_end

# "Change Board": the picture changes with the menu still open, so "2D View" is clicked next
# without opening the menu again.
# shellcheck disable=SC2046
click_at $(point title 1) "the Graphics title"
# shellcheck disable=SC2046
move_to $(point item 1 5)
before="$(region_sum 0 240 "$PLAY_W" 240)"
xdotool click 1
wait_picture_not "$before" 0 240 "$PLAY_W" 240 15 || fail '"Change Board" did not change the board'
# shellcheck disable=SC2046
click_at $(point item 1 2) '"2D View"'

# "Clock Off": the clock window at the top right goes.
wait_glides_end
clock="$(region_sum 480 24 150 30)"
menu_command 2 0 '"Clock Off"'
wait_picture_not "$clock" 480 24 150 30 15 || fail '"Clock Off" left the clock window'

# Side 1: human -> computer level 1; side 2: level 3 -> 4 -> 5 -> human -> level 1.
# shellcheck disable=SC2046
click_at $(point side1) "side 1's player button"
for _ in 1 2 3 4; do
  # shellcheck disable=SC2046
  click_at $(point side2) "side 2's player button"
done
# shellcheck disable=SC2046
click_at $(point start) "the start button"
wait_record '\[White "Computer Level 1"\] \[Black "Computer Level 1"\]' 10 "the game header"
wait_record '(1-0|0-1|1/2-1/2)' 600 "the result"

# The labels in the title bar alternate every second between the sides' names and the result.
declare -A seen=()
deadline=$((SECONDS + 5))
while [ "$SECONDS" -le "$deadline" ] && [ "${#seen[@]}" -lt 2 ]; do
  seen["$(region_sum 500 0 140 20)"]=1
  sleep 0.2
done
[ "${#seen[@]}" -ge 2 ] || fail "the labels do not show the result"

escape_and_exit
check_pgn
echo "computer game: $(grep -Eo '(1-0|0-1|1/2-1/2)' "$E2E_WORK/GamesPlayed.PGN") after $(grep -c '^ *[0-9]*\. ' "$E2E_WORK/GamesPlayed.PGN") moves: ok"
