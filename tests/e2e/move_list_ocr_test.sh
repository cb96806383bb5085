#!/usr/bin/env bash
# The move list read by OCR, as a person reads it, at 1024 x 768: two humans play a game with
# captures, a check, a promotion and castling by real clicks; the moves window's six lines,
# cropped from a screenshot and enlarged, read the same moves as the record's last six.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/play_lib.sh"
command -v tesseract >/dev/null || fail "tesseract is not installed"
start_xvfb 1064x808
PLAY_W=1024 PLAY_H=768
prepare_game_folder
write_settings "$E2E_WORK/ZKT.cfg" 0 0 2 1 7   # windowed 1024x768, 32 bits, driver refresh
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_WORK/audio.raw"
export ORVANE_FRAME_LOG="$FRAME_LOG"   # the clicks wait on it
start_game
WIN="$(game_window "at start")"
black="$(convert -size 80x80 xc:black -depth 8 rgb:- | md5sum | cut -c1-32)"
wait_picture_not "$black" 472 344 80 80 30 || fail "the opening card never appeared"
click_at 512 384 "the opening card"
for _ in 1 2 3; do
  # shellcheck disable=SC2046
  click_at $(point side2) "side 2's player button"
done
menu_command 1 2 '"2D View"'
# shellcheck disable=SC2046
click_at $(point start) "the start button"
wait_record '\[White "Human"\] \[Black "Human"\]' 20 "the game header"

# Until the OCR, which needs a settled picture, the moves are waited for by what they do (the
# piece picked up, the move played), as the clocks change the picture every second.
region_still() {
  local deadline=$((SECONDS + 20)) a b
  # shellcheck disable=SC2086
  a="$(region_sum $1 $2 $3 $4)"
  while [ "$SECONDS" -le "$deadline" ]; do
    sleep 0.3
    # shellcheck disable=SC2086
    b="$(region_sum $1 $2 $3 $4)"
    [ "$a" = "$b" ] && return 0
    a="$b"
  done
  fail "the region $* did not settle"
}
# play MOVES...: each pair of squares clicked in the flat view.
play() {
  while [ $# -ge 2 ]; do
    play_move flat "$1" "$2"
    shift 2
  done
}

# 1.e4 f5 2.exf5 g6 3.fxg6 Nf6 4.gxh7 Rg8 5.hxg8=Q Nxg8 6.Nf3 d6 7.Bb5+ c6 8.O-O
play e2 e4 f7 f5 e4 f5 g7 g6 f5 g6 g8 f6 g6 h7 h8 g8 h7 g8
# The chooser opens when the pawn's glide ends.
wait_glides_end
# shellcheck disable=SC2046
click_at $(point chooser 4) "the queen in the chooser"
wait_record ' 5\. hxg8=Q' 10 "the promotion"
play f6 g8 g1 f3 d7 d6 f1 b5 c7 c6 e1 g1
wait_record ' 8\. O-O' 10 "the castling"
region_still 781 175 234 92

# Each side's field of the moves window (under the clock and the captures window; layout
# units are pixels at this size), enlarged four times, the soft shadows left out by a
# threshold and a white margin added for the reader; then each line read as "N. white black".
import -window "$WIN" "$E2E_WORK/window.png"
for side in white:784 black:902; do
  convert "$E2E_WORK/window.png" -crop "110x88+${side#*:}+177" +repage -colorspace Gray -resize 400% -threshold 60% \
    -bordercolor white -border 40 "$E2E_WORK/${side%:*}.png"
  # The reader is held to the move list's alphabet (move numbers and algebraic notation).
  tesseract "$E2E_WORK/${side%:*}.png" "$E2E_WORK/${side%:*}" --psm 6 \
    -c tessedit_char_whitelist='0123456789abcdefghKQRBNOx+#=-. ' >"$E2E_WORK/ocr.log" 2>&1 \
    || fail "tesseract failed: $(cat "$E2E_WORK/ocr.log")"
done
read_text="$(python3 - "$E2E_WORK/white.txt" "$E2E_WORK/black.txt" <<'PY'
import sys
white, black = ([l.strip() for l in open(p) if l.strip()] for p in sys.argv[1:3])
print(" ".join(" ".join([w] + black[i:i + 1]) for i, w in enumerate(white)))
PY
)"
# The record's last six moves, as "N. white black".
expected="$(tr '\n' ' ' <"$E2E_WORK/GamesPlayed.PGN" | sed -E 's/ \{[^}]*\}//g' | tr -s ' ' | grep -Eo '[0-9]+\. [^ ]+( [^ 0-9][^ ]*)?' | tail -n 6 \
  | tr '\n' ' ' | sed 's/ $//')"
[ -n "$expected" ] || fail "no moves in the record: $(cat "$E2E_WORK/GamesPlayed.PGN")"
# Compared without spaces, which the reader places by the gaps it sees; and castling's letter
# O, which differs from the digit 0 only in width, taken as either.
same() { echo "$1" | tr -d ' ' | sed -E 's/(^|\.)0-0(-0)?/\1O-O\2/g; s/-0/-O/g'; }
[ "$(same "$read_text")" = "$(same "$expected")" ] \
  || fail "the move list reads \"$read_text\", the record has \"$expected\""
escape_and_exit
echo "move list OCR: ok ($read_text)"
