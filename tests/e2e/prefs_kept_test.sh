#!/usr/bin/env bash
# The player's choices kept between runs, by real X events: the marble board, the flat view,
# White the computer at level 2 against Black a human, 3+2. The game quits from its card and
# starts again: the same board and card on the screen, 3:00 on both clocks, and the choices in
# "Preferences.txt" beside "ZKT.cfg". Two moves then carry the control and the clocks, with
# the increments added, into the record.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/play_lib.sh"
start_xvfb 1280x1024
start_play 0

click_at $((PLAY_W / 2)) $((PLAY_H / 2)) "the opening card"
menu_command 1 2 '"2D View"'
menu_command 1 5 '"Change Board"'      # wood -> marble; the menu stays open
click_at 20 $((PLAY_H - 20)) "the click that closes the menu"
for _ in 1 2; do
  # shellcheck disable=SC2046
  click_at $(point side1) "side 1's player button"   # human -> level 1 -> level 2
done
for _ in 1 2 3; do
  # shellcheck disable=SC2046
  click_at $(point side2) "side 2's player button"   # level 3 -> 4 -> 5 -> human
done
for _ in 1 2 3 4 5 6; do
  # shellcheck disable=SC2046
  click_at $(point timecontrol) "the time control"   # 30+0 -> 60+0 -> 90+30 -> none -> 1+0 -> 3+0 -> 3+2
done
park
flat_board
# The card and the clock window as this run shows them (the pointer parked, nothing glides).
read -r CX CY <<<"$(point side1)"
CARD_X=$((CX - 60)) CARD_Y=$((CY - 60)) CARD_W=200 CARD_H=150
card_sum() { region_sum "$CARD_X" "$CARD_Y" "$CARD_W" "$CARD_H"; }
clock_sum() { region_sum $((PLAY_W - 160)) 22 160 26; }
wait_glides_end
BOARD_BEFORE="$(board_sum)" CARD_BEFORE="$(card_sum)" CLOCK_BEFORE="$(clock_sum)"
# With the card up no game is in progress: Escape quits at once.
escape_and_exit
grep -qx 'board = 3' "$E2E_WORK/Preferences.txt" || fail "the board is not kept: $(cat "$E2E_WORK/Preferences.txt")"
grep -qx 'time control = 180+2' "$E2E_WORK/Preferences.txt" || fail "the time control is not kept"

# The second run: its opening card goes, and what stood before stands again.
: >"$FRAME_LOG"
start_game
WIN="$(game_window "at the second start")"
black="$(convert -size 80x80 xc:black -depth 8 rgb:- | md5sum | cut -c1-32)"
wait_picture_not "$black" "$((PLAY_W / 2 - 40))" "$((PLAY_H / 2 - 40))" 80 80 30 || fail "no opening card"
click_at $((PLAY_W / 2)) $((PLAY_H / 2)) "the opening card"
park
deadline=$((SECONDS + 30))
until [ "$(board_sum)" = "$BOARD_BEFORE" ] && [ "$(card_sum)" = "$CARD_BEFORE" ] && [ "$(clock_sum)" = "$CLOCK_BEFORE" ]; do
  [ "$SECONDS" -le "$deadline" ] || {
    import -window "$WIN" "$E2E_WORK/second.png"
    fail "the second run does not show the board, card and clocks of the first (board $( [ "$(board_sum)" = "$BOARD_BEFORE" ] && echo same || echo differs), card $( [ "$(card_sum)" = "$CARD_BEFORE" ] && echo same || echo differs), clocks $( [ "$(clock_sum)" = "$CLOCK_BEFORE" ] && echo same || echo differs))"
  }
  sleep 0.1
done

# The computer opens; Black answers.
# shellcheck disable=SC2046
click_at $(point start) "the start button"
wait_record '\[White "Computer Level 2"\] \[Black "Human"\] \[TimeControl "180\+2"\]' 20 "the game header"
frame_log_has '$9 == 1 && $7 == 0' 60 || fail "the computer's first move never stood"
wait_glides_end
# Black, the only human, plays from the bottom of the board.
play_move flat-black e7 e5
wait_record_text '\{\[%clk [0-9:]+\]\}.*\{\[%clk [0-9:]+\]\}' 20 "the two clock comments"
# White's clock did not run before its first move: 3:00 and the increment. Black's ran, and
# gained the increment too.
clocks="$(grep -o '%clk [0-9:]*' "$E2E_WORK/GamesPlayed.PGN" | cut -d' ' -f2 | tr '\n' ' ')"
read -r white_clock black_clock <<<"$clocks"
[ "$white_clock" = 0:03:02 ] || fail "White's clock after its move is $white_clock, not 0:03:02"
case "$black_clock" in
  0:03:0[0-2] | 0:02:[0-5][0-9]) ;;
  *) fail "Black's clock after its move is $black_clock" ;;
esac
escape_and_exit
check_pgn
echo "PASS"
