#!/usr/bin/env bash
# A replayed game analysed by real X events: V analyses every position in the background (the
# frame log counts them as they arrive), the graph under the buttons shows White's light area
# at the end, where White is a queen up, and Black's dark one above an even start (looked for
# on the screenshot), a click on the graph's middle shows the middle of the game, the blunder
# shown has its better move marked, "Analyse" asked twice in a row starts over, and a game
# written by --analyse replays with its graph at once. Escape during an analysis ends the game
# with status 0.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/play_lib.sh"
start_xvfb 1280x1024
prepare_game_folder
cp "$(dirname "$0")/games/quiet_blunder.pgn" "$E2E_WORK/games.pgn"

start_play 0 --replay games.pgn
menu_command 1 2 '"2D View"'
park
wait_glides_end
frame_log_has '$14 == 0 && $13 == -1' 30 || fail "the replay did not open at its start without a graph"

xdotool windowfocus --sync "$WIN" 2>/dev/null || true
xdotool key v
# Asked again at once: it starts over, keeping what it found.
xdotool key v
frame_log_has '$13 == 13' 180 || fail "the 13 positions were not all analysed; last frames: $(tail -n 3 "$FRAME_LOG" | tr '\n' ' ')"
park
frame_log_has '$4 == 20' 30 || fail "the pointer did not move away"
import -window "$WIN" "$E2E_WORK/graph.png"
[ -z "${ORVANE_SHOTS:-}" ] || cp "$E2E_WORK/graph.png" "$ORVANE_SHOTS/replay_graph.png"
# White's light area at the end (White a queen up) and Black's dark area above an even start.
read -r gx gy < <(point replaygraph 0.97)
pixel() { convert "$E2E_WORK/graph.png" -crop 1x1+"$1"+"$2" -depth 8 txt:- | grep -o '([0-9]*,[0-9]*,[0-9]*' | tr -d '('; }
IFS=, read -r r g b <<<"$(pixel "$gx" $((gy + 10)))"
[ "$r" -gt 200 ] && [ "$g" -gt 200 ] || fail "White's area is not light at the game's end: $r,$g,$b"
read -r gx0 gy0 < <(point replaygraph 0.03)
IFS=, read -r r g b <<<"$(pixel "$gx0" $((gy0 - 20)))"
[ "$r" -lt 90 ] || fail "Black's area is not dark above an even start: $r,$g,$b"

# A click on the graph's middle: ply 6 of 12 is shown.
# shellcheck disable=SC2046
click_at $(point replaygraph 0.5) "the graph"
frame_log_has '$14 == 6' 30 || fail "a click on the graph's middle did not show ply 6; last: $(tail -n 1 "$FRAME_LOG")"
# Page Down to the blunder (ply 10, 5...Qg5): its better move is marked on the board.
# One press a step, each once the step before it has shown: a press while the last step's
# piece still glides is not a step.
for ply in 7 8 9 10; do
  wait_glides_end
  xdotool key Next
  frame_log_has "\$14 == $ply" 30 || fail "Page Down did not show ply $ply; last: $(tail -n 1 "$FRAME_LOG")"
done
frame_log_has '$14 == 10 && $12 != "-"' 30 || fail "the blunder's better move is not shown; last: $(tail -n 1 "$FRAME_LOG")"
wait_glides_end
xdotool key Escape
wait_exit "$GAME_PID" "the game after Escape" 30
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after Escape; stderr: $(cat "$E2E_WORK/stderr.txt")"

# Written by --analyse, the game replays with its graph at once; Escape mid-analysis.
(cd "$E2E_WORK" && DISPLAY= ./orvane --analyse games.pgn --movetime 50 >analysed.pgn) || fail "--analyse failed"
start_game --replay analysed.pgn
WIN="$(game_window "for the analysed file")"
frame_log_has '$13 == 13 && $14 == 0' 60 || fail "the analysed file's evaluations were not shown"
xdotool windowfocus --sync "$WIN" 2>/dev/null || true
xdotool key Home
frame_log_has '$14 == 0' 30 || fail "Home did not go to the start"
xdotool key v Escape
wait_exit "$GAME_PID" "the game after Escape during an analysis" 30
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after Escape during an analysis"
echo PASS
