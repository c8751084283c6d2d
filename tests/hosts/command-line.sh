#!/usr/bin/env bash
# command-line.sh HOST: the host program plays files, and refuses each mistake in one line.
source "$(dirname "$0")/common.sh"
host=$1

refuses() {
    local expected=$1 said
    shift
    said=$("$host" "$@" 2>&1) && fail "accepted: $*"
    [[ $said == *"$expected"* && $said != *$'\n'* ]] || fail "for $*, said: $said"
}

unset DISPLAY
sox -n -r 44100 -c 1 in.wav synth 0.5 sine 440 vol 0.25
"$host" in.wav out.wav --set Return=50 --set 'FilterType=LP -24 dB' --set Filter=20000 --set Freeze=0 | grep "$PWD/out.wav"
check "$(peak out.wav -n trim 1.5 1) > 0.01" "a tail"

cp in.wav copy.wav
ln -s in.wav link.wav
echo text >text.wav

refuses "no such file" missing.wav
refuses "as a sound" text.wav
refuses "will not overwrite" in.wav link.wav
refuses "cannot write" in.wav text.wav/out.wav
mkfifo pipe
refuses "cannot write" in.wav pipe
refuses "bad value" --set Grains=2.7
refuses "unknown parameter" --set Colour=1
refuses "bad value" --set Size=long
refuses "bad value" --set Size=501
refuses "bad value" --set FilterType=2
refuses "usage" --set
DISPLAY=:4711 refuses "needs a display" --editor
cmp in.wav copy.wav
