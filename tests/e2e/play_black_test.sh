#!/usr/bin/env bash
# A human plays Black against computer level 1: the board shows Black at the bottom, in
# "3D Modern" and in the flat view (the row nearest the viewer holds the dark pieces, the far
# row the light ones); three moves are clicked on the turned board and recorded; "Turn Board"
# puts White at the bottom in the flat view at once, F turns it back, and in "3D Modern" the
# half-turn comes to rest with White at the bottom.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/play_lib.sh"
start_xvfb 1280x1024
start_play 0

# row_brightness VIEW RANK: the mean grey (0 to 1) of small patches at the centres of the
# eight squares where that rank stands with White at the bottom; rank 1 is the row nearest
# the viewer, whichever side is shown there.
row_brightness() {
  local file x y sum=0
  import -window "$WIN" "$E2E_WORK/shot.png"
  for file in a b c d e f g h; do
    read -r x y <<<"$(point "$1" "$file$2")"
    sum="$(convert "$E2E_WORK/shot.png" -crop "8x8+$((x - 4))+$((y - 4))" +repage -colorspace gray \
      -format "%[fx:mean]" info: | awk -v s="$sum" '{print s + $1}')"
  done
  awk -v s="$sum" 'BEGIN {print s / 8}'
}

# expect_at_bottom VIEW SIDE WHAT: the near row is darker than the far row by a clear margin
# when SIDE is black, lighter when white, waited for (up to 20 s) since a busy machine shows a
# turn some frames after the click; a copy of the last picture looked at is kept as WHAT.png.
expect_at_bottom() {
  local near far deadline=$((SECONDS + 20)) margin
  park
  wait_glides_end
  while :; do
    near="$(row_brightness "$1" 1)"
    far="$(row_brightness "$1" 8)"
    cp "$E2E_WORK/shot.png" "$E2E_WORK/$3.png"
    # Empty, the two rows are equally bright (four light and four dark squares each); the
    # computer's random moves take some of White's pieces off its row, so the margin is modest.
    if [ "$2" = black ]; then margin="$(awk -v n="$near" -v f="$far" 'BEGIN {print (f - n > 0.1)}')"
    else margin="$(awk -v n="$near" -v f="$far" 'BEGIN {print (n - f > 0.1)}')"; fi
    [ "$margin" = 1 ] && return 0
    [ "$SECONDS" -le "$deadline" ] || break
    sleep 0.2
  done
  if [ "$2" = black ]; then
    fail "$3: the near row ($near) is not darker than the far row ($far): Black is not at the bottom"
  fi
  fail "$3: the near row ($near) is not lighter than the far row ($far): White is not at the bottom"
}

click_at $((PLAY_W / 2)) $((PLAY_H / 2)) "the opening card"
# White: human -> computer level 1; Black: computer level 3 -> 4 -> 5 -> human.
# shellcheck disable=SC2046
click_at $(point side1) "side 1's player button"
for _ in 1 2 3; do
  # shellcheck disable=SC2046
  click_at $(point side2) "side 2's player button"
done
# shellcheck disable=SC2046
click_at $(point start) "the start button"
wait_record '\[White "Computer Level 1"\] \[Black "Human"\]' 20 "the game header"
wait_record ' 1\. [a-hNBRQKO][^ ]* ' 60 "the computer's first move"

menu_command 1 4 '"3D Modern"'
expect_at_bottom modern black "modern_black"
menu_command 1 2 '"2D View"'
expect_at_bottom flat black "flat_black"

# Three moves clicked on the board as Black sees it. Knights first: no first two moves of
# White's can stop them; then the rook steps to the knight's square.
menu_command 1 4 '"3D Modern"'
wait_glides_end
play_move modern-black b8 c6
wait_record ' 1\. [^ ]+ +Nc6 ' 10 "1...Nc6"
wait_record ' 2\. [a-hNBRQKO][^ ]* ' 60 "the computer's second move"
wait_glides_end
play_move modern-black g8 f6
wait_record ' 2\. [^ ]+ +Nf6 ' 10 "2...Nf6"
wait_record ' 3\. [a-hNBRQKO][^ ]* ' 60 "the computer's third move"
wait_glides_end
play_move modern-black a8 b8
wait_record ' 3\. [^ ]+ +Rb8 ' 10 "3...Rb8"
wait_record ' 4\. [a-hNBRQKO][^ ]* ' 60 "the computer's fourth move"

# "Turn Board", the last item of "Graphics": White at the bottom, at once in the flat view.
menu_command 1 2 '"2D View"'
menu_command 1 7 '"Turn Board"'
expect_at_bottom flat white "flat_turned"
# F turns it back; the picture of the board changes when the key has acted.
flat_board
before="$(board_sum)"
xdotool key f
wait_picture_not "$before" "$BX" "$BY" "$BW" "$BH" 30 || fail "F did not change the board"
expect_at_bottom flat black "flat_turned_back"
# In "3D Modern" F half-turns the board to White, and it comes to rest there.
menu_command 1 4 '"3D Modern"'
park
wait_glides_end
read -r cx cy <<<"$(point modern e4)"
before="$(region_sum $((cx - 40)) $((cy - 40)) 80 80)"
xdotool key f
wait_picture_not "$before" $((cx - 40)) $((cy - 40)) 80 80 30 || fail "F did not turn the 3D board"
expect_at_bottom modern white "modern_turned"

escape_and_exit
check_pgn
extracted_moves | grep -Eq ' 1\. [^ ]+ Nc6 2\. [^ ]+ Nf6 3\. [^ ]+ Rb8 ' \
  || fail "pgn-extract read other moves: $(cat "$E2E_WORK/extracted.pgn")"
echo "playing Black: ok"
