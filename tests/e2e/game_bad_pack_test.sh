#!/usr/bin/env bash
# A missing or damaged "Orvane.ZKT" stops the game before any window, with one box naming the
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
  [ "$(grep -c 'SHUTDOWN ERROR' "$E2E_WORK/stderr.txt")" = 1 ] && ! grep -q "Couldn't load the model" "$E2E_WORK/stderr.txt" \
    || fail "$what: not exactly one box; stderr: $(cat "$E2E_WORK/stderr.txt")"
}

check_refused "missing pack"
printf 'xy' >"$E2E_WORK/Orvane.ZKT"
check_refused "two-byte pack"
printf 'data\377\377\377\377' >"$E2E_WORK/Orvane.ZKT"
check_refused "trailer claiming 2^32-1 entries"

# Packs that read as valid but hold too little: zeros, the game's pack cut short where its
# last four bytes are zero (an empty directory), one size byte of its directory changed (every
# entry after it misplaced). Each is one damaged-pack box, never a black window or a box for
# each model.
PACK="$BUILD/tools/assetgen/Orvane.ZKT"
[ -f "$PACK" ] || fail "missing $PACK"
head -c 100 /dev/zero >"$E2E_WORK/Orvane.ZKT"
check_refused "100 zero bytes"
printf '\0\0\0\0' >"$E2E_WORK/Orvane.ZKT"
check_refused "an empty pack, without the opening card"
cuts="$(python3 - "$PACK" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
# Three cut points spread over the data whose last four bytes are zero.
cuts = [end for end in range(4, len(data) - 4) if data[end - 4:end] == b"\0\0\0\0"]
print(" ".join(str(cuts[i * (len(cuts) - 1) // 2]) for i in range(3)) if cuts else "")
PY
)"
[ -n "$cuts" ] || fail "the game's pack has no four zero bytes to cut at"
for cut in $cuts; do
  head -c "$cut" "$PACK" >"$E2E_WORK/Orvane.ZKT"
  check_refused "the pack cut at $cut bytes"
done
cp "$PACK" "$E2E_WORK/Orvane.ZKT"
python3 - "$E2E_WORK/Orvane.ZKT" <<'PY'
import struct, sys
with open(sys.argv[1], "r+b") as f:
    f.seek(-4, 2)
    count = struct.unpack("<I", f.read(4))[0]
    # The low byte of the size of the directory's fourth entry, one higher.
    at = f.seek(0, 2) - 4 - 264 * count + 264 * 3 + 260
    f.seek(at)
    low = f.read(1)[0]
    f.seek(at)
    f.write(bytes([(low + 1) % 256]))
PY
check_refused "one size byte changed"
echo "bad pack: ok"
