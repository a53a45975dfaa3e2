#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes the committed replays again: whole games played by the autopilot and recorded by the
# game's own recorder, through `tavrix-sim record`, and results.txt, the result each one reached.
# CTest replays every file and checks it against results.txt, so that a change to a rule or to the
# order of the random draws shows. Making them again is a deliberate step: commit the new files
# with results.txt, whose diff shows what the change did to each game.
#
# Usage: tests/core/replays/make_replays.sh <tavrix-sim binary>
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 <tavrix-sim binary>" >&2; exit 2; }
sim=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# name, then the options of `tavrix-sim record` for it.
games=(
  # Past the 21st map and round to the first ones again, with extra lives, then every life given up.
  "wraps-8-4-easy --seed 3 --player-pace 8 --guard-pace 4 --easy --give-up-after 23"
  # To the end by the guards alone: slow paces, and fast guards.
  "caught-2-2 --seed 5 --player-pace 2 --guard-pace 2"
  "caught-4-8 --seed 7 --player-pace 4 --guard-pace 8"
  # Paused and resumed, the keyboard lost and P again, P in every death pause, a life given up.
  "pauses-8-8 --seed 9 --player-pace 8 --guard-pace 8 --pause-while-dying --keys 300:pause,300:pause,900:focus,900:pause,1500:giveup"
  # Left for the menu with Home, and left from a pause.
  "left-2-4-easy --seed 13 --player-pace 2 --guard-pace 4 --easy --keys 2000:home"
  "left-paused-8-2 --seed 19 --player-pace 8 --guard-pace 2 --keys 700:pause,700:home"
  # The third game of a run, begun where the two before left the generator.
  "third-game-4-4 --seed 17 --player-pace 4 --guard-pace 4 --games-before 2 --give-up-after 1"
)

results=$here/results.txt
: >"$results.new"
for game in "${games[@]}"; do
  read -r name options <<<"$game"
  # shellcheck disable=SC2086
  line=$("$sim" record $options --out "$here/$name.tvr")
  echo "$line"
  # "out=FILE levels=... hash=... deaths=..." becomes "NAME.tvr levels=... hash=..."
  echo "$name.tvr $(sed -E 's/^out=[^ ]+ //; s/ deaths=.*$//' <<<"$line")" >>"$results.new"
done
mv "$results.new" "$results"
