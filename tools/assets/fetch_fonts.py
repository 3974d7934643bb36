#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Copies the built-in fonts and their licence texts into app/Resources/Fonts.

Inria Sans (six faces) and Open Sans Regular come as TTF files from the Expo Google Fonts
packages, both under the SIL Open Font License 1.1. Needs npm.
"""
import shutil
import sys

sys.dont_write_bytecode = True  # keep the tree clean of __pycache__
from assetlib import RESOURCES, npm_packages, package_version  # noqa: E402

INRIA = ("@expo-google-fonts/inria-sans", "0.4.1")
OPEN_SANS = ("@expo-google-fonts/open-sans", "0.4.2")

FILES = {
    INRIA: {
        "400Regular/InriaSans_400Regular.ttf": "InriaSans-Regular.ttf",
        "400Regular_Italic/InriaSans_400Regular_Italic.ttf": "InriaSans-Italic.ttf",
        "300Light/InriaSans_300Light.ttf": "InriaSans-Light.ttf",
        "300Light_Italic/InriaSans_300Light_Italic.ttf": "InriaSans-LightItalic.ttf",
        "700Bold/InriaSans_700Bold.ttf": "InriaSans-Bold.ttf",
        "700Bold_Italic/InriaSans_700Bold_Italic.ttf": "InriaSans-BoldItalic.ttf",
        "LICENSE_FONT": "OFL-InriaSans.txt",
    },
    OPEN_SANS: {
        "400Regular/OpenSans_400Regular.ttf": "OpenSans-Regular.ttf",
        "LICENSE_FONT": "OFL-OpenSans.txt",
    },
}


def main():
    target = RESOURCES / "Fonts"
    target.mkdir(parents=True, exist_ok=True)
    with npm_packages(*(f"{name}@{version}" for name, version in FILES)) as modules:
        for (name, version), files in FILES.items():
            if package_version(modules, name) != version:
                raise SystemExit(f"{name} is not at {version}")
            for source, dest in files.items():
                shutil.copyfile(modules / name / source, target / dest)
                print(f"Fonts/{dest} <- {name}@{version}/{source}")


if __name__ == "__main__":
    main()
