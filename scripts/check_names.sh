#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The naming scheme of CONTRIBUTING.md (.clang-tidy) over every C++ file the build compiles.
# Usage: scripts/check_names.sh <build folder with compile_commands.json>
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json: build first" >&2; exit 2; }
root=$(pwd)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! run-clang-tidy -p "$build" -j "$(nproc)" -quiet "^$root/(core|render|storage|audio|screens|input|tools|tests)/" >"$log" 2>&1; then
  grep -E "error:|warning:" "$log" | sed -E 's/\x1b\[[0-9;]*m//g' | sort -u >&2 || cat "$log" >&2
  echo "names: not in the scheme of CONTRIBUTING.md" >&2
  exit 1
fi
echo "names: every name in the scheme"
