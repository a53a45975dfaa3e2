#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game saving a record while someone who can write to its records folder swaps a link
# to a file in another folder in at rec.dat, the moment the save makes its temporary (an
# inotify-driven swapper). The save replaces the link itself: the menu comes back as after any
# good save, with no message box, rec.dat is a plain file with the record just typed, and the
# other folder sees nothing at all, not even an open.
#
# Usage: record_link_swap.sh <tavrix binary> <its Muzik folder> <tavrix-sim binary> <tavrix_link_swapper>
set -euo pipefail
if [ "${1:-}" != --inside ]; then
    # The swapper goes inside the X server's session through the environment.
    Swapper=$(realpath "${@: -1}")
    export Swapper
    set -- "${@:1:$#-1}"
fi
. "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/play_session.sh"
. "$Here/record_panel.sh"
TestName=e2e-link-swap

readonly Victim="the records of another program"
swapper_pid=""

start_swapper() {
    mkdir "$work/elsewhere"
    printf '%s' "$Victim" >"$work/elsewhere/victim"
    "$Swapper" "$work/play" "$work/elsewhere/victim" 30 >"$work/swapper.log" 2>&1 &
    swapper_pid=$!
    local tries
    for tries in $(seq 50); do
        grep -q '^watching$' "$work/swapper.log" && return 0
        sleep 0.1
    done
    fail "the swapper does not watch the records folder: $(cat "$work/swapper.log")"
}

stop_all() {
    if [ -n "$swapper_pid" ]; then
        kill "$swapper_pid" 2>/dev/null || true
        wait "$swapper_pid" 2>/dev/null || true
    fi
    stop_game
}

type_name_and_confirm() {
    # The name box has the keyboard, "???" selected: typing replaces it.
    xdotool type --delay 50 Swap
    start_swapper
    say "the swapper watches $work/play"
    xdotool key Return
    wait_until 10 "the menu after the save" window_shown Tavrix "$MenuSize"
    menu_window=$shown_window
    sleep 0.5
    box_shown && fail "a message box came up after the save: $(grep -A3 'Рекорд не сохранён' "$work/game.err" | head -4)"
    say "the menu is back and no message box came up"
}

check_the_swap() {
    local waited
    for waited in $(seq 50); do
        grep -q '^outside events: ' "$work/swapper.log" && break
        sleep 0.1
    done
    sed "s/^/$TestName: swapper: /" "$work/swapper.log"
    grep -q '^a link was swapped in at rec.dat before the save' "$work/swapper.log" ||
        fail "the link was not swapped in while the save was under way"
    grep -qx 'outside events: 0' "$work/swapper.log" || fail "the save reached the folder the link led to"
    [ "$(cat "$work/elsewhere/victim")" = "$Victim" ] || fail "the file the link led to was changed"
    [ "$(ls -A "$work/elsewhere")" = victim ] || fail "something was made beside the file the link led to"
    [ -f "$work/play/rec.dat" ] && [ ! -L "$work/play/rec.dat" ] || fail "rec.dat is not a plain file after the save"
    local fields
    fields=$(records_fields "$work/play/rec.dat")
    [ "$(echo "$fields" | cut -d' ' -f1)" = Swap ] || fail "rec.dat holds '$fields', not the record of Swap"
    say "the link was replaced: rec.dat holds '$fields', the other folder saw nothing"
}

run_inside() {
    work=$1
    sim=$3
    find_record_panel
    trap stop_all EXIT
    trap 'exit 1' INT TERM HUP
    start_game "$2"
    pass_splash_and_menu
    start_from_menu
    lose_every_life
    type_name_and_confirm
    check_the_swap
    leave_by_exit
}

run_parts "$@"
