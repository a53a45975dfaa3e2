#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# One short session of the real game on an X server of its own: the splash hands over to the
# menu, "старт" opens the game over the whole screen, a few seconds of steering with the arrow
# keys, then Esc ends the program with exit code 0. Sound goes to a file through SDL's disk
# driver, and a copy of the game plays in a fresh folder, started from /, so the build's rec.dat
# is never touched.
#
# Usage: play_session.sh <tavrix binary> <its Muzik folder> <tavrix-sim binary>
set -euo pipefail

readonly ScreenW=1280 ScreenH=1024
readonly ScreenSize=${ScreenW}x${ScreenH}
# A corner of the brick background, outside the play field.
readonly BrickArea=200x200+0+0
readonly SteeringKeys=(Left Up Right Down Left Up)
Here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly Here
TestName=e2e
# The game's process and windows: start_program, game_running, wait_until, window_shown, fail, ...
. "$Here/game_windows.sh"

# ---------------------------------------------------------------------------------------------
# Outside: check the tools, make the working folder, start an X server and run the session in it.

# Prints an area of the game screen as ImageMagick geometry (WxH+X+Y), from the game's own layout.
screen_area() {
    "$sim" layout --screen "${ScreenW}x${ScreenH}" |
        awk -v want="name=$1" '$1 == want { split($0, f, /[ =]/); print f[8] "x" f[10] "+" f[4] "+" f[6] }'
}

run_outside() {
    [ $# -eq 3 ] || { echo "usage: $0 <tavrix binary> <Muzik folder> <tavrix-sim binary>" >&2; exit 2; }
    local game=$1 muzik=$2
    sim=$(realpath "$3")
    need_program "$game" "$muzik"
    [ -x "$sim" ] || { echo "$TestName: FAIL: no simulator at $sim" >&2; exit 1; }
    need_x_tools
    need_tool identify imagemagick
    # A portable copy: the program with its sounds beside it, where it also keeps rec.dat.
    make_work e2e "$game" "$muzik"
    local rc=0
    run_in_x "$work/play/tavrix" "$sim" || rc=$?
    finish_outside "$rc"
}

# ---------------------------------------------------------------------------------------------
# Inside the X server: windows, pictures and sound.

expect_size() {
    local window=$1 size=$2 what=$3 geometry
    geometry=$(window_geometry "$window")
    [ "${geometry#* }" = "$size" ] || fail "$what is $geometry, expected the size $size"
}

game_has_focus() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$game_window" ]
}

sound_bytes() {
    stat -c %s "$SDL_DISKAUDIOFILE" 2>/dev/null || echo 0
}

# True once the sound file holds, past its first $1 bytes, a sample that is not silence
# (signed 16-bit samples: silence is all zero bytes).
sound_after() {
    local skip=${1:-0} size rc=0
    size=$(sound_bytes)
    [ "$size" -gt "$skip" ] || return 1
    cmp -s -i "$skip:0" -n "$((size - skip))" "$SDL_DISKAUDIOFILE" /dev/zero || rc=$?
    [ "$rc" -eq 1 ]
}

screenshot() {
    import -window root "$1" 2>"$work/import.err" || fail "could not take a screenshot: $(cat "$work/import.err")"
}

# Prints the number of colours and a hash of the pixels of an area of a picture.
area_stats() {
    identify -format '%k %#' "$1[$2]" 2>/dev/null || fail "could not read the area $2 of $1"
}

# ---------------------------------------------------------------------------------------------
# Inside the X server: the session, step by step.

start_game() {
    # At the designed size: the places checked below are those of the window at scale 1.
    GameArgs=(--scale 1)
    start_program "$1" /
    say "started $1 from / on display $DISPLAY"
}

# Error boxes carry the title Tavrix as well: tell them from the menu by their size.
expect_no_splash() {
    window_gone Tavrix "$SplashSize" || fail "the splash window is still shown beside the menu"
    local id geometry
    for id in $(xdotool search --onlyvisible --name '^Tavrix$' 2>/dev/null); do
        geometry=$(window_geometry "$id")
        [ "${geometry#* }" = "$MenuSize" ] || fail "a window titled Tavrix ($geometry) is shown beside the menu: an error box?"
    done
}

pass_splash_and_menu() {
    wait_until 20 "splash window titled Tavrix" window_shown Tavrix "$SplashSize"
    expect_size "$shown_window" "$SplashSize" "the splash window"
    say "splash shown"
    wait_until 10 "menu window titled Tavrix after the splash" window_shown Tavrix "$MenuSize"
    menu_window=$shown_window
    expect_size "$menu_window" "$MenuSize" "the menu window"
    expect_no_splash
    say "menu shown, splash gone"
    # No effect has played yet: whatever sound there is now is the music.
    wait_until 10 "music in the sound output" sound_after 0
    say "music playing"
}

start_from_menu() {
    sound_at_start=$(sound_bytes)
    xdotool mousemove --window "$menu_window" "$MenuButtonX" "$StartY" click 1
    wait_until 10 "game window titled Tavrix after clicking the start button" window_shown Tavrix "${ScreenW}x${ScreenH}"
    game_window=$shown_window
    local geometry
    geometry=$(window_geometry "$game_window")
    [ "$geometry" = "0,0 ${ScreenW}x${ScreenH}" ] || fail "the game window is $geometry, not the whole screen"
    window_gone Tavrix "$MenuSize" || fail "the menu is still shown beside the game window"
    wait_until 5 "keyboard focus on the game window" game_has_focus
    say "game window over the whole screen, with the focus"
}

# Steers for a few seconds; the maze must be drawn in every shot and must move between them.
steer_and_watch() {
    local step=0 key shot stats colours hash previous="" moved=no
    for key in "${SteeringKeys[@]}"; do
        step=$((step + 1))
        xdotool key "$key"
        sleep 1
        game_running || fail "the game ended with exit code $game_rc during play"
        window_shown Tavrix "${ScreenW}x${ScreenH}" || fail "the game window went away during play"
        shot=$work/shot-$step.png
        screenshot "$shot"
        stats=$(area_stats "$shot" "$maze_area")
        colours=${stats%% *} hash=${stats#* }
        # Walls and floor alone are two colours; coins and sprites bring more.
        [ "$colours" -ge 3 ] || fail "the maze area of $shot has $colours colour(s): the play field is not drawn"
        [ -n "$previous" ] && [ "$hash" != "$previous" ] && moved=yes
        previous=$hash
    done
    [ "$moved" = yes ] || fail "the maze area did not change in ${#SteeringKeys[@]} s of play"
    stats=$(area_stats "$work/shot-1.png" "$BrickArea")
    [ "${stats%% *}" -eq 2 ] || fail "the background beside the play field is not the two-colour brick tiling"
    say "steered for ${#SteeringKeys[@]} s, the maze is drawn and moving"
}

quit_with_escape() {
    xdotool key Escape
    expect_clean_end Esc
    say "Esc ended the game with exit code 0"
}

check_leftovers() {
    sound_after "$sound_at_start" || fail "the sound output $SDL_DISKAUDIOFILE is silent since the start of the game"
    [ ! -e "$work/play/rec.dat" ] || fail "rec.dat was written although the game was left with Esc"
    say "sound went on during play ($(($(sound_bytes) - sound_at_start)) bytes), no rec.dat written"
}

run_inside() {
    work=$1
    sim=$3
    maze_area=$(screen_area maze)
    [ -n "$maze_area" ] || fail "the simulator printed no maze area"
    trap stop_game EXIT
    trap 'exit 1' INT TERM HUP
    start_game "$2"
    pass_splash_and_menu
    start_from_menu
    steer_and_watch
    quit_with_escape
    check_leftovers
}

# Other sessions source this file for its helpers and bring a run_inside of their own.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    run_parts "$@"
fi
