#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the game's ten sound effects (Muzik/*.wav) with sox alone: tones,
# noise, filters and rooms, the voices built from a pulse and formant
# resonators.
# Usage: make_effects.sh <output-folder>
# Every parameter is fixed and sox runs with -R (repeatable noise) and -D
# (no dither), so two runs give the same files.
set -euo pipefail

out=${1:?usage: make_effects.sh <output-folder>}
command -v sox >/dev/null || { echo "make_effects.sh needs sox" >&2; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rate=44100

# sox, failing on any clipping: the final normalisation would hide it.
sx() {
  local log
  if ! log=$(sox -R -D -V2 "$@" 2>&1); then
    printf '%s\n' "$log" >&2
    exit 1
  fi
  if grep -qi clip <<<"$log"; then
    printf 'clipping in: sox %s\n%s\n' "$*" "$log" >&2
    exit 1
  fi
}

# calc <awk expression>: a number to six places.
calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# Intermediate parts stay 32-bit float mono at the final rate; the tones are
# made at that rate too, so nothing is resampled.
part() { printf '%s/%s.wav' "$work" "$1"; }
float_out() { echo -b 32 -e floating-point -r "$rate" -c 1; }
synth_part() {
  local name=$1
  shift
  sx -r "$rate" -n $(float_out) "$(part "$name")" "$@"
}

# ring <part> <seconds> <wave> <freq> <seconds to fall 100 dB> [start]
# A struck tone: full level at once, then an exponential decay (sox's
# logarithmic fade falls 100 dB over its length).
ring() {
  local name=$1 len=$2 wave=$3 freq=$4 decay=$5 at=${6:-0}
  synth_part "$name" synth "$decay" "$wave" "$freq" vol 0.5 \
    fade l 0 "$decay" "$decay" pad 0 "$len" trim 0 "$len" pad "$at"
}

# burst <part> <seconds> <noise colour> <seconds to fall 100 dB> [start]
burst() {
  local name=$1 len=$2 colour=$3 decay=$4 at=${5:-0}
  synth_part "$name" synth "$decay" "$colour" vol 0.5 \
    fade l 0 "$decay" "$decay" pad 0 "$len" trim 0 "$len" pad "$at"
}

# note <part> <seconds> <start> <release> <synth arguments...>: a held tone
# with a 4 ms attack and a release of the given length.
note() {
  local name=$1 len=$2 at=$3 release=$4
  shift 4
  synth_part "$name" synth "$len" "$@" vol 0.5 fade q 0.004 "$len" "$release" pad "$at"
}

# glide <part> <wave> <seconds:hz> <seconds:hz>...: a tone whose pitch runs
# in straight lines between the points. Each stretch is cut to whole cycles
# and starts at phase zero, so the pieces join without a step.
glide() {
  local name=$1 wave=$2 pieces=() i=0 t0 f0 t1 f1 len
  shift 2
  IFS=: read -r t0 f0 <<<"$1"
  shift
  for point in "$@"; do
    IFS=: read -r t1 f1 <<<"$point"
    len=$(awk -v a="$t0" -v b="$t1" -v f="$f0" -v g="$f1" 'BEGIN {
      n = int((b - a) * (f + g) / 2 + 0.5); if (n < 1) n = 1; printf "%.6f", 2 * n / (f + g) }')
    synth_part "$name.$i" synth "$len" "$wave" "$f0:$f1" vol 0.5
    pieces+=("$(part "$name.$i")")
    t0=$t1 f0=$f1 i=$((i + 1))
  done
  sx "${pieces[@]}" $(float_out) "$(part "$name")"
}

# waver <from> <to> <hz> <rate> <cents>: the points of a glide that wavers
# around hz, eight to a cycle, starting on hz.
waver() {
  awk -v a="$1" -v b="$2" -v f="$3" -v r="$4" -v c="$5" 'BEGIN {
    step = 1 / (r * 8)
    for (t = a; t < b - step / 2; t += step)
      printf "%.5f:%.2f ", t, f * exp(log(2) * c / 1200 * sin(2 * 3.14159265 * r * (t - a)))
    printf "%.5f:%.2f\n", b, f * exp(log(2) * c / 1200 * sin(2 * 3.14159265 * r * (b - a))) }'
}

# mix <part> <volume> <part> [<volume> <part>...]; the volumes add up to at most 1.
mix() {
  local name=$1 args=()
  shift
  while (($#)); do
    args+=(-v "$1" "$(part "$2")")
    shift 2
  done
  sx -m "${args[@]}" $(float_out) "$(part "$name")"
}

# shape <part> <effects...>: runs effects over a part in place.
shape() {
  local name=$1
  shift
  sx "$(part "$name")" $(float_out) "$(part "$name.shaped")" "$@"
  mv "$(part "$name.shaped")" "$(part "$name")"
}

# finish <stem> <part> [threshold dB]: 16-bit PCM, sound from the first
# millisecond, no silent tail, short fades at both ends so neither clicks,
# peak at -1 dBFS. With a threshold (below the peak), the level above it
# rises a fifth as fast (instant attack, 3 ms look-ahead): a sound whose
# peaks stand far above its body then sounds as loud as the rest.
finish() {
  local squeeze=()
  if (($# > 2)); then
    squeeze=(gain -n -1 compand 0.0001,0.08 "3:-90,-90,$3,$3,0,$(calc "$3 * 0.8")" 0 -90 0.003)
  fi
  sx "$(part "$2")" -b 16 -e signed-integer -r "$rate" -c 1 "$out/$1.wav" \
    highpass 30 silence 1 0.0002 0.5% fade h 0.001 \
    reverse silence 1 0.002 0.1% fade h 0.015 reverse "${squeeze[@]}" norm -1
}

# money: a small bell struck once: A5 (in the tune's key, under the ear's
# harshest band) with soft partials at 2.76x and 5.4x that die faster, all
# gone within a tenth of a second; no noise, so the top stays soft.
make_money() {
  ring coin1 0.11 sine 880 0.15
  ring coin2 0.11 sine 2429 0.06
  ring coin3 0.11 sine 4752 0.03
  mix money 0.82 coin1 0.14 coin2 0.04 coin3
  shape money fade q 0.002
  finish money money
}

# clink <part> <freq> <start>: one coin hitting the heap, two inharmonic
# partials over a short burst of bright noise.
clink() {
  ring "$1.a" 0.7 sine "$2" 0.40 "$3"
  ring "$1.b" 0.7 sine "$(calc "$2 * 2.41")" 0.12 "$3"
  burst "$1.n" 0.7 whitenoise 0.03 "$3"
  shape "$1.n" highpass 2500
  mix "$1" 0.5 "$1.a" 0.25 "$1.b" 0.25 "$1.n"
}

# meschok: a bag lands (a falling 120 Hz thud over dull brown noise) and ten coins spill out, lower and longer than money.
make_meschok() {
  ring thud 0.7 sine 120:50 0.35
  burst dust 0.7 brownnoise 0.15
  shape dust lowpass 500
  clink c1 1720 0.000
  clink c2 2210 0.025
  clink c3 1480 0.045
  clink c4 2630 0.080
  clink c5 1870 0.110
  clink c6 2380 0.150
  clink c7 1600 0.190
  clink c8 2050 0.235
  clink c9 1390 0.290
  clink c10 1780 0.360
  mix coins 0.13 c1 0.12 c2 0.12 c3 0.11 c4 0.1 c5 0.1 c6 0.09 c7 0.08 c8 0.08 c9 0.07 c10
  mix meschok 0.3 thud 0.15 dust 0.55 coins
  finish meschok meschok
}

# vowel <part> <source part> <F1> <F2> <F3>: the source through three
# formant resonators in parallel, with a little of its low end for body.
vowel() {
  local name=$1 src=$2
  sx "$(part "$src")" $(float_out) "$(part "$name.f1")" bandpass "$3" 110h
  sx "$(part "$src")" $(float_out) "$(part "$name.f2")" bandpass "$4" 140h
  sx "$(part "$src")" $(float_out) "$(part "$name.f3")" bandpass "$5" 220h
  sx "$(part "$src")" $(float_out) "$(part "$name.low")" lowpass -1 350
  mix "$name" 0.45 "$name.f1" 0.3 "$name.f2" 0.15 "$name.f3" 0.1 "$name.low"
}

# syllable <part> <start> <voiced seconds> <f0 from> <f0 to> <level>: the
# source of one "ha": a puff of breath, then a voiced burst whose pitch falls.
syllable() {
  local name=$1 at=$2 len=$3 from=$4 to=$5 level=$6 breath=0.035
  synth_part "$name.h" synth "$breath" pinknoise vol 0.5 fade q 0.004 "$breath" 0.021 pad "$at"
  glide "$name.v" sawtooth "0:$from" "$len:$to"
  shape "$name.v" fade q 0.008 "$len" "$(calc "$len * 0.65")" pad "$(calc "$at + $breath / 2")"
  mix "$name" "$(calc "$level * 0.25")" "$name.h" "$(calc "$level * 0.75")" "$name.v"
}

# cackle <part> <bursts> <first f0> <last f0> <first gap> <last gap> <voiced seconds> <start>
# A train of "ha"s, each lower, softer and a little later than the one
# before, the last held longer and falling further; room left after it for
# the resonators to ring out.
cackle() {
  local name=$1 n=$2 high=$3 low=$4 gap0=$5 gap1=$6 len=$7 at=$8 parts=() i f
  for ((i = 0; i < n; i++)); do
    f=$(calc "$high * exp(log($low / $high) * $i / ($n - 1))")
    if ((i < n - 1)); then
      syllable "$name.$i" "$at" "$len" "$f" "$(calc "$f * 0.84")" "$(calc "1 - 0.45 * $i / ($n - 1)")"
    else
      syllable "$name.$i" "$at" "$(calc "$len * 2.5")" "$f" "$(calc "$f * 0.7")" 0.55
    fi
    parts+=(1 "$name.$i")
    at=$(calc "$at + $gap0 + ($gap1 - $gap0) * $i / ($n - 1)")
  done
  mix "$name" "${parts[@]}"
  shape "$name" pad 0 0.15
}

# hehe: the player's impish snicker on taking the token: four quick, high "he"s (12 a second) that sink a third.
make_hehe() {
  cackle imp 4 720 560 0.078 0.086 0.045 0
  vowel hehe imp 480 2050 2850
  shape hehe gain -n -3 overdrive 4 gain -n -6 pad 0 0.15 reverb 20 50 30
  finish hehe hehe
}

# brass <part> <seconds> <start> <release> <note>: a bright horn, a saw and
# a square through a lowpass.
brass() {
  note "$1" "$2" "$3" "$4" sawtooth "$5" synth "$2" square mix "$5" lowpass 3200
}

# live: an extra life: a quick A major run on the horn, A4 C#5 E5, up to a bright chord that rings briefly with a tremolo.
make_live() {
  brass l1 0.06 0.000 0.015 A4
  brass l2 0.06 0.055 0.015 C#5
  brass l3 0.06 0.110 0.015 E5
  brass l4 0.34 0.165 0.22 A5
  brass l5 0.34 0.165 0.22 C#6
  brass l6 0.34 0.165 0.22 E5
  mix chord 0.4 l4 0.3 l5 0.3 l6
  shape chord tremolo 9 30
  mix live 0.25 l1 0.25 l2 0.25 l3 0.45 chord
  shape live pad 0 0.1 reverb 20 50 30
  finish live live
}

# chime <part> <seconds> <start> <note>: a plucked string doubled by a
# bell an octave up (the note's octave digit plus one).
chime() {
  note "$1.p" "$2" "$3" 0.05 pluck "$4"
  ring "$1.b" "$2" sine "${4%?}$((${4: -1} + 1))" 0.8 "$3"
  mix "$1" 0.65 "$1.p" 0.35 "$1.b"
}

# oklevel: "ta-ta-ta-taa, ta-DAA" in D major on chimes, a horn chord swelling under the last note, in a hall.
make_oklevel() {
  chime o1 0.10 0.00 A4
  chime o2 0.10 0.10 D5
  chime o3 0.10 0.20 F#5
  chime o4 0.20 0.30 A5
  chime o5 0.10 0.50 F#5
  chime o6 0.70 0.60 D6
  chime o7 0.70 0.60 A5
  brass h1 0.70 0.60 0.4 D4
  brass h2 0.70 0.60 0.4 A4
  brass h3 0.70 0.60 0.4 F#4
  mix tune 0.14 o1 0.14 o2 0.14 o3 0.16 o4 0.14 o5 0.16 o6 0.12 o7
  mix horns 0.4 h1 0.3 h2 0.3 h3
  mix oklevel 0.75 tune 0.25 horns
  shape oklevel pad 0 0.3 reverb 40 50 60
  finish oklevel oklevel
}

# newlevel: a ghostly wail gliding D4 to A4 with a wavering tremolo, then a D minor chime stab over a low D: go.
make_newlevel() {
  note wail 0.42 0 0.08 triangle D4/A4 synth 0.42 sine mix D5/A5
  shape wail tremolo 9 45 chorus 0.7 0.9 40 0.4 0.3 2 -s
  chime s1 0.45 0.40 D5
  chime s2 0.45 0.40 F5
  chime s3 0.45 0.40 A5
  ring boom 0.85 sine D2 0.9 0.40
  mix stab 0.35 s1 0.3 s2 0.35 s3
  mix newlevel 0.35 wail 0.4 stab 0.25 boom
  shape newlevel pad 0 0.2 reverb 40 50 50
  finish newlevel newlevel -16
}

# ai: the caught player's cry: the pitch leaps from 500 to 900 Hz and sinks shaking to 640, the vowel sliding from "a" to "i".
make_ai() {
  glide cry sawtooth 0:500 0.045:900 0.11:820 0.2:640 $(waver 0.2 0.38 640 14 -60 | cut -d' ' -f2-)
  shape cry fade q 0.006 0 0.16 pad 0 0.15
  vowel cry.a cry 820 1250 2650
  vowel cry.i cry 330 2300 3000
  shape cry.a fade h 0 0.2 0.1
  shape cry.i fade h 0.15
  mix ai 0.55 cry.a 0.45 cry.i
  shape ai gain -n -3 overdrive 6 gain -n -6 pad 0 0.12 reverb 25 50 30
  finish ai ai
}

# ha <part> <start> <voiced seconds> <f0 from> <f0 to> <level>: one "ha" of
# a laugh: a breath drawn in to it, a voiced burst whose pitch rises a little
# and then falls, and the breath going out of it into the next.
ha() {
  local name=$1 at=$2 len=$3 from=$4 to=$5 level=$6 lead=0.045 out=0.07
  synth_part "$name.in" synth "$(calc "$lead + 0.01")" pinknoise vol 0.5 \
    fade q "$lead" "$(calc "$lead + 0.01")" 0.01 pad "$at"
  synth_part "$name.out" synth "$out" pinknoise vol 0.5 fade q 0.02 "$out" "$(calc "$out - 0.02")" \
    pad "$(calc "$at + $lead + $len * 0.75")"
  glide "$name.v" sawtooth "0:$from" "$(calc "$len * 0.3"):$(calc "$from * 1.04")" "$len:$to"
  shape "$name.v" fade q 0.01 "$len" "$(calc "$len * 0.6")" pad "$(calc "$at + $lead")"
  mix "$name" "$(calc "$level * 0.25")" "$name.in" "$(calc "$level * 0.2")" "$name.out" \
    "$(calc "$level * 0.55")" "$name.v"
}

# laugh <part> <pitch factor> <delay> <start:voiced:f0 from:f0 to:level>...:
# a laugh of the given "ha"s, every pitch scaled and every start moved by the
# delay; room left after it for the resonators to ring out.
laugh() {
  local name=$1 factor=$2 delay=$3 parts=() i=0 at len from to level
  shift 3
  for syllable in "$@"; do
    IFS=: read -r at len from to level <<<"$syllable"
    ha "$name.$i" "$(calc "$at + $delay")" "$len" "$(calc "$from * $factor")" "$(calc "$to * $factor")" "$level"
    parts+=(1 "$name.$i")
    i=$((i + 1))
  done
  mix "$name" "${parts[@]}"
  shape "$name" pad 0 0.15
}

# smeh: the guards laugh at the caught player: seven "ha"s that come quicker
# (205, 165, 135, 120 ms apart) and then slow down again (125, 175 ms), each
# lower than the one before (330 falling to 238 Hz, the last held and sinking
# to 165), breath between them; a deep voice an octave under it, 10 ms
# behind, in a small room.
make_smeh() {
  local syllables=(0.000:0.090:330:285:1.00 0.205:0.080:312:270:0.85 0.370:0.070:295:255:0.75
    0.505:0.062:280:242:0.70 0.625:0.062:266:230:0.68 0.750:0.070:252:216:0.72 0.925:0.190:238:165:0.80)
  laugh lead 1 0 "${syllables[@]}"
  vowel lead.v lead 760 1220 2600
  laugh deep 0.5 0.01 "${syllables[@]}"
  vowel deep.v deep 600 1000 2300
  mix smeh 0.6 lead.v 0.4 deep.v
  shape smeh gain -n -3 overdrive 5 gain -n -6 pad 0 0.2 reverb 15 50 30
  finish smeh smeh
}

# horn <part> <seconds> <start> <release> <note>: a dark, round horn: a saw
# and a triangle kept under 1.4 kHz, swelling in over 25 ms.
horn() {
  synth_part "$1" synth "$2" sawtooth "$5" synth "$2" triangle mix "$5" vol 0.5 lowpass 1400 lowpass 2000 \
    fade q 0.025 "$2" "$4" pad "$3"
}

# hana: doom: two horn stabs on D (D3 and D4), then a D minor chord (D3 F3 A3
# D4) held still over a low D and a soft drum, dying away in a moderate room.
make_hana() {
  horn d1 0.16 0.00 0.06 D3
  horn d2 0.16 0.00 0.06 D4
  horn d3 0.16 0.22 0.06 D3
  horn d4 0.16 0.22 0.06 D4
  horn t1 1.08 0.44 0.75 D3
  horn t2 1.08 0.44 0.75 F3
  horn t3 1.08 0.44 0.75 A3
  horn t4 1.08 0.44 0.75 D4
  synth_part bass synth 1.08 sine D2 vol 0.5 fade q 0.02 1.08 0.75 pad 0.44
  ring drum 1.2 sine 70:45 0.8 0.44
  mix stab1 0.5 d1 0.5 d2
  mix stab2 0.5 d3 0.5 d4
  mix chord 0.28 t1 0.24 t2 0.24 t3 0.24 t4
  mix hana 0.2 stab1 0.2 stab2 0.4 chord 0.12 bass 0.08 drum
  shape hana pad 0 0.2 reverb 30 50 40
  finish hana hana
}

# wah <part> <seconds> <release> <start> <points...>: one note of a muted
# trombone: a saw and a square kept dull, with an open, brassy copy that
# swells over them and closes again ("wah").
wah() {
  local name=$1 len=$2 release=$3 at=$4
  shift 4
  glide "$name.saw" sawtooth "$@"
  glide "$name.square" square "$@"
  mix "$name.src" 0.7 "$name.saw" 0.3 "$name.square"
  shape "$name.src" pad 0 0.1
  sx "$(part "$name.src")" $(float_out) "$(part "$name.shut")" \
    lowpass 420 lowpass 900 fade q 0.02 "$len" "$release"
  sx "$(part "$name.src")" $(float_out) "$(part "$name.open")" \
    lowpass 2600 equalizer 1150 500h +8 fade q "$(calc "$len * 0.35")" "$len" "$(calc "$len * 0.6")"
  mix "$name" 0.55 "$name.shut" 0.45 "$name.open"
  shape "$name" pad "$at"
}

# hana1: the game is lost: a muted trombone mocks "wah, wah, wah, waaah", sinking F3 E3 Eb3 D3, the last note wavering and sagging over a low D.
make_hana1() {
  wah w1 0.24 0.06 0.00 0:174.6 0.24:172.5
  wah w2 0.24 0.06 0.27 0:164.8 0.24:162.8
  wah w3 0.24 0.06 0.54 0:155.6 0.24:153.7
  wah w4 0.75 0.30 0.81 $(waver 0 0.5 146.8 5.5 30) 0.75:137
  shape w4 tremolo 5.5 40
  synth_part low synth 0.75 sine D2 vol 0.5 fade q 0.02 0.75 0.4 pad 0.81
  mix hana1 0.2 w1 0.2 w2 0.2 w3 0.3 w4 0.1 low
  shape hana1 gain -n -3 overdrive 3 gain -n -6 pad 0 0.2 reverb 30 50 40
  finish hana1 hana1
}

make_money
make_meschok
make_hehe
make_live
make_oklevel
make_newlevel
make_ai
make_smeh
make_hana
make_hana1
