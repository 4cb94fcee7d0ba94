#!/usr/bin/env bash
# Takes the README's screenshots on a virtual display of its own:
# docs/screenshot-main.png, the calculator with the answer to 2x² - 4x - 1,
# and docs/screenshot-about.png, the About window.
#   scripts/screenshots.sh [path/to/zelmora]
# Without an argument it builds the release calculator first, as ./run does.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ "${1:-}" != "--inside" ]]; then
    program="${1:-}"
    if [[ -z "$program" ]]; then
        cmake --preset release >/dev/null
        cmake --build --preset release --target zelmora
        program=build/release/src/app/zelmora
    fi
    mkdir -p docs
    # -wr: a white root window, so the rounded corners show against white.
    exec xvfb-run -a -s "-screen 0 1024x768x24 -wr" "$0" --inside "$(realpath "$program")"
fi
program="$2"

export LANG=C.UTF-8
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=""
for _ in $(seq 50); do
    window=$(xdotool search --name '^Zelmora$' 2>/dev/null | head -n 1 || true)
    [[ -n "$window" ]] && break
    sleep 0.1
done
[[ -n "$window" ]] || { echo "the calculator window did not appear" >&2; exit 1; }
sleep 0.5

# Crops the root window to a window's place with a margin of $3 pixels around it.
shoot() {
    local id=$1 out=$2 margin=$3 x y w h
    eval "$(xdotool getwindowgeometry --shell "$id")"
    x=$X y=$Y w=$WIDTH h=$HEIGHT
    import -window root -crop "$((w + 2 * margin))x$((h + 2 * margin))+$((x - margin))+$((y - margin))" \
        +repage "$out"
}

# Text1 has the focus at start: type the three coefficients, Enter computes.
xdotool type --delay 40 "2"
xdotool key Tab
xdotool type --delay 40 -- "-4"
xdotool key Tab
xdotool type --delay 40 -- "-1"
xdotool key Return
sleep 2  # the answer slides in and the Copy button shows
# The pointer away from the window, so no button shows its hover edge.
xdotool mousemove 1000 740
sleep 0.2
shoot "$window" docs/screenshot-main.png 6

# The About label sits at (8, 264) in the window.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 20)) $((Y + 270)) click 1
about=""
for _ in $(seq 50); do
    about=$(xdotool search --name '^关于计算器$' 2>/dev/null | head -n 1 || true)
    [[ -n "$about" ]] && break
    sleep 0.1
done
[[ -n "$about" ]] || { echo "the About window did not appear" >&2; exit 1; }
xdotool mousemove 1000 740
sleep 0.5
shoot "$about" docs/screenshot-about.png 0
echo "wrote docs/screenshot-main.png and docs/screenshot-about.png"
