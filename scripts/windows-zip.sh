#!/usr/bin/env bash
# Checks the zip's files and what Explorer reads from its programs (version,
# manifest, icon: tests/packaging/check_winexe.py), then runs the Windows
# calculator from it under Wine as a Windows user would: the zip unpacked
# into an empty folder, a new Wine prefix with nothing installed but the
# faces (cmake/wine-fonts.reg), then 1, -3 and 2 typed into the boxes,
# Enter, and 复制结果 pressed from the keyboard. What it copies, read from
# the X11 clipboard outside Wine, must be what the Linux calculator copies
# after the same keys, byte for byte: Wine turns the Windows clipboard's
# CR LF into X11's LF, which the Linux build copies.
#   scripts/windows-zip.sh [--screenshots] ZIP LINUX-ZELMORA CLIPBOARD-READER
# CLIPBOARD-READER is tests/wine's zelmora_clipboardtext of a Linux build.
# --screenshots also writes docs/windows-1x.png and, with Wine's display at
# 144 DPI (150 %, the scale most Windows laptops use), docs/windows-150.png.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xwindows.sh

usage="usage: scripts/windows-zip.sh [--screenshots] ZIP LINUX-ZELMORA CLIPBOARD-READER"
if [[ ${1:-} != --inside ]]; then
    shots=no
    [[ ${1:-} != --screenshots ]] || { shots=yes; shift; }
    [[ $# -eq 3 ]] || { echo "$usage" >&2; exit 2; }
    for file in "$@"; do
        [[ -f $file ]] || { echo "windows-zip: $file is missing" >&2; exit 2; }
    done
    mkdir -p docs
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -wr" "$0" --inside "$shots" \
        "$(realpath "$1")" "$(realpath "$2")" "$(realpath "$3")"
fi
shots=$2 zip=$3 linux=$4 reader=$5

export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    [[ -z ${WINEPREFIX:-} ]] || wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "windows-zip: $*" >&2
    exit 1
}

mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$zip") || fail "cannot unpack $zip"
for file in zelmora.exe zelmora-solve.exe LICENSE.txt 使用说明.txt; do
    [[ -f $work/unpacked/$file ]] || fail "$file is not in $zip"
done
cmp -s LICENSE "$work/unpacked/LICENSE.txt" || fail "LICENSE.txt in $zip is not the text of LICENSE"
/usr/bin/python3 tests/packaging/check_winexe.py "$work/unpacked" || fail "the programs' resources are incomplete"

export WINEPREFIX="$work/prefix" WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
PATH="/usr/lib/wine:$PATH"
wine64 wineboot --init </dev/null >/dev/null 2>&1
iconv -f UTF-8 -t UTF-16 cmake/wine-fonts.reg >"$work/fonts.reg"
wine64 regedit /S "$work/fonts.reg" </dev/null >/dev/null 2>&1

# Starts program $@ in the background; its main window's id goes to $window.
start() {
    "$@" </dev/null >/dev/null 2>&1 &
    pids+=($!)
    disown $!  # ended by wineserver -k; not a failure
    window=$(zelmora_wait_for_window Zelmora) || fail "$1: no window"
    sleep 1
}

# Types the coefficients, computes, waits for the answer's slide, presses
# 复制结果 (Tab from box c: 计算, the answer, 复制结果) and prints the
# clipboard, then dismisses the confirmation.
compute_and_copy() {
    local window=$1
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    zelmora_type_coefficients 1 -3 2
    xdotool key Return
    sleep 3
    xdotool key Tab Tab Tab space
    sleep 1.5
    "$reader" || fail "nothing was copied"
    xdotool key Return
    sleep 0.5
}

start "$linux"
compute_and_copy "$window" >"$work/linux.txt"
kill "${pids[0]}"
sleep 0.5

start wine64 "$work/unpacked/zelmora.exe"
compute_and_copy "$window" >"$work/windows.txt"
# Wine hands text on to X11 programs with X11's line ends: each CR LF of the
# Windows clipboard becomes a line feed on its way out (winex11's clipboard
# export). The Linux text is compared in that form.
sed 's/\r$//' "$work/linux.txt" >"$work/linux-lf.txt"
if ! cmp -s "$work/linux-lf.txt" "$work/windows.txt"; then
    echo "The Linux calculator copied:" >&2
    od -c "$work/linux-lf.txt" >&2
    echo "The Windows calculator under Wine copied:" >&2
    od -c "$work/windows.txt" >&2
    fail "the copied texts differ"
fi
echo "windows-zip: zelmora.exe from the zip copied the Linux calculator's text ($(wc -l <"$work/windows.txt") line breaks, CR LF as LF through Wine)"

[[ $shots == yes ]] || exit 0

# Starts the calculator afresh, Wine's display at dpi dots per inch ($1),
# computes 1, -3, 2 and saves the window to $2 with a margin of $3 pixels.
shoot_at() {
    local dpi=$1 out=$2 margin=$3
    wineserver -k 2>/dev/null || true
    wineserver -w
    while xdotool search --name '^Zelmora$' >/dev/null 2>&1; do sleep 0.2; done
    wine64 reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
        </dev/null >/dev/null 2>&1
    start wine64 "$work/unpacked/zelmora.exe"
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    zelmora_type_coefficients 1 -3 2
    xdotool key Return
    sleep 3
    xdotool mousemove 1270 1010
    sleep 0.5
    zelmora_shoot "$window" "$out" "$margin"
}

shoot_at 96 docs/windows-1x.png 6
# 144 DPI is 150 %; Qt scales the window by 1.5.
shoot_at 144 docs/windows-150.png 9
echo "windows-zip: wrote docs/windows-1x.png and docs/windows-150.png"
