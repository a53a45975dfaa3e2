#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game with a records file it must not write through: rec.dat is a link to a file in
# another folder. The game is lost at once for a new record and the name confirmed; the save
# fails out loud: a message box titled Tavrix comes up over the game at once, the program says
# the same on its error output, the linked file and its folder stay as they were, and once the
# box is closed the menu is back and "выход" ends the program.
#
# Usage: record_save_failure.sh <tavrix binary> <its Muzik folder> <tavrix-sim binary>
set -euo pipefail
. "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/play_session.sh"
. "$Here/record_panel.sh"

readonly Victim="the records of another program"

link_records_elsewhere() {
    mkdir "$work/elsewhere"
    printf '%s' "$Victim" >"$work/elsewhere/victim"
    ln -s "$work/elsewhere/victim" "$work/play/rec.dat"
}

confirm_and_expect_the_box() {
    xdotool mousemove "$((panel_x + OkInPanelX))" "$((panel_y + OkInPanelY))" click 1
    wait_until 5 "message box titled Tavrix after the failed save" box_shown
    box_window=$shown_window
    screenshot "$work/box.png"
    say "message box shown: $(window_geometry "$box_window")"
    window_shown Tavrix "${ScreenW}x${ScreenH}" || fail "the game window went away under the message box"
    window_gone Tavrix "$MenuSize" || fail "the menu came back before the message box was closed"
    grep -q "^Рекорд не сохранён: " "$work/game.err" || fail "the error output does not tell of the failed save"
    grep -qF "Файл: $work/play/rec.dat" "$work/game.err" || fail "the error output does not name $work/play/rec.dat"
    [ -L "$work/play/rec.dat" ] || fail "rec.dat is no longer the link it was"
    [ "$(cat "$work/elsewhere/victim")" = "$Victim" ] || fail "the file rec.dat links to was changed"
    [ "$(ls -A "$work/elsewhere")" = victim ] || fail "something was written beside the file rec.dat links to"
    say "the linked file is untouched and the error output names rec.dat"
}

close_box_and_leave() {
    xdotool windowfocus --sync "$box_window" key Return
    wait_until 5 "the menu after the message box was closed" window_shown Tavrix "$MenuSize"
    menu_window=$shown_window
    box_shown && fail "the message box is still shown beside the menu"
    say "the box closed and the menu is back"
    leave_by_exit
}

run_inside() {
    work=$1
    sim=$3
    find_record_panel
    trap stop_game EXIT
    trap 'exit 1' INT TERM HUP
    link_records_elsewhere
    start_game "$2"
    pass_splash_and_menu
    start_from_menu
    lose_every_life
    confirm_and_expect_the_box
    close_box_and_leave
}

run_parts "$@"
