#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, built the way the README says (the "deb" preset, in a folder of its own):
# it holds the game laid out as Debian installs games, depends on the libraries dpkg-shlibdeps
# found and on the SoundFont and fonts the game opens by name (dist/packages/run.txt), its copyright
# file is machine-readable, and lintian finds no error or warning in it.
#
# Usage: package_test.sh <source folder> <version>
set -euo pipefail

say() { echo "package: $*"; }
fail() { echo "package: FAIL: $*" >&2; exit 1; }

[ $# -eq 2 ] || { echo "usage: $0 <source folder> <version>" >&2; exit 2; }
source=$1 version=$2

if ! command -v lintian >/dev/null; then
    say "SKIPPED: lintian is not installed (Debian package lintian), so the package is not checked"
    exit 0
fi
for tool in cpack dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || fail "'$tool' is missing"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrix-package.XXXXXX")
trap '[ $? -eq 0 ] || echo "package: what there is so far is kept in $work" >&2' EXIT

cmake -S "$source" --preset deb -B "$work/build" >"$work/configure.log" 2>&1 || fail "configure failed: see $work/configure.log"
cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 || fail "build failed: see $work/build.log"
[ ! -e "$work/build/tests" ] && [ ! -e "$work/build/tools" ] || fail "the package's build made the tests or the tools"
(cd "$work/build" && cpack -G DEB) >"$work/cpack.log" 2>&1 || fail "cpack failed: see $work/cpack.log"
deb=$work/build/tavrix_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no package $deb"
say "built $(basename "$deb")"

[ "$(dpkg-deb -f "$deb" Package)" = tavrix ] || fail "the package is not named tavrix"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in the games section"
depends=$(dpkg-deb -f "$deb" Depends)
# What the game opens by name, from the list that ./run.sh installs for playing too.
mapfile -t by_name < <(sed -e 's/#.*//' "$source/dist/packages/run.txt" | tr -s ' \t' '\n' | sed '/^$/d')
[ "${#by_name[@]}" -gt 0 ] || fail "no packages in dist/packages/run.txt"
for needed in "${by_name[@]}" libqt6widgets6 libsdl2-mixer-2.0-0 libc6; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "the package does not depend on $needed: $depends"
done
say "depends on $depends"

dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' >"$work/contents"
for path in /usr/games/tavrix /usr/share/tavrix/Muzik/milodiy.mid /usr/share/tavrix/Muzik/money.wav \
    /usr/share/applications/org.example.tavrix.desktop /usr/share/metainfo/org.example.tavrix.metainfo.xml \
    /usr/share/icons/hicolor/256x256/apps/org.example.tavrix.png /usr/share/man/man6/tavrix.6.gz \
    /usr/share/doc/tavrix/copyright /usr/share/doc/tavrix/changelog.gz; do
    grep -qxF "$path" "$work/contents" || fail "the package lacks $path"
done

# The copyright file in Debian's machine-readable form, with each licence's paragraph and the
# bundled typeface's own notice.
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/tavrix/copyright >"$work/copyright"
[ "$(head -n 1 "$work/copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] \
    || fail "the copyright file is not in the machine-readable format"
for licence in GPL-3+ CC-BY-SA-4.0 OFL-1.1 CC0-1.0; do
    [ "$(grep -cx "License: $licence" "$work/copyright")" -ge 2 ] \
        || fail "the copyright file lacks files under $licence or its licence paragraph"
done
grep -qx "Copyright: 2013 The Comic Relief Project Authors (https://github.com/loudifier/Comic-Relief)" "$work/copyright" \
    || fail "the copyright file lacks the notice of Comic Relief"
grep -qF '"/usr/share/common-licenses/GPL-3"' "$work/copyright" || fail "the copyright file does not point to the GPL's text"
say "copyright file machine-readable: GPL-3+, CC-BY-SA-4.0, OFL-1.1 with the font's notice, CC0-1.0"

# lintian refuses nothing as root, but says so on every run.
lintian --fail-on error,warning --display-level '>=warning' "$deb" >"$work/lintian.log" 2>&1 \
    || fail "lintian: $(grep -v 'running with root privileges' "$work/lintian.log")"
say "lintian reports no error or warning"
rm -rf "$work"
say "passed"
