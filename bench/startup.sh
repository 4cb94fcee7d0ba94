#!/usr/bin/env bash
# Start-up benchmark: the time from launching the calculator to its first
# painted frame, and its peak memory, next to a one-label Qt Widgets program
# built in the same tree (bench/startup/minimal_label.cpp), on one virtual
# display for the whole run.
#   bench/startup.sh [-n RUNS] [-s SCALE] [BUILD_DIR]
# RUNS launches of each program (30 by default); SCALE is passed on as
# QT_SCALE_FACTOR. Without BUILD_DIR the release preset is configured and
# built first, into build/release. Prints the medians and the ratios
# zelmora / minimal_label; the raw figures stay in BUILD_DIR/startup-bench/.
#
# Both programs quit right after their first frame when
# ZELMORA_EXIT_AFTER_FIRST_FRAME=1 is set, so launch-to-exit is timed with
# hyperfine and the peak resident set size is read with GNU time.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=30
scale=""
while getopts "n:s:" opt; do
    case "$opt" in
        n) runs=$OPTARG ;;
        s) scale=$OPTARG ;;
        *) echo "usage: $0 [-n RUNS] [-s SCALE] [BUILD_DIR]" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))

build="${1:-}"
if [[ -z "$build" ]]; then
    cmake --preset release >/dev/null
    cmake --build --preset release --target zelmora minimal_label
    build=build/release
fi
zelmora="$(realpath "$build/src/app/zelmora")"
minimal="$(realpath "$build/bench/startup/minimal_label")"
for program in "$zelmora" "$minimal"; do
    [[ -x "$program" ]] || { echo "missing $program (configure with ZELMORA_BUILD_BENCH=ON)" >&2; exit 1; }
done
for tool in hyperfine Xvfb python3; do
    command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done
[[ -x /usr/bin/time ]] || { echo "missing GNU time (/usr/bin/time)" >&2; exit 1; }

out="$build/startup-bench"
mkdir -p "$out"

# One X server for every launch; -displayfd picks a free display number.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1920x1200x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
display=""
for _ in $(seq 100); do
    read -r -t 0.1 -u "$displayfd" display || true
    [[ -n "$display" ]] && break
    kill -0 "$xvfb" 2>/dev/null || { cat "$out/xvfb.log" >&2; exit 1; }
done
[[ -n "$display" ]] || { echo "Xvfb did not start" >&2; exit 1; }

export DISPLAY=":$display" QT_QPA_PLATFORM=xcb LANG=C.UTF-8 ZELMORA_EXIT_AFTER_FIRST_FRAME=1
export XDG_RUNTIME_DIR="$out/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
unset QT_SCALE_FACTOR
[[ -n "$scale" ]] && export QT_SCALE_FACTOR="$scale"

# A program that does not reach its first frame would hang the benchmark.
for program in "$zelmora" "$minimal"; do
    timeout 20 "$program" || { echo "$program did not quit after its first frame" >&2; exit 1; }
done

hyperfine --style basic --warmup 3 --runs "$runs" --export-json "$out/time.json" \
    -n zelmora "$zelmora" -n minimal_label "$minimal" >"$out/hyperfine.txt"

# Peak RSS in KiB, one launch at a time, alternating between the programs.
: >"$out/rss-zelmora.txt"
: >"$out/rss-minimal_label.txt"
for _ in $(seq "$runs"); do
    /usr/bin/time -a -o "$out/rss-zelmora.txt" -f %M "$zelmora"
    /usr/bin/time -a -o "$out/rss-minimal_label.txt" -f %M "$minimal"
done

python3 - "$out" "$runs" "${scale:-1}" <<'PY'
import json, statistics, sys
out, runs, scale = sys.argv[1], sys.argv[2], sys.argv[3]
times = {r["command"]: statistics.median(r["times"]) * 1000
         for r in json.load(open(f"{out}/time.json"))["results"]}
rss = {name: statistics.median(int(line) for line in open(f"{out}/rss-{name}.txt") if line.strip())
       for name in ("zelmora", "minimal_label")}
print(f"{runs} launches each, QT_SCALE_FACTOR={scale}, medians")
print(f"{'':16}{'first frame':>14}{'peak RSS':>14}")
for name in ("zelmora", "minimal_label"):
    print(f"{name:16}{times[name]:>11.1f} ms{rss[name] / 1024:>10.1f} MiB")
print(f"{'ratio':16}{times['zelmora'] / times['minimal_label']:>14.2f}"
      f"{rss['zelmora'] / rss['minimal_label']:>14.2f}")
PY
