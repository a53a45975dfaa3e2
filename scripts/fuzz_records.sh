#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The readers of the records and of the replays under libFuzzer for a while each: a clang build in
# build/fuzz that holds the fuzzers alone, run from their committed seeds. Without clang or
# libFuzzer it says so and skips.
# Usage: scripts/fuzz_records.sh [seconds, 30 unless given]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
dir=build/fuzz

if ! command -v clang++ >/dev/null; then
  echo "fuzz: skipped: clang++ is missing (Debian packages clang and libclang-rt-dev)"
  exit 0
fi
werror=OFF
[ "${TAVRIX_WERROR:-0}" = 1 ] && werror=ON
cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAVRIX_WERROR="$werror" -DTAVRIX_FUZZ_SECONDS="$seconds" >"$dir.configure.log" 2>&1 || { cat "$dir.configure.log" >&2; exit 1; }
if ! grep -q '^TAVRIX_HAS_LIBFUZZER:INTERNAL=1' "$dir/CMakeCache.txt"; then
  echo "fuzz: skipped: clang++ cannot link libFuzzer (Debian package libclang-rt-dev)"
  exit 0
fi
cmake --build "$dir" --target tavrix_records_fuzzer tavrix_replays_fuzzer
ctest --test-dir "$dir" -L fuzz --output-on-failure
