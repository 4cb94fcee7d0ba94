#!/usr/bin/env bash
# Instructions to the first frame: the calculator and the one-label program
# (bench/startup/minimal_label.cpp) each run once under callgrind on one
# virtual display and quit after their first painted frame. A figure that a
# machine busy with other work does not blur, unlike bench/startup.sh's
# times.
#   bench/startup-instructions.sh [-s SCALE] [BUILD_DIR]
# SCALE is passed on as QT_SCALE_FACTOR; BUILD_DIR defaults to build/release,
# configured and built first when it is not given.
set -euo pipefail
cd "$(dirname "$0")/.."

scale=1
source bench/startupprograms.sh
zelmora_startup_options "s:" "$@"
command -v valgrind >/dev/null || { echo "missing valgrind" >&2; exit 1; }
out="$(realpath "$build")/startup-bench"
zelmora_bench_display "$out" "$scale"

# Qt's D-Bus thread looks for a session bus; without one, libdbus forks a
# child to start a bus (it ends at once where dbus-launch is missing), and
# callgrind reports that child too, with the counts it inherited at the
# fork. The figure is the launched process's own, the one named in the
# Command line of the log; each process writes its own profile (%p).
count() {  # program name -> instructions to the first frame
    local log="$out/callgrind.$2.$scale" pid
    rm -f "$log".*.out
    ZELMORA_EXIT_AFTER_FIRST_FRAME=1 \
        valgrind --tool=callgrind --callgrind-out-file="$log.%p.out" "$1" 2>"$log.txt"
    pid=$(sed -n 's/^==\([0-9]*\)== Command:.*/\1/p' "$log.txt" | head -n 1)
    sed -n "s/^==$pid== Collected : *\([0-9]*\).*/\1/p" "$log.txt"
}
z=$(count "$zelmora" zelmora)
m=$(count "$minimal" minimal_label)
python3 -c "import sys; z, m = int(sys.argv[1]), int(sys.argv[2]); \
print(f'QT_SCALE_FACTOR={sys.argv[3]}: zelmora {z/1e6:.1f} M, minimal_label {m/1e6:.1f} M instructions to the first frame, ratio {z/m:.2f}')" \
    "$z" "$m" "$scale"
