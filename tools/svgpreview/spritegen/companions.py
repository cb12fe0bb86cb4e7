"""Frames for the companions (world space, 100 px = 1 unit): the coin dog's walk and run,
the fairy's wing beats and the background frog. Art faces left; the game mirrors it."""
import math

from svg import INK, Svg, save

FUR = ("#f3b25a", "#c06a22")


def leg(d, x, y, ang, ln, w=7):
    ex, ey = x + ln * math.sin(math.radians(ang)), y + ln * math.cos(math.radians(ang))
    d.path("M%.1f %.1f L%.1f %.1f" % (x, y, ex, ey), stroke=INK, stroke_width=w + 5, stroke_linecap="round")
    d.path("M%.1f %.1f L%.1f %.1f" % (x, y, ex, ey), stroke="#e39a48", stroke_width=w, stroke_linecap="round")


def dog_frame(name, legs, bob, stretch=1.0):
    d = Svg(110, 80)
    d.ellipse(55, 74, 36, 5, fill="#000000", opacity=0.25)
    fur = d.lin([(0, FUR[0]), (1, FUR[1])])
    y = 38 + bob
    # far legs first, darker
    for (x, a) in legs[2:]:
        leg(d, x, y + 8, a, 24)
    # curled tail
    d.path("M82 %.1f C98 %.1f 100 %.1f 88 %.1f" % (y - 2, y - 8, y - 22, y - 20), fill="none", stroke=INK,
           stroke_width=12, stroke_linecap="round")
    d.path("M82 %.1f C98 %.1f 100 %.1f 88 %.1f" % (y - 2, y - 8, y - 22, y - 20), fill="none", stroke="#e89a48",
           stroke_width=6, stroke_linecap="round")
    d.ellipse(58, y + 2, 28 * stretch, 15, fill=fur, stroke=INK, stroke_width=4)
    d.ellipse(52, y + 8, 16 * stretch, 6, fill="#fff2dc")
    for (x, a) in legs[:2]:
        leg(d, x, y + 8, a, 24)
    # head
    hx, hy = 28 - (stretch - 1) * 20, y - 14
    d.path("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (hx + 4, hy - 10, hx + 12, hy - 30, hx + 18, hy - 8), fill=fur,
           stroke=INK, stroke_width=4, stroke_linejoin="round")
    d.ellipse(hx + 4, hy, 17, 14, fill=fur, stroke=INK, stroke_width=4)
    d.path("M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f Z" % (hx - 14, hy + 2, hx - 16, hy + 12, hx, hy + 14, hx + 4,
                                                           hy + 6), fill="#fff2dc", stroke=INK, stroke_width=3)
    d.circle(hx - 14, hy + 2, 3.5, fill=INK)
    d.circle(hx - 1, hy - 3, 3, fill=INK)
    d.circle(hx - 0.2, hy - 4, 1, fill="#ffffff")
    d.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (hx + 6, hy + 10, hx + 14, hy + 14, hx + 18, hy + 8), fill="none",
           stroke="#c62828", stroke_width=4, stroke_linecap="round")
    save(name, d)


def dogs():
    walk = [
        [(40, 18), (72, -14), (46, -10), (78, 14)],
        [(40, 0), (72, 4), (46, 6), (78, -4)],
        [(40, -16), (72, 16), (46, 14), (78, -14)],
        [(40, 0), (72, 4), (46, 6), (78, -4)],
    ]
    for i, legs in enumerate(walk):
        dog_frame("companions/dog_walk_%d" % (i + 1), legs, [0, -1.5, 0, -1.5][i])
    run = [
        [(38, 40), (76, -40), (44, 34), (80, -34)],
        [(40, 10), (72, 10), (46, 12), (78, 6)],
        [(40, -36), (70, 40), (46, -30), (76, 34)],
        [(40, -10), (72, -6), (46, -4), (78, -10)],
    ]
    for i, legs in enumerate(run):
        dog_frame("companions/dog_run_%d" % (i + 1), legs, [0, -5, -2, -4][i], [1.08, 1.0, 1.06, 1.0][i])


def fairies():
    for i, wing in enumerate((-38, -8, 18)):
        d = Svg(80, 80)
        d.circle(40, 42, 36, fill=d.rad([(0, "#fffbe0", 0.9), (0.35, "#9fffd8", 0.45), (1, "#5fe0c0", 0)]))
        for side in (1, -1):
            d.g("translate(44 36) scale(%d 1) rotate(%d)" % (side, wing))
            d.path("M0 0 C6 -26 26 -30 26 -14 C26 -4 12 2 0 0 Z", fill="#c8fff0", opacity=0.8, stroke="#3aa08a",
                   stroke_width=2)
            d.path("M0 2 C10 4 20 12 14 20 C8 24 2 14 0 2 Z", fill="#c8fff0", opacity=0.7, stroke="#3aa08a",
                   stroke_width=2)
            d.end()
        d.path("M40 46 C34 50 34 62 40 66 C46 62 46 50 40 46 Z", fill="#ff8ac8", stroke=INK, stroke_width=2.5)
        d.circle(40, 38, 8, fill="#ffe0c8", stroke=INK, stroke_width=2.5)
        d.path("M32 36 C32 26 48 26 48 36 C44 32 36 32 32 36 Z", fill="#ffd54a", stroke=INK, stroke_width=2)
        d.circle(37, 39, 1.5, fill=INK)
        d.path("M22 64 l3 -3 l3 3 l-3 3 Z M58 20 l3 -3 l3 3 l-3 3 Z", fill="#ffffff", opacity=0.9)
        save("companions/fairy_%d" % (i + 1), d)


def frogs():
    for i, hop in enumerate((0, 1)):
        d = Svg(60, 50)
        d.ellipse(30, 46, 20, 3, fill="#000000", opacity=0.2)
        body = d.lin([(0, "#9ad86a"), (1, "#4a8a2a")])
        y = 32 - hop * 10
        if hop:
            d.path("M16 %d L4 %d M44 %d L56 %d" % (y + 6, y + 14, y + 6, y + 14), stroke=INK, stroke_width=7,
                   stroke_linecap="round")
            d.path("M16 %d L4 %d M44 %d L56 %d" % (y + 6, y + 14, y + 6, y + 14), stroke="#6aaa3a", stroke_width=3,
                   stroke_linecap="round")
        else:
            d.ellipse(14, 40, 9, 5, fill="#6aaa3a", stroke=INK, stroke_width=3)
            d.ellipse(46, 40, 9, 5, fill="#6aaa3a", stroke=INK, stroke_width=3)
        d.ellipse(30, y, 20, 13, fill=body, stroke=INK, stroke_width=3.5)
        d.ellipse(30, y + 5, 12, 6, fill="#e8f4c0")
        for x in (20, 40):
            d.circle(x, y - 11, 6.5, fill="#9ad86a", stroke=INK, stroke_width=3)
            d.circle(x + 1, y - 11, 3, fill=INK)
        d.path("M24 %d Q30 %d 36 %d" % (y + 1, y + 4, y + 1), fill="none", stroke=INK, stroke_width=2)
        save("companions/frog_%d" % (i + 1), d)


def build():
    dogs()
    fairies()
    frogs()
