#!/usr/bin/env bash
# Takes the worked-solution screenshots at display scales 1 and 2 on a
# virtual display of its own: docs/steps-1x.png and docs/steps-2x.png, the
# 解题过程 window of 3/4·x² − 3x + 2 = 0 opened with Ctrl+I, next to the
# calculator.
#   scripts/screenshots-steps.sh [path/to/zelmora]
# Without an argument it builds the release calculator first, as ./run does.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xwindows.sh

[[ "${1:-}" == "--inside" ]] || zelmora_rerun_on_own_display 1920x1400 "${1:-}"
program="$2"

export LANG=C.UTF-8
unset QT_SCALE_FACTOR QT_AUTO_SCREEN_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING

for scale in 1 2; do
    out="docs/steps-${scale}x.png"
    QT_SCALE_FACTOR="$scale" "$program" &
    pid=$!
    window=$(zelmora_wait_for_window Zelmora) || { kill "$pid"; exit 1; }
    sleep 0.5
    # Without a window manager the keyboard goes where the pointer is,
    # unless the window is given the focus.
    xdotool windowfocus --sync "$window"
    zelmora_type_coefficients 3/4 -3 2
    xdotool key Return
    sleep 2  # the answer slides in
    xdotool key ctrl+i
    steps=$(zelmora_wait_for_window 解题过程) || { kill "$pid"; exit 1; }
    xdotool mousemove 1910 1390
    sleep 0.8
    # Both windows, with a margin of 6 device pixels around them.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    left=$X top=$Y right=$((X + WIDTH)) bottom=$((Y + HEIGHT))
    eval "$(xdotool getwindowgeometry --shell "$steps")"
    left=$((X < left ? X : left)) top=$((Y < top ? Y : top))
    right=$((X + WIDTH > right ? X + WIDTH : right))
    bottom=$((Y + HEIGHT > bottom ? Y + HEIGHT : bottom))
    import -window root -crop "$((right - left + 12))x$((bottom - top + 12))+$((left - 6))+$((top - 6))" \
        +repage "$out"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "wrote $out (scale $scale)"
done
