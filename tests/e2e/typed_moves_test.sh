#!/usr/bin/env bash
# Two humans play a whole game by typed moves, to mate: Enter opens the line by the move list,
# the keys go to it, Enter plays. Spellings of every kind are taken (coordinates, SAN in either
# case, a check mark); a move the rules refuse is said on the line and nothing is played;
# Escape closes the line without quitting. The record holds exactly the moves typed and
# pgn-extract reads it, and the result is said in words over the board.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/play_lib.sh"
start_xvfb 1280x1024
play_two_humans_flat
park

# The line's place, in the overlay's 1024-unit layout scaled to the window: under the
# information windows at the right (their stack ends 279 units down), two panels 26 high.
LINE_X=$((PLAY_W * 766 / 1024)) LINE_Y=$((PLAY_W * 287 / 1024)) LINE_W=$((PLAY_W * 250 / 1024)) LINE_H=$((PLAY_W * 52 / 1024))
# The second panel, clear of the first one's lower edge and shadow.
MSG_Y=$((LINE_Y + PLAY_W * 32 / 1024)) MSG_H=$((PLAY_W * 18 / 1024))
line_sum() { region_sum "$LINE_X" "$LINE_Y" "$LINE_W" "$LINE_H"; }
message_sum() { region_sum "$LINE_X" "$MSG_Y" "$LINE_W" "$MSG_H"; }

# type_move TEXT MOVES: Enter, the text, Enter; waits until the frame log counts MOVES moves.
type_move() {
  xdotool key Return
  xdotool type -- "$1"
  xdotool key Return
  frame_log_has "\$9 >= $2" 30 || fail "the typed move $1 was not played; last frames: $(tail -n 2 "$FRAME_LOG")"
}

# A refused move: said on the line's second panel, nothing played; Escape closes the line
# (its place looks as before it opened) and the game goes on.
empty="$(line_sum)"
no_message="$(message_sum)"
xdotool key Return
wait_picture_not "$empty" "$LINE_X" "$LINE_Y" "$LINE_W" "$LINE_H" 30 || fail "Enter opened no line"
[ "$(message_sum)" = "$no_message" ] || fail "a message showed before any move was tried"
xdotool type "Nf6"
xdotool key Return
wait_picture_not "$no_message" "$LINE_X" "$MSG_Y" "$LINE_W" "$MSG_H" 30 || fail "nothing was said of Nf6"
[ "$(last_frame 9)" = 0 ] || fail "an illegal typed move was played"
import -window "$WIN" "$E2E_WORK/refused.png"
xdotool key Escape
deadline=$((SECONDS + 30))
until [ "$(line_sum)" = "$empty" ]; do
  [ "$SECONDS" -le "$deadline" ] || fail "Escape left the line open"
  sleep 0.1
done
kill -0 "$GAME_PID" || fail "Escape on the line ended the game"

type_move e2e4 1
type_move E5 2
type_move Bc4 3
type_move nc6 4
type_move qh5 5
type_move Nf6 6
type_move "Qxf7#" 7
wait_record ' 4\. Qxf7# 1-0' 10 "the mate"
park
wait_glides_end
import -window "$WIN" "$E2E_WORK/mate.png"

escape_and_exit
check_pgn
moves="$(extracted_moves | sed -E 's/^.*\] (1\. )/\1/; s/ *$//')"
[ "$moves" = "1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qxf7# 1-0" ] || fail "pgn-extract read: $moves"
echo "typed moves: ok"
