# Sourced by the end-to-end scripts: the real game on an X server, its process and its windows.
# Every window of the game is titled "Tavrix" but the help and the records dialogs, so windows
# are told apart by their sizes. The sourcing script sets `work` (its folder) and may set
# `GameArgs`; say and fail name the script by `TestName`.

readonly SplashSize=228x165 MenuSize=358x317 SettingsSize=303x286
# The menu's buttons, 82 x 25 at x 134 of the client area, inside a 5-pixel border.
readonly MenuButtonX=$((5 + 134 + 82 / 2))
menu_button_y() { echo $((5 + $1 + 25 / 2)); }
readonly StartY=$(menu_button_y 88) SettingsY=$(menu_button_y 120) RecordsY=$(menu_button_y 152) HelpY=$(menu_button_y 184)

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
    need_tool xvfb-run xvfb
    need_tool Xvfb xvfb
    need_tool xauth xauth
    need_tool xdotool xdotool
    need_tool import imagemagick
}

game_pid="" game_rc=""

# Starts the program in the background from the folder $2 (default: the work folder), output into
# game.out and game.err; sound goes into a file through SDL's disk driver, and the rendered music
# is kept in a cache folder of the work folder's.
start_program() {
    local program=$1 from=${2:-$work}
    export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/sound.raw
    export XDG_RUNTIME_DIR=$work/runtime XDG_CACHE_HOME=$work/cache
    export LSAN_OPTIONS=suppressions=$Here/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    game_rc=""
    (cd "$from" && exec "$program" ${GameArgs[@]+"${GameArgs[@]}"}) >"$work/game.out" 2>"$work/game.err" &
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
