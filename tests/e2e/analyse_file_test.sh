#!/usr/bin/env bash
# "orvane --analyse FILE [N] [--movetime MS]": a game whose queen is left on a square a knight
# takes gets that move marked "??" and the capture named as the answer; the output is read by
# pgn-extract, without a complaint, and by the game's own reader. Bad input ends the program
# with the reader's messages, and no window ever opens.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/play_lib.sh"

prepare_game_folder
# 5...Qg5 leaves the queen where the knight on f3 takes it.
cp "$(dirname "$0")/games/quiet_blunder.pgn" "$E2E_WORK/games.pgn"
cat >>"$E2E_WORK/games.pgn" <<'PGN'

[Event "Cut short"]
[White "Third"]
[Black "Fourth"]
[Result "*"]

1. d4 d5 2. Ke3 Nf6 *
PGN

analyse() { (cd "$E2E_WORK" && DISPLAY= ./orvane --analyse "$@"); }

analyse games.pgn 1 --movetime 150 >"$E2E_WORK/analysed.pgn" 2>"$E2E_WORK/err.txt" || fail "--analyse failed: $(cat "$E2E_WORK/err.txt")"
out="$(cat "$E2E_WORK/analysed.pgn")"
echo "$out"
grep -q 'Qg5 \$4 {\[%eval [0-9.]*\] Blunder\. [^}]* Nxg5 refutes it\.}' <<<"$out" || fail "Qg5 is not marked ?? with Nxg5 as its answer"
[ "$(grep -o '\[%eval ' <<<"$out" | wc -l)" = 13 ] || fail "not one evaluation for each of the 13 positions"
grep -q '\[Event "A quiet opening"\]' <<<"$out" || fail "the tags were not kept"
grep -q '{quiet}' <<<"$out" || fail "the game's own comment was not kept"

# pgn-extract reads it whole, the NAG among its moves.
extract="$(PATH="$PATH:/usr/games" command -v pgn-extract)" || fail "pgn-extract is not installed"
console="$(cd "$E2E_WORK" && "$extract" -s -llog.txt -oextracted.pgn analysed.pgn 2>&1 | sed -E 's/Games: [0-9]+//g')"
[ -z "$(printf '%s' "$console$(cat "$E2E_WORK/log.txt" 2>/dev/null)" | tr -d '[:space:]')" ] || fail "pgn-extract complained: $console"
grep -q 'Qg5 \$4' "$E2E_WORK/extracted.pgn" || fail "pgn-extract lost the blunder's NAG: $(cat "$E2E_WORK/extracted.pgn")"
grep -q '\[%eval' "$E2E_WORK/extracted.pgn" || fail "pgn-extract lost the evaluations"

# The game cut by an illegal move: the moves that stand are analysed, the reason told.
analyse games.pgn 2 --movetime 20 >"$E2E_WORK/cut.pgn" 2>"$E2E_WORK/err.txt" || fail "--analyse of a cut game failed"
grep -q 'Ke3' "$E2E_WORK/err.txt" || fail "the illegal move was not named: $(cat "$E2E_WORK/err.txt")"
[ "$(grep -o '\[%eval ' "$E2E_WORK/cut.pgn" | wc -l)" = 3 ] || fail "the start and the two moves before the cut: $(cat "$E2E_WORK/cut.pgn")"

# Refused as --replay refuses them (exit 1) or as malformed (exit 2).
for args in "missing.pgn:1" "games.pgn 3:1" "games.pgn 0:1" "games.pgn --movetime 0:2" "games.pgn --movetime:2" \
            "games.pgn 1 2:2" ":2"; do
  status=0
  # shellcheck disable=SC2086
  analyse ${args%%:*} >"$E2E_WORK/out.txt" 2>"$E2E_WORK/err.txt" || status=$?
  [ "$status" = "${args##*:}" ] || fail "--analyse ${args%%:*} ended with $status, not ${args##*:}"
  [ -s "$E2E_WORK/err.txt" ] || fail "--analyse ${args%%:*} said nothing on stderr"
  [ ! -s "$E2E_WORK/out.txt" ] || fail "--analyse ${args%%:*} wrote a game"
done
grep -q 'cannot analyse game "3" of games.pgn: it holds games 1 to 2' <(analyse games.pgn 3 2>&1) || fail "the number's message"
echo "PASS"
