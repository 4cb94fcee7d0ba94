#!/usr/bin/env bash
# Takes the README's screenshot of a stale answer on a virtual display of its
# own: the answer to x² - 3x + 2 left on screen after 1, 0, 1 (no real
# roots), grey under the line naming its equation, into
# docs/screenshot-stale.png.
#   scripts/screenshots-stale.sh [-s SCALE] [-o FOLDER] [path/to/zelmora]
# SCALE is the display scale (QT_SCALE_FACTOR, 1 by default); FOLDER is where
# the picture goes instead of docs. Without a program it builds the release
# calculator first, as ./run does.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xwindows.sh

zelmora_start_for_screenshots "$@"
xdotool windowfocus --sync "$window"

# An answer, then a Compute without one; its message closed with Enter.
zelmora_type_coefficients 1 -3 2
xdotool key Return
sleep 2  # the answer slides in and the Copy button shows
xdotool key shift+Tab shift+Tab  # from box c back to box a
zelmora_type_coefficients 1 0 1
xdotool key Return
zelmora_wait_for_window 提示 >/dev/null
sleep 0.3
xdotool key Return
sleep 0.5
xdotool mousemove 1000 740
sleep 0.2
zelmora_shoot "$window" "$folder/screenshot-stale.png" 6
echo "wrote screenshot-stale.png into $folder (scale $scale)"
