#!/usr/bin/env bash
# Takes the README's screenshots on a virtual display of its own:
# docs/screenshot-main.png, the calculator with the answer to 2x² - 4x - 1,
# docs/screenshot-decimals.png, the same with the pointer resting on the
# answer and its decimals showing, and docs/screenshot-about.png, the About
# window.
#   scripts/screenshots.sh [path/to/zelmora]
# Without an argument it builds the release calculator first, as ./run does.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xwindows.sh

[[ "${1:-}" == "--inside" ]] || zelmora_rerun_on_own_display 1024x768 "${1:-}"
program="$2"

export LANG=C.UTF-8
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(zelmora_wait_for_window Zelmora)
sleep 0.5

# The three coefficients; Enter computes.
zelmora_type_coefficients 2 -4 -1
xdotool key Return
sleep 2  # the answer slides in and the Copy button shows
# The pointer away from the window, so no button shows its hover edge.
xdotool mousemove 1000 740
sleep 0.2
zelmora_shoot "$window" docs/screenshot-main.png 6

# The pointer rests on the answer, which sits at (16, 136) in the window:
# the roots' decimals show as its tooltip, below the pointer.
# Without a window manager a click makes the window the active one, which
# Qt wants before it shows a tooltip: a click into the first box does that.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 40)) $((Y + 94)) click 1
sleep 0.3
xdotool mousemove $((X + 80)) $((Y + 150))
sleep 0.3
xdotool mousemove $((X + 90)) $((Y + 152))
sleep 1.5
import -window root -crop "$((WIDTH + 40))x$((HEIGHT + 12))+$((X - 6))+$((Y - 6))" +repage \
    docs/screenshot-decimals.png
xdotool mousemove 1000 740
sleep 0.3

# The About label sits at (8, 264) in the window.
xdotool mousemove $((X + 20)) $((Y + 270)) click 1
about=$(zelmora_wait_for_window 关于计算器)
xdotool mousemove 1000 740
sleep 0.5
zelmora_shoot "$about" docs/screenshot-about.png 0
echo "wrote docs/screenshot-main.png, docs/screenshot-decimals.png and docs/screenshot-about.png"
