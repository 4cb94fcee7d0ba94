#!/usr/bin/env bash
# Start-up benchmark: the time from launching the calculator to its first
# painted frame, and its peak memory, next to a one-label Qt Widgets program
# built in the same tree (bench/startup/minimal_label.cpp), on one virtual
# display for the whole run; galculator's settled peak memory beside them
# when it is installed (a peer to compare with, never a dependency).
#   bench/startup.sh [-n RUNS] [-m SETTLED_RUNS] [-s SCALE] [BUILD_DIR]
# RUNS launches of each program to the first frame (30 by default) and
# SETTLED_RUNS launches left to run for 2.5 s (5 by default); SCALE is passed
# on as QT_SCALE_FACTOR. Without BUILD_DIR the release preset is configured
# and built first, into build/release. Prints the medians, the median of the
# rounds' ratios zelmora / minimal_label and the load average before and
# after; every launch's figures stay in BUILD_DIR/startup-bench/samples.json.
#
# Both programs quit right after their first frame when
# ZELMORA_EXIT_AFTER_FIRST_FRAME=1 is set, so the time from launch to exit is
# the time to the first frame.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=30
settled=5
scale=""
source bench/startupprograms.sh
zelmora_startup_options "n:m:s:" "$@"
out="$build/startup-bench"
zelmora_bench_display "$out" "$scale"

# A program that does not reach its first frame would hang the benchmark.
for program in "$zelmora" "$minimal"; do
    ZELMORA_EXIT_AFTER_FIRST_FRAME=1 timeout 20 "$program" ||
        { echo "$program did not quit after its first frame" >&2; exit 1; }
done

# Launches alternate between the two programs, so a machine busy with other
# work slows both alike, and each round's ratio compares launches made side
# by side. Each launch is timed from exec to exit; its peak resident set
# size and CPU time come from the kernel's account of the child (the figures
# GNU time prints as %M, %U and %S). The settled rounds then let each
# program, and galculator where it is installed, run for 2.5 s and read its
# peak resident set size (VmHWM) before ending it: what a program that keeps
# running holds once its start-up work is done.
PYTHONPATH=bench/startup python3 - "$out" "$runs" "$settled" "${scale:-1}" "$zelmora" "$minimal" \
    "$galculator" <<'PY'
import json, os, statistics, subprocess, sys, time
from residentmemory import peer_environment, settled

out, runs, settled_runs, scale = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
programs = {"zelmora": sys.argv[5], "minimal_label": sys.argv[6]}
peers = {"galculator": sys.argv[7]} if sys.argv[7] else {}

def launch(program):
    env = dict(os.environ, ZELMORA_EXIT_AFTER_FIRST_FRAME="1")
    start = time.perf_counter()
    child = subprocess.Popen([program], stdin=subprocess.DEVNULL, env=env)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{program} ended with status {status}")
    return {"ms": wall * 1000, "cpu_ms": (usage.ru_utime + usage.ru_stime) * 1000,
            "rss_kib": usage.ru_maxrss}

def load():
    return open("/proc/loadavg").read().split()[0]

load_before = load()
for program in programs.values():  # warm the page cache
    launch(program)
samples = {name: [] for name in programs}
for _ in range(runs):
    for name, program in programs.items():
        samples[name].append(launch(program))

peer_env = peer_environment()
settled_peak = {name: [] for name in [*programs, *peers]}
for _ in range(settled_runs):
    for name, program in {**programs, **peers}.items():
        settled_peak[name].append(settled(program, env=peer_env if name in peers else None)[0])
samples["settled_peak_kib"] = settled_peak
json.dump(samples, open(f"{out}/samples.json", "w"), indent=1)

keys = ("ms", "cpu_ms", "rss_kib")
med = {name: {key: statistics.median(s[key] for s in samples[name]) for key in keys}
       for name in programs}
# The median of the rounds' own ratios: a slow moment of the machine slows
# both launches of its round alike, so it barely moves their ratio.
ratio = {key: statistics.median(z[key] / m[key]
                                for z, m in zip(samples["zelmora"], samples["minimal_label"]))
         for key in keys}
print(f"{runs} launches each, QT_SCALE_FACTOR={scale}, medians; load {load_before} -> {load()}")
print(f"{'':16}{'first frame':>14}{'CPU time':>12}{'peak RSS':>14}")
for name in programs:
    m = med[name]
    print(f"{name:16}{m['ms']:>11.1f} ms{m['cpu_ms']:>9.1f} ms{m['rss_kib'] / 1024:>10.1f} MiB")
print(f"{'ratio per round':16}{ratio['ms']:>14.2f}{ratio['cpu_ms']:>12.2f}{ratio['rss_kib']:>14.2f}")
if settled_runs:
    base = statistics.median(settled_peak["minimal_label"])
    print(f"peak RSS 2.5 s after launch, median of {settled_runs}:")
    for name, peaks in settled_peak.items():
        peak = statistics.median(peaks)
        print(f"{name:16}{peak / 1024:>10.1f} MiB{peak / base:>8.2f}")
PY
