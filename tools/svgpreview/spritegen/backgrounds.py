"""Six stage backgrounds, one per map region, each as far / mid / near parallax layers.
Backgrounds stay lighter and less saturated than the black fighters in the band where they
stand (roughly world y -3.2 to -0.8, layer y 630 to 870)."""
import random

from scenery import (FAR_W, FLOOR, H, MID_W, NEAR_W, bamboo, cloud, flame, grass, ground, haze, house, mix,
                     pagoda, peaks, pine, ridge, rock, roof, sky, smoke, sun, birds, light_rays, drift)
from svg import Svg, pts_path, save


def layer(w):
    return Svg(w, H)


# 0: bamboo forest at dawn -----------------------------------------------------------------
def bamboo_far():
    d = layer(FAR_W)
    sky(d, FAR_W, [(0, "#e8b9a4"), (0.45, "#f5d2b4"), (0.8, "#fbe8cf"), (1, "#f3e4c8")])
    sun(d, 1450, 560, 80, "#fff3dc", "#ffe0b0", 0.7)
    for x, y, s in ((300, 220, 1.3), (900, 160, 1.0), (1800, 260, 1.5), (2250, 140, 0.9)):
        cloud(d, x, y, s, "#fff1e4", 0.55)
    birds(d, 1100, 380, 6, "#b89a8a", random.Random(1), size=9)
    ridge(d, FAR_W, 700, 180, 1, "#d9cdb8", step=90)
    ridge(d, FAR_W, 780, 130, 2, "#c9c6ad", step=80)
    haze(d, FAR_W, 640, 900, "#fbeedd", 0, 0.8)
    save("BG/0/far", d)


def bamboo_mid():
    d = layer(MID_W)
    rnd = random.Random(10)
    for depth, (col, node, leaf) in enumerate((("#c5cdb0", "#b4bea0", "#bcc7a6"),
                                                 ("#a9b894", "#98a984", "#a2b38c"))):
        for _ in range(22 if depth == 0 else 15):
            x = rnd.uniform(0, MID_W)
            bamboo(d, x, FLOOR + 20, -20, rnd.uniform(12, 18) + depth * 5, col, node, leaf, rnd,
                   lean=rnd.uniform(-40, 40))
        haze(d, MID_W, 560, FLOOR + 20, "#f5ead6", 0.0, 0.6 - depth * 0.2)
    light_rays(d, 1800, -100, 9, 1100, "#fff6e0", 0.16, rnd, spread=1.0, base_angle=1.9)
    d.rect(0, FLOOR - 30, MID_W, 30 + 30, fill="#c2b995")
    save("BG/0/mid", d)


def bamboo_near():
    d = layer(NEAR_W)
    rnd = random.Random(20)
    for x in (120, 560, 1500, 2380, 3050, 3480):
        bamboo(d, x, FLOOR + 4, -40, rnd.uniform(24, 30), "#8ea57a", "#7d9469", "#93ab7c", rnd,
               lean=rnd.uniform(-30, 30))
    ground(d, NEAR_W, FLOOR, "#e2d3ae", "#cbb78e", "#a99470", rnd, "#b8a47c", 60)
    for _ in range(26):
        grass(d, rnd.uniform(0, NEAR_W), FLOOR + 2, rnd.uniform(26, 44), "#96a878", rnd)
    for x in (820, 1980, 2760):
        rock(d, x, FLOOR + 4, rnd.uniform(0.6, 0.9), "#b9b19a", "#a39a82")
    for _ in range(40):
        x, y = rnd.uniform(0, NEAR_W), rnd.uniform(FLOOR + 20, H - 10)
        d.g("translate(%.0f %.0f) rotate(%.0f)" % (x, y, rnd.uniform(-40, 40)))
        d.path("M-12 0 Q0 -6 12 0 Q0 6 -12 0 Z", fill=rnd.choice(("#a8b07a", "#c0a86a", "#98a06a")), opacity=0.8)
        d.end()
    for x in range(40, NEAR_W, 380):
        y = FLOOR + rnd.uniform(50, 170)
        d.ellipse(x + rnd.uniform(-80, 80), y, rnd.uniform(36, 60) * (y - FLOOR) / 110, 10 * (y - FLOOR) / 110,
                  fill="#d8c8a2", opacity=0.45)
    save("BG/0/near", d)


# 1: mountain temple ----------------------------------------------------------------------
def temple_far():
    d = layer(FAR_W)
    sky(d, FAR_W, [(0, "#9dbbd0"), (0.6, "#cfe0e6"), (1, "#eef2ee")])
    sun(d, 600, 260, 50, "#fdfbef", "#ffffff", 0.5)
    birds(d, 1700, 300, 5, "#8a9aa8", random.Random(2), size=10)
    peaks(d, FAR_W, 740, 3, "#aebccb", "#98a8ba", "#eef3f7", n=7, hmin=300, hmax=520)
    cloud(d, 500, 640, 2.2, "#f4f7f8", 0.8)
    cloud(d, 1500, 600, 2.6, "#f4f7f8", 0.75)
    cloud(d, 2200, 660, 1.8, "#f4f7f8", 0.8)
    ridge(d, FAR_W, 820, 90, 4, "#b8c5c6", step=70)
    haze(d, FAR_W, 660, 900, "#eef2ee", 0, 0.7)
    save("BG/1/far", d)


def temple_mid():
    d = layer(MID_W)
    rnd = random.Random(11)
    cliff = "#a3ada5"
    d.path(pts_path([(1150, FLOOR), (1220, 580), (1300, 490), (1480, 465), (1680, 480), (1760, 580),
                     (1840, FLOOR)]), fill=cliff)
    d.path(pts_path([(1480, 465), (1680, 480), (1760, 580), (1840, FLOOR), (1560, FLOOR), (1600, 640)]),
           fill="#98a39b")
    for y in (560, 640, 720):
        d.path("M%d %d l60 -14 l50 10" % (1260 + (y - 560) // 4, y), fill="none", stroke="#8e9890",
               stroke_width=5, stroke_linecap="round")
    pagoda(d, 1480, 472, 1.15, "#c2b8aa", "#8a7e78", tiers=4)
    for x in (1230, 1330, 1650, 1740):
        pine(d, x, 530 + rnd.uniform(-10, 30), 110, "#8d9c90")
    ridge(d, MID_W, 760, 120, 12, "#afbab1", step=80)
    for _ in range(22):
        x = rnd.uniform(0, MID_W)
        pine(d, x, FLOOR - 40 + rnd.uniform(-30, 20), rnd.uniform(130, 220), "#9aa89c")
    # a gate on the stair up the hill
    for gx in (520, 2400):
        d.rect(gx - 70, 620, 14, 220, fill="#b98c80")
        d.rect(gx + 56, 620, 14, 220, fill="#b98c80")
        roof(d, gx, 626, 110, 14, 14, "#8a7e78")
        d.rect(gx - 80, 650, 160, 12, fill="#b98c80")
    haze(d, MID_W, 560, FLOOR, "#eef2ee", 0.0, 0.55)
    d.rect(0, FLOOR - 30, MID_W, 30 + 30, fill="#b3b2a6")
    save("BG/1/mid", d)


def temple_near():
    d = layer(NEAR_W)
    rnd = random.Random(21)
    # balustrade behind the courtyard
    d.rect(0, 800, NEAR_W, 14, fill="#c9c2b4")
    d.rect(0, 852, NEAR_W, 18, fill="#bdb5a6")
    for x in range(20, NEAR_W, 90):
        d.rect(x, 800, 16, 60, fill="#b8b0a0")
    for x in (300, 1300, 2200, 3200):
        # stone lantern
        d.rect(x - 14, FLOOR - 80, 28, 80, fill="#aaa396")
        d.rect(x - 34, FLOOR - 120, 68, 42, rx=4, fill="#b8b1a3")
        d.rect(x - 18, FLOOR - 112, 36, 24, fill="#f1d9a0", opacity=0.8)
        roof(d, x, FLOOR - 120, 52, 10, 10, "#948d80")
    for x in (40, 3540):
        d.rect(x - 26, 0, 52, FLOOR, fill="#b07a6e")
        d.rect(x - 34, FLOOR - 40, 68, 40, fill="#a39c8e")
    ground(d, NEAR_W, FLOOR, "#dcd6c8", "#c3bcad", "#a69f90", rnd)
    for x in range(0, NEAR_W, 160):
        d.path("M%d %d L%d %d" % (x, FLOOR + 12, x - 60, H), stroke="#a9a293", stroke_width=4, opacity=0.5)
    for y in (930, 1010):
        d.rect(0, y, NEAR_W, 4, fill="#a9a293", opacity=0.5)
    save("BG/1/near", d)


# 2: desert fortress ----------------------------------------------------------------------
def desert_far():
    d = layer(FAR_W)
    sky(d, FAR_W, [(0, "#e7b77e"), (0.55, "#f3d5a2"), (1, "#f8e8c6")])
    sun(d, 1700, 300, 95, "#fff6e0", "#fff0c8", 0.6)
    birds(d, 800, 260, 4, "#b08860", random.Random(3), spread=220, size=16)
    for x, w, h in ((250, 300, 160), (900, 420, 210), (1550, 260, 130), (2150, 380, 190)):
        d.path(pts_path([(x - w / 2 - 60, 820), (x - w / 2, 820 - h), (x + w / 2, 820 - h),
                         (x + w / 2 + 60, 820)]), fill="#dcb88a")
    ridge(d, FAR_W, 800, 90, 5, "#e6c796", step=140)
    haze(d, FAR_W, 620, 900, "#f8e8c6", 0, 0.75)
    save("BG/2/far", d)


def desert_mid():
    d = layer(MID_W)
    rnd = random.Random(12)
    ridge(d, MID_W, 800, 80, 13, "#dfc08e", step=160)
    wall, dark, top = "#caa678", "#b08c62", "#d8b88a"
    base = 830
    d.rect(200, base - 210, 2600, 210, fill=wall)
    for x in range(200, 2800, 60):
        d.rect(x, base - 236, 34, 28, fill=wall)
    for tx in (360, 1020, 1700, 2420):
        d.rect(tx - 80, base - 380, 160, 380, fill=top)
        for x in range(tx - 80, tx + 80, 40):
            d.rect(x, base - 404, 26, 26, fill=top)
        d.rect(tx - 14, base - 330, 28, 50, rx=14, fill=dark)
        roof(d, tx, base - 404, 120, 18, 16, "#a8805a")
        d.rect(tx - 2, base - 520, 4, 90, fill="#8a6a4a")
        d.path("M%d %d L%d %d L%d %d L%d %d Z" % (tx + 2, base - 520, tx + 80, base - 505, tx + 64, base - 490,
                                                  tx + 2, base - 480), fill="#c26a4e")
    d.path("M1300 %d L1300 %d Q1360 %d 1420 %d L1420 %d Z" % (base, base - 120, base - 190, base - 120, base),
           fill=dark)
    for x in range(260, 2800, 140):
        d.rect(x, base - 150, 12, 28, fill=dark)
    haze(d, MID_W, 560, FLOOR, "#f8e8c6", 0.0, 0.5)
    for x in (200, 900, 1700, 2500):
        drift(d, x + rnd.uniform(-100, 100), FLOOR - 20, rnd.uniform(280, 420), rnd.uniform(50, 90), "#e8cc9a",
              "#dcbc88")
    d.rect(0, FLOOR - 40, MID_W, 40 + 30, fill="#e2c595")
    save("BG/2/mid", d)


def desert_near():
    d = layer(NEAR_W)
    rnd = random.Random(22)
    ground(d, NEAR_W, FLOOR, "#f1ddb4", "#e2c595", "#c9a97a", rnd)
    for _ in range(30):
        x, y = rnd.uniform(0, NEAR_W), rnd.uniform(FLOOR + 30, H - 20)
        d.path("M%.0f %.0f q40 -10 80 0 q40 10 80 0" % (x, y), fill="none", stroke="#cfb182", stroke_width=3,
               opacity=0.6)
    for x in (260, 900, 1640, 2480, 3300):
        for k in range(rnd.randint(1, 3)):
            ang = rnd.uniform(-25, 25)
            d.g("translate(%.0f %d) rotate(%.0f)" % (x + k * 26, FLOOR + 6, ang))
            d.rect(-3, -150, 6, 150, fill="#a88a66")
            d.path("M-7 -150 L0 -176 L7 -150 Z", fill="#b7aa98")
            d.end()
    for x in (600, 2100, 2900):
        rock(d, x, FLOOR + 6, rnd.uniform(0.7, 1.1), "#d2b486", "#bf9f72")
    # a torn banner on a pole
    for x in (1250, 3050):
        d.rect(x, FLOOR - 260, 8, 262, fill="#8e7256")
        d.path("M%d %d L%d %d L%d %d L%d %d L%d %d Z" % (x + 8, FLOOR - 250, x + 90, FLOOR - 236, x + 70, FLOOR - 200,
                                                         x + 88, FLOOR - 160, x + 8, FLOOR - 170), fill="#c07a62")
    save("BG/2/near", d)


# 3: snowy pass ----------------------------------------------------------------------------
def snow_far():
    d = layer(FAR_W)
    sky(d, FAR_W, [(0, "#8c9cc2"), (0.5, "#bdbfd8"), (0.85, "#e6d6e0"), (1, "#efe2e6")])
    sun(d, 1900, 640, 60, "#ffeef0", "#ffd6e0", 0.5)
    peaks(d, FAR_W, 760, 6, "#c5cbe0", "#a7afcb", "#f2f4fa", n=8, hmin=320, hmax=560)
    ridge(d, FAR_W, 820, 80, 7, "#cfd4e6", step=70)
    haze(d, FAR_W, 640, 900, "#efe6ee", 0, 0.7)
    save("BG/3/far", d)


def snow_mid():
    d = layer(MID_W)
    rnd = random.Random(13)
    ridge(d, MID_W, 740, 150, 14, "#c8cfe2", step=90)
    ridge(d, MID_W, 800, 90, 15, "#d6dcea", step=80)
    for _ in range(40):
        x = rnd.uniform(0, MID_W)
        pine(d, x, FLOOR - 30 + rnd.uniform(-40, 10), rnd.uniform(150, 260), "#8c98b0", snow="#eef2f8")
    haze(d, MID_W, 560, FLOOR, "#eceaf2", 0.0, 0.55)
    d.rect(0, FLOOR - 30, MID_W, 30 + 30, fill="#dfe4ee")
    save("BG/3/mid", d)


def snow_near():
    d = layer(NEAR_W)
    rnd = random.Random(23)
    for x in (100, 1100, 2300, 3450):
        pine(d, x, FLOOR + 6, rnd.uniform(380, 460), "#7f8ca6", snow="#eef2f8", trunk="#6f6a78")
    # fence along the path
    for x in range(1500, 2100, 70):
        d.rect(x, FLOOR - 90, 12, 92, fill="#9a8e90")
        d.rect(x - 4, FLOOR - 96, 20, 10, rx=5, fill="#f4f6fb")
    d.rect(1500, FLOOR - 70, 600, 8, fill="#a89c9e")
    for x in (300, 1300, 2000, 2900, 3400):
        drift(d, x, FLOOR + 2, rnd.uniform(120, 220), rnd.uniform(30, 50), "#f6f8fc", "#e2e8f2")
    ground(d, NEAR_W, FLOOR, "#ffffff", "#e9eef6", "#c7d0e0", rnd, "#d6dde9", 50)
    for x in (700, 2700, 3100):
        rock(d, x, FLOOR + 6, rnd.uniform(0.7, 1.0), "#9ea4b8", "#8a90a6", cap="#f4f6fb")
    save("BG/3/near", d)


# 4: burning city -------------------------------------------------------------------------
def fire_far():
    d = layer(FAR_W)
    sky(d, FAR_W, [(0, "#3e2634"), (0.45, "#7a3a34"), (0.8, "#d77a4a"), (1, "#eca06a")])
    rnd = random.Random(8)
    for x in (300, 800, 1500, 2100):
        for k in range(5):
            d.circle(x + k * 40 + rnd.uniform(-20, 20), 640 - k * 110, 80 + k * 30, fill="#5a3438",
                     opacity=0.35 - k * 0.04)
    skyline = []
    x = 0
    while x < FAR_W:
        w = rnd.uniform(80, 180)
        h = rnd.uniform(80, 220)
        house(d, x, 860, w, h, "#8a4a3e", "#7a4036")
        if rnd.random() < 0.4:
            flame(d, x + w / 2, 860 - h - 8, rnd.uniform(70, 140), "#f09050", "#ffd080", 0.8)
        x += w + rnd.uniform(0, 40)
    haze(d, FAR_W, 560, 900, "#f0a070", 0, 0.7)
    birds(d, 1200, 200, 7, "#2e1a22", random.Random(4), spread=300, size=12)
    save("BG/4/far", d)


def fire_mid():
    d = layer(MID_W)
    rnd = random.Random(14)
    for sx in (300, 900, 1500, 2200, 2700):
        smoke(d, sx, FLOOR - 300, 500, "#6a4444", 0.45, rnd)
    x = 0
    while x < MID_W:
        w = rnd.uniform(160, 300)
        h = rnd.uniform(150, 330)
        house(d, x, FLOOR - 10, w, h, "#a0604c", "#8a4c3e", window="#f7c27a")
        if rnd.random() < 0.55:
            for k in range(3):
                flame(d, x + w * (0.25 + 0.25 * k), FLOOR - 10 - h - 10, rnd.uniform(90, 170), "#f6a058",
                      "#ffe0a0", 0.9)
        x += w + rnd.uniform(10, 70)
    pagoda(d, 1500, FLOOR - 10, 1.6, "#a86a52", "#8a4c3e", tiers=4)
    flame(d, 1500, FLOOR - 430, 220, "#f6a058", "#ffe0a0", 0.85)
    haze(d, MID_W, 500, FLOOR, "#f2a877", 0.0, 0.6)
    for _ in range(70):
        d.circle(rnd.uniform(0, MID_W), rnd.uniform(80, FLOOR - 100), rnd.uniform(2, 5), fill="#ffd080",
                 opacity=rnd.uniform(0.4, 0.9))
    d.rect(0, FLOOR - 30, MID_W, 30 + 30, fill="#b88a74")
    save("BG/4/mid", d)


def fire_near():
    d = layer(NEAR_W)
    rnd = random.Random(24)
    ground(d, NEAR_W, FLOOR, "#d6b49c", "#b8927a", "#8e6c5a", rnd)
    for row, y in enumerate(range(FLOOR + 30, H, 46)):
        off = 40 if row % 2 else 0
        for x in range(-off, NEAR_W, 90):
            d.rect(x + 4, y, 80, 38, rx=12, fill="#c49e86", opacity=0.55)
    for x in (400, 1700, 2600, 3400):
        # broken cart wheel leaning on debris
        d.circle(x, FLOOR - 50, 52, fill="none", stroke="#8a6250", stroke_width=10)
        for k in range(4):
            d.g("translate(%d %d) rotate(%d)" % (x, FLOOR - 50, k * 45))
            d.rect(-50, -3, 100, 6, fill="#8a6250")
            d.end()
        flame(d, x + 70, FLOOR + 2, 90, "#f6a058", "#ffe6a8", 0.9)
    for x in (900, 2200, 3000):
        d.g("translate(%d %d) rotate(80)" % (x, FLOOR - 22))
        d.ellipse(0, 0, 26, 36, fill="#d0705a")
        d.rect(-14, -40, 28, 8, fill="#6a4a3a")
        d.end()
    save("BG/4/near", d)


# 5: demon realm --------------------------------------------------------------------------
def demon_far():
    d = layer(FAR_W)
    sky(d, FAR_W, [(0, "#2c1430"), (0.4, "#5e2040"), (0.78, "#b8607a"), (1, "#dc98a4")])
    sun(d, 1200, 330, 170, "#e8705e", "#ff7a6a", 0.45)
    d.circle(1150, 300, 40, fill="#d85e50", opacity=0.6)
    d.circle(1260, 380, 26, fill="#d85e50", opacity=0.6)
    rnd = random.Random(9)
    for x, y, s in ((300, 260, 1.0), (700, 420, 0.7), (1800, 220, 1.2), (2150, 460, 0.8)):
        d.path("M%.0f %.0f L%.0f %.0f L%.0f %.0f L%.0f %.0f L%.0f %.0f Z" % (
            x - 120 * s, y, x + 130 * s, y - 10 * s, x + 60 * s, y + 60 * s, x + 10 * s, y + 150 * s,
            x - 50 * s, y + 50 * s), fill="#6a2a48")
        for cx in (x - 60 * s, x + 80 * s):
            for k in range(8):
                d.ellipse(cx, y + 10 * s + k * 16, 5, 8, fill="none", stroke="#4a1a34", stroke_width=3)
    # a horned skull carved into the mountain
    sx, sy = 520, 560
    d.path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
        sx - 150, sy - 90, sx - 260, sy - 200, sx - 250, sy - 300, sx - 200, sy - 340,
        sx - 210, sy - 260, sx - 170, sy - 190, sx - 90, sy - 150), fill="#7a3658")
    d.path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
        sx + 150, sy - 90, sx + 260, sy - 200, sx + 250, sy - 300, sx + 200, sy - 340,
        sx + 210, sy - 260, sx + 170, sy - 190, sx + 90, sy - 150), fill="#7a3658")
    d.path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d L%d %d L%d %d Z" % (
        sx - 170, sy + 60, sx - 200, sy - 120, sx - 100, sy - 220, sx, sy - 220,
        sx + 100, sy - 220, sx + 200, sy - 120, sx + 170, sy + 60, sx + 90, sy + 240, sx - 90, sy + 240),
        fill="#84405f")
    for ex in (-70, 70):
        d.ellipse(sx + ex, sy - 40, 48, 40, fill="#4a1a34")
        d.circle(sx + ex, sy - 36, 16, fill=d.rad([(0, "#ffb0a0"), (0.5, "#ff5a4a", 0.8), (1, "#ff5a4a", 0)]))
    d.path("M%d %d L%d %d L%d %d Z" % (sx, sy + 20, sx - 24, sy + 80, sx + 24, sy + 80), fill="#4a1a34")
    for k in range(-3, 4):
        d.rect(sx + k * 30 - 12, sy + 140, 24, 40, rx=6, fill="#9a5a78")
    peaks(d, FAR_W, 800, 16, "#8a4a68", "#7a3e5c", None, n=10, hmin=200, hmax=420)
    haze(d, FAR_W, 600, 900, "#dc98a4", 0, 0.75)
    save("BG/5/far", d)


def demon_mid():
    d = layer(MID_W)
    rnd = random.Random(15)
    for _ in range(18):
        x = rnd.uniform(0, MID_W)
        h = rnd.uniform(220, 480)
        w = rnd.uniform(40, 90)
        d.path("M%.0f %d L%.0f %.0f L%.0f %.0f L%.0f %.0f L%.0f %d Z" % (
            x - w, FLOOR, x - w * 0.4, FLOOR - h * 0.6, x, FLOOR - h, x + w * 0.3, FLOOR - h * 0.55, x + w, FLOOR),
            fill="#9a5a78")
    # bone arches
    for ax in (700, 2100):
        d.path("M%d %d C%d %d %d %d %d %d L%d %d C%d %d %d %d %d %d Z" % (
            ax - 260, FLOOR, ax - 240, FLOOR - 480, ax + 240, FLOOR - 480, ax + 260, FLOOR,
            ax + 220, FLOOR, ax + 200, FLOOR - 420, ax - 200, FLOOR - 420, ax - 220, FLOOR), fill="#d8c0b8")
        p0, p1, p2, p3 = (ax - 220, FLOOR), (ax - 200, FLOOR - 420), (ax + 200, FLOOR - 420), (ax + 220, FLOOR)
        for k in range(9):
            t = 0.12 + 0.76 * k / 8.0
            u = 1 - t
            x = u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0]
            y = u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]
            d.path("M%.0f %.0f l12 4 l-10 30 Z" % (x - 8, y - 4), fill="#d8c0b8")
    ridge(d, MID_W, 820, 70, 16, "#a86884", step=100)
    haze(d, MID_W, 520, FLOOR, "#dc98a4", 0.0, 0.55)
    d.rect(0, FLOOR - 30, MID_W, 30 + 30, fill="#9c7486")
    save("BG/5/mid", d)


def demon_near():
    d = layer(NEAR_W)
    rnd = random.Random(25)
    ground(d, NEAR_W, FLOOR, "#b898a6", "#94748a", "#6e5468", rnd)
    for _ in range(16):
        x = rnd.uniform(0, NEAR_W)
        y = rnd.uniform(FLOOR + 20, H - 30)
        pts = [(x, y)]
        for k in range(4):
            x += rnd.uniform(30, 70)
            y += rnd.uniform(-20, 20)
            pts.append((x, y))
        d.path(pts_path(pts, False), fill="none", stroke="#ff9a6a", stroke_width=4, stroke_linecap="round",
               opacity=0.7)
    for x in (300, 1200, 2000, 2900, 3400):
        for k in range(rnd.randint(2, 3)):
            h = rnd.uniform(90, 200)
            bx = x + k * 40
            d.path("M%.0f %d Q%.0f %.0f %.0f %.0f Q%.0f %.0f %.0f %d Z" % (
                bx - 16, FLOOR + 4, bx - 6, FLOOR - h * 0.6, bx + rnd.uniform(-20, 20), FLOOR - h,
                bx + 8, FLOOR - h * 0.5, bx + 16, FLOOR + 4), fill="#7a5a70")
    for x in (750, 2500):
        d.rect(x - 4, FLOOR - 180, 8, 182, fill="#6e5066")
        d.circle(x, FLOOR - 190, 22, fill="#e0d0c8")
        d.circle(x - 8, FLOOR - 192, 5, fill="#5a3a50")
        d.circle(x + 8, FLOOR - 192, 5, fill="#5a3a50")
    save("BG/5/near", d)


THEMES = [
    (bamboo_far, bamboo_mid, bamboo_near),
    (temple_far, temple_mid, temple_near),
    (desert_far, desert_mid, desert_near),
    (snow_far, snow_mid, snow_near),
    (fire_far, fire_mid, fire_near),
    (demon_far, demon_mid, demon_near),
]


def build():
    for t in THEMES:
        for fn in t:
            fn()
