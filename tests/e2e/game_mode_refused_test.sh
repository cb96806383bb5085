#!/usr/bin/env bash
# A mode switch asked for (ORVANE_MODE_SWITCH=1) to a size the display does not offer is no
# dead end: the game covers the screen at the desktop's own mode, the display keeps its mode,
# and stderr says so in one line. A display that gives no window at all (SDL's dummy driver has
# no OpenGL) ends the start with exactly one "SHUTDOWN ERROR" naming our settings program.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/screen_lib.sh"
start_xvfb 1280x1024
prepare_game_folder
write_settings "$E2E_WORK/ZKT.cfg" 0 1 5 1 7   # full screen 1600x1200: not offered
screen_before="$(xdpyinfo | awk '/dimensions:/{print $2}')"
ORVANE_MODE_SWITCH=1 start_game
id="$(game_window "after the refused switch")"
wait_window_size "$id" 1280 1024 "after the refused switch"
[ "$(xdpyinfo | awk '/dimensions:/{print $2}')" = "$screen_before" ] || fail "the display's mode changed"
[ "$(grep -c . "$E2E_WORK/stderr.txt")" = 1 ] || fail "expected exactly one message: $(cat "$E2E_WORK/stderr.txt")"
grep -qx "The display offers no 1600x1200 mode; full screen at the desktop's own mode instead." \
  "$E2E_WORK/stderr.txt" || fail "wrong message: $(cat "$E2E_WORK/stderr.txt")"
close_game "$id" "after the refused switch"

: >"$E2E_WORK/stderr.txt"
rm -f "$E2E_WORK/GamesPlayed.PGN"
SDL_VIDEODRIVER=dummy start_game
wait_exit "$GAME_PID" "the game on a display that gives no window"; code="$EXIT_CODE"
[ "$code" != 0 ] || fail "a failed start exited with 0"
[ "$(grep -c . "$E2E_WORK/stderr.txt")" = 1 ] || fail "expected exactly one message: $(cat "$E2E_WORK/stderr.txt")"
grep -qx "SHUTDOWN ERROR: Video mode not supported, try running config first" "$E2E_WORK/stderr.txt" \
  || fail "wrong message: $(cat "$E2E_WORK/stderr.txt")"
[ ! -e "$E2E_WORK/GamesPlayed.PGN" ] || fail "the record file was touched by a start that failed"
echo "mode refused: ok"
