#!/usr/bin/python3
"""Draws the images of the arm page and its widgets into icons/ui/dark and icons/ui/light.

The pictures are made here from simple shapes (no outside artwork): PNGs with Pillow through the
shell script's super-sampled canvas, SVG icons as plain path text. Dark-theme pictures use light
strokes, light-theme pictures dark strokes. Run from anywhere:

    /usr/bin/python3 scripts/draw_arm_images.py   (Debian's python3-pil)

The output is committed; rerun after changing a shape.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_shell_images import Canvas, DARK_INK, LIGHT_INK, RED, ROOT, out  # noqa: E402

AXIS = {"x": "#FD5252", "y": "#1AD166", "z": "#1B78FF"}
THEMES = (("dark", DARK_INK), ("light", LIGHT_INK))


# --- SVG icons: 24 x 24 strokes in one colour; the pages tint them with IconImage ---

SVG_HEAD = ('<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 24 24" '
            'fill="none" stroke="{ink}" stroke-width="1.8" stroke-linecap="round" '
            'stroke-linejoin="round">\n')

SVG = {
    "Power_off.svg": '<path d="M12 3v8"/><path d="M7 6.3a7.5 7.5 0 1 0 10 0"/>',
    "Settings.svg": '<circle cx="12" cy="12" r="3"/><path d="M12 2.5v3M12 18.5v3M2.5 12h3M18.5 12h3'
                    'M5.3 5.3l2.1 2.1M16.6 16.6l2.1 2.1M5.3 18.7l2.1-2.1M16.6 7.4l2.1-2.1"/>',
    "insert_point.svg": '<circle cx="9" cy="12" r="3.5"/><path d="M16 8v8M12 12h8"/>',
    "Adding_jaw.svg": '<path d="M6 4v7a3 3 0 0 0 3 3M18 4v7a3 3 0 0 1-3 3M9 14v6M15 14v6"/>'
                      '<path d="M10 4h4"/>',
    "View_queue.svg": '<path d="M8 6h12M8 12h12M8 18h12"/><circle cx="4" cy="6" r="1"/>'
                      '<circle cx="4" cy="12" r="1"/><circle cx="4" cy="18" r="1"/>',
    "Play.svg": '<path d="M8 5l11 7-11 7z"/>',
    "save.svg": '<path d="M5 4h11l3 3v13H5z"/><path d="M8 4v5h7V4M8 20v-6h8v6"/>',
    "drag.svg": '<path d="M9 11V5a1.5 1.5 0 0 1 3 0v5M12 10V4a1.5 1.5 0 0 1 3 0v6M15 10V6a1.5 1.5 0 0 1 3 0'
                'v8a6 6 0 0 1-6 6h-1a6 6 0 0 1-5-2.7L3.5 13a1.5 1.5 0 0 1 2.5-1.6L9 14"/>',
    "delete.svg": '<path d="M4 7h16M9 7V4h6v3M6 7l1 13h10l1-13M10 11v6M14 11v6"/>',
}


def write_svg(path, body, ink):
    with open(path, "w", encoding="utf-8") as f:
        f.write(SVG_HEAD.format(ink=ink) + body + "\n</svg>\n")


# --- PNG pictures ---

def fine_operation(c, ink):
    for y in (9, 16, 23):
        c.circle(7, y, 1.6, fill=RED)
        c.line([(12, y), (26, y)], ink, 2.2)


def arrow(c, x0, y0, x1, y1, colour, width=3, head=6):
    c.line([(x0, y0), (x1, y1)], colour, width)
    a = math.atan2(y1 - y0, x1 - x0)
    left = (x1 - head * math.cos(a - 0.45), y1 - head * math.sin(a - 0.45))
    right = (x1 - head * math.cos(a + 0.45), y1 - head * math.sin(a + 0.45))
    c.poly([(x1, y1), left, right], colour)


def xyz(c, ink):
    # Hexagon crossed by X to the lower right, Y to the upper right, Z up (buttons sit at the ends).
    cx, cy, r = 60, 60, 34
    pts = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in range(30, 390, 60)]
    c.line(pts + [pts[0]], "#C8C8C8", 2)
    arrow(c, cx, cy, cx + 44, cy + 26, AXIS["x"])
    arrow(c, cx, cy, cx + 44, cy - 26, AXIS["y"])
    arrow(c, cx, cy, cx, cy - 52, AXIS["z"])
    c.line([(cx, cy), (cx - 40, cy - 23)], AXIS["x"], 1.5)
    c.line([(cx, cy), (cx - 40, cy + 23)], AXIS["y"], 1.5)
    c.line([(cx, cy), (cx, cy + 48)], AXIS["z"], 1.5)


def curved(c, cx, cy, r, start, end, colour):
    """An arc from start to end (degrees, clockwise on screen) with its head at end."""
    lo, hi = min(start, end), max(start, end)
    c.arc(cx, cy, r, lo, hi, colour, 3)
    a = math.radians(end)
    hx, hy = cx + r * math.cos(a), cy + r * math.sin(a)
    t = a + (math.pi / 2 if end > start else -math.pi / 2)  # direction of travel at the head
    c.poly([(hx + 7 * math.cos(t), hy + 7 * math.sin(t)),
            (hx + 5 * math.cos(t + 2.0), hy + 5 * math.sin(t + 2.0)),
            (hx + 5 * math.cos(t - 2.0), hy + 5 * math.sin(t - 2.0))], colour)


def rxyz(c, ink):
    # Disc with RX's head at the upper left, RZ's at the upper right and RY running to the right.
    cx, cy = 60, 60
    c.circle(cx, cy, 40, outline=ink, width=1.5)
    curved(c, cx, cy, 30, 140, 220, AXIS["x"])
    curved(c, cx, cy, 30, 400, 320, AXIS["z"])
    arrow(c, cx - 34, cy + 12, cx + 36, cy + 12, AXIS["y"])


def kg(c, ink):
    c.poly([(9, 12), (23, 12), (27, 27), (5, 27)], ink)
    c.circle(16, 8, 3.5, outline=ink, width=2)
    c.d.text((11 * 4, 16 * 4), "kg", fill="#242424")


def alarm(c, ink):
    c.poly([(16, 3), (30, 28), (2, 28)], "#F5A623")
    c.line([(16, 11), (16, 20)], "#FFFFFF", 3)
    c.circle(16, 24.5, 1.7, fill="#FFFFFF")


def document(c, ink):
    c.rect(7, 3, 25, 29, outline=ink, width=2, radius=2)
    for y in (11, 16, 21):
        c.line([(11, y), (21, y)], ink, 2)


def lead_in(c, ink):
    c.line([(16, 4), (16, 19)], ink, 2.5)
    c.poly([(10, 14), (22, 14), (16, 21)], ink)
    c.line([(6, 20), (6, 27), (26, 27), (26, 20)], ink, 2.5)


def jog_highlight(c):
    # A cyan arc across the top and a wedge under it narrowing up towards the arc.
    cyan = "#22D3EE"
    c.arc(97, 200, 185, 240, 300, cyan, 10)
    c.poly([(52, 176), (142, 176), (106, 36), (88, 36)], cyan)


def draw(path, size, fn, *args):
    w, h = (size, size) if isinstance(size, int) else size
    c = Canvas(w, h)
    fn(c, *args)
    c.save(out(path))


def main():
    for key, ink in THEMES:
        folder = os.path.join(ROOT, "icons", "ui", key)
        os.makedirs(folder, exist_ok=True)
        for name, body in SVG.items():
            write_svg(os.path.join(folder, name), body, ink)
        draw("icons/ui/%s/Fine_operation.png" % key, 32, fine_operation, ink)
        draw("icons/ui/%s/RX_RY RZ.png" % key, 120, rxyz, ink)
    write_svg(os.path.join(ROOT, "imgs", "arm_check.svg"), '<path d="M5 12.5l4.5 4.5L19 7.5"/>', "#FFFFFF")
    draw("icons/ui/light/XYZ.png", 120, xyz, LIGHT_INK)
    draw("icons/ui/dark/kg.png", 32, kg, DARK_INK)
    draw("icons/ui/dark/Alarm_prompt.png", 32, alarm, DARK_INK)
    draw("icons/ui/dark/txt.png", 32, document, DARK_INK)
    draw("icons/ui/dark/To_lead into.png", 32, lead_in, DARK_INK)
    draw("imgs/image 72.png", (194, 180), jog_highlight)


if __name__ == "__main__":
    main()
