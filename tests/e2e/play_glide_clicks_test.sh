#!/usr/bin/env bash
# A quick player's clicks during a glide are kept, by real X events: between two humans, White's
# second click plays e2-e4 and Black's two clicks follow at once, while the pawn still glides;
# they play 1...e5 when the glide ends. A click on a menu title during a glide opens the menu as
# it does with the board at rest.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/play_lib.sh"
start_xvfb 1280x1024
play_two_humans_flat

# clicks_in_glide FROM TO: the frames that first counted clicks FROM+1 to TO each drew a glide.
clicks_in_glide() {
  awk -v from="$1" -v to="$2" '
    NF >= 9 && $6 > from && $6 > counted { counted = $6; if ($7 != 1) bad = bad " " $6 }
    END { exit !(counted >= to && bad == "") }' "$FRAME_LOG"
}

# quick_clicks X Y X Y...: a click at each place, all sent in one go, as a quick hand makes them.
quick_clicks() {
  local steps=()
  while [ $# -ge 2 ]; do
    steps+=(move "$WIN" "$1" "$2" click 1)
    shift 2
  done
  "$X_INPUT" "${steps[@]}" >/dev/null || fail "could not click"
}

pick_up flat e2
clicks="$(last_frame 6)"
# e4 starts White's glide, and Black's e7 and e5 come during it.
# shellcheck disable=SC2046
quick_clicks $(point flat e4) $(point flat e7) $(point flat e5)
frame_log_has "\$6 >= $((clicks + 3))" 30 || fail "the three clicks were not all taken"
clicks_in_glide "$((clicks + 1))" "$((clicks + 3))" \
  || fail "Black's clicks were not taken during White's glide: $(tail -n 40 "$FRAME_LOG" | awk '{print $6 $7}' | tr '\n' ' ')"
wait_record ' 1\. e4 +e5 ' 20 "Black's move clicked during White's glide"

# The Game menu's last item, where the open menu draws it; the pointer on the title leaves it clear.
read -r ix iy <<<"$(point item 0 4)"
ITEM="$((ix - 30)) $((iy - 3)) 60 6"
pick_up flat g1
# shellcheck disable=SC2086
closed="$(region_sum $ITEM)"
clicks="$(last_frame 6)"
# shellcheck disable=SC2046
quick_clicks $(point flat f3) $(point title 0)
frame_log_has "\$6 >= $((clicks + 2))" 30 || fail "the move and the title click were not both taken"
clicks_in_glide "$((clicks + 1))" "$((clicks + 2))" || fail "the title was not clicked during the glide"
# shellcheck disable=SC2086
wait_picture_not "$closed" $ITEM 20 || fail "the Game menu did not open when its title was clicked during a glide"
wait_record ' 2\. Nf3 ' 10 "2.Nf3"
# shellcheck disable=SC2046
click_at $(point title 0) "the Game title, to close its menu"
wait_glides_end
# The title click was no board click: the board takes the next move as usual.
play_move flat b8 c6
wait_record ' 2\. Nf3 +Nc6 ' 10 "2...Nc6"

escape_and_exit
check_pgn
echo "clicks during a glide: ok"
