#!/usr/bin/env bash
# Where the game's heap stands at its peak during the benchmark's game, by the game's own
# functions: runs bench/game_bench.sh (one run, no peers) with the game under heaptrack's
# preload, then sums the peak's bytes by the deepest game function on each call stack (the
# driver's allocations have no symbols of their own; what matters is which of our calls made
# them).
#
#   bash bench/heap_peak.sh [BUILD]     (default build; needs heaptrack, zstd; about 5 minutes)
#
# Prints two tables: by the deepest game function, and by the last three game functions. The
# figures are heap bytes live at the heap's peak, not resident memory (the benchmark gives that).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
PRELOAD=/usr/lib/heaptrack/libheaptrack_preload.so
INTERPRET=/usr/lib/heaptrack/libexec/heaptrack_interpret
for file in "$BUILD/src/shell/orvane" "$PRELOAD" "$INTERPRET"; do
  [ -e "$file" ] || { echo "missing $file" >&2; exit 1; }
done
command -v zstd >/dev/null || { echo "missing zstd" >&2; exit 1; }

WORK="$(mktemp -d /tmp/orvane-heap.XXXXXX)"
trap 'rm -rf "$WORK"' EXIT
# A build folder whose game is a wrapper: the benchmark copies and starts it, and it becomes the
# real game (same process) with the preload writing into a pipe that the interpreter reads.
mkdir -p "$WORK/build/src/shell" "$WORK/build/tools/assetgen" "$WORK/build/bench" "$WORK/out"
ln -s "$BUILD/tools/assetgen/Orvane.ZKT" "$WORK/build/tools/assetgen/"
ln -s "$BUILD/bench/gl_floor" "$BUILD/bench/libxcount.so" "$WORK/build/bench/"
cat >"$WORK/build/src/shell/orvane" <<WRAP
#!/usr/bin/env bash
pipe="$WORK/out/pipe.\$\$"
mkfifo "\$pipe"
"$INTERPRET" <"\$pipe" | zstd -q -o "$WORK/out/heap.\$\$.zst" &
export DUMP_HEAPTRACK_OUTPUT="\$pipe"
export LD_PRELOAD="$PRELOAD\${LD_PRELOAD:+:\$LD_PRELOAD}"
exec "$BUILD/src/shell/orvane" "\$@"
WRAP
chmod +x "$WORK/build/src/shell/orvane"

BENCH_PEERS=0 bash "$ROOT/bench/game_bench.sh" "$WORK/build" 1 >"$WORK/bench.txt" 2>&1 ||
  { cat "$WORK/bench.txt" >&2; exit 1; }
sleep_until_written() {  # the interpreter ends when the game has gone
  local deadline=$((SECONDS + 60))
  while pgrep -f "$WORK/out/heap" >/dev/null; do
    [ "$SECONDS" -le "$deadline" ] || break
    sleep 0.5
  done
}
sleep_until_written
nm -C --defined-only "$BUILD/src/shell/orvane" | awk '$2 ~ /^[TtW]$/ {$1 = ""; $2 = ""; print}' \
  | sed 's/^ *//; s/(.*//' >"$WORK/symbols.txt"
# The first start is the one as played (the second runs unpaced).
first="$(ls -tr "$WORK"/out/heap.*.zst | head -n 1)"
heaptrack_print -f "$first" --print-peaks 0 --print-allocators 0 --print-temporary 0 --print-leaks 0 \
  -F "$WORK/stacks.txt" --flamegraph-cost-type peak >/dev/null
python3 "$ROOT/bench/heap_peak.py" "$WORK/symbols.txt" "$WORK/stacks.txt"
