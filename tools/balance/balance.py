#!/usr/bin/env python3
"""Plays one stage per row with the bot and writes docs/balance.md.

    python3 tools/balance/balance.py [--binary build/default/inkblade] [--seed 1]

Each row is a loadout a player would have on reaching that stage: the fighter's level, the
weapon's upgrade and the fists' upgrade (everyone's damage bonus). The bot presses the HUD
buttons (`inkblade --headless --autoplay`), and the game prints one line when the stage ends.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WEAPONS = ["fists", "staff", "claw", "guan dao", "sword", "cloud sword", "crossbow", "pike", "axe", "zed"]

# stage, weapon, weapon upgrade, fists upgrade, fighter level, small potions, big potions[, hard series]
ROWS = [
    (1, 0, 0, 0, 1, 3, 1),
    (5, 0, 1, 1, 6, 3, 1),
    (8, 1, 2, 1, 10, 3, 1),
    (10, 1, 3, 2, 12, 3, 1),
    (15, 2, 2, 2, 20, 3, 1),
    (18, 3, 2, 2, 24, 3, 1),
    (25, 4, 2, 2, 32, 3, 1),
    (28, 5, 2, 3, 36, 3, 1),
    (35, 6, 3, 3, 45, 3, 1),
    (38, 7, 3, 3, 50, 3, 1),
    (45, 8, 3, 4, 60, 3, 1),
    (55, 9, 3, 4, 75, 3, 1),
    # Boss stages, and a player who comes to a region under-equipped.
    (20, 3, 3, 2, 26, 3, 1),
    (30, 5, 3, 3, 38, 3, 1),
    (50, 8, 4, 4, 62, 3, 1),
    (25, 1, 2, 1, 15, 3, 1),
    (45, 4, 3, 2, 40, 3, 1),
    # The other boss stages, and the six of the hard series; boss 4 with a long and a short reach.
    (40, 7, 3, 3, 52, 3, 1),
    (40, 4, 5, 5, 80, 3, 1),
    (60, 9, 4, 4, 80, 3, 1),
    (10, 1, 4, 3, 20, 3, 1, True),
    (20, 3, 4, 3, 36, 3, 1, True),
    (30, 5, 4, 4, 50, 3, 1, True),
    (40, 7, 5, 5, 70, 3, 1, True),
    (50, 9, 5, 5, 80, 5, 2, True),
    (60, 9, 5, 5, 90, 10, 5, True),
]

LINE = re.compile(r"autoplay: stage (\d+) weapon (\d+) upgrade (\d+) level (\d+) (won|lost) ([\d.]+) s health (\d+)/(\d+) lowest (\d+)%")


def play(binary, seed, row):
    stage, weapon, upgrade, fists, level, small, big = row[:7]
    hard = ["--hard"] if len(row) > 7 and row[7] else []
    script = "\n".join([
        "set GameManager.levelPlayer %d" % level,
        "set GameManager.levelUpgrade[0] %d" % (fists if weapon else max(fists, upgrade)),
        "set GameManager.levelUpgrade[%d] %d" % (weapon, upgrade),
        "set GameManager.numberHealth %d" % small,
        "set GameManager.numberBigHealth %d" % big,
        "waitgame 600",
        "quit",
    ]) + "\n"
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "play.txt")
        with open(path, "w") as f:
            f.write(script)
        out = subprocess.run([binary, "--headless", "--autoplay", "--seed", str(seed), "--stage", str(stage),
                              "--weapon", str(weapon), "--data-dir", tmp, "--script", path] + hard,
                             capture_output=True, text=True, timeout=600).stdout
    m = LINE.search(out)
    if not m:
        return None
    return {"won": m.group(5) == "won", "time": float(m.group(6)), "health": int(m.group(7)),
            "max": int(m.group(8)), "lowest": int(m.group(9))}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--binary", default=os.path.join(ROOT, "build", "default", "inkblade"))
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--out", default=os.path.join(ROOT, "docs", "balance.md"))
    args = ap.parse_args()
    lines = [
        "# Balance: the bot through one stage per weapon",
        "",
        "Made by `python3 tools/balance/balance.py` (seed %d): `inkblade --headless --autoplay` plays each" % args.seed,
        "stage with the loadout of the row through the HUD buttons. Time is game seconds from the",
        "fighter's first frame to the win or the death; health left is at that moment (a level-up refills it),",
        "lowest is the least health the fighter had during the stage, as a share of its maximum then.",
        "",
        "At the bosses the bot plays the pattern: it slides through a boss's blow, leaves fresh bombs lying,",
        "walks out from under boss 4's fireballs and strikes boss 4 only while it lies tired. Boss 4 fights",
        "2.5 units above its feet, the depth its ultimate sinks it, so tired it lies on the ground line beside",
        "the fighter, where every weapon's blow reaches it; its hit box stays on the ground while it lies",
        "there, so bolts and thrown blades reach it too. Stage 40 is played with the pike and with the sword.",
        "",
        "| stage | weapon (upgrade) | fists upgrade | fighter level | result | time (s) | health left | lowest |",
        "|---|---|---|---|---|---|---|---|",
    ]
    failed = 0
    for row in ROWS:
        r = play(args.binary, args.seed, row)
        stage, weapon, upgrade, fists, level = row[:5]
        stage = "%d%s" % (stage, " hard" if len(row) > 7 and row[7] else "")
        if r is None:
            failed += 1
            lines.append("| %s | %s (%d) | %d | %d | no result | | | |" % (stage, WEAPONS[weapon], upgrade, fists, level))
            continue
        lines.append("| %s | %s (%d) | %d | %d | %s | %.1f | %d / %d | %d %% |" % (
            stage, WEAPONS[weapon], upgrade, fists, level, "won" if r["won"] else "lost", r["time"], r["health"],
            r["max"], r["lowest"]))
        print(lines[-1], flush=True)
    with open(args.out, "w") as f:
        f.write("\n".join(lines) + "\n")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
