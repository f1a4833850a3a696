#!/usr/bin/env python3
"""Draws the images of the QML widget kit into imgs/ and icons/.

Everything is drawn here from simple shapes (no outside artwork), with
4x4 super-sampling for smooth edges, and written as PNG with the standard
library only, or as small SVG text files. Run from anywhere:

    python3 scripts/draw_kit_images.py

The output is committed; rerun after changing a shape.
"""
import math
import os
import struct
import zlib

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))

RED = "#FF6465"
AXIS = {"X_RX": "#FD5252", "Y_RY": "#1AD166", "Z_RZ": "#1B78FF"}


def rgba(text, alpha=1.0):
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


# --- shapes: each is (inside(x, y) -> bool, colour) -------------------------

def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, width):
    inner = r - width
    return lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def rounded_rect(x0, y0, x1, y1, radius):
    def inside(x, y):
        if x < x0 or x > x1 or y < y0 or y > y1:
            return False
        qx = max(x0 + radius - x, 0, x - (x1 - radius))
        qy = max(y0 + radius - y, 0, y - (y1 - radius))
        return qx * qx + qy * qy <= radius * radius
    return inside


def rounded_frame(x0, y0, x1, y1, radius, width):
    outer = rounded_rect(x0, y0, x1, y1, radius)
    inner = rounded_rect(x0 + width, y0 + width, x1 - width, y1 - width,
                         max(radius - width, 0))
    return lambda x, y: outer(x, y) and not inner(x, y)


def segment(ax, ay, bx, by, width):
    """A stroke with round caps from a to b."""
    half = width / 2.0
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
        px, py = ax + t * dx, ay + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= half * half
    return inside


def polyline(points, width):
    parts = [segment(*points[i], *points[i + 1], width) for i in range(len(points) - 1)]
    return lambda x, y: any(p(x, y) for p in parts)


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


# --- raster and PNG ---------------------------------------------------------

def render(size, layers, samples=4):
    """layers: list of (inside, (r, g, b, a)); later layers paint over earlier ones."""
    w, h = size
    rows = []
    step = 1.0 / samples
    for py in range(h):
        row = bytearray()
        for px in range(w):
            acc = [0.0, 0.0, 0.0, 0.0]  # premultiplied
            for sy in range(samples):
                for sx in range(samples):
                    x = px + (sx + 0.5) * step
                    y = py + (sy + 0.5) * step
                    c = [0.0, 0.0, 0.0, 0.0]
                    for inside, (r, g, b, a) in layers:
                        if inside(x, y):
                            # source over destination, premultiplied
                            c = [r * a + c[0] * (1 - a), g * a + c[1] * (1 - a),
                                 b * a + c[2] * (1 - a), a + c[3] * (1 - a)]
                    for i in range(4):
                        acc[i] += c[i]
            n = samples * samples
            alpha = acc[3] / n
            if alpha > 0:
                row += bytes((round(acc[0] / n / alpha), round(acc[1] / n / alpha),
                              round(acc[2] / n / alpha), round(alpha * 255)))
            else:
                row += b"\0\0\0\0"
        rows.append(bytes(row))
    return w, h, rows


def write_png(path, image):
    w, h, rows = image
    raw = b"".join(b"\0" + r for r in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def out(*parts):
    return os.path.join(ROOT, *parts)


# --- the kit's images -------------------------------------------------------

def chevron(size, pointing_down, colour, stroke):
    s = size
    if pointing_down:
        pts = [(s * 0.28, s * 0.40), (s * 0.50, s * 0.62), (s * 0.72, s * 0.40)]
    else:
        pts = [(s * 0.28, s * 0.60), (s * 0.50, s * 0.38), (s * 0.72, s * 0.60)]
    return render((s, s), [(polyline(pts, stroke), rgba(colour))])


def axis_button(colour, plus):
    """Round stepper button of one axis: coloured ring and sign on a clear ground."""
    s = 64
    c = s / 2.0
    bar_h = segment(c - 14, c, c + 14, c, 6)
    bar_v = segment(c, c - 14, c, c + 14, 6)
    sign = union(bar_h, bar_v) if plus else bar_h
    return render((s, s), [(ring(c, c, 30, 3), rgba(colour)), (sign, rgba(colour))])


def mode_icon(kind, colour):
    s = 48
    col = rgba(colour)
    if kind == "assemble":
        # four blocks fitted together
        g = 4
        a, b = 8, 40
        m = (a + b) / 2.0
        layers = [
            (rounded_rect(a, a, m - g / 2, m - g / 2, 3), col),
            (rounded_rect(m + g / 2, a, b, m - g / 2, 3), col),
            (rounded_rect(a, m + g / 2, m - g / 2, b, 3), col),
            (rounded_frame(m + g / 2, m + g / 2, b, b, 3, 3), col),
        ]
    else:
        # a steering knob: ring, spokes and a hub
        c = s / 2.0
        layers = [
            (ring(c, c, 17, 3.5), col),
            (circle(c, c, 5), col),
            (segment(c - 15, c, c - 5, c, 3.5), col),
            (segment(c + 5, c, c + 15, c, 3.5), col),
            (segment(c, c + 5, c, c + 15, 3.5), col),
        ]
    return render((s, s), layers)


SVG_CHECK_SQUARE = """<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">
  <rect x="0" y="0" width="40" height="40" rx="6" fill="{red}"/>
  <path d="M9 20.5 L17 28 L31 12" fill="none" stroke="#FFFFFF" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round"/>
</svg>
"""

SVG_CHECK_CIRCLE = """<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">
  <circle cx="20" cy="20" r="20" fill="{red}"/>
  <path d="M10 20.5 L17.5 27.5 L30 13" fill="none" stroke="#FFFFFF" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round"/>
</svg>
"""

SVG_PLUS = """<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">
  <path d="M12 20 H28 M20 12 V28" fill="none" stroke="{red}" stroke-width="3.5" stroke-linecap="round"/>
</svg>
"""

SVG_MINUS = """<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">
  <path d="M12 20 H28" fill="none" stroke="{red}" stroke-width="3.5" stroke-linecap="round"/>
</svg>
"""


def main():
    # combo-box arrows: one file for both themes, so a grey that reads on both
    write_png(out("imgs", "MotorTreeView", "pulldown.png"), chevron(32, True, "#999999", 3.2))
    write_png(out("imgs", "MotorTreeView", "retract.png"), chevron(32, False, "#999999", 3.2))

    # fold arrow of the foldable sections, dark and light variant
    write_png(out("imgs", "DiyImgs", "pannel", "unfold.png"), chevron(40, True, "#D0D0D0", 4))
    write_png(out("imgs", "DiyImgs", "pannel", "unfoldLight.png"), chevron(40, True, "#666666", 4))

    # workspace mode switch: on is the accent, off is the theme's quiet grey
    for kind in ("assemble", "control"):
        write_png(out("imgs", "DiyImgs", kind + "On.png"), mode_icon(kind, RED))
        write_png(out("imgs", "DiyImgs", kind + "OnLight.png"), mode_icon(kind, RED))
        write_png(out("imgs", "DiyImgs", kind + "Off.png"), mode_icon(kind, "#B0B0B0"))
        write_png(out("imgs", "DiyImgs", kind + "OffLight.png"), mode_icon(kind, "#8A8A8A"))

    # hand-style check marks and stepper signs
    write_text(out("imgs", "checkbox-Select.svg"), SVG_CHECK_SQUARE.format(red=RED))
    write_text(out("imgs", "checkbox_checked_circle.svg"), SVG_CHECK_CIRCLE.format(red=RED))
    write_text(out("imgs", "add.svg"), SVG_PLUS.format(red=RED))
    write_text(out("imgs", "counter.svg"), SVG_MINUS.format(red=RED))

    # axis-coloured stepper buttons of the position panel (same in both themes)
    for prefix, colour in AXIS.items():
        write_png(out("icons", "ui", "dark", prefix + "_add.png"), axis_button(colour, True))
        write_png(out("icons", "ui", "dark", prefix + "_Reduction of.png"), axis_button(colour, False))


if __name__ == "__main__":
    main()
