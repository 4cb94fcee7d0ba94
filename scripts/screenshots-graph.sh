#!/usr/bin/env bash
# Takes the parabola screenshots on a virtual display of its own: the
# 解题过程 window opened with Ctrl+I, docs/graph-1x.png and docs/graph-2x.png
# for 2x² − 4x − 1 = 0 at display scales 1 and 2, and
# docs/graph-no-roots.png for x² − 2x + 3 = 0 (Δ < 0) at scale 1.
#   scripts/screenshots-graph.sh [path/to/zelmora]
# Without an argument it builds the release calculator first, as ./run does.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xwindows.sh

[[ "${1:-}" == "--inside" ]] || zelmora_rerun_on_own_display 1920x1400 "${1:-}"
program="$2"

export LANG=C.UTF-8
unset QT_SCALE_FACTOR QT_AUTO_SCREEN_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING

# shoot OUT SCALE A B C
shoot() {
    local out=$1 scale=$2
    shift 2
    QT_SCALE_FACTOR="$scale" "$program" &
    local pid=$!
    local window steps
    window=$(zelmora_wait_for_window Zelmora) || { kill "$pid"; exit 1; }
    sleep 0.5
    # Without a window manager the keyboard goes where the pointer is,
    # unless the window is given the focus.
    xdotool windowfocus --sync "$window"
    zelmora_type_coefficients "$@"
    xdotool key Return
    sleep 2  # the answer slides in, or the message comes up
    xdotool key Return  # closes the message of an equation without real roots
    sleep 0.3
    xdotool windowfocus --sync "$window"
    xdotool key ctrl+i
    steps=$(zelmora_wait_for_window 解题过程) || { kill "$pid"; exit 1; }
    xdotool mousemove 1910 1390
    sleep 0.8
    zelmora_shoot "$steps" "$out" 6
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "wrote $out (scale $scale)"
}

shoot docs/graph-1x.png 1 2 -4 -1
shoot docs/graph-2x.png 2 2 -4 -1
shoot docs/graph-no-roots.png 1 1 -2 3
