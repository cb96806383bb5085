#!/usr/bin/env bash
# Two humans in the flat view: White's a-pawn walks to the last row capturing on the way and
# promotes to a knight by a click on that choice in the chooser.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/play_lib.sh"
start_xvfb 1280x1024
start_two_humans_flat
# shellcheck disable=SC2046
click_at $(point start) "the start button"
wait_record '\[White "Human"\] \[Black "Human"\]' 10 "the game header"

moves=(a2 a4 b7 b5 a4 b5 a7 a6 b5 a6 c8 b7 a6 b7 b8 c6 b7 b8)
# A glide blocks picking until it ends, so each move waits for the one before to land (the
# chooser opens when the last pawn's glide ends).
for ((i = 0; i < ${#moves[@]}; i += 2)); do
  play_move flat "${moves[i]}" "${moves[i + 1]}"
  wait_glides_end
done
# shellcheck disable=SC2046
click_at $(point chooser 2) "the knight in the chooser"
wait_record ' 5\. b8=N ' 10 "the promotion to a knight"

escape_and_exit
check_pgn
echo "promotion: ok"
