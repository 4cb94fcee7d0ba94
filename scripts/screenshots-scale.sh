#!/usr/bin/env bash
# Takes the calculator's screenshots at display scales 1 and 2 on a virtual
# display of its own: docs/screenshot-1x.png and docs/screenshot-2x.png,
# the window as it opens, 401 x 281 and 802 x 562 device pixels.
#   scripts/screenshots-scale.sh [-c "A B C"] [path/to/zelmora] [SCALE=OUTPUT.png ...]
# Without a program it builds the release calculator first, as ./run does;
# without SCALE=OUTPUT pairs it takes 1=docs/screenshot-1x.png and
# 2=docs/screenshot-2x.png. With -c the three coefficients are typed into
# the boxes first (nothing is computed), to show how typed numbers read:
#   scripts/screenshots-scale.sh -c "12 -3/4 5" 1=docs/boxes-1x.png 2=docs/boxes-2x.png
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xwindows.sh

if [[ "${1:-}" != "--inside" ]]; then
    coefficients=""
    if [[ "${1:-}" == "-c" ]]; then
        coefficients="$2"
        shift 2
    fi
    program=""
    if [[ $# -gt 0 && "$1" != *=* ]]; then
        program="$1"
        shift
    fi
    shots=("$@")
    [[ ${#shots[@]} -gt 0 ]] || shots=(1=docs/screenshot-1x.png 2=docs/screenshot-2x.png)
    zelmora_rerun_on_own_display 1920x1200 "$program" "$coefficients" "${shots[@]}"
fi
program="$2"
read -r -a coefficients <<<"$3"
shift 3

export LANG=C.UTF-8
unset QT_SCALE_FACTOR QT_AUTO_SCREEN_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING

for shot in "$@"; do
    scale="${shot%%=*}"
    out="${shot#*=}"
    QT_SCALE_FACTOR="$scale" "$program" &
    pid=$!
    window=$(zelmora_wait_for_window Zelmora) || { kill "$pid"; exit 1; }
    if [[ ${#coefficients[@]} -gt 0 ]]; then
        sleep 0.5
        # Without a window manager the keyboard goes where the pointer is,
        # unless the window is given the focus.
        xdotool windowfocus --sync "$window"
        zelmora_type_coefficients "${coefficients[@]}"
    fi
    # The pointer away from the window, so nothing shows its hover state.
    xdotool mousemove 1910 1190
    sleep 0.8
    # The window's own rectangle with a margin of 6 device pixels, so the
    # rounded corners show against the white root window.
    zelmora_shoot "$window" "$out" 6
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "wrote $out (scale $scale, window ${WIDTH}x${HEIGHT})"
done
