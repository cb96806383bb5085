#!/usr/bin/env bash
# Every menu item clicked on its printed text, by real pointer events, at 1280 x 1024 (where
# the text and the boxes once parted) and 800 x 600: each click shows its own effect where it
# must show (the item's label, the board, the information windows, the new-game card), and
# "Exit" ends the game with 0. Two humans play, so nothing moves unless clicked.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/play_lib.sh"
start_xvfb 1320x1064

# effect_region NAME: "X Y W H" of the part of the window an item's effect shows in.
effect_region() {
  local s="$SCALE"
  case "$1" in
    # The lower half of the window: the board and White's pieces, no overlay.
    board) echo 0 $((PLAY_H / 2)) "$PLAY_W" $((PLAY_H / 2)) ;;
    # The information windows below the clock's time (which changes by itself).
    windows) python3 -c "s=$s; print(int($PLAY_W-250*s), int(80*s), int(240*s), int(190*s))" ;;
    # The card in the middle of the window.
    card) python3 -c "s=$s; print(int($PLAY_W/2-100*s), int($PLAY_H/2-100*s), int(200*s), int(200*s))" ;;
  esac
}

# item_region MENU ITEM: the item's own panel, "X Y W H".
item_region() {
  python3 -c "s=$SCALE; print(int((128*$1+4)*s), int((32+26*$2+3)*s), int(200*s), int(20*s))"
}

# click_item MENU ITEM WHAT REGION [open]: opens the menu (unless it is still open after an
# item that keeps it open), clicks the item's text, and waits for the region ("item" for the
# item's own label) to change.
click_item() {
  local region before
  if [ "${5:-}" != open ]; then
    # shellcheck disable=SC2046
    move_to $(point title "$1")
    xdotool click 1
  fi
  if [ "$4" = item ]; then region="$(item_region "$1" "$2")"; else region="$(effect_region "$4")"; fi
  # shellcheck disable=SC2046
  move_to $(point label "$1" "$2")
  # shellcheck disable=SC2086
  before="$(region_sum $region)"
  xdotool click 1
  # shellcheck disable=SC2086
  wait_picture_not "$before" $region 20 || fail "$PLAY_W x $PLAY_H: clicking $3 changed nothing where it should"
}

run_at() {
  rm -rf "$E2E_WORK"
  PLAY_W="$1" PLAY_H="$2"
  SCALE="$(python3 -c "print(min($1 / 1024, $2 / 768))")"
  E2E_WORK="$(mktemp -d "${TMPDIR:-/tmp}/orvane-e2e.XXXXXX")"
  prepare_game_folder
  write_settings "$E2E_WORK/ZKT.cfg" 0 0 "$3" 1 7   # windowed, 32 bits, driver refresh
  export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_WORK/audio.raw"
  FRAME_LOG="$E2E_WORK/frames.log"
  export ORVANE_FRAME_LOG="$FRAME_LOG"   # the pointer moves and clicks wait on it
  start_game
  WIN="$(game_window "at $1 x $2")"
  local black
  black="$(convert -size 80x80 xc:black -depth 8 rgb:- | md5sum | cut -c1-32)"
  wait_picture_not "$black" $((PLAY_W / 2 - 40)) $((PLAY_H / 2 - 40)) 80 80 30 || fail "the opening card never appeared"
  two_humans_on_card
  start_humans_game

  click_item 1 0 '"Shadows On"' item
  click_item 1 1 '"Reflections On"' item open
  click_item 1 2 '"2D View"' board open
  click_item 1 3 '"3D Classic"' board
  click_item 1 4 '"3D Modern"' board
  click_item 1 5 '"Change Board"' board
  click_item 1 6 '"Change Pieces"' board open
  click_item 1 8 '"Motion Adaptive"' item open
  # The menu stays open; a click on the bar away from the titles closes it (a click on another
  # title would close the menu that sliding onto the title opened).
  # shellcheck disable=SC2046
  move_to $(python3 -c "print(int(600 * $SCALE), int(16 * $SCALE))")
  xdotool click 1
  click_item 2 0 '"Clock On"' windows
  click_item 2 1 '"Captures On"' windows
  click_item 2 2 '"Moves On"' windows
  click_item 0 0 '"New Game"' card
  # shellcheck disable=SC2046
  move_to $(point title 0)
  xdotool click 1
  # shellcheck disable=SC2046
  move_to $(point label 0 4)
  xdotool click 1
  wait_exit "$GAME_PID" "the game after \"Exit\" at $1 x $2" 30
  [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after \"Exit\""
}

run_at 1280 1024 4
run_at 800 600 1
echo "menu clicks: ok"
