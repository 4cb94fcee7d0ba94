#!/usr/bin/env bash
# Takes the 解题过程 window alone at display scales 1 and 2, to look at the
# steps drawn typeset: docs/typeset-formula-*.png (公式法 for
# 2x² − 4x − 1 = 0), docs/typeset-square-*.png (配方法 for the same) and
# docs/typeset-fraction-*.png (公式法 for 3/4·x² − 3x + 2 = 0).
#   scripts/screenshots-typeset.sh [path/to/zelmora]
# Without an argument it builds the release calculator first, as ./run does.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xwindows.sh

[[ "${1:-}" == "--inside" ]] || zelmora_rerun_on_own_display 1920x1400 "${1:-}"
program="$2"

export LANG=C.UTF-8
unset QT_SCALE_FACTOR QT_AUTO_SCREEN_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING

# shoot SCALE OUT A B C [KEYS...]: computes a, b, c, opens the 解题过程
# window with Ctrl+I, presses KEYS there and saves that window to OUT.
shoot() {
    local scale=$1 out=$2 a=$3 b=$4 c=$5
    shift 5
    zelmora_open_steps "$scale" "$a" "$b" "$c"
    for key in "$@"; do xdotool key "$key"; done
    xdotool mousemove 1910 1390
    sleep 0.8
    zelmora_shoot "$zelmora_steps" "$out" 0
    zelmora_close
    echo "wrote $out (scale $scale)"
}

for scale in 1 2; do
    shoot "$scale" "docs/typeset-formula-${scale}x.png" 2 -4 -1
    shoot "$scale" "docs/typeset-square-${scale}x.png" 2 -4 -1 ctrl+shift+Tab
    shoot "$scale" "docs/typeset-fraction-${scale}x.png" 3/4 -3 2
done
