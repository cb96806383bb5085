# Shared helpers for the end-to-end scripts. Source it after setting BUILD="$1". Each script
# works in a temporary folder of its own and stops what it started on exit.
set -euo pipefail
# start_xvfb SIZE: a private X server of that size, so a test can choose which modes the
# display offers.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"

E2E_WORK="$(mktemp -d "${TMPDIR:-/tmp}/orvane-e2e.XXXXXX")"
# Every process the script starts carries this mark, so a process number the system has since
# given to another process (numbers come round again quickly on a busy machine) is never
# signalled: another test's game would take the signal as a request to quit.
export ORVANE_E2E_MARK="${E2E_WORK##*/}"
# The processes a script starts (the game, the dialog), stopped before anything they may hold
# open goes.
E2E_PIDS=()
# File systems mounted inside the working folder, unmounted once those processes have ended.
E2E_MOUNTS=()

# ours PID: a running process this script started (a child that has ended, reaped or not, is
# no longer one).
ours() { grep -qzx "ORVANE_E2E_MARK=$ORVANE_E2E_MARK" "/proc/$1/environ" 2>/dev/null; }

# stop_processes: each started process still running is asked to end, killed when it has not
# within 10 s (a hung one never reads the request), and reaped.
stop_processes() {
  local pid i
  for pid in "${E2E_PIDS[@]:-}"; do [ -n "$pid" ] && ours "$pid" && { kill "$pid" 2>/dev/null || true; }; done
  for pid in "${E2E_PIDS[@]:-}"; do
    [ -n "$pid" ] || continue
    for ((i = 0; i < 100; i++)); do ours "$pid" || break; sleep 0.1; done
    ! ours "$pid" || kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  E2E_PIDS=()
}

# The exit trap: processes first, then the mounts, the X server and the folder. Whatever cannot
# be undone fails the script, also one that passed or was skipped.
e2e_cleanup() {
  local status=$? problems="" mount
  stop_processes
  for mount in "${E2E_MOUNTS[@]:-}"; do
    [ -n "$mount" ] || continue
    umount "$mount" || problems="$problems; $mount could not be unmounted"
  done
  E2E_MOUNTS=()
  stop_xvfb
  rm -rf "$E2E_WORK" || true
  [ ! -e "$E2E_WORK" ] || problems="$problems; $E2E_WORK could not be removed"
  if [ -n "$problems" ]; then
    echo "FAIL: cleaning up${problems}" >&2
    exit 1
  fi
  exit "$status"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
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

# wait_exit PID WHAT [SECONDS]: waits (20 s unless given) for the process to end and fails
# naming WHAT on a hang; sets EXIT_CODE when the process is a child of this script.
wait_exit() {
  for _ in $(seq $((${3:-20} * 10))); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$1" 2>/dev/null && fail "$2 did not end within ${3:-20}s"
  EXIT_CODE=0
  wait "$1" 2>/dev/null || EXIT_CODE=$?
}

# A working folder holding the game and its asset pack, and an engines file naming no engine
# (unless the script wrote one, or set E2E_INSTALLED_ENGINES=1 to be offered those installed),
# so the card's pictures cycle through the human and the computer's levels alone whatever
# engines the machine has installed.
prepare_game_folder() {
  cp "$BUILD/src/shell/orvane" "$E2E_WORK/"
  cp "$BUILD/tools/assetgen/Orvane.ZKT" "$E2E_WORK/" || fail "no asset pack in $BUILD"
  [ -n "${E2E_INSTALLED_ENGINES:-}" ] || [ -e "$E2E_WORK/Engines.txt" ] \
    || printf '# No engines: the card offers the human and the computer.\n' >"$E2E_WORK/Engines.txt"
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

# start_game [ARGS...]: the game in the working folder, with its command-line arguments.
start_game() {
  (cd "$E2E_WORK" && exec ./orvane "$@" >"$E2E_WORK/stdout.txt" 2>"$E2E_WORK/stderr.txt") &
  GAME_PID=$!
  E2E_PIDS+=($GAME_PID)
}

# game_window WHAT: the id of the game's window, waiting up to 30 s; fails naming WHAT and
# showing the game's messages when none appears.
game_window() {
  local id
  id="$(wait_window Orvane 30)"
  [ -n "$id" ] || fail "no game window $1; stderr: $(cat "$E2E_WORK/stderr.txt")"
  echo "$id"
}

# close_game WINDOW WHAT: asks the window to close, as a window manager does, and fails unless
# the game then ends with code 0.
close_game() {
  "$BUILD/tests/support/x_close_window" "$1"
  wait_exit "$GAME_PID" "the game after the close request $2"
  [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after the close request $2"
}
