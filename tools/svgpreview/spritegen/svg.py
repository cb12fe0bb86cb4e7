"""Tiny SVG writer for the sprite generator: only what nanosvg draws."""
import os

INK = "#1d1712"          # outline colour of the interface and the props
INK_SOFT = "#3a2e26"


def f(v):
    """Compact number formatting."""
    if isinstance(v, float):
        s = "%.2f" % v
        s = s.rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, f(v) if isinstance(v, (int, float)) else v))
    return " ".join(out)


def pct(v):
    """nanosvg reads bounding-box gradient coordinates as user units unless they are percentages."""
    return f(float(v) * 100.0) + "%"


class Svg:
    """One document: defs (gradients) plus a body; ids are unique per document."""

    def __init__(self, w, h, vb=None):
        self.w, self.h = w, h
        self.vb = vb or (0, 0, w, h)
        self.defs = []
        self.body = []
        self.n = 0

    def uid(self, p="g"):
        self.n += 1
        return "%s%d" % (p, self.n)

    # gradients -------------------------------------------------------------
    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """Linear gradient; stops: [(offset, colour[, opacity])]. Returns url(...)."""
        gid = self.uid("l")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        c = (lambda v: f(v)) if user else pct
        s = ['<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>' % (gid, c(x1), c(y1), c(x2), c(y2), units)]
        for st in stops:
            op = ' stop-opacity="%s"' % f(st[2]) if len(st) > 2 else ""
            s.append('<stop offset="%s" stop-color="%s"%s/>' % (f(st[0]), st[1], op))
        s.append("</linearGradient>")
        self.defs.append("".join(s))
        return "url(#%s)" % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, user=False, fx=None, fy=None):
        gid = self.uid("r")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        c = (lambda v: f(v)) if user else pct
        foc = ""
        if fx is not None:
            foc = ' fx="%s" fy="%s"' % (c(fx), c(fy))
        s = ['<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s>' % (gid, c(cx), c(cy), c(r), foc, units)]
        for st in stops:
            op = ' stop-opacity="%s"' % f(st[2]) if len(st) > 2 else ""
            s.append('<stop offset="%s" stop-color="%s"%s/>' % (f(st[0]), st[1], op))
        s.append("</radialGradient>")
        self.defs.append("".join(s))
        return "url(#%s)" % gid

    # shapes ----------------------------------------------------------------
    def add(self, text):
        self.body.append(text)

    def el(self, tag, **kw):
        self.body.append("<%s %s/>" % (tag, attrs(**kw)))

    def path(self, d, **kw):
        self.el("path", d=d, **kw)

    def rect(self, x, y, w, h, **kw):
        self.el("rect", x=x, y=y, width=w, height=h, **kw)

    def circle(self, cx, cy, r, **kw):
        self.el("circle", cx=cx, cy=cy, r=r, **kw)

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)

    def line(self, x1, y1, x2, y2, **kw):
        self.el("line", x1=x1, y1=y1, x2=x2, y2=y2, **kw)

    def poly(self, pts, closed=True, **kw):
        p = " ".join("%s,%s" % (f(float(x)), f(float(y))) for x, y in pts)
        self.el("polygon" if closed else "polyline", points=p, **kw)

    def g(self, transform=None, **kw):
        a = attrs(transform=transform, **kw)
        self.body.append("<g %s>" % a if a else "<g>")

    def end(self):
        self.body.append("</g>")

    def text(self):
        vb = " ".join(f(v) for v in self.vb)
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s">\n'
                "<defs>%s</defs>\n%s\n</svg>\n" % (f(self.w), f(self.h), vb, "".join(self.defs), "\n".join(self.body)))


OUT_ROOT = None
WRITTEN = []


def save(name, doc):
    path = os.path.join(OUT_ROOT, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as fh:
        fh.write(doc.text())
    WRITTEN.append(name)


def pts_path(pts, closed=True):
    d = "M" + " L".join("%s %s" % (f(float(x)), f(float(y))) for x, y in pts)
    return d + (" Z" if closed else "")


def smooth_path(pts, closed=True):
    """Catmull-Rom through the points as cubic beziers (smooth organic outlines)."""
    n = len(pts)
    if n < 3:
        return pts_path(pts, closed)
    d = ["M%s %s" % (f(float(pts[0][0])), f(float(pts[0][1])))]
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[i]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else pts[(i + 1) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6.0, p1[1] + (p2[1] - p0[1]) / 6.0)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6.0, p2[1] - (p3[1] - p1[1]) / 6.0)
        d.append("C%s %s %s %s %s %s" % tuple(f(float(v)) for v in (c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])))
    if closed:
        d.append("Z")
    return " ".join(d)
