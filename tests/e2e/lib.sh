# Shared helpers for the end-to-end scripts. Source it after setting BUILD="$1".
set -euo pipefail

E2E_WORK="$(mktemp -d /tmp/orvane-e2e.XXXXXX)"
E2E_PIDS=()
e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]:-}"; do [ -n "$pid" ] && kill "$pid" 2>/dev/null || true; done
  rm -rf "$E2E_WORK"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A private X server of the given size, so a test can choose which modes the display offers.
start_xvfb() {
  local size="$1" i
  # -displayfd lets the server pick a free display itself, so parallel tests never share one;
  # -noreset keeps it from resetting (and refusing connections) whenever its last client leaves.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$E2E_WORK/display" >/dev/null 2>&1 &
  E2E_PIDS+=($!)
  for i in $(seq 100); do [ -s "$E2E_WORK/display" ] && break; sleep 0.1; done
  [ -s "$E2E_WORK/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$E2E_WORK/display")"
  for i in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  fail "Xvfb $DISPLAY does not answer"
}

# The id of the first window with this exact name, waiting up to $2 seconds; empty if none.
wait_window() {
  local name="$1" seconds="${2:-20}" i id
  for i in $(seq $((seconds * 10))); do
    id="$(xwininfo -name "$name" 2>/dev/null | awk '/Window id/{print $4}')"
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  return 0
}

window_exists() { xwininfo -name "$1" >/dev/null 2>&1; }

# "WIDTH HEIGHT" of a window's client area.
window_size() {
  xwininfo -id "$1" | awk '/^  Width:/{w=$2} /^  Height:/{h=$2} END{print w, h}'
}

# Presses Return in a message box, as a user confirming it.
dismiss_box() {
  xdotool windowfocus "$1" >/dev/null 2>&1 || true
  xdotool key Return
}

# Waits up to $2 seconds for process $1 (a child of this shell) to end and puts its exit
# code into EXIT_CODE; fails on a hang.
wait_exit() {
  local pid="$1" seconds="${2:-20}" i
  for i in $(seq $((seconds * 10))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      EXIT_CODE=0
      wait "$pid" || EXIT_CODE=$?
      return 0
    fi
    sleep 0.1
  done
  fail "process $pid did not end within ${seconds}s"
}

# A working folder holding the game and a pack with the given files (none: an empty pack).
prepare_game_folder() {
  cp "$BUILD/src/shell/orvane" "$E2E_WORK/"
  if [ -f "$BUILD/tools/assetgen/Orvane.ZKT" ]; then
    cp "$BUILD/tools/assetgen/Orvane.ZKT" "$E2E_WORK/"
  else
    # An empty pack is its entry count alone (zktpack refuses to create one).
    printf '\0\0\0\0' >"$E2E_WORK/Orvane.ZKT"
  fi
}

# Writes a 14-byte settings file: sound fullscreen resolution depth refresh.
write_settings() {
  local path="$1"
  python3 - "$path" "$2" "$3" "$4" "$5" "$6" <<'PY'
import struct, sys
path, sound, full, res, depth, refresh = sys.argv[1], *map(int, sys.argv[2:])
open(path, "wb").write(struct.pack("<BBIII", sound, full, res, depth, refresh))
PY
}

start_game() {
  (cd "$E2E_WORK" && exec ./orvane >"$E2E_WORK/stdout.txt" 2>"$E2E_WORK/stderr.txt") &
  GAME_PID=$!
  E2E_PIDS+=($GAME_PID)
}
