"""Shared pieces of the stage backgrounds: sky, ridges, trees, buildings, ground."""
import math
import random

from svg import pts_path, smooth_path

H = 1100          # every layer is 11 units tall, centred on the camera's y
FLOOR = 870       # floor line: world y = -3.2 below the camera centre
FAR_W, MID_W, NEAR_W = 2400, 3000, 3600
# Below this line far and mid layers are always covered (mid's ground strip, then the near
# ground), so they leave it empty: less to rasterise.
HIDDEN = FLOOR + 30


def mix(a, b, t):
    a = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def sky(d, w, stops):
    d.rect(0, 0, w, HIDDEN, fill=d.lin(stops))


def sun(d, x, y, r, core, halo, op=0.6):
    d.circle(x, y, r * 2.4, fill=d.rad([(0, halo, op), (0.45, halo, op * 0.35), (1, halo, 0)]))
    d.circle(x, y, r, fill=core)


def ridge(d, w, base, amp, seed, fill, step=60, sharp=False, bottom=HIDDEN, opacity=None):
    rnd = random.Random(seed)
    pts = []
    x = -step
    phase = rnd.random() * 6
    while x <= w + step:
        y = base - amp * (0.55 + 0.45 * math.sin(x / (w / 3.0) + phase)) * (0.6 + 0.4 * rnd.random())
        pts.append((x, y))
        x += step * (0.6 + 0.8 * rnd.random()) if sharp else step
    body = pts_path(pts, False) if sharp else smooth_path(pts, False)
    d.path(body + " L%d %d L%d %d Z" % (w + step, bottom, -step, bottom), fill=fill, opacity=opacity)
    return pts


def peaks(d, w, base, seed, fill, shade, snow=None, n=6, hmin=250, hmax=420):
    """Triangular mountains with a shaded side and optional snow caps."""
    rnd = random.Random(seed)
    xs = sorted(rnd.uniform(0, w) for _ in range(n))
    for x in xs:
        h = rnd.uniform(hmin, hmax)
        half = h * rnd.uniform(0.9, 1.4)
        top = (x, base - h)
        l, r = (x - half, base + 40), (x + half, base + 40)
        mid = (x + rnd.uniform(-0.15, 0.15) * half, base + 40)
        d.path(pts_path([l, (x - half * 0.3, base - h * 0.65), top, (x + half * 0.35, base - h * 0.6), r]),
               fill=fill)
        d.path(pts_path([top, (x + half * 0.35, base - h * 0.6), r, mid]), fill=shade)
        if snow:
            s = 0.28
            d.path(pts_path([top, (x + half * s * 1.1, base - h * (1 - s) + 6), (x + half * 0.12, base - h * 0.78),
                             (x - half * 0.05, base - h * 0.74), (x - half * s, base - h * (1 - s) + 10)]),
                   fill=snow)


def haze(d, w, y0, y1, colour, op_top, op_bottom):
    d.rect(0, y0, w, y1 - y0, fill=d.lin([(0, colour, op_top), (1, colour, op_bottom)]))


def cloud(d, x, y, s, colour, op):
    d.g("translate(%s %s) scale(%s)" % (x, y, s), opacity=op)
    d.path("M-120 20 C-130 -5 -95 -18 -75 -8 C-70 -35 -30 -42 -12 -22 C0 -48 50 -45 58 -15 C80 -28 118 -15 "
           "112 12 C130 18 126 34 104 34 L-108 34 C-128 34 -134 24 -120 20 Z", fill=colour)
    d.end()


def bamboo(d, x, base, top, width, colour, node, leaf, rnd, lean=0.0):
    d.path("M%s %s L%s %s L%s %s L%s %s Z" % (x - width / 2, base, x - width / 2 + lean, top,
                                              x + width / 2 + lean, top, x + width / 2, base), fill=colour)
    y = base - rnd.uniform(60, 110)
    while y > top + 30:
        t = (base - y) / max(1, base - top)
        cx = x + lean * t
        d.rect(cx - width / 2 - 1.5, y - 3, width + 3, 6, rx=3, fill=node)
        if rnd.random() < 0.45:
            side = rnd.choice((-1, 1))
            for k in range(rnd.randint(2, 3)):
                ang = side * (0.35 + 0.25 * k) + rnd.uniform(-0.1, 0.1)
                ln = rnd.uniform(50, 85)
                ex, ey = cx + side * ln * math.cos(ang * 0.6), y - 10 + ln * math.sin(abs(ang)) * 0.5 - 10 * k
                d.path("M%.0f %.0f Q%.0f %.0f %.0f %.0f Q%.0f %.0f %.0f %.0f Z" % (
                    cx, y - 2, (cx + ex) / 2, ey - 16, ex, ey, (cx + ex) / 2, ey + 4, cx, y - 2), fill=leaf)
        y -= rnd.uniform(80, 130)


def pine(d, x, base, h, colour, snow=None, trunk=None):
    w = h * 0.42
    if trunk:
        d.rect(x - h * 0.03, base - h * 0.18, h * 0.06, h * 0.18, fill=trunk)
    for i in range(4):
        t0 = base - h * 0.12 - i * h * 0.2
        ww = w * (1 - i * 0.2)
        d.path("M%.0f %.0f L%.0f %.0f L%.0f %.0f Z" % (x - ww, t0, x, t0 - h * 0.36, x + ww, t0), fill=colour)
        if snow:
            d.path("M%.0f %.0f L%.0f %.0f L%.0f %.0f Q%.0f %.0f %.0f %.0f Z" % (
                x - ww * 0.45, t0 - h * 0.2, x, t0 - h * 0.36, x + ww * 0.5, t0 - h * 0.19, x, t0 - h * 0.14,
                x - ww * 0.45, t0 - h * 0.2), fill=snow)


def roof(d, cx, y, half, lift, thick, fill):
    """Curved Chinese roof whose eaves sweep up at the ends; y is the eave line."""
    d.path("M%.0f %.0f Q%.0f %.0f %.0f %.0f L%.0f %.0f Q%.0f %.0f %.0f %.0f Q%.0f %.0f %.0f %.0f "
           "L%.0f %.0f Q%.0f %.0f %.0f %.0f Z" % (
               cx - half, y - lift, cx - half * 0.5, y - thick * 0.4, cx - half * 0.22, y - thick * 2.2,
               cx + half * 0.22, y - thick * 2.2, cx + half * 0.5, y - thick * 0.4, cx + half, y - lift,
               cx + half * 0.75, y + thick * 0.35, cx + half * 0.55, y + thick * 0.35,
               cx - half * 0.55, y + thick * 0.35, cx - half * 0.75, y + thick * 0.35, cx - half, y - lift),
           fill=fill)


def pagoda(d, cx, base, s, wall, roof_c, tiers=4):
    y = base
    for i in range(tiers):
        hw = (70 - i * 11) * s
        hh = 46 * s
        d.rect(cx - hw * 0.7, y - hh, hw * 1.4, hh, fill=wall)
        roof(d, cx, y - hh, hw * 1.3, 24 * s, 9 * s, roof_c)
        y -= hh + 10 * s
    d.rect(cx - 3 * s, y - 40 * s, 6 * s, 42 * s, fill=roof_c)


def house(d, x, base, w, h, wall, roof_c, window=None):
    d.rect(x, base - h, w, h, fill=wall)
    roof(d, x + w / 2, base - h, w * 0.68, 14, 14, roof_c)
    if window:
        for wx in range(int(x + 14), int(x + w - 24), 34):
            d.rect(wx, base - h * 0.7, 18, h * 0.34, fill=window)


def flame(d, x, base, h, outer, inner, op=1.0, seed=0):
    """A fire of several licking tongues: an outer shape and a brighter core."""
    rnd = random.Random(seed * 7919 + int(x))
    for colour, k in ((outer, 1.0), (inner, 0.55)):
        w = h * 0.55 * k
        n = 4
        xs = [x - w + 2 * w * i / n for i in range(n + 1)]
        dpath = ["M%.0f %.0f" % (x - w, base)]
        for i in range(n):
            tip_x = (xs[i] + xs[i + 1]) / 2 + rnd.uniform(-0.15, 0.15) * w
            centre = 1 - abs((tip_x - x) / w)
            tip_h = h * k * (0.45 + 0.55 * centre) * rnd.uniform(0.8, 1.05)
            dpath.append("Q%.0f %.0f %.0f %.0f" % (xs[i] - w * 0.05, base - tip_h * 0.55, tip_x, base - tip_h))
            valley = base - tip_h * rnd.uniform(0.25, 0.4) if i < n - 1 else base
            dpath.append("Q%.0f %.0f %.0f %.0f" % (xs[i + 1] + w * 0.02, base - tip_h * 0.5, xs[i + 1], valley))
        dpath.append("Z")
        d.path(" ".join(dpath), fill=colour, opacity=op)


def smoke(d, x, base, h, colour, op, rnd):
    for k in range(6):
        t = k / 5.0
        d.circle(x + rnd.uniform(-20, 20) + t * h * 0.25, base - t * h, 40 + t * h * 0.25, fill=colour,
                 opacity=op * (1 - t * 0.6))


def ground(d, w, top, lip, body, deep, rnd, speck=None, n_speck=0):
    """The floor band from the floor line to the bottom: a bright lip where feet stand."""
    d.rect(0, FLOOR, w, H - FLOOR, fill=d.lin([(0, body), (1, deep)]))
    d.rect(0, FLOOR - 6, w, 12, fill=lip)
    d.rect(0, FLOOR + 6, w, 5, fill=deep, opacity=0.35)
    if speck:
        for _ in range(n_speck):
            x = rnd.uniform(0, w)
            y = rnd.uniform(FLOOR + 24, H - 10)
            r = rnd.uniform(3, 10) * (0.6 + (y - FLOOR) / (H - FLOOR))
            d.ellipse(x, y, r * 2.2, r * 0.7, fill=speck, opacity=0.55)


def grass(d, x, base, h, colour, rnd):
    blades = []
    for k in range(rnd.randint(4, 7)):
        dx = rnd.uniform(-14, 14)
        lean = rnd.uniform(-12, 12)
        hh = h * rnd.uniform(0.6, 1.0)
        blades.append("M%.0f %.0f Q%.0f %.0f %.0f %.0f Q%.0f %.0f %.0f %.0f Z" % (
            x + dx - 3, base, x + dx + lean * 0.3, base - hh * 0.6, x + dx + lean, base - hh,
            x + dx + lean * 0.2 + 2, base - hh * 0.5, x + dx + 3, base))
    d.path(" ".join(blades), fill=colour)


def rock(d, x, base, s, fill, shade, cap=None):
    d.path("M%.0f %.0f C%.0f %.0f %.0f %.0f %.0f %.0f C%.0f %.0f %.0f %.0f %.0f %.0f Z" % (
        x - 40 * s, base, x - 44 * s, base - 30 * s, x - 16 * s, base - 50 * s, x + 6 * s, base - 46 * s,
        x + 30 * s, base - 44 * s, x + 46 * s, base - 20 * s, x + 42 * s, base), fill=fill)
    d.path("M%.0f %.0f C%.0f %.0f %.0f %.0f %.0f %.0f L%.0f %.0f Z" % (
        x + 6 * s, base - 46 * s, x + 30 * s, base - 44 * s, x + 46 * s, base - 20 * s, x + 42 * s, base,
        x + 8 * s, base), fill=shade)
    if cap:
        d.path("M%.0f %.0f C%.0f %.0f %.0f %.0f %.0f %.0f C%.0f %.0f %.0f %.0f %.0f %.0f Z" % (
            x - 34 * s, base - 30 * s, x - 20 * s, base - 52 * s, x + 24 * s, base - 54 * s, x + 40 * s,
            base - 26 * s, x + 20 * s, base - 34 * s, x - 10 * s, base - 38 * s, x - 34 * s, base - 30 * s),
            fill=cap)


def birds(d, x, y, n, colour, rnd, spread=160, size=10):
    for _ in range(n):
        bx, by = x + rnd.uniform(-spread, spread), y + rnd.uniform(-spread * 0.3, spread * 0.3)
        s = size * rnd.uniform(0.7, 1.2)
        d.path("M%.0f %.0f Q%.0f %.0f %.0f %.0f Q%.0f %.0f %.0f %.0f" % (
            bx - s, by - s * 0.3, bx - s * 0.5, by - s * 0.6, bx, by, bx + s * 0.5, by - s * 0.6, bx + s, by - s * 0.3),
            fill="none", stroke=colour, stroke_width=max(2, s * 0.25), stroke_linecap="round")


def light_rays(d, x, y, n, length, colour, op, rnd, spread=0.9, base_angle=1.75):
    import math as _m
    for _ in range(n):
        a = base_angle + rnd.uniform(-spread / 2, spread / 2)
        w = rnd.uniform(0.02, 0.05)
        d.path("M%.0f %.0f L%.0f %.0f L%.0f %.0f Z" % (
            x, y, x + length * _m.cos(a - w), y + length * _m.sin(a - w),
            x + length * _m.cos(a + w), y + length * _m.sin(a + w)),
            fill=d.lin([(0, colour, op), (1, colour, 0)], 0, 0, 0, 1) if False else colour, opacity=op)


def drift(d, x, base, w, h, fill, shade=None):
    d.path("M%.0f %.0f C%.0f %.0f %.0f %.0f %.0f %.0f Z" % (x - w, base, x - w * 0.5, base - h, x + w * 0.5,
                                                           base - h, x + w, base), fill=fill)
    if shade:
        d.path("M%.0f %.0f C%.0f %.0f %.0f %.0f %.0f %.0f Z" % (x, base, x + w * 0.3, base - h * 0.8, x + w * 0.6,
                                                               base - h * 0.5, x + w, base), fill=shade)
