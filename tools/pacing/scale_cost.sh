#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the scaled game window costs, in two parts.
#
# First, tavrix-pacing with the game window at 1920x1080 and scale 1, then at 3840x2160 and the
# scale that fits it (3.6), one after the other, on the offscreen platform and on an X server of
# each size (xvfb-run); prints each measurement and, per platform, the ratio of the cpu figures.
#
# Then, on an X server of each size, the pixels presented per tick and the cpu at every scale
# that fits the screen (1, 1.5 and auto on 1920x1080; 1, 2, 3 and auto on 3840x2160), over the
# whole screen and in an ordinary window (--window), one line each; and, per mode, the pixels
# presented per tick at scale 1 on 3840x2160 against 1920x1080: the same picture costs the same
# on any screen.
#
# Exit status 1 when a cpu ratio is above 1.5, 64 ticks/s do not hold, or the pixels of scale 1
# differ by more than a tenth between the two screens.
#
# Usage: scale_cost.sh <tavrix-pacing> [seconds per measurement, default 30] [rounds, default 3]
set -euo pipefail

[ $# -ge 1 ] || { echo "usage: $0 <tavrix-pacing> [seconds] [rounds]" >&2; exit 2; }
pacing=$(realpath "$1")
seconds=${2:-30}
rounds=${3:-3}
readonly Limit=1.5 PixelSpread=0.1

# measure <platform> <width> <height> <scale> [--window]: one line of figures
measure() {
    local platform=$1 w=$2 h=$3 scale=$4
    shift 4
    if [ "$platform" = offscreen ]; then
        "$pacing" --seconds "$seconds" --screen "${w}x${h}" --scale "$scale" "$@" 2>/dev/null || true
    else
        xvfb-run -a -s "-screen 0 ${w}x${h}x24" "$pacing" --on-display --seconds "$seconds" --scale "$scale" "$@" \
            2>/dev/null || true
    fi
}

field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p"; }

status=0
# holds <line>: 64 ticks/s held, else the status says so
holds() {
    local rate
    rate=$(field ticks_per_sec <<<"$1")
    [ -n "$rate" ] && awk -v r="$rate" 'BEGIN { exit !(r >= 63.36 && r <= 64.64) }' || status=1
}

for platform in offscreen xvfb; do
    small=0 large=0
    for round in $(seq "$rounds"); do
        # The order flips every round, so that a machine growing busier favours neither.
        runs=("1920 1080 1" "3840 2160 auto")
        [ $((round % 2)) -eq 0 ] && runs=("3840 2160 auto" "1920 1080 1")
        for run in "${runs[@]}"; do
            read -r w h scale <<<"$run"
            line=$(measure "$platform" "$w" "$h" "$scale")
            echo "$platform ${w}x${h} scale=$scale $line"
            cpu=$(field cpu_percent <<<"$line")
            [ -n "$cpu" ] || { echo "$platform: no figures" >&2; status=1; continue; }
            holds "$line"
            if [ "$scale" = 1 ]; then small=$(awk -v a="$small" -v b="$cpu" 'BEGIN { print a + b }'); else
                large=$(awk -v a="$large" -v b="$cpu" 'BEGIN { print a + b }'); fi
        done
    done
    ratio=$(awk -v a="$large" -v b="$small" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "nan" }')
    echo "$platform cpu_ratio=$ratio (3840x2160 auto over 1920x1080 scale 1, at most $Limit)"
    awk -v r="$ratio" -v l="$Limit" 'BEGIN { exit !(r != "nan" && r <= l) }' || status=1
done

declare -A designed=()
for mode in fullscreen window; do
    options=()
    [ "$mode" = window ] && options=(--window)
    for screen in "1920 1080 1 1.5 auto" "3840 2160 1 2 3 auto"; do
        read -r w h scales <<<"$screen"
        for scale in $scales; do
            line=$(measure xvfb "$w" "$h" "$scale" "${options[@]}")
            echo "$mode ${w}x${h} scale=$scale $line"
            holds "$line"
            [ "$scale" = 1 ] && designed[$mode$w]=$(field presented_px_per_tick <<<"$line")
        done
    done
    small=${designed[${mode}1920]:-} large=${designed[${mode}3840]:-}
    [ -n "$small" ] && [ -n "$large" ] || { echo "$mode: no figures at scale 1" >&2; status=1; continue; }
    echo "$mode presented_px_per_tick at scale 1: $large on 3840x2160, $small on 1920x1080 (within a tenth)"
    awk -v a="$large" -v b="$small" -v d="$PixelSpread" 'BEGIN { exit !(b > 0 && a <= b * (1 + d) && a >= b * (1 - d)) }' ||
        status=1
done
exit "$status"
