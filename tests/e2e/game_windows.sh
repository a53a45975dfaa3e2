# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the end-to-end scripts: the real game on an X server, its process and its windows.
# Every window of the game is titled "Tavrix" but the help and the records dialogs, so windows
# are told apart by their sizes. The sourcing script sets `work` (its folder), `ScreenSize`
# (its X server's) and may set `GameArgs` and `GameLauncher` (a command that starts the game with
# its arguments); say and fail name the script by `TestName`.
#
# Each script has two parts: run_outside makes the work folder and starts an X server of its own,
# in which the script runs again as run_inside (run_parts picks the one asked for).

readonly SplashSize=228x165 MenuSize=358x317 SettingsSize=303x286
# The menu's buttons, 82 x 25 at x 134 of the client area, inside a 5-pixel border.
readonly MenuButtonX=$((5 + 134 + 82 / 2))
menu_button_y() { echo $((5 + $1 + 25 / 2)); }
readonly StartY=$(menu_button_y 88) SettingsY=$(menu_button_y 120) RecordsY=$(menu_button_y 152) HelpY=$(menu_button_y 184)
readonly ExitY=$(menu_button_y 216)

say() { echo "$TestName: $*"; }

fail() {
    echo "$TestName: FAIL: $*" >&2
    if [ -s "$work/game.err" ]; then
        echo "$TestName: the game's error output ends with:" >&2
        tail -n 20 "$work/game.err" | sed "s/^/$TestName:   /" >&2
    fi
    exit 1
}

need_tool() {
    command -v "$1" >/dev/null || { echo "$TestName: FAIL: '$1' is missing (Debian package $2)" >&2; exit 1; }
}

need_x_tools() {
    need_tool Xvfb xvfb
    need_tool xdotool xdotool
    need_tool import imagemagick
}

# ---------------------------------------------------------------------------------------------
# Outside the X server.

# Fails unless $1 is a program and $2 a folder of sounds.
need_program() {
    [ -x "$1" ] || { echo "$TestName: FAIL: no program at $1" >&2; exit 1; }
    [ -d "$2" ] || { echo "$TestName: FAIL: no sound folder at $2" >&2; exit 1; }
}

# Makes the work folder, tavrix-$1.XXXXXX in the temporary folder, with a portable copy of the
# program $2 and its sounds $3 in play/; an interruption keeps it to be looked at.
make_work() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/tavrix-$1.XXXXXX")
    mkdir "$work/play"
    cp "$(realpath "$2")" "$work/play/tavrix"
    cp -r "$(realpath "$3")" "$work/play/Muzik"
    trap 'echo "$TestName: interrupted; what there is so far is kept in $work" >&2; exit 1' INT TERM HUP
}

# Runs this script again as its inside part, given the work folder and the arguments, on an X
# server of its own of $ScreenSize, started with the server options $XvfbOptions. The server
# picks its own free display (-displayfd): tests that choose one by looking for a free number, as
# xvfb-run -a does, can pick the same one side by side and play on each other's server.
run_in_x() {
    local display_file="$work/x-server-display"
    # shellcheck disable=SC2086
    Xvfb -displayfd 3 -screen 0 "${ScreenSize}x24" -nolisten tcp ${XvfbOptions:-} 3>"$display_file" 2>"$work/xvfb.log" &
    local xvfb=$! deadline=$((SECONDS + 10)) rc=0
    until [ -s "$display_file" ]; do
        if ! kill -0 "$xvfb" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
            echo "$TestName: FAIL: Xvfb gave no display" >&2
            kill "$xvfb" 2>/dev/null || true
            return 1
        fi
        sleep 0.1
    done
    DISPLAY=:$(tr -d '\n' <"$display_file") env -u XAUTHORITY bash "$0" --inside "$work" "$@" || rc=$?
    kill -TERM "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    return "$rc"
}

# Ends the outside part with the exit code $1 of what ran: the work folder goes when it passed,
# and stays to be looked at, with what the X server said, when not.
finish_outside() {
    if [ "$1" -eq 0 ]; then
        rm -rf "$work"
        say "passed"
    else
        [ -s "$work/xvfb.log" ] && sed "s/^/$TestName: xvfb: /" "$work/xvfb.log" >&2
        echo "$TestName: the game's output and pictures are kept in $work" >&2
    fi
    return "$1"
}

# The part of the script asked for: the inside one when it runs again in its X server.
run_parts() {
    if [ "${1:-}" = --inside ]; then
        shift
        run_inside "$@"
    else
        run_outside "$@"
    fi
}

# ---------------------------------------------------------------------------------------------
# Inside the X server.

game_pid="" game_rc=""

# What the game runs with: sound into a file through SDL's disk driver, a runtime folder of its
# own, and the rendered music kept in a cache folder of the work folder's.
set_game_environment() {
    export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/sound.raw
    export XDG_RUNTIME_DIR=$work/runtime XDG_CACHE_HOME=$work/cache
    export LSAN_OPTIONS=suppressions=$Here/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
}

# Starts the program in the background from the folder $2 (default: the work folder), output into
# game.out and game.err.
start_program() {
    local program=$1 from=${2:-$work}
    set_game_environment
    game_rc=""
    (cd "$from" && exec ${GameLauncher[@]+"${GameLauncher[@]}"} "$program" ${GameArgs[@]+"${GameArgs[@]}"}) \
        >"$work/game.out" 2>"$work/game.err" &
    game_pid=$!
}

# True while the game runs; once it has ended, game_rc holds its exit code.
game_running() {
    [ -n "$game_pid" ] && [ -z "$game_rc" ] || return 1
    kill -0 "$game_pid" 2>/dev/null && return 0
    game_rc=0
    wait "$game_pid" || game_rc=$?
    return 1
}

stop_game() {
    game_running || return 0
    kill -KILL "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
}

# Polls a condition every 0.1 s; fails at the deadline, or at once when the game ends first.
wait_until() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        game_running || fail "the game ended with exit code $game_rc while waiting for $what"
        [ "$SECONDS" -lt "$deadline" ] || fail "no $what within $seconds s"
        sleep 0.1
    done
}

# Waits for the game to end, at most $1 seconds; sets ended_after to the time it took in ms.
wait_for_end() {
    local limit_ms=$(($1 * 1000)) start now
    start=$(date +%s%N)
    while game_running; do
        now=$(date +%s%N)
        [ $(((now - start) / 1000000)) -lt "$limit_ms" ] || return 1
        sleep 0.02
    done
    ended_after=$((($(date +%s%N) - start) / 1000000))
}

# Expects the game to end with exit code 0 within $2 seconds (10 unless given) of $1, what was done.
expect_clean_end() {
    local what=$1 within=${2:-10}
    wait_for_end "$within" || { stop_game; fail "the game still runs $within s after $what"; }
    [ "$game_rc" -eq 0 ] || fail "the game ended with exit code $game_rc after $what, expected 0"
}

# Prints a window's place and size as "X,Y WxH".
window_geometry() {
    xdotool getwindowgeometry --shell "$1" 2>/dev/null | awk -F= '
        $1 == "X" { x = $2 } $1 == "Y" { y = $2 } $1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 }
        END { print x "," y " " w "x" h }'
}

# The shown windows titled exactly $1, one "id X,Y WxH" a line.
windows_titled() {
    local id
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        echo "$id $(window_geometry "$id")"
    done
}

# Sets shown_window to a shown window titled $1 whose size is $2.
window_shown() {
    shown_window=$(windows_titled "$1" | awk -v size="$2" '$3 == size { print $1; exit }') && [ -n "$shown_window" ]
}

window_gone() {
    ! window_shown "$1" "$2"
}

# Fails when a window titled Tavrix other than those of the given sizes is shown: an error box.
expect_only_windows() {
    local line
    line=$(windows_titled Tavrix | awk -v sizes=" $* " 'index(sizes, " " $3 " ") == 0 { print; exit }')
    [ -z "$line" ] || fail "a window titled Tavrix ($line) is shown beside the game's own: an error box?"
}

# Clicks a button of the menu by its height.
click_menu() {
    xdotool mousemove --window "$menu_window" "$MenuButtonX" "$1" click 1
}

# Ends the game with the menu's "выход", expecting exit code 0; $1 says what was tried, if anything.
leave_by_exit() {
    click_menu "$ExitY"
    expect_clean_end "\"выход\"${1:+ ($1)}"
    say "\"выход\"${1:+ ($1)} ended the game with exit code 0"
}

# The shown windows titled Tavrix that are neither the splash, nor the menu, nor the game window:
# error boxes, one id a line.
boxes() {
    windows_titled Tavrix | awk -v a="$SplashSize" -v b="$MenuSize" -v c="$ScreenSize" \
        '$3 != a && $3 != b && $3 != c { print $1 }'
}

# Sets shown_window to an error box that is shown.
box_shown() {
    shown_window=$(boxes | head -n 1) && [ -n "$shown_window" ]
}

reach_menu() {
    wait_until 20 "menu window titled Tavrix after the splash" window_shown Tavrix "$MenuSize"
    menu_window=$shown_window
}

reach_game() {
    reach_menu
    click_menu "$StartY"
    wait_until 10 "game window titled Tavrix over the whole screen" window_shown Tavrix "$ScreenSize"
    game_window=$shown_window
}
