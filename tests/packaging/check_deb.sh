#!/usr/bin/env bash
# Builds the Debian package from a configured and built tree and checks it the
# way a desktop would use it: the program on the PATH, the desktop entry and
# metainfo under the application id, an icon of the right size in every
# hicolor folder, the fonts and the Qt libraries among the dependencies, the
# copyright file and changelog where Debian keeps them, one version throughout,
# and nothing else in the package.
#
# Usage: check_deb.sh <build dir> <project version> <source dir>
set -euo pipefail

build=$1
version=$2
source=$3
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
    usr/share/doc/zelmora/copyright
    usr/share/doc/zelmora/changelog.gz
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

# The copyright file is the one the repository keeps (check_copyright.py
# checks its content).
cmp "$source/resources/debian/copyright" "$root/usr/share/doc/zelmora/copyright" ||
    fail "usr/share/doc/zelmora/copyright is not resources/debian/copyright"

# The changelog: gzip at maximum compression with no file name or time stamp
# in its header (bytes 3 to 8: flags, time, extra flags), as Debian's
# packaging tools leave it.
changelog_gz=$root/usr/share/doc/zelmora/changelog.gz
gzip -t "$changelog_gz" || fail "changelog.gz is not gzip"
header=$(od -An -tx1 -j3 -N6 "$changelog_gz" | tr -d ' \n')
[[ $header == 000000000002 ]] || fail "changelog.gz header is $header, not that of gzip -9n"
gzip -dc "$changelog_gz" >"$work/changelog"
# Any complaint of the parser (a malformed sign-off line, say) fails.
dpkg-parsechangelog -l "$work/changelog" >"$work/parsed" 2>"$work/parse-errors" ||
    fail "dpkg-parsechangelog: $(cat "$work/parse-errors")"
[[ ! -s $work/parse-errors ]] || fail "dpkg-parsechangelog: $(cat "$work/parse-errors")"
field() { sed -n "s/^$1: //p" "$work/parsed"; }
[[ $(field Source) == zelmora ]] || fail "the changelog is for $(field Source), not zelmora"
[[ $(field Version) == "$version" ]] || fail "the changelog's newest entry is $(field Version), not $version"
# The parser lets a wrong week day pass; date(1) writes the right one.
signed=$(field Date)
[[ $(date -u -R -d "$signed") == "$signed" ]] ||
    fail "the changelog is dated '$signed', which is $(date -u -R -d "$signed")"
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[[ -n $maintainer ]] || fail "the package has no Maintainer"
[[ $(field Maintainer) == "$maintainer" ]] ||
    fail "the changelog is signed by $(field Maintainer), the package is kept by $maintainer"

# The installed metainfo announces this version, released the day the
# changelog entry is dated.
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
release=$(grep -o '<release version="[^"]*" date="[^"]*"' "$metainfo" | head -n 1 || true)
[[ $release == "<release version=\"$version\" "* ]] ||
    fail "the metainfo's newest release is not $version: $release"
changelog_day=$(date -u -d "$signed" +%F)
[[ $release == *" date=\"$changelog_day\"" ]] ||
    fail "the metainfo's release ($release) is not dated $changelog_day like the changelog"

# AppStream's own check of the installed tree: the metainfo is valid and the
# desktop entry it launches is there (it does not look at icons; the checks
# above do).
appstreamcli validate-tree --strict --no-net "$root" || fail "appstreamcli validate-tree"

echo "package OK"
