#!/usr/bin/env bash
# "ZKT.cfg" as a named pipe hangs neither program: the game reads it as no settings file and
# runs the settings tool, which does not inherit the game's pack; OK in the tool refuses to
# write into the pipe, says why and ends; the game then opens with the defaults (full screen
# 1024 x 768, the size of this display) and ends when its window is closed.
BUILD="$1"
source "$(dirname "$0")/lib.sh"
start_xvfb 1024x768
prepare_game_folder
cp "$BUILD/src/config/config" "$E2E_WORK/"
mkfifo "$E2E_WORK/ZKT.cfg"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_WORK/audio.raw"
start_game

config_pid=""
for _ in $(seq 300); do
  config_pid="$(pgrep -P "$GAME_PID" -x config || true)"
  [ -n "$config_pid" ] && break
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended without starting config; stderr: $(cat "$E2E_WORK/stderr.txt")"
  sleep 0.1
done
[ -n "$config_pid" ] || fail "the game did not start config"
E2E_PIDS+=("$config_pid")
dialog="$(timeout 30 xdotool search --sync --all --onlyvisible --pid "$config_pid" --name '^ZKTConfig$' 2>/dev/null | head -n 1)" \
  || true
[ -n "$dialog" ] || fail "config showed no dialog (held by the pipe?)"
# Descriptors are not handed on: the tool holds nothing of the game's files.
for fd in /proc/"$config_pid"/fd/*; do
  case "$(readlink "$fd")" in
    *Orvane.ZKT | *GamesPlayed.PGN) fail "config inherited $(readlink "$fd")" ;;
  esac
done

timeout 10 xdotool windowfocus --sync "$dialog" || fail "could not focus the dialog"
xdotool key Return
wait_exit "$config_pid" "config after OK with a pipe as ZKT.cfg" 20
[ -p "$E2E_WORK/ZKT.cfg" ] || fail "the pipe was replaced"

window="$(game_window "after config")"
[ "$(window_size "$window")" = "1024 768" ] || fail "the game's window is $(window_size "$window"), not the default 1024 768"
grep -q '"ZKT.cfg" is not a regular file' "$E2E_WORK/stderr.txt" \
  || fail "no message about the pipe; stderr: $(cat "$E2E_WORK/stderr.txt")"
close_game "$window" "after starting with a pipe as ZKT.cfg"
echo "settings pipe: ok"
