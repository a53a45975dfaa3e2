#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the README's commands install: ./run.sh what building and playing the game needs and no
# more, ./test.sh that and what the tests need; nothing on a machine that has it all, exactly what
# is missing otherwise. dpkg-query and the root command are stood in for, so nothing is installed.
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
tavrix_as_root() { echo "$*" >>"$calls"; }
calls=$(mktemp)
trap 'rm -f "$calls"' EXIT

# The packages apt was last asked to install, one a line.
asked_for() {
    sed -n 's/.*apt-get install -y -qq --no-install-recommends //p' "$calls" | tail -n 1 | tr ' ' '\n'
}

sorted() { printf '%s\n' "$@" | sort; }

# What playing needs is the build list and the run list, the Debian package's dependencies.
[ "$(sorted "${TAVRIX_PLAY_PACKAGES[@]}")" = "$(tavrix_packages_of build run | sort)" ] \
    || fail "the packages for playing are not the build and run lists"
[ -z "$(sorted "${TAVRIX_PLAY_PACKAGES[@]}" | uniq -d)" ] && [ -z "$(sorted "${TAVRIX_TEST_PACKAGES[@]}" | uniq -d)" ] \
    || fail "a package is listed twice"
for pkg in timgm6mb-soundfont fonts-ebgaramond fonts-liberation2 qt6-base-dev libsdl2-mixer-dev cmake; do
    [[ " ${TAVRIX_PLAY_PACKAGES[*]} " == *" $pkg "* ]] || fail "playing does not install $pkg"
done
# Nothing of the developer's tools, and no font merge: the bundled fonts are committed merged.
for pkg in clang clang-tidy clang-format lintian xvfb xdotool imagemagick libgtest-dev libbenchmark-dev \
    appstream desktop-file-utils man-db fonttools sox reuse nodejs npm build-essential; do
    [[ " ${TAVRIX_PLAY_PACKAGES[*]} " != *" $pkg "* ]] || fail "playing installs $pkg, which only the tests need"
done
for pkg in "${TAVRIX_PLAY_PACKAGES[@]}" reuse lintian xvfb clang; do
    [[ " ${TAVRIX_TEST_PACKAGES[*]} " == *" $pkg "* ]] || fail "the tests do not install $pkg"
done
echo "setup: playing installs ${#TAVRIX_PLAY_PACKAGES[@]} packages, the tests ${#TAVRIX_TEST_PACKAGES[@]}"

# A misspelt name would stop the set-up of every new machine; apt knows the names once it has lists.
if apt-cache show cmake >/dev/null 2>&1; then
    # One call for all: one stanza for each package apt knows.
    known=$(apt-cache show --no-all-versions "${TAVRIX_TEST_PACKAGES[@]}" 2>/dev/null | grep -c '^Package: ' || true)
    if [ "$known" -ne "${#TAVRIX_TEST_PACKAGES[@]}" ]; then
        for pkg in "${TAVRIX_TEST_PACKAGES[@]}"; do
            apt-cache show --no-all-versions "$pkg" >/dev/null 2>&1 || fail "apt knows no package $pkg"
        done
    fi
    echo "setup: apt knows every listed package"
fi

# Every package there: nothing asked of apt, no root needed.
installed=("${TAVRIX_TEST_PACKAGES[@]}")
for set in PLAY TEST; do
    declare -n packages=TAVRIX_${set}_PACKAGES
    [ -z "$(tavrix_missing_packages "${packages[@]}")" ] \
        || fail "packages reported missing on a complete machine: $(tavrix_missing_packages "${packages[@]}" | tr '\n' ' ')"
    tavrix_install_packages "${packages[@]}" >/dev/null
    [ ! -s "$calls" ] || fail "apt was run on a complete machine: $(cat "$calls")"
done
echo "setup: a complete machine installs nothing"

# Installs the packages of the list $1 (PLAY or TEST) on a machine that has the packages after it,
# and prints what apt was asked to install, one a line in the order asked.
asked_installing() {
    local -n wanted=TAVRIX_$1_PACKAGES
    shift
    installed=("$@")
    : >"$calls"
    tavrix_install_packages "${wanted[@]}" >/dev/null
    asked_for
}

# A new machine: playing asks for its own list and no more, the tests for everything.
[ "$(asked_installing PLAY | sort)" = "$(sorted "${TAVRIX_PLAY_PACKAGES[@]}")" ] \
    || fail "playing on a new machine asked apt for: $(asked_for | tr '\n' ' ')"
grep -q "apt-get update" "$calls" || fail "apt's lists were not updated before installing"
[ "$(asked_installing TEST | sort)" = "$(sorted "${TAVRIX_TEST_PACKAGES[@]}")" ] \
    || fail "the tests on a new machine asked apt for: $(asked_for | tr '\n' ' ')"
echo "setup: a new machine installs what playing needs, or that and what the tests need"

# The tests on a machine that has what playing needs: only the tests' own are added.
[ "$(asked_installing TEST "${TAVRIX_PLAY_PACKAGES[@]}" | sort)" = "$(tavrix_packages_of test | sort)" ] \
    || fail "the tests after playing asked apt for: $(asked_for | tr '\n' ' ')"
echo "setup: the tests add their own packages on top of playing's"

# Two missing: only those two are installed.
[ "$(asked_installing TEST "${TAVRIX_TEST_PACKAGES[@]:2}" | tr '\n' ' ')" = \
    "${TAVRIX_TEST_PACKAGES[0]} ${TAVRIX_TEST_PACKAGES[1]} " ] \
    || fail "expected the two missing packages alone, apt was asked: $(cat "$calls")"
echo "setup: the missing packages alone are installed"
