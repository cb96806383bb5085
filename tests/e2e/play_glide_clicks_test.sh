#!/usr/bin/env bash
# A quick player's clicks during a glide are kept, by real X events: between two humans, White's
# second click plays e2-e4 and Black's two clicks follow at once, while the pawn still glides;
# they play 1...e5 when the glide ends. A click on a menu title during a glide opens the menu as
# it does with the board at rest.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/play_lib.sh"
start_xvfb 1280x1024
start_two_humans_flat
# shellcheck disable=SC2046
click_at $(point start) "the start button"
wait_record '\[White "Human"\] \[Black "Human"\]' 10 "the game header"

# clicks_in_glide FROM TO: the frames that first counted clicks FROM+1 to TO each drew a glide.
clicks_in_glide() {
  awk -v from="$1" -v to="$2" '
    NF >= 9 && $6 > from && $6 > counted { counted = $6; if ($7 != 1) bad = bad " " $6 }
    END { exit !(counted >= to && bad == "") }' "$FRAME_LOG"
}

pick_up flat e2
clicks="$(last_frame 6)"
# Each press goes out as soon as the one before it has: e4 starts White's glide, and Black's
# e7 and e5 come during it.
for square in e4 e7 e5; do
  read -r x y <<<"$(point flat "$square")"
  "$X_INPUT" move "$WIN" "$x" "$y" >/dev/null || fail "could not move the pointer"
  "$X_INPUT" click 1 >/dev/null || fail "could not click"
done
frame_log_has "\$6 >= $((clicks + 3))" 30 || fail "the three clicks were not all taken"
clicks_in_glide "$((clicks + 1))" "$((clicks + 3))" \
  || fail "Black's clicks were not taken during White's glide: $(tail -n 40 "$FRAME_LOG" | awk '{print $6 $7}' | tr '\n' ' ')"
wait_record ' 1\. e4 +e5 ' 20 "Black's move clicked during White's glide"

# The Game menu's last item, where the open menu draws it; the pointer on the title leaves it clear.
read -r ix iy <<<"$(point item 0 3)"
ITEM="$((ix - 30)) $((iy - 3)) 60 6"
pick_up flat g1
# shellcheck disable=SC2086
closed="$(region_sum $ITEM)"
clicks="$(last_frame 6)"
read -r x y <<<"$(point flat f3)"
"$X_INPUT" move "$WIN" "$x" "$y" >/dev/null || fail "could not move the pointer"
"$X_INPUT" click 1 >/dev/null || fail "could not click"
read -r x y <<<"$(point title 0)"
"$X_INPUT" move "$WIN" "$x" "$y" >/dev/null || fail "could not move the pointer"
"$X_INPUT" click 1 >/dev/null || fail "could not click"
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
