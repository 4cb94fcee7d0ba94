#!/usr/bin/env bash
# Where the calculator's memory is: its resident pages by mapping (each font
# file, each library, the heap, nameless anonymous memory) next to the
# one-label Qt program's (bench/startup/minimal_label.cpp), both read from
# /proc/PID/smaps 2.5 s after launch on one virtual display, with each
# program's peak resident set size. galculator's peak is shown beside them
# when it is installed.
#   bench/memory-breakdown.sh [-n RUNS] [-s SCALE] [-a] [BUILD_DIR]
# Each figure is the median of RUNS launches (3 by default). SCALE is passed
# on as QT_SCALE_FACTOR. Rows that differ by less than 64 KiB are summed in
# one line, unless -a lists every row. Without BUILD_DIR the release preset is
# configured and built first, into build/release.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=3
scale=""
all=0
source bench/startupprograms.sh
zelmora_startup_options "n:s:a" "$@"
zelmora_bench_display "$build/startup-bench" "$scale"

PYTHONPATH=bench/startup python3 - "$runs" "${scale:-1}" "$all" "$zelmora" "$minimal" "$galculator" <<'PY'
import statistics, sys
from residentmemory import peer_environment, settled

runs, scale, show_all = int(sys.argv[1]), sys.argv[2], sys.argv[3] == "1"
programs = {"zelmora": sys.argv[4], "minimal_label": sys.argv[5]}
if sys.argv[6]:
    programs["galculator"] = sys.argv[6]

samples = {name: [] for name in programs}
for _ in range(runs):  # interleaved, so a busy machine touches all alike
    for name, program in programs.items():
        samples[name].append(settled(program, env=peer_environment() if name == "galculator" else None))

def median_by_mapping(name):
    rows = [smaps for _, smaps in samples[name]]
    keys = set().union(*rows)
    return {key: statistics.median(r.get(key, 0) for r in rows) for key in keys}

def short(path):
    for prefix in ("/usr/lib/x86_64-linux-gnu/", "/usr/share/fonts/", "/usr/lib/"):
        if path.startswith(prefix):
            return path[len(prefix):]
    return path

z, m = median_by_mapping("zelmora"), median_by_mapping("minimal_label")
rows = sorted(set(z) | set(m), key=lambda k: (-(z.get(k, 0) - m.get(k, 0)), k))
print(f"Resident KiB 2.5 s after launch, QT_SCALE_FACTOR={scale}, median of {runs}")
print(f"{'mapping':58}{'zelmora':>9}{'minimal':>9}{'diff':>8}")
rest = [0, 0]
for key in rows:
    a, b = z.get(key, 0), m.get(key, 0)
    if show_all or abs(a - b) >= 64:
        print(f"{short(key)[:57]:58}{a:>9.0f}{b:>9.0f}{a - b:>+8.0f}")
    else:
        rest[0] += a
        rest[1] += b
if not show_all:
    print(f"{'(the other rows, each within 64 KiB)':58}{rest[0]:>9.0f}{rest[1]:>9.0f}"
          f"{rest[0] - rest[1]:>+8.0f}")
tz, tm = sum(z.values()), sum(m.values())
print(f"{'total resident':58}{tz:>9.0f}{tm:>9.0f}{tz - tm:>+8.0f}")
print("peak resident (VmHWM), MiB:", ", ".join(
    f"{name} {statistics.median(p for p, _ in samples[name]) / 1024:.1f}" for name in programs))
PY
