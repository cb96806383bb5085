#!/bin/sh
# Starts the installed game, or its settings dialog when called as orvane-config, in the
# player's own folder: the game reads "Orvane.ZKT" and "ZKT.cfg" and appends to
# "GamesPlayed.PGN" in its working folder, and the installed folders are not the player's to
# write. The installed files are found relative to this script, so an unpacked package runs
# from wherever it lies.
set -eu

name="$(basename -- "$0")"
case "$name" in
    orvane-config) program=config ;;
    *) name=orvane program=orvane ;;
esac

fail() {
    printf '%s: %s\n' "$name" "$1" >&2
    exit 1
}

# The game takes "--replay FILE [N]" or "--analyse FILE [N] [--movetime MS]"; the dialog
# nothing. A replay's FILE is named from the folder the player is in, so it is made absolute
# before the game changes into its own folder. An analysis writes to standard output and needs
# neither the pack nor that folder: it runs where the player is, its arguments as given (the
# game checks them).
replay_file=""
replay_number=""
analyse=""
if [ "$program" = orvane ] && [ "$#" -ge 1 ] && [ "$1" = --analyse ]; then
    analyse=yes
elif [ "$program" = orvane ] && [ "$#" -ge 2 ] && [ "$#" -le 3 ] && [ "$1" = --replay ]; then
    case "$2" in
        /*) replay_file="$2" ;;
        *) replay_file="$(pwd)/$2" ;;
    esac
    replay_number="${3:-}"
elif [ "$#" -gt 0 ]; then
    if [ "$program" = orvane ]; then
        printf 'usage: %s [--replay FILE [N] | --analyse FILE [N] [--movetime MS]]\n(see %s(6))\n' "$name" "$name" >&2
    else
        printf 'usage: %s\n(it takes no options; see %s(6))\n' "$name" "$name" >&2
    fi
    exit 2
fi

# <prefix>/games/orvane -> <prefix>; the layout below is the one cmake/Install.cmake installs.
self="$(readlink -f -- "$0")" || fail "cannot find where this script lies"
prefix="$(dirname -- "$(dirname -- "$self")")"
private="$prefix/lib/games/orvane"
pack="$prefix/share/games/orvane/Orvane.ZKT"
[ -x "$private/$program" ] || fail "the installation is incomplete: $private/$program is missing"
[ -z "$analyse" ] || exec "$private/$program" "$@"
[ -f "$pack" ] || fail "the installation is incomplete: $pack is missing"

# An unset, empty or relative XDG_DATA_HOME means the default, as the XDG base directories say.
case "${XDG_DATA_HOME:-}" in
    /*) data_home="$XDG_DATA_HOME" ;;
    *)
        [ -n "${HOME:-}" ] || fail "neither HOME nor XDG_DATA_HOME is set, so there is no folder for the settings and games"
        data_home="$HOME/.local/share"
        ;;
esac
folder="$data_home/orvane"
mkdir -p -- "$folder" 2>/dev/null || fail "cannot make the folder \"$folder\" for the settings and the record of games"
if ! [ -d "$folder" ] || ! [ -w "$folder" ] || ! [ -x "$folder" ]; then
    fail "the folder \"$folder\" is not a folder this user can write to"
fi

# The pack is linked, not copied, so an upgraded package takes effect at once. A pack the
# player put there as a file of its own is left alone.
link="$folder/Orvane.ZKT"
if [ -L "$link" ] || [ ! -e "$link" ]; then
    ln -sfn -- "$pack" "$link" 2>/dev/null || fail "cannot link the asset pack into \"$folder\""
fi

cd -- "$folder" || fail "cannot change into \"$folder\""
if [ -n "$replay_file" ] && [ -n "$replay_number" ]; then
    exec "$private/$program" --replay "$replay_file" "$replay_number"
elif [ -n "$replay_file" ]; then
    exec "$private/$program" --replay "$replay_file"
fi
exec "$private/$program"
