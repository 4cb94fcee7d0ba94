#!/usr/bin/env bash
# Builds the Debian package from a configured and built tree and checks it the
# way a desktop would use it: the program on the PATH, the desktop entry and
# metainfo under the application id, an icon of the right size in every
# hicolor folder, the fonts and the Qt libraries among the dependencies, and
# nothing else in the package.
#
# Usage: check_deb.sh <build dir> <project version>
set -euo pipefail

build=$1
version=$2
app_id=io.github.zelmora.Zelmora
icon_sizes=(16 32 48 64 128 256)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    fail "cpack could not build the package"
fi
debs=("$work"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}
echo "built $(basename "$deb")"

# Fields.
[[ $(dpkg-deb -f "$deb" Package) == zelmora ]] || fail "package name is not zelmora"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# One package name a line, versions and alternatives dropped.
dep_names=$(tr ',|' '\n\n' <<<"$depends" | awk '{ print $1 }')
for dep in fonts-arphic-uming fonts-arphic-ukai fonts-wqy-microhei fonts-dejavu-core \
    libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
    grep -Fxq "$dep" <<<"$dep_names" || fail "Depends lacks $dep"
done

# Contents: exactly the expected files, directories aside.
expected=(
    usr/bin/zelmora
    "usr/share/applications/$app_id.desktop"
    "usr/share/metainfo/$app_id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
)
for size in "${icon_sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort >"$work/files"
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
echo "contents:"
sed 's/^/  /' "$work/files"
if ! diff -u "$work/expected" "$work/files"; then
    fail "package contents differ from the expected list (- expected, + found)"
fi

# The files themselves.
root=$work/root
dpkg-deb -x "$deb" "$root"
file -b "$root/usr/bin/zelmora" | grep -q '^ELF .* executable' ||
    file -b "$root/usr/bin/zelmora" | grep -q 'pie executable' ||
    fail "usr/bin/zelmora is not an executable: $(file -b "$root/usr/bin/zelmora")"
[[ -x $root/usr/bin/zelmora ]] || fail "usr/bin/zelmora is not marked executable"
for size in "${icon_sizes[@]}"; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    file -b "$icon" | grep -q "^PNG image data, $size x $size," ||
        fail "the ${size}x${size} icon is $(file -b "$icon")"
done
file -b "$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg" | grep -q SVG ||
    fail "the scalable icon is not SVG"

# The desktop entry starts a program the package installs and names an icon
# it ships.
desktop=$root/usr/share/applications/$app_id.desktop
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[[ -x $root/usr/bin/$exec_name ]] || fail "Exec=$exec_name is not in usr/bin"
[[ $icon_name == "$app_id" ]] || fail "Icon=$icon_name is not the application id"

# AppStream's own check of the installed tree: the metainfo is valid and the
# desktop entry it launches is there (it does not look at icons; the checks
# above do).
appstreamcli validate-tree --strict --no-net "$root" || fail "appstreamcli validate-tree"

echo "package OK"
