#!/usr/bin/env bash
# Without "ZKT.cfg" the game runs the settings tool that lies beside it and waits for it:
#  - no tool: "Error executing config program" / "WAIT FOR CONFIG ERROR", then the defaults
#    (full screen 1024x768), and no settings file is created;
#  - a tool that writes a windowed 640x480 file: the game opens with that mode.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
start_xvfb 1024x768
prepare_game_folder

start_game
box="$(wait_window "WAIT FOR CONFIG ERROR" 30)"
[ -n "$box" ] || fail "no WAIT FOR CONFIG ERROR box; stderr: $(cat "$E2E_WORK/stderr.txt")"
grep -qx "WAIT FOR CONFIG ERROR: Error executing config program" "$E2E_WORK/stderr.txt" || fail "wrong message"
dismiss_box "$box"
id="$(game_window "with the defaults")"
[ "$(window_size "$id")" = "1024 768" ] || fail "default mode gave $(window_size "$id")"
close_game "$id" "with the defaults"
[ ! -e "$E2E_WORK/ZKT.cfg" ] || fail "the game created ZKT.cfg itself"

# A settings tool that takes its time, then writes a windowed 640x480 file.
cat >"$E2E_WORK/config" <<'TOOL'
#!/usr/bin/env bash
sleep 1
printf '\000\000\000\000\000\000\001\000\000\000\007\000\000\000' > ZKT.cfg
TOOL
chmod +x "$E2E_WORK/config"
: >"$E2E_WORK/stderr.txt"
start_game
id="$(game_window "after the tool ran")"
[ "$(window_size "$id")" = "640 480" ] || fail "the tool's mode was not used: $(window_size "$id")"
close_game "$id" "after the tool ran"
[ ! -s "$E2E_WORK/stderr.txt" ] || fail "unexpected messages: $(cat "$E2E_WORK/stderr.txt")"
echo "config hand-over: ok"
