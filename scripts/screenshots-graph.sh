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

# shoot OUT SCALE A B C: the 解题过程 window of a, b, c at the scale, saved to OUT.
shoot() {
    local out=$1 scale=$2
    shift 2
    zelmora_open_steps "$scale" "$@"
    xdotool mousemove 1910 1390
    sleep 0.8
    zelmora_shoot "$zelmora_steps" "$out" 6
    zelmora_close
    echo "wrote $out (scale $scale)"
}

shoot docs/graph-1x.png 1 2 -4 -1
shoot docs/graph-2x.png 2 2 -4 -1
shoot docs/graph-no-roots.png 1 1 -2 3
