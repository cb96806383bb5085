#!/usr/bin/env bash
# A 1+0 game between two humans with "Flag falls" on, by real X events: White moves, Black
# lets its minute run out and loses on time. The record ends 1-0 with the termination tag, and
# pgn-extract reads it. (About a minute of the clock's own time.)
BUILD="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/play_lib.sh"
start_xvfb 1280x1024
start_two_humans_flat
for _ in 1 2 3 4; do
  # shellcheck disable=SC2046
  click_at $(point timecontrol) "the time control"   # 30+0 -> 60+0 -> 90+30 -> none -> 1+0
done
# shellcheck disable=SC2046
click_at $(point flagfalls) '"Flag falls"'
start_humans_game
wait_record '\[TimeControl "60\+0"\]' 5 "the time control"
play_move flat e2 e4
wait_record_text '1\. e4 \{\[%clk 0:01:00\]\}' 10 "White's move and clock"
# Black's minute runs from the end of White's glide.
wait_record_text '\[Termination "time forfeit"\].*1\. e4 \{\[%clk 0:01:00\]\} 1-0' 120 "Black's loss on time"
# The game is over: Escape quits without asking.
escape_and_exit
check_pgn
grep -q '^\[Termination "time forfeit"\]' "$E2E_WORK/extracted.pgn" || fail "pgn-extract lost the termination tag"
echo "PASS"
