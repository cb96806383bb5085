# shellcheck shell=bash
# Helpers for the screen-size scripts. Source after lib.sh (and play_lib.sh for
# squares_square).

# wait_window_size ID W H WHAT: until the X server shows the window's client area at W x H
# (10 s at the most); fails naming WHAT otherwise.
wait_window_size() {
  local size=""
  for _ in $(seq 100); do
    size="$(window_size "$1")"
    [ "$size" = "$2 $3" ] && return 0
    sleep 0.1
  done
  fail "$4: the window is $size, not $2 x $3"
}

# squares_square WHAT: parks the pointer, takes the window's picture of the flat view and
# measures its squares across rank 4 and down file d between ranks 6 and 3 (empty at the
# start, and on the d-file after the moves these scripts play); sets SQUARES to "ACROSS DOWN".
squares_square() {
  local a4x a4y h4x d6x d6y d3y half
  park
  import -window "$WIN" "$E2E_WORK/flat.png"
  read -r a4x a4y <<<"$(point flat a4)"
  read -r h4x _ <<<"$(point flat h4)"
  read -r d6x d6y <<<"$(point flat d6)"
  read -r _ d3y <<<"$(point flat d3)"
  half=$(((h4x - a4x) / 14))
  SQUARES="$(python3 "$HERE/square_sizes.py" "$E2E_WORK/flat.png" "$a4y" "$a4x" "$h4x" \
    $((d6x - half / 2)) $((d6y - half)) $((d3y + half)))" \
    || fail "$1: the flat board's squares are not square: $SQUARES"
}
