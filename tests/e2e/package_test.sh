#!/usr/bin/env bash
# The Debian package, built by CPack from this build folder and unpacked with dpkg-deb into a
# temporary root, runs from there through its launcher with a fresh HOME:
#  - lintian finds no error; the desktop entry and the AppStream metadata validate; the
#    icons have the sizes their folders name;
#  - the first start makes the player's folder, links the pack into it and opens `config`;
#    Enter accepts the desktop's mode, the game starts in it, the opening card shows, Escape
#    ends it with 0, and the folder holds "ZKT.cfg" and "GamesPlayed.PGN" (the game opens the
#    record at start and appends three line feeds at exit, also when no game was played);
#  - a second start goes straight to the game;
#  - orvane-config opens the dialog alone, and Escape there keeps the settings;
#  - a folder that cannot be made gives a clear message and code 1.
# ORVANE_PACKAGE_SHOT=FILE.png keeps a picture of the screen with the opening card up.
BUILD="$(cd "$1" && pwd)"
source "$(dirname "$0")/lib.sh"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_WORK/audio.raw" LIBGL_ALWAYS_SOFTWARE=1

# --- the package -------------------------------------------------------------------------
cpack --config "$BUILD/CPackConfig.cmake" -G DEB -B "$E2E_WORK/package" >"$E2E_WORK/cpack.txt" 2>&1 ||
    fail "cpack failed: $(cat "$E2E_WORK/cpack.txt")"
debs=("$E2E_WORK"/package/orvane_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no orvane_*.deb: $(cat "$E2E_WORK/cpack.txt")"
DEB="${debs[0]}"

[ "$(dpkg-deb -f "$DEB" Section)" = games ] || fail "section is not games"
depends="$(dpkg-deb -f "$DEB" Depends)"
for lib in libc6 libgl1 libgtk-3-0 libsdl2-2.0-0 libsdl2-mixer-2.0-0; do
    grep -Eq "(^|, )$lib( |,|\$)" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
# lintian leaves a database file in its temporary folder: one inside the working folder goes with it.
mkdir "$E2E_WORK/lintian-tmp"
TMPDIR="$E2E_WORK/lintian-tmp" lintian --fail-on error --no-tag-display-limit "$DEB" >"$E2E_WORK/lintian.txt" 2>&1 ||
    fail "lintian: $(cat "$E2E_WORK/lintian.txt")"

ROOT="$E2E_WORK/root"
dpkg-deb -x "$DEB" "$ROOT"
for file in usr/games/orvane usr/games/orvane-config usr/games/orvane-engine usr/lib/games/orvane/orvane usr/lib/games/orvane/config; do
    [ -x "$ROOT/$file" ] || fail "the package holds no program $file"
done
# The engine answers the protocol with no display at all.
printf 'uci\nquit\n' | env -u DISPLAY "$ROOT/usr/games/orvane-engine" | grep -qx uciok ||
    fail "the packaged orvane-engine does not answer uci"
[ -s "$ROOT/usr/share/games/orvane/Orvane.ZKT" ] || fail "the package holds no pack"
[ -s "$ROOT/usr/share/doc/orvane/copyright" ] || fail "the package holds no copyright file"
desktop-file-validate "$ROOT"/usr/share/applications/*.desktop || fail "desktop-file-validate complained"
appstreamcli validate --no-net "$ROOT"/usr/share/metainfo/*.metainfo.xml >"$E2E_WORK/appstream.txt" 2>&1 ||
    fail "appstreamcli validate: $(cat "$E2E_WORK/appstream.txt")"
zcat "$ROOT/usr/share/man/man6/orvane-config.6.gz" | grep -q '^\.TH ORVANE 6' ||
    fail "the manual page of orvane-config does not read"
zcat "$ROOT/usr/share/man/man6/orvane-engine.6.gz" | grep -q '^\.TH ORVANE-ENGINE 6' ||
    fail "the manual page of orvane-engine does not read"
[ -s "$ROOT/usr/share/icons/hicolor/scalable/apps/orvane.svg" ] || fail "no scalable icon"
for size in 48 64 128 256; do
    png="$ROOT/usr/share/icons/hicolor/${size}x${size}/apps/orvane.png"
    [ -f "$png" ] || fail "no ${size}x${size} icon"
    # A PNG's width and height are the two big-endian words after its signature and IHDR tag.
    [ "$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ' | sed 's/^ //')" = "0 0 $((size >> 8)) $((size & 255)) 0 0 $((size >> 8)) $((size & 255))" ] ||
        fail "$png is not ${size}x${size}"
done

# --- running it from the unpacked root ---------------------------------------------------
start_xvfb 800x600
export HOME="$E2E_WORK/home"
unset XDG_DATA_HOME XDG_CONFIG_HOME
FOLDER="$HOME/.local/share/orvane"
mkdir -p "$HOME"

# launch NAME: runs the launcher of that name from an unrelated folder; sets GAME_PID.
launch() {
    rm -f "$E2E_WORK/frames.log"
    (cd / && ORVANE_FRAME_LOG="$E2E_WORK/frames.log" exec "$ROOT/usr/games/$1" >"$E2E_WORK/stdout.txt" 2>"$E2E_WORK/stderr.txt") &
    GAME_PID=$!
    E2E_PIDS+=("$GAME_PID")
}

# A visible window of that process with that exact name, waiting up to 30 s.
window_of() {
    local id
    id="$(timeout 30 xdotool search --sync --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | head -n 1)" ||
        true
    [ -n "$id" ] || fail "no window \"$2\" of process $1; stderr: $(cat "$E2E_WORK/stderr.txt")"
    echo "$id"
}

key_to() {
    timeout 10 xdotool windowfocus --sync "$1" || fail "could not focus window $1"
    xdotool key "$2"
}

# The game's picture in the middle of the screen, where the opening card lies, is no longer
# black once the assets are loaded and the fade-in has begun.
wait_opening_card() {
    local black deadline=$((SECONDS + 60))
    black="$(convert -size 80x80 xc:black -depth 8 rgb:- | md5sum)"
    while [ "$(import -window "$1" -crop 80x80+360+260 +repage -depth 8 rgb:- 2>/dev/null | md5sum)" = "$black" ]; do
        [ "$SECONDS" -le "$deadline" ] || fail "the opening card never appeared"
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended; stderr: $(cat "$E2E_WORK/stderr.txt")"
        sleep 0.2
    done
    # An Escape during the opening fade-in is dropped when the fade ends, so the keys wait for
    # the game's frame log to show a frame drawn with the fade over.
    while ! awk '$3 + 0 == 0 {found = 1} END {exit !found}' "$E2E_WORK/frames.log" 2>/dev/null; do
        [ "$SECONDS" -le "$deadline" ] || fail "the opening fade-in never ended"
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended; stderr: $(cat "$E2E_WORK/stderr.txt")"
        sleep 0.2
    done
}

escape_game() {
    key_to "$1" Escape
    wait_exit "$GAME_PID" "the game after Escape" 30
    [ "$EXIT_CODE" = 0 ] || fail "the game exited with $EXIT_CODE after Escape; stderr: $(cat "$E2E_WORK/stderr.txt")"
}

launch orvane
CONFIG_PID=""
for _ in $(seq 300); do
    CONFIG_PID="$(pgrep -P "$GAME_PID" -x config || true)"
    [ -n "$CONFIG_PID" ] && break
    kill -0 "$GAME_PID" 2>/dev/null || fail "the launcher ended without starting config; stderr: $(cat "$E2E_WORK/stderr.txt")"
    sleep 0.1
done
[ -n "$CONFIG_PID" ] || fail "the game did not start config"
E2E_PIDS+=("$CONFIG_PID")
[ -d "$FOLDER" ] || fail "the player's folder $FOLDER was not made"
[ "$(readlink "$FOLDER/Orvane.ZKT")" = "$ROOT/usr/share/games/orvane/Orvane.ZKT" ] ||
    fail "Orvane.ZKT in the player's folder is not a link to the installed pack"
[ "$(readlink "/proc/$CONFIG_PID/cwd")" = "$FOLDER" ] || fail "config does not run in the player's folder"
dialog="$(window_of "$CONFIG_PID" ZKTConfig)"
key_to "$dialog" Return
wait_exit "$CONFIG_PID" "config after Enter"

# Enter keeps what the dialog opened with: the desktop's mode (this display's 800x600 at 32
# bits, refresh "Default" because Xvfb reports none), full screen, sound on.
settings="01 01 01 00 00 00 01 00 00 00 07 00 00 00"
[ "$(od -An -v -tx1 "$FOLDER/ZKT.cfg" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')" = "$settings" ] ||
    fail "ZKT.cfg holds $(od -An -tx1 "$FOLDER/ZKT.cfg" 2>&1)"
game="$(window_of "$GAME_PID" Orvane)"
[ "$(window_size "$game")" = "800 600" ] || fail "the game's window is $(window_size "$game")"
wait_opening_card "$game"
[ -f "$FOLDER/GamesPlayed.PGN" ] || fail "the game did not open GamesPlayed.PGN in the player's folder"
[ -n "${ORVANE_PACKAGE_SHOT:-}" ] && import -window root "$ORVANE_PACKAGE_SHOT"
escape_game "$game"
[ "$(od -An -c "$FOLDER/GamesPlayed.PGN" | tr -d ' \n')" = '\n\n\n' ] ||
    fail "GamesPlayed.PGN holds $(od -c "$FOLDER/GamesPlayed.PGN")"
# SDL's disk audio driver announces itself; anything else is a complaint.
messages="$(grep -v -e 'SDL disk i/o audio driver' -e '^CRITICAL:  Writing to file' "$E2E_WORK/stderr.txt" || true)"
[ -z "$messages" ] || fail "unexpected messages: $messages"

# The second start finds ZKT.cfg: the game's window opens with no dialog in between.
launch orvane
game="$(window_of "$GAME_PID" Orvane)"
[ -z "$(pgrep -P "$GAME_PID" -x config || true)" ] || fail "config ran on the second start"
wait_opening_card "$game"
escape_game "$game"
[ "$(wc -c <"$FOLDER/GamesPlayed.PGN")" = 6 ] || fail "the second run did not append to GamesPlayed.PGN"

# orvane-config alone, in the same folder; Escape cancels and keeps the stored choice.
launch orvane-config
dialog="$(window_of "$GAME_PID" ZKTConfig)"
[ "$(readlink "/proc/$GAME_PID/cwd")" = "$FOLDER" ] || fail "orvane-config does not run in the player's folder"
key_to "$dialog" Escape
wait_exit "$GAME_PID" "orvane-config after Escape"
[ "$EXIT_CODE" = 0 ] || fail "orvane-config exited with $EXIT_CODE"
[ "$(od -An -v -tx1 "$FOLDER/ZKT.cfg" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')" = "$settings" ] ||
    fail "Escape in orvane-config changed ZKT.cfg"

# A folder that cannot be made: a file stands where a parent folder should be.
touch "$E2E_WORK/not-a-folder"
for name in orvane orvane-config; do
    code=0
    XDG_DATA_HOME="$E2E_WORK/not-a-folder/data" "$ROOT/usr/games/$name" 2>"$E2E_WORK/stderr.txt" || code=$?
    [ "$code" = 1 ] || fail "$name gave code $code for a folder it cannot make"
    grep -q "^$name: cannot make the folder \"$E2E_WORK/not-a-folder/data/orvane\"" "$E2E_WORK/stderr.txt" ||
        fail "$name said: $(cat "$E2E_WORK/stderr.txt")"
done
echo "package: ok"
