#!/usr/bin/env bash
# Full screen is the desktop's own mode, on a 1920 x 1080 screen: every stored resolution
# (the six of the table and a value no table knows) opens a 1920 x 1080 picture and leaves the
# display's mode alone. In the last one a game is played by real clicks: the menu item is
# clicked where it is drawn (the board turns flat), the flat board's squares measure square on
# the screenshot, and 1.e4 e5 are played on the squares as drawn.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/play_lib.sh"
source "$(dirname "$0")/screen_lib.sh"
start_xvfb 1920x1080
PLAY_W=1920 PLAY_H=1080
screen_mode="$(xdpyinfo | awk '/dimensions:/{print $2}')"
prepare_game_folder
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_WORK/audio.raw"
export ORVANE_FRAME_LOG="$FRAME_LOG"
black="$(convert -size 80x80 xc:black -depth 8 rgb:- | md5sum | cut -c1-32)"

for index in 0 1 3 4 5 4000000000 2; do
  write_settings "$E2E_WORK/ZKT.cfg" 0 1 "$index" 1 7   # full screen, 32 bits, driver refresh
  rm -f "$FRAME_LOG"
  start_game
  WIN="$(game_window "with resolution $index")"
  wait_window_size "$WIN" 1920 1080 "resolution $index"
  # The opening card stands in the middle of the whole picture.
  wait_picture_not "$black" 920 500 80 80 30 || fail "resolution $index: no opening card in the middle"
  [ "$(xdpyinfo | awk '/dimensions:/{print $2}')" = "$screen_mode" ] || fail "resolution $index changed the mode"
  [ ! -s "$E2E_WORK/stderr.txt" ] || fail "resolution $index: messages: $(cat "$E2E_WORK/stderr.txt")"
  [ "$index" = 2 ] && break
  close_game "$WIN" "with resolution $index"
done

# Two humans, so nothing moves unless clicked.
two_humans_on_card
start_humans_game

flat_board
park
before="$(board_sum)"
# shellcheck disable=SC2046
move_to $(point title 1)
xdotool click 1
# shellcheck disable=SC2046
move_to $(point label 1 2)
xdotool click 1
wait_picture_not "$before" "$BX" "$BY" "$BW" "$BH" 20 || fail "clicking \"2D View\" where it is drawn changed nothing"
wait_glides_end
squares_square "full screen"

play_move flat e2 e4
wait_record ' 1\. e4 ' 10 "1.e4"
wait_glides_end
play_move flat e7 e5
wait_record ' 1\. e4 +e5' 10 "1...e5"
escape_and_exit
[ ! -s "$E2E_WORK/stderr.txt" ] || fail "unexpected messages: $(cat "$E2E_WORK/stderr.txt")"
echo "full screen at the desktop's mode: ok (squares $SQUARES)"
