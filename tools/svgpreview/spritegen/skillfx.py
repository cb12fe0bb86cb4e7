"""The weapons' skill effects and projectiles (world space, 100 px = 1 unit), drawn flying to
+x; the game mirrors them for the other side."""
import math
import random

from items import sparkle
from svg import INK, Svg, save
from weapons import TIERS, WEAPONS


def cloud_puffs(d, pts, fill, op=1.0, outline=None):
    for x, y, r in pts:
        d.circle(x, y, r + (3 if outline else 0), fill=outline or fill, opacity=op)
    if outline:
        for x, y, r in pts:
            d.circle(x, y, r, fill=fill, opacity=op)


def cloud_fx():
    d = Svg(200, 100)
    d.path("M20 70 C60 20 130 8 190 40 C150 34 100 40 60 80 Z", fill="#bfe8ff", opacity=0.6)
    d.path("M36 72 C70 34 130 22 186 42 C140 44 100 54 70 82 Z", fill="#ffffff")
    cloud_puffs(d, [(40, 78, 14), (58, 84, 12), (24, 84, 10)], "#eef8ff", 0.95, "#8fc8f0")
    sparkle(d, 170, 30, 10)
    save("fx/cloud_blade", d)
    d = Svg(170, 170)
    rnd = random.Random(12)
    d.circle(85, 85, 82, fill=d.rad([(0, "#ffffff", 0.8), (0.6, "#bfe8ff", 0.35), (1, "#8fc8f0", 0)]))
    pts = [(85 + 46 * math.cos(a), 85 + 40 * math.sin(a), rnd.uniform(20, 30)) for a in
           [i * math.pi / 4 for i in range(8)]]
    cloud_puffs(d, pts + [(85, 85, 34)], "#f4fbff", 0.95, "#8fc8f0")
    d.path("M60 86 C60 66 96 62 100 82 C102 96 84 100 80 90", fill="none", stroke="#8fc8f0", stroke_width=5,
           stroke_linecap="round")
    save("fx/cloud_burst", d)
    d = Svg(220, 70)
    for k, (x, y, r) in enumerate([(190, 38, 20), (160, 42, 17), (130, 36, 15), (100, 42, 12), (72, 38, 10),
                                   (48, 42, 8), (28, 38, 6)]):
        d.circle(x, y, r, fill="#eef8ff", opacity=0.9 - k * 0.1)
    d.path("M10 40 C60 26 140 26 210 40", fill="none", stroke="#ffffff", stroke_width=4, opacity=0.6,
           stroke_linecap="round")
    save("fx/cloud_trail", d)


def bolts():
    d = Svg(100, 22)
    d.rect(4, 8, 70, 6, fill=d.lin([(0, "#ffd54a", 0), (1, "#ffd54a", 0.8)], 0, 0, 1, 0))
    d.rect(20, 9, 62, 4, fill="#8a5a32", stroke=INK, stroke_width=1.5)
    d.path("M80 4 L98 11 L80 18 Z", fill="#e8eef4", stroke=INK, stroke_width=2, stroke_linejoin="round")
    d.path("M20 9 L12 3 L26 9 Z M20 13 L12 19 L26 13 Z", fill="#c62828")
    save("fx/bolt", d)
    d = Svg(160, 50)
    d.ellipse(90, 25, 70, 18, fill=d.rad([(0, "#fff6c0", 0.9), (0.6, "#ffb030", 0.5), (1, "#ff6000", 0)]))
    d.rect(6, 21, 110, 8, fill=d.lin([(0, "#ffd54a", 0), (1, "#fff6c0", 0.9)], 0, 0, 1, 0))
    d.rect(40, 22, 86, 6, fill="#6a3a1a", stroke=INK, stroke_width=2)
    d.path("M122 12 L156 25 L122 38 Z", fill="#fff1a0", stroke=INK, stroke_width=3, stroke_linejoin="round")
    d.path("M40 22 L28 12 L50 22 Z M40 28 L28 38 L50 28 Z", fill="#c62828", stroke=INK, stroke_width=1.5)
    save("fx/bolt_power", d)
    # a shower of bolts raining down at an angle
    d = Svg(200, 200)
    for x, y in ((40, 30), (100, 10), (150, 50), (70, 90), (130, 110)):
        d.g("translate(%d %d) rotate(55)" % (x, y))
        d.rect(-40, -2, 60, 4, fill="#fff6c0", opacity=0.6)
        d.rect(-10, -2, 40, 4, fill="#6a3a1a", stroke=INK, stroke_width=1.5)
        d.path("M30 -6 L44 0 L30 6 Z", fill="#e8eef4", stroke=INK, stroke_width=2)
        d.end()
    save("fx/bolt_rain", d)


def katana_rain():
    d = Svg(80, 220)
    d.rect(30, 0, 20, 150, fill=d.lin([(0, "#bfe8ff", 0), (1, "#ffffff", 0.7)]))
    d.g("translate(40 150) rotate(90) scale(1.05)")
    WEAPONS["sword"][0](d, TIERS[4], 3, 3)
    d.end()
    save("fx/katana_rain", d)


def claw_wave():
    d = Svg(220, 170)
    for i, off in enumerate((-34, 0, 34)):
        d.path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
            20, 140 + off, 80, 106 + off, 150, 52 + off, 210, 20 + off,
            150, 80 + off, 90, 128 + off, 20, 140 + off), fill="#ff6a4a", opacity=0.45)
        d.path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
            30, 136 + off, 86, 110 + off, 150, 62 + off, 206, 26 + off,
            150, 80 + off, 92, 124 + off, 30, 136 + off), fill="#fff2e8")
    save("fx/claw_wave", d)


def pike_burst():
    rnd = random.Random(14)
    d = Svg(150, 170)
    d.ellipse(75, 158, 70, 12, fill="#6a5040", opacity=0.5)
    for _ in range(7):
        x = rnd.uniform(25, 125)
        h = rnd.uniform(70, 150)
        d.path("M%.0f 160 L%.0f %.0f L%.0f 160 Z" % (x - 12, x + rnd.uniform(-6, 6), 160 - h, x + 12),
               fill=d.lin([(0, "#ffffff"), (1, "#8fb9d8")]), stroke=INK, stroke_width=3, stroke_linejoin="round")
    for _ in range(8):
        d.circle(rnd.uniform(20, 130), rnd.uniform(120, 160), rnd.uniform(4, 9), fill="#a88a6a", stroke=INK,
                 stroke_width=2)
    save("fx/pike_burst", d)


def zed_fx():
    d = Svg(150, 110)
    d.path("M10 100 C40 30 100 6 146 30 C100 30 60 52 40 104 Z", fill="#7a3ac0", opacity=0.5)
    d.path("M24 100 C52 44 100 20 140 32 C100 40 70 62 50 102 Z", fill="#241a30")
    d.path("M34 96 C60 52 100 30 136 32", fill="none", stroke="#c890ff", stroke_width=3, stroke_linecap="round")
    save("fx/zed_blade", d)
    d = Svg(90, 90)
    d.circle(45, 45, 44, fill=d.rad([(0, "#b060ff", 0.6), (1, "#b060ff", 0)]))
    for k in range(4):
        d.g("rotate(%d 45 45)" % (k * 90))
        d.path("M45 45 L52 38 L45 6 L38 38 Z", fill="#2a2030", stroke=INK, stroke_width=2.5, stroke_linejoin="round")
        d.path("M45 10 L48 36", stroke="#c890ff", stroke_width=2)
        d.end()
    d.circle(45, 45, 7, fill="#c890ff", stroke=INK, stroke_width=2.5)
    save("fx/zed_shuriken", d)


def boss_fx():
    d = Svg(420, 150)
    d.ellipse(210, 75, 205, 70, fill=d.rad([(0, "#ff6a1a", 0.5), (0.8, "#ff3a1a", 0.25), (1, "#ff3a1a", 0)]))
    for rx, ry, w in ((190, 60, 6), (150, 46, 4), (100, 30, 5)):
        d.ellipse(210, 75, rx, ry, fill="none", stroke="#ffb040", stroke_width=w, opacity=0.9)
    for k in range(12):
        a = 2 * math.pi * k / 12
        d.path("M%.0f %.0f L%.0f %.0f" % (210 + 100 * math.cos(a), 75 + 30 * math.sin(a), 210 + 150 * math.cos(a),
                                          75 + 46 * math.sin(a)), stroke="#ffd080", stroke_width=4)
    save("fx/boss_ulti_circle", d)
    d = Svg(140, 300)
    d.rect(20, 0, 100, 300, rx=50, fill=d.lin([(0, "#ff3a1a", 0), (0.5, "#ff8a1a", 0.6), (1, "#ffd54a", 0.9)]))
    d.rect(48, 0, 44, 300, rx=22, fill=d.lin([(0, "#fff6c0", 0), (1, "#ffffff", 0.9)]))
    save("fx/fire_pillar", d)


def start_burst():
    rnd = random.Random(16)
    d = Svg(400, 400)
    d.circle(200, 200, 196, fill=d.rad([(0, "#ffffff", 0), (0.7, "#ffd54a", 0.25), (0.85, "#ffffff", 0.7),
                                        (1, "#ffffff", 0)]))
    for _ in range(14):
        a = rnd.uniform(0, 2 * math.pi)
        r = rnd.uniform(150, 190)
        d.circle(200 + r * math.cos(a), 200 + r * math.sin(a), rnd.uniform(5, 12), fill="#14100c", opacity=0.8)
    save("fx/start_burst", d)


def build():
    cloud_fx()
    bolts()
    katana_rain()
    claw_wave()
    pike_burst()
    zed_fx()
    boss_fx()
    start_burst()
