#!/usr/bin/env python3
"""Writes the fighter's level-0 weapon looks, assets/sprites/weapons/player/<weapon>_0.svg.

A weapon not yet upgraded is the iron look (<weapon>_1) worn dull: every colour but the ink
outline loses most of its saturation and some brightness, and the shine strokes go. Rerun after
changing a _1 picture:  python3 tools/weaponlooks/plain.py
"""
import colorsys
import glob
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FOLDER = os.path.join(ROOT, "assets", "sprites", "weapons", "player")
INK = "#1d1712"


def dull(match):
    c = match.group(0)
    if c.lower() == INK:
        return c
    r, g, b = (int(c[i:i + 2], 16) / 255 for i in (1, 3, 5))
    h, s, v = colorsys.rgb_to_hsv(r, g, b)
    # Towards a weathered brown-grey.
    r, g, b = colorsys.hsv_to_rgb(0.08 if s < 0.2 else h, min(s, 0.2) * 0.8 + 0.04, v * 0.78)
    return "#%02x%02x%02x" % (round(r * 255), round(g * 255), round(b * 255))


def main():
    for src in sorted(glob.glob(os.path.join(FOLDER, "*_1.svg"))):
        text = open(src).read()
        text = re.sub(r"#[0-9a-fA-F]{6}", dull, text)
        # Shine strokes (thin light lines drawn over the blade) are dropped.
        text = re.sub(r'<path [^>]*opacity="0\.9"/>\n', "", text)
        out = src[:-len("_1.svg")] + "_0.svg"
        with open(out, "w") as f:
            f.write(text)
        print(os.path.relpath(out, ROOT))


if __name__ == "__main__":
    main()
