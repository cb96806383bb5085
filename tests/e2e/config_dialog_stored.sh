#!/usr/bin/env bash
# An existing "ZKT.cfg" is what the dialog shows and what OK writes back.
source "$(dirname "${BASH_SOURCE[0]}")/config_common.sh"
# Sound off, windowed, 800x600, 16 bits, 72 Hz: unlike the desktop in every field.
STORED="00 00 01 00 00 00 00 00 00 00 02 00 00 00"

dialog_case unchanged "$STORED" "press Ok" $STORED

# Step from each shown choice with the keyboard: Tab enters a radio group at its chosen
# button and Down chooses the next one; Space toggles a check box. The result tells which
# buttons were shown chosen and which boxes were shown checked.
dialog_case keyboard "$STORED" "keys Tab Tab Down Tab space Tab Down Tab Down Tab Tab Tab Tab space Return" \
    01 01 02 00 00 00 01 00 00 00 03 00 00 00

# A stored index outside its table chooses no button and goes back unchanged; flags are
# shown as the game reads them (only 1 is on).
dialog_case odd_values "02 01 09 00 00 00 01 00 00 00 08 00 00 00" "press Ok" \
    00 01 09 00 00 00 01 00 00 00 08 00 00 00
echo PASS
