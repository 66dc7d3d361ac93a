#!/usr/bin/env bash
# Synthesises the six game sounds with sox and encodes them with lame.
# Needs: apt-get install sox lame
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
out="$here/assets/audio"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"
R=44100
note() { # file length freq [shape] [volume]
  sox -n -r $R -c 1 -b 16 "$1" synth "$2" "${4:-sine}" "$3" fade q 0.01 "$2" 0.05 vol "${5:-0.5}"
}
enc() { lame --quiet -m m -b 96 --resample 44.1 "$1" "$2"; }

# correct: a bright rising arpeggio (C5 E5 G5 C6)
note $tmp/c1.wav 0.09 523.25; note $tmp/c2.wav 0.09 659.25
note $tmp/c3.wav 0.09 783.99; note $tmp/c4.wav 0.35 1046.5
sox $tmp/c1.wav $tmp/c2.wav $tmp/c3.wav $tmp/c4.wav $tmp/correct.wav
enc $tmp/correct.wav "$out/correct.mp3"

# wrong: two falling low tones
note $tmp/w1.wav 0.18 220 square 0.25; note $tmp/w2.wav 0.45 155.56 square 0.25
sox $tmp/w1.wav $tmp/w2.wav $tmp/wrong.wav lowpass 1800
enc $tmp/wrong.wav "$out/wrong.mp3"

# TimesUp: a descending three-note horn ending in a long tone
note $tmp/t1.wav 0.22 392 sawtooth 0.3; note $tmp/t2.wav 0.22 329.63 sawtooth 0.3
note $tmp/t3.wav 0.8 261.63 sawtooth 0.3
sox $tmp/t1.wav $tmp/t2.wav $tmp/t3.wav $tmp/timesup.wav lowpass 2500 fade 0 0 0.3
enc $tmp/timesup.wav "$out/TimesUp.mp3"

# tick: a short click; the timers are whole cycles so they loop without a seam
sox -n -r $R -c 1 -b 16 $tmp/tick.wav synth 0.03 sine 1800 fade q 0.001 0.03 0.025 vol 0.6
sox -n -r $R -c 1 -b 16 $tmp/tock.wav synth 0.03 sine 1300 fade q 0.001 0.03 0.025 vol 0.5
sox $tmp/tick.wav $tmp/tick1.wav pad 0 0.47
sox $tmp/tock.wav $tmp/tock1.wav pad 0 0.47
sox $tmp/tick1.wav $tmp/tock1.wav $tmp/timer.wav          # 1 s: tick-tock
enc $tmp/timer.wav "$out/timer.mp3"
sox $tmp/tick.wav $tmp/tickf.wav pad 0 0.22
sox $tmp/tock.wav $tmp/tockf.wav pad 0 0.22
sox $tmp/tickf.wav $tmp/tockf.wav $tmp/tickf.wav $tmp/tockf.wav $tmp/timerFame.wav   # 1 s, faster
enc $tmp/timerFame.wav "$out/timerFame.mp3"

# MainTheme: an eight-bar pentatonic tune over a soft bass, about 8 seconds
i=0; parts=()
for f in 523.25 587.33 659.25 783.99 659.25 587.33 523.25 440 \
         523.25 659.25 783.99 880 783.99 659.25 587.33 523.25; do
  note $tmp/m$i.wav 0.25 $f triangle 0.35; parts+=($tmp/m$i.wav); i=$((i+1))
done
sox "${parts[@]}" $tmp/mel.wav
sox $tmp/mel.wav $tmp/mel2.wav repeat 1
j=0; bparts=()
for f in 130.81 110 146.83 98 130.81 110 146.83 130.81; do
  note $tmp/b$j.wav 1.0 $f sine 0.3; bparts+=($tmp/b$j.wav); j=$((j+1))
done
sox "${bparts[@]}" $tmp/bass.wav
sox -m $tmp/mel2.wav $tmp/bass.wav $tmp/theme.wav reverb 30 fade 0 0 0.5
enc $tmp/theme.wav "$out/MainTheme.mp3"
