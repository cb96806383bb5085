#!/usr/bin/env bash
# With no "ZKT.cfg", the dialog opens with the desktop's mode and OK (the button or Enter)
# writes it.
source "$(dirname "${BASH_SOURCE[0]}")/config_common.sh"
expected="$(detected_bytes)"

dir="$(new_case ok_button)"
start_config "$dir"
press OK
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
press 800x600 16 60 UseSound
keys Return
wait_exit "$CONFIG_PID" "config after a choice and Enter"
expect_bytes "$dir/ZKT.cfg" 00 01 01 00 00 00 00 00 00 00 00 00 00 00
echo PASS
