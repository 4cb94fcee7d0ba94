#!/usr/bin/env bash
# Helpers for the screenshot scripts, sourced by them.

# Prints the optimised calculator's path, building it first as ./run does.
zelmora_release_program() {
    cmake --preset app >/dev/null
    cmake --build --preset app --target zelmora >&2
    echo build/app/src/app/zelmora
}

# Runs the calling script again on a virtual display of its own, a screen of
# $1 (WIDTHxHEIGHT) with a white root window so the rounded corners show
# against white, as: SCRIPT --inside PROGRAM [ARGS...]. PROGRAM ($2) is made
# absolute; empty, the optimised calculator is built first. Never returns.
zelmora_rerun_on_own_display() {
    local screen=$1 program=$2
    shift 2
    [[ -n "$program" ]] || program=$(zelmora_release_program)
    mkdir -p docs
    exec xvfb-run -a -s "-screen 0 ${screen}x24 -wr" "$0" --inside "$(realpath "$program")" "$@"
}

# Prints the id of the window titled exactly $1 once it appears (5 s at most).
zelmora_wait_for_window() {
    local title=$1 window=""
    for _ in $(seq 50); do
        window=$(xdotool search --name "^${title}\$" 2>/dev/null | head -n 1 || true)
        [[ -n "$window" ]] && break
        sleep 0.1
    done
    [[ -n "$window" ]] || { echo "the window \"$title\" did not appear" >&2; return 1; }
    echo "$window"
}

# Types each argument into the next coefficient box, Tab between them;
# Text1 has the focus when the window opens.
zelmora_type_coefficients() {
    local i
    for ((i = 1; i <= $#; i++)); do
        [[ $i -gt 1 ]] && xdotool key Tab
        xdotool type --delay 40 -- "${!i}"
    done
}

# Saves window $1 to $2 with a margin of $3 pixels of the root window around it.
zelmora_shoot() {
    local id=$1 out=$2 margin=$3
    eval "$(xdotool getwindowgeometry --shell "$id")"
    import -window root -crop "$((WIDTH + 2 * margin))x$((HEIGHT + 2 * margin))+$((X - margin))+$((Y - margin))" \
        +repage "$out"
}
