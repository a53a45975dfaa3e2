#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game keeps SDL's audio thread only while something may sound: at the menu with the
# music off it is gone, "старт" brings it back ahead of the game's first effect (which then
# sounds at its time, some 200 ms later), and through a game with sound and music both off it
# never comes. Sound goes to a file through SDL's disk driver, which begins the file afresh at
# every opening of the device.
#
# Usage: quiet_device.sh <tavrix binary> <its Muzik folder> <tavrix-sim binary>
set -euo pipefail
. "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/play_session.sh"
TestName=quiet-device

# Places in the settings dialog's client area, inside its 2-pixel frame: the boxes "Звук" and
# "Музыка" and the button "Ок!".
readonly ZvukX=$((2 + 8 + 10)) MuzX=$((2 + 72 + 10)) BoxesY=$((2 + 208 + 8))
readonly OkX=$((2 + 110 + 37)) OkY=$((2 + 240 + 12))
# Audio frames are 4 bytes (16-bit stereo) at 44100 a second.
readonly BytesPerSecond=$((44100 * 4))

audio_threads() {
    cat "/proc/$game_pid/task/"*/comm 2>/dev/null | grep -c '^SDLAudio' || true
}

expect_audio_threads() {
    local want=$1 what=$2 have
    have=$(audio_threads)
    [ "$have" -eq "$want" ] || fail "$what: $have audio thread(s), expected $want"
    say "$what: $have audio thread(s)"
}

# Seconds of the sound file before its first sample that is not silence.
first_sound_seconds() {
    local bytes
    bytes=$(od -An -v -tx1 -w1 "$SDL_DISKAUDIOFILE" | awk '$1 != "00" { print NR - 1; exit }')
    [ -n "$bytes" ] || fail "the sound file holds only silence"
    awk -v b="$bytes" -v r="$BytesPerSecond" 'BEGIN { printf "%.3f", b / r }'
}

# Opens the settings, clicks each of the given boxes there, and closes it with "Ок!".
change_settings() {
    local x settings
    click_menu "$SettingsY"
    wait_until 5 "the settings dialog" window_shown Tavrix "$SettingsSize"
    settings=$shown_window
    for x in "$@"; do
        xdotool mousemove --window "$settings" "$x" "$BoxesY" click 1
        sleep 0.3
    done
    xdotool mousemove --window "$settings" "$OkX" "$OkY" click 1
    wait_until 5 "the settings dialog to close" window_gone Tavrix "$SettingsSize"
}

back_to_menu() {
    xdotool key Home
    wait_until 5 "the menu after Home" window_shown Tavrix "$MenuSize"
    menu_window=$shown_window
}

run_inside() {
    work=$1
    trap stop_game EXIT
    trap 'exit 1' INT TERM HUP
    start_game "$2"
    pass_splash_and_menu
    expect_audio_threads 1 "at the menu with the music on"

    change_settings "$MuzX"
    sleep 1.5
    expect_audio_threads 0 "at the menu with the music off"

    start_from_menu
    sleep 1.5
    expect_audio_threads 1 "in a game with sound on and the music off"
    local first
    first=$(first_sound_seconds)
    awk -v t="$first" 'BEGIN { exit !(t >= 0.1 && t <= 0.6) }' ||
        fail "the first effect sounded $first s after the device opened, expected about 0.2 s (the new game's wait)"
    say "the device opened at the start, the first effect sounded $first s later"
    back_to_menu
    sleep 1.5
    expect_audio_threads 0 "back at the menu with the music off"

    change_settings "$ZvukX"
    start_from_menu
    sleep 1
    expect_audio_threads 0 "in a game with sound and music off"
    xdotool key Delete
    sleep 1.5
    expect_audio_threads 0 "after a death with sound and music off"
    back_to_menu

    change_settings "$ZvukX" "$MuzX"
    sleep 0.5
    expect_audio_threads 1 "at the menu with the music on again"
    wait_until 5 "music in the sound output" sound_after 0
    leave_by_exit
}

run_parts "$@"
