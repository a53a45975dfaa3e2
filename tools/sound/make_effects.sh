#!/bin/bash
# Makes the game's ten sound effects (Muzik/*.wav) with sox and espeak-ng.
# Usage: make_effects.sh <output-folder>
# Every parameter is fixed and sox runs with -R (repeatable noise) and -D
# (no dither), so two runs give the same files.
set -euo pipefail

out=${1:?usage: make_effects.sh <output-folder>}
for tool in sox espeak-ng; do
  command -v "$tool" >/dev/null || { echo "make_effects.sh needs $tool" >&2; exit 1; }
done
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

# Intermediate parts stay 32-bit float mono at the final rate.
part() { printf '%s/%s.wav' "$work" "$1"; }
float_out() { echo -b 32 -e floating-point -r "$rate" -c 1; }

# ring <part> <seconds> <wave> <freq> <seconds to fall 100 dB> [start]
# A struck tone: full level at once, then an exponential decay (sox's
# logarithmic fade falls 100 dB over its length).
ring() {
  local name=$1 len=$2 wave=$3 freq=$4 decay=$5 at=${6:-0}
  sx -n $(float_out) "$(part "$name")" synth "$decay" "$wave" "$freq" \
    fade l 0 "$decay" "$decay" pad 0 "$len" trim 0 "$len" pad "$at"
}

# burst <part> <seconds> <noise colour> <seconds to fall 100 dB> [start]
burst() {
  local name=$1 len=$2 colour=$3 decay=$4 at=${5:-0}
  sx -n $(float_out) "$(part "$name")" synth "$decay" "$colour" \
    fade l 0 "$decay" "$decay" pad 0 "$len" trim 0 "$len" pad "$at"
}

# note <part> <seconds> <start> <release> <synth arguments...>: a held tone
# with a 4 ms attack and a release of the given length.
note() {
  local name=$1 len=$2 at=$3 release=$4
  shift 4
  sx -n $(float_out) "$(part "$name")" synth "$len" "$@" \
    fade q 0.004 "$len" "$release" pad "$at"
}

# speak <part> <espeak-ng options...> <text>: a Russian voice, peaking at
# -6 dB to leave room for the effects that shape it.
speak() {
  local name=$1
  shift
  espeak-ng -v ru "$@" -w "$work/$name.espeak.wav"
  sx "$work/$name.espeak.wav" $(float_out) "$(part "$name")" gain -n -6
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

# finish <stem> <part>: 16-bit PCM, sound from the first millisecond, no
# silent tail, short fades at both ends so neither clicks, peak at -1 dBFS.
finish() {
  sx "$(part "$2")" -b 16 -e signed-integer -r "$rate" -c 1 "$out/$1.wav" \
    highpass 30 silence 1 0.0002 0.5% fade h 0.001 \
    reverse silence 1 0.002 0.1% fade h 0.015 reverse norm -1
}

# money: a tiny bell struck once (B6 with partials at 1.5x and 2.76x, falling fast) over a 12 ms tick of bright noise.
make_money() {
  ring coin1 0.12 sine 1976 0.30
  ring coin2 0.12 sine 2960 0.16
  ring coin3 0.12 sine 5450 0.07
  burst tick 0.12 whitenoise 0.012
  shape tick highpass 4000
  mix money 0.45 coin1 0.25 coin2 0.15 coin3 0.15 tick
  finish money money
}

# clink <part> <freq> <start>: one coin hitting the heap, two inharmonic
# partials over a short burst of bright noise.
clink() {
  ring "$1.a" 0.7 sine "$2" 0.40 "$3"
  ring "$1.b" 0.7 sine "$(awk -v f="$2" 'BEGIN { print f * 2.41 }')" 0.12 "$3"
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

# hehe: an impish "хе-хе" from a high voice, raised a fifth, a touch of overdrive and a 55 ms slap echo.
make_hehe() {
  speak hehe -p 75 -s 140 "хе-хе!"
  shape hehe pitch 700 overdrive 6 echo 0.8 0.6 55 0.35
  finish hehe hehe
}

# brass <part> <seconds> <start> <release> <note>: a bright horn, a saw and
# a square through a lowpass.
brass() {
  note "$1" "$2" "$3" "$4" sawtooth "$5" synth "$2" square mix "$5" lowpass 3200
}

# live: a rising A major horn fanfare, A4 C#5 E5 up to a held A major chord with a 7 Hz tremolo.
make_live() {
  brass l1 0.09 0.000 0.02 A4
  brass l2 0.09 0.080 0.02 C#5
  brass l3 0.09 0.160 0.02 E5
  brass l4 0.60 0.240 0.35 A5
  brass l5 0.60 0.240 0.35 C#6
  brass l6 0.60 0.240 0.35 E5
  mix chord 0.4 l4 0.3 l5 0.3 l6
  shape chord tremolo 7 30
  mix live 0.2 l1 0.2 l2 0.2 l3 0.4 chord
  shape live pad 0 0.25 reverb 30 50 40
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
  finish newlevel newlevel
}

# ai: the caught player's "ай!", a high voice raised a major third and roughened, in a small room.
make_ai() {
  speak ai -p 90 -s 100 "Ай!"
  shape ai pitch 400 overdrive 8 gain -n -6 pad 0 0.15 reverb 25 50 30
  finish ai ai
}

# smeh: the guards laugh "ха ха ха ха" together, voices a fourth and an octave down, growled, in a stone echo.
make_smeh() {
  speak laugh -p 30 -s 150 -g 3 "Ха ха ха ха!"
  cp "$(part laugh)" "$(part deep)"
  shape laugh pitch -500 overdrive 12
  shape deep pitch -1200 overdrive 18 pad 0.03
  mix smeh 0.55 laugh 0.45 deep
  shape smeh pad 0 0.3 echo 0.8 0.8 120 0.25 reverb 35 50 60
  finish smeh smeh
}

# hana: doom: two low horn stabs on D, then a diminished chord (D F G#) that sinks a semitone as it dies, over a drum.
make_hana() {
  brass d1 0.15 0.00 0.05 D2
  brass d2 0.15 0.00 0.05 D3
  brass d3 0.15 0.22 0.05 D2
  brass d4 0.15 0.22 0.05 D3
  brass t1 1.00 0.44 0.8 D2:C#2
  brass t2 1.00 0.44 0.8 G#2:G2
  brass t3 1.00 0.44 0.8 D3:C#3
  brass t4 1.00 0.44 0.8 F3:E3
  ring drum 1.4 sine 70:45 0.9 0.44
  mix stabs 0.25 d1 0.25 d2 0.25 d3 0.25 d4
  mix doom 0.3 t1 0.25 t2 0.25 t3 0.2 t4
  shape doom tremolo 5 35
  mix hana 0.4 stabs 0.45 doom 0.15 drum
  shape hana pad 0 0.2 reverb 50 60 70
  finish hana hana
}

# hana1: a funeral bell on D tolls once (hum, prime, minor third, fifth, nominal, upper partials) under a deep, hollow "хана".
make_hana1() {
  ring hum 1.8 sine D2 8
  ring prime 1.8 sine D3 7
  ring tierce 1.8 sine F3 6
  ring quint 1.8 sine A3 5
  ring nominal 1.8 sine D4 6
  ring upper 1.8 sine A4 3
  ring octave 1.8 sine D5 2
  mix bell 0.15 hum 0.2 prime 0.15 tierce 0.1 quint 0.2 nominal 0.1 upper 0.1 octave
  shape bell fade h 0 1.8 0.7
  speak word -p 10 -s 110 "Хана."
  shape word pitch -700 overdrive 10 gain -n -6 pad 0.12 0.3 echo 0.8 0.6 110 0.3 reverb 60 40 90
  mix hana1 0.45 bell 0.55 word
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
