#!/usr/bin/python3
"""Draws the workspace's palette tiles, panel arrows, menu icons and the preset picker's logo into
imgs/ (simple shapes with Pillow, no outside artwork), in the manner of draw_shell_images.py.

    /usr/bin/python3 scripts/draw_workspace_images.py

The output is committed; rerun after changing a shape.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from draw_shell_images import Canvas, out, RED, DARK_INK, LIGHT_INK, GREY  # noqa: E402

STEEL = "#C8C8C8"
DISABLED = "#6A6A6A"


def joint(c, ink, acc, s=1.0):
    c.rect(8 * s, 20 * s, 24 * s, 28 * s, fill=ink, radius=2 * s)
    c.rect(10 * s, 8 * s, 22 * s, 20 * s, outline=ink, width=2 * s, radius=2 * s)
    c.rect(13 * s, 4 * s, 19 * s, 8 * s, fill=acc, radius=1 * s)


def hand(c, ink, acc, s=1.0, mirror=False):
    def mx(x):
        return 32 * s - x if mirror else x
    c.rect(min(mx(9 * s), mx(23 * s)), 15 * s, max(mx(9 * s), mx(23 * s)), 28 * s, fill=ink, radius=3 * s)
    for i, h in enumerate([9, 6, 7, 10]):
        x = 10 * s + i * 3.5 * s
        c.rect(min(mx(x), mx(x + 2.5 * s)), h * s, max(mx(x), mx(x + 2.5 * s)), 16 * s, fill=ink, radius=1 * s)
    c.line([(mx(9 * s), 20 * s), (mx(4 * s), 14 * s)], acc, 2.5 * s)


def link_i(c, ink, acc, s=1.0):
    c.rect(4 * s, 13 * s, 28 * s, 19 * s, fill=ink, radius=2 * s)
    c.circle(7 * s, 16 * s, 2 * s, fill=acc)
    c.circle(25 * s, 16 * s, 2 * s, fill=acc)


def link_l(c, ink, acc, s=1.0):
    c.rect(5 * s, 22 * s, 27 * s, 27 * s, fill=ink, radius=2 * s)
    c.rect(5 * s, 5 * s, 10 * s, 27 * s, fill=ink, radius=2 * s)
    c.circle(7.5 * s, 8 * s, 1.8 * s, fill=acc)


def link_u(c, ink, acc, s=1.0):
    c.rect(5 * s, 22 * s, 27 * s, 27 * s, fill=ink, radius=2 * s)
    c.rect(5 * s, 6 * s, 10 * s, 27 * s, fill=ink, radius=2 * s)
    c.rect(22 * s, 6 * s, 27 * s, 27 * s, fill=ink, radius=2 * s)


def transmission(c, ink, acc, s=1.0):
    c.circle(10 * s, 16 * s, 6 * s, outline=ink, width=2 * s)
    c.circle(23 * s, 16 * s, 4 * s, outline=ink, width=2 * s)
    c.line([(10 * s, 10 * s), (23 * s, 12 * s)], acc, 1.5 * s)
    c.line([(10 * s, 22 * s), (23 * s, 20 * s)], acc, 1.5 * s)


def cylinder(c, ink, acc, s=1.0):
    c.rect(9 * s, 8 * s, 23 * s, 25 * s, fill=ink)
    c.circle(16 * s, 8 * s, 7 * s, fill=STEEL)
    c.circle(16 * s, 25 * s, 7 * s, fill=ink)


def copy(c, ink, acc):
    c.rect(5, 9, 21, 27, outline=ink, width=2, radius=2)
    c.rect(11, 4, 27, 22, outline=acc, width=2, radius=2)


def paste(c, ink, acc):
    c.rect(6, 6, 24, 28, outline=ink, width=2, radius=2)
    c.rect(11, 3, 19, 8, fill=acc, radius=1)
    c.line([(10, 15), (20, 15)], ink, 2)
    c.line([(10, 21), (17, 21)], ink, 2)


def replace(c, ink, acc):
    c.arc(16, 16, 10, 200, 340, ink, 2.5)
    c.poly([(25, 9), (28, 16), (21, 15)], ink)
    c.arc(16, 16, 10, 20, 160, acc, 2.5)
    c.poly([(7, 23), (4, 16), (11, 17)], acc)


def delete(c, ink, acc):
    c.line([(6, 8), (26, 8)], ink, 2)
    c.rect(13, 4, 19, 8, outline=ink, width=2, radius=1)
    c.rect(8, 10, 24, 28, outline=ink, width=2, radius=2)
    c.line([(13, 14), (13, 24)], acc, 2)
    c.line([(19, 14), (19, 24)], acc, 2)


def load(c, ink, acc):
    c.rect(4, 10, 28, 27, outline=ink, width=2, radius=2)
    c.line([(4, 10), (12, 10), (15, 6), (22, 6)], ink, 2)
    c.line([(16, 13), (16, 23)], acc, 2.5)
    c.poly([(11, 19), (21, 19), (16, 25)], acc)


def arrow(c, ink, acc, right):
    c.circle(22, 22, 19, fill="#00000000", outline=ink, width=2)
    if right:
        c.line([(18, 13), (27, 22), (18, 31)], acc, 3)
    else:
        c.line([(26, 13), (17, 22), (26, 31)], acc, 3)


def command_panel(c, ink, acc, down):
    # A console frame with a chevron saying whether the command panel folds down or opens up.
    c.rect(3, 5, 29, 27, outline=ink, width=2, radius=3)
    c.line([(8, 11), (12, 14), (8, 17)], ink, 2)
    if down:
        c.line([(15, 17), (20, 22), (25, 17)], acc, 2.5)
    else:
        c.line([(15, 22), (20, 17), (25, 22)], acc, 2.5)


def logo(c, ink, acc):
    c.rect(8, 8, 120, 120, fill="#2A2A2A", radius=24)
    c.circle(64, 64, 40, outline=acc, width=10)
    c.rect(58, 16, 70, 112, fill=ink, radius=4)


def main():
    big = {"jointBig": joint, "handBig": hand, "linkBig": link_i}
    for name, fn in big.items():
        c = Canvas(88, 60)
        # The palette pictures sit on a 32-grid scaled to the tile, centred.
        s = 60 / 32
        c.img = c.img  # same canvas, drawn with an offset below
        off = (88 - 60) / 2

        class Shifted:
            def __getattr__(self, a):
                f = getattr(c, a)

                def call(*args, **kw):
                    if a in ("rect",):
                        x0, y0, x1, y1 = args[:4]
                        return f(x0 + off, y0, x1 + off, y1, *args[4:], **kw)
                    if a == "circle":
                        cx, cy = args[:2]
                        return f(cx + off, cy, *args[2:], **kw)
                    if a == "line":
                        return f([(x + off, y) for x, y in args[0]], *args[1:], **kw)
                    if a == "poly":
                        return f([(x + off, y) for x, y in args[0]], *args[1:], **kw)
                    if a == "arc":
                        cx, cy = args[:2]
                        return f(cx + off, cy, *args[2:], **kw)
                    return f(*args, **kw)
                return call
        fn(Shifted(), STEEL, RED, s)
        c.save(out("imgs", "DiyImgs", name + ".png"))

    menu = {"copy": copy, "paste": paste, "replace": replace, "delete": delete, "load": load}
    for name, fn in menu.items():
        c = Canvas(32)
        fn(c, DARK_INK, RED)
        c.save(out("imgs", "DiyImgs", "menu", name + ".png"))
        c = Canvas(32)
        fn(c, DISABLED, DISABLED)
        c.save(out("imgs", "DiyImgs", "menu", name + "D.png"))

    models = {"joint": joint, "handR": hand, "handL": lambda c, i, a: hand(c, i, a, mirror=True),
              "linkI": link_i, "linkL": link_l, "linkU": link_u, "Transmission": transmission,
              "cylinder": cylinder}
    for name, fn in models.items():
        c = Canvas(32)
        fn(c, DARK_INK, RED)
        c.save(out("imgs", "DiyImgs", "menu", "replace", name + ".png"))
        c = Canvas(32)
        fn(c, DISABLED, DISABLED)
        c.save(out("imgs", "DiyImgs", "menu", "replace", name + "D.png"))

    for right in (True, False):
        for light, ink in ((False, DARK_INK), (True, LIGHT_INK)):
            c = Canvas(44)
            arrow(c, ink, RED, right)
            c.save(out("imgs", "DiyImgs", "pannel",
                       ("arrowR" if right else "arrowL") + ("Light" if light else "") + ".png"))

    for down in (True, False):
        for light, ink in ((False, DARK_INK), (True, LIGHT_INK)):
            c = Canvas(32)
            command_panel(c, ink, RED, down)
            c.save(out("imgs", "DiyImgs", "cmd",
                       ("ctrlDown" if down else "ctrlUp") + ("Light" if light else "") + ".png"))

    c = Canvas(128)
    logo(c, DARK_INK, RED)
    c.save(out("imgs", "logo128.png"))


if __name__ == "__main__":
    main()
