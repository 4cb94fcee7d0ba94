#!/usr/bin/env bash
# scripts/qt-windows.sh takes only a complete Qt for Windows as good: each
# broken cache below fails with a message naming what is wrong and the
# command to retry, and builds nothing. Runs against a cache folder of its
# own (XDG_CACHE_HOME), never the real one.
#   qt_windows_cache_test.sh SCRIPT
set -euo pipefail
script=$1
export XDG_CACHE_HOME
XDG_CACHE_HOME=$(mktemp -d)
trap 'rm -rf "$XDG_CACHE_HOME"' EXIT
failures=0

# Runs the script with $2..., expecting it to fail with output matching each
# further pattern given after "--".
expect_failure() {
    local name=$1 args=() out status=0
    shift
    while [[ $1 != -- ]]; do args+=("$1"); shift; done
    shift
    out=$("$script" "${args[@]}" 2>&1 </dev/null) || status=$?
    if [[ $status -eq 0 ]]; then
        echo "FAIL $name: succeeded: $out"
        failures=$((failures + 1))
        return
    fi
    local pattern
    for pattern in "$@"; do
        if ! grep -qE -- "$pattern" <<<"$out"; then
            echo "FAIL $name: no \"$pattern\" in: $out"
            failures=$((failures + 1))
            return
        fi
    done
    echo "ok   $name"
}

# Where the cache goes, as the script names it when it is missing.
prefix=$("$script" --prefix 2>&1 | sed -n 's/.*(expected in \(.*\))$/\1/p' || true)
[[ -n $prefix ]] || { echo "FAIL: --prefix names no folder"; exit 1; }

# A complete cache: every file the calculator's build reads, and the stamp.
make_complete() {
    rm -rf "$prefix"
    local file
    for file in lib/cmake/Qt6/qt.toolchain.cmake lib/libQt6Core.a lib/libQt6Gui.a \
        lib/libQt6Widgets.a lib/libQt6Test.a plugins/platforms/libqwindows.a zelmora-qt-build.txt; do
        mkdir -p "$(dirname "$prefix/$file")"
        echo x >"$prefix/$file"
    done
}

expect_failure "unknown option" --frobnicate -- "unknown option '--frobnicate'"
expect_failure "not built" --prefix -- "not built yet" "to retry: .*qt-windows.sh$"

make_complete
out=$("$script" --prefix)
[[ $out == "$prefix" ]] && echo "ok   complete cache" ||
    { echo "FAIL complete cache: printed $out"; failures=$((failures + 1)); }

# Each row: what is wrong with an otherwise complete cache, as a file to take
# away or empty.
for broken in zelmora-qt-build.txt plugins/platforms/libqwindows.a lib/libQt6Widgets.a \
    lib/cmake/Qt6/qt.toolchain.cmake; do
    make_complete
    rm "$prefix/$broken"
    expect_failure "without $broken" -- "is broken: .*$broken is missing" "to retry: .*--rebuild"
    expect_failure "without $broken, --prefix" --prefix -- "is broken"
done
make_complete
: >"$prefix/lib/libQt6Core.a"
expect_failure "an empty library" -- "is broken: .*libQt6Core.a is missing"
[[ -z $(ls -d "$XDG_CACHE_HOME"/zelmora/.qt-*.partial "$XDG_CACHE_HOME"/zelmora/src 2>/dev/null) ]] ||
    { echo "FAIL: a broken cache started a build"; failures=$((failures + 1)); }

exit $((failures > 0))
