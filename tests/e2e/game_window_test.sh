#!/usr/bin/env bash
# A windowed settings file opens "Orvane" with exactly the requested client area; a window
# manager's close request ends the game with 0, appending three line feeds to the record.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
start_xvfb 1280x1024
prepare_game_folder
write_settings "$E2E_WORK/ZKT.cfg" 0 0 1 1 7   # no sound, windowed, 800x600, 32 bits, driver refresh
printf 'earlier game\n' >"$E2E_WORK/GamesPlayed.PGN"
start_game
id="$(game_window "on the first run")"
[ "$(window_size "$id")" = "800 600" ] || fail "client area is $(window_size "$id"), expected 800 600"
sleep 1
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended on its own"
close_game "$id" "on the first run"
[ "$(od -An -c "$E2E_WORK/GamesPlayed.PGN" | tr -s ' ')" = "$(printf 'earlier game\n\n\n\n' | od -An -c | tr -s ' ')" ] \
  || fail "record file is: $(od -c "$E2E_WORK/GamesPlayed.PGN")"
[ ! -s "$E2E_WORK/stderr.txt" ] || fail "unexpected messages: $(cat "$E2E_WORK/stderr.txt")"

# A second run appends again, also with no game played.
start_game
id="$(game_window "on the second run")"
close_game "$id" "on the second run"
[ "$(wc -c <"$E2E_WORK/GamesPlayed.PGN")" = 19 ] || fail "second run did not append three line feeds"
echo "game window: ok"
