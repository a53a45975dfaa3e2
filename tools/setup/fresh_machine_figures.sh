#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What a player and a developer wait for and install on a fresh Debian 12: a new system made by
# debootstrap (its required and important packages), the tree cloned into it, then ./run.sh timed
# from the clone to the menu on the screen and ./test.sh after it, with the packages and the
# megabytes each installs (as dpkg counts them, the sizes apt announces). Between the two, the game
# is built again with no network at all. The README's figures come from here.
#
# Usage (as root, with debootstrap, Xvfb and xdotool, and Debian's mirror reachable):
#   tools/setup/fresh_machine_figures.sh <source folder> [work folder] [--no-tests]
set -euo pipefail
export LC_ALL=C

source=$(realpath "${1:?usage: fresh_machine_figures.sh <source folder> [work folder] [--no-tests]}")
work=${2:-$(mktemp -d "${TMPDIR:-/tmp}/tavrix-fresh.XXXXXX")}
run_tests=yes
[ "${3:-}" = --no-tests ] && run_tests=no
root=$work/root
readonly MenuSize=358x317 Mirror=http://deb.debian.org/debian

say() { echo "fresh: $*"; }
fail() { echo "fresh: FAIL: $*" >&2; exit 1; }
for tool in debootstrap Xvfb xdotool git unshare; do
    command -v "$tool" >/dev/null || fail "'$tool' is missing"
done
[ "$(id -u)" -eq 0 ] || fail "debootstrap and chroot need root"

mounted=()
xvfb=""
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -l "${mounted[i]}" 2>/dev/null || true
    done
}
trap cleanup EXIT

bind() {
    mkdir -p "$root$1"
    mount --bind "$1" "$root$1"
    mounted+=("$root$1")
}

in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"
}

# The installed packages as "name size-in-KiB", sorted.
packages() {
    in_root dpkg-query -W -f='${Package} ${Installed-Size}\n' | sort
}

# Packages and megabytes between two lists of packages().
added() {
    join -v 2 "$1" "$2" | awk '{ kib += $2 } END { printf "%d packages, %.0f MB", NR, kib / 1024 }'
}

if [ ! -x "$root/bin/bash" ]; then
    say "debootstrap bookworm into $root"
    debootstrap bookworm "$root" "$Mirror" >"$work/debootstrap.log" 2>&1 || fail "debootstrap: see $work/debootstrap.log"
fi
for dir in /proc /sys /dev /dev/pts /tmp/.X11-unix; do
    bind "$dir"
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
rm -rf "$root/root/tavrix"
git clone -q "$source" "$root/root/tavrix"
packages >"$work/packages.fresh"
say "a fresh system of $(wc -l <"$work/packages.fresh") packages; the tree cloned into /root/tavrix"

# An X server outside, its socket shared with the new system.
display=:$((RANDOM % 500 + 500))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
sleep 1

start=$(date +%s.%N)
DISPLAY=$display chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    DISPLAY="$display" SDL_AUDIODRIVER=dummy /bin/bash -c 'cd /root/tavrix && exec ./run.sh' \
    >"$work/run.log" 2>&1 &
game=$!
until DISPLAY=$display xdotool search --onlyvisible --name '^Tavrix$' 2>/dev/null | while read -r id; do
    DISPLAY=$display xdotool getwindowgeometry "$id" | grep -q "Geometry: $MenuSize" && echo "$id"
done | grep -q .; do
    kill -0 "$game" 2>/dev/null || fail "./run.sh ended before the menu: see $work/run.log"
    sleep 0.2
done
menu_after=$(echo "$(date +%s.%N) - $start" | bc)
kill -TERM "$game"
rc=0
wait "$game" || rc=$?
[ "$rc" -eq 0 ] || fail "the game ended with exit code $rc after SIGTERM"
packages >"$work/packages.play"
say "./run.sh: from the clone to the menu in $(printf '%.0f' "$menu_after") s; it installed $(added "$work/packages.fresh" "$work/packages.play")"

# The build asks nothing of the network.
in_root rm -rf /root/tavrix/build/release
unshare -n chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    /bin/bash -c 'cd /root/tavrix && cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF && cmake --build build/release' \
    >"$work/offline.log" 2>&1 || fail "the build without a network failed: see $work/offline.log"
say "the game built again with no network at all"

[ "$run_tests" = yes ] || exit 0
start=$(date +%s.%N)
rc=0
in_root /bin/bash -c 'cd /root/tavrix && ./test.sh' >"$work/test.log" 2>&1 || rc=$?
tests_after=$(echo "$(date +%s.%N) - $start" | bc)
packages >"$work/packages.test"
say "./test.sh after it: $(printf '%.0f' "$tests_after") s, exit code $rc; it installed $(added "$work/packages.play" "$work/packages.test") more ($(added "$work/packages.fresh" "$work/packages.test") in all)"
tail -n 3 "$work/test.log" | sed 's/^/fresh: /'
exit "$rc"
