# Sourced by the start-up benchmarks. zelmora_startup_programs [BUILD_DIR]
# sets build, zelmora and minimal: the build tree to measure (without
# BUILD_DIR the release preset is configured and built first, into
# build/release) and the paths of the calculator and the one-label program.
zelmora_startup_programs() {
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
}
