#!/usr/bin/env bash
# What the README's commands install: nothing on a machine that has it all, exactly what is
# missing otherwise. dpkg-query, npm and the root command are stood in for, so nothing is installed.
# Usage: setup_test.sh <source folder>
set -euo pipefail
. "$1/scripts/setup.sh"

fail() { echo "setup: FAIL: $*" >&2; exit 1; }

installed=()
dpkg-query() {
    local pkg=${*: -1} have
    for have in "${installed[@]}"; do
        [ "$have" = "$pkg" ] && { printf 'install ok installed'; return 0; }
    done
    return 1
}
npm() { :; }
tavrix_as_root() { echo "$*" >>"$calls"; }
calls=$(mktemp)
trap 'rm -f "$calls"' EXIT

# Every package there: nothing asked of apt, no root needed.
installed=("${TAVRIX_PACKAGES[@]}")
[ -z "$(tavrix_missing_packages)" ] || fail "packages reported missing on a complete machine: $(tavrix_missing_packages | tr '\n' ' ')"
tavrix_install_packages >/dev/null
[ ! -s "$calls" ] || fail "apt was run on a complete machine: $(cat "$calls")"
echo "setup: a complete machine installs nothing"

# Two missing: only those two are installed.
installed=("${TAVRIX_PACKAGES[@]:2}")
tavrix_install_packages >/dev/null
grep -q -- "install -y -qq --no-install-recommends ${TAVRIX_PACKAGES[0]} ${TAVRIX_PACKAGES[1]}\$" "$calls" \
    || fail "expected the two missing packages alone, apt was asked: $(cat "$calls")"
echo "setup: the missing packages alone are installed"
