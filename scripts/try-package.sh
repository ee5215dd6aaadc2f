#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the Debian package as a player meets it, on a new minimal Debian 12 made by
# ../shared/tools/fresh-debian: installs it with apt-get (Depends alone, no
# Recommends), starts the installed game from a player's home folder on a virtual X
# server, checks that its table comes up and that HELP opens the installed help, then
# purges the package and checks that nothing of it is left. Not part of the test
# command: the Debian root takes minutes.
#   try-package.sh [PACKAGE.deb] [ROOT]
# PACKAGE defaults to the one scripts/package.sh made; ROOT (made anew each run)
# defaults to ~/.cache/fresh-debian-quorvel-package. The screens the game showed are
# kept beside the package: try-package-screen.png (the table and start screen) and
# try-package-help.png (the help).
set -euo pipefail

inside() {
    local deb=$1 folder
    folder=$(dirname "$deb")
    say() { echo "try-package: $*"; }
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq

    say "installing $(basename "$deb") with its Depends only"
    apt-get install -y -q --no-install-recommends "$deb"
    dpkg-query -W -f='try-package: installed ${Package} ${Version}\n' quorvel
    for file in /usr/games/quorvel /usr/games/quorvel-analyze /usr/lib/quorvel/*.so; do
        if ldd "$file" | grep 'not found'; then
            say "FAIL: $file lacks a library"
            return 1
        fi
    done
    say "every library of the programs and plugins is there"
    [ -x /usr/lib/qt6/libexec/QtWebEngineProcess ] || { say "FAIL: no QtWebEngineProcess"; return 1; }

    # The virtual screen and what looks at it; installed after the game's own
    # Depends, so these cannot have made up for one missing.
    apt-get install -y -q --no-install-recommends xvfb x11-utils x11-apps xdotool > /dev/null
    useradd -m player
    # Above every display in use: the abstract X sockets are shared with the host.
    local display used
    used=$(grep -o '@/tmp/.X11-unix/X[0-9]*' /proc/net/unix | sed 's/.*X//' | sort -n | tail -1)
    display=$(( ${used:-0} + 1 ))
    [ "$display" -ge 50 ] || display=50
    # -noreset: the server outlives the first game's connection for the second game.
    Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -noreset > "$folder/xvfb.log" 2>&1 &
    local xvfb=$!
    for _ in $(seq 100); do
        xdpyinfo -display ":$display" > /dev/null 2>&1 && break
        sleep 0.2
    done
    say "Xvfb :$display is up"

    # Starts the installed game in the background ($game), its output in game.log,
    # and waits for its table window ($window).
    local game window
    start_game() {
        xdpyinfo -display ":$display" > /dev/null || { say "FAIL: Xvfb :$display is gone"; return 1; }
        "$@" > "$folder/game.log" 2>&1 &
        game=$!
        window=""
        for _ in $(seq 150); do
            window=$(xwininfo -display ":$display" -root -tree 2>/dev/null |
                grep '"QUORVEL  -  Version' | awk '{print $1}' | head -1 || true)
            [ -n "$window" ] && break
            kill -0 "$game" 2>/dev/null || break
            sleep 0.2
        done
        if [ -z "$window" ]; then
            say "FAIL: the table window never came up"
            cat "$folder/game.log"
            return 1
        fi
        sleep 2  # the start screen settles in front of the table
    }
    stop_game() {
        kill "$game" 2>/dev/null || true
        wait "$game" || true
        say "the game's own output:"
        sed 's/^/    /' "$folder/game.log"
    }

    # A player's login shell puts /usr/games on the path; the game starts in the
    # home folder, as a desktop's launcher starts it.
    start_game setpriv --reuid=player --regid=player --init-groups \
        env -i HOME=/home/player USER=player LOGNAME=player DISPLAY=":$display" \
        bash -lc 'cd && command -v quorvel && exec quorvel' || { kill "$xvfb"; return 1; }
    say "the game, started as $(head -1 "$folder/game.log") from /home/player, shows its table:"
    xwininfo -display ":$display" -id "$window" | grep -E 'xwininfo|Width|Height'
    say "its class: $(xprop -display ":$display" -id "$window" WM_CLASS)"
    xwininfo -display ":$display" -root -tree | grep -E '^ +0x[0-9a-f]+ "' | grep -v '"Qt ' || true
    xwd -display ":$display" -root -silent > "$folder/screen.xwd"
    local analysis
    analysis=$(runuser -u player -- bash -lc 'cd && quorvel-analyze AH KH QH JH TH' | sed -n 4p)
    if [ -z "$analysis" ]; then
        say "FAIL: quorvel-analyze printed nothing for the player"
        return 1
    fi
    say "quorvel-analyze runs for the player: $(tr -s ' ' <<<"$analysis")"
    stop_game

    # The help's web engine needs a sandbox and a writable /dev/shm, which a chroot
    # cannot give a user (no user namespaces in a chroot; /dev/shm here is the host's
    # bare /dev, not its tmpfs). Run as root, the game turns the engine's sandbox off
    # itself, so the help is tried as root, started from root's home folder; root's
    # path has no /usr/games on Debian, so by its full name.
    start_game env -i HOME=/root DISPLAY=":$display" PATH=/usr/bin:/bin \
        bash -c 'cd && exec /usr/games/quorvel' || { kill "$xvfb"; return 1; }
    # HELP on the start screen (its centre, in the frame inside a two-pixel border)
    # opens the help: the installed pages, as the home folder has none.
    local splash x y
    splash=$(xwininfo -display ":$display" -root -tree |
        grep -E '^ +0x[0-9a-f]+ "Quorvel": \("quorvel" "Quorvel"\)' | awk '{print $1}' | head -1)
    x=$(xwininfo -display ":$display" -id "$splash" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(xwininfo -display ":$display" -id "$splash" | sed -n 's/.*Absolute upper-left Y: *//p')
    DISPLAY=":$display" xdotool mousemove --sync $((x + 2 + 369)) $((y + 2 + 189)) click 1
    local help=""
    for _ in $(seq 450); do
        help=$(xwininfo -display ":$display" -root -tree 2>/dev/null |
            grep '"Quorvel - Helpbrowser"' | awk '{print $1}' | head -1 || true)
        [ -n "$help" ] && break
        kill -0 "$game" 2>/dev/null || break
        sleep 0.2
    done
    if [ -z "$help" ]; then
        say "FAIL: HELP opened no help browser"
        stop_game
        kill "$xvfb"
        return 1
    fi
    sleep 15  # the web engine starts and lays out the page
    say "HELP opened the help browser; web engine processes:" \
        "$(cat /proc/[0-9]*/comm 2>/dev/null | grep -c '^QtWebEngineProc' || true)"
    xwd -display ":$display" -root -silent > "$folder/help.xwd"
    stop_game
    kill "$xvfb"
    wait "$xvfb" || true
    if grep -q 'The help cannot be shown' "$folder/game.log"; then
        say "FAIL: the help could not be shown"
        return 1
    fi

    say "purging the package"
    apt-get purge -y -q quorvel
    local left=""
    for path in /usr/games/quorvel /usr/games/quorvel-analyze /usr/lib/quorvel /usr/share/quorvel \
        /usr/share/doc/quorvel /usr/share/applications/io.github.quorvel.Quorvel.desktop \
        /usr/share/metainfo/io.github.quorvel.Quorvel.metainfo.xml \
        /usr/share/man/man6/quorvel.6.gz /usr/share/man/man6/quorvel-analyze.6.gz; do
        [ -e "$path" ] && left+=" $path"
    done
    left+=$(find /usr/share/icons -name quorvel.png -printf ' %p' 2>/dev/null || true)
    if [ -n "$left" ] || dpkg-query -W quorvel > /dev/null 2>&1; then
        say "FAIL: left after the purge:$left $(dpkg-query -W quorvel 2>&1)"
        return 1
    fi
    say "purged: nothing of quorvel is left in /usr/games, /usr/lib/quorvel, /usr/share"
    say "PASS"
}

# The whole run is one function, read before it starts, so that the script may be
# edited while a run is under way.
outside() {
    local project deb root fresh status
    project=$(cd "$(dirname "$0")/.." && pwd)
    deb=$(realpath "${1:-$(ls "$project"/build-release/quorvel_*.deb | head -1)}")
    root=${2:-$HOME/.cache/fresh-debian-quorvel-package}
    fresh=$project/../shared/tools/fresh-debian
    cd "$project"
    if [ -e "$root" ]; then
        if grep -q " $root/" /proc/mounts; then
            echo "try-package: something is still mounted under $root; not removing it" >&2
            exit 1
        fi
        rm -rf --one-file-system "$root" "$root.log"
    fi
    # The first run makes the root; the package goes in beside the project's clone.
    "$fresh" true "$root" > /dev/null
    mkdir -p "$root/root/package"
    cp "$deb" "$root/root/package/"
    status=0
    "$fresh" "bash scripts/try-package.sh --inside /root/package/$(basename "$deb")" "$root" ||
        status=$?
    grep '^try-package:\|^    ' "$root.log" || true
    for shot in screen help; do
        if [ -s "$root/root/package/$shot.xwd" ] && command -v convert > /dev/null; then
            convert "xwd:$root/root/package/$shot.xwd" "$(dirname "$deb")/try-package-$shot.png"
            echo "try-package: the screen is in $(dirname "$deb")/try-package-$shot.png"
        fi
    done
    # The help window shows the help itself, not the engine's page for a missing
    # file: its contents bar, in the colour the help's style sheet gives it, fills
    # a good many pixels of the screen.
    local shot colour pixels
    shot=$(dirname "$deb")/try-package-help.png
    colour=$(awk '/^nav \{/ {inside = 1} inside && /background:/ {print $2; exit}' \
        help/help.css | tr -d ';')
    if [ "$status" -eq 0 ] && [ -s "$shot" ] && [ -n "$colour" ]; then
        pixels=$(convert "$shot" -fill black +opaque "$colour" -fill white -opaque "$colour" \
            -format '%[fx:round(mean*w*h)]' info:)
        if [ "$pixels" -lt 2000 ]; then
            echo "try-package: FAIL: the help window shows no help page ($pixels pixels of $colour)"
            status=1
        else
            echo "try-package: the help window shows the help's pages ($pixels pixels of its $colour contents bar)"
        fi
    fi
    echo "try-package: full log in $root.log"
    return "$status"
}

if [ "${1:-}" = --inside ]; then
    inside "$2"
else
    outside "$@"
fi
exit
