#!/usr/bin/env bash
# Motion quality by real pointer and key events at 1024 x 768: the camera turned by a held right
# drag and brought back to the front by R, first with "Motion Adaptive" (the default), where a
# slow renderer draws the moving frames at a reduced scale, then with "Motion Full" chosen in the
# Graphics menu, where every frame is drawn at full resolution. The still frame after each motion
# is the same picture: after adaptive motion the full frame comes back whole. (Whether the
# adaptive turn took a reduced scale depends on the machine's speed; the script says which.)
BUILD="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/play_lib.sh"
start_xvfb 1280x1024
PLAY_W=1024 PLAY_H=768
prepare_game_folder
write_settings "$E2E_WORK/ZKT.cfg" 0 0 2 1 7   # windowed 1024x768, 32 bits, driver refresh
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_WORK/audio.raw"
export ORVANE_FRAME_LOG="$FRAME_LOG"
start_game
WIN="$(game_window "at start")"
black="$(convert -size 80x80 xc:black -depth 8 rgb:- | md5sum | cut -c1-32)"
wait_picture_not "$black" $((PLAY_W / 2 - 40)) $((PLAY_H / 2 - 40)) 80 80 30 || fail "the opening card never appeared"
two_humans_on_card
start_humans_game

# The scene left of the information windows, below the menu bar.
SCENE=(0 40 700 720)

# turn_and_return: a right drag of 40 steps of 4 pixels, then R, which brings the board back to
# the front; returns once the frames have come to rest, the pointer moved off the scene. Sets MOTION_FROM to the steady clock at
# its start.
turn_and_return() {
  move_to 400 500
  MOTION_FROM="$("$X_INPUT" now)"
  local chain=() step
  for ((step = 0; step < 40; step++)); do chain+=(mousemove_relative 4 0 sleep 0.02); done
  xdotool mousedown 3 "${chain[@]}" mouseup 3
  xdotool key r
  wait_glides_end
  frame_log_has "\$1 > $MOTION_FROM && \$15 == 1.00" 30 || fail "no full frame after the motion"
  [ "$(last_frame 15)" = 1.00 ] || fail "the last frame after the motion was drawn at scale $(last_frame 15)"
  # The pointer out of the compared scene: its look follows the pick under it, which a loaded
  # machine brings up to date some frames after the scene has come to rest.
  move_to 900 600
}

# scales_since FROM: the frames begun after FROM counted by the scale of their scene
# ("0.50:12 1.00:40").
scales_since() {
  awk -v from="$1" '$1 > from && NF >= 15 {n[$15]++} END {for (s in n) printf "%s:%d ", s, n[s]}' "$FRAME_LOG"
}

turn_and_return
adaptive_scales="$(scales_since "$MOTION_FROM")"
echo "adaptive motion, frames by scale: $adaptive_scales"
# The board back at the front and at rest, however slowly a busy machine got it there.
after_adaptive="$(wait_region_still "${SCENE[@]}" 30)"

menu_command 1 8 '"Motion Adaptive"'
# The menu stays open; a click on the bar away from the titles closes it.
move_to 600 16
"$X_INPUT" click 1 >/dev/null || fail "could not click"
turn_and_return
full_scales="$(scales_since "$MOTION_FROM")"
echo "full motion, frames by scale: $full_scales"
reduced="$(awk -v from="$MOTION_FROM" '$1 > from && NF >= 15 && $15 != "1.00" {n++} END {print n + 0}' "$FRAME_LOG")"
[ "$reduced" = 0 ] || fail "with \"Motion Full\" $reduced frames were drawn at a reduced scale: $full_scales"
wait_picture_is "$after_adaptive" "${SCENE[@]}" 30 || fail "the still frame after adaptive motion differs from the one after full motion"
escape_and_exit
echo "motion quality: ok"
