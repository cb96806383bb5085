#!/usr/bin/env bash
# Engines that misbehave, chosen on the card for Black against a human playing White by clicks:
# one that never answers "uci", one that dies in the middle of the game, one that answers with
# an illegal move. Each time the window's title and stderr say what happened, the engine is
# stopped (no process of it is left, not even a zombie), Black becomes a human, the game goes
# on by clicks and its record keeps every move; pgn-extract reads the three games.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/play_lib.sh"
FAKES="$(cd "$(dirname "$0")/../fake_engines" && pwd)"
start_xvfb 1280x1024
cat >"$E2E_WORK/Engines.txt" <<ENGINES
Hangs | $FAKES/hangs.sh
Fickle | $FAKES/crashes_later.sh
Cheater | $FAKES/illegal_move.sh
ENGINES

# no_engine_left: the game has no child process, running or dead and unreaped.
no_engine_left() {
  local children
  children="$(ps -o pid=,stat=,args= --ppid "$GAME_PID" || true)"
  [ -z "$children" ] || fail "the game still has child processes: $children"
}
# choose_black CLICKS: that many clicks on Black's picture, then the start button.
choose_black() {
  for ((i = 0; i < $1; i++)); do
    # shellcheck disable=SC2046
    click_at $(point side2) "side 2's player button"
  done
  # shellcheck disable=SC2046
  click_at $(point start) "the start button"
}
human_now() { echo "Orvane - $1 (Black) stopped: $2. Black is played by a human now."; }

start_play 0
click_at $((PLAY_W / 2)) $((PLAY_H / 2)) "the opening card"
menu_command 1 2 '"2D View"'

# 1. Silent from the start: after 10 s without "uciok" the game begins between two humans.
choose_black 3   # computer level 3 -> 4 -> 5 -> Hangs
message="$(human_now Hangs 'it did not answer "uci"')"
wait_title "$message" 60
wait_record '\[White "Human"\] \[Black "Human"\]' 20 "the first game's header"
no_engine_left
play_move flat e2 e4
play_move flat e7 e5
wait_record ' 1\. e4 +e5 ' 10 "the first game's moves"

# 2. Dies after its first move: the second move is Black's human's.
menu_command 0 0 '"New Game"'
choose_black 7   # human -> levels 1 to 5 -> Hangs -> Fickle
wait_record '\[Black "Fickle 1\.0"\]' 20 "the second game's header, naming the engine by its own name"
wait_title Orvane 10
play_move flat e2 e4
wait_record '\[Black "Fickle 1\.0"\] +\[TimeControl "[^"]*"\] +1\. e4 +e5 ' 30 "the engine's answer"
wait_glides_end
# The note's place in the game's own title bar, between the menus and the labels.
NOTE="240 2 230 16"
# shellcheck disable=SC2086  # a region: four numbers
bar="$(region_sum $NOTE)"
play_move flat g1 f3
wait_title "$(human_now 'Fickle 1.0' 'it ended')" 30
# shellcheck disable=SC2086
wait_picture_not "$bar" $NOTE 30 || fail "the game's title bar does not show the note"
[ -z "${SHOT_DIR:-}" ] || import -window root "$SHOT_DIR/engine_fault.png"
no_engine_left
play_move flat b8 c6
wait_record '\[Black "Fickle 1\.0"\] +\[TimeControl "[^"]*"\] +1\. e4 +e5 +2\. Nf3 +Nc6 ' 10 "the second game's moves"

# 3. An illegal answer: refused, and Black's human plays instead.
menu_command 0 0 '"New Game"'
choose_black 8   # human -> levels 1 to 5 -> Hangs -> Fickle -> Cheater
wait_record '\[Black "Cheater"\]' 20 "the third game's header"
play_move flat e2 e4
wait_title "$(human_now Cheater 'its move e7e4 is illegal here')" 30
no_engine_left
play_move flat e7 e5
wait_record '\[Black "Cheater"\] +\[TimeControl "[^"]*"\] +1\. e4 +e5 ' 10 "the third game's moves"

escape_and_exit
for name in Hangs 'Fickle 1.0' Cheater; do
  grep -qF "$name (Black) stopped: " "$E2E_WORK/stderr.txt" || fail "stderr does not tell of $name: $(cat "$E2E_WORK/stderr.txt")"
done
check_pgn
[ "$(grep -c '^\[Event ' "$E2E_WORK/extracted.pgn")" = 3 ] || fail "pgn-extract did not read three games"
echo "misbehaving engines: the game went on each time: ok"
