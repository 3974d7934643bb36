#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the loading animation app/Resources/Loading.json: three concentric arcs that spin.

It uses the older Lottie keyframe form (each keyframe holds "s" and "e", and the list ends
with a bare {"t": N}), the only one Qt Lottie 6.4 plays past the first frame.
"""
import json
import sys

sys.dont_write_bytecode = True  # keep the tree clean of __pycache__
from assetlib import RESOURCES  # noqa: E402

FRAMES = 120  # two seconds at 60 frames per second; whole turns so the loop is seamless
SIZE = 120  # the views show it 120 high, and Qt Lottie draws at the composition size
LINEAR = {"i": {"x": [1], "y": [1]}, "o": {"x": [0], "y": [0]}}
EASE = {"i": {"x": [0.58], "y": [1]}, "o": {"x": [0.42], "y": [0]}}

# diameter, stroke width, colour (RGBA 0..1), turns per loop (sign = direction), arc length range (%)
ARCS = (
    (104, 7, (1.0, 1.0, 1.0, 1.0), 1, (20, 60)),
    (76, 6, (0.53, 0.76, 1.0, 1.0), -2, (35, 70)),
    (48, 5, (0.33, 0.6, 1.0, 1.0), 3, (25, 55)),
)


def static(value):
    return {"a": 0, "k": value}


def animated(keys, easing):
    """keys: list of (frame, value); each keyframe runs to the next, the last frame stands alone."""
    frames = [{"t": t0, "s": [v0], "e": [v1], **easing} for (t0, v0), (_, v1) in zip(keys, keys[1:])]
    return {"a": 1, "k": frames + [{"t": keys[-1][0]}]}


def arc_layer(index, diameter, width, colour, turns, trim):
    short, long_ = trim
    return {
        "ddd": 0, "ind": index, "ty": 4, "nm": f"arc {index}", "sr": 1, "ao": 0,
        "ks": {
            "o": static(100),
            "r": animated([(0, 0), (FRAMES, 360 * turns)], LINEAR),
            "p": static([SIZE / 2, SIZE / 2, 0]),
            "a": static([0, 0, 0]),
            "s": static([100, 100, 100]),
        },
        "shapes": [{
            "ty": "gr", "nm": "ring",
            "it": [
                {"ty": "el", "nm": "circle", "d": 1, "s": static([diameter, diameter]), "p": static([0, 0])},
                {"ty": "tm", "nm": "arc", "m": 1, "s": static(0), "o": static(0),
                 "e": animated([(0, short), (FRAMES / 2, long_), (FRAMES, short)], EASE)},
                {"ty": "st", "nm": "line", "c": static(list(colour)), "o": static(100), "w": static(width),
                 "lc": 2, "lj": 2},
                {"ty": "tr", "p": static([0, 0]), "a": static([0, 0]), "s": static([100, 100]),
                 "r": static(0), "o": static(100), "sk": static(0), "sa": static(0)},
            ],
        }],
        "ip": 0, "op": FRAMES, "st": 0, "bm": 0,
    }


def main():
    animation = {
        "v": "5.5.2", "fr": 60, "ip": 0, "op": FRAMES, "w": SIZE, "h": SIZE, "nm": "Loading", "ddd": 0,
        "assets": [],
        "layers": [arc_layer(i + 1, *arc) for i, arc in enumerate(ARCS)],
    }
    (RESOURCES / "Loading.json").write_text(json.dumps(animation, separators=(",", ":")) + "\n")
    print("Loading.json written")


if __name__ == "__main__":
    main()
