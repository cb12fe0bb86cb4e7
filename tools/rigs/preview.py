"""Contact sheets of skeleton animations as PNG, for reviewing motion without the game.

  python3 tools/rigs/preview.py assets/skeletons/player/4.json attack1 [more animations] -o out.png

Evaluates our skeleton JSON on its own (bones, timelines with curves, limb/circle/polygon
attachments) and rasterises frames side by side; frames at an event get a red bar with the
event's first letter position marked, the ground line is grey.
"""
import argparse
import json
import math
import struct
import sys

sys.dont_write_bytecode = True  # keep the tree clean
import zlib

from rig import ease


def hexcol(s):
    s = s.lstrip("#")
    if len(s) == 6:
        s += "FF"
    return tuple(int(s[i:i + 2], 16) / 255.0 for i in (0, 2, 4, 6))


def curve_apply(c, t):
    if c is None or c == "linear":
        return t
    if c == "stepped":
        return 0.0
    if isinstance(c, list):
        x1, y1, x2, y2 = c
        lo, hi = 0.0, 1.0
        for _ in range(30):
            s = (lo + hi) / 2
            u = 1 - s
            bx = 3 * u * u * s * x1 + 3 * u * s * s * x2 + s ** 3
            if bx < t:
                lo = s
            else:
                hi = s
        u = 1 - s
        return 3 * u * u * s * y1 + 3 * u * s * s * y2 + s ** 3
    return ease(c, t)


def sample(keys, t, fields, defaults):
    if not keys:
        return defaults
    if t <= keys[0]["time"]:
        k = keys[0]
        return tuple(k.get(f, d) for f, d in zip(fields, defaults))
    for a, b in zip(keys, keys[1:]):
        if a["time"] <= t < b["time"]:
            f = curve_apply(a.get("curve"), (t - a["time"]) / (b["time"] - a["time"]))
            return tuple(a.get(n, d) + (b.get(n, d) - a.get(n, d)) * f for n, d in zip(fields, defaults))
    k = keys[-1]
    return tuple(k.get(f, d) for f, d in zip(fields, defaults))


def mat_mul(a, b):
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1],
            a[0] * b[2] + a[2] * b[3], a[1] * b[2] + a[3] * b[3],
            a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def local_mat(x, y, rot, sx, sy):
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    return (c * sx, s * sx, -s * sy, c * sy, x, y)


def apply(m, p):
    return (m[0] * p[0] + m[2] * p[1] + m[4], m[1] * p[0] + m[3] * p[1] + m[5])


def pose(data, anim, t):
    a = data["animations"].get(anim, {}) if anim else {}
    tl = a.get("bones", {})
    world = {}
    for b in data["bones"]:
        bt = tl.get(b["name"], {})
        (r,) = sample(bt.get("rotate"), t, ("angle",), (0.0,))
        tx, ty = sample(bt.get("translate"), t, ("x", "y"), (0.0, 0.0))
        sx, sy = sample(bt.get("scale"), t, ("x", "y"), (1.0, 1.0))
        m = local_mat(b.get("x", 0) + tx, b.get("y", 0) + ty, b.get("rotation", 0) + r,
                      b.get("scaleX", 1) * sx, b.get("scaleY", 1) * sy)
        if "parent" in b:
            m = mat_mul(world[b["parent"]], m)
        world[b["name"]] = m
    return world


def slot_state(data, anim, t):
    a = data["animations"].get(anim, {}) if anim else {}
    st = a.get("slots", {})
    out = {}
    for s in data["slots"]:
        att = s.get("attachment")
        col = hexcol(s.get("color", "FFFFFFFF"))
        tl = st.get(s["name"], {})
        for k in tl.get("attachment", []):
            if k["time"] <= t:
                att = k["name"]
        ck = tl.get("color")
        if ck:
            cs = [hexcol(k["color"]) for k in ck]
            if t <= ck[0]["time"]:
                col = cs[0]
            elif t >= ck[-1]["time"]:
                col = cs[-1]
            else:
                for i in range(len(ck) - 1):
                    if ck[i]["time"] <= t < ck[i + 1]["time"]:
                        f = curve_apply(ck[i].get("curve"), (t - ck[i]["time"]) / (ck[i + 1]["time"] - ck[i]["time"]))
                        col = tuple(x + (y - x) * f for x, y in zip(cs[i], cs[i + 1]))
        out[s["name"]] = (att, col)
    return out


class Image:
    def __init__(self, w, h, bg=(1, 1, 1)):
        self.w, self.h = w, h
        self.px = [list(bg) for _ in range(w * h)]

    def blend(self, x, y, c, a):
        if 0 <= x < self.w and 0 <= y < self.h and a > 0:
            p = self.px[y * self.w + x]
            for i in range(3):
                p[i] = p[i] * (1 - a) + c[i] * a

    def shape(self, inside, bbox, color):
        x0, y0, x1, y1 = (int(math.floor(bbox[0])), int(math.floor(bbox[1])),
                          int(math.ceil(bbox[2])), int(math.ceil(bbox[3])))
        for y in range(max(0, y0), min(self.h, y1 + 1)):
            for x in range(max(0, x0), min(self.w, x1 + 1)):
                cov = 0
                for ox, oy in ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75)):
                    if inside(x + ox, y + oy):
                        cov += 1
                if cov:
                    self.blend(x, y, color[:3], color[3] * cov / 4)

    def capsule(self, a, b, r, color):
        dx, dy = b[0] - a[0], b[1] - a[1]
        ll = dx * dx + dy * dy

        def inside(x, y):
            t = 0 if ll == 0 else max(0, min(1, ((x - a[0]) * dx + (y - a[1]) * dy) / ll))
            px, py = a[0] + dx * t - x, a[1] + dy * t - y
            return px * px + py * py <= r * r
        self.shape(inside, (min(a[0], b[0]) - r, min(a[1], b[1]) - r, max(a[0], b[0]) + r, max(a[1], b[1]) + r), color)

    def disc(self, c, r, color, ring=0.0):
        def inside(x, y):
            d = math.hypot(x - c[0], y - c[1])
            return d <= r and (ring <= 0 or d >= r - ring)
        self.shape(inside, (c[0] - r, c[1] - r, c[0] + r, c[1] + r), color)

    def polygon(self, pts, color):
        def inside(x, y):
            n, c = len(pts), False
            j = n - 1
            for i in range(n):
                xi, yi = pts[i]
                xj, yj = pts[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    c = not c
                j = i
            return c
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        self.shape(inside, (min(xs), min(ys), max(xs), max(ys)), color)

    def rect(self, x0, y0, x1, y1, color):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.blend(x, y, color[:3], color[3])

    def png(self, path):
        raw = b"".join(b"\x00" + bytes(int(max(0, min(1, c)) * 255) for p in self.px[y * self.w:(y + 1) * self.w]
                                       for c in p) for y in range(self.h))

        def chunk(tag, body):
            return struct.pack(">I", len(body)) + tag + body + struct.pack(">I", zlib.crc32(tag + body) & 0xFFFFFFFF)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0))
                    + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def find_att(data, slot, name):
    for skin in ("default",):
        s = data["skins"].get(skin, {}).get(slot, {})
        if name in s:
            return s[name]
    return None


def draw(img, data, anim, t, ox, oy, ppu):
    ppu *= data.get("skeleton", {}).get("scale", 1)  # the file's scale applies to every length
    world = pose(data, anim, t)
    slots = slot_state(data, anim, t)
    bl = {b["name"]: b for b in data["bones"]}

    def to_px(p):
        return (ox + p[0] * ppu, oy - p[1] * ppu)
    for s in data["slots"]:
        att_name, scol = slots[s["name"]]
        if not att_name:
            continue
        att = find_att(data, s["name"], att_name)
        if not att:
            continue
        m = world[s["bone"]]
        col = hexcol(att.get("color", "000000FF"))
        col = tuple(a * b for a, b in zip(col, scol))
        scale = math.hypot(m[0], m[1])
        typ = att.get("type", "limb")
        if typ == "limb":
            ln = att.get("length", bl[s["bone"]].get("length", 0))
            r = math.radians(att.get("rotation", 0))
            a0 = (att.get("x", 0), att.get("y", 0))
            a1 = (a0[0] + ln * math.cos(r), a0[1] + ln * math.sin(r))
            img.capsule(to_px(apply(m, a0)), to_px(apply(m, a1)), att.get("width", 0.12) * ppu * scale / 2, col)
        elif typ == "circle":
            c = to_px(apply(m, (att.get("x", 0), att.get("y", 0))))
            img.disc(c, att.get("radius", 0.2) * ppu * scale, col, att.get("stroke", 0) * ppu * scale)
        elif typ == "polygon":
            img.polygon([to_px(apply(m, p)) for p in att["points"]], col)


def sheet(data, anims, path, cols=10, cell=150, ppu=45, fps=15):
    rows = []
    for name in anims:
        a = data["animations"][name]
        dur = a.get("duration", 1.0)
        n = max(2, int(round(dur * fps)) + 1)
        rows.append((name, [dur * i / (n - 1) for i in range(n)], a.get("events", [])))
    lines = sum((len(ts) + cols - 1) // cols for _, ts, _ in rows)
    img = Image(cols * cell, lines * cell)
    line = 0
    for name, ts, evs in rows:
        for i, t in enumerate(ts):
            cx = (i % cols) * cell
            cy = (line + i // cols) * cell
            base = cy + cell - 18
            img.rect(cx, base, cx + cell, base + 1, (0.7, 0.7, 0.7, 1))
            img.rect(cx, cy, cx + 1, cy + cell, (0.85, 0.85, 0.85, 1))
            step = ts[1] - ts[0]
            for e in evs:
                if abs(e["time"] - t) <= step / 2 + 1e-6:
                    colr = {"attack": (0.9, 0.1, 0.1, 1), "chuyen": (0.1, 0.6, 0.1, 1)}.get(e["name"], (0.2, 0.2, 0.9, 1))
                    k = ["attack", "chuyen"].index(e["name"]) if e["name"] in ("attack", "chuyen") else 2
                    img.rect(cx + 4 + 14 * k, cy + 4, cx + 14 + 14 * k, cy + 14, colr)
            if i == 0:
                img.rect(cx, cy, cx + cell, cy + 2, (0.2, 0.2, 0.8, 1))
            draw(img, data, name, t, cx + cell * 0.5, base, ppu)
        line += (len(ts) + cols - 1) // cols
    img.png(path)


def lineup(entries, path, ppu=60, gap=0.6):
    """Figures side by side on one ground line at one scale, with a tick every world unit, to
    compare sizes (the fighter, regular enemies, the bosses). Each entry is (data, animation, t)."""
    spans = []
    for data, anim, t in entries:
        spans.append(2.2 * data.get("skeleton", {}).get("scale", 1))
    width = int((sum(spans) + gap * (len(spans) + 1)) * ppu)
    height = int(5.5 * ppu)
    img = Image(width, height)
    base = height - 20
    img.rect(0, base, width, base + 1, (0.5, 0.5, 0.5, 1))
    for u in range(1, 6):
        y = base - int(u * ppu)
        img.rect(0, y, width, y + 1, (0.88, 0.88, 0.88, 1))
    x = gap * ppu
    for (data, anim, t), span in zip(entries, spans):
        draw(img, data, anim, t, x + span * ppu / 2, base, ppu)
        x += (span + gap) * ppu
    img.png(path)


def main():
    if "--lineup" in sys.argv[1:]:
        # preview.py --lineup FILE[:ANIMATION[@T]] ... -o out.png
        args = [a for a in sys.argv[1:] if a != "--lineup"]
        out = "/tmp/lineup.png"
        if "-o" in args:
            i = args.index("-o")
            out = args[i + 1]
            del args[i:i + 2]
        entries = []
        for a in args:
            f, _, rest = a.partition(":")
            anim, _, t = rest.partition("@")
            data = json.load(open(f))
            entries.append((data, anim or next(iter(data["animations"])), float(t or 0)))
        lineup(entries, out)
        print(out)
        return
    ap = argparse.ArgumentParser()
    ap.add_argument("file")
    ap.add_argument("anims", nargs="*")
    ap.add_argument("-o", "--out", default="/tmp/sheet.png")
    ap.add_argument("--fps", type=float, default=15)
    ap.add_argument("--cols", type=int, default=10)
    args = ap.parse_args()
    data = json.load(open(args.file))
    anims = args.anims or list(data["animations"].keys())
    sheet(data, anims, args.out, cols=args.cols, fps=args.fps)
    print(args.out)


if __name__ == "__main__":
    main()
