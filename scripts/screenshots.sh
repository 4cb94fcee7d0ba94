#!/usr/bin/env bash
# Takes the README's screenshots on a virtual display of its own:
# docs/screenshot-main.png, the calculator with the answer to 2x² - 4x - 1,
# docs/screenshot-decimals.png, the same with the pointer resting on the
# answer and its decimals showing, and docs/screenshot-about.png, the About
# window.
#   scripts/screenshots.sh [-s SCALE] [-o FOLDER] [path/to/zelmora]
# SCALE is the display scale (QT_SCALE_FACTOR, 1 by default); FOLDER is where
# the three pictures go instead of docs. Without a program it builds the
# release calculator first, as ./run does.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xwindows.sh

zelmora_start_for_screenshots "$@"

# The three coefficients; Enter computes.
zelmora_type_coefficients 2 -4 -1
xdotool key Return
sleep 2  # the answer slides in and the Copy button shows
# The pointer away from the window, so no button shows its hover edge.
xdotool mousemove 1000 740
sleep 0.2
zelmora_shoot "$window" "$folder/screenshot-main.png" 6

# Moves the pointer to (x, y) of the window's design, in pixels at scale 1.
pointer_at() {
    xdotool mousemove "$(awk -v x="$1" -v s="$scale" -v o="$X" 'BEGIN { printf "%d", o + x * s }')" \
        "$(awk -v y="$2" -v s="$scale" -v o="$Y" 'BEGIN { printf "%d", o + y * s }')"
}

# The pointer rests on the answer, which sits at (16, 136) in the window:
# the roots' decimals show as its tooltip, below the pointer.
# Without a window manager a click makes the window the active one, which
# Qt wants before it shows a tooltip: a click into the first box does that.
eval "$(xdotool getwindowgeometry --shell "$window")"
pointer_at 40 94
xdotool click 1
sleep 0.3
pointer_at 80 150
sleep 0.3
pointer_at 90 152
sleep 1.5
import -window root -crop "$((WIDTH + 40))x$((HEIGHT + 12))+$((X - 6))+$((Y - 6))" +repage \
    "$folder/screenshot-decimals.png"
xdotool mousemove 1000 740
sleep 0.3

# The About label sits at (8, 264) in the window.
pointer_at 20 270
xdotool click 1
about=$(zelmora_wait_for_window 关于计算器)
xdotool mousemove 1000 740
sleep 0.5
zelmora_shoot "$about" "$folder/screenshot-about.png" 0
echo "wrote screenshot-main.png, screenshot-decimals.png and screenshot-about.png into $folder (scale $scale)"
