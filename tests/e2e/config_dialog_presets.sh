#!/usr/bin/env bash
# Each preset button sets all five values; OK then writes them.
source "$(dirname "${BASH_SOURCE[0]}")/config_common.sh"
# Sound off, windowed, 1600x1200, 16 bits, 60 Hz: unlike every preset in every field.
STORED="00 00 05 00 00 00 00 00 00 00 00 00 00 00"

# Other buttons first, so the preset has something to undo.
dialog_case PresetCompatibility "$STORED" "press 1152x864 85 PresetCompatibility Ok" \
    01 01 00 00 00 00 00 00 00 00 07 00 00 00
dialog_case PresetPreferred "$STORED" "press 1152x864 85 PresetPreferred Ok" \
    01 01 02 00 00 00 01 00 00 00 05 00 00 00
dialog_case PresetDesktop "$STORED" "press 1152x864 85 PresetDesktop Ok" $(detected_bytes)
echo PASS
