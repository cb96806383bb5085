#!/usr/bin/env bash
# A human plays White against the computer with the mouse: the opening card goes at the first
# click, side 2's player button is cycled to computer level 1, the start button begins the
# game, 1.e4 is clicked in the "3D Modern" view and 2.a4 in the flat view, the computer answers
# both; Escape fades out and ends the game with 0; the record holds the header and the moves
# and pgn-extract reads them (the record ends the left game with "*"); the computer's move sounds from the left while the mouse is there.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/play_lib.sh"
start_xvfb 1280x1024
start_play 1

# shellcheck disable=SC2046
click_at $((PLAY_W / 2)) $((PLAY_H / 2)) "the opening card"
# Computer level 3 -> 4 -> 5 -> human -> level 1.
for _ in 1 2 3 4; do
  # shellcheck disable=SC2046
  click_at $(point side2) "side 2's player button"
done
# shellcheck disable=SC2046
click_at $(point start) "the start button"
wait_record '\[White "Human"\] \[Black "Computer Level 1"\]' 10 "the game header"

play_move modern e2 e4
wait_record ' 1\. e4 ' 10 "1.e4"
# The computer's move sounds from where the mouse is: at the left edge.
xdotool mousemove --window "$WIN" 0 $((PLAY_H / 2))
wait_record ' 1\. e4 +[a-hNBRQKO][^ ]* ' 60 "the computer's first answer"
# Once its glide has ended the earlier sounds are over; what follows is measured.
wait_glides_end
audio_from="$(stat -c %s "$E2E_WORK/audio.raw")"

menu_command 1 2 '"2D View"'
play_move flat a2 a4
wait_record ' 2\. a4 ' 10 "2.a4"
xdotool mousemove --window "$WIN" 0 $((PLAY_H / 2))
wait_record ' 2\. a4 +[a-hNBRQKO][^ ]* ' 60 "the computer's second answer"
# Its glide ends and its sound plays after the record shows the move.
wait_glides_end

escape_and_exit
check_pgn
extracted_moves | grep -Eq '(^| )1\. e4 [^ ]+ 2\. a4 [^ ]+' || fail "pgn-extract read other moves: $(cat "$E2E_WORK/extracted.pgn")"
grep -q '^\[Event "Game 1 of this session"\]$' "$E2E_WORK/GamesPlayed.PGN" || fail "no Event tag"
grep -q '^\[Date "' "$E2E_WORK/GamesPlayed.PGN" || fail "no Date tag"
# After the first answer both move sounds came with the mouse at the left: 2.a4 clicked on
# the a-file, the answer with the mouse at the left edge.
python3 "$(dirname "$0")/audio_balance.py" "$E2E_WORK/audio.raw" "$audio_from" \
  || fail "the move sound was not louder on the left"
echo "human game: ok"
