#!/usr/bin/env bash
# Escape by real X events: with a menu open it closes the menu; during a game it asks, a click
# stays, Escape again leaves. The next start offers "Continue": the game comes back with its
# two moves, two more are played, and pgn-extract reads one game of four moves.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/play_lib.sh"
start_xvfb 1280x1024
play_two_humans_flat
play_move flat e2 e4
play_move flat e7 e5
wait_glides_end

# The Graphics menu's items lie over the left of the board.
park
menu_sum() { region_sum 0 22 240 130; }
closed="$(menu_sum)"
# shellcheck disable=SC2046
click_at $(point title 1) "the Graphics title"
park
wait_picture_not "$closed" 0 22 240 130 10 || fail "the Graphics menu did not open"
xdotool key Escape
deadline=$((SECONDS + 20))
until [ "$(menu_sum)" = "$closed" ]; do
  [ "$SECONDS" -le "$deadline" ] || fail "Escape did not close the menu"
  kill -0 "$GAME_PID" 2>/dev/null || fail "Escape with a menu open ended the game"
  sleep 0.1
done
[ "$(last_frame 10)" = 0 ] || fail "Escape with a menu open asked to leave"

press_escape_until 10 1 'ask "Leave the game?"'
# A click stays: the question goes, the game goes on.
click_at 20 $((PLAY_H - 20)) "the click on the question"
frame_log_has '$10 == 0' 10 || fail "a click did not take the question away"
kill -0 "$GAME_PID" 2>/dev/null || fail "a click on the question ended the game"
press_escape_until 10 1 "ask again"
xdotool key Escape
wait_exit "$GAME_PID" "the game after the second Escape" 30
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after leaving"
tr '\n' ' ' <"$E2E_WORK/GamesPlayed.PGN" | grep -Eq '1\. e4 .* e5 .*\*' \
  || fail "the game was not left unfinished: $(cat "$E2E_WORK/GamesPlayed.PGN")"

# The next start offers the game back.
: >"$FRAME_LOG"
start_game
WIN="$(game_window "at the second start")"
frame_log_has '$11 == 1' 30 || fail "no Continue offered"
click_at $((PLAY_W / 2)) $((PLAY_H / 2)) "the opening card"
# shellcheck disable=SC2046
click_at $(point continue) '"Continue"'
frame_log_has '$9 == 2 && $11 == 0' 20 || fail "the game did not come back with its two moves"
play_move flat d2 d4
play_move flat e5 d4
escape_and_exit
check_pgn
games="$(grep -c '^\[Event ' "$E2E_WORK/extracted.pgn")"
[ "$games" = 1 ] || fail "the record holds $games games, not one: $(cat "$E2E_WORK/GamesPlayed.PGN")"
moves="$(extracted_moves | sed -E 's/\[[^]]*\]//g; s/[0-9]+\.//g' | tr -s ' ' | sed -E 's/^ //')"
[ "$moves" = "e4 e5 d4 exd4 * " ] || fail "pgn-extract read the moves as '$moves': $(cat "$E2E_WORK/extracted.pgn")"
echo "PASS"
