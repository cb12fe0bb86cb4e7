"""Writes every sprite SVG under assets/sprites/ and the list of names the game needs.

  python3 tools/svgpreview/spritegen/build.py [ASSET_SPRITES_DIR]
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import svg  # noqa: E402

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "..", "assets", "sprites")
svg.OUT_ROOT = os.path.abspath(ROOT)

import items  # noqa: E402

notes = items.build()
for mod in ("backgrounds", "ui", "fx", "screens", "companions", "skillfx"):
    try:
        m = __import__(mod)
    except ImportError:
        continue
    m.build()
print("wrote %d sprites" % len(svg.WRITTEN))

# The weapon README carries the sizes and grip points, so it is rewritten with the art.
readme = os.path.join(svg.OUT_ROOT, "weapons", "README.md")
head = open(readme).read().split("| sprite |")[0] if os.path.exists(readme) else ""
rows, seen = [], set()
for name, w, h, gx, gy in notes:
    base = name.rsplit("_", 1)[0]
    if base not in seen:
        seen.add(base)
        rows.append("| %s_* | %dx%d | %.3f | %.3f |" % (base, w, h, gx, gy))
with open(readme, "w") as fh:
    fh.write(head + "| sprite | px | grip x | grip y |\n|---|---|---|---|\n" + "\n".join(rows) + "\n")
