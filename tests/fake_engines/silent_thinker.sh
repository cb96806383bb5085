#!/bin/sh
# An engine that greets as it should, then thinks for ever: no move comes, and "stop" and
# the end of its input are not heeded.
trap '' TERM INT HUP
while read -r command; do
  case "$command" in
    uci) echo "id name Ponderer"; echo "uciok" ;;
    isready) echo "readyok" ;;
    go*) exec tail -f /dev/null ;;
  esac
done
