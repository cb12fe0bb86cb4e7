"""Effect sprites, drawn in the world (100 px = 1 unit) unless noted: sparks, blood, trails,
bursts, rings, buff icons, coins, pickups, explosions, projectiles and weather particles."""
import math
import random

from glyphs import star_path
from items import coin, rays, sparkle
from svg import INK, Svg, save


def burst(d, cx, cy, r, n, colour, op, rnd, inner=0.25):
    for i in range(n):
        a = 2 * math.pi * i / n + rnd.uniform(-0.15, 0.15)
        ln = r * rnd.uniform(0.6, 1.0)
        w = 0.12 + rnd.uniform(0, 0.08)
        d.path("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (
            cx + r * inner * math.cos(a - w), cy + r * inner * math.sin(a - w),
            cx + ln * math.cos(a), cy + ln * math.sin(a),
            cx + r * inner * math.cos(a + w), cy + r * inner * math.sin(a + w)), fill=colour, opacity=op)


def hit_sparks():
    for k, seed in ((1, 3), (2, 7)):
        rnd = random.Random(seed)
        d = Svg(140, 140)
        d.circle(70, 70, 64, fill=d.rad([(0, "#fff6c0", 0.9), (0.4, "#ffb030", 0.45), (1, "#ff6000", 0)]))
        burst(d, 70, 70, 66 if k == 1 else 58, 9, "#ffd54a", 0.95, rnd)
        burst(d, 70, 70, 44 if k == 1 else 52, 7, "#ffffff", 1.0, rnd)
        d.path(star_path(70, 70, 24 if k == 1 else 18, 0.35, 4), fill="#ffffff")
        save("fx/hit_spark_%d" % k, d)
    d = Svg(200, 200)
    d.g("translate(100 100) rotate(-20)")
    for a in (0, 90):
        d.g("rotate(%d)" % a)
        d.path("M-92 -6 L0 -14 L92 -6 L92 6 L0 14 L-92 6 Z", fill="#ffffff")
        d.path("M-96 -2 L0 -5 L96 -2 L96 2 L0 5 L-96 2 Z", fill="#fff6c0")
        d.end()
    d.end()
    d.circle(100, 100, 40, fill=d.rad([(0, "#ffffff", 0.9), (1, "#ffd54a", 0)]))
    save("fx/slash_cross", d)


def blood():
    # "from the right": the blow comes from the right, so the spray flies off to the left
    for name, flip in (("fx/blood_right", 1), ("fx/blood_left", -1)):
        rnd = random.Random(11)
        d = Svg(200, 130)
        d.g("translate(160 65) scale(%d 1)" % flip if flip == 1 else "translate(40 65) scale(-1 1)")
        for _ in range(9):
            a = math.radians(180 + rnd.uniform(-38, 38))
            ln = rnd.uniform(60, 140)
            w = rnd.uniform(4, 9)
            ex, ey = ln * math.cos(a), ln * math.sin(a)
            nx, ny = -math.sin(a) * w, math.cos(a) * w
            col = rnd.choice(("#9a0f1c", "#c01e2a"))
            d.path("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (
                nx * 0.3, ny * 0.3, -nx * 0.3, -ny * 0.3, ex - nx, ey - ny, ex + nx, ey + ny), fill=col)
            d.circle(ex, ey, w, fill=col)
        for _ in range(16):
            a = math.radians(180 + rnd.uniform(-50, 50))
            ln = rnd.uniform(30, 150)
            d.circle(ln * math.cos(a), ln * math.sin(a), rnd.uniform(2, 6) * (1.3 - ln / 200),
                     fill=rnd.choice(("#9a0f1c", "#c01e2a", "#d42a34")))
        d.circle(0, 0, 14, fill="#d42a34")
        d.circle(-4, -3, 6, fill="#ff6a6a", opacity=0.6)
        d.end()
        save(name, d)


def trails():
    d = Svg(256, 32)
    d.rect(0, 0, 256, 32, fill=d.lin([(0, "#ffffff", 0), (0.7, "#ffffff", 0.6), (1, "#ffffff", 0.95)], 0, 0, 1, 0))
    d.rect(0, 12, 256, 8, fill=d.lin([(0, "#ffffff", 0), (1, "#ffffff", 1)], 0, 0, 1, 0))
    save("fx/swing_trail", d)
    for name, c1, c2 in (("fx/swing_arc", "#ffffff", "#bfe6ff"), ("fx/swing_arc_gold", "#fff6c0", "#ffb030")):
        d = Svg(260, 180)
        d.path("M20 150 C40 40 160 0 250 40 C170 26 80 60 40 160 Z", fill=c2, opacity=0.55)
        d.path("M30 152 C56 60 160 18 246 40 C160 40 90 80 44 158 Z", fill=c1, opacity=0.9)
        save(name, d)
    d = Svg(120, 60)
    d.ellipse(60, 30, 56, 14, fill=d.rad([(0, "#000000", 0.45), (1, "#000000", 0)]))
    save("fx/shadow", d)
    rnd = random.Random(5)
    d = Svg(120, 70)
    for _ in range(7):
        x, y, r = rnd.uniform(20, 100), rnd.uniform(30, 52), rnd.uniform(10, 20)
        d.circle(x, y, r, fill="#d8ccb8", opacity=0.7)
    save("fx/dust", d)


def levelup():
    rnd = random.Random(2)
    d = Svg(320, 320)
    d.circle(160, 160, 156, fill=d.rad([(0, "#fff6c0", 0.8), (0.5, "#ffc928", 0.35), (1, "#ff9000", 0)]))
    rays(d, 160, 160, 40, 156, 16, "#fff2b0", 0.5)
    d.circle(160, 160, 96, fill="none", stroke="#ffd54a", stroke_width=10, opacity=0.9)
    d.circle(160, 160, 96, fill="none", stroke="#ffffff", stroke_width=3)
    for x, y, s in ((160, 120, 1.3), (110, 170, 0.8), (210, 170, 0.8)):
        d.g("translate(%d %d) scale(%.1f)" % (x, y, s))
        d.path("M0 -34 L28 -4 H12 V30 H-12 V-4 H-28 Z", fill=d.lin([(0, "#fff6c0"), (1, "#ffb020")]), stroke=INK,
               stroke_width=4, stroke_linejoin="round")
        d.end()
    for _ in range(8):
        sparkle(d, rnd.uniform(40, 280), rnd.uniform(40, 280), rnd.uniform(6, 12))
    save("fx/levelup_burst", d)


def heal():
    rnd = random.Random(4)
    d = Svg(220, 260)
    d.ellipse(110, 200, 100, 40, fill=d.rad([(0, "#9dff8a", 0.8), (1, "#3ad05a", 0)]))
    d.ellipse(110, 130, 86, 120, fill=d.rad([(0, "#d8ffd0", 0.55), (0.6, "#7af08a", 0.3), (1, "#3ad05a", 0)]))
    for _ in range(7):
        x, y, s = rnd.uniform(40, 180), rnd.uniform(30, 190), rnd.uniform(0.5, 1.0)
        d.g("translate(%.0f %.0f) scale(%.2f)" % (x, y, s))
        d.path("M-6 -18 H6 V-6 H18 V6 H6 V18 H-6 V6 H-18 V-6 H-6 Z", fill="#eaffea", stroke="#2a9a40", stroke_width=3)
        d.end()
    save("fx/heal_glow", d)


def badge_icon(d, cx, cy, r, stops, kind, sw=5):
    d.circle(cx, cy, r, fill=INK)
    d.circle(cx, cy, r - sw, fill=d.lin(stops))
    d.ellipse(cx, cy - r * 0.45, r * 0.62, r * 0.3, fill="#ffffff", opacity=0.25)
    s = r / 32.0
    d.g("translate(%.1f %.1f) scale(%.3f)" % (cx, cy, s))
    if kind == "attack":
        d.g("rotate(-45)")
        d.path("M-4 -24 L0 -28 L4 -24 L4 8 L-4 8 Z", fill="#f4f8fc", stroke=INK, stroke_width=3)
        d.rect(-12, 8, 24, 5, fill="#ffd54a", stroke=INK, stroke_width=3)
        d.rect(-3, 13, 6, 11, fill="#8a5a32", stroke=INK, stroke_width=3)
        d.end()
    else:
        d.path("M0 -24 L20 -16 C20 4 12 18 0 24 C-12 18 -20 4 -20 -16 Z", fill="#f4f8fc", stroke=INK, stroke_width=3,
               stroke_linejoin="round")
        d.path("M0 -16 L12 -11 C12 2 7 11 0 15 Z", fill="#8fc8f0")
    d.end()


ATT = [(0, "#ff9a70"), (0.5, "#e5302a"), (1, "#8a1010")]
DEF = [(0, "#9fe0ff"), (0.5, "#3c9fe2"), (1, "#123a66")]


def buffs():
    for kind, stops, glow in (("attack", ATT, "#ff5a3a"), ("defense", DEF, "#4ab0ff")):
        d = Svg(64, 64)
        badge_icon(d, 32, 32, 30, stops, kind)
        save("fx/buff_icon_%s" % kind, d)
        # the short effect when a buff starts: a ring with the icon
        d = Svg(240, 240)
        d.circle(120, 120, 116, fill=d.rad([(0, glow, 0), (0.6, glow, 0.15), (0.8, glow, 0.6), (1, glow, 0)]))
        d.circle(120, 120, 92, fill="none", stroke="#ffffff", stroke_width=5, opacity=0.9)
        rays(d, 120, 120, 70, 118, 12, "#ffffff", 0.45)
        badge_icon(d, 120, 120, 46, stops, kind, 6)
        save("fx/buff_ring_%s" % kind, d)
        # the dropped pickup: a glowing orb, about half a unit
        d = Svg(72, 72)
        d.circle(36, 36, 35, fill=d.rad([(0, glow, 0.7), (0.6, glow, 0.3), (1, glow, 0)]))
        badge_icon(d, 36, 36, 24, stops, kind, 4)
        sparkle(d, 58, 14, 7)
        save("fx/pickup_%s" % kind, d)


def coins():
    d = Svg(44, 44)
    coin(d, 22, 22, 18, 3.5)
    save("fx/coin", d)
    d = Svg(44, 44)
    coin(d, 22, 22, 18, 3.5)
    sparkle(d, 30, 12, 11)
    sparkle(d, 12, 30, 5, op=0.85)
    save("fx/coin_sparkle", d)
    d = Svg(44, 44)
    d.ellipse(22, 22, 7, 18, fill=d.lin([(0, "#fff3a0"), (0.5, "#ffc928"), (1, "#c97a0a")], 0, 0, 1, 0), stroke=INK,
              stroke_width=3.5)
    save("fx/coin_edge", d)
    # the bonus shown after an in-stage advert (UI space)
    d = Svg(280, 180)
    rays(d, 140, 96, 20, 100, 14, "#fff2b0", 0.5)
    rnd = random.Random(6)
    for _ in range(12):
        coin(d, rnd.uniform(70, 210), rnd.uniform(90, 150), rnd.uniform(16, 22), 3.5)
    coin(d, 140, 82, 34, 5)
    sparkle(d, 200, 50, 14)
    save("fx/gold_bonus", d)


def explosions():
    for k in range(1, 5):
        rnd = random.Random(20 + k)
        d = Svg(260, 260)
        t = k / 4.0
        r = 50 + 70 * t
        if k < 4:
            d.circle(130, 130, r * 1.15, fill=d.rad([(0, "#fffbe0", 1), (0.35, "#ffd54a", 0.95), (0.7, "#ff7a1a", 0.8),
                                                     (1, "#c0301a", 0)]))
            burst(d, 130, 130, r * 1.05, 10, "#ffb030", 0.85, rnd, 0.4)
        for _ in range(6 + 2 * k):
            a = rnd.uniform(0, 2 * math.pi)
            dist = r * rnd.uniform(0.3, 0.9)
            rr = rnd.uniform(16, 30) * (0.6 + t)
            col = "#6a5a52" if k >= 3 else "#ff9a40"
            d.circle(130 + dist * math.cos(a), 130 + dist * math.sin(a), rr, fill=col,
                     opacity=0.8 - 0.15 * k if k >= 3 else 0.6)
        if k == 1:
            d.circle(130, 130, 40, fill="#ffffff")
        save("fx/explosion_%d" % k, d)


def projectiles():
    d = Svg(64, 64)
    d.circle(32, 32, 31, fill=d.rad([(0, "#ffffff", 1), (0.3, "#ff9aff", 0.9), (0.7, "#b030e0", 0.5),
                                     (1, "#6010a0", 0)]))
    d.circle(32, 32, 10, fill="#ffffff")
    save("fx/boss_bullet", d)
    d = Svg(70, 80)
    d.circle(35, 48, 28, fill=d.rad([(0, "#6a6a72"), (1, "#1e1e24")], 0.35, 0.35, 0.8), stroke=INK, stroke_width=4)
    d.rect(27, 14, 16, 10, rx=3, fill="#8a7a62", stroke=INK, stroke_width=3)
    d.path("M35 14 Q40 4 50 6", fill="none", stroke="#8a6a4a", stroke_width=4, stroke_linecap="round")
    d.circle(52, 6, 5, fill="#ffd54a")
    d.ellipse(26, 40, 7, 4, fill="#ffffff", opacity=0.4)
    save("fx/bomb", d)
    d = Svg(140, 90)
    d.path("M130 45 C110 10 60 4 10 30 C40 34 30 40 4 45 C30 50 40 56 10 60 C60 86 110 80 130 45 Z",
           fill=d.lin([(0, "#ffd54a", 0.2), (0.6, "#ff8a1a", 0.8), (1, "#ff4a0a")], 0, 0, 1, 0))
    d.circle(108, 45, 26, fill=d.rad([(0, "#ffffff"), (0.4, "#ffe08a"), (1, "#ff6a1a")]))
    save("fx/fireball", d)
    d = Svg(256, 48)
    d.rect(0, 0, 256, 48, fill=d.lin([(0, "#ff3a6a", 0), (0.5, "#ff3a6a", 0.6), (1, "#ff3a6a", 0)]))
    d.rect(0, 16, 256, 16, fill=d.lin([(0, "#ffe0ea", 0.6), (0.5, "#ffffff"), (1, "#ffe0ea", 0.6)]))
    save("fx/laser_beam", d)
    d = Svg(256, 12)
    d.rect(0, 4, 256, 4, fill="#ff3a3a", opacity=0.6)
    save("fx/laser_aim", d)
    rnd = random.Random(8)
    d = Svg(160, 160)
    d.circle(80, 80, 78, fill=d.rad([(0, "#ffffff", 1), (0.3, "#ffb0c8", 0.8), (1, "#ff3a6a", 0)]))
    burst(d, 80, 80, 76, 10, "#ffffff", 0.8, rnd)
    save("fx/beam_impact", d)


def weather():
    d = Svg(8, 44)
    d.rect(2, 0, 4, 44, rx=2, fill=d.lin([(0, "#dfe9f5", 0), (1, "#eef4fb", 0.85)]))
    save("fx/raindrop", d)
    d = Svg(28, 28)
    for a in (0, 60, 120):
        d.g("rotate(%d 14 14)" % a)
        d.path("M14 2 V26 M10 5 L14 9 L18 5 M10 23 L14 19 L18 23", fill="none", stroke="#ffffff", stroke_width=2.6,
               stroke_linecap="round", stroke_linejoin="round")
        d.end()
    d.circle(14, 14, 3, fill="#ffffff")
    save("fx/snowflake", d)
    d = Svg(34, 22)
    d.path("M2 11 C8 0 24 -1 32 11 C24 22 8 22 2 11 Z", fill=d.lin([(0, "#c8d86a"), (1, "#7a9a3a")]), stroke="#5a6a2a",
           stroke_width=1.5)
    d.path("M2 11 L30 11", stroke="#5a6a2a", stroke_width=1.5)
    save("fx/leaf", d)
    d = Svg(18, 18)
    d.circle(9, 9, 8.5, fill=d.rad([(0, "#fff4c0", 1), (0.4, "#ffb030", 0.9), (1, "#ff5a10", 0)]))
    save("fx/ember", d)
    d = Svg(34, 22)
    d.path("M2 11 C8 0 24 -1 32 11 C24 22 8 22 2 11 Z", fill=d.lin([(0, "#ffd0e0"), (1, "#f49ab8")]))
    save("fx/petal", d)


def banner():
    # stage-start banner (UI space): a wide ink brush stroke with a red seal; text goes on top
    rnd = random.Random(3)
    d = Svg(960, 200)
    top, bot = [], []
    for i in range(31):
        t = i / 30.0
        x = 30 + t * 900
        taper = min(1.0, t / 0.12) * (1.0 if t < 0.92 else 0.85)
        half = 58 * taper + 2
        top.append((x, 100 - half + rnd.uniform(-5, 5)))
        bot.append((x, 100 + half + rnd.uniform(-5, 5)))
    path = "M" + " L".join("%.0f %.0f" % p for p in top) + " L" + " L".join(
        "%.0f %.0f" % p for p in reversed(bot)) + " Z"
    d.path(path, fill="#14100c", opacity=0.9)
    # dry-brush streaks trailing off the left end and a few flecks
    for k in range(7):
        y = 58 + k * 14 + rnd.uniform(-3, 3)
        x0 = rnd.uniform(40, 120)
        d.path("M%.0f %.0f L%.0f %.0f" % (x0, y, x0 - rnd.uniform(30, 70), y + rnd.uniform(-3, 3)), stroke="#14100c",
               stroke_width=rnd.uniform(3, 7), stroke_linecap="round", opacity=0.8)
    for _ in range(8):
        d.circle(rnd.uniform(900, 950), rnd.uniform(40, 160), rnd.uniform(2, 6), fill="#14100c", opacity=0.85)
    for y in (62, 138):
        d.path("M140 %d H840" % y, stroke="#f5c542", stroke_width=3, opacity=0.75, stroke_linecap="round")
    d.rect(852, 70, 60, 60, rx=8, fill="#c62828", stroke="#f5c542", stroke_width=3)
    d.rect(864, 82, 36, 36, fill="none", stroke="#ffd0c0", stroke_width=3)
    d.path("M872 92 H892 M882 92 V110 M872 104 H892", stroke="#ffd0c0", stroke_width=3, stroke_linecap="round")
    save("fx/stage_banner", d)


def build():
    hit_sparks()
    blood()
    trails()
    levelup()
    heal()
    buffs()
    coins()
    explosions()
    projectiles()
    weather()
    banner()
