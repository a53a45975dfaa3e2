#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Two copies of the real game with the same records, as a player with two windows has them. Both
# start; then the first plays to a record (AAA) and quits; then the second, started before that
# record was saved, shows that record in its records dialog and plays too. Its game is judged
# against rec.dat as it is now: the first copy's level record stays (an equal level is no record),
# and the second copy's score goes in only if it beats the first's. Nothing is ever lost, no save
# fails, and no temporary is left.
#
# Usage: two_games.sh <tavrix binary> <its Muzik folder> <tavrix-sim binary>
set -euo pipefail
. "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/play_session.sh"
. "$Here/record_panel.sh"
TestName=e2e-two-games

pid_a="" pid_b=""

# Starts copy $1 (a or b) of the program from /, as start_program does for one.
start_copy() {
    set_game_environment
    (cd / && SDL_DISKAUDIOFILE=$work/$1.raw exec "$game" --scale 1) >"$work/$1.out" 2>"$work/$1.err" &
    eval "pid_$1=$!"
    say "copy $1 started, process $!"
}

# The helpers of game_windows.sh then watch copy $1.
as_copy() {
    game_pid=$(eval "echo \$pid_$1") game_rc=""
    ln -sf "$1.err" "$work/game.err"
}

# Sets shown_window to a shown window of the watched copy whose size is $1.
copy_window() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$game_pid" --name '^Tavrix$' 2>/dev/null); do
        if [ "$(window_geometry "$id" | cut -d' ' -f2)" = "$1" ]; then
            shown_window=$id
            return 0
        fi
    done
    return 1
}

back_at_menu() { copy_window "$MenuSize"; }

records_dialog_shown() {
    shown_window=$(xdotool search --all --onlyvisible --pid "$game_pid" --name '^Лучшие рекорды$' 2>/dev/null | head -1)
    [ -n "$shown_window" ]
}

records_dialog_gone() { ! records_dialog_shown; }

# Opens the records dialog from the watched copy's menu $1 and prints a hash of its pixels.
records_dialog_hash() {
    click_menu_of "$1" "$RecordsY"
    wait_until 10 "the records dialog" records_dialog_shown
    local dialog=$shown_window
    sleep 0.3
    import -window "$dialog" "$work/records-$2.png" 2>"$work/import.err" || fail "no picture of the records dialog"
    xdotool windowfocus --sync "$dialog" key Escape
    wait_until 5 "the records dialog to close" records_dialog_gone
    identify -format '%#' "$work/records-$2.png"
}

reach_menu_of_copy() {
    wait_until 20 "the menu of copy $1" copy_window "$MenuSize"
    eval "menu_$1=$shown_window"
}

# Raises the watched copy's menu over the other's, which stands at the same place, and clicks $2 on it.
click_menu_of() {
    xdotool windowraise "$1"
    xdotool mousemove --window "$1" "$MenuButtonX" "$2" click 1
}

play_copy() {
    local menu=$1
    click_menu_of "$menu" "$StartY"
    wait_until 10 "the game window of copy $2" copy_window "${ScreenW}x${ScreenH}"
    game_window=$shown_window
    # Without a window manager the other copy's menu may stay above it.
    xdotool windowraise "$game_window"
    wait_until 5 "keyboard focus on the game window of copy $2" game_has_focus
}

confirm_name() {
    xdotool type --delay 50 "$1"
    xdotool key Return
    wait_until 10 "the menu after the record of $1" back_at_menu
    sleep 0.5
    box_shown && fail "a message box came up after the save of $1: $(grep -A3 'Рекорд' "$work/game.err" | head -4)"
    say "the record of $1 is saved: $(records_fields "$records")"
}

quit_copy() {
    click_menu_of "$1" "$ExitY"
    expect_clean_end "\"выход\" of copy $2"
    say "copy $2 ended with exit code 0"
}

field() { echo "$1" | cut -d' ' -f"$2"; }

stop_copies() {
    local pid
    for pid in $pid_a $pid_b; do
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

run_inside() {
    work=$1 game=$2 sim=$3
    records=$work/play/rec.dat
    find_record_panel
    trap stop_copies EXIT
    trap 'exit 1' INT TERM HUP
    start_copy a
    as_copy a
    reach_menu_of_copy a
    start_copy b
    as_copy b
    reach_menu_of_copy b
    [ ! -e "$records" ] || fail "rec.dat is there before any record"
    local empty
    empty=$(records_dialog_hash "$menu_b" empty)

    as_copy a
    play_copy "$menu_a" a
    lose_every_life
    confirm_name AAA
    local first
    first=$(records_fields "$records")
    [ "$(field "$first" 1) $(field "$first" 2) $(field "$first" 4)" = "AAA 1 AAA" ] ||
        fail "the first copy's record reads '$first'"
    cp "$records" "$work/first.dat"
    quit_copy "$menu_a" a

    as_copy b
    [ "$(records_dialog_hash "$menu_b" first)" != "$empty" ] ||
        fail "the second copy's records dialog does not show the first copy's record"
    say "the second copy's records dialog shows the first copy's record"
    play_copy "$menu_b" b
    if lose_every_life back_at_menu; then
        confirm_name BBB
        local second
        second=$(records_fields "$records")
        [ "$(field "$second" 1) $(field "$second" 2) $(field "$second" 3)" = \
          "AAA 1 $(field "$first" 3)" ] || fail "the first copy's level record was lost: '$second' after '$first'"
        [ "$(field "$second" 4)" = BBB ] && [ "$(field "$second" 6)" -gt "$(field "$first" 6)" ] ||
            fail "the second copy's panel came up, but '$second' does not hold its better score"
    else
        cmp -s "$records" "$work/first.dat" || fail "rec.dat changed without a record: $(records_fields "$records")"
        say "the second copy did not beat the first and went back to the menu"
    fi
    quit_copy "$menu_b" b

    local left
    left=$(cd "$work/play" && ls -A | tr '\n' ' ')
    # Beside rec.dat: the last game's replay and the replay of the records, and no temporary.
    [ "$left" = ".tavrix.lock Muzik last.tvr rec-level.tvr rec-score.tvr rec.dat tavrix " ] ||
        fail "the game's folder holds: $left"
    local replay
    for replay in last.tvr rec-level.tvr rec-score.tvr; do
        "$sim" replay "$work/play/$replay" >"$work/$replay.txt" 2>&1 ||
            fail "$replay does not replay to its result: $(cat "$work/$replay.txt")"
    done
    say "the last game and the records replay to their results"
    say "rec.dat holds $(records_fields "$records"); nothing else was left"
}

run_parts "$@"
