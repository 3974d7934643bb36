#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Renders the weather and moon-phase pictures from the Meteocons SVGs (@bybas/weather-icons, MIT).

Output: app/Resources/Weather_images/<name>.png and app/Resources/Moon_Phases/<name>.png.
Needs npm and rsvg-convert (Debian: librsvg2-bin). The SVGs animate with SMIL; librsvg draws
their first state, which is the still picture we want.
"""
import sys

sys.dont_write_bytecode = True  # keep the tree clean of __pycache__
from assetlib import RESOURCES, npm_packages, package_version, render_svg  # noqa: E402

PACKAGE = "@bybas/weather-icons"
VERSION = "2.0.0"

# Drawn at twice the largest size a layout shows them (the temperature tile scales its picture up).
WEATHER_SIZE = 128
MOON_SIZE = 156  # the moon tile shows its picture at 78 x 78

WEATHER = {
    "01_sunny_color": "clear-day",
    "02_moon_stars_color": "starry-night",
    "04_sun_cloudy_color": "overcast-day",
    "05_moon_cloudy_color": "overcast-night",
    "08_wet_color": "raindrops",
    "09_light_rain_color": "partly-cloudy-day-rain",
    "10_moderate_rain_color": "rain",
    "11_heavy_rain_color": "umbrella",
    "12_rainstorm_color": "thunderstorms-rain",
    "13_heavy_rainstorm_color": "thunderstorms-day-rain",
    "14_thunderstorm_color": "thunderstorms",
    "15_fog_color": "fog",
    "16_hail_color": "hail",
    "17_light_snow_color": "partly-cloudy-day-snow",
    "18_moderate_snow_color": "snow",
    "19_heavy_snow_color": "sleet",
    "20_snowstorm_color": "thunderstorms-snow",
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

MOON = {
    "1_FULL_MOON": "moon-full",
    "2_WAXING_GIBBOUS": "moon-waxing-gibbous",
    "3_FIRST_QUARTER": "moon-first-quarter",
    "4_WAXING_CRESCENT": "moon-waxing-crescent",
    "5_NEW_MOON": "moon-new",
    "6_WANING_CRESCENT": "moon-waning-crescent",
    "7_LAST_QUARTER": "moon-last-quarter",
    "8_WANING_GIBBOUS": "moon-waning-gibbous",
}


def main():
    with npm_packages(f"{PACKAGE}@{VERSION}") as modules:
        if package_version(modules, PACKAGE) != VERSION:
            raise SystemExit(f"{PACKAGE} is not at {VERSION}")
        source = modules / PACKAGE / "production" / "fill" / "all"
        for folder, table, size in (("Weather_images", WEATHER, WEATHER_SIZE), ("Moon_Phases", MOON, MOON_SIZE)):
            for name, icon in table.items():
                render_svg(source / f"{icon}.svg", RESOURCES / folder / f"{name}.png", size, size)
                print(f"{folder}/{name}.png <- {icon}.svg")


if __name__ == "__main__":
    main()
