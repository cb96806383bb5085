#!/usr/bin/env bash
# Under a window manager (openbox): the windowed game at 640 x 480 is maximised, drawn at the
# size the manager gives it (its opening card in the middle of the new picture) and restored;
# the manager keeps it no smaller than 640 x 480. Full screen then covers the screen through
# the manager's full-screen state, at the desktop's mode.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/play_lib.sh"
source "$(dirname "$0")/screen_lib.sh"
start_xvfb 1280x1024
openbox --sm-disable >"$E2E_WORK/openbox.log" 2>&1 &
E2E_PIDS+=($!)
until wmctrl -m >/dev/null 2>&1; do
  kill -0 "${E2E_PIDS[-1]}" 2>/dev/null || fail "openbox did not start: $(cat "$E2E_WORK/openbox.log")"
  sleep 0.1
done
start_play 0
black="$(convert -size 80x80 xc:black -depth 8 rgb:- | md5sum | cut -c1-32)"

# card_in_middle W H WHAT: waits (20 s) until the W x H picture shows the opening card in its
# middle at the overlay's scale for that size: on the middle row, the point just outside the
# card's left edge shows the background, the middle the card (the background changes only
# from top to bottom, so the two match whenever the card stands elsewhere).
card_in_middle() {
  local s outside deadline=$((SECONDS + 20))
  s="$(python3 -c "print(min($1 / 1024, $2 / 768))")"
  outside="$(python3 -c "print(int($1 / 2 - 150 * $s) - 6)")"
  PLAY_W="$1" PLAY_H="$2"
  while [ "$SECONDS" -le "$deadline" ]; do
    [ "$(region_sum $(($1 / 2 - 40)) $(($2 / 2 - 40)) 80 80)" != "$black" ] &&
      [ "$(region_sum "$outside" $(($2 / 2)) 4 4)" != "$(region_sum $(($1 / 2 - 2)) $(($2 / 2)) 4 4)" ] && return 0
    sleep 0.1
  done
  fail "$3: the card is not in the middle of the $1 x $2 picture"
}

wmctrl -i -r "$WIN" -b add,maximized_vert,maximized_horz
size=""
for _ in $(seq 100); do
  size="$(window_size "$WIN")"
  [ "$size" != "$PLAY_W $PLAY_H" ] && break
  sleep 0.1
done
read -r max_w max_h <<<"$size"
[ "$max_w" = 1280 ] && [ "$max_h" -gt 900 ] || fail "maximised to $size"
card_in_middle "$max_w" "$max_h" "maximised"

wmctrl -i -r "$WIN" -b remove,maximized_vert,maximized_horz
wait_window_size "$WIN" 640 480 "restored"
card_in_middle 640 480 "restored"

xdotool windowsize "$WIN" 300 200
wait_window_size "$WIN" 640 480 "asked for 300 x 200"
close_game "$WIN" "windowed"

write_settings "$E2E_WORK/ZKT.cfg" 0 1 0 1 7   # full screen, 640x480 stored
: >"$FRAME_LOG"
start_game
WIN="$(game_window "full screen")"
wait_window_size "$WIN" 1280 1024 "full screen under a window manager"
card_in_middle 1280 1024 "full screen"
[ ! -s "$E2E_WORK/stderr.txt" ] || fail "unexpected messages: $(cat "$E2E_WORK/stderr.txt")"
close_game "$WIN" "full screen"
echo "maximised window: ok"
