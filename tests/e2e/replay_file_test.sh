#!/usr/bin/env bash
# "orvane --replay FILE [N]" with a PGN file written here as other programs write them: CRLF
# lines, comments in braces and after semicolons, clock times, NAGs, a variation, "..." move
# numbers. Bad arguments end the program with a message before any window opens. Game 2 is
# replayed straight from the start of the program: the board steps to its tenth move, Play From
# Here opens the new-game card, the human plays on against the computer (level 1), and the
# record's one game starts from the position by SetUp and FEN and is read by pgn-extract.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/play_lib.sh"

foreign="$E2E_WORK/foreign.pgn"
python3 - "$foreign" <<'PY'
import sys
games = [
    """[Event "Club night"]
[Site "Somewhere"]
[Date "2025.03.01"]
[Round "1"]
[White "First, Player"]
[Black "Second, Player"]
[Result "1/2-1/2"]

1. d4 {[%clk 0:10:00]} d5 {[%clk 0:10:00]} 2. c4 e6 3. Nc3 Nf6 1/2-1/2""",
    """[Event "Rapid"]
[Site "Elsewhere"]
[Date "2025.04.02"]
[Round "2"]
[White "Third, Player"]
[Black "Fourth, Player"]
[Result "*"]

; a comment line before the moves
1. e4 {[%clk 0:14:58]} e5 {[%clk 0:14:57]} 2. Nf3 $1 {[%clk 0:14:50]} 2... Nc6
{[%clk 0:14:40]} 3. Bb5 (3. Bc4 Bc5 4. c3) 3... a6 4. Ba4 Nf6 5. O-O Be7 6. Re1
b5 7. Bb3 d6 8. c3 O-O 9. h3 Nb8 10. d4 Nbd7 {the tenth move} 11. c4 c6 12. cxb5
axb5 *""",
]
with open(sys.argv[1], "w", newline="") as f:
    f.write("\r\n\r\n".join(g.replace("\n", "\r\n") for g in games) + "\r\n")
PY

# Refused before a window opens: a missing file, a game number the file does not hold, junk.
prepare_game_folder
for args in "--replay $E2E_WORK/missing.pgn" "--replay $foreign 3" "--replay $foreign 0" "--replay $foreign two" \
            "--replay"; do
  # shellcheck disable=SC2086
  status=0
  (cd "$E2E_WORK" && DISPLAY= ./orvane $args >out.txt 2>err.txt) || status=$?
  [ "$status" != 0 ] || fail "orvane $args ended with status 0"
  [ -s "$E2E_WORK/err.txt" ] || fail "orvane $args said nothing on stderr"
  echo "orvane $args -> $status: $(cat "$E2E_WORK/err.txt")"
done
[ ! -e "$E2E_WORK/GamesPlayed.PGN" ] || [ ! -s "$E2E_WORK/GamesPlayed.PGN" ] || fail "a refused start wrote the record"

start_xvfb 1280x1024
start_play 0 --replay foreign.pgn 2
# The clock window shows the file's first times, not a running clock.
menu_command 1 2 '"2D View"'
flat_board
park
wait_glides_end

# Twenty plies, each press waiting for the board to change: after 10...Nbd7 White is to move.
for ply in $(seq 1 20); do
  before="$(board_sum)"
  xdotool key Next
  wait_picture_not "$before" "$BX" "$BY" "$BW" "$BH" 30 || fail "Page Down did not show ply $ply"
done
wait_glides_end
import -window "$WIN" "$E2E_WORK/ply20.png"
[ ! -s "$E2E_WORK/GamesPlayed.PGN" ] || fail "the replay wrote to the record: $(cat "$E2E_WORK/GamesPlayed.PGN")"

before="$(board_sum)"
xdotool key p
# The new-game card: White stays human, Black becomes the computer at level 1
# (level 3 -> 4 -> 5 -> human -> level 1).
wait_picture_not "$before" "$BX" "$BY" "$BW" "$BH" 30 || fail "P did not open the new-game card"
for _ in 1 2 3 4; do
  # shellcheck disable=SC2046
  click_at $(point side2) "side 2's player button"
done
# shellcheck disable=SC2046
click_at $(point start) "the start button"
fen='r1bq1rk1/2pnbppp/p2p1n2/1p2p3/3PP3/1BP2N1P/PP3PP1/RNBQR1K1 w - - 0 11'
wait_record "\[SetUp \"1\"\] *\[FEN \"$fen\"\]" 10 "the header of the game played on"
play_move flat b1 d2
wait_record ' 11\. Nbd2 +[a-hNBRQKO][^ ]*' 60 "the computer's answer to 11.Nbd2"
wait_glides_end
escape_and_exit

check_pgn
[ "$(grep -c '^\[Event ' "$E2E_WORK/GamesPlayed.PGN")" = 1 ] || fail "the record holds more than the game played on"
grep -q "^\[FEN \"$fen\"\]" "$E2E_WORK/extracted.pgn" || fail "pgn-extract lost the FEN: $(cat "$E2E_WORK/extracted.pgn")"
extracted_moves | grep -Eq '11\. Nbd2 [a-hNBRQKO][^ ]* \*' \
  || fail "pgn-extract read other moves: $(cat "$E2E_WORK/extracted.pgn")"
echo "replay_file: ok"
