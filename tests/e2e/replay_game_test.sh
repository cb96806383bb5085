#!/usr/bin/env bash
# Replaying a game the test has just played, by real X events. Two humans play six plies in the
# flat view (a capture and a check among them), the board's picture kept after each; New Game
# ends the game. "Replay Game" lists it on the chooser card, a click on its row replays it, and
# Page Down / Page Up / Home / End and the step buttons show exactly the board pictures of the
# game as it was played. Board clicks move nothing during the replay, and the record gains
# nothing from the replay to the end of the run.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/play_lib.sh"
start_xvfb 1280x1024
play_two_humans_flat

flat_board

park
wait_glides_end
played=("$(board_sum)")
plies=("e2 e4" "d7 d5" "e4 d5" "g8 f6" "f1 b5" "c7 c6")
records=(' 1\. e4' ' 1\. e4 +d5' ' 2\. exd5' ' 2\. exd5 +Nf6' ' 3\. Bb5\+' ' 3\. Bb5\+ +c6')
for i in "${!plies[@]}"; do
  # shellcheck disable=SC2086
  play_move flat ${plies[$i]}
  wait_record "${records[$i]} *\$" 30 "ply $((i + 1))"
  park
  wait_glides_end
  played+=("$(board_sum)")
  [ "${played[$i]}" != "${played[$((i + 1))]}" ] || fail "the board did not change with ply $((i + 1))"
done

menu_command 0 0 '"New Game"'
wait_record ' 3\. Bb5\+ +c6 +\* ' 10 "the unfinished marker of the game"
cp "$E2E_WORK/GamesPlayed.PGN" "$E2E_WORK/record-before-replay.pgn"

menu_command 0 2 '"Replay Game"'
# shellcheck disable=SC2046
click_at $(point replayrow 0) "the game's row on the chooser card"
park
wait_glides_end
[ "$(board_sum)" = "${played[0]}" ] || fail "the replay did not open on the game's start"

# expect_board PLY WHAT: until the board shows the picture it had after PLY plies.
expect_board() {
  local deadline=$((SECONDS + 30))
  while [ "$SECONDS" -le "$deadline" ]; do
    [ "$(board_sum)" = "${played[$1]}" ] && return 0
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended; stderr: $(cat "$E2E_WORK/stderr.txt")"
    sleep 0.1
  done
  import -window "$WIN" "$E2E_WORK/replay-fail.png"
  fail "$2: the board never showed ply $1 as played"
}

# Keys, one step a press; a press during a glide lands it first.
for ply in 1 2 3 4; do
  xdotool key Next
  expect_board "$ply" "Page Down to ply $ply"
  wait_glides_end
done
xdotool key Prior
expect_board 3 "Page Up"
xdotool key End
expect_board 6 "End"
xdotool key Home
expect_board 0 "Home"

# Clicks on the board move nothing in a replay: the picture stays that of the start. Such a
# click changes nothing on screen, so no frame follows it; the pointer's next step, a pixel
# aside on the same square, draws the frame that shows the click was handled.
click_idle() {
  local clicks x y
  read -r x y <<<"$(point flat "$1")"
  move_to "$x" "$y"
  clicks="$(tail -n 1 "$FRAME_LOG" | awk '{print $6}')"
  "$X_INPUT" click 1 >/dev/null || fail "could not click"
  move_to $((x + 1)) "$y"
  frame_log_has "\$6 > $clicks" 30 || fail "the click on $1 was not handled"
}
click_idle e2
click_idle e4
park
wait_glides_end
[ "$(board_sum)" = "${played[0]}" ] || fail "a board click changed the replayed position"

# The step buttons: forward twice, back once, end, start.
step_button() {
  # shellcheck disable=SC2046
  click_at $(point replaybutton "$1") "step button $1"
  park
}
step_button 2
expect_board 1 "the forward button"
wait_glides_end
step_button 2
expect_board 2 "the forward button again"
wait_glides_end
step_button 1
expect_board 1 "the back button"
step_button 3
expect_board 6 "the end button"
step_button 0
expect_board 0 "the start button"

escape_and_exit
cmp -s "$E2E_WORK/GamesPlayed.PGN" "$E2E_WORK/record-before-replay.pgn" \
  || fail "the record changed during the replay: $(diff "$E2E_WORK/record-before-replay.pgn" "$E2E_WORK/GamesPlayed.PGN")"
echo "replay_game: ok"
