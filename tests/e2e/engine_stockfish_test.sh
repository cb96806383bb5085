#!/usr/bin/env bash
# Debian's stockfish as a player, chosen on the new-game card after the computer's levels.
# 1. With no engines file the card offers the installed one: as White it is named in the
#    record by the name it gives itself and thinks, the pointer turning; "New Game" stops it
#    and leaves no process of it behind.
# 2. Set up in the engines file beside the record (a damaged line before it is left out,
#    saying so), it plays Black against a human's clicks in the "3D Modern" view, answering
#    each move as the computer would, also after a takeback; pgn-extract reads the record. "nodestime" makes
#    stockfish count its clock in nodes, so it moves in moments on any machine.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/play_lib.sh"
[ -x /usr/games/stockfish ] || fail "stockfish is not installed (scripts/deps.sh installs it)"
start_xvfb 1280x1024

E2E_INSTALLED_ENGINES=1 start_play 0
[ ! -e "$E2E_WORK/Engines.txt" ] || fail "an engines file was made"
click_at $((PLAY_W / 2)) $((PLAY_H / 2)) "the opening card"
# Side 1: human -> computer levels 1 to 5 -> the first engine installed, stockfish.
for _ in 1 2 3 4 5 6; do
  # shellcheck disable=SC2046
  click_at $(point side1) "side 1's player button"
done
# shellcheck disable=SC2046
click_at $(point start) "the start button"
wait_record '\[White "Stockfish 15[^"]*"\] \[Black "Computer Level 3"\]' 30 "the header naming stockfish"
# At 30 minutes a side stockfish thinks for many seconds: the pointer, at rest, turns meanwhile.
park
pointer="$(region_sum 0 $((PLAY_H - 60)) 60 60)"
[ -z "${SHOT_DIR:-}" ] || import -window "$WIN" "$SHOT_DIR/thinking_1.png"
wait_picture_not "$pointer" 0 $((PLAY_H - 60)) 60 60 30 || fail "the pointer does not turn while stockfish thinks"
[ -z "${SHOT_DIR:-}" ] || import -window "$WIN" "$SHOT_DIR/thinking_2.png"
[ "$(ps -o comm= --ppid "$GAME_PID")" = stockfish ] || fail "stockfish is not the game's child: $(ps -o args= --ppid "$GAME_PID")"
menu_command 0 0 '"New Game"'
children="$(ps -o pid=,stat=,args= --ppid "$GAME_PID" || true)"
[ -z "$children" ] || fail "New Game left the engine behind: $children"
escape_and_exit
# A new player: no record, and none of the first one's kept choices (its White was stockfish).
rm -f "$E2E_WORK/GamesPlayed.PGN" "$E2E_WORK/Preferences.txt"

cat >"$E2E_WORK/Engines.txt" <<'ENGINES'
# name | program and its arguments | options
Broken | "/usr/games/stockfish | Hash=16
Stockfish | /usr/games/stockfish | nodestime=1; Hash=16
ENGINES
start_play 0
click_at $((PLAY_W / 2)) $((PLAY_H / 2)) "the opening card"
grep -q '"Engines.txt", line 2: a quote left open: left out.' "$E2E_WORK/stderr.txt" \
  || fail "the damaged line was not reported: $(cat "$E2E_WORK/stderr.txt")"
# Side 2: computer level 3 -> 4 -> 5 -> Stockfish.
for _ in 1 2 3; do
  # shellcheck disable=SC2046
  click_at $(point side2) "side 2's player button"
done
[ -z "${SHOT_DIR:-}" ] || import -window root "$SHOT_DIR/engine_card.png"
# shellcheck disable=SC2046
click_at $(point start) "the start button"
wait_record '\[White "Human"\] \[Black "Stockfish [0-9][^"]*"\]' 30 "the header naming stockfish by its id name"

play_move modern e2 e4
wait_record ' 1\. e4 +[a-hNBRQKO][^ ]* ' 60 "stockfish's first answer"
wait_glides_end
[ -z "${SHOT_DIR:-}" ] || import -window root "$SHOT_DIR/engine_game.png"
# No black piece can stand on f3 after one move.
play_move modern g1 f3
wait_record ' 2\. Nf3 +[a-hNBRQKO][^ ]* *$' 60 "stockfish's second answer"
wait_glides_end
# Taken back, stockfish's answer and the move before it go; the move played instead is
# answered from the position as it stands again.
xdotool key BackSpace
wait_record ' 1\. e4 +[a-hNBRQKO][^ ]* *$' 30 "the takeback of 2.Nf3 and its answer"
wait_glides_end
play_move modern b1 c3
wait_record ' 2\. Nc3 +[a-hNBRQKO][^ ]* *$' 60 "stockfish's answer after the takeback"
[ "$(xdotool getwindowname "$WIN")" = Orvane ] || fail "the title says $(xdotool getwindowname "$WIN")"

escape_and_exit
check_pgn
grep -q '^\[Black "Stockfish 15' "$E2E_WORK/extracted.pgn" || fail "pgn-extract's copy does not name stockfish"
echo "stockfish game: $(tr '\n' ' ' <"$E2E_WORK/GamesPlayed.PGN" | grep -Eo '1\. .*'): ok"
