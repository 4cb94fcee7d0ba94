#!/usr/bin/python3
"""Checks that the committed artwork is what resources/draw_resources.py
draws today, so an edited script whose output was not committed, or an image
changed by hand, is caught; and that the Windows icon holds every size
Explorer shows, each the PNG of that size.

Usage: check_artwork.py <resources folder>

Pictures are compared decoded, not byte for byte: PNG and ICO pixel for
pixel, JPEG within a small tolerance so that another libjpeg build does not
count as a change, SVG as text.
"""

import os
import subprocess
import sys
import tempfile

from PIL import Image, ImageChops

JPEG_TOLERANCE = 3

# What Explorer asks the program's icon for: 16 to 48 px at 100 %, up to
# 256 px in its large views and at 150-200 %.
ICO_SIZES = (16, 32, 48, 64, 128, 256)


def pictures(root):
    found = set()
    for folder, _, files in os.walk(root):
        for name in files:
            if name.endswith((".png", ".jpg", ".ico", ".svg")):
                found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def frames(path):
    img = Image.open(path)
    if path.endswith(".ico"):
        return {size: img.ico.getimage(size).convert("RGBA") for size in img.ico.sizes()}
    return {img.size: img.convert("RGBA")}


def difference(committed, drawn):
    """Returns why two pictures differ, or None when they match."""
    if committed.endswith(".svg"):
        with open(committed, encoding="utf-8") as a, open(drawn, encoding="utf-8") as b:
            return None if a.read() == b.read() else "text differs"
    a, b = frames(committed), frames(drawn)
    if a.keys() != b.keys():
        return f"sizes {sorted(a)} instead of {sorted(b)}"
    limit = JPEG_TOLERANCE if committed.endswith(".jpg") else 0
    for size in a:
        extrema = ImageChops.difference(a[size], b[size]).getextrema()
        worst = max(high for _, high in extrema)
        if worst > limit:
            return f"pixels at {size[0]}x{size[1]} differ by up to {worst}"
    return None


def ico_problems(resources):
    """Returns what is wrong with the Windows icon: a size Explorer asks for
    that is missing, or a frame that is not the PNG of its size."""
    icons = os.path.join(resources, "icons")
    ico = frames(os.path.join(icons, "zelmora.ico"))
    problems = []
    for px in ICO_SIZES:
        if (px, px) not in ico:
            problems.append(f"icons/zelmora.ico: no {px}x{px} image")
            continue
        png = Image.open(os.path.join(icons, f"zelmora-{px}.png")).convert("RGBA")
        extrema = ImageChops.difference(ico[(px, px)], png).getextrema()
        if max(high for _, high in extrema) > 0:
            problems.append(f"icons/zelmora.ico: the {px}x{px} image is not zelmora-{px}.png")
    return problems


def main():
    resources = sys.argv[1]
    with tempfile.TemporaryDirectory() as out:
        subprocess.run([sys.executable, os.path.join(resources, "draw_resources.py"),
                        "--out", out], check=True)
        expected, committed = pictures(out), pictures(resources)
        problems = [f"{name}: missing from the repository" for name in sorted(expected - committed)]
        problems += [f"{name}: not drawn by the script" for name in sorted(committed - expected)]
        for name in sorted(expected & committed):
            why = difference(os.path.join(resources, name), os.path.join(out, name))
            if why:
                problems.append(f"{name}: {why}")
    problems += ico_problems(resources)
    for p in problems:
        print(p)
    if problems:
        print("Run /usr/bin/python3 resources/draw_resources.py and commit the result.")
        return 1
    print(f"{len(expected)} pictures match the drawing script")
    return 0


if __name__ == "__main__":
    sys.exit(main())
