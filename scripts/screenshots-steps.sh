#!/usr/bin/env bash
# Takes the worked-solution screenshots at display scales 1 and 2 on a
# virtual display of its own, the 解题过程 window opened with Ctrl+I next to
# the calculator: docs/steps-1x.png and docs/steps-2x.png (公式法 for
# 3/4·x² − 3x + 2 = 0), docs/steps-square-*.png (配方法 for 2x² − 4x − 1 = 0)
# and docs/steps-factor-*.png (因式分解法 for 2x² − 5x + 3 = 0); for equations
# typed whole into box a, docs/steps-typed-root-*.png (直接开平方法 for
# (2x + 1)² = 9) and docs/steps-typed-factor-*.png (因式分解法 for
# 3x(x − 1) = 2(x − 1)).
#   scripts/screenshots-steps.sh [path/to/zelmora]
# Without an argument it builds the release calculator first, as ./run does.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xwindows.sh

[[ "${1:-}" == "--inside" ]] || zelmora_rerun_on_own_display 1920x1400 "${1:-}"
program="$2"

export LANG=C.UTF-8
unset QT_SCALE_FACTOR QT_AUTO_SCREEN_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING

# shoot SCALE OUT A B C [KEYS...]: computes a, b, c, opens the 解题过程
# window with Ctrl+I, presses KEYS there (Ctrl+Tab to another method) and
# saves both windows to OUT.
shoot() {
    local scale=$1 out=$2 a=$3 b=$4 c=$5
    shift 5
    zelmora_open_steps "$scale" "$a" "$b" "$c"
    local window=$zelmora_window steps=$zelmora_steps
    for key in "$@"; do xdotool key "$key"; done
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
    zelmora_close
    echo "wrote $out (scale $scale)"
}

for scale in 1 2; do
    # 公式法, as the window opens; 配方法 one tab to the left; 因式分解法
    # one to the right.
    shoot "$scale" "docs/steps-${scale}x.png" 3/4 -3 2
    shoot "$scale" "docs/steps-square-${scale}x.png" 2 -4 -1 ctrl+shift+Tab
    shoot "$scale" "docs/steps-factor-${scale}x.png" 2 -5 3 ctrl+Tab
    # Typed whole into box a; 直接开平方法 two tabs to the left of 公式法.
    shoot "$scale" "docs/steps-typed-root-${scale}x.png" "(2x+1)^2=9" "" "" ctrl+shift+Tab ctrl+shift+Tab
    shoot "$scale" "docs/steps-typed-factor-${scale}x.png" "3x(x-1)=2(x-1)" "" "" ctrl+Tab
done
