#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Renders the weather pictures from the Meteocons SVGs (@bybas/weather-icons, MIT).

Output: app/Resources/Weather_images/<name>.png. Needs npm and rsvg-convert (Debian:
librsvg2-bin). The SVGs animate with SMIL; librsvg draws their first state, which is the still
picture we want. Two pictures are composed from Meteocons parts instead (COMPOSED). The
moon-phase pictures are our own (draw_moon_phases.py).
"""
import math
import re
import sys

sys.dont_write_bytecode = True  # keep the tree clean of __pycache__
from assetlib import RESOURCES, npm_packages, package_version, render_svg  # noqa: E402

PACKAGE = "@bybas/weather-icons"
VERSION = "2.0.0"

# Drawn at twice the largest size a layout shows them (the temperature tile scales its picture up).
WEATHER_SIZE = 128

WEATHER = {
    "01_sunny_color": "clear-day",
    "02_moon_stars_color": "starry-night",
    "04_sun_cloudy_color": "overcast-day",
    "05_moon_cloudy_color": "overcast-night",
    "08_wet_color": "raindrops",
    "09_light_rain_color": "partly-cloudy-day-rain",
    "10_moderate_rain_color": "rain",
    "11_heavy_rain_color": "umbrella",
    "13_heavy_rainstorm_color": "thunderstorms-day-rain",
    "14_thunderstorm_color": "thunderstorms",
    "15_fog_color": "fog",
    "16_hail_color": "hail",
    "17_light_snow_color": "partly-cloudy-day-snow",
    "18_moderate_snow_color": "snow",
    "19_heavy_snow_color": "sleet",
    "21_heavy_snowstorm_color": "thunderstorms-day-snow",
    "22_snow_color": "snowflake",
    "28_NA_color": "not-available",
    "35_partly_cloudy_daytime_color": "partly-cloudy-day",
    "36_partly_cloudy_night_color": "partly-cloudy-night",
    "38_blowing_sand_color": "dust-wind",
    "39_sandstorm_color": "dust",
    "43_light_fog_color": "mist",
    "44_freezing_rain_color": "partly-cloudy-day-sleet",
    "45_drizzle_color": "drizzle",
}

# The precipitation page shows its Rain and Snowfall pictures side by side at 28 x 28, where
# Meteocons' storm clouds differ only in marks two pixels tall. These two draw the cloud of
# rain.svg raised, with large marks under it: slanted dark-blue streaks for rain, six-armed
# pale flakes for snow.
CLOUD_SOURCE = "rain.svg"
CLOUD_PLACE = "translate(3.2 -6) scale(.9)"  # a tenth smaller, raised, still centred
RAIN_GRADIENT = ('<linearGradient id="streak" x1="0" x2="0" y1="0" y2="1">'
                 '<stop offset="0" stop-color="#4286ee"/><stop offset="1" stop-color="#0950bc"/></linearGradient>')
SNOW_COLOUR = "#86c3db"


def rain_marks():
    streaks = "".join(f'<path d="M{x + 2:g} 40l-4 14"/>' for x in (22, 32, 42))
    return (f'<g fill="none" stroke="url(#streak)" stroke-linecap="round" stroke-width="4">{streaks}</g>',
            RAIN_GRADIENT)


def snow_marks():
    flakes = []
    for cx, cy in ((23, 48), (41, 48)):
        arms = "".join(f"M{cx:g} {cy:g}l{6.5 * math.cos(a):.2f} {6.5 * math.sin(a):.2f}"
                       for a in (math.pi * (k / 3 + 1 / 2) for k in range(6)))
        flakes.append(f'<path d="{arms}"/>')
    return (f'<g fill="none" stroke="{SNOW_COLOUR}" stroke-linecap="round" stroke-width="2.6">{"".join(flakes)}</g>', "")


COMPOSED = {
    "12_rainstorm_color": rain_marks,
    "20_snowstorm_color": snow_marks,
}


def cloud_of(svg_text):
    """The cloud of a Meteocons cloud picture: its gradient and its outline path."""
    gradient = re.search(r'<linearGradient id="b".*?</linearGradient>', svg_text)
    outline = re.search(r'<path fill="url\(#b\)"[^>]*/>', svg_text)
    if not gradient or not outline:
        raise SystemExit(f"{CLOUD_SOURCE} no longer holds the cloud this script expects")
    return gradient.group(0), outline.group(0)


def composed_svg(cloud, marks):
    gradient, outline = cloud
    mark_shapes, mark_defs = marks()
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">'
            f'<defs>{gradient}{mark_defs}</defs><g transform="{CLOUD_PLACE}">{outline}</g>'
            f"{mark_shapes}</svg>")


def main():
    with npm_packages(f"{PACKAGE}@{VERSION}") as modules:
        if package_version(modules, PACKAGE) != VERSION:
            raise SystemExit(f"{PACKAGE} is not at {VERSION}")
        source = modules / PACKAGE / "production" / "fill" / "all"
        out = RESOURCES / "Weather_images"
        for name, icon in WEATHER.items():
            render_svg(source / f"{icon}.svg", out / f"{name}.png", WEATHER_SIZE, WEATHER_SIZE)
            print(f"Weather_images/{name}.png <- {icon}.svg")
        cloud = cloud_of((source / CLOUD_SOURCE).read_text())
        for name, marks in COMPOSED.items():
            render_svg(composed_svg(cloud, marks), out / f"{name}.png", WEATHER_SIZE, WEATHER_SIZE)
            print(f"Weather_images/{name}.png <- the cloud of {CLOUD_SOURCE} with our {marks.__name__.replace('_', ' ')}")


if __name__ == "__main__":
    main()
