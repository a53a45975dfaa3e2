# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the end-to-end scripts that play the real game to a record: the record panel, the
# message boxes, and what rec.dat holds. Needs play_session.sh sourced first.

# "Ок!" is 65 x 25 at (112, 80) of the record panel.
readonly OkInPanelX=$((112 + 65 / 2)) OkInPanelY=$((80 + 25 / 2))
readonly PanelFace=808000

# Sets panel_x and panel_y, the record panel's place on the screen, from the game's own layout.
find_record_panel() {
    local panel
    panel=$(screen_area PRek)
    [ -n "$panel" ] || fail "the simulator printed no record panel"
    panel_x=$(echo "$panel" | cut -d+ -f2) panel_y=$(echo "$panel" | cut -d+ -f3)
}

# The record panel's olive face, left of the prompt's two leading spaces.
panel_shown() {
    screenshot "$work/panel.png"
    [ "$(convert "$work/panel.png" -format "%[hex:p{$((panel_x + 8)),$((panel_y + 60))}]" info:)" = "$PanelFace" ]
}

# Gives up every life with Delete; a press during a restart is lost, so it goes on until the panel
# shows, or until the condition $1 (if given) holds: the game went back to the menu without one.
lose_every_life() {
    local presses until=${1:-false}
    for presses in $(seq 16); do
        xdotool key Delete
        sleep 1
        game_running || fail "the game ended with exit code $game_rc while its lives were given up"
        if panel_shown; then
            say "the record panel is shown after $presses presses of Delete"
            return 0
        fi
        if "$until"; then
            say "the game went back to the menu without a record panel after $presses presses of Delete"
            return 1
        fi
    done
    fail "no record panel after 16 presses of Delete"
}

# Prints the six fields of a records file, the names as they are (ASCII here), one line:
# "LevelHolder BestLevel BestLevelScore ScoreHolder BestScoreLevel BestScore".
records_fields() {
    local file=$1 at=0 length field fields=()
    number() { od -An -t d4 --endian=little -j "$1" -N 4 "$file" | tr -d ' '; }
    for field in 1 2; do
        length=$(number "$at")
        fields+=("$(dd if="$file" bs=1 skip=$((at + 4)) count=$((length - 1)) 2>/dev/null)")
        fields+=("$(number $((at + 4 + length)))" "$(number $((at + 8 + length)))")
        at=$((at + 12 + length))
    done
    echo "${fields[*]}"
}
