#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the eight moon-phase pictures: app/Resources/Moon_Phases/<name>.png (156 x 156).

Our own art, in the look of the weather pictures (a blue disc with a thin rim on a 64-unit
canvas, the unlit limb as a dashed grey ring). Each phase is drawn as the Moon looks from the
northern hemisphere: waxing lit on the right, waning on the left. The lit part is half the disc's
rim closed by the terminator, a half ellipse as tall as the disc and |1 - 2k| of its radius
wide for a lit fraction k: it bulges towards the lit limb for a crescent, is straight at a
quarter and bulges into the dark side for a gibbous moon. Rendered with rsvg-convert (Debian:
librsvg2-bin).
"""
import sys

sys.dont_write_bytecode = True  # keep the tree clean of __pycache__
from assetlib import RESOURCES, render_svg  # noqa: E402

SIZE = 156  # the moon tile shows its picture at 78 x 78
CX = CY = 32.0
RADIUS = 17.5  # the lit disc
RING_RADIUS = 16.5  # the dashed unlit limb, drawn inside the disc's edge

# name: (lit fraction, lit side: +1 right, -1 left). Crescents and gibbous moons are drawn at a
# fifth and four fifths lit: far enough from a quarter to be told from it at the tile's size.
PHASES = {
    "1_FULL_MOON": (1.0, +1),
    "2_WAXING_GIBBOUS": (0.8, +1),
    "3_FIRST_QUARTER": (0.5, +1),
    "4_WAXING_CRESCENT": (0.2, +1),
    "5_NEW_MOON": (0.0, +1),
    "6_WANING_CRESCENT": (0.2, -1),
    "7_LAST_QUARTER": (0.5, -1),
    "8_WANING_GIBBOUS": (0.8, -1),
}

GRADIENT = ('<linearGradient id="lit" x1="23.25" x2="40.75" y1="16.84" y2="47.16" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="#86c3db"/><stop offset=".45" stop-color="#86c3db"/>'
            '<stop offset="1" stop-color="#5eafcf"/></linearGradient>')
LIT_STYLE = 'fill="url(#lit)" stroke="#72b9d5" stroke-linejoin="round" stroke-width=".5"'
RING = (f'<circle cx="{CX:g}" cy="{CY:g}" r="{RING_RADIUS:g}" fill="none" stroke="#e5e7eb" '
        'stroke-dasharray="1.99 5.98" stroke-linecap="round" stroke-width="2" transform="rotate(-45 32 32)"/>')


def lit_path(fraction, side):
    """The lit part: from the top along the lit limb to the bottom, back up along the terminator."""
    top, bottom = CY - RADIUS, CY + RADIUS
    # SVG's sweep flag 1 turns clockwise on screen: top -> right -> bottom.
    limb_sweep = 1 if side > 0 else 0
    path = f"M{CX:g} {top:g}A{RADIUS:g} {RADIUS:g} 0 0 {limb_sweep} {CX:g} {bottom:g}"
    half_width = abs(1.0 - 2.0 * fraction) * RADIUS
    if half_width < 0.01:
        return path + "Z"
    # Back up on the lit side (crescent) turns against the limb; on the dark side (gibbous), with it.
    crescent = fraction < 0.5
    terminator_sweep = 1 - limb_sweep if crescent else limb_sweep
    return path + f"A{half_width:.4g} {RADIUS:g} 0 0 {terminator_sweep} {CX:g} {top:g}Z"


def phase_svg(fraction, side):
    parts = []
    if fraction < 1.0:
        parts.append(RING)
    if fraction >= 1.0:
        parts.append(f'<circle cx="{CX:g}" cy="{CY:g}" r="{RADIUS:g}" {LIT_STYLE}/>')
    elif fraction > 0.0:
        parts.append(f'<path {LIT_STYLE} d="{lit_path(fraction, side)}"/>')
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">'
            f"<defs>{GRADIENT}</defs>{''.join(parts)}</svg>")


def main():
    for name, (fraction, side) in PHASES.items():
        render_svg(phase_svg(fraction, side), RESOURCES / "Moon_Phases" / f"{name}.png", SIZE, SIZE)
        print(f"Moon_Phases/{name}.png: {fraction:.0%} lit on the {'right' if side > 0 else 'left'}")


if __name__ == "__main__":
    main()
