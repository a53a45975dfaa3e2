#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game ends on SIGTERM, SIGINT and SIGHUP as closing its main window does: exit code 0
# within 2 s, at the menu, in a game, with each dialog open and with a start-up error box shown,
# and within the length of the effects during a blocking effect; rec.dat is never written. And
# when its X server goes away, the game ends instead of hanging. The game is a portable copy in
# a folder of its own, beside a rec.dat that must stay as it was.
#
# Usage: signal_session.sh <tavrix binary> <its Muzik folder>
set -euo pipefail

readonly TestName=signals ScreenW=1280 ScreenH=1024
readonly ScreenSize=${ScreenW}x${ScreenH}
# Comfortably more than a signal needs, well below any time-out of the game's own.
readonly EndWithin=2
# ai and smeh hold the game after a death; the signal is answered when they are over.
readonly EndAfterEffectWithin=6
# At the designed size: the windows are told apart by the sizes they have at scale 1.
GameArgs=(--scale 1)
# The server stays as it is between one run of the game and the next.
readonly XvfbOptions=-noreset
Here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly Here
. "$Here/game_windows.sh"

# A rec.dat of two records held by "abc".
readonly RecordsHex=0400000061626300030000009600000004000000616263000300000096000000

# ---------------------------------------------------------------------------------------------
# Outside: a portable copy of the game, then the sessions on an X server of their own.

put_records() {
    printf "$(sed 's/../\\x&/g' <<<"$RecordsHex")" >"$work/play/rec.dat"
    cp "$work/play/rec.dat" "$work/rec.dat.before"
}

# The game's own X server is killed under it.
run_x_loss() {
    local display_file=$work/display
    Xvfb -displayfd 3 -screen 0 "${ScreenSize}x24" -nolisten tcp 3>"$display_file" 2>"$work/xvfb-own.log" &
    local xvfb=$!
    local deadline=$((SECONDS + 10))
    until [ -s "$display_file" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "Xvfb gave no display"
        sleep 0.1
    done
    export DISPLAY=:$(cat "$display_file")
    unset XAUTHORITY
    start_program "$work/play/tavrix" /
    reach_menu
    kill -TERM "$xvfb"
    wait "$xvfb" 2>/dev/null || true
    wait_for_end 10 || { stop_game; fail "the game still runs 10 s after its X server went away"; }
    # The code of an error; a crash would give 128 and the signal's number.
    [ "$game_rc" -eq 1 ] || fail "the game ended with exit code $game_rc when its X server went away, expected 1"
    cmp -s "$work/play/rec.dat" "$work/rec.dat.before" || fail "rec.dat changed when the X server went away"
    say "X server gone: the game ended after ${ended_after} ms with exit code $game_rc"
}

run_outside() {
    [ $# -eq 2 ] || { echo "usage: $0 <tavrix binary> <Muzik folder>" >&2; exit 2; }
    need_program "$@"
    need_x_tools
    make_work signals "$@"
    put_records
    local rc=0
    run_in_x || rc=$?
    if [ "$rc" -eq 0 ]; then
        (trap stop_game EXIT; run_x_loss) || rc=$?
    fi
    finish_outside "$rc"
}

# ---------------------------------------------------------------------------------------------
# Inside the X server: one run of the game for each case.

# Sends $2 to the game and expects exit code 0 within $3 seconds and rec.dat as it was.
expect_signal_end() {
    local what=$1 signal=$2 within=$3
    kill "-$signal" "$game_pid"
    expect_clean_end "SIG$signal ($what)" "$within"
    cmp -s "$work/play/rec.dat" "$work/rec.dat.before" || fail "$what: rec.dat changed"
    [ "$(ls "$work/play")" = "$(printf '%s\n' Muzik rec.dat tavrix)" ] || fail "$what: the game left files beside it"
    say "$what: SIG$signal ended the game after ${ended_after} ms with exit code 0, rec.dat unchanged"
}

at_menu() {
    reach_menu
}

in_game() {
    reach_game
    sleep 1.5
}

in_dialog() {
    local title=$1 y=$2
    reach_menu
    click_menu "$y"
    wait_until 10 "dialog titled $title" windows_titled_any "$title"
}

windows_titled_any() {
    [ -n "$(windows_titled "$1")" ]
}

in_settings() { in_dialog Tavrix "$SettingsY"; wait_until 5 "the settings dialog" window_shown Tavrix "$SettingsSize"; }
in_records() { in_dialog "Лучшие рекорды" "$RecordsY"; }
in_help() { in_dialog "Справка" "$HelpY"; }

during_effect() {
    in_game
    xdotool key --window "$game_window" Delete
    # The death timer fires 100 ms later and the effects begin.
    sleep 0.4
}

with_error_box() {
    wait_until 20 "an error box titled Tavrix" box_shown
}

run_case() {
    local what=$1 reach=$2 signal=$3 within=$4
    start_program "$work/play/tavrix" /
    "$reach"
    expect_signal_end "$what" "$signal" "$within"
}

run_inside() {
    work=$1
    trap stop_game EXIT
    trap 'exit 1' INT TERM HUP
    run_case "at the menu" at_menu TERM "$EndWithin"
    run_case "at the menu" at_menu INT "$EndWithin"
    run_case "in a game" in_game TERM "$EndWithin"
    run_case "in a game" in_game HUP "$EndWithin"
    run_case "in the settings dialog" in_settings TERM "$EndWithin"
    run_case "in the records dialog" in_records TERM "$EndWithin"
    run_case "in the help dialog" in_help TERM "$EndWithin"
    run_case "during the effects of a death" during_effect TERM "$EndAfterEffectWithin"
    mv "$work/play/Muzik/milodiy.mid" "$work/milodiy.mid"
    run_case "with the start-up error box of a missing tune" with_error_box TERM "$EndWithin"
    mv "$work/milodiy.mid" "$work/play/Muzik/milodiy.mid"
}

run_parts "$@"
