# Shared by the settings tool's end-to-end scripts (sourced, not run).
# The caller passes the build directory as $1; each script runs its own X server.
set -euo pipefail

BUILD="$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
CONFIG_BIN="$BUILD/src/config/config"
CLOSE_WINDOW_BIN="$BUILD/tests/support/x_close_window"
[ -x "$CONFIG_BIN" ] || fail "missing $CONFIG_BIN (build the config target)"

# A private X server (the desktop the tool detects is 1280x1024 unless CONFIG_SCREEN names
# another size), so no other test's windows, pointer moves or load on a shared server reach
# the dialog.
start_xvfb "${CONFIG_SCREEN:-1280x1024}"

# The dialog's layout comes from the tool's own template, so clicks follow any change to it:
# push buttons are named by their role (Ok, Cancel, PresetCompatibility, PresetDesktop,
# PresetPreferred), radio buttons and check boxes by their text.
TEMPLATE="$(dirname "${BASH_SOURCE[0]}")/../../src/config/dialog_template.h"
[ -f "$TEMPLATE" ] || fail "missing $TEMPLATE"
UNIT_X="$(sed -n 's/.*pixelsPerUnitX = \([0-9]*\);.*/\1/p' "$TEMPLATE")"
UNIT_Y="$(sed -n 's/.*pixelsPerUnitY = \([0-9]*\);.*/\1/p' "$TEMPLATE")"
declare -A CONTROL=()
control_pattern='ControlKind::([A-Za-z]+), ControlRole::([A-Za-z]+), [0-9]+, "([^"]*)", ([0-9]+), ([0-9]+), ([0-9]+), ([0-9]+)'
while IFS= read -r line; do
    [[ $line =~ $control_pattern ]] || continue
    case "${BASH_REMATCH[1]}" in
        DefaultButton | Button) CONTROL[${BASH_REMATCH[2]}]="${BASH_REMATCH[*]:4:4}" ;;
        RadioButton | CheckBox) CONTROL[${BASH_REMATCH[3]}]="${BASH_REMATCH[*]:4:4}" ;;
    esac
done <"$TEMPLATE"
[ -n "$UNIT_X" ] && [ -n "$UNIT_Y" ] && [ -n "${CONTROL[Ok]:-}" ] || fail "cannot read $TEMPLATE"

# new_case NAME: a fresh, empty working folder for one scenario; prints its path.
new_case() {
    local dir="$E2E_WORK/$1"
    mkdir -p "$dir"
    echo "$dir"
}

# start_config DIR: runs the tool in DIR; sets CONFIG_PID and CONFIG_WINDOW.
start_config() {
    (cd "$1" && exec "$CONFIG_BIN") &
    CONFIG_PID=$!
    E2E_PIDS+=("$CONFIG_PID")
    CONFIG_WINDOW="$(find_window "$CONFIG_PID" '^ZKTConfig$')"
}

# find_window PID TITLE_REGEX: waits (at most 20 s) for a visible window of that process.
find_window() {
    local id
    id="$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -n 1)" ||
        true
    [ -n "$id" ] || fail "no window \"$2\" of process $1 appeared"
    echo "$id"
}

# press NAME...: clicks the centre of each named control of the dialog.
press() {
    local name x y w h
    for name in "$@"; do
        [ -n "${CONTROL[$name]:-}" ] || fail "unknown control $name"
        read -r x y w h <<<"${CONTROL[$name]}"
        xdotool windowraise "$CONFIG_WINDOW"
        timeout 20 xdotool mousemove --sync --window "$CONFIG_WINDOW" \
            $(((x + w / 2) * UNIT_X)) $(((y + h / 2) * UNIT_Y)) click 1 || fail "could not click $name"
        sleep 0.2
    done
}

# keys KEY...: types keys into the focused dialog.
keys() {
    xdotool windowraise "$CONFIG_WINDOW"
    timeout 10 xdotool windowfocus --sync "$CONFIG_WINDOW" || fail "could not focus the dialog"
    xdotool key --delay 150 "$@"
    sleep 0.2
}

# store_bytes FILE BYTE...: writes the bytes, given in hex, to FILE.
store_bytes() {
    local out="" b
    for b in "${@:2}"; do out+="\\x$b"; done
    printf "$out" >"$1"
}

# expect_bytes FILE BYTE...: FILE holds exactly these bytes (hex).
expect_bytes() {
    [ -f "$1" ] || fail "$1 was not written"
    local actual expected="${*:2}"
    actual="$(od -An -v -tx1 "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')"
    [ "$actual" = "$expected" ] || fail "$1 holds [$actual], expected [$expected]"
}

# dialog_case NAME STORED ACTION EXPECTED...: in a fresh folder holding the bytes STORED (hex;
# empty: no file) runs the tool, performs ACTION (press and keys commands, ";" between them),
# checks that the tool ends with code 0 and that ZKT.cfg then holds EXPECTED (hex).
dialog_case() {
    local name="$1" stored="$2" action="$3" dir
    shift 3
    dir="$(new_case "$name")"
    [ -z "$stored" ] || store_bytes "$dir/ZKT.cfg" $stored
    start_config "$dir"
    eval "$action"
    wait_exit "$CONFIG_PID" "config after $action"
    [ "$EXIT_CODE" = 0 ] || fail "config exited with $EXIT_CODE after $action"
    expect_bytes "$dir/ZKT.cfg" "$@"
}

# The bytes (hex) OK writes for the desktop of this X server: its size (one of the first six
# of the table by its index, any other as the desktop entry, 06) and depth through
# xdpyinfo, and refresh "Default" because an X server without a video mode timing (Xvfb)
# reports no refresh rate.
detected_bytes() {
    local size depth res=06 depthIndex=01
    size="$(xdpyinfo | awk '/dimensions:/ {print $2; exit}')"
    depth="$(xdpyinfo | awk '/depth of root window:/ {print $5; exit}')"
    case "$size" in
        640x480) res=00 ;; 800x600) res=01 ;; 1024x768) res=02 ;;
        1152x864) res=03 ;; 1280x1024) res=04 ;; 1600x1200) res=05 ;;
        0x0 | "") res=02 ;;
    esac
    [ "$depth" = 16 ] && depthIndex=00
    echo "01 01 $res 00 00 00 $depthIndex 00 00 00 07 00 00 00"
}
