#!/bin/sh
# An engine that greets as it should, then thinks for ever: no move comes, and "stop", the end
# of its input or output and SIGTERM are not heeded (only a kill ends it).
trap '' TERM INT HUP PIPE
while read -r command; do
  case "$command" in
    uci) echo "id name Ponderer"; echo "uciok" ;;
    isready) echo "readyok" ;;
    go*) exec sleep infinity ;;
  esac
done
