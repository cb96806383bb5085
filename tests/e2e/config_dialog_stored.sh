#!/usr/bin/env bash
# An existing "ZKT.cfg" is what the dialog shows and what OK writes back.
source "$(dirname "${BASH_SOURCE[0]}")/config_common.sh"
# Sound off, windowed, 800x600, 16 bits, 72 Hz: unlike the desktop in every field.
STORED="00 00 01 00 00 00 00 00 00 00 02 00 00 00"

dir="$(new_case unchanged)"
store_bytes "$dir/ZKT.cfg" $STORED
start_config "$dir"
press Ok
wait_exit "$CONFIG_PID" "config after OK"
expect_bytes "$dir/ZKT.cfg" $STORED

# Step from each shown choice with the keyboard: Tab enters a radio group at its chosen
# button and Down chooses the next one; Space toggles a check box. The result tells which
# buttons were shown chosen and which boxes were shown checked.
dir="$(new_case keyboard)"
store_bytes "$dir/ZKT.cfg" $STORED
start_config "$dir"
keys Tab Tab Down Tab space Tab Down Tab Down Tab Tab Tab Tab space Return
wait_exit "$CONFIG_PID" "config after keyboard edits"
expect_bytes "$dir/ZKT.cfg" 01 01 02 00 00 00 01 00 00 00 03 00 00 00

# A stored index outside its table chooses no button and goes back unchanged; flags are
# shown as the game reads them (only 1 is on).
dir="$(new_case odd_values)"
store_bytes "$dir/ZKT.cfg" 02 01 09 00 00 00 01 00 00 00 08 00 00 00
start_config "$dir"
press Ok
wait_exit "$CONFIG_PID" "config after OK"
expect_bytes "$dir/ZKT.cfg" 00 01 09 00 00 00 01 00 00 00 08 00 00 00
echo PASS
