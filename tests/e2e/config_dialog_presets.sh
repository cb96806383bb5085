#!/usr/bin/env bash
# Each preset button sets all five values; OK then writes them.
source "$(dirname "${BASH_SOURCE[0]}")/config_common.sh"
# Sound off, windowed, 1600x1200, 16 bits, 60 Hz: unlike every preset in every field.
STORED="00 00 05 00 00 00 00 00 00 00 00 00 00 00"

check_preset() {
    local button="$1"
    shift
    local dir
    dir="$(new_case "$button")"
    store_bytes "$dir/ZKT.cfg" $STORED
    start_config "$dir"
    press 1152x864 85 "$button" Ok
    wait_exit "$CONFIG_PID" "config after $button and OK"
    expect_bytes "$dir/ZKT.cfg" "$@"
}

check_preset PresetCompatibility 01 01 00 00 00 00 00 00 00 00 07 00 00 00
check_preset PresetPreferred 01 01 02 00 00 00 01 00 00 00 05 00 00 00
check_preset PresetDesktop $(detected_bytes)
echo PASS
