#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A real game recorded in the real window, then watched again. The game is steered with the arrow
# keys, paused and resumed, its lives given up to the end and its record taken; last.tvr,
# rec-level.tvr and rec-score.tvr then replay without a window (tavrix-sim) to that game's result.
# The game started again with --replay last.tvr plays it in its window: the verdict on stdout is
# the simulator's result, the picture it holds at the end is the simulator's last picture, the
# watched game sounds, then the menu comes back; and no file of the game has changed.
#
# Usage: replay_session.sh <tavrix binary> <its Muzik folder> <tavrix-sim binary>
set -euo pipefail
. "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/play_session.sh"
. "$Here/record_panel.sh"
TestName=e2e-replay

play_and_record() {
    start_game "$1"
    pass_splash_and_menu
    start_from_menu
    # The level-start effect holds the first picture a moment before the ticks run.
    sleep 2
    local key
    for key in Left Up Right Down Left Up Right Down; do
        xdotool key "$key"
        sleep 0.4
    done
    xdotool key p
    sleep 0.6
    xdotool key p
    say "steered and paused"
    lose_every_life
    xdotool type --delay 50 Rec
    xdotool key Return
    wait_until 10 "the menu after the record" window_shown Tavrix "$MenuSize"
    menu_window=$shown_window
    leave_by_exit "after the record"
    local file
    for file in last.tvr rec-level.tvr rec-score.tvr; do
        [ -f "$work/play/$file" ] || fail "the game left no $file"
    done
    say "the game is over, and last.tvr and the records' replays are beside rec.dat"
}

replay_headless() {
    local file
    for file in last.tvr rec-level.tvr rec-score.tvr; do
        "$sim" replay "$work/play/$file" --out "$work/$file.png" >"$work/$file.sim" 2>&1 ||
            fail "tavrix-sim finds that $file does not reach its result: $(cat "$work/$file.sim")"
    done
    reached=$(sed -n 's/^reached //p' "$work/last.tvr.sim")
    [ -n "$reached" ] || fail "tavrix-sim printed no result for last.tvr"
    say "replayed without a window: $reached"
}

held_picture_is_the_simulators() {
    screenshot "$work/end.png"
    convert "$work/end.png" -crop "$maze_area" +repage "$work/end-maze.png"
    convert "$work/last.tvr.png" -crop "480x320+160+80" +repage "$work/sim-maze.png"
    local differ
    differ=$(compare -metric AE "$work/end-maze.png" "$work/sim-maze.png" null: 2>&1) || true
    [ "$differ" = 0 ] || fail "the picture held at the end differs from the simulator's in $differ pixels"
}

replay_on_screen() {
    local before sound
    before=$(cd "$work/play" && md5sum rec.dat ./*.tvr)
    GameArgs=(--scale 1 --replay "$work/play/last.tvr")
    start_program "$1" /
    wait_until 20 "the game window with the replay" window_shown Tavrix "$ScreenSize"
    sound=$(sound_bytes)
    say "the replay plays in the game window"
    wait_until 120 "the replay's verdict on stdout" grep -q '^replay=' "$work/game.out"
    held_picture_is_the_simulators
    local verdict
    verdict=$(grep '^replay=' "$work/game.out")
    [ "$verdict" = "replay=$work/play/last.tvr result=match $reached" ] ||
        fail "the replay on the screen told '$verdict', the simulator reached '$reached'"
    say "on the screen too: $verdict"
    sound_after "$sound" || fail "the watched game made no sound"
    wait_until 10 "the menu after the replay's end" window_shown Tavrix "$MenuSize"
    menu_window=$shown_window
    window_gone Tavrix "$ScreenSize" || fail "the game window is still shown beside the menu"
    say "the end was held, then the menu came back"
    leave_by_exit "after the replay"
    [ "$(cd "$work/play" && md5sum rec.dat ./*.tvr)" = "$before" ] || fail "watching changed the game's files"
    say "watching changed no file"
}

run_inside() {
    work=$1
    sim=$3
    find_record_panel
    maze_area=$(screen_area maze)
    [ -n "$maze_area" ] || fail "the simulator printed no maze area"
    trap stop_game EXIT
    trap 'exit 1' INT TERM HUP
    play_and_record "$2"
    replay_headless
    replay_on_screen "$2"
}

run_parts "$@"
