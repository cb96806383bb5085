#!/usr/bin/env bash
# On a 1920x1080 desktop the resolution group offers "Desktop (1920x1080)" and chooses it: the
# label is read off the dialog's picture, and OK stores index 6, which the game opens at the
# desktop's size.
CONFIG_SCREEN=1920x1080
source "$(dirname "${BASH_SOURCE[0]}")/config_common.sh"
[ "$(detected_bytes)" = "01 01 06 00 00 00 01 00 00 00 07 00 00 00" ] || fail "the desktop is not 1920x1080"

dir="$(new_case label)"
start_config "$dir"
read -r x y w h <<<"${CONTROL[Desktop]}"
import -window "$CONFIG_WINDOW" -crop "$((w * UNIT_X))x$((h * UNIT_Y))+$((x * UNIT_X))+$((y * UNIT_Y))" +repage \
    -resize 300% "$E2E_WORK/desktop_entry.png"
text="$(tesseract "$E2E_WORK/desktop_entry.png" - --psm 7 2>/dev/null | tr -d '\n')"
[[ $text == *"Desktop (1920x1080)"* ]] || fail "the desktop entry reads \"$text\""
press Ok
wait_exit "$CONFIG_PID" "config after OK"
expect_bytes "$dir/ZKT.cfg" 01 01 06 00 00 00 01 00 00 00 07 00 00 00
echo PASS
