#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game on two monitors of one X server, without a window manager: RandR 1.5 monitors
# side by side on one wide Xvfb screen, 1920 x 1080 (the primary) and 2560 x 1440 right of it.
# The menu opens in the middle of the monitor that holds the pointer at start-up, at the game's
# scale there; the game opens over the whole of the menu's monitor; F11 makes it a window on that
# monitor and back; --window starts it in one. Return held to confirm a record's name starts no
# game; the menu has the keyboard again after a dialog closes.
#
# Usage: monitors_session.sh <tavrix binary> <its Muzik folder> <tavrix-screen-probe binary>
set -euo pipefail

readonly TestName=monitors ScreenW=4480 ScreenH=1440
readonly ScreenSize=${ScreenW}x${ScreenH}
readonly Left=1920x1080+0+0 Right=2560x1440+1920+0
# The monitors stay as set between one client and the next.
readonly XvfbOptions=-noreset
Here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly Here
. "$Here/game_windows.sh"

run_outside() {
    [ $# -eq 3 ] || { echo "usage: $0 <tavrix binary> <Muzik folder> <tavrix-screen-probe binary>" >&2; exit 2; }
    local game=$1 muzik=$2 probe=$3
    need_program "$game" "$muzik"
    [ -x "$probe" ] || { echo "$TestName: FAIL: no probe at $probe" >&2; exit 1; }
    need_x_tools
    need_tool xrandr x11-xserver-utils
    # A portable copy, whose rec.dat starts empty: the first game over takes a record.
    make_work monitors "$game" "$muzik"
    local rc=0
    run_in_x "$(realpath "$probe")" || rc=$?
    finish_outside "$rc"
}

# ---------------------------------------------------------------------------------------------
# Inside the X server.

set_monitors() {
    xrandr --setmonitor LEFT 1920/508x1080/286+0+0 screen >/dev/null
    xrandr --setmonitor RIGHT 2560/677x1440/381+1920+0 none >/dev/null
    local seen
    seen=$("$1" 2>/dev/null | awk '{ print $2 }' | paste -sd' ')
    [ "$seen" = "$Left $Right" ] || fail "Qt sees the screens '$seen', not '$Left $Right'"
    say "Qt sees two screens: $seen"
}

# X,Y WxH of a window, as "WxH+X+Y".
placed() {
    local geometry
    geometry=$(window_geometry "$1")
    local at=${geometry% *} size=${geometry#* }
    echo "$size+${at%,*}+${at#*,}"
}

# True when the window $1 lies wholly inside the area $2 (WxH+X+Y) and its middle is the area's.
centred_in() {
    local w h x y aw ah ax ay
    IFS='x+' read -r w h x y <<<"$(placed "$1")"
    IFS='x+' read -r aw ah ax ay <<<"$2"
    [ "$x" -ge "$ax" ] && [ "$y" -ge "$ay" ] && [ $((x + w)) -le $((ax + aw)) ] && [ $((y + h)) -le $((ay + ah)) ] &&
        [ $(((2 * x + w) - (2 * ax + aw))) -le 4 ] && [ $(((2 * x + w) - (2 * ax + aw))) -ge -4 ] &&
        [ $(((2 * y + h) - (2 * ay + ah))) -le 4 ] && [ $(((2 * y + h) - (2 * ay + ah))) -ge -4 ]
}

inside() {
    local w h x y aw ah ax ay
    IFS='x+' read -r w h x y <<<"$(placed "$1")"
    IFS='x+' read -r aw ah ax ay <<<"$2"
    [ "$x" -ge "$ax" ] && [ "$y" -ge "$ay" ] && [ $((x + w)) -le $((ax + aw)) ] && [ $((y + h)) -le $((ay + ah)) ]
}

shown_as() {
    shown_window=$(windows_titled Tavrix | awk -v p="$1" '{ split($2, at, ","); if ($3 "+" at[1] "+" at[2] == p) { print $1; exit } }')
    [ -n "$shown_window" ]
}

# The menu at 2.4 on the right monitor, 1.8 on the left.
readonly MenuRight=859x761 MenuLeft=644x571

# The pointer on the right monitor: menu there, the game over the whole of it, F11 a window and back.
on_the_right() {
    xdotool mousemove 3200 720
    start_program "$work/play/tavrix" /
    wait_until 20 "the menu at the right monitor's scale" window_shown Tavrix "$MenuRight"
    local menu=$shown_window
    centred_in "$menu" "$Right" || fail "the menu is at $(placed "$menu"), not in the middle of $Right"
    say "menu in the middle of the right monitor: $(placed "$menu")"

    # The settings, closed with Esc, give the keyboard back to the menu: Tab and Return go on.
    sleep 0.5
    xdotool key Tab Return
    wait_until 5 "the settings dialog" window_shown Tavrix 728x687
    centred_in "$shown_window" "$Right" || fail "the settings are at $(placed "$shown_window")"
    xdotool key Escape
    wait_until 5 "the settings to close" window_gone Tavrix 728x687
    xdotool key Tab Return
    wait_until 5 "the records dialog opened from the keyboard after the settings closed" windows_titled_any "Лучшие рекорды"
    xdotool key Escape
    wait_until 5 "the records dialog to close" windows_gone "Лучшие рекорды"
    xdotool key shift+Tab shift+Tab Return
    wait_until 10 "the game over the whole right monitor" shown_as "$Right"
    local game=$shown_window
    say "game over the whole right monitor"
    import -window root "$work/right-full.png"

    xdotool key F11
    wait_until 5 "the game in a window on the right monitor" window_shown Tavrix 1536x1152
    inside "$game" "$Right" || fail "the game's window is at $(placed "$game"), off the right monitor"
    say "F11: a window on the right monitor, $(placed "$game")"
    import -window root "$work/right-window.png"
    xdotool key F11
    wait_until 5 "the game over the whole right monitor again" shown_as "$Right"
    say "F11 again: the whole right monitor"

    # Four lives given up; the game over takes a record, and Return confirms the name held down
    # for a while, as a player might: the menu comes, and no game.
    xdotool key P
    local i
    for i in 1 2 3 4; do
        xdotool key Delete
        sleep 3.5
    done
    wait_until 30 "the new-record panel" record_panel_shown
    import -window root "$work/record.png"
    xdotool keydown Return
    sleep 1.5
    xdotool keyup Return
    wait_until 5 "the menu after the name" window_shown Tavrix "$MenuRight"
    sleep 1
    windows_titled Tavrix | grep -q " 2560x1440\$" && fail "holding Return on the name started a game"
    say "Return held on the name: the menu, and no game"
    kill -TERM "$game_pid"
    expect_clean_end "SIGTERM at the menu"
}

# The record panel's olive, left of its prompt, where the game at 2.4 over the right monitor has it:
# the play field's corner at (2240, 0), the panel at (256, 244) of it, 6 and 56 pixels of the
# design inside.
record_panel_shown() {
    [ "$(import -window root -crop 1x1+2869+720 -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -1)" = "#808000" ]
}

windows_titled_any() {
    [ -n "$(windows_titled "$1")" ]
}

windows_gone() {
    [ -z "$(windows_titled "$1")" ]
}

# The pointer on the left monitor and --window: the menu there, the game a window beside it.
windowed_on_the_left() {
    xdotool mousemove 500 500
    GameArgs=(--window)
    start_program "$work/play/tavrix" /
    wait_until 20 "the menu at the left monitor's scale" window_shown Tavrix "$MenuLeft"
    sleep 0.5
    centred_in "$shown_window" "$Left" || fail "the menu is at $(placed "$shown_window"), not in the middle of $Left"
    xdotool key Return
    wait_until 10 "the game in a window on the left monitor" window_shown Tavrix 1152x864
    inside "$shown_window" "$Left" || fail "the game's window is at $(placed "$shown_window"), off the left monitor"
    say "--window: the game in a window on the left monitor, $(placed "$shown_window")"
    xdotool key Escape
    expect_clean_end "Esc in the game's window"
}

run_inside() {
    work=$1
    local probe=$2
    trap stop_game EXIT
    trap 'exit 1' INT TERM HUP
    set_monitors "$probe"
    on_the_right
    windowed_on_the_left
}

run_parts "$@"
