#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Tavrix and runs every test. ./test.sh --sanitize does the same in a build with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh

dir=build/test type=RelWithDebInfo opts=()
if [ "${1:-}" = "--sanitize" ]; then
  dir=build/sanitize type=Debug opts=(-DTAVRIX_SANITIZE=ON)
fi

tavrix_install_packages "${TAVRIX_TEST_PACKAGES[@]}"
tavrix_build "$dir" "$type" "${opts[@]}"
ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" --timeout 600
