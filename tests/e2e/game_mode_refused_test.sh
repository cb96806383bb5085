#!/usr/bin/env bash
# A full-screen mode the display does not offer: exactly one "SHUTDOWN ERROR" box and no
# game window; the game ends (non-zero) once the box is confirmed.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
start_xvfb 1280x1024
prepare_game_folder
write_settings "$E2E_WORK/ZKT.cfg" 0 1 5 1 7   # full screen 1600x1200: not offered
start_game
box="$(wait_window "SHUTDOWN ERROR" 30)"
[ -n "$box" ] || fail "no SHUTDOWN ERROR box; stderr: $(cat "$E2E_WORK/stderr.txt")"
window_exists Orvane && fail "a game window exists next to the error box"
dismiss_box "$box"
wait_exit "$GAME_PID" "the game after its box"; code="$EXIT_CODE"
[ "$code" != 0 ] || fail "a failed start exited with 0"
[ "$(grep -c . "$E2E_WORK/stderr.txt")" = 1 ] || fail "expected exactly one message: $(cat "$E2E_WORK/stderr.txt")"
grep -qx "SHUTDOWN ERROR: Video mode not supported, try running CONFIG.EXE first" "$E2E_WORK/stderr.txt" \
  || fail "wrong message: $(cat "$E2E_WORK/stderr.txt")"
[ ! -e "$E2E_WORK/GamesPlayed.PGN" ] || fail "the record file was touched by a start that failed"
echo "mode refused: ok"
