#!/usr/bin/env bash
# Start-up benchmark: the time from launching the calculator to its first
# painted frame, and its peak memory, next to a one-label Qt Widgets program
# built in the same tree (bench/startup/minimal_label.cpp), on one virtual
# display for the whole run.
#   bench/startup.sh [-n RUNS] [-s SCALE] [BUILD_DIR]
# RUNS launches of each program (30 by default); SCALE is passed on as
# QT_SCALE_FACTOR. Without BUILD_DIR the release preset is configured and
# built first, into build/release. Prints the medians and the ratios
# zelmora / minimal_label; every launch's figures stay in
# BUILD_DIR/startup-bench/samples.json.
#
# Both programs quit right after their first frame when
# ZELMORA_EXIT_AFTER_FIRST_FRAME=1 is set, so the time from launch to exit is
# the time to the first frame.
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

source bench/startupprograms.sh
zelmora_startup_programs "${1:-}"
for tool in Xvfb python3; do
    command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done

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

# Launches alternate between the two programs, so a machine busy with other
# work slows both alike. Each launch is timed from exec to exit; its peak
# resident set size and CPU time come from the kernel's account of the
# child (the figures GNU time prints as %M, %U and %S).
python3 - "$out" "$runs" "${scale:-1}" "$zelmora" "$minimal" <<'PY'
import json, os, statistics, subprocess, sys, time
out, runs, scale, programs = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4:]
names = ("zelmora", "minimal_label")

def launch(program):
    start = time.perf_counter()
    child = subprocess.Popen([program], stdin=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{program} ended with status {status}")
    return {"ms": wall * 1000, "cpu_ms": (usage.ru_utime + usage.ru_stime) * 1000,
            "rss_kib": usage.ru_maxrss}

for program in programs:  # warm the page cache
    launch(program)
samples = {name: [] for name in names}
for _ in range(runs):
    for name, program in zip(names, programs):
        samples[name].append(launch(program))
json.dump(samples, open(f"{out}/samples.json", "w"), indent=1)

med = {name: {key: statistics.median(s[key] for s in samples[name])
              for key in ("ms", "cpu_ms", "rss_kib")} for name in names}
print(f"{runs} launches each, QT_SCALE_FACTOR={scale}, medians")
print(f"{'':16}{'first frame':>14}{'CPU time':>12}{'peak RSS':>14}")
for name in names:
    m = med[name]
    print(f"{name:16}{m['ms']:>11.1f} ms{m['cpu_ms']:>9.1f} ms{m['rss_kib'] / 1024:>10.1f} MiB")
z, b = med["zelmora"], med["minimal_label"]
print(f"{'ratio':16}{z['ms'] / b['ms']:>14.2f}{z['cpu_ms'] / b['cpu_ms']:>12.2f}"
      f"{z['rss_kib'] / b['rss_kib']:>14.2f}")
PY
