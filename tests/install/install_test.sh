#!/usr/bin/env bash
# The installed game: a build of the game alone, `cmake --install` into a temporary folder
# through DESTDIR, the installed tree checked file by file and by the desktop's own validators.
#
# Usage: install_test.sh <source folder> <version>
set -euo pipefail

readonly AppId=org.example.tavrix
readonly IconSizes=(16 32 48 64 128 256)

say() { echo "install: $*"; }
fail() { echo "install: FAIL: $*" >&2; exit 1; }

need_tool() {
    command -v "$1" >/dev/null || fail "'$1' is missing (Debian package $2)"
}

[ $# -eq 2 ] || { echo "usage: $0 <source folder> <version>" >&2; exit 2; }
source=$(realpath "$1") version=$2
need_tool desktop-file-validate desktop-file-utils
need_tool appstreamcli appstream
need_tool man man-db

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrix-install.XXXXXX")
trap 'echo "install: what there is so far is kept in $work" >&2' ERR

build_and_install() {
    cmake -S "$source" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        >"$work/configure.log" 2>&1 || fail "configure failed: see $work/configure.log"
    cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 || fail "build failed: see $work/build.log"
    DESTDIR=$work/root cmake --install "$work/build" --prefix /usr >"$work/install.log" 2>&1 \
        || fail "install failed: see $work/install.log"
    prefix=$work/root/usr
    say "built and installed into $prefix"
}

expect_same() {
    cmp -s "$1" "$2" || fail "$1 is not the same as $2"
}

check_tree() {
    [ -x "$prefix/bin/tavrix" ] || fail "no program at $prefix/bin/tavrix"
    diff -r "$source/assets/Muzik" "$prefix/share/tavrix/Muzik" >/dev/null || fail "share/tavrix/Muzik is not the sound folder"
    local size icon expected=(bin/tavrix share/applications/$AppId.desktop share/metainfo/$AppId.metainfo.xml
        share/man/man6/tavrix.6.gz share/doc/tavrix/copyright share/doc/tavrix/changelog.gz)
    for size in "${IconSizes[@]}"; do
        icon=$source/assets/icon/tavrix-$size.png
        [ "$size" -eq 32 ] && icon=$source/assets/icon/tavrix.png
        expected+=("share/icons/hicolor/${size}x${size}/apps/$AppId.png")
        expect_same "$prefix/${expected[-1]}" "$icon"
    done
    local wanted found
    wanted=$(printf '%s\n' "${expected[@]}" | sort)
    found=$(cd "$prefix" && find . -type f -not -path './share/tavrix/Muzik/*' | sed 's|^\./||' | sort)
    [ "$found" = "$wanted" ] || fail "the installed files are not what they should be:
$(diff <(echo "$wanted") <(echo "$found"))"
    say "installed tree: program, sounds, desktop entry, metadata, ${#IconSizes[@]} icons, manual page"
}

# A key of the desktop entry, exactly as written.
desktop_key() {
    sed -n "s/^$1=//p" "$prefix/share/applications/$AppId.desktop"
}

check_desktop_entry() {
    local entry=$prefix/share/applications/$AppId.desktop
    desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
    [ "$(desktop_key Name)" = Tavrix ] || fail "the desktop entry's Name is not Tavrix"
    [ -n "$(desktop_key 'Name\[ru\]')" ] || fail "the desktop entry has no Russian name"
    [ -n "$(desktop_key Comment)" ] || fail "the desktop entry has no comment"
    [ -n "$(desktop_key Keywords)" ] || fail "the desktop entry has no keywords"
    [ "$(desktop_key Icon)" = "$AppId" ] || fail "the desktop entry's icon is not $AppId"
    [ "$(desktop_key Exec)" = tavrix ] || fail "the desktop entry does not start tavrix"
    [ "$(desktop_key Categories)" = "Game;ArcadeGame;" ] || fail "the desktop entry's categories are not Game;ArcadeGame;"
    # The windows' class (the program's application name), so that the desktop matches them to the entry.
    [ "$(desktop_key StartupWMClass)" = Tavrix ] || fail "the desktop entry's StartupWMClass is not Tavrix"
    say "desktop entry valid"
}

check_metadata() {
    local metainfo=$prefix/share/metainfo/$AppId.metainfo.xml
    appstreamcli validate --no-net --strict --pedantic "$metainfo" >"$work/appstream.log" 2>&1 \
        || fail "appstreamcli validate: $(cat "$work/appstream.log")"
    # The tree as a whole: the metadata's launchable names the installed desktop entry.
    appstreamcli validate-tree --no-net --strict --pedantic "$work/root" >"$work/appstream-tree.log" 2>&1 \
        || fail "appstreamcli validate-tree: $(cat "$work/appstream-tree.log")"
    grep -qF "<id>$AppId</id>" "$metainfo" || fail "the metadata's id is not $AppId"
    grep -qF "<release version=\"$version\"" "$metainfo" || fail "the metadata has no release $version"
    grep -qF "<launchable type=\"desktop-id\">$AppId.desktop</launchable>" "$metainfo" || fail "the metadata does not launch $AppId.desktop"
    grep -qF "<binary>tavrix</binary>" "$metainfo" || fail "the metadata does not provide the binary tavrix"
    grep -qF "<content_rating" "$metainfo" || fail "the metadata has no content rating"
    say "metadata valid"
}

check_manual() {
    local page=$prefix/share/man/man6/tavrix.6.gz
    man --warnings -E UTF-8 -l "$page" >"$work/man.txt" 2>"$work/man.err" || fail "man cannot show $page"
    [ ! -s "$work/man.err" ] || fail "the manual page has faults: $(cat "$work/man.err")"
    local heading
    for heading in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS FILES SIGNALS "EXIT STATUS"; do
        grep -q "^$heading" "$work/man.txt" || fail "the manual page has no $heading section"
    done
    grep -q 'rec\.dat' "$work/man.txt" && grep -q 'XDG_DATA_HOME' "$work/man.txt" \
        || fail "the manual page does not say where rec.dat lives"
    say "manual page shown without warnings"
}

build_and_install
check_tree
check_desktop_entry
check_metadata
check_manual
rm -rf "$work"
say "passed"
