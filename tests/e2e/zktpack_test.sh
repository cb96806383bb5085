#!/usr/bin/env bash
# zktpack round trip: create, list, extract every entry byte-identical; clear failures.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
ZKT="$BUILD/tools/zktpack/zktpack"
cd "$E2E_WORK"
mkdir in
head -c 70000 /dev/urandom >in/Big.bmp
printf 'RIFF' >in/Small.wav
: >in/Empty.ms3d
"$ZKT" create pack.zkt in/Big.bmp in/Small.wav in/Empty.ms3d
listing="$("$ZKT" list pack.zkt)"
[ "$(echo "$listing" | awk '{print $2}' | tr '\n' ' ')" = "Big.bmp Small.wav Empty.ms3d " ] || fail "listing: $listing"
[ "$(echo "$listing" | awk '{print $1}' | tr '\n' ' ')" = "70000 4 0 " ] || fail "sizes: $listing"
for name in Big.bmp Small.wav Empty.ms3d; do
  "$ZKT" extract pack.zkt "$name" "out-$name"
  cmp "in/$name" "out-$name" || fail "$name differs after the round trip"
done
"$ZKT" extract pack.zkt big.BMP out-case && cmp in/Big.bmp out-case || fail "lookup ignoring case failed"

expect_failure() {
  local what="$1"; shift
  if "$@" >out.txt 2>err.txt; then fail "$what: succeeded"; fi
  [ -s err.txt ] || fail "$what: no message"
}
expect_failure "missing entry" "$ZKT" extract pack.zkt Nope.bmp out
expect_failure "missing pack" "$ZKT" list missing.zkt
printf 'garbage\377\377' >bad.zkt
expect_failure "damaged pack" "$ZKT" list bad.zkt
expect_failure "missing input" "$ZKT" create new.zkt in/none.bmp
expect_failure "no input" "$ZKT" create new.zkt
mkdir twin
printf 'x' >twin/BIG.BMP
expect_failure "names equal but for case" "$ZKT" create new.zkt in/Big.bmp twin/BIG.BMP
grep -q "already taken" err.txt || fail "duplicate names: $(cat err.txt)"
[ ! -e new.zkt ] || fail "a refused create left new.zkt behind"
expect_failure "no command" "$ZKT"
expect_failure "unknown command" "$ZKT" frobnicate
echo "zktpack: ok"
