# shellcheck shell=bash
# Sourced by the start-up benchmarks. zelmora_startup_programs [BUILD_DIR]
# sets build, zelmora and minimal: the build tree to measure (without
# BUILD_DIR the release preset is configured and built first, into
# build/release) and the paths of the calculator and the one-label program.
# It also sets galculator to that calculator's path when it is installed
# (a peer to compare with, never a dependency), empty otherwise, and stops
# the script when python3, which every start-up benchmark reports with, is
# missing.
zelmora_startup_programs() {
    command -v python3 >/dev/null || { echo "missing python3" >&2; exit 1; }
    build="${1:-}"
    if [[ -z "$build" ]]; then
        cmake --preset release >/dev/null
        cmake --build --preset release --target zelmora minimal_label
        build=build/release
    fi
    zelmora="$(realpath "$build/src/app/zelmora")"
    minimal="$(realpath "$build/bench/startup/minimal_label")"
    local program
    for program in "$zelmora" "$minimal"; do
        [[ -x "$program" ]] || { echo "missing $program (configure with ZELMORA_BUILD_BENCH=ON)" >&2; exit 1; }
    done
    # shellcheck disable=SC2034  # read by the scripts that source this one
    galculator="$(command -v galculator || true)"
}

# zelmora_startup_options LETTERS "$@": reads a benchmark's command line and
# then sets the programs it measures (zelmora_startup_programs, with the
# BUILD_DIR left after the options). LETTERS are the options the benchmark
# takes, in getopts' form, from -n RUNS (sets runs), -m SETTLED_RUNS (sets
# settled), -s SCALE (sets scale) and -a (sets all to 1); the defaults are the
# caller's, set before. Any other option prints the usage and exits.
# shellcheck disable=SC2034  # read by the scripts that source this one
zelmora_startup_options() {
    local letters=$1 opt OPTIND=1
    shift
    while getopts "$letters" opt; do
        case "$opt" in
            n) runs=$OPTARG ;;
            m) settled=$OPTARG ;;
            s) scale=$OPTARG ;;
            a) all=1 ;;
            *) echo "usage: $0 $(zelmora_startup_usage "$letters")[BUILD_DIR]" >&2; exit 2 ;;
        esac
    done
    shift $((OPTIND - 1))
    zelmora_startup_programs "${1:-}"
}

# The usage of the options in LETTERS ($1), each followed by a blank.
zelmora_startup_usage() {
    local letter
    for letter in n m s a; do
        [[ "$1" == *"$letter"* ]] || continue
        case "$letter" in
            n) printf '[-n RUNS] ' ;;
            m) printf '[-m SETTLED_RUNS] ' ;;
            s) printf '[-s SCALE] ' ;;
            a) printf '[-a] ' ;;
        esac
    done
}

# zelmora_bench_display OUT_DIR [SCALE]: starts one virtual display for the
# whole run (ended when the script exits) and exports what the programs
# measured on it see: DISPLAY, the xcb platform, a C.UTF-8 locale, a private
# runtime folder and, with SCALE, QT_SCALE_FACTOR.
zelmora_bench_display() {
    local out=$1 scale=${2:-} displayfd display=""
    mkdir -p "$out"
    command -v Xvfb >/dev/null || { echo "missing Xvfb" >&2; exit 1; }
    # -displayfd picks a free display number and writes it to the pipe.
    exec {displayfd}<> <(:)
    Xvfb -displayfd "$displayfd" -screen 0 1920x1200x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
    zelmora_bench_xvfb=$!
    trap 'kill "$zelmora_bench_xvfb" 2>/dev/null || true' EXIT
    for _ in $(seq 100); do
        read -r -t 0.1 -u "$displayfd" display || true
        [[ -n "$display" ]] && break
        kill -0 "$zelmora_bench_xvfb" 2>/dev/null || { cat "$out/xvfb.log" >&2; exit 1; }
    done
    [[ -n "$display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$display" QT_QPA_PLATFORM=xcb LANG=C.UTF-8
    export XDG_RUNTIME_DIR="$out/runtime"
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset QT_SCALE_FACTOR
    [[ -n "$scale" ]] && export QT_SCALE_FACTOR="$scale"
    return 0
}
