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

if [[ "${1:-}" != "--inside" ]]; then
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
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(zelmora_wait_for_window Zelmora)
sleep 0.5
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
