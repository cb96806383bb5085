#!/usr/bin/env bash
# The game, started without "ZKT.cfg", runs the settings tool that lies beside it, waits for
# it, and opens its window in the mode chosen there.
source "$(dirname "${BASH_SOURCE[0]}")/config_common.sh"
GAME_BIN="$BUILD/src/shell/orvane"
[ -x "$GAME_BIN" ] || fail "missing $GAME_BIN"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-disk}" LIBGL_ALWAYS_SOFTWARE="${LIBGL_ALWAYS_SOFTWARE:-1}"

dir="$(new_case game)"
cp "$GAME_BIN" "$CONFIG_BIN" "$dir/"
# The game's own pack: one without the opening card stops the game before it reads "ZKT.cfg".
cp "$BUILD/tools/assetgen/Orvane.ZKT" "$dir/" || fail "no asset pack in $BUILD"

(cd "$dir" && exec ./orvane) &
GAME_PID=$!
E2E_PIDS+=("$GAME_PID")

CONFIG_PID=""
for _ in $(seq 200); do
    CONFIG_PID="$(pgrep -P "$GAME_PID" -x config || true)"
    [ -n "$CONFIG_PID" ] && break
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended without starting config"
    sleep 0.1
done
[ -n "$CONFIG_PID" ] || fail "the game did not start config"
E2E_PIDS+=("$CONFIG_PID")
CONFIG_WINDOW="$(find_window "$CONFIG_PID" '^ZKTConfig$')"

press "Full Screen" 800x600 Ok
wait_exit "$CONFIG_PID" "config after OK"
read -r -a detected <<<"$(detected_bytes)"
expect_bytes "$dir/ZKT.cfg" 01 00 01 00 00 00 "${detected[@]:6:8}"

GAME_WINDOW="$(find_window "$GAME_PID" '^Orvane$')"
[ "$(window_size "$GAME_WINDOW")" = "800 600" ] || fail "the game's window is $(window_size "$GAME_WINDOW"), expected 800 600"

"$CLOSE_WINDOW_BIN" "$GAME_WINDOW"
wait_exit "$GAME_PID" "the game after its window was closed" 60
[ "$EXIT_CODE" = 0 ] || fail "the game exited with $EXIT_CODE"
echo PASS
