# SPDX-License-Identifier: MIT
"""Shared helpers for the asset build scripts: package fetching and SVG rendering.

Packages are installed into a throw-away folder, never into the repository, so a rebuild
always starts from the pinned registry versions.
"""
import contextlib
import json
import pathlib
import shutil
import subprocess
import tempfile

REPO = pathlib.Path(__file__).resolve().parents[2]
RESOURCES = REPO / "app" / "Resources"
ASSETS = REPO / "app" / "Assets"


def require(tool):
    if shutil.which(tool) is None:
        raise SystemExit(f"'{tool}' is not on PATH (Debian: {'librsvg2-bin' if tool == 'rsvg-convert' else tool})")


@contextlib.contextmanager
def npm_packages(*packages):
    """Yields the node_modules folder of a temporary install of the given packages."""
    require("npm")
    with tempfile.TemporaryDirectory(prefix="tavelo-assets-") as tmp:
        (pathlib.Path(tmp) / "package.json").write_text(json.dumps({"name": "tavelo-assets", "private": True}))
        subprocess.run(["npm", "install", "--no-save", "--ignore-scripts", "--no-audit", "--no-fund", *packages],
                       cwd=tmp, check=True, stdout=subprocess.DEVNULL)
        yield pathlib.Path(tmp) / "node_modules"


def package_version(modules, name):
    return json.loads((modules / name / "package.json").read_text())["version"]


def render_svg(svg, out, width, height):
    """Renders an SVG file (path) or document (str) to a PNG of exactly width x height."""
    require("rsvg-convert")
    out.parent.mkdir(parents=True, exist_ok=True)
    args = ["rsvg-convert", "--width", str(width), "--height", str(height), "--format", "png"]
    if isinstance(svg, pathlib.Path):
        subprocess.run([*args, "--output", str(out), str(svg)], check=True)
    else:
        subprocess.run([*args, "--output", str(out)], input=svg.encode(), check=True)
