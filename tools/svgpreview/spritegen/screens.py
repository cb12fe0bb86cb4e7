"""Front-end art in UI space (1280 x 720): logo, menu / splash / loading / shop backdrops,
the stage map with its region emblems and stage buttons, the endless emblem, gift pictures
and the win / lose banners."""
import math
import random

from glyphs import CREAM, GLYPHS, star_path, word
from items import coin, dog, potion, rays, sparkle
from scenery import cloud, mix, pagoda, peaks, pine, ridge, roof, sun
from svg import INK, Svg, save
from weapons import TIERS, WEAPONS


def logo():
    d = Svg(820, 300)
    # a red brush swash behind the word
    d.path("M30 190 C140 120 420 110 800 150 C560 160 300 190 60 240 Z", fill="#c62828", opacity=0.9)
    d.path("M60 206 C200 160 460 150 780 160 C540 176 300 200 80 236 Z", fill="#e2402e")
    word(d, "INKBLADE", 70, 78, 100, INK, outline="#fff6e0", width=0.24, spacing=0.84)
    # the blade cutting through the word
    d.g("translate(410 150) rotate(-12)")
    d.path("M-310 -9 L300 -9 L356 0 L300 9 L-310 9 Z", fill=d.lin([(0, "#ffffff"), (0.5, "#c9d6e2"), (1, "#6d7c8a")]),
           stroke=INK, stroke_width=5, stroke_linejoin="round")
    d.path("M-302 -3 L330 -3", stroke="#ffffff", stroke_width=3)
    d.rect(-324, -24, 14, 48, rx=4, fill="#f5c542", stroke=INK, stroke_width=5)
    d.rect(-376, -8, 52, 16, rx=4, fill="#5a2f1a", stroke=INK, stroke_width=5)
    d.end()
    sparkle(d, 770, 120, 22)
    d.rect(724, 214, 62, 62, rx=10, fill="#c62828", stroke=INK, stroke_width=5)
    d.path("M738 230 H772 M755 230 V262 M738 250 H772", stroke="#ffe0d0", stroke_width=6, stroke_linecap="round")
    save("ui/logo", d)
    d = Svg(620, 240)
    cloud(d, 310, 120, 2.4, "#fff8ec", 1.0)
    d.path("M60 190 C200 170 420 170 560 190", fill="none", stroke="#e8d8c0", stroke_width=8, stroke_linecap="round")
    save("ui/cloud", d)


def stick_figure(d, x, y, s, pose="stance", colour="#111111"):
    d.g("translate(%s %s) scale(%s)" % (x, y, s))
    d.circle(0, -170, 20, fill=colour)
    if pose == "stance":
        p = "M0 -150 L-4 -80 M-4 -80 L-34 -2 M-4 -80 L30 -4 M-2 -134 L-40 -100 L-20 -70 M-2 -134 L40 -112 L80 -150"
    else:
        p = "M0 -150 L6 -80 M6 -80 L-30 -30 L-40 0 M6 -80 L40 -40 L60 -4 M2 -134 L-36 -150 M2 -134 L46 -120"
    d.path(p, fill="none", stroke=colour, stroke_width=13, stroke_linecap="round", stroke_linejoin="round")
    d.end()


def backdrops():
    # menu: ink mountains under a big sun, a lone fighter on a cliff
    d = Svg(1280, 720)
    d.rect(0, 0, 1280, 720, fill=d.lin([(0, "#f6d8b8"), (0.6, "#fbe9d0"), (1, "#f3dcc0")]))
    sun(d, 900, 300, 150, "#e2402e", "#ff8a5a", 0.35)
    peaks(d, 1280, 520, 31, "#d8c2ac", "#c9b09a", None, n=6, hmin=200, hmax=330)
    ridge(d, 1280, 600, 90, 32, "#b89e8a", step=70)
    d.path("M700 720 L760 520 L840 470 L1000 480 L1100 560 L1180 720 Z", fill="#5a4038")
    d.path("M760 520 L840 470 L1000 480 L1040 500 L900 500 Z", fill="#6e5046")
    stick_figure(d, 930, 482, 0.9)
    d.g("translate(1023 319) rotate(-52)")
    WEAPONS["sword"][0](d, TIERS[1], 3, 2)
    d.end()
    for x, y in ((120, 640), (300, 680), (560, 650)):
        pine(d, x, y + 60, 200, "#8a7464")
    d.rect(0, 640, 1280, 80, fill=d.lin([(0, "#f3dcc0", 0), (1, "#e8c8a8", 0.9)]))
    save("ui/menu_bg", d)
    # splash: ink wash with a red seal
    d = Svg(1280, 720)
    d.rect(0, 0, 1280, 720, fill=d.rad([(0, "#fff8ec"), (1, "#e8d6b8")], 0.5, 0.5, 0.7))
    d.path("M240 420 C420 320 860 300 1060 360 C820 380 520 420 280 470 Z", fill="#14100c", opacity=0.85)
    d.rect(600, 230, 80, 80, rx=12, fill="#c62828", stroke=INK, stroke_width=5)
    d.path("M620 252 H660 M640 252 V292 M620 274 H660", stroke="#ffe0d0", stroke_width=7, stroke_linecap="round")
    save("ui/splash_bg", d)
    # loading: dusk road between pines
    d = Svg(1280, 720)
    d.rect(0, 0, 1280, 720, fill=d.lin([(0, "#3a3050"), (0.55, "#8a5a6a"), (1, "#e0a080")]))
    sun(d, 640, 430, 90, "#ffe0b0", "#ffb080", 0.5)
    peaks(d, 1280, 500, 41, "#6a5068", "#5a4460", None, n=7, hmin=150, hmax=260)
    ridge(d, 1280, 580, 60, 42, "#4a3650", step=60)
    for x in (60, 180, 1100, 1220):
        pine(d, x, 660, 300, "#2e2236")
    d.rect(0, 600, 1280, 120, fill="#2a2030")
    d.rect(0, 600, 1280, 6, fill="#6a4a5a")
    save("ui/loading_bg", d)
    # shop: warm wooden hall with a weapon rack behind
    d = Svg(1280, 720)
    d.rect(0, 0, 1280, 720, fill=d.lin([(0, "#6a3a24"), (1, "#3a1e12")]))
    for x in range(0, 1280, 160):
        d.rect(x, 0, 150, 720, fill="#7a4630", opacity=0.35)
        d.rect(x + 150, 0, 10, 720, fill="#2a140c", opacity=0.5)
    d.rect(0, 560, 1280, 160, fill=d.lin([(0, "#8a5a3a"), (1, "#5a3420")]))
    d.rect(0, 556, 1280, 8, fill="#c08a5a")
    roof(d, 640, 70, 760, 30, 30, "#2a140c")
    for x in (70, 1210):
        d.rect(x - 26, 80, 52, 480, fill="#9a2a1e", stroke=INK, stroke_width=4)
    for i, lx in enumerate((200, 1080)):
        d.path("M%d 120 V150" % lx, stroke=INK, stroke_width=4)
        d.ellipse(lx, 190, 34, 44, fill=d.rad([(0, "#ffe08a"), (1, "#d0401e")]), stroke=INK, stroke_width=4)
        d.circle(lx, 190, 90, fill=d.rad([(0, "#ffd080", 0.3), (1, "#ffd080", 0)]))
    save("ui/shop_bg", d)
    d = Svg(400, 150)
    d.ellipse(200, 120, 190, 26, fill="#000000", opacity=0.3)
    d.path("M20 60 L380 60 L350 120 L50 120 Z", fill=d.lin([(0, "#a8703a"), (1, "#5a3418")]), stroke=INK,
           stroke_width=6, stroke_linejoin="round")
    d.ellipse(200, 60, 180, 30, fill=d.lin([(0, "#e8c080"), (1, "#b8864a")]), stroke=INK, stroke_width=6)
    d.ellipse(200, 56, 140, 18, fill="#ffffff", opacity=0.18)
    save("ui/demo_table", d)


REGION_LOOK = [
    ("#a8c890", "#6a9a5a", "bamboo"), ("#b8c8d8", "#7a8aa0", "temple"), ("#f0d090", "#c89a50", "desert"),
    ("#e8f0fa", "#a8b8d0", "snow"), ("#f0a070", "#a04a30", "fire"), ("#c07aa0", "#5a2050", "demon"),
]


def region_emblem(d, i, cx, cy):
    top, side, kind = REGION_LOOK[i]
    d.ellipse(cx, cy + 46, 96, 26, fill="#000000", opacity=0.25)
    d.path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
        cx - 100, cy + 10, cx - 80, cy - 40, cx + 80, cy - 40, cx + 100, cy + 10,
        cx + 80, cy + 60, cx - 80, cy + 60, cx - 100, cy + 10), fill=side, stroke=INK, stroke_width=6)
    d.ellipse(cx, cy + 2, 92, 34, fill=top, stroke=INK, stroke_width=5)
    if kind == "bamboo":
        for x, h in ((-52, 80), (-30, 100), (38, 92), (60, 70)):
            d.rect(cx + x - 5, cy - h, 10, h + 2, rx=3, fill="#6a9a5a", stroke=INK, stroke_width=3)
            for y in range(int(cy - h + 22), int(cy - 4), 24):
                d.line(cx + x - 5, y, cx + x + 5, y, stroke=INK, stroke_width=2)
            side = 1 if x > 0 else -1
            d.path("M%d %d q%d -14 %d -6 q%d 2 %d 6 Z" % (cx + x, cy - h + 10, side * 14, side * 28, -side * 10,
                                                           -side * 28), fill="#8ac070", stroke=INK, stroke_width=2.5)
    elif kind == "temple":
        d.g(stroke=INK, stroke_width=3, stroke_linejoin="round")
        pagoda(d, cx, cy + 4, 0.58, "#e8dcc8", "#6a5a58", tiers=3)
        d.end()
    elif kind == "desert":
        d.rect(cx - 60, cy - 36, 120, 40, fill="#d8b070", stroke=INK, stroke_width=4)
        for x in range(-60, 60, 24):
            d.rect(cx + x, cy - 48, 14, 14, fill="#d8b070", stroke=INK, stroke_width=3)
    elif kind == "snow":
        for x, h in ((-40, 80), (0, 110), (40, 70)):
            d.path("M%d %d L%d %d L%d %d Z" % (cx + x - 30, cy + 4, cx + x, cy - h, cx + x + 30, cy + 4),
                   fill="#8a9ab8", stroke=INK, stroke_width=4, stroke_linejoin="round")
            d.path("M%d %d L%d %d L%d %d Z" % (cx + x - 10, cy - h * 0.66, cx + x, cy - h, cx + x + 10, cy - h * 0.66),
                   fill="#ffffff")
    elif kind == "fire":
        d.rect(cx - 40, cy - 40, 80, 44, fill="#6a3a2a", stroke=INK, stroke_width=4)
        d.g(stroke=INK, stroke_width=3, stroke_linejoin="round")
        roof(d, cx, cy - 40, 60, 10, 10, "#3a1e14")
        d.end()
        for x in (-30, 0, 30):
            d.path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
                cx + x - 14, cy - 50, cx + x - 16, cy - 70, cx + x - 2, cy - 80, cx + x, cy - 100,
                cx + x + 6, cy - 80, cx + x + 18, cy - 70, cx + x + 14, cy - 50), fill="#ffb030", stroke=INK,
                stroke_width=3)
    else:
        d.circle(cx, cy - 70, 28, fill="#e2402e", stroke=INK, stroke_width=4)
        for x, h in ((-44, 70), (0, 96), (44, 70)):
            d.path("M%d %d L%d %d L%d %d Z" % (cx + x - 16, cy + 4, cx + x, cy - h, cx + x + 16, cy + 4),
                   fill="#3a1438", stroke=INK, stroke_width=4, stroke_linejoin="round")


def map_screens():
    # The map is drawn in layers so that any screen shape keeps them where they belong: the paper
    # covers the view, the road and waves stay with the regions, the compass is pinned to the
    # left edge and the frame (drawn by the game) runs along the view's own edges.
    for name, hard in (("ui/map_easy", False), ("ui/map_hard", True)):
        d = Svg(1280, 720)
        paper = [(0, "#fbf0d6"), (1, "#e6cf9e")] if not hard else [(0, "#d8b0a0"), (1, "#7a3a36")]
        d.rect(0, 0, 1280, 720, fill=d.rad(paper, 0.5, 0.45, 0.8))
        rnd = random.Random(50)
        for _ in range(8):
            x, y = rnd.uniform(100, 1180), rnd.uniform(80, 640)
            d.ellipse(x, y, rnd.uniform(80, 180), rnd.uniform(30, 60), fill="#c8a870" if not hard else "#5a2428",
                      opacity=0.18)
        save(name, d)
        d = Svg(1280, 720)
        # the road through the six regions (see the README for where the emblems go)
        pts = [(170, 560), (390, 430), (600, 560), (820, 420), (1000, 250), (740, 170)]
        path = "M" + " ".join("%d %d" % p for p in [pts[0]]) + "".join(
            " Q%d %d %d %d" % ((a[0] + b[0]) / 2, min(a[1], b[1]) - 60, b[0], b[1]) for a, b in zip(pts, pts[1:]))
        d.path(path, fill="none", stroke="#8a6a3a" if not hard else "#2a0e10", stroke_width=12, opacity=0.5,
               stroke_linecap="round")
        d.path(path, fill="none", stroke="#fff6e0" if not hard else "#d07070", stroke_width=4, opacity=0.8,
               stroke_linecap="round")
        for x, y in ((260, 120), (1120, 600), (480, 660)):
            d.path("M%d %d q20 -16 40 0 q20 16 40 0 q20 -16 40 0" % (x, y), fill="none",
                   stroke="#6a9ac0" if not hard else "#3a1a1a", stroke_width=5, stroke_linecap="round", opacity=0.6)
        save(name + "_road", d)
        d = Svg(140, 140)
        d.g("translate(70 70)")
        d.path(star_path(0, 0, 60, 0.25, 4), fill="#c62828" if not hard else "#ffd0c0", stroke=INK, stroke_width=4)
        d.circle(0, 0, 10, fill=CREAM, stroke=INK, stroke_width=3)
        d.end()
        save(name + "_compass", d)
    for i in range(6):
        d = Svg(230, 200)
        region_emblem(d, i, 115, 120)
        save("ui/region_%d" % (i + 1), d)


def stage_buttons():
    for name, stops, boss in (("ui/stage_button", [(0, "#fff1a0"), (0.5, "#f5b82a"), (1, "#b8740c")], False),
                              ("ui/stage_button_boss", [(0, "#ff9a80"), (0.5, "#d2301e"), (1, "#6a1010")], True)):
        d = Svg(100, 100)
        d.rect(4, 10, 92, 88, rx=22, fill="#000000", opacity=0.25)
        d.rect(2, 2, 96, 92, rx=22, fill=INK)
        d.rect(7, 7, 86, 82, rx=18, fill=d.lin(stops))
        d.rect(14, 12, 72, 30, rx=14, fill="#ffffff", opacity=0.28)
        if boss:
            d.circle(78, 20, 14, fill="#f4ece0", stroke=INK, stroke_width=3)
            d.circle(73, 19, 3, fill=INK)
            d.circle(83, 19, 3, fill=INK)
        save(name, d)
    d = Svg(100, 100)
    d.rect(2, 2, 96, 92, rx=22, fill="#3a3632", opacity=0.78)
    d.g("translate(26 22) scale(0.75)")
    GLYPHS["lock"](d)
    d.end()
    save("ui/stage_cover", d)
    d = Svg(140, 140)
    d.rect(6, 6, 128, 128, rx=34, fill=d.rad([(0, "#fff6c0", 0), (0.7, "#ffd54a", 0.3), (0.85, "#ffd54a", 0.8),
                                              (1, "#ff9000", 0)]))
    save("ui/stage_highlight", d)
    # the endless entry: a spinning emblem on a base
    d = Svg(180, 180)
    d.circle(90, 90, 86, fill=INK)
    d.circle(90, 90, 80, fill=d.lin([(0, "#c0a0ff"), (1, "#3a1a7a")]))
    for k in range(3):
        d.g("rotate(%d 90 90)" % (k * 120))
        d.path("M90 90 C90 40 130 24 160 44 C130 44 110 60 90 90 Z", fill="#f5c542", stroke=INK, stroke_width=4,
               stroke_linejoin="round")
        d.end()
    d.circle(90, 90, 18, fill=CREAM, stroke=INK, stroke_width=5)
    save("ui/endless_emblem", d)
    d = Svg(240, 120)
    d.ellipse(120, 80, 116, 36, fill=INK)
    d.ellipse(120, 74, 110, 32, fill=d.lin([(0, "#8a6ac0"), (1, "#2a1450")]))
    d.ellipse(120, 68, 90, 20, fill="#ffffff", opacity=0.15)
    save("ui/endless_base", d)


def gifts():
    d = Svg(220, 220)
    rays(d, 110, 110, 30, 108, 14, "#fff2b0", 0.45)
    d.g("translate(30 34) scale(2.5)")
    GLYPHS["gift"](d)
    d.end()
    save("ui/gift_box", d)
    d = Svg(240, 180)
    rays(d, 120, 96, 20, 110, 14, "#fff2b0", 0.4)
    rnd = random.Random(9)
    for _ in range(14):
        coin(d, rnd.uniform(50, 190), rnd.uniform(100, 150), rnd.uniform(18, 24), 4)
    coin(d, 120, 80, 36, 5)
    sparkle(d, 190, 40, 14)
    save("ui/gift_coin", d)
    for k, (big, n) in enumerate(((False, 2), (False, 3), (True, 2), (True, 3)), start=1):
        d = Svg(240, 180)
        rays(d, 120, 96, 20, 110, 14, "#ffd0d0", 0.4)
        xs = (90, 150) if n == 2 else (70, 120, 170)
        for x in xs:
            potion(d, x, 100, 1.0 if not big else 0.9, big)
        sparkle(d, 200, 36, 14)
        save("ui/gift_potion_%d" % k, d)


def result_banners():
    for name, stops, deco in (("ui/win_banner", [(0, "#fff1a0"), (0.5, "#f5b82a"), (1, "#b8740c")], "win"),
                              ("ui/lose_banner", [(0, "#c8c0c8"), (0.5, "#7a7080"), (1, "#3a3440")], "lose")):
        d = Svg(720, 220)
        if deco == "win":
            rays(d, 360, 120, 60, 200, 18, "#fff2b0", 0.35)
        d.path("M20 90 H140 V190 H20 L56 140 Z", fill="#7a1a12" if deco == "win" else "#3a3440", stroke=INK,
               stroke_width=6, stroke_linejoin="round")
        d.path("M700 90 H580 V190 H700 L664 140 Z", fill="#7a1a12" if deco == "win" else "#3a3440", stroke=INK,
               stroke_width=6, stroke_linejoin="round")
        d.path("M100 60 H620 L606 120 L620 176 H100 L114 120 Z", fill=d.lin(stops), stroke=INK, stroke_width=7,
               stroke_linejoin="round")
        d.path("M118 76 H602", stroke="#ffffff", stroke_width=4, opacity=0.5)
        if deco == "win":
            for x, y, r in ((360, 34, 30), (290, 46, 22), (430, 46, 22)):
                d.path(star_path(x, y, r), fill="#ffd54a", stroke=INK, stroke_width=5, stroke_linejoin="round")
        else:
            d.g("translate(328 4) rotate(0)")
            d.path("M4 8 L60 52 M60 8 L4 52", stroke=INK, stroke_width=16, stroke_linecap="round")
            d.path("M4 8 L60 52 M60 8 L4 52", stroke="#e2402e", stroke_width=8, stroke_linecap="round")
            d.end()
        save(name, d)


def build():
    logo()
    backdrops()
    map_screens()
    stage_buttons()
    gifts()
    result_banners()
