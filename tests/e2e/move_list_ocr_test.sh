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

# 1.e4 f5 2.exf5 g6 3.fxg6 Nf6 4.gxh7 Rg8 5.hxg8=Q Nxg8 6.Nf3 d6 7.Bb5+ c6 8.O-O
moves=(e2 e4 f7 f5 e4 f5 g7 g6 f5 g6 g8 f6 g6 h7 h8 g8 h7 g8)
for ((i = 0; i < ${#moves[@]}; i += 2)); do
  play_move flat "${moves[i]}" "${moves[i + 1]}"
done
wait_still
# shellcheck disable=SC2046
click_at $(point chooser 4) "the queen in the chooser"
wait_record ' 5\. hxg8=Q' 10 "the promotion"
moves=(f6 g8 g1 f3 d7 d6 f1 b5 c7 c6 e1 g1)
for ((i = 0; i < ${#moves[@]}; i += 2)); do
  play_move flat "${moves[i]}" "${moves[i + 1]}"
done
wait_record ' 8\. O-O' 10 "the castling"
wait_still

# The moves window's two fields, under the clock and the captures window (layout units are
# pixels at this size), enlarged four times with a white border for the reader.
import -window "$WIN" -crop 234x92+781+175 +repage -colorspace Gray -resize 400% \
  -bordercolor white -border 40 "$E2E_WORK/moves.png"
tesseract "$E2E_WORK/moves.png" "$E2E_WORK/moves" --psm 6 >/dev/null 2>&1 || fail "tesseract failed"
read_text="$(tr -s ' \n' ' ' <"$E2E_WORK/moves.txt" | sed 's/^ //; s/ $//')"
# The record's last six moves, as "N. white black".
expected="$(tr '\n' ' ' <"$E2E_WORK/GamesPlayed.PGN" | grep -Eo '[0-9]+\. [^ ]+( [^ 0-9][^ ]*)?' | tail -n 6 \
  | tr '\n' ' ' | sed 's/ $//')"
[ -n "$expected" ] || fail "no moves in the record: $(cat "$E2E_WORK/GamesPlayed.PGN")"
[ "$read_text" = "$expected" ] || fail "the move list reads \"$read_text\", the record has \"$expected\" (crop: $E2E_WORK/moves.png)"
escape_and_exit
echo "move list OCR: ok ($read_text)"
