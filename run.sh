#!/usr/bin/env bash
# Builds Tavrix (release) when needed and starts the game beside its records and sounds.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh

tavrix_install_packages
tavrix_install_fonts
tavrix_build build/release Release
cd build/release/game
exec ./tavrix
