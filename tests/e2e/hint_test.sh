#!/usr/bin/env bash
# The hint by real X events between two humans in the flat view: after 1.e4 e5, H finds a
# move for White; its squares are filled in the hint's own green (looked for on the
# screenshot), the hinted move is played by two clicks, and the record says "{hint}" on it,
# the hint gone from the board. Then a hint asked and Escape pressed at once: the game ends at
# once with status 0, its analysis thread stopped.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/play_lib.sh"
start_xvfb 1280x1024
play_two_humans_flat
play_move flat e2 e4
play_move flat e7 e5
wait_record ' 1\. e4 +e5 ' 10 "1.e4 e5"
wait_glides_end

# The hint: frame field 10 names its squares once they are drawn.
xdotool windowfocus --sync "$WIN" 2>/dev/null || true
xdotool key h
frame_log_has '$12 != "-"' 60 || fail "no hint was shown; last frames: $(tail -n 3 "$FRAME_LOG" | tr '\n' ' ')"
hint="$(tail -n 8 "$FRAME_LOG" | awk '$12 != "-" {h = $12} END {print h}')"
from="${hint:0:2}" to="${hint:2:2}"
echo "hint: $from -> $to"
park
frame_log_has "\$4 == 20" 30 || fail "the pointer did not move away"
import -window "$WIN" "$E2E_WORK/hint.png"
[ -z "${ORVANE_SHOTS:-}" ] || cp "$E2E_WORK/hint.png" "$ORVANE_SHOTS/hint.png"
# The target square shows the hint's green, which neither a light nor a dark square has.
read -r tx ty < <(point flat "$to")
colour="$(convert "$E2E_WORK/hint.png" -crop 5x5+$((tx - 2))+$((ty - 2)) -resize 1x1\! -depth 8 txt:- | grep -o '([0-9]*,[0-9]*,[0-9]*' | tr -d '(')"
IFS=, read -r r g b <<<"$colour"
echo "hint square $to colour: $r,$g,$b"
[ "$g" -gt $((r + 30)) ] && [ "$g" -gt $((b + 30)) ] || fail "the hint's square $to is not marked in green: $colour"

play_move flat "$from" "$to"
# The move's one comment holds its clock time and the word hint.
wait_record_text " 2\\. [^ ]+ \\{[^}]*\\bhint\\}" 10 "White's hinted move with hint in its comment"
frame_log_has '$12 == "-" && $9 == 3' 30 || fail "the hint stayed after the move"
echo "record: $(tr '\n' ' ' <"$E2E_WORK/GamesPlayed.PGN")"

# A hint asked for Black and Escape at once: the hint goes as the question comes up, and
# Escape again leaves; the fade ends the game, the search stopped.
xdotool key h
xdotool key Escape
frame_log_has '$10 == 1 && $12 == "-"' 30 || fail "Escape during a hint did not end it and ask; last: $(tail -n 1 "$FRAME_LOG")"
xdotool key Escape
wait_exit "$GAME_PID" "the game after Escape during a hint" 30
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after Escape during a hint; stderr: $(cat "$E2E_WORK/stderr.txt")"
check_pgn
echo PASS
