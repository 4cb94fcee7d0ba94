#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own source of the Qt the Linux
# build uses: static libraries (Core, Gui, Widgets, Test and the windows
# platform plugin), cross-compiled with MinGW-w64 and Debian's host Qt tools.
# The result lives outside the clone, so every clone on the machine shares
# it, in a folder keyed by the Qt version and the build's options; it is
# built only when missing, in a temporary folder moved into place at the end.
#
#   scripts/qt-windows.sh            build it when missing, print its folder
#   scripts/qt-windows.sh --prefix   print its folder; fail when not built
#   scripts/qt-windows.sh --rebuild  throw away a broken one and build again
#
# The first build takes about 20 minutes on two idle cores; ZELMORA_QT_JOBS sets
# the parallel jobs (the number of cores by default).
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
self="scripts/qt-windows.sh"
cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/zelmora"
mirror="${ZELMORA_DEBIAN_MIRROR:-http://deb.debian.org}"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
toolchain="$repo/cmake/mingw-w64-x86_64.cmake"
host_cmake_dir=/usr/lib/x86_64-linux-gnu/cmake

say() { echo "qt-windows: $*" >&2; }
die() {
    say "error: $1"
    [[ -z ${2:-} ]] || say "to retry: $2"
    exit 1
}

mode=build
case "${1:-}" in
"") ;;
--prefix) mode=prefix ;;
--rebuild) mode=rebuild ;;
-h | --help)
    sed -n '2,15s/^# \{0,1\}//p' "$0"
    exit 0
    ;;
*) die "unknown option '$1' (expected --prefix, --rebuild or nothing)" ;;
esac

# The Debian source package and version of the host Qt (qt6-base,
# 6.4.2+dfsg-10): the host tools (moc, rcc, uic) and the libraries must come
# from the same Qt.
source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev 2>/dev/null) ||
    die "Debian's qt6-base-dev is not installed (./test installs it)" "./test"
source_package=$(dpkg-query -W -f='${source:Package}' qt6-base-dev)
qt_version=${source_version%%+*}
qt_version=${qt_version%%-*}

# Everything that changes what is built is in the key. Debian's source
# leaves out the Wacom tablet header (wintab.h), so tablet events are off;
# the rest is what the calculator does not use. OpenGL is off as the
# configure script's -no-opengl turns it off (INPUT_opengl): FEATURE_opengl
# alone leaves Windows' dynamic OpenGL on. With Direct2D off, Qt 6.4.2 leaves
# its DirectWrite font database out of QtGui while the windows platform
# plugin still names it when DirectWrite 3 is on, and the program does not
# link; DirectWrite 3 goes off with it (GDI's font engine is the default).
qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_printsupport=OFF
    -DINPUT_opengl=no
    -DFEATURE_vulkan=OFF
    -DFEATURE_direct2d=OFF
    -DFEATURE_directwrite3=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_pcre2=OFF
)
compiler="x86_64-w64-mingw32-g++-posix"
command -v "$compiler" >/dev/null ||
    die "the MinGW-w64 compiler $compiler is missing (./test installs it)" "./test"
key_text="$source_version
$("$compiler" --version | head -n 1)
$(grep -v '^#' "$toolchain")
${qt_options[*]}"
key=$(printf '%s' "$key_text" | sha256sum | cut -c 1-12)
prefix="$cache_root/qt-$qt_version-windows-$key"
stamp="$prefix/zelmora-qt-build.txt"

# A finished build has its stamp, written last, and the files the
# calculator's build reads; anything else is not taken as good.
cache_problem() {
    local file
    [[ -f $stamp ]] || {
        echo "$stamp is missing"
        return
    }
    for file in lib/cmake/Qt6/qt.toolchain.cmake lib/libQt6Core.a lib/libQt6Gui.a \
        lib/libQt6Widgets.a lib/libQt6Test.a plugins/platforms/libqwindows.a; do
        [[ -s $prefix/$file ]] || {
            echo "$prefix/$file is missing"
            return
        }
    done
}

if [[ -d $prefix ]]; then
    problem=$(cache_problem)
    if [[ -z $problem ]]; then
        echo "$prefix"
        exit 0
    fi
    [[ $mode == rebuild ]] ||
        die "the Qt for Windows in $prefix is broken: $problem" "$self --rebuild"
elif [[ $mode == prefix ]]; then
    die "Qt for Windows is not built yet (expected in $prefix)" "$self"
fi

mkdir -p "$cache_root"
# One build at a time per machine: a second caller waits, then finds it.
exec 9>"$cache_root/qt-windows.lock"
if ! flock -n 9; then
    say "another build of Qt for Windows is running; waiting for it"
    flock 9
    if [[ -d $prefix && -z $(cache_problem) ]]; then
        echo "$prefix"
        exit 0
    fi
fi
[[ -d $prefix ]] && rm -rf "$prefix"

started=$(date +%s)
say "building Qt $source_version for Windows into $prefix (key $key)"

# Debian's source package, fetched with a private apt configuration: the
# machine's own sources and lists stay as they are. apt checks the
# archive's signature and the hashes of every file it fetches; dpkg-source
# checks the files against the .dsc again when it unpacks them.
fetch_source() {
    local apt="$cache_root/apt" codename
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    [[ -n $codename ]] || die "cannot tell this Debian's release from /etc/os-release"
    [[ -r $keyring ]] || die "Debian's archive keyring $keyring is missing (package debian-archive-keyring)"
    mkdir -p "$apt/lists/partial" "$apt/archives/partial" "$apt/sources.list.d" "$apt/preferences.d"
    cat >"$apt/sources.list" <<EOF
deb-src [signed-by=$keyring] $mirror/debian $codename main
deb-src [signed-by=$keyring] $mirror/debian $codename-updates main
deb-src [signed-by=$keyring] $mirror/debian-security $codename-security main
EOF
    apt_opts=(
        -o "Dir::Etc::SourceList=$apt/sources.list"
        -o "Dir::Etc::SourceParts=$apt/sources.list.d"
        -o "Dir::Etc::PreferencesParts=$apt/preferences.d"
        -o "Dir::State::Lists=$apt/lists"
        -o "Dir::Cache=$apt"
        -o "Dir::Cache::archives=$apt/archives"
        -o "Dir::State::status=/dev/null"
        -o "APT::Sandbox::User=$(id -un)"
        -o "Debug::NoLocking=true"
    )
    local retry="$self (check the network, or set ZELMORA_DEBIAN_MIRROR)"
    say "fetching the source lists of $codename from $mirror"
    apt-get "${apt_opts[@]}" -qq update ||
        die "could not fetch Debian's source lists from $mirror" "$retry"
    # An update that could not fetch a list still succeeds; a missing
    # release file must not pass.
    ls "$apt/lists/"*"_${codename}_InRelease" >/dev/null 2>&1 ||
        die "apt could not fetch or verify the release file of $codename from $mirror" "$retry"
    local dl="$cache_root/src/$source_version"
    mkdir -p "$dl"
    say "fetching $source_package $source_version"
    (cd "$dl" && apt-get "${apt_opts[@]}" -q --download-only source \
        "$source_package=$source_version") ||
        die "could not fetch or verify $source_package $source_version (a failed download, a wrong checksum, or the version is gone from $mirror)" \
            "rm -rf '$dl' && $retry"
    dsc=$(ls "$dl/${source_package}_"*.dsc)
}

# Unpacks the source into the temporary folder; dpkg-source fails on a file
# whose size or checksum differs from the .dsc.
unpack_source() {
    say "unpacking and checking the source against $(basename "$dsc")"
    dpkg-source --no-copy -x "$dsc" "$work/src" >"$work/unpack.log" 2>&1 || {
        cat "$work/unpack.log" >&2
        die "the source of $source_package does not match its .dsc (a broken or tampered download)" \
            "rm -rf '$(dirname "$dsc")' && $self"
    }
}

# The build runs in a folder of its own beside the cache. A build that
# failed or was stopped leaves it behind, and the next run continues it
# (Ninja redoes every step that did not finish); only a complete install
# is moved into place.
work="$cache_root/.qt-$qt_version-windows-$key.partial"
mkdir -p "$work"
if [[ ! -f $work/src.unpacked ]]; then
    rm -rf "$work/src"
    fetch_source
    unpack_source
    touch "$work/src.unpacked"
else
    say "continuing the build left in $work"
fi
failed() {
    say "the partial build stays in $work; the retry continues it (delete it to start afresh)"
    die "$1" "$self"
}

say "configuring (log: $work/configure.log)"
nice -n 10 cmake -S "$work/src" -B "$work/build" -G Ninja \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
    "${qt_options[@]}" >"$work/configure.log" 2>&1 || {
    tail -n 40 "$work/configure.log" >&2
    failed "configuring Qt for Windows failed (log: $work/configure.log)"
}

jobs=${ZELMORA_QT_JOBS:-$(nproc)}
say "building with $jobs jobs at low priority (about 1,050 steps; log: $work/build.log)"
nice -n 10 cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 || {
    grep -m 20 -A 10 -E '^FAILED' "$work/build.log" >&2 || tail -n 40 "$work/build.log" >&2
    failed "building Qt for Windows failed (log: $work/build.log)"
}
rm -rf "$work/stage"
DESTDIR="$work/stage" cmake --install "$work/build" >"$work/install.log" 2>&1 || {
    tail -n 20 "$work/install.log" >&2
    failed "installing Qt for Windows into $work/stage failed"
}

minutes=$((($(date +%s) - started + 59) / 60))
{
    echo "Qt $source_version for Windows (x86_64, MinGW-w64, static), key $key"
    echo "built $(date -u '+%Y-%m-%d %H:%M UTC') in about $minutes minutes"
    echo "$key_text"
} >"$work/stage$prefix/zelmora-qt-build.txt"
mv "$work/stage$prefix" "$prefix"
rm -rf "$work"
say "done in about $minutes minutes"
echo "$prefix"
