#!/usr/bin/env bash
# A record that cannot be written: the game plays on, says so once on stderr and shows a note
# in its title bar. First a record that cannot be opened at all (a read-only file system where
# one can be mounted, else a read-only file, or for root a folder in its place); then a disk
# that fills during the game, a small file system of its own, where the write that fails
# part-way is cut back so the record ends with its last whole move. That second part needs
# root and tmpfs; without them it is skipped, saying so.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/play_lib.sh"
start_xvfb 1280x1024
can_mount() {
  [ "$(id -u)" = 0 ] || return 1
  mkdir -p "$E2E_WORK/probe" && mount -t tmpfs -o size=4k tmpfs "$E2E_WORK/probe" 2>/dev/null || return 1
  umount "$E2E_WORK/probe"
}
# small_disk NAME KIB: a tmpfs of that size at $E2E_WORK/NAME.
small_disk() {
  mkdir -p "$E2E_WORK/$1"
  mount -t tmpfs -o "size=${2}k" tmpfs "$E2E_WORK/$1" || fail "could not mount a tmpfs"
  E2E_MOUNTS+=("$E2E_WORK/$1")
}
NOTE="262 4 220 18"   # the note's place in the title bar, between the menus and the labels
message='"GamesPlayed.PGN" cannot be written'

# 1. Not writable from the start.
if can_mount; then
  small_disk readonly 16
  printf 'earlier games\n' >"$E2E_WORK/readonly/GamesPlayed.PGN"
  mount -o remount,ro "$E2E_WORK/readonly" || fail "could not make the tmpfs read-only"
  ln -s readonly/GamesPlayed.PGN "$E2E_WORK/GamesPlayed.PGN"
  reason="Read-only file system"
elif [ "$(id -u)" != 0 ]; then
  printf 'earlier games\n' >"$E2E_WORK/GamesPlayed.PGN"
  chmod 444 "$E2E_WORK/GamesPlayed.PGN"
  reason="Permission denied"
else
  mkdir "$E2E_WORK/GamesPlayed.PGN"
  reason="Is a directory"
fi
start_two_humans_flat
# The note is there from the start; compared with the same place in the next game, while its
# record is still writable. Read once a frame has shown the pointer away from the menu it
# last clicked (park waits for that frame), so the bar holds no hover of the closing menu.
park
unwritable_note="$(region_sum $NOTE)"
# shellcheck disable=SC2046
click_at $(point start) "the start button"
play_move flat e2 e4
play_move flat e7 e5
escape_and_exit
[ "$(grep -c "$message" "$E2E_WORK/stderr.txt")" = 1 ] || fail "not one message: $(cat "$E2E_WORK/stderr.txt")"
grep -q "$message ($reason): games are not being recorded" "$E2E_WORK/stderr.txt" \
  || fail "the message does not give the reason \"$reason\": $(cat "$E2E_WORK/stderr.txt")"
[ ! -f "$E2E_WORK/GamesPlayed.PGN" ] || [ "$(cat "$E2E_WORK/GamesPlayed.PGN")" = "earlier games" ] \
  || fail "the record changed: $(cat "$E2E_WORK/GamesPlayed.PGN")"
echo "unwritable record ($reason): ok"

# 2. A disk that fills during the game.
if ! can_mount; then
  echo "SKIP: a record on a full disk needs root and a mountable tmpfs, to make a small file system"
  exit 77
fi
rm -rf "$E2E_WORK/GamesPlayed.PGN"
small_disk full 4
# One 4 KiB page, nearly full of earlier games: the header and two full moves fit, the third
# move does not, and its write stops part-way.
python3 - "$E2E_WORK/full/GamesPlayed.PGN" <<'PY'
import sys
# "\n\n" + the five tags (Event 33, Date 34, White 16, Black 16, TimeControl 18) = 119; a full
# move 14 + 9 (no clocks: the moves carry no comments).
earlier = 4096 - 119 - 2 * 23 - 10
open(sys.argv[1], "w").write(("x" * 79 + "\n") * (earlier // 80) + "y" * (earlier % 80))
PY
ln -s full/GamesPlayed.PGN "$E2E_WORK/GamesPlayed.PGN"
printf 'time control = -\n' >"$E2E_WORK/Preferences.txt"
start_two_humans_flat
park
[ "$(region_sum $NOTE)" != "$unwritable_note" ] || fail "the note shows while the record is still written"
writable_note="$(region_sum $NOTE)"
# shellcheck disable=SC2046
click_at $(point start) "the start button"
wait_record '\[White "Human"\] \[Black "Human"\]' 10 "the game header"
moves=(e2 e4 e7 e5 g1 f3 b8 c6 f1 b5 a7 a6)
for ((i = 0; i < ${#moves[@]}; i += 2)); do
  play_move flat "${moves[i]}" "${moves[i + 1]}"
done
# The third move did not fit: the note appears, and the game plays on.
wait_picture_not "$writable_note" $NOTE 30 || fail "no note in the game when the record filled up"
# shellcheck disable=SC2086  # a region: four numbers
wait_picture_is "$unwritable_note" $NOTE 10 || fail "the note differs from the one shown for an unwritable record"
escape_and_exit
[ "$(grep -c "$message" "$E2E_WORK/stderr.txt")" = 1 ] || fail "not one message: $(cat "$E2E_WORK/stderr.txt")"
grep -q "$message (No space left on device)" "$E2E_WORK/stderr.txt" || fail "the reason is not a full disk: $(cat "$E2E_WORK/stderr.txt")"
python3 - "$E2E_WORK/full/GamesPlayed.PGN" <<'PY' || fail "the record does not end with a whole move"
import sys
text = open(sys.argv[1]).read()
game = text[text.index("\n\n[Event"):]
moves = game[game.index('[TimeControl "-"]\n') + len('[TimeControl "-"]\n'):]
# The record lines of the moves played, each padded to 8; the file must hold a whole number
# of them, and not all (the disk filled).
lines = ["\n  1. e4      ", " e5      ", "\n  2. Nf3     ", " Nc6     ", "\n  3. Bb5     ", " a6      "]
whole = ["".join(lines[:n]) for n in range(len(lines))]
print("moves kept:", repr(moves))
sys.exit(0 if moves in whole else 1)
PY
echo "record on a full disk: ok"
