#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a Debian package of Quorvel made by cpack in a build folder: its control
# fields, that every file a player needs is in it at Debian's places for a game (and
# nothing outside /usr), that every plugin the build made is shipped, that its
# launcher and software centre metadata pass Debian's validators, and that its
# copyright file and metadata name the program's licence, GPL-3.0-or-later.
#   check-package.sh BUILD_DIR/quorvel_<version>_<arch>.deb
set -euo pipefail
deb=$(realpath "${1:?usage: check-package.sh PACKAGE.deb}")
build=$(dirname "$deb")
root=$(cd "$(dirname "$0")/.." && pwd)
app_id=io.github.quorvel.Quorvel

failures=0
fail() {
    echo "check-package: $*" >&2
    failures=$((failures + 1))
}

version=$(sed -n 's/^project(Quorvel VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "quorvel_${version}_${arch}.deb" ] ||
    fail "the package is named $(basename "$deb"), not quorvel_${version}_${arch}.deb"

echo "-- control fields"
dpkg-deb -I "$deb"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quorvel ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[[ "$(field Maintainer)" =~ ^[^\<\>]+\ \<[^@\ ]+@[^\>\ ]+\>$ ]] ||
    fail "Maintainer '$(field Maintainer)' is not 'Name <address>'"
description=$(field Description)
[ "$(printf '%s\n' "$description" | wc -l)" -gt 1 ] || fail "the Description has no long text"
depends=$(field Depends)
# From the linked libraries (dpkg-shlibdeps), and what no library names: the help's
# helper process, the table's fonts and Qt's own catalogues.
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 \
    libqt6charts6 libqt6webenginewidgets6 libqt6webenginecore6-bin \
    fonts-liberation2 fonts-roboto-unhinted fonts-bebas-neue qt6-translations-l10n; do
    [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] ||
        fail "Depends lacks $package: $depends"
done

echo "-- contents"
listing=$(dpkg-deb -c "$deb")
paths=$(awk '{print $6}' <<<"$listing" | sed 's|^\./|/|; s|/$||')
echo "$(grep -c . <<<"$paths") entries, $(awk '{s += $3} END {print s}' <<<"$listing") bytes"
while read -r mode owner _; do
    [ "$owner" = root/root ] || fail "an entry is owned by $owner"
    [[ "$mode" != ?????w???? && "$mode" != ????????w? ]] || fail "an entry is writable by others: $mode"
done <<<"$listing"
outside=$(grep -v -E '^(/|/usr(/.*)?)$' <<<"$paths" || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

expected=(
    /usr/games/quorvel
    /usr/games/quorvel-analyze
    /usr/lib/quorvel/libquorvel_webengine.so
    "/usr/share/applications/$app_id.desktop"
    "/usr/share/metainfo/$app_id.metainfo.xml"
    /usr/share/man/man6/quorvel.6.gz
    /usr/share/man/man6/quorvel-analyze.6.gz
    /usr/share/doc/quorvel/copyright
    /usr/share/quorvel/index.html
    /usr/share/quorvel/search.html
    /usr/share/quorvel/strategy.html
    /usr/share/quorvel/strategychart.json
    /usr/share/quorvel/searchindex.js
    /usr/share/quorvel/help.css
    /usr/share/quorvel/cards/HERZACE.png
    /usr/share/quorvel/felt.jpg
    /usr/share/quorvel/de/index.html
    /usr/share/quorvel/de/strategy.html
    /usr/share/quorvel/de/searchindex.js
    /usr/share/quorvel/fr/index.html
    /usr/share/quorvel/fr/strategy.html
    /usr/share/quorvel/fr/searchindex.js
    /usr/share/man/de/man6/quorvel.6.gz
    /usr/share/man/fr/man6/quorvel.6.gz
    /usr/share/quorvel/wood.jpg
    /usr/share/quorvel/velvet.jpg
)
for edge in 16 22 24 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${edge}x${edge}/apps/quorvel.png")
done
# Every sound the game names, every help page (the strategy page is written by the
# build, above), and every plugin the build made: a
# plugin added to the build without an install() rule would fail only on a player's
# machine.
while read -r sound; do
    expected+=("/usr/share/quorvel/$sound")
done < <(grep -o '"[^"]*\.wav"' "$root/toolkit/soundnames.h" | tr -d '"')
for page in "$root"/help/*.html; do
    expected+=("/usr/share/quorvel/$(basename "$page")")
done
for plugin in "$build"/lib/quorvel/*.so; do
    [ -e "$plugin" ] && expected+=("/usr/lib/quorvel/$(basename "$plugin")")
done
for path in "${expected[@]}"; do
    grep -qxF "$path" <<<"$paths" || fail "not in the package: $path"
done
leaked=$(grep -F "$build" <<<"$paths" || true)
[ -z "$leaked" ] || fail "paths of the build folder in the package: $leaked"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"

echo "-- programs"
for program in "$unpacked"/usr/games/* "$unpacked"/usr/lib/quorvel/*.so; do
    description=$(file -b "$program")
    [[ "$description" == ELF* ]] || fail "${program#"$unpacked"} is not an ELF file: $description"
    [[ "$description" == *", stripped"* ]] || fail "${program#"$unpacked"} is not stripped"
    if readelf -d "$program" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
        fail "${program#"$unpacked"} still looks for libraries in the build folder"
    fi
done
# The tool runs as installed: the return of perfect play, with the paytable's hands.
if ! "$unpacked/usr/games/quorvel-analyze" | grep -q 'return'; then
    fail "the installed quorvel-analyze does not print the return of perfect play"
fi

echo "-- launcher: desktop-file-validate"
launcher="$unpacked/usr/share/applications/$app_id.desktop"
desktop-file-validate "$launcher" || fail "desktop-file-validate rejects the launcher"
key() { sed -n "s/^$1=//p" "$launcher"; }
exec_line=$(key Exec)
[ -x "$unpacked/usr/games/${exec_line%% *}" ] ||
    fail "the launcher's Exec=$exec_line is not a program in /usr/games"
[ -z "$(key Path)" ] || fail "the launcher sets Path=$(key Path)"
[ "$(key Icon)" = quorvel ] || fail "the launcher's icon is '$(key Icon)'"
[ "$(key Categories)" = "Game;CardGame;" ] || fail "Categories=$(key Categories)"
[ -n "$(key Keywords)" ] || fail "the launcher has no Keywords"
# Docks group the window with its launcher by the window's class, which Qt takes
# from the application name the program sets.
app_name=$(sed -n 's/.*setApplicationName(QStringLiteral("\([^"]*\)")).*/\1/p' "$root/app/main.cpp")
[ -n "$app_name" ] && [ "$(key StartupWMClass)" = "$app_name" ] ||
    fail "StartupWMClass=$(key StartupWMClass), but the program's class is '$app_name'"

echo "-- metadata: appstreamcli validate --no-net"
metainfo="$unpacked/usr/share/metainfo/$app_id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metadata"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metadata's id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metadata does not launch $app_id.desktop"
grep -m1 '<release ' "$metainfo" | grep -q "version=\"$version\"" ||
    fail "the metadata's newest release is not $version"
grep -q '<content_rating type="oars-1.1">' "$metainfo" || fail "the metadata has no OARS rating"
tag() { sed -n "s|.*<$1>\(.*\)</$1>.*|\1|p" "$metainfo"; }
[ "$(tag project_license)" = GPL-3.0-or-later ] ||
    fail "the metadata's project licence is '$(tag project_license)', not GPL-3.0-or-later"
[ "$(tag metadata_license)" = CC0-1.0 ] ||
    fail "the metadata's own licence is '$(tag metadata_license)', not CC0-1.0"

echo "-- copyright: machine-readable, GPL-3.0-or-later"
copyright="$unpacked/usr/share/doc/quorvel/copyright"
head -n1 "$copyright" |
    grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in Debian's machine-readable format"
# Paragraph by paragraph: the licence of "Files: *", every licence a Files paragraph
# names, and the licences whose text (or notice) a paragraph of its own gives.
licences_of() {
    awk -v RS= -F'\n' -v files="$1" '$1 ~ "^Files: " && (files == "" || $1 == "Files: " files) {
        for (i = 2; i <= NF; i++) if ($i ~ /^License: /) print substr($i, 10) }' "$copyright"
}
licence_text() {
    awk -v RS= -F'\n' -v licence="$1" '$1 ~ /^License: / && NF > 1 &&
        (licence == "" || $1 == "License: " licence) { print }' "$copyright"
}
whole=$(licences_of '*')
[ "$whole" = GPL-3.0-or-later ] || fail "the copyright file's 'Files: *' is under '$whole'"
given=$(licence_text '' | grep '^License: ' || true)
while read -r licence; do
    grep -qxF "License: $licence" <<<"$given" ||
        fail "the copyright file names $licence but gives no text for it"
done < <(licences_of '' | sort -u)
notice=$(licence_text GPL-3.0-or-later)
for words in "either version 3 of the License, or" "(at your option) any later version" \
    "WITHOUT ANY WARRANTY" '"/usr/share/common-licenses/GPL-3"'; do
    grep -qF "$words" <<<"$notice" || fail "the copyright's GPL-3.0-or-later notice lacks '$words'"
done
proprietary='LicenseRef-|proprietary|all rights (are )?reserved'
if grep -qiE "$proprietary" "$copyright"; then
    fail "a proprietary licence in the copyright: $(grep -iE -m1 "$proprietary" "$copyright")"
fi
# Debian's own parser, where it is installed (python3-debian, which reuse needs too).
if /usr/bin/python3 -c 'import debian.copyright' 2> /dev/null; then
    /usr/bin/python3 -c 'import sys; from debian.copyright import Copyright
Copyright(open(sys.argv[1], encoding="utf-8"), strict=True)' "$copyright" ||
        fail "python3-debian cannot read the copyright file"
fi

echo "-- icons and manual pages"
for edge in 16 22 24 32 48 64 128 256; do
    icon="$unpacked/usr/share/icons/hicolor/${edge}x${edge}/apps/quorvel.png"
    [[ "$(file -b "$icon")" == "PNG image data, $edge x $edge,"* ]] ||
        fail "the ${edge}x${edge} icon is $(file -b "$icon")"
done
# English, and each language's pages where man looks for them in that language.
for manual in "$unpacked"/usr/share/man/{,de/,fr/}man6/{quorvel,quorvel-analyze}.6.gz; do
    page=${manual#"$unpacked"/usr/share/man/}
    page=${page%.6.gz}
    gzip -t "$manual" || fail "$page.6.gz is not a whole gzip file"
    zcat "$manual" | grep -q "^\.TH [^ ]* 6 .*\"Quorvel $version\"" ||
        fail "$page.6 is not a section 6 page of Quorvel $version"
    if command -v groff > /dev/null; then
        # Read as man reads a page, its UTF-8 through preconv (-k).
        warnings=$(zcat "$manual" | groff -k -man -ww -z -Tutf8 2>&1)
        [ -z "$warnings" ] || fail "groff warns about $page.6: $warnings"
    fi
done

if [ "$failures" -ne 0 ]; then
    echo "check-package: $failures problems in $deb" >&2
    exit 1
fi
echo "check-package: $deb is whole"
