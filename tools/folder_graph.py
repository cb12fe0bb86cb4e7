#!/usr/bin/env python3
"""Draws the folders of src/game by their includes and lists the arrows that run back up.

    python3 tools/folder_graph.py            # the graph as text, then every include that runs up
    python3 tools/folder_graph.py --dot      # the graph in Graphviz form (dot -Tpng > folders.png)

A folder may include the folders below it in LAYERS (lowest first); an include of a folder
above is an arrow back up and is listed with its file. The exit status is the number of such
includes plus the folders not placed in LAYERS (0: the folders stand on each other one way).
"""
import argparse
import collections
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GAME = os.path.join(ROOT, "src", "game")

# Lowest first. The stage art, the interface kit, sound, settings, texts and the input actions
# every screen uses; then the services, the weapon rows and shot kinds both sides of the fight
# share, the fight (the fighter stands on the enemies, which see it only through
# enemies/FighterTarget.h, and on the stage only through player/FighterStage.h), the screens,
# and the scenes on top, which build and register every scene by name, the training room among
# them.
LAYERS = ["state", "art", "ui", "audio", "prefs", "text", "controls", "services", "weapons", "companions", "enemies",
          "player", "stage", "shop", "frontend", "training", "scenes", "tools", "(top)"]

INCLUDE = re.compile(r'#include "game/([^/"]+)/([^"]+)"')


def folder_of(path):
    rel = os.path.relpath(path, GAME)
    return rel.split(os.sep)[0] if os.sep in rel else "(top)"


def scan():
    edges = collections.defaultdict(set)  # folder -> folders it includes
    back = []  # (file, included) running up
    rank = {name: i for i, name in enumerate(LAYERS)}
    for dirpath, _, files in os.walk(GAME):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(dirpath, name)
            src = folder_of(path)
            with open(path, encoding="utf-8") as f:
                text = f.read()
            for m in INCLUDE.finditer(text):
                dst = m.group(1)
                if dst == src:
                    continue
                edges[src].add(dst)
                if rank.get(dst, len(LAYERS)) > rank.get(src, len(LAYERS)):
                    back.append((os.path.relpath(path, GAME), "%s/%s" % (dst, m.group(2))))
    return edges, back


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--dot", action="store_true", help="print the graph for Graphviz")
    args = ap.parse_args()
    edges, back = scan()
    folders = [d for d in os.listdir(GAME) if os.path.isdir(os.path.join(GAME, d))]
    named = folders + list(edges) + [d for ds in edges.values() for d in ds]
    unknown = sorted({f for f in named if f not in LAYERS})
    if args.dot:
        print("digraph folders {\n  rankdir=BT;")
        for src in sorted(edges):
            for dst in sorted(edges[src]):
                up = LAYERS.index(dst) > LAYERS.index(src) if dst in LAYERS and src in LAYERS else True
                print('  "%s" -> "%s"%s;' % (src, dst, ' [color=red]' if up else ""))
        print("}")
        return len(back) + len(unknown)
    for src in LAYERS:
        if src in edges:
            print("%-10s -> %s" % (src, ", ".join(sorted(edges[src], key=lambda d: LAYERS.index(d) if d in LAYERS else 99))))
    if unknown:
        print("folders missing from LAYERS: " + ", ".join(unknown))
    print("\n%d include(s) running back up" % len(back))
    for path, included in back:
        print("  %s -> %s" % (path, included))
    return len(back) + len(unknown)


if __name__ == "__main__":
    sys.exit(main())
