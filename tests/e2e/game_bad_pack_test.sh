#!/usr/bin/env bash
# A missing or damaged "Orvane.ZKT" stops the game before any window, with a box naming the
# file and a non-zero exit, never a crash.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
start_xvfb 1280x1024
cp "$BUILD/src/shell/orvane" "$E2E_WORK/"
write_settings "$E2E_WORK/ZKT.cfg" 0 0 0 1 7

check_refused() {
  local what="$1"
  : >"$E2E_WORK/stderr.txt"
  start_game
  local box
  box="$(wait_window "SHUTDOWN ERROR" 30)"
  [ -n "$box" ] || fail "$what: no error box; stderr: $(cat "$E2E_WORK/stderr.txt")"
  window_exists Orvane && fail "$what: a game window was created"
  grep -q '"Orvane.ZKT"' "$E2E_WORK/stderr.txt" || fail "$what: the message does not name the pack"
  dismiss_box "$box"
  local code
  wait_exit "$GAME_PID" "$what: the game after its box"
  code="$EXIT_CODE"
  [ "$code" = 1 ] || fail "$what: exit code $code (a crash or success)"
}

check_refused "missing pack"
printf 'xy' >"$E2E_WORK/Orvane.ZKT"
check_refused "two-byte pack"
printf 'data\377\377\377\377' >"$E2E_WORK/Orvane.ZKT"
check_refused "trailer claiming 2^32-1 entries"
echo "bad pack: ok"
