#!/usr/bin/env bash
# With no "ZKT.cfg", the dialog opens with the desktop's mode and OK (the button or Enter)
# writes it.
source "$(dirname "${BASH_SOURCE[0]}")/config_common.sh"
expected="$(detected_bytes)"

dir="$(new_case ok_button)"
start_config "$dir"
press Ok
wait_exit "$CONFIG_PID" "config after OK"
[ "$EXIT_CODE" = 0 ] || fail "config exited with $EXIT_CODE"
expect_bytes "$dir/ZKT.cfg" $expected

dir="$(new_case enter_key)"
start_config "$dir"
keys Return
wait_exit "$CONFIG_PID" "config after Enter"
expect_bytes "$dir/ZKT.cfg" $expected

# Enter on a radio button still means OK, with the choice made there.
dir="$(new_case enter_after_choice)"
start_config "$dir"
press 800x600 16 60 "Use Sound"
keys Return
wait_exit "$CONFIG_PID" "config after a choice and Enter"
expect_bytes "$dir/ZKT.cfg" 00 01 01 00 00 00 00 00 00 00 00 00 00 00
# Every radio button stands for its own index; "Default" is index 7 of the refresh group
# although it is drawn first.
resolutions=(640x480 800x600 1024x768 1152x864 1280x1024 1600x1200)
depths=(16 32)
refreshes=(60 70 72 75 85 100 120 Default)
for i in "${!refreshes[@]}"; do
    dir="$(new_case "buttons_$i")"
    start_config "$dir"
    press "${resolutions[i % 6]}" "${depths[i % 2]}" "${refreshes[i]}" Ok
    wait_exit "$CONFIG_PID" "config after choosing buttons"
    expect_bytes "$dir/ZKT.cfg" 01 01 0$((i % 6)) 00 00 00 0$((i % 2)) 00 00 00 0$i 00 00 00
done
echo PASS
