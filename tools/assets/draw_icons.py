#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the interface icons as SVG files (our own drawings).

The recolourable icons are outlines on a 24 x 24 grid: every shape carries fill="none" and a
stroke, so the recoloured-SVG control, which sets the stroke colour of every shape (and, when
asked to fill the whole drawing, spares shapes whose fill is "none"), tints the whole icon.
The compare arrows and the wind indicator keep their own colours.
"""
import math
import sys

sys.dont_write_bytecode = True  # keep the tree clean of __pycache__
from assetlib import RESOURCES  # noqa: E402

LINE = 'fill="none" stroke="#000000" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"'


def outline_icon(*shapes):
    body = "\n".join(f"  <{shape.format(line=LINE)}/>" for shape in shapes)
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">\n{body}\n</svg>\n'


def sun_rays(cx, cy, inner, outer, count=8):
    rays = []
    for k in range(count):
        a = 2 * math.pi * k / count
        rays.append(f'line x1="{cx + inner * math.cos(a):.2f}" y1="{cy + inner * math.sin(a):.2f}" '
                    f'x2="{cx + outer * math.cos(a):.2f}" y2="{cy + outer * math.sin(a):.2f}" {{line}}')
    return rays


def gear_path(cx, cy, outer, inner, teeth):
    points = []
    step = 2 * math.pi / teeth
    for k in range(teeth):
        a = k * step - math.pi / 2
        for da, r in ((-0.30, inner), (-0.17, outer), (0.17, outer), (0.30, inner)):
            points.append(f"{cx + r * math.cos(a + da * step * 2):.2f} {cy + r * math.sin(a + da * step * 2):.2f}")
    return "M" + " L".join(points) + " Z"


SUN = outline_icon('circle cx="12" cy="12" r="4" {line}', *sun_rays(12, 12, 7, 9.8))

ICONS = {
    "Main_Menu/sun.svg": SUN,
    "Main_Menu/umbrella.svg": outline_icon(
        'path d="M2.5 12 A9.5 9 0 0 1 21.5 12 Q19.1 10.2 16.7 12 Q14.3 10.2 12 12 Q9.7 10.2 7.3 12 Q4.9 10.2 2.5 12 Z" {line}',
        'path d="M12 12 V19 A2 2 0 0 1 8 19" {line}',
        'line x1="12" y1="2.9" x2="12" y2="1.8" {line}'),
    "Main_Menu/leaf-plant.svg": outline_icon(
        'path d="M5 19 C5 9 11 4 20 4 C20 13 15 19 5 19 Z" {line}',
        'path d="M3 21 L13.5 10.5" {line}',
        'path d="M9.5 14.5 H13.5 M12.5 11.5 V8" {line}'),
    "Main_Menu/map.svg": outline_icon(
        'path d="M3 6 L9 3.5 L15 6 L21 3.5 V18 L15 20.5 L9 18 L3 20.5 Z" {line}',
        'line x1="9" y1="3.5" x2="9" y2="18" {line}',
        'line x1="15" y1="6" x2="15" y2="20.5" {line}'),
    "Main_Menu/settings.svg": outline_icon(
        f'path d="{gear_path(12, 12, 10, 7.4, 8)}" {{line}}',
        'circle cx="12" cy="12" r="3" {line}'),
    "Main_Menu/info-circle.svg": outline_icon(
        'circle cx="12" cy="12" r="9.5" {line}',
        'line x1="12" y1="11" x2="12" y2="17" {line}',
        'line x1="12" y1="7.5" x2="12" y2="7.6" {line}'),
    "Main_Menu/refresh.svg": outline_icon(
        'path d="M19.5 12 A7.5 7.5 0 1 1 16.8 6.2" {line}',
        'polyline points="17.5 2.5 17.5 6.8 13.2 6.8" {line}'),
    "add-circle.svg": outline_icon(
        'circle cx="12" cy="12" r="9.5" {line}',
        'line x1="12" y1="7.5" x2="12" y2="16.5" {line}',
        'line x1="7.5" y1="12" x2="16.5" y2="12" {line}'),
    "Panel_icons/temp.svg": outline_icon(
        'path d="M9.5 14.2 V4.5 A2.5 2.5 0 0 1 14.5 4.5 V14.2 A4.5 4.5 0 1 1 9.5 14.2 Z" {line}',
        'line x1="12" y1="9" x2="12" y2="15.5" {line}',
        'circle cx="12" cy="17.5" r="1.6" {line}'),
    "Panel_icons/sun.svg": SUN,
    "Panel_icons/moon.svg": outline_icon(
        'path d="M20 14.5 A8.5 8.5 0 1 1 9.5 4 A6.8 6.8 0 0 0 20 14.5 Z" {line}'),
    "Panel_icons/weather-windy.svg": outline_icon(
        'path d="M3 8.5 H14 A2.7 2.7 0 1 0 11.3 5.8" {line}',
        'path d="M3 12.5 H18.5 A2.7 2.7 0 1 1 15.8 15.2" {line}',
        'path d="M3 16.5 H10" {line}'),
    "Panel_icons/meter.svg": outline_icon(
        'path d="M4.2 17.5 A8.8 8.8 0 1 1 19.8 17.5" {line}',
        'line x1="12" y1="14" x2="16" y2="9" {line}',
        'circle cx="12" cy="14" r="1.5" {line}',
        'line x1="6.5" y1="14" x2="7.6" y2="14" {line}',
        'line x1="16.4" y1="14" x2="17.5" y2="14" {line}'),
    "Panel_icons/rain.svg": outline_icon(
        'path d="M12 2.8 C15 7 18 10.3 18 14.2 A6 6 0 0 1 6 14.2 C6 10.3 9 7 12 2.8 Z" {line}'),
    "Buttons/bad_indicator.svg": outline_icon(
        'circle cx="12" cy="12" r="9.5" {line}',
        'line x1="8.5" y1="8.5" x2="15.5" y2="15.5" {line}',
        'line x1="15.5" y1="8.5" x2="8.5" y2="15.5" {line}'),
    "Buttons/good_indicator.svg": outline_icon(
        'circle cx="12" cy="12" r="9.5" {line}',
        'polyline points="7.5 12.3 10.6 15.3 16.5 9" {line}'),
}

# Compare arrows: 12 x 12, blue, drawn in their own colour.
BLUE = 'fill="none" stroke="#5599FF" stroke-width="1.6" stroke-linecap="round" stroke-linejoin="round"'
SMALL = '<svg xmlns="http://www.w3.org/2000/svg" width="12" height="12" viewBox="0 0 12 12">\n{}\n</svg>\n'
ICONS["arrow-up.svg"] = SMALL.format(
    f'  <line x1="6" y1="10.5" x2="6" y2="1.8" {BLUE}/>\n  <polyline points="2.2 5.4 6 1.6 9.8 5.4" {BLUE}/>')
ICONS["arrow-down.svg"] = SMALL.format(
    f'  <line x1="6" y1="1.5" x2="6" y2="10.2" {BLUE}/>\n  <polyline points="2.2 6.6 6 10.4 9.8 6.6" {BLUE}/>')
ICONS["equal.svg"] = SMALL.format(
    f'  <line x1="2" y1="4.2" x2="10" y2="4.2" {BLUE}/>\n  <line x1="2" y1="7.8" x2="10" y2="7.8" {BLUE}/>')

# Wind direction arrowhead: 17 x 16, tip at the upper right, amber with a thin black outline.
ICONS["wind-indicator.svg"] = (
    '<svg xmlns="http://www.w3.org/2000/svg" width="17" height="16" viewBox="0 0 17 16">\n'
    '  <path d="M16.5 0.5 L0.8 7.1 L8.3 8 L9.6 15.4 Z" fill="#FFBF29" stroke="#000000" '
    'stroke-width="0.5" stroke-linejoin="round"/>\n'
    '</svg>\n')


def main():
    for name, svg in ICONS.items():
        path = RESOURCES / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(svg)
        print(name)


if __name__ == "__main__":
    main()
