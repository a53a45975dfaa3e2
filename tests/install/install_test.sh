#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed game: a build of the game alone, `cmake --install` into a temporary folder
# through DESTDIR, the installed tree checked file by file and by the desktop's own validators.
# Then the tree is moved elsewhere and the installed program is started from / with a home of
# its own under Xvfb: its command line, its menu without an error box, and a game played to a
# new record whose rec.dat must land in the user's data folder and nowhere else.
#
# Usage: install_test.sh <source folder> <version>
set -euo pipefail

readonly TestName=install ScreenW=1280 ScreenH=1024
readonly ScreenSize=${ScreenW}x${ScreenH}
readonly AppId=org.example.tavrix
readonly IconSizes=(16 32 48 64 128 256)
readonly HolderName=Igrok
Here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../e2e" && pwd)
readonly Here
. "$Here/game_windows.sh"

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
    grep -qxF "  <metadata_license>CC0-1.0</metadata_license>" "$metainfo" \
        && grep -qxF "  <project_license>GPL-3.0-or-later AND CC-BY-SA-4.0 AND OFL-1.1</project_license>" "$metainfo" \
        || fail "the metadata does not give the licences of the metadata and of the game"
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

# ---------------------------------------------------------------------------------------------
# The installed program, its tree moved to another folder.

move_tree() {
    moved=$work/moved/games
    mkdir -p "$work/moved"
    mv "$prefix" "$moved"
    program=$moved/bin/tavrix
    say "installed tree moved to $moved"
}

# Runs the program with the given arguments; sets cl_rc, and the files cl.out and cl.err.
run_command_line() {
    cl_rc=0
    "$program" "$@" >"$work/cl.out" 2>"$work/cl.err" || cl_rc=$?
}

# The help and the version need no display.
check_text_options() {
    local saved_display=${DISPLAY-}
    unset DISPLAY WAYLAND_DISPLAY
    run_command_line --version
    [ "$cl_rc" -eq 0 ] && [ "$(head -n 1 "$work/cl.out")" = "Tavrix $version" ] && [ ! -s "$work/cl.err" ] \
        && grep -qx 'License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.' "$work/cl.out" \
        || fail "--version: exit code $cl_rc, printed '$(cat "$work/cl.out" "$work/cl.err")'"
    run_command_line --help
    [ "$cl_rc" -eq 0 ] && grep -q '^Usage: ' "$work/cl.out" && grep -q -- '--version' "$work/cl.out" && [ ! -s "$work/cl.err" ] \
        || fail "--help: exit code $cl_rc, printed '$(cat "$work/cl.out" "$work/cl.err")'"
    [ -z "$saved_display" ] || export DISPLAY=$saved_display
    say "--version and --help answered without a display"
}

run_installed() {
    move_tree
    check_text_options
    touch "$work/Xauthority"
    local rc=0
    xvfb-run -a -f "$work/Xauthority" -e "$work/xvfb.log" -s "-screen 0 ${ScreenSize}x24" \
        bash "$0" --inside "$work" "$program" || rc=$?
    [ "$rc" -eq 0 ] || { [ -s "$work/xvfb.log" ] && sed 's/^/install: xvfb: /' "$work/xvfb.log" >&2; exit "$rc"; }
}

# ---------------------------------------------------------------------------------------------
# Inside the X server.

check_bad_option() {
    run_command_line --bogus
    [ "$cl_rc" -eq 2 ] || fail "an unknown option ended the program with exit code $cl_rc, expected 2"
    [ ! -s "$work/cl.out" ] && grep -qF "Unknown option 'bogus'." "$work/cl.err" && grep -q '^Usage: ' "$work/cl.err" \
        || fail "an unknown option printed '$(cat "$work/cl.out" "$work/cl.err")'"
    say "an unknown option is refused with exit code 2 and the usage on stderr"
}

check_menu() {
    reach_menu
    # A start-up error box (the tune not found) would come up beside the menu.
    sleep 1.5
    expect_only_windows "$MenuSize"
    xdotool search --onlyvisible --class '^Tavrix$' 2>/dev/null | grep -qx "$menu_window" \
        || fail "the menu's window class is not Tavrix, the desktop entry's StartupWMClass"
    say "menu titled Tavrix, of class Tavrix, and no error box"
}

# The record panel, 289 x 113, centred on the screen; its olive shows at its lower left.
readonly RecordX=$(((ScreenW - 289) / 2)) RecordY=$(((ScreenH - 113) / 2))
record_panel_shown() {
    import -window root -crop "1x1+$((RecordX + 30))+$((RecordY + 95))" -depth 8 txt:- 2>/dev/null | grep -q '#808000'
}

# Gives up lives until the game is over; with no records yet, any game ends with a new one.
play_to_record() {
    reach_game
    local tries=0 deadline
    until record_panel_shown; do
        tries=$((tries + 1))
        [ "$tries" -le 8 ] || fail "no record panel after giving up $((tries - 1)) lives"
        xdotool key --window "$game_window" Delete
        deadline=$((SECONDS + 6))
        until record_panel_shown || [ "$SECONDS" -ge "$deadline" ]; do
            game_running || fail "the game ended with exit code $game_rc during play"
            sleep 0.2
        done
    done
    say "game over after $tries lives given up: the record panel is shown"
    # The name box at (160, 52) of the panel, 119 x 19; the button "Ок!" at (112, 80), 65 x 25.
    xdotool mousemove $((RecordX + 160 + 60)) $((RecordY + 52 + 9)) click 1
    xdotool key ctrl+a
    xdotool type --delay 30 "$HolderName"
    xdotool mousemove $((RecordX + 112 + 32)) $((RecordY + 80 + 12)) click 1
    wait_until 10 "the menu after the record" window_shown Tavrix "$MenuSize"
    menu_window=$shown_window
    click_menu "$(menu_button_y 216)"
    wait_for_end 10 || fail "the game still runs 10 s after \"выход\""
    [ "$game_rc" -eq 0 ] || fail "the game ended with exit code $game_rc after \"выход\""
}

# rec.dat as the game writes it: the holder's name, level 1 and the score, for both records.
check_records() {
    local records=$XDG_DATA_HOME/Tavrix/rec.dat
    [ -f "$records" ] || fail "no rec.dat in the user's data folder $XDG_DATA_HOME/Tavrix"
    local hex name_hex
    hex=$(od -An -v -tx1 "$records" | tr -d ' \n')
    name_hex=$(printf '%s' "$HolderName" | od -An -v -tx1 | tr -d ' \n')
    local holder
    holder=$(printf '%02x000000%s0001000000' $((${#HolderName} + 1)) "$name_hex")
    [[ "$hex" =~ ^${holder}([0-9a-f]{8})${holder}([0-9a-f]{8})$ ]] && [ "${BASH_REMATCH[1]}" = "${BASH_REMATCH[2]}" ] \
        || fail "rec.dat holds $hex, not both records of $HolderName at level 1 with one score"
    local found
    found=$(find "$work" -name rec.dat)
    [ "$found" = "$records" ] || fail "rec.dat written elsewhere too: $found"
    [ "$root_had_records" = yes ] || [ ! -e /rec.dat ] || fail "rec.dat written into the working folder /"
    say "rec.dat in the user's data folder and nowhere else: $hex"
}

run_inside() {
    work=$1 program=$2
    trap stop_game EXIT
    trap 'exit 1' INT TERM HUP
    export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
    mkdir -p "$HOME"
    root_had_records=no
    [ -e /rec.dat ] && root_had_records=yes
    check_bad_option
    # At the designed size: the record panel's places below are those of the window at scale 1.
    GameArgs=(--scale 1)
    start_program "$program" /
    check_menu
    play_to_record
    check_records
}

if [ "${1:-}" = --inside ]; then
    shift
    run_inside "$@"
    exit 0
fi

[ $# -eq 2 ] || { echo "usage: $0 <source folder> <version>" >&2; exit 2; }
source=$(realpath "$1") version=$2
need_tool desktop-file-validate desktop-file-utils
need_tool appstreamcli appstream
need_tool man man-db
need_x_tools
work=$(mktemp -d "${TMPDIR:-/tmp}/tavrix-install.XXXXXX")
trap '[ $? -eq 0 ] || echo "install: what there is so far is kept in $work" >&2' EXIT

build_and_install
check_tree
check_desktop_entry
check_metadata
check_manual
run_installed
rm -rf "$work"
say "passed"
