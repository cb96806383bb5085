#!/usr/bin/env bash
# Taking moves back with "Take Back" and Backspace, by real X events. Against the computer (level 1): three
# moves each answered, two takebacks leave the first move and its answer, a different second
# move is answered. Then, between two humans, a mate is taken back and the game goes on. The
# record holds exactly the moves that stand, each abandoned game ends with "*", and
# pgn-extract reads it all.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/play_lib.sh"
start_xvfb 1280x1024
start_play 1

# The record, flattened to one line, ends with REGEX (extended) within 30 s.
# Then the glide is over: the board takes clicks and keys again.
wait_record_ends() {
  wait_record "$1 *\$" 30 "$2"
  wait_glides_end
}

click_at $((PLAY_W / 2)) $((PLAY_H / 2)) "the opening card"
for _ in 1 2 3 4; do
  # shellcheck disable=SC2046
  click_at $(point side2) "side 2's player button"   # level 3 -> 4 -> 5 -> human -> level 1
done
# shellcheck disable=SC2046
click_at $(point start) "the start button"
wait_record '\[Black "Computer Level 1"\]' 10 "the game header"
# The flat view puts every square where the clicks aim.
menu_command 1 2 '"2D View"'

# Level 1 answers at random, so White's moves must stay legal whatever it plays: with d2 and f2
# still covered after 2.Nf3 no answer can give check, and no black piece reaches c4 or the
# bishop's path in two moves (2.d4 let 2...Qa5+ or 2...Bb4+ refuse a third move); after
# a king gone to f7 the bishop gives check.
answer='[a-hNBRQKO][^ ]*'
play_move flat e2 e4
wait_record_ends " 1\. e4 +$answer" "the answer to 1.e4"
play_move flat g1 f3
wait_record_ends " 2\. Nf3 +$answer" "the answer to 2.Nf3"
play_move flat f1 c4
wait_record_ends " 3\. Bc4\+? +$answer" "the answer to 3.Bc4"

menu_command 0 1 '"Take Back"'
wait_record_ends " 2\. Nf3 +$answer" "the first takeback (3.Bc4 and its answer gone)"
xdotool key BackSpace
wait_record_ends " 1\. e4 +$answer" "the second takeback (2.Nf3 and its answer gone)"
first_answer="$(record_moves | grep -Eo " 1\. e4 +$answer" | awk '{print $3}' \
  | sed 's/[+]/\\+/g')"

play_move flat b1 c3
wait_record_ends " 1\. e4 +$first_answer +2\. Nc3 +$answer" "the answer to 2.Nc3"

# A new game between two humans: level 1 -> 2 -> 3 -> 4 -> 5 -> human.
menu_command 0 0 '"New Game"'
wait_record ' 2\. Nc3 +[^ ]+ +\* ' 10 "the unfinished marker of the left game"
for _ in 1 2 3 4 5; do
  # shellcheck disable=SC2046
  click_at $(point side2) "side 2's player button"
done
# shellcheck disable=SC2046
click_at $(point start) "the start button"
wait_record 'Game 2 of this session.*\[Black "Human"\]' 10 "the second game's header"

play_move flat f2 f3
wait_record_ends ' 1\. f3' "1.f3"
play_move flat e7 e5
wait_record_ends ' 1\. f3 +e5' "1...e5"
play_move flat g2 g4
wait_record_ends ' 2\. g4' "2.g4"
play_move flat d8 h4
wait_record_ends ' 2\. g4 +Qh4# 0-1' "the mate"
xdotool key BackSpace
wait_record_ends ' 2\. g4' "the mate taken back"
play_move flat b8 c6
wait_record_ends ' 2\. g4 +Nc6' "Black's other move after the takeback"
xdotool key BackSpace
wait_record_ends ' 2\. g4' "a takeback between humans"

escape_and_exit
check_pgn
moves="$(extracted_moves)"
echo "$moves" | grep -Eq "1\. e4 $first_answer 2\. Nc3 $answer \*" \
  || fail "pgn-extract read other moves in the first game: $moves"
echo "$moves" | grep -Eq '1\. f3 e5 2\. g4 \*' || fail "pgn-extract read other moves in the second game: $moves"
grep -q 'Qh4#' "$E2E_WORK/GamesPlayed.PGN" && fail "the mate taken back is still in the record"
echo "takeback: ok"
