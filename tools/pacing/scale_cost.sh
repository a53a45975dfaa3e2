#!/usr/bin/env bash
# What the scaled game window costs: tavrix-pacing with the game window at 1920x1080 and scale 1,
# then at 3840x2160 and the scale that fits it (3.6), one after the other, on the offscreen
# platform and on an X server of each size (xvfb-run). Prints each measurement and, per platform,
# the ratio of the cpu figures; exit status 1 when a ratio is above 1.5 or 64 ticks/s do not hold.
#
# Usage: scale_cost.sh <tavrix-pacing> [seconds per measurement, default 30] [rounds, default 3]
set -euo pipefail

[ $# -ge 1 ] || { echo "usage: $0 <tavrix-pacing> [seconds] [rounds]" >&2; exit 2; }
pacing=$(realpath "$1")
seconds=${2:-30}
rounds=${3:-3}
readonly Limit=1.5

# measure <platform> <width> <height> <scale>: one line of figures
measure() {
    local platform=$1 w=$2 h=$3 scale=$4
    if [ "$platform" = offscreen ]; then
        "$pacing" --seconds "$seconds" --screen "${w}x${h}" --scale "$scale" 2>/dev/null || true
    else
        xvfb-run -a -s "-screen 0 ${w}x${h}x24" "$pacing" --on-display --seconds "$seconds" --scale "$scale" \
            2>/dev/null || true
    fi
}

field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p"; }

status=0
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
            rate=$(field ticks_per_sec <<<"$line")
            [ -n "$cpu" ] && [ -n "$rate" ] || { echo "$platform: no figures" >&2; status=1; continue; }
            awk -v r="$rate" 'BEGIN { exit !(r >= 63.36 && r <= 64.64) }' || status=1
            if [ "$scale" = 1 ]; then small=$(awk -v a="$small" -v b="$cpu" 'BEGIN { print a + b }'); else
                large=$(awk -v a="$large" -v b="$cpu" 'BEGIN { print a + b }'); fi
        done
    done
    ratio=$(awk -v a="$large" -v b="$small" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "nan" }')
    echo "$platform cpu_ratio=$ratio (3840x2160 auto over 1920x1080 scale 1, at most $Limit)"
    awk -v r="$ratio" -v l="$Limit" 'BEGIN { exit !(r != "nan" && r <= l) }' || status=1
done
exit "$status"
