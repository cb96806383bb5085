#!/usr/bin/env bash
# With no "ZKT.cfg", the dialog opens with the desktop's mode and OK (the button or Enter)
# writes it.
source "$(dirname "${BASH_SOURCE[0]}")/config_common.sh"
expected="$(detected_bytes)"

dialog_case ok_button "" "press Ok" $expected
dialog_case enter_key "" "keys Return" $expected
# Enter on a radio button still means OK, with the choice made there.
dialog_case enter_after_choice "" "press 800x600 16 60 'Use Sound'; keys Return" \
    00 01 01 00 00 00 00 00 00 00 00 00 00 00

# Every radio button stands for its own index; "Default" is index 7 of the refresh group
# although it is drawn first, and "Desktop" (labelled with the desktop's size) is index 6.
resolutions=(640x480 800x600 1024x768 1152x864 1280x1024 1600x1200 Desktop 1280x720 1366x768 1600x900 1920x1080
    2560x1440)
depths=(16 32)
refreshes=(60 70 72 75 85 100 120 Default)
for i in "${!resolutions[@]}"; do
    dialog_case "buttons_$i" "" "press ${resolutions[i]} ${depths[i % 2]} ${refreshes[i % 8]} Ok" \
        01 01 "$(printf %02x "$i")" 00 00 00 0$((i % 2)) 00 00 00 0$((i % 8)) 00 00 00
done
echo PASS
