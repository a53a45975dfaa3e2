#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the game alone (release) when needed and starts it; its records and sounds live beside it.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh

tavrix_install_packages "${TAVRIX_PLAY_PACKAGES[@]}"
tavrix_build build/release Release -DBUILD_TESTING=OFF
cd build/release/game
exec ./tavrix "$@"
