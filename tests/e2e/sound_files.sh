#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game with sound files that are not what they should be, as whoever can write to the
# sound folder could leave them: a FIFO, a link to /dev/zero, a tune with 400 MB of zeros after
# it. A tune like that is told once in a message box at start-up, the menu comes and the game
# plays on without music; effects like that play the default beep at the first death and the
# game goes on. Nothing hangs, and the game never grows past a few tens of MB for them.
#
# Usage: sound_files.sh <tavrix binary> <its Muzik folder> <tavrix-sim binary>
set -euo pipefail
. "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/play_session.sh"
TestName=sound-files

# Far above what the game takes with the shipped sounds (about 70 MiB), far below what reading a
# link to /dev/zero or 400 MB of zeros would take.
readonly MaxPeakKiB=$((200 * 1024))

peak_kib() {
    awk '/^VmHWM:/ { print $2 }' "/proc/$game_pid/status"
}

expect_small() {
    local what=$1 peak
    peak=$(peak_kib)
    [ "$peak" -le "$MaxPeakKiB" ] || fail "$what: the game grew to $((peak / 1024)) MiB"
    say "$what: at most $((peak / 1024)) MiB"
}

# Puts a copy of the game with its sounds in a fresh folder, then changes one sound file.
fresh_copy() {
    rm -rf "$work/play" "$work/cache"
    mkdir "$work/play"
    cp "$game" "$work/play/tavrix"
    cp -r "$muzik" "$work/play/Muzik"
}

# A tune that cannot be played: one box at start-up, then the menu, and nothing more.
tune_case() {
    local what=$1
    start_game "$work/play/tavrix"
    wait_until 20 "the message box about the tune ($what)" box_shown
    local box=$shown_window count
    count=$(boxes | wc -l)
    [ "$count" -eq 1 ] || fail "$what: $count message boxes at start-up, expected one"
    expect_small "$what, at the box"
    xdotool windowfocus --sync "$box" key Return
    wait_until 10 "the menu after the box ($what)" window_shown Tavrix "$MenuSize"
    menu_window=$shown_window
    sleep 2
    box_shown && fail "$what: another message box came after the first one"
    expect_small "$what, at the menu"
    leave_by_exit "$what"
    say "$what: one box, then the menu, and the game ended with exit code 0"
}

run_tune_cases() {
    fresh_copy
    rm "$work/play/Muzik/milodiy.mid"
    mkfifo "$work/play/Muzik/milodiy.mid"
    tune_case "the tune is a FIFO"

    fresh_copy
    rm "$work/play/Muzik/milodiy.mid"
    ln -s /dev/zero "$work/play/Muzik/milodiy.mid"
    tune_case "the tune links to /dev/zero"

    fresh_copy
    truncate -s 400M "$work/play/Muzik/milodiy.mid"
    tune_case "the tune has 400 MB of zeros after it"
}

# The effects of the first death are a FIFO and a file that goes on for 400 MB; the game over's
# first links to /dev/zero. Giving up a life plays them: the beep twice, and the game goes on.
run_effect_case() {
    fresh_copy
    rm "$work/play/Muzik/ai.wav" "$work/play/Muzik/hana.wav"
    mkfifo "$work/play/Muzik/ai.wav"
    truncate -s 400M "$work/play/Muzik/smeh.wav"
    ln -s /dev/zero "$work/play/Muzik/hana.wav"
    start_game "$work/play/tavrix"
    pass_splash_and_menu
    start_from_menu
    sleep 1.5
    local before
    before=$(sound_bytes)
    xdotool key Delete
    # The death's effects hold the game for their length; the beeps are short.
    sleep 3
    game_running || fail "the game ended with exit code $game_rc after the first death"
    box_shown && fail "a message box came at the death"
    sound_after "$before" || fail "nothing sounded at the death"
    expect_small "effects that are a FIFO and 400 MB long"
    quit_with_escape
    say "the death's effects were refused, the game went on and Esc ended it"
}

run_inside() {
    work=$1
    # Each case plays a fresh copy of the one made outside.
    mv "$work/play" "$work/original"
    game=$work/original/tavrix
    muzik=$work/original/Muzik
    trap stop_game EXIT
    trap 'exit 1' INT TERM HUP
    run_tune_cases
    run_effect_case
}

run_parts "$@"
