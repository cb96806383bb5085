# shellcheck shell=bash
# Helpers for the end-to-end scripts that play the game with real X pointer and key events.
# Source after lib.sh. The game runs windowed at 640 x 480 (the smallest size, the quickest
# to draw under a software renderer); every wait is on a picture, a file or the process.
PLAY_W=640
PLAY_H=480
HERE="$(dirname "${BASH_SOURCE[0]}")"

# start_play SOUND: a fresh game folder and the game running in a window; sets WIN.
start_play() {
  prepare_game_folder
  write_settings "$E2E_WORK/ZKT.cfg" "$1" 0 0 1 7   # windowed 640x480, 32 bits, driver refresh
  export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_WORK/audio.raw"
  start_game
  WIN="$(game_window "at start")"
  # The opening card is drawn once the assets are loaded and the fade has begun.
  local black
  black="$(convert -size 80x80 xc:black -depth 8 rgb:- | md5sum | cut -c1-32)"
  wait_picture_not "$black" "$((PLAY_W / 2 - 40))" "$((PLAY_H / 2 - 40))" 80 80 30 \
    || fail "the opening card never appeared"
}

# point ARGS...: window position from screen_point.py.
point() { python3 "$HERE/screen_point.py" "$PLAY_W" "$PLAY_H" "$@"; }

# region_sum X Y W H: a checksum of that part of the window's picture.
region_sum() {
  import -window "$WIN" -crop "$3x$4+$1+$2" +repage -depth 8 rgb:- 2>/dev/null | md5sum | cut -c1-32
}
window_sum() { region_sum 0 0 "$PLAY_W" "$PLAY_H"; }

# wait_picture_not SUM X Y W H SECONDS: until that region's checksum differs from SUM.
wait_picture_not() {
  local before="$1" deadline=$((SECONDS + $6))
  while [ "$SECONDS" -le "$deadline" ]; do
    [ "$(region_sum "$2" "$3" "$4" "$5")" != "$before" ] && return 0
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended; stderr: $(cat "$E2E_WORK/stderr.txt")"
    sleep 0.1
  done
  return 1
}

# move_to X Y: moves the pointer and waits until a frame has drawn the game's pointer there,
# so the hover and pick of that frame have seen the new position.
move_to() {
  local x="$1" y="$2" bx by before
  [ "$(xdotool getmouselocation | cut -d' ' -f1-2)" = "x:$x y:$y" ] && return 0
  bx=$((x > 12 ? x - 12 : 0)) by=$((y > 12 ? y - 12 : 0))
  before="$(region_sum "$bx" "$by" 32 32)"
  xdotool mousemove --window "$WIN" "$x" "$y"
  # The frame that draws the pointer runs its pick at the same position before it is shown;
  # the hover it finds (a highlighted button, menu item or pointer) shows one frame later.
  wait_picture_not "$before" "$bx" "$by" 32 32 15 || fail "no frame showed the pointer at $x,$y"
  wait_still
}

# wait_still: until two captures a frame or more apart show the same picture.
wait_still() {
  local deadline=$((SECONDS + 15)) a b
  a="$(window_sum)"
  while [ "$SECONDS" -le "$deadline" ]; do
    sleep 0.4
    b="$(window_sum)"
    [ "$a" = "$b" ] && return 0
    a="$b"
  done
  fail "the picture did not settle"
}

# click_at X Y [WHAT]: a left click there; waits for the picture to change when WHAT is given.
click_at() {
  local before
  move_to "$1" "$2"
  before="$(window_sum)"
  xdotool click 1
  if [ -n "${3:-}" ]; then
    wait_picture_not "$before" 0 0 "$PLAY_W" "$PLAY_H" 15 || fail "nothing changed after clicking $3"
  fi
}

# menu_command MENU ITEM WHAT: opens the menu by its title and clicks the item.
menu_command() {
  # shellcheck disable=SC2046
  click_at $(point title "$1") "the title of menu $1"
  # shellcheck disable=SC2046
  click_at $(point item "$1" "$2") "$3"
}

# play_move VIEW FROM TO: a human move by two clicks on the board.
play_move() {
  # shellcheck disable=SC2046
  click_at $(point "$1" "$2") "the piece on $2"
  # shellcheck disable=SC2046
  click_at $(point "$1" "$3") "the square $3"
}

# wait_record REGEX SECONDS WHAT: until the record file matches (extended regex, whole file).
wait_record() {
  local deadline=$((SECONDS + $2))
  while [ "$SECONDS" -le "$deadline" ]; do
    if [ -f "$E2E_WORK/GamesPlayed.PGN" ] && tr '\n' ' ' <"$E2E_WORK/GamesPlayed.PGN" | grep -Eq "$1"; then
      return 0
    fi
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while waiting for $3"
    sleep 0.2
  done
  fail "$3 not recorded within $2 s; record: $(cat "$E2E_WORK/GamesPlayed.PGN" 2>/dev/null)"
}

# escape_and_exit: Escape fades out and ends the game with code 0.
escape_and_exit() {
  xdotool key Escape
  wait_exit "$GAME_PID" "the game after Escape" 30
  [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after Escape; stderr: $(cat "$E2E_WORK/stderr.txt")"
}

# check_pgn: pgn-extract reads the record without a complaint; a game left unfinished ends
# with the marker "*", so every game is read.
check_pgn() {
  local console log extract source=GamesPlayed.PGN
  # Debian installs it with the games.
  extract="$(PATH="$PATH:/usr/games" command -v pgn-extract)" || fail "pgn-extract is not installed"
  console="$(cd "$E2E_WORK" && "$extract" -s -llog.txt -oextracted.pgn "$source" 2>&1 | tr -d '\r' \
    | sed -E 's/Games: [0-9]+//g')" || fail "pgn-extract failed: $console"
  log="$(cat "$E2E_WORK/log.txt" 2>/dev/null)"
  [ -z "$(printf '%s' "$console$log" | tr -d '[:space:]')" ] \
    || fail "pgn-extract complained: $console $log; record: $(cat "$E2E_WORK/GamesPlayed.PGN")"
  grep -q '^\[Event ' "$E2E_WORK/extracted.pgn" || fail "pgn-extract found no game"
}
