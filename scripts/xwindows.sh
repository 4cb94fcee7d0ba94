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

# The start the screenshot scripts of the main window share, called with the
# script's own arguments: [-s SCALE] [-o FOLDER] [path/to/zelmora] are read
# and the script runs again on a 1024 x 768 display of its own; there the
# calculator starts at SCALE (QT_SCALE_FACTOR) and the script goes on. Sets
# program, scale, folder and window (the calculator's); the calculator ends
# with the script.
zelmora_start_for_screenshots() {
    if [[ "${1:-}" != "--inside" ]]; then
        local opt
        scale=1
        folder=docs
        while getopts "s:o:" opt; do
            case "$opt" in
                s) scale=$OPTARG ;;
                o) folder=$OPTARG ;;
                *) echo "usage: $0 [-s SCALE] [-o FOLDER] [path/to/zelmora]" >&2; exit 2 ;;
            esac
        done
        shift $((OPTIND - 1))
        mkdir -p "$folder"
        zelmora_rerun_on_own_display 1024x768 "${1:-}" "$scale" "$(realpath "$folder")"
    fi
    program="$2"
    scale="$3"
    folder="$4"

    export LANG=C.UTF-8
    unset QT_SCALE_FACTOR QT_AUTO_SCREEN_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING
    QT_SCALE_FACTOR="$scale" "$program" &
    zelmora_screenshot_pid=$!
    trap 'kill "$zelmora_screenshot_pid" 2>/dev/null || true' EXIT
    window=$(zelmora_wait_for_window Zelmora)
    sleep 0.5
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

# Starts the calculator $program at display scale $1 (QT_SCALE_FACTOR), computes the
# coefficients $2 $3 $4, closes the message of an equation without real
# roots and opens the 解题过程 window with Ctrl+I. Sets zelmora_pid,
# zelmora_window (the calculator) and zelmora_steps (解题过程); exits when a
# window does not appear.
# shellcheck disable=SC2034  # the variables are read by the scripts that source this
zelmora_open_steps() {
    local scale=$1
    shift
    QT_SCALE_FACTOR="$scale" "$program" &
    zelmora_pid=$!
    zelmora_window=$(zelmora_wait_for_window Zelmora) || { kill "$zelmora_pid"; exit 1; }
    sleep 0.5
    # Without a window manager the keyboard goes where the pointer is,
    # unless the window is given the focus.
    xdotool windowfocus --sync "$zelmora_window"
    zelmora_type_coefficients "$@"
    xdotool key Return
    sleep 2  # the answer slides in, or the message comes up
    if xdotool search --name '^提示$' >/dev/null 2>&1; then
        xdotool key Return
        sleep 0.3
        xdotool windowfocus --sync "$zelmora_window"
    fi
    xdotool key ctrl+i
    zelmora_steps=$(zelmora_wait_for_window 解题过程) || { kill "$zelmora_pid"; exit 1; }
}

# Ends the calculator zelmora_open_steps started.
zelmora_close() {
    kill "$zelmora_pid"
    wait "$zelmora_pid" 2>/dev/null || true
}

# Saves window $1 to $2 with a margin of $3 pixels of the root window around it.
zelmora_shoot() {
    local id=$1 out=$2 margin=$3
    eval "$(xdotool getwindowgeometry --shell "$id")"
    import -window root -crop "$((WIDTH + 2 * margin))x$((HEIGHT + 2 * margin))+$((X - margin))+$((Y - margin))" \
        +repage "$out"
}
