#!/usr/bin/env bash
# Cancel, Escape and the close box write nothing, whatever was changed before.
source "$(dirname "${BASH_SOURCE[0]}")/config_common.sh"
STORED="00 00 01 00 00 00 00 00 00 00 02 00 00 00"

change_everything() { press 1600x1200 32 120 "Use Sound" "Full Screen" PresetPreferred 640x480; }

for how in button escape close_box; do
    for start in stored absent; do
        dir="$(new_case "${how}_${start}")"
        [ "$start" = stored ] && store_bytes "$dir/ZKT.cfg" $STORED
        before=""
        if [ "$start" = stored ]; then
            cp "$dir/ZKT.cfg" "$E2E_WORK/original"
            before="$(stat -c %y "$dir/ZKT.cfg")"
        fi
        start_config "$dir"
        change_everything
        case "$how" in
            button) press Cancel ;;
            escape) keys Escape ;;
            close_box) "$CLOSE_WINDOW_BIN" "$CONFIG_WINDOW" ;;
        esac
        wait_exit "$CONFIG_PID" "config after $how"
        [ "$EXIT_CODE" = 0 ] || fail "config exited with $EXIT_CODE after $how"
        if [ "$start" = stored ]; then
            cmp -s "$dir/ZKT.cfg" "$E2E_WORK/original" || fail "$how changed an existing ZKT.cfg"
            [ "$(stat -c %y "$dir/ZKT.cfg")" = "$before" ] || fail "$how rewrote ZKT.cfg"
            [ "$(ls -A "$dir")" = ZKT.cfg ] || fail "$how left files behind: $(ls -A "$dir")"
        else
            [ -z "$(ls -A "$dir")" ] || fail "$how created files: $(ls -A "$dir")"
        fi
    done
done
echo PASS
