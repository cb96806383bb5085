#!/usr/bin/env bash
# The X server going away while the "Couldn't load the model" box is up ends the game within
# seconds. The box runs in a forked child while the models' read-ahead worker runs in the
# parent; the child, ended by the lost display, must not wait for that worker (its condition
# variable, say, which the worker was waiting on when the child was made). Run a few times, as
# what the worker is doing at that moment varies.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
start_xvfb 1280x1024
prepare_game_folder
write_settings "$E2E_WORK/ZKT.cfg" 0 0 1 1 7   # no sound, windowed, 800x600
# A model loaded late, the new-game card, no longer begins as a model file: when its box comes
# up, the read-ahead worker is parsing the models after it or waiting for room to hold them.
python3 - "$E2E_WORK/Orvane.ZKT" GameSelect.ms3d <<'PY'
import struct, sys
path, wanted = sys.argv[1], sys.argv[2].lower()
with open(path, "r+b") as f:
    size = f.seek(0, 2)
    f.seek(size - 4)
    count = struct.unpack("<I", f.read(4))[0]
    f.seek(size - 4 - 264 * count)
    offset = 0
    for _ in range(count):
        record = f.read(264)
        name = record[:256].split(b"\0")[0].decode("latin-1").lower()
        length = struct.unpack("<I", record[260:264])[0]
        if name == wanted:
            f.seek(offset)
            f.write(b"XXXX")
            sys.exit(0)
        offset += length
sys.exit("no entry " + wanted)
PY
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=disk
for round in 1 2 3; do
  [ "$round" = 1 ] || start_xvfb 1280x1024
  : >"$E2E_WORK/stderr.txt"
  start_game
  box="$(wait_window Error 60)"
  [ -n "$box" ] || fail "no model failure box; stderr: $(cat "$E2E_WORK/stderr.txt")"
  grep -q "Couldn't load the model GameSelect.ms3d" "$E2E_WORK/stderr.txt" || fail "the box is not the model failure"
  # The box's own process, so that it is stopped too should it hang.
  E2E_PIDS+=($(pgrep -P "$GAME_PID" || true))

  # The server goes, as when the desktop session ends.
  kill "$XVFB_PID"
  wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=""
  wait_exit "$GAME_PID" "round $round: the game after its X server went away under the model failure box" 10
  [ "$EXIT_CODE" != 0 ] || fail "round $round: the game reported success without its display"
  # No process of the game is left behind (the box's included).
  for proc in /proc/[0-9]*; do
    [ "$(readlink "$proc/cwd" 2>/dev/null)" = "$E2E_WORK" ] && [ "$(cat "$proc/comm" 2>/dev/null)" = orvane ] \
      && fail "round $round: process ${proc#/proc/} of the game is still running"
  done
done
echo "server gone under a box: ok"
