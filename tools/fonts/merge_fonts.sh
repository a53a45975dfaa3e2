#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes the bundled typeface's two files (assets/fonts/comic-relief-400.ttf and -700.ttf) from
# the cuts of Comic Relief in assets/fonts/cuts, one per script as Fontsource ships them. Qt draws
# a family's style from one file only: each weight's Latin, Latin Extended and Cyrillic cuts are
# merged into one font, so that digits, Latin and Cyrillic letters all come out in it. The font
# keeps its name, Comic Relief: its licence reserves no font name.
# Usage: merge_fonts.sh <output-folder>
# A fixed time stamp in the fonts' headers (SOURCE_DATE_EPOCH) makes two runs give the same files.
set -euo pipefail

out=${1:?usage: merge_fonts.sh <output-folder>}
command -v pyftmerge >/dev/null || { echo "merge_fonts.sh needs pyftmerge (Debian packages fonttools, python3-brotli)" >&2; exit 1; }
cuts=$(cd "$(dirname "$0")/../../assets/fonts/cuts" && pwd)
mkdir -p "$out"
for weight in 400 700; do
  SOURCE_DATE_EPOCH=0 pyftmerge --output-file="$out/comic-relief-$weight.ttf" \
    "$cuts/comic-relief-latin-$weight-normal.woff2" \
    "$cuts/comic-relief-latin-ext-$weight-normal.woff2" \
    "$cuts/comic-relief-cyrillic-$weight-normal.woff2"
done
