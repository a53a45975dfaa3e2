#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real game from its first instant. Without a display: a wrong option is refused with exit
# code 2 and its message, and a command line that would play says in one line on stderr that
# there is no display and ends with exit code 1, never with an abort. On an X server of its own:
# Qt's own options still work; SIGTERM, SIGINT and SIGHUP as soon as the game catches them end it
# with exit code 0 before any window shows, and at any later instant of start-up with 0 too; a
# standard error whose reader has gone never kills the game, and the browser it opens starts with
# SIGPIPE's default action and without the setting that chose the game's event loop; a standard
# input, output or error closed outright is /dev/null in the game. The game is a portable copy
# in a folder of its own.
#
# Usage: start_session.sh <tavrix binary> <its Muzik folder>
set -euo pipefail

readonly TestName=start ScreenW=1280 ScreenH=1024
readonly ScreenSize=${ScreenW}x${ScreenH}
readonly EndWithin=3
readonly NoDisplayPrefix="tavrix: не удалось открыть дисплей: "
# SIGPIPE is signal 13: bit 12 of the masks in /proc/PID/status.
readonly SigpipeBit=$((1 << 12))
Here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly Here
. "$Here/game_windows.sh"
# At the designed size: the menu is told by its size at scale 1, its link found at its place there.
GameArgs=(--scale 1)
readonly XvfbOptions=-noreset

# Runs the copy of the game in the foreground with the given arguments; sets cl_rc, and the files
# cl.out and cl.err.
run_command_line() {
    cl_rc=0
    (cd "$work/play" && exec ./tavrix "$@") >"$work/cl.out" 2>"$work/cl.err" || cl_rc=$?
}

expect_refused() {
    local message=$1
    shift
    run_command_line "$@"
    [ "$cl_rc" -eq 2 ] || fail "'$*' ended with exit code $cl_rc, expected 2: $(cat "$work/cl.err")"
    [ ! -s "$work/cl.out" ] && grep -qF -- "$message" "$work/cl.err" && grep -q '^Usage: ' "$work/cl.err" \
        || fail "'$*' printed '$(cat "$work/cl.out" "$work/cl.err")', expected $message and the usage on stderr"
}

# ---------------------------------------------------------------------------------------------
# Outside any display.

check_without_display() {
    (
        unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
        local line
        expect_refused "Unknown option 'bogus'." --bogus
        expect_refused "--scale takes auto or a number from 1 to 8" --scale 9
        expect_refused "Unexpected argument 'level5'." level5
        expect_refused "Unknown option 'bogus'." -display :1 -style fusion --bogus
        say "without a display, a wrong option is refused with exit code 2 and its message"

        for line in "" "--scale 2" "-style fusion" "-display :$((RANDOM % 1000 + 2000))" "-platform wayland"; do
            # shellcheck disable=SC2086
            run_command_line $line
            [ "$cl_rc" -eq 1 ] || fail "'tavrix $line' without a display ended with exit code $cl_rc, expected 1"
            [ ! -s "$work/cl.out" ] && [ "$(wc -l <"$work/cl.err")" -eq 1 ] \
                || fail "'tavrix $line' without a display printed '$(cat "$work/cl.out" "$work/cl.err")', expected one line on stderr"
            grep -q "^$NoDisplayPrefix[^ ]" "$work/cl.err" \
                || fail "'tavrix $line' without a display said '$(cat "$work/cl.err")'"
        done
        [ -z "$(find "$work/play" -name 'core*')" ] || fail "a core file was left in $work/play"
        say "without a display, playing ends with exit code 1 and one line: $(cat "$work/cl.err")"
    )
}

run_outside() {
    [ $# -eq 2 ] || { echo "usage: $0 <tavrix binary> <Muzik folder>" >&2; exit 2; }
    need_program "$@"
    need_x_tools
    need_tool xev x11-utils
    need_tool stdbuf coreutils
    make_work start "$@"
    local rc=0
    (check_without_display) || rc=$?
    if [ "$rc" -eq 0 ]; then
        run_in_x || rc=$?
    fi
    finish_outside "$rc"
}

# ---------------------------------------------------------------------------------------------
# Inside the X server.

# Starts the game as start_program does, but with the caller's standard streams: a redirection on
# the call reaches the game.
start_with_own_streams() {
    set_game_environment
    game_rc=""
    (cd "$work/play" && exec ./tavrix "$@") &
    game_pid=$!
}

# A mask of /proc/PID/status ("SigCgt", "SigIgn", "SigBlk") as a number; 0 once the process is gone.
signal_mask() {
    local value
    value=$(sed -n "s/^$2:[[:space:]]*//p" "/proc/$1/status" 2>/dev/null) || true
    echo $((16#${value:-0}))
}

# SIGHUP, SIGINT and SIGTERM are signals 1, 2 and 15.
readonly EndingSignalBits=$(((1 << 0) | (1 << 1) | (1 << 14)))

# True once the started process is the game itself: the shell that starts it catches signals too.
is_the_game() {
    [ "$(readlink "/proc/$game_pid/exe" 2>/dev/null)" = "$game_exe" ]
}

# Waits until the game catches SIGTERM, SIGINT and SIGHUP: its handlers are in place.
wait_for_handlers() {
    local deadline=$((SECONDS + 10))
    until is_the_game && ((($(signal_mask "$game_pid" SigCgt) & EndingSignalBits) == EndingSignalBits)); do
        game_running || fail "the game ended with exit code $game_rc before it caught the ending signals"
        [ "$SECONDS" -lt "$deadline" ] || fail "the game did not catch the ending signals within 10 s"
    done
}

# Every window mapped on the X server from now on, into xev.log.
watch_windows() {
    stdbuf -oL xev -root -event substructure >"$work/xev.log" 2>/dev/null &
    xev_pid=$!
    sleep 0.5
}

stop_watching() {
    kill "$xev_pid" 2>/dev/null || true
    wait "$xev_pid" 2>/dev/null || true
}

check_toolkit_options() {
    expect_refused "--scale takes auto or a number from 1 to 8" --scale 9
    expect_refused "Unknown option 'bogus'." -platform xcb --bogus
    # -display names the X server, and -style the look, with no DISPLAY of the game's own.
    local display=$DISPLAY
    GameArgs=(-display "$display" -style fusion --scale 1)
    unset DISPLAY
    start_program ./tavrix "$work/play"
    export DISPLAY=$display
    GameArgs=(--scale 1)
    reach_menu
    kill -TERM "$game_pid"
    expect_clean_end "SIGTERM to the game started with -display and -style" "$EndWithin"
    say "-display and -style are Qt's: the menu came up on the display named, SIGTERM ended it with 0"
}

check_early_signals() {
    local signal delay
    # The signal is already waiting, held back by the program that starts the game (a launcher may
    # start it so): the game answers it the moment it catches the signals, whatever the machine's load.
    for signal in TERM INT HUP; do
        watch_windows
        GameLauncher=(perl -MPOSIX -e 'POSIX::sigprocmask(POSIX::SIG_BLOCK(), POSIX::SigSet->new(POSIX::SIG'"$signal"'()));
            kill "'"$signal"'", $$; exec @ARGV or die "exec: $!\n"')
        start_program ./tavrix "$work/play"
        GameLauncher=()
        expect_clean_end "SIG$signal waiting when the game caught it" "$EndWithin"
        stop_watching
        ! grep -q MapNotify "$work/xev.log" || fail "SIG$signal waiting when the game caught it: a window was shown"
        say "SIG$signal waiting when the game caught it: exit code 0 after ${ended_after} ms, no window shown"
    done
    # And at every later instant of start-up, windows or not.
    for delay in 0.005 0.01 0.02 0.04 0.08 0.16 0.32 0.64; do
        start_program ./tavrix "$work/play"
        wait_for_handlers
        sleep "$delay"
        kill -TERM "$game_pid"
        expect_clean_end "SIGTERM ${delay} s after it was caught" "$EndWithin"
    done
    say "SIGTERM at 5 to 640 ms after the game caught it: exit code 0 each time"
}

# A pipe whose reader has gone, as fd 7: writing to it fails with EPIPE or raises SIGPIPE.
open_broken_pipe() {
    exec 7> >(exit 0)
    sleep 0.3
}

# A stand-in for the desktop's opener of links: it writes down its own signal masks and whether
# it was given the setting that chose the game's event loop.
install_browser() {
    mkdir -p "$work/bin"
    cat >"$work/bin/xdg-open" <<EOF
#!/bin/sh
grep -E '^Sig(Ign|Blk):' /proc/self/status >"$work/browser.txt"
echo "QT_NO_GLIB=\${QT_NO_GLIB-none}" >>"$work/browser.txt"
echo "\$@" >>"$work/browser.txt"
EOF
    chmod +x "$work/bin/xdg-open"
}

check_broken_stderr() {
    open_broken_pipe
    install_browser
    # Qt's debug messages of the display, from the first instant on: plenty to write.
    QT_LOGGING_RULES='qt.qpa.*=true' PATH=$work/bin:$PATH start_with_own_streams --scale 1 2>&7 >/dev/null
    reach_menu
    sleep 1
    game_running || fail "the game ended with exit code $game_rc with its standard error broken"
    # " Обновить версию " at (50, 264) of the menu's client area, inside its 5-pixel border.
    xdotool mousemove --window "$menu_window" $((5 + 50 + 50)) $((5 + 264 + 8)) click 1
    wait_until 5 "the browser started by the menu's link" test -s "$work/browser.txt"
    sleep 0.2
    local ignored blocked
    ignored=$(($(awk '/^SigIgn:/ { print "16#" $2 }' "$work/browser.txt")))
    blocked=$(($(awk '/^SigBlk:/ { print "16#" $2 }' "$work/browser.txt")))
    ((!(ignored & SigpipeBit))) || fail "the browser started with SIGPIPE ignored: $(cat "$work/browser.txt")"
    ((!(blocked & SigpipeBit))) || fail "the browser started with SIGPIPE blocked: $(cat "$work/browser.txt")"
    grep -qx 'http://.*' "$work/browser.txt" || fail "the browser was not given the home page: $(cat "$work/browser.txt")"
    grep -qx 'QT_NO_GLIB=none' "$work/browser.txt" || fail "the browser was given the game's event loop setting: $(cat "$work/browser.txt")"
    kill -TERM "$game_pid"
    expect_clean_end "SIGTERM with its standard error broken" "$EndWithin"
    exec 7>&-
    say "standard error broken: the game played on to the menu and ended with 0; the browser has SIGPIPE's default action and the environment the game was given"
}

check_closed_streams() {
    QT_LOGGING_RULES='qt.qpa.*=true' start_with_own_streams --scale 1 <&- >&- 2>&-
    reach_menu
    local fd target
    for fd in 0 1 2; do
        target=$(readlink "/proc/$game_pid/fd/$fd") || fail "the game has no fd $fd"
        [ "$target" = /dev/null ] || fail "the game's fd $fd, closed when it started, is $target"
    done
    kill -TERM "$game_pid"
    expect_clean_end "SIGTERM with its standard streams closed" "$EndWithin"
    say "standard input, output and error closed: each is /dev/null in the game, which ended with 0"
}

run_inside() {
    work=$1
    game_exe=$(realpath "$work/play/tavrix")
    trap 'stop_game; stop_watching' EXIT
    trap 'exit 1' INT TERM HUP
    xev_pid=""
    check_toolkit_options
    check_early_signals
    check_broken_stderr
    check_closed_streams
}

run_parts "$@"
