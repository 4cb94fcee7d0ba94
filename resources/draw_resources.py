#!/usr/bin/python3
"""Draws every picture Zelmora ships: the two window backgrounds, the About
window's emblem and the application icon in all its sizes.

Run it with Debian's Python and python3-pil:

    /usr/bin/python3 resources/draw_resources.py

It writes next to itself (or into --out DIR) and overwrites what is there;
the images in the repository are always this script's output, which a test
checks by drawing them again. Output is deterministic: running
it twice gives byte-identical files.

Design rules the pictures follow:
- Backgrounds stay light and quiet: black, brown (128, 64, 0), blue and
  dark-red text is drawn on top of them, so no part of them goes darker than
  a pale tint, and the busier details keep clear of the rows where text sits.
- The @2x pictures are drawn from the same geometry at twice the resolution,
  never scaled up from the 1x ones, so lines stay one logical pixel wide.
- The icon is one design in logical units of a 256 x 256 canvas; the SVG and
  the large PNGs come from that geometry, while 16 and 32 pixels are drawn
  pixel by pixel so the curve and the axis land on whole pixels.
"""

import argparse
import io
import math
import os
import struct

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))

# Supersampling factor for anti-aliased curves: shapes are drawn this many
# times larger and box-filtered down.
SS = 4

# Icon palette.
TILE_TOP = (82, 146, 222)
TILE_BOTTOM = (30, 78, 146)
TILE_EDGE = (22, 60, 116)
CURVE = (255, 190, 60)
AXIS = (255, 255, 255)
AXIS_ALPHA = 0.55
GUIDE_ALPHA = 0.22
DOT = (255, 255, 255)

# Icon geometry in units of the 256 canvas. The parabola opens upwards; its
# vertex lies below the x-axis, so it crosses the axis at two exact roots.
TILE = (12, 12, 244, 244)
TILE_RADIUS = 44
AXIS_Y = 148
AXIS_X0, AXIS_X1 = 32, 224
GUIDE_X = 128
GUIDE_Y0, GUIDE_Y1 = 36, 220
VERTEX = (128, 200)
CURVE_X0, CURVE_X1 = 44, 212
CURVE_TOP_Y = 60
CURVE_WIDTH = 16
AXIS_WIDTH = 8
GUIDE_WIDTH = 6
DOT_RADIUS = 17
DOT_RING = 7


def curve_k():
    """Steepness k of y = vertexY - k (x - vertexX)^2 through the end points."""
    half = VERTEX[0] - CURVE_X0
    return (VERTEX[1] - CURVE_TOP_Y) / (half * half)


def curve_y(x):
    return VERTEX[1] - curve_k() * (x - VERTEX[0]) ** 2


def curve_points(spacing):
    """Points along the parabola from end to end, about spacing apart."""
    pts = []
    x = CURVE_X0
    while x < CURVE_X1:
        pts.append((x, curve_y(x)))
        slope = 2 * curve_k() * (x - VERTEX[0])
        x += spacing / math.sqrt(1 + slope * slope)
    pts.append((CURVE_X1, curve_y(CURVE_X1)))
    return pts


def roots():
    d = math.sqrt((VERTEX[1] - AXIS_Y) / curve_k())
    return VERTEX[0] - d, VERTEX[0] + d


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c0, c1, t):
    return tuple(int(round(lerp(x, y, t))) for x, y in zip(c0, c1))


def smoothstep(e0, e1, x):
    t = min(1.0, max(0.0, (x - e0) / (e1 - e0)))
    return t * t * (3 - 2 * t)


def downsample(img, size):
    return img.resize(size, Image.Resampling.BOX)


def vertical_gradient(size, top, bottom):
    w, h = size
    column = Image.new("RGB", (1, h))
    column.putdata([mix(top, bottom, y / max(1, h - 1)) for y in range(h)])
    return column.resize((w, h), Image.Resampling.NEAREST)


# Icon


def draw_icon_vector(px):
    """Renders the icon geometry at px x px, anti-aliased."""
    big = px * SS
    s = big / 256.0
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))

    mask = Image.new("L", (big, big), 0)
    md = ImageDraw.Draw(mask)
    box = [round(v * s) for v in TILE]
    md.rounded_rectangle(box, radius=round(TILE_RADIUS * s), fill=255)
    img.paste(vertical_gradient((big, big), TILE_TOP, TILE_BOTTOM), (0, 0), mask)

    # A darker rim keeps the tile's edge visible on light panels.
    rim = Image.new("L", (big, big), 0)
    rd = ImageDraw.Draw(rim)
    rd.rounded_rectangle(box, radius=round(TILE_RADIUS * s), outline=255,
                         width=max(1, round(3 * s)))
    img.paste(Image.new("RGBA", (big, big), TILE_EDGE + (255,)), (0, 0),
              rim.point(lambda v: v * 150 // 255))

    def overlay(draw_fn, colour, alpha):
        layer = Image.new("L", (big, big), 0)
        draw_fn(ImageDraw.Draw(layer))
        layer = layer.point(lambda v: int(v * alpha))
        img.paste(Image.new("RGBA", (big, big), colour + (255,)), (0, 0), layer)

    def hline(d, x0, x1, y, width):
        r = width * s / 2
        d.rounded_rectangle([x0 * s - r, y * s - r, x1 * s + r, y * s + r],
                            radius=r, fill=255)

    def vline(d, x, y0, y1, width):
        r = width * s / 2
        d.rounded_rectangle([x * s - r, y0 * s - r, x * s + r, y1 * s + r],
                            radius=r, fill=255)

    overlay(lambda d: vline(d, GUIDE_X, GUIDE_Y0, GUIDE_Y1, GUIDE_WIDTH), AXIS, GUIDE_ALPHA)
    overlay(lambda d: hline(d, AXIS_X0, AXIS_X1, AXIS_Y, AXIS_WIDTH), AXIS, AXIS_ALPHA)

    def parabola(d):
        # Stamped discs along the curve instead of a wide polyline: PIL leaves
        # seams between the short segments of a thick line.
        r = CURVE_WIDTH * s / 2
        for x, y in curve_points(0.5 / s):
            d.ellipse([x * s - r, y * s - r, x * s + r, y * s + r], fill=255)

    overlay(parabola, CURVE, 1.0)

    for rx in roots():
        overlay(lambda d: d.ellipse([(rx - DOT_RADIUS) * s, (AXIS_Y - DOT_RADIUS) * s,
                                     (rx + DOT_RADIUS) * s, (AXIS_Y + DOT_RADIUS) * s],
                                    fill=255), CURVE, 1.0)
        inner = DOT_RADIUS - DOT_RING
        overlay(lambda d: d.ellipse([(rx - inner) * s, (AXIS_Y - inner) * s,
                                     (rx + inner) * s, (AXIS_Y + inner) * s],
                                    fill=255), DOT, 1.0)

    return downsample(img, (px, px))


def icon_svg():
    k = curve_k()
    # The parabola as one quadratic Bezier: its control point is where the
    # tangents at both end points meet on the axis of symmetry.
    slope = 2 * k * (VERTEX[0] - CURVE_X0)
    cy = CURVE_TOP_Y + slope * (VERTEX[0] - CURVE_X0)
    r1, r2 = roots()
    x0, y0, x1, y1 = TILE
    hexc = lambda c: "#%02x%02x%02x" % c
    inner = DOT_RADIUS - DOT_RING / 2
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <title>Zelmora</title>
  <defs>
    <linearGradient id="tile" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{hexc(TILE_TOP)}"/>
      <stop offset="1" stop-color="{hexc(TILE_BOTTOM)}"/>
    </linearGradient>
  </defs>
  <rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" rx="{TILE_RADIUS}" fill="url(#tile)"/>
  <rect x="{x0 + 1.5:g}" y="{y0 + 1.5:g}" width="{x1 - x0 - 3:g}" height="{y1 - y0 - 3:g}" rx="{TILE_RADIUS - 1.5:g}" fill="none" stroke="{hexc(TILE_EDGE)}" stroke-opacity="0.59" stroke-width="3"/>
  <path d="M{GUIDE_X} {GUIDE_Y0}V{GUIDE_Y1}" stroke="{hexc(AXIS)}" stroke-opacity="{GUIDE_ALPHA:g}" stroke-width="{GUIDE_WIDTH}" stroke-linecap="round"/>
  <path d="M{AXIS_X0} {AXIS_Y}H{AXIS_X1}" stroke="{hexc(AXIS)}" stroke-opacity="{AXIS_ALPHA:g}" stroke-width="{AXIS_WIDTH}" stroke-linecap="round"/>
  <path d="M{CURVE_X0} {CURVE_TOP_Y}Q{VERTEX[0]} {cy:.2f} {CURVE_X1} {CURVE_TOP_Y}" fill="none" stroke="{hexc(CURVE)}" stroke-width="{CURVE_WIDTH}" stroke-linecap="round"/>
  <circle cx="{r1:.2f}" cy="{AXIS_Y}" r="{inner:g}" fill="{hexc(DOT)}" stroke="{hexc(CURVE)}" stroke-width="{DOT_RING}"/>
  <circle cx="{r2:.2f}" cy="{AXIS_Y}" r="{inner:g}" fill="{hexc(DOT)}" stroke="{hexc(CURVE)}" stroke-width="{DOT_RING}"/>
</svg>
"""


# The two small sizes, pixel by pixel. The tile is computed with its straight
# edges on whole pixels; the motif is drawn by hand as the left half of a
# letter grid, mirrored for the right half (the design is symmetric about the
# vertical axis). Letters:
#   .  nothing (tile shows)   -  axis
#   A  curve                  a  curve, half over the tile
#   o  root dot (white)       O  root ring (curve colour)
ICON_16 = """
........
........
..A.....
..A.....
..A.....
...A....
...A....
...A....
....O...
.--OoO--
....OA..
.....A..
......AA
........
........
........
"""

ICON_32 = """
................
................
................
................
................
................
.....AA.........
.....AA.........
.....AA.........
.....AA.........
.....AA.........
......AA........
......AA........
......AA........
.......AA.......
.......AA.......
........OOO.....
.......OoooO....
...----OoooO----
.......OoooO....
........OOOA....
..........AAA...
...........AAA..
............AAA.
.............AAA
..............AA
................
................
................
................
................
................
"""


def tile_coverage(px, inset, radius):
    """Coverage 0..1 of each pixel by a rounded square whose straight edges
    lie on whole pixels: only the corners get fractional values."""
    n = 8
    lo, hi = inset, px - inset
    cov = []
    for y in range(px):
        row = []
        for x in range(px):
            hits = 0
            for j in range(n):
                for i in range(n):
                    sx, sy = x + (i + 0.5) / n, y + (j + 0.5) / n
                    if not (lo <= sx < hi and lo <= sy < hi):
                        continue
                    cx = min(max(sx, lo + radius), hi - radius)
                    cy = min(max(sy, lo + radius), hi - radius)
                    if (sx - cx) ** 2 + (sy - cy) ** 2 <= radius * radius:
                        hits += 1
            row.append(hits / (n * n))
        cov.append(row)
    return cov


def render_grid(half_rows, px, inset, radius):
    """Paints the pixel-drawn icon of size px (see ICON_16)."""
    rows = [r + r[::-1] for r in half_rows.strip("\n").split("\n")]
    assert len(rows) == px and all(len(r) == px for r in rows)
    cov = tile_coverage(px, inset, radius)
    img = Image.new("RGBA", (px, px), (0, 0, 0, 0))
    p = img.load()
    for y in range(px):
        tile = mix(TILE_TOP, TILE_BOTTOM, (y - inset) / (px - 2 * inset - 1))
        for x in range(px):
            c = cov[y][x]
            if c == 0:
                continue
            # The rim is the outermost ring of pixels, corners included.
            inner = all(0 <= x + dx < px and 0 <= y + dy < px and cov[y + dy][x + dx] == 1
                        for dx in (-1, 0, 1) for dy in (-1, 0, 1))
            colour = tile if inner else mix(tile, TILE_EDGE, 0.45)
            ch = rows[y][x]
            if ch == "-":
                colour = mix(tile, AXIS, AXIS_ALPHA)
            elif ch == "A" or ch == "O":
                colour = CURVE
            elif ch == "a":
                colour = mix(tile, CURVE, 0.5)
            elif ch == "o":
                colour = DOT
            p[x, y] = colour + (int(round(255 * c)),)
    return img


def write_icons(out):
    icon_dir = os.path.join(out, "icons")
    os.makedirs(icon_dir, exist_ok=True)
    images = {}
    for px in (48, 64, 128, 256):
        images[px] = draw_icon_vector(px)
    images[16] = render_grid(ICON_16, 16, 0, 3)
    images[32] = render_grid(ICON_32, 32, 1, 5)
    for px, img in sorted(images.items()):
        img.save(os.path.join(icon_dir, f"zelmora-{px}.png"), optimize=True)
    with open(os.path.join(icon_dir, "zelmora.svg"), "w", encoding="utf-8") as f:
        f.write(icon_svg())
    write_ico(os.path.join(icon_dir, "zelmora.ico"), images)
    return images


def write_ico(path, images):
    """Writes the Windows icon with every size drawn: Explorer picks 16 to 48
    at 100 %, 64 to 256 in its large views and at 150-200 %. The sizes up to
    128 are bitmaps, which every Windows reads; 256 is a PNG, as Windows
    itself stores it (a 256 px bitmap would be 256 KiB on its own)."""
    bitmaps = io.BytesIO()
    small = sorted(px for px in images if px < 256)
    images[small[-1]].save(bitmaps, format="ICO", sizes=[(px, px) for px in small],
                           append_images=[images[px] for px in small[:-1]],
                           bitmap_format="bmp")
    bitmaps = bitmaps.getvalue()
    png = io.BytesIO()
    images[256].save(png, format="PNG", optimize=True)
    png = png.getvalue()

    # An icon file is a 6-byte header, a 16-byte entry per image (its size,
    # its length and where it starts) and then the images.
    count = struct.unpack_from("<H", bitmaps, 4)[0]
    entries = [bytearray(bitmaps[6 + 16 * i:22 + 16 * i]) for i in range(count)]
    datas = [bitmaps[struct.unpack_from("<I", e, 12)[0]:][:struct.unpack_from("<I", e, 8)[0]]
             for e in entries]
    # Width and height 0 mean 256; one plane, 32 bits a pixel.
    entries.append(bytearray(struct.pack("<BBBBHHII", 0, 0, 0, 0, 1, 32, len(png), 0)))
    datas.append(png)
    offset = 6 + 16 * len(entries)
    for entry, data in zip(entries, datas):
        struct.pack_into("<I", entry, 12, offset)
        offset += len(data)
    with open(path, "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, len(entries)))
        f.write(b"".join(entries))
        f.write(b"".join(datas))


# Main window background

# Logical size of the background picture; the window (401 x 281) shows all
# of it but the last column and row.
BG_SIZE = (403, 282)
BG_TOP_LEFT = (246, 250, 254)
BG_TOP_RIGHT = (238, 245, 252)
BG_BOTTOM_LEFT = (252, 251, 246)
BG_BOTTOM_RIGHT = (240, 246, 251)
GRID_STEP = 14
GRID_COLOUR = (120, 160, 205)
MOTIF_COLOUR = (95, 140, 195)


def corner_gradient(size, tl, tr, bl, br):
    w, h = size
    data = []
    for y in range(h):
        v = y / (h - 1)
        left, right = mix(tl, bl, v), mix(tr, br, v)
        for x in range(w):
            data.append(mix(left, right, x / (w - 1)))
    img = Image.new("RGB", size)
    img.putdata(data)
    return img


def grid_strength(x, y):
    """How much of the grid shows at logical (x, y): it fades in towards the
    bottom-right corner, away from the instructions, the equation row and the
    start of the answer, which sit at the left and top."""
    fx = smoothstep(150, 380, x)
    fy = smoothstep(110, 270, y)
    return 0.25 + 0.75 * fx * fy


def motif_geometry():
    """The graph in the bottom-right corner in logical pixels: an x-axis, a
    y-axis and a parabola crossing the x-axis at two points."""
    axis_y = 238
    vx, vy = 326, 264
    half, top = 62, 158
    k = (vy - top) / (half * half)
    d = math.sqrt((vy - axis_y) / k)
    return dict(axis_y=axis_y, axis_x=(258, 398), guide_x=vx, guide_y=(146, 280),
                vertex=(vx, vy), half=half, k=k, roots=(vx - d, vx + d))


def draw_background(scale):
    w, h = BG_SIZE[0] * scale, BG_SIZE[1] * scale
    img = corner_gradient((w, h), BG_TOP_LEFT, BG_TOP_RIGHT, BG_BOTTOM_LEFT, BG_BOTTOM_RIGHT)

    # Graph paper: one-logical-pixel lines on whole device pixels, very faint.
    grid = Image.new("L", (w, h), 0)
    gd = ImageDraw.Draw(grid)
    for lx in range(GRID_STEP // 2, BG_SIZE[0], GRID_STEP):
        gd.rectangle([lx * scale, 0, lx * scale + scale - 1, h], fill=255)
    for ly in range(GRID_STEP // 2, BG_SIZE[1], GRID_STEP):
        gd.rectangle([0, ly * scale, w, ly * scale + scale - 1], fill=255)
    gp = grid.load()
    fade = Image.new("L", (w, h), 0)
    fp = fade.load()
    for y in range(h):
        for x in range(w):
            if gp[x, y]:
                fp[x, y] = int(round(38 * grid_strength(x / scale, y / scale)))
    img.paste(Image.new("RGB", (w, h), GRID_COLOUR), (0, 0), fade)

    # The motif, anti-aliased: drawn SS times larger into a mask.
    m = motif_geometry()
    f = scale * SS
    mask = Image.new("L", (w * SS, h * SS), 0)
    md = ImageDraw.Draw(mask)
    x0, x1 = m["axis_x"]
    md.rectangle([x0 * f, m["axis_y"] * f - f / 2, x1 * f, m["axis_y"] * f + f / 2], fill=120)
    gy0, gy1 = m["guide_y"]
    md.rectangle([m["guide_x"] * f - f / 2, gy0 * f, m["guide_x"] * f + f / 2, gy1 * f], fill=90)
    vx, vy = m["vertex"]
    r = 1.25 * f
    x = vx - m["half"]
    while x <= vx + m["half"]:
        y = vy - m["k"] * (x - vx) ** 2
        md.ellipse([x * f - r, y * f - r, x * f + r, y * f + r], fill=255)
        slope = 2 * m["k"] * (x - vx)
        x += 0.25 / scale / math.sqrt(1 + slope * slope)
    for rx in m["roots"]:
        rr = 3.5 * f
        md.ellipse([rx * f - rr, m["axis_y"] * f - rr, rx * f + rr, m["axis_y"] * f + rr],
                   fill=255)
    mask = downsample(mask, (w, h)).point(lambda v: v * 70 // 255)
    img.paste(Image.new("RGB", (w, h), MOTIF_COLOUR), (0, 0), mask)
    return img


def write_backgrounds(out):
    for scale, name in ((1, "background.jpg"), (2, "background@2x.jpg")):
        draw_background(scale).save(os.path.join(out, name), quality=92, subsampling=0,
                                    optimize=True)


# About window emblem

# Logical size of the About picture. The window is white around it and its
# title line starts at x = 48, so the emblem keeps left of that and the
# picture fades to pure white well before its right and bottom edges.
ABOUT_SIZE = (63, 50)
ABOUT_CENTRE = (24, 24)
ABOUT_GLOW = (226, 237, 250)


def draw_about(scale, emblem):
    w, h = ABOUT_SIZE[0] * scale, ABOUT_SIZE[1] * scale
    img = Image.new("RGB", (w, h))
    cx, cy = ABOUT_CENTRE
    data = []
    for y in range(h):
        for x in range(w):
            dist = math.hypot((x + 0.5) / scale - cx, (y + 0.5) / scale - cy)
            data.append(mix(ABOUT_GLOW, (255, 255, 255), smoothstep(15, 25, dist)))
    img.putdata(data)
    ex = cx * scale - emblem.width // 2
    img.paste(emblem, (ex, ex), emblem)
    return img


def write_about(out, icons):
    # At 1x the emblem is the pixel-drawn 32 icon, at 2x the vector one at 64.
    for scale, emblem, name in ((1, icons[32], "about.jpg"), (2, icons[64], "about@2x.jpg")):
        draw_about(scale, emblem).save(os.path.join(out, name), quality=95, subsampling=0,
                                       optimize=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", default=HERE,
                        help="folder to write into (default: the script's own folder)")
    out = parser.parse_args().out
    icons = write_icons(out)
    write_backgrounds(out)
    write_about(out, icons)


if __name__ == "__main__":
    main()
