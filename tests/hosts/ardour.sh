#!/usr/bin/env bash
# ardour.sh BUILD: a real DAW scans the installed plug-in, stores its settings, gets them back and exports sound.
source "$(dirname "$0")/common.sh"
unset DISPLAY

# Shows what Ardour says only if it fails.
quietly() {
    "$@" >log 2>&1 || { cat log && fail "$*"; }
}

quietly cmake --install "$1"
find .vst3 -exec touch -d '1 minute ago' {} + # or Ardour takes its scan for stale
LD_LIBRARY_PATH=/usr/lib/ardour7 quietly /usr/lib/ardour7/ardour-vst3-scanner -f "$HOME/.vst3/QuillsongLumora.vst3"

# Silence while the levels glide up, half a second of tone, and room for a tail.
sox -n -r 48000 -c 1 -e float -b 32 in.wav synth 0.5 sine 440 vol 0.1 pad 1 8

# On a busy machine Ardour 7.3's exporter hangs or crashes about one time in seven, with or without a plug-in.
export_project() {
    for _ in 1 2 3 4 5; do
        timeout -s KILL 30 ardour7-export -b float -o "$1.wav" "$1" s && return
    done
}

# export_with NAME RETURN
export_with() {
    local project=$HOME/$1 take
    quietly ardour7-lua "$here/ardour.lua" create "$project" "$2"

    # Without Ardour's own copy of the values, they can only come from the plug-in's state.
    sed -i '/<Port id=/d;/<Controllable.* parameter=/d' "$project/s.ardour"
    quietly ardour7-lua "$here/ardour.lua" reopen "$project" "$2"

    for take in "$project"/interchange/*/audiofiles/*.wav; do
        cp in.wav "$take"
    done

    quietly export_project "$project"
    sox -V1 "$1.wav" "$1-left.wav" remix 1
}

export_with dry 0
check "$(peak dry-left.wav -n) > 0.09" "the tone"
check "$(peak -m -v 1 dry-left.wav -v -1 in.wav -n trim 0 2.5) < 0.0001" "the input again at Return 0"

export_with wet 1
check "$(peak wet-left.wav -n trim 1.6 0.9) > 0.02" "a tail at Return 100"
