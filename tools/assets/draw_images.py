#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the two theme backgrounds, the information image and the window icon.

All of it is our own art. The backgrounds are painted pixel by pixel (RGBA, 800 x 480); the
information image and the icon are written here as SVG and rendered with rsvg-convert (Debian:
librsvg2-bin). The window icon is an ICO file whose entries are PNG images.
"""
import math
import pathlib
import struct
import sys
import tempfile
import zlib

sys.dont_write_bytecode = True  # keep the tree clean of __pycache__
from assetlib import ASSETS, RESOURCES, render_svg  # noqa: E402

BACKGROUND_SIZE = (800, 480)

# Gradients: stops along the diagonal from the lower left to the upper right corner, then a
# radial glow around (GLOW_X, GLOW_Y) blended over it.
GLOW_X, GLOW_Y = 760, 20
DARK = {"stops": [(0.0, (5, 11, 31)), (0.55, (11, 26, 61)), (1.0, (22, 51, 107))],
        "glow": (61, 123, 217), "glow_alpha": 0.85, "glow_radius": 560}
LIGHT = {"stops": [(0.0, (223, 232, 245)), (0.6, (238, 243, 251)), (1.0, (249, 251, 255))],
         "glow": (255, 255, 255), "glow_alpha": 0.9, "glow_radius": 520}


def _ramp(stops, t):
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            f = (t - t0) / (t1 - t0)
            return [a + (b - a) * f for a, b in zip(c0, c1)]
    return list(stops[-1][1])


def write_png_rgba(path, width, height, rows):
    """Writes 8-bit RGBA rows (bytes of width * 4) as a PNG; the alpha channel is kept even if opaque."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\x00" + row for row in rows)
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(png)


def paint_background(path, look, width, height):
    diagonal = float(width * width + height * height)
    rows = []
    for y in range(height):
        row = bytearray()
        for x in range(width):
            t = min(1.0, max(0.0, (x * width + (height - y) * height) / diagonal))
            base = _ramp(look["stops"], t)
            d = math.hypot(x - GLOW_X, y - GLOW_Y) / look["glow_radius"]
            a = look["glow_alpha"] * max(0.0, 1.0 - d) ** 2
            row += bytes(round(b + (g - b) * a) for b, g in zip(base, look["glow"])) + b"\xff"
        rows.append(bytes(row))
    write_png_rgba(path, width, height, rows)


# A white letter i on a blue disc.
INFO = """<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50" viewBox="0 0 50 50">
  <circle cx="25" cy="25" r="24" fill="#2f7fe0"/>
  <circle cx="25" cy="14" r="3.6" fill="#ffffff"/>
  <rect x="21.6" y="20.5" width="6.8" height="18" rx="2" fill="#ffffff"/>
</svg>"""

# A crescent moon in front of a sun on a night-blue tile.
LOGO = """<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <linearGradient id="sky" x1="0" y1="1" x2="1" y2="0">
      <stop offset="0" stop-color="#0b1a3d"/>
      <stop offset="1" stop-color="#2a5db0"/>
    </linearGradient>
    <mask id="crescent">
      <rect width="256" height="256" fill="#fff"/>
      <circle cx="150" cy="112" r="60" fill="#000"/>
    </mask>
  </defs>
  <rect x="8" y="8" width="240" height="240" rx="48" fill="url(#sky)"/>
  <g stroke="#ffbf29" stroke-width="10" stroke-linecap="round">
    <line x1="176" y1="40" x2="176" y2="58"/>
    <line x1="224" y1="88" x2="206" y2="88"/>
    <line x1="210" y1="54" x2="198" y2="66"/>
  </g>
  <circle cx="176" cy="88" r="22" fill="#ffbf29"/>
  <circle cx="116" cy="144" r="72" fill="#e8eef8" mask="url(#crescent)"/>
  <circle cx="196" cy="180" r="6" fill="#ffffff"/>
  <circle cx="170" cy="212" r="4" fill="#ffffff"/>
</svg>"""

ICON_SIZES = (16, 24, 32, 48, 64, 256)


def write_ico(pngs, out):
    """Writes an ICO whose entries are PNG streams (size 256 is stored as 0, as the format wants)."""
    header = struct.pack("<HHH", 0, 1, len(pngs))
    offset = len(header) + 16 * len(pngs)
    entries, blobs = b"", b""
    for size, data in pngs:
        dim = 0 if size >= 256 else size
        entries += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(data), offset)
        blobs += data
        offset += len(data)
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_bytes(header + entries + blobs)


def main():
    paint_background(RESOURCES / "bg_dark.png", DARK, *BACKGROUND_SIZE)
    paint_background(RESOURCES / "bg_light.png", LIGHT, *BACKGROUND_SIZE)
    render_svg(INFO, RESOURCES / "info.png", 50, 50)
    with tempfile.TemporaryDirectory() as tmp:
        pngs = []
        for size in ICON_SIZES:
            png = pathlib.Path(tmp) / f"{size}.png"
            render_svg(LOGO, png, size, size)
            pngs.append((size, png.read_bytes()))
        write_ico(pngs, ASSETS / "astronomy-weather-logo.ico")
    print("bg_dark.png, bg_light.png, info.png, astronomy-weather-logo.ico written")


if __name__ == "__main__":
    main()
