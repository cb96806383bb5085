# shellcheck shell=bash
# Helpers for the end-to-end scripts that play the game with real X pointer and key events.
# Source after lib.sh. The game runs windowed at 640 x 480 (the smallest size, the quickest
# to draw under a software renderer); every wait is on the game's frame log, a region of the
# picture, a file or the process, never on the whole window holding still: the clocks tick
# and a busy machine draws slowly.
PLAY_W=640
PLAY_H=480
HERE="$(dirname "${BASH_SOURCE[0]}")"
X_INPUT="$BUILD/tests/support/x_input"
[ -x "$X_INPUT" ] || fail "missing $X_INPUT"
# One line per frame the game shows: "START END FADE", the steady clock in nanoseconds.
FRAME_LOG="$E2E_WORK/frames.log"

# start_play SOUND [ARGS...]: a fresh game folder and the game running in a window, started
# with ARGS; sets WIN.
start_play() {
  prepare_game_folder
  write_settings "$E2E_WORK/ZKT.cfg" "$1" 0 0 1 7   # windowed 640x480, 32 bits, driver refresh
  export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_WORK/audio.raw"
  export ORVANE_FRAME_LOG="$FRAME_LOG"
  shift
  start_game "$@"
  WIN="$(game_window "at start")"
  # The opening card is drawn once the assets are loaded and the fade has begun.
  local black
  black="$(convert -size 80x80 xc:black -depth 8 rgb:- | md5sum | cut -c1-32)"
  wait_picture_not "$black" "$((PLAY_W / 2 - 40))" "$((PLAY_H / 2 - 40))" 80 80 30 \
    || fail "the opening card never appeared"
}

# start_two_humans_flat: start_play without sound, then the opening card goes, side 2 becomes
# human (computer level 3 -> 4 -> 5 -> human) and the view flat; the setup card stays up.
start_two_humans_flat() {
  start_play 0
  two_humans_on_card
  menu_command 1 2 '"2D View"'
}

# two_humans_on_card: the opening card goes and side 2 becomes human (computer level 3 -> 4 ->
# 5 -> human); the new-game card stays up.
two_humans_on_card() {
  click_at $((PLAY_W / 2)) $((PLAY_H / 2)) "the opening card"
  for _ in 1 2 3; do
    # shellcheck disable=SC2046
    click_at $(point side2) "side 2's player button"
  done
}

# start_humans_game: the card's start button; the header of a game between two humans is recorded.
start_humans_game() {
  # shellcheck disable=SC2046
  click_at $(point start) "the start button"
  wait_record '\[White "Human"\] \[Black "Human"\]' 20 "the game header"
}

# play_two_humans_flat: start_two_humans_flat, then the game starts.
play_two_humans_flat() {
  start_two_humans_flat
  start_humans_game
}

# point ARGS...: window position from screen_point.py.
point() { python3 "$HERE/screen_point.py" "$PLAY_W" "$PLAY_H" "$@"; }

# region_sum X Y W H: a checksum of that part of the window's picture.
region_sum() {
  import -window "$WIN" -crop "$3x$4+$1+$2" +repage -depth 8 rgb:- 2>/dev/null | md5sum | cut -c1-32
}
window_sum() { region_sum 0 0 "$PLAY_W" "$PLAY_H"; }

# flat_board: sets BX BY BW BH to the board's picture in the flat view, from the outer corner
# of a8 to that of h1; board_sum is its checksum. park rests the pointer off the board, over
# the empty lower left corner, while pictures are taken.
flat_board() {
  local a8x a8y h1x h1y half
  read -r a8x a8y <<<"$(point flat a8)"
  read -r h1x h1y <<<"$(point flat h1)"
  half=$(((h1x - a8x) / 14))
  BX=$((a8x - half)) BY=$((a8y - half)) BW=$((h1x - a8x + 2 * half)) BH=$((h1y - a8y + 2 * half))
}
board_sum() { region_sum "$BX" "$BY" "$BW" "$BH"; }
park() { move_to 20 $((PLAY_H - 20)); }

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

# wait_picture_is SUM X Y W H SECONDS: until that region's checksum is SUM (a change that has
# begun to show may take another frame to stand whole).
wait_picture_is() {
  local expected="$1" deadline=$((SECONDS + $6))
  while [ "$SECONDS" -le "$deadline" ]; do
    [ "$(region_sum "$2" "$3" "$4" "$5")" = "$expected" ] && return 0
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended; stderr: $(cat "$E2E_WORK/stderr.txt")"
    sleep 0.1
  done
  return 1
}

# wait_region_still X Y W H SECONDS: until the region's checksum has stayed the same over three
# looks 0.3 s apart (the clocks tick elsewhere); prints it. Fails when it keeps changing.
wait_region_still() {
  local deadline=$((SECONDS + $5)) last="" same=0 now
  while [ "$SECONDS" -le "$deadline" ]; do
    now="$(region_sum "$1" "$2" "$3" "$4")"
    if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; fi
    last="$now"
    [ "$same" -ge 2 ] && { echo "$now"; return 0; }
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended; stderr: $(cat "$E2E_WORK/stderr.txt")"
    sleep 0.3
  done
  fail "the region $1 $2 $3 $4 kept changing for $5 s"
}

# frame_log_has AWK_CONDITION SECONDS: until a frame in the tail of the game's frame log
# ($1 START, $2 END, $3 FADE, $4 $5 the pointer as drawn, $6 left clicks acted on, $7 1 while a
# piece glides, $8 the square of the piece picked up or "-", $9 the moves that stand, $10 1 while
# "Leave the game?" waits, $11 1 while the card offers "Continue", $12 the hint's squares or
# "-", $13 the positions analysed (-1: no graph), $14 the replay's ply (-1: no replay), $15 the
# scale the scene was drawn at; src/shell/frame_log.h) meets it.
frame_log_has() {
  local deadline=$((SECONDS + $2))
  while [ "$SECONDS" -le "$deadline" ]; do
    tail -n 8 "$FRAME_LOG" 2>/dev/null | awk "NF >= 9 && ($1) {found = 1} END {exit !found}" && return 0
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended; stderr: $(cat "$E2E_WORK/stderr.txt")"
    sleep 0.05
  done
  return 1
}

# move_to X Y: moves the pointer and waits until a frame has drawn it there; that frame's
# pick ran there too, so a click now acts on what is under the pointer.
move_to() {
  local sent
  sent="$("$X_INPUT" move "$WIN" "$1" "$2")" || fail "could not move the pointer"
  frame_log_has "\$4 == $1 && \$5 == $2 && \$2 > $sent" 30 \
    || fail "no frame showed the pointer at $1,$2; last frames: $(tail -n 3 "$FRAME_LOG" | tr '\n' ' ')"
}

# last_frame FIELD: that field of the last frame logged.
last_frame() { tail -n 1 "$FRAME_LOG" | awk -v field="$1" '{print $field}'; }

# click_at X Y [WHAT]: a left click there; when WHAT is given, waits until a frame shows the
# click taken. For the cards, menus and buttons, where every click acts; a click on the board
# may do nothing, and the board's helpers below wait for what it did.
click_at() {
  local clicks
  move_to "$1" "$2"
  clicks="$(last_frame 6)"
  "$X_INPUT" click 1 >/dev/null || fail "could not click"
  if [ -n "${3:-}" ]; then
    frame_log_has "\$6 > $clicks" 30 || fail "nothing changed after clicking $3"
  fi
}

# click_square VIEW SQUARE: a left click on the square, waiting for nothing.
click_square() {
  # shellcheck disable=SC2046
  click_at $(point "$1" "$2")
}

# pick_up VIEW SQUARE: clicks the piece on the square and waits until a frame shows it picked
# up (a click during a glide acts when the glide ends).
pick_up() {
  click_square "$1" "$2"
  frame_log_has "\$8 == \"$2\"" 30 \
    || fail "the piece on $2 was not picked up; last frames: $(tail -n 3 "$FRAME_LOG" | tr '\n' ' ')"
}

# put_down VIEW SQUARE: clicks the square the piece picked up may go to and waits until a frame
# shows the move played.
put_down() {
  local moves
  moves="$(last_frame 9)"
  click_square "$1" "$2"
  frame_log_has "\$9 > $moves" 30 \
    || fail "no move to $2 was played; last frames: $(tail -n 3 "$FRAME_LOG" | tr '\n' ' ')"
}

# wait_glides_end: until the game rested from drawing: a glide, a turn or a fade has ended. A
# glide draws frame after frame with no more than the pacing between them, so the first pause
# of a quarter second between frames begun after the call, or two seconds with no frame at
# all, is its end; the clocks' frames, one a second, come after such pauses.
wait_glides_end() {
  local from deadline=$((SECONDS + 60))
  from="$("$X_INPUT" now)"
  while [ "$SECONDS" -le "$deadline" ]; do
    tail -n 400 "$FRAME_LOG" 2>/dev/null | awk -v from="$from" -v now="$("$X_INPUT" now)" '
      $1 > from && seen && $1 - lastEnd > 250000000 {rested = 1}
      {if ($1 > from) seen = 1; lastEnd = $2}
      END {exit !(rested || now - lastEnd > 2000000000)}' && return 0
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended; stderr: $(cat "$E2E_WORK/stderr.txt")"
    sleep 0.1
  done
  fail "the game kept drawing for a minute: a glide or turn did not end"
}

# menu_command MENU ITEM WHAT: opens the menu by its title and clicks the item.
menu_command() {
  # shellcheck disable=SC2046
  click_at $(point title "$1") "the title of menu $1"
  # shellcheck disable=SC2046
  click_at $(point item "$1" "$2") "$3"
}

# play_move VIEW FROM TO: a human move by two clicks on the board, each waited for by its
# effect: the piece picked up, then the move played.
play_move() {
  pick_up "$1" "$2"
  put_down "$1" "$3"
}

# record_moves: the record file on one line, the moves' comments (their clock times) left out.
record_moves() {
  tr '\n' ' ' <"$E2E_WORK/GamesPlayed.PGN" | sed -E 's/ \{[^}]*\}( |$)/ /g; s/  +/ /g'
}

# wait_record REGEX SECONDS WHAT: until record_moves matches (extended regex).
# wait_record_text: the same on the record with its comments.
wait_record() { RECORD_COMMENTS=drop wait_record_text "$@"; }
wait_record_text() {
  local deadline=$((SECONDS + $2)) text
  while [ "$SECONDS" -le "$deadline" ]; do
    if [ -f "$E2E_WORK/GamesPlayed.PGN" ]; then
      if [ "${RECORD_COMMENTS:-}" = drop ]; then text="$(record_moves)"; else text="$(tr '\n' ' ' <"$E2E_WORK/GamesPlayed.PGN")"; fi
      grep -Eq "$1" <<<"$text" && return 0
    fi
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      wait "$GAME_PID" 2>/dev/null && EXIT_CODE=0 || EXIT_CODE=$?
      fail "the game ended (exit status $EXIT_CODE) while waiting for $3; stderr: $(cat "$E2E_WORK/stderr.txt")"
    fi
    sleep 0.2
  done
  fail "$3 not recorded within $2 s; record: $(cat "$E2E_WORK/GamesPlayed.PGN" 2>/dev/null)"
}

# escape_and_exit: Escape fades out and ends the game with code 0; with a game in progress it
# first asks "Leave the game?" (the frame log's LEAVE field), and a second Escape leaves.
escape_and_exit() {
  local deadline=$((SECONDS + 30))
  xdotool key Escape
  while kill -0 "$GAME_PID" 2>/dev/null && [ "$SECONDS" -le "$deadline" ]; do
    if [ "$(last_frame 10)" = 1 ]; then
      xdotool key Escape
      break
    fi
    sleep 0.05
  done
  wait_exit "$GAME_PID" "the game after Escape" 30
  [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after Escape; stderr: $(cat "$E2E_WORK/stderr.txt")"
}

# press_escape_until FIELD VALUE WHAT: Escape, then waits for a frame whose field has that value.
press_escape_until() {
  xdotool key Escape
  frame_log_has "\$$1 == $2" 30 || fail "Escape did not $3; last frames: $(tail -n 3 "$FRAME_LOG" | tr '\n' ' ')"
}

# extracted_moves: pgn-extract's output on one line, with the moves' comments (their clock
# times) and the numbers it writes before Black's move after a comment left out.
extracted_moves() {
  tr '\n' ' ' <"$E2E_WORK/extracted.pgn" | sed -E 's/ *\{[^}]*\}//g; s/ [0-9]+\.\.\.//g' | tr -s ' '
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

# wait_title TEXT SECONDS: until the game window's title (as the window manager reads it) is TEXT.
wait_title() {
  local deadline=$((SECONDS + $2))
  while [ "$SECONDS" -le "$deadline" ]; do
    [ "$(xdotool getwindowname "$WIN" 2>/dev/null)" = "$1" ] && return 0
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended; stderr: $(cat "$E2E_WORK/stderr.txt")"
    sleep 0.1
  done
  fail "the title is \"$(xdotool getwindowname "$WIN")\", not \"$1\""
}
