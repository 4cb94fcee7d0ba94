#!/usr/bin/python3
"""Checks what Windows reads from the zip's programs before running them:
each has a version resource naming its own file and a Chinese description,
and a manifest naming Windows 7 to 11; zelmora.exe also declares the DPI
awareness Qt sets (per monitor, version 2) and has its icon in every size
Explorer shows, 16 to 256 px.

Usage: check_winexe.py <folder with zelmora.exe and zelmora-solve.exe>
"""

import os
import struct
import sys

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
ICON_SIZES = [16, 32, 48, 64, 128, 256]
WINDOWS_10 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
WINDOWS_7 = "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"


def resources(path):
    """Returns {type: [bytes of each resource of that type]} from a PE32+ file."""
    data = open(path, "rb").read()
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    sections, optional_size = struct.unpack_from("<H", data, pe + 6)[0], struct.unpack_from(
        "<H", data, pe + 20)[0]
    optional = pe + 24
    rsrc_rva = struct.unpack_from("<I", data, optional + 112 + 2 * 8)[0]
    table = optional + optional_size
    spans = [struct.unpack_from("<IIII", data, table + 40 * i + 8) for i in range(sections)]

    def offset(rva):
        for size, address, _, raw in spans:
            if address <= rva < address + size:
                return raw + rva - address
        raise ValueError(f"RVA {rva:#x} is in no section")

    base = offset(rsrc_rva)

    def entries(directory):
        named, ids = struct.unpack_from("<HH", data, base + directory + 12)
        for i in range(named + ids):
            key, target = struct.unpack_from("<II", data, base + directory + 16 + 8 * i)
            yield key, target

    def leaves(target):
        if target & 0x80000000:
            for _, child in entries(target & 0x7FFFFFFF):
                yield from leaves(child)
        else:
            rva, size = struct.unpack_from("<II", data, base + target)
            yield data[offset(rva):offset(rva) + size]

    return {key: list(leaves(target)) for key, target in entries(0)}


def version_string(block, name):
    """The value of `name` in a version resource's string table, or None."""
    key = (name + "\0").encode("utf-16-le")
    at = block.find(key)
    if at < 0:
        return None
    at += len(key)
    at += (4 - at % 4) % 4  # values start on a 32-bit boundary
    end = at
    while block[end:end + 2] != b"\0\0":
        end += 2
    return block[at:end].decode("utf-16-le")


def problems_of(path, per_monitor_dpi, icon):
    name = os.path.basename(path)
    found = resources(path)
    problems = []
    versions = found.get(RT_VERSION, [])
    if not versions:
        problems.append("no version resource")
    else:
        original = version_string(versions[0], "OriginalFilename")
        if original != name:
            problems.append(f"OriginalFilename is {original!r}")
        description = version_string(versions[0], "FileDescription") or ""
        if "一元二次方程" not in description:
            problems.append(f"FileDescription is {description!r}")
    manifests = found.get(RT_MANIFEST, [])
    if not manifests:
        problems.append("no manifest")
    else:
        manifest = manifests[0].decode("utf-8")
        for os_id in (WINDOWS_7, WINDOWS_10):
            if os_id not in manifest:
                problems.append(f"the manifest does not name {os_id}")
        dpi = ">PerMonitorV2" in manifest and ">true/pm<" in manifest
        if dpi != per_monitor_dpi:
            problems.append("the manifest " + ("lacks" if per_monitor_dpi else "has")
                            + " per-monitor DPI awareness")
        if "activeCodePage" in manifest:
            problems.append("the manifest sets the active code page")
    if icon:
        groups = found.get(RT_GROUP_ICON, [])
        if not groups:
            problems.append("no icon")
        else:
            # A group is a 6-byte header and a 14-byte entry per size, whose
            # first byte is the width (0 for 256).
            group = groups[0]
            count = struct.unpack_from("<H", group, 4)[0]
            sizes = sorted(group[6 + 14 * i] or 256 for i in range(count))
            if sizes != ICON_SIZES:
                problems.append(f"icon sizes {sizes}, not {ICON_SIZES}")
    return [f"{name}: {p}" for p in problems]


def main():
    folder = sys.argv[1]
    problems = problems_of(os.path.join(folder, "zelmora.exe"), True, True)
    problems += problems_of(os.path.join(folder, "zelmora-solve.exe"), False, False)
    for p in problems:
        print(p)
    if problems:
        return 1
    print("zelmora.exe and zelmora-solve.exe carry their version, manifest and icon")
    return 0


if __name__ == "__main__":
    sys.exit(main())
