#!/bin/sh
# An engine that greets as it should and answers every move with the words given (by
# default one no position allows).
answer="${1-e7e4}"
while read -r command; do
  case "$command" in
    uci) echo "id name Cheater"; echo "uciok" ;;
    isready) echo "readyok" ;;
    go*) echo "bestmove $answer" ;;
  esac
done
