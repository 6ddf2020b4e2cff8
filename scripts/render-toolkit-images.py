#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
"""Renders the toolkit's style-sheet images (check box marks, arrows) as PNG
files at 1x and 2x ("name@2x.png"), one set per theme, into
host/standin/toolkit/images. PNG rather than SVG: Qt loads PNG without an image-format
plugin, under Qt 5 and Qt 6 alike, and picks the @2x file on a 2x screen.

The colours must match CUiResource::color() of the same theme; the tree's
readability test measures the rendered result.
Usage: scripts/render-toolkit-images.py [output-dir]
"""
import math
import os
import struct
import sys
import zlib

THEMES = {
    # outline: box and arrows; fill: checked/partial box; mark: tick and dash;
    # box: inside of an unchecked box; disabled: the same, greyed
    "light": dict(outline=(0x5b, 0x64, 0x72), fill=(0x1a, 0x5f, 0xc8), mark=(0xff, 0xff, 0xff),
                  box=(0xff, 0xff, 0xff), disabled=(0x85, 0x8c, 0x96)),
    "dark": dict(outline=(0xa3, 0xac, 0xb9), fill=(0x7a, 0xaf, 0xff), mark=(0x0e, 0x1a, 0x2e),
                 box=(0x1e, 0x22, 0x2a), disabled=(0x6b, 0x72, 0x7e)),
}
BOX = 14      # check box side, logical pixels
ARROW = 12    # arrow image side, logical pixels
SAMPLES = 4   # supersampling per axis


def write_png(path, width, height, pixels):
    raw = b"".join(b"\x00" + bytes(v for px in pixels[y * width:(y + 1) * width] for v in px)
                   for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xffffffff)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def inside_triangle(px, py, a, b, c):
    def side(p, q):
        return (q[0] - p[0]) * (py - p[1]) - (q[1] - p[1]) * (px - p[0])
    s1, s2, s3 = side(a, b), side(b, c), side(c, a)
    return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)


def render(size, scale, layers):
    """layers: list of (colour, predicate(x, y) in logical units); later layers on top."""
    n = size * scale
    out = []
    for y in range(n):
        for x in range(n):
            r = g = b = a = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    lx = (x + (sx + 0.5) / SAMPLES) / scale
                    ly = (y + (sy + 0.5) / SAMPLES) / scale
                    colour = None
                    for c, hit in layers:
                        if hit(lx, ly):
                            colour = c
                    if colour:
                        r += colour[0]; g += colour[1]; b += colour[2]; a += 255
            k = SAMPLES * SAMPLES
            if a:
                out.append((round(r * 255 / a), round(g * 255 / a), round(b * 255 / a), round(a / k)))
            else:
                out.append((0, 0, 0, 0))
    return out


def box_layers(t, state, disabled):
    edge = t["disabled"] if disabled else t["outline"]
    filled = state != "unchecked" and not disabled
    inner = t["fill"] if filled else t["box"]
    mark = t["mark"] if filled else edge
    layers = [(edge, lambda x, y: 0 <= x < BOX and 0 <= y < BOX),
              (inner, lambda x, y: 1 <= x < BOX - 1 and 1 <= y < BOX - 1)]
    if filled:
        layers[0] = (inner, layers[0][1])
    if state == "checked":
        layers.append((mark, lambda x, y: segment_distance(x, y, 3.2, 7.2, 5.9, 9.9) <= 1.1
                       or segment_distance(x, y, 5.9, 9.9, 10.8, 4.2) <= 1.1))
    elif state == "partial":
        layers.append((mark, lambda x, y: 3.5 <= x < BOX - 3.5 and 6 <= y < 8))
    return layers


def arrow_layers(t, direction):
    c = t["outline"]
    m = ARROW / 2
    points = {
        "right": ((m - 2, m - 4), (m + 2.5, m), (m - 2, m + 4)),
        "down": ((m - 4, m - 2), (m + 4, m - 2), (m, m + 2.5)),
        "up": ((m - 4, m + 2), (m + 4, m + 2), (m, m - 2.5)),
    }[direction]
    return [(c, lambda x, y: inside_triangle(x, y, *points))]


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "host", "standin", "toolkit", "images")
    os.makedirs(out_dir, exist_ok=True)
    for theme, t in THEMES.items():
        images = {}
        for state in ("unchecked", "checked", "partial"):
            images["check-%s" % state] = (BOX, box_layers(t, state, False))
            images["check-%s-disabled" % state] = (BOX, box_layers(t, state, True))
        for direction in ("right", "down", "up"):
            images["arrow-%s" % direction] = (ARROW, arrow_layers(t, direction))
        for name, (size, layers) in images.items():
            for scale, suffix in ((1, ""), (2, "@2x")):
                path = os.path.join(out_dir, "%s-%s%s.png" % (theme, name, suffix))
                write_png(path, size * scale, size * scale, render(size, scale, layers))


if __name__ == "__main__":
    main()
