#!/bin/sh
# An engine that greets as it should, answers its first move (Black's reply to 1.e4) and dies
# when asked for the next.
moves=0
while read -r command; do
  case "$command" in
    uci) echo "id name Fickle 1.0"; echo "uciok" ;;
    isready) echo "readyok" ;;
    go*)
      [ "$moves" = 0 ] || exit 3
      moves=1
      echo "info depth 1 score cp 0"
      echo "bestmove e7e5"
      ;;
  esac
done
