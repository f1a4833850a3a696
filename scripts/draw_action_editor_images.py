#!/usr/bin/env python3
"""Draws the action editor's icons into icons/actionEditor/ from simple shapes.

Side tool bar icons in a dark and a light variant, node-kind icons and the node menu's
icons; the shape helpers and the PNG writer are the widget kit's. Run from anywhere, then
scripts/draw_menu_light_images.py for the node menu's light twins:

    python3 scripts/draw_action_editor_images.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from draw_kit_images import (circle, ring, rounded_rect, rounded_frame, segment, polyline,  # noqa: E402
                             union, render, write_png, out, rgba)

S = 32  # every icon is drawn on 32 x 32


def triangle(points):
    (ax, ay), (bx, by), (cx, cy) = points

    def sign(px, py, qx, qy, rx, ry):
        return (px - rx) * (qy - ry) - (qx - rx) * (py - ry)

    def inside(x, y):
        d1 = sign(x, y, ax, ay, bx, by)
        d2 = sign(x, y, bx, by, cx, cy)
        d3 = sign(x, y, cx, cy, ax, ay)
        neg = d1 < 0 or d2 < 0 or d3 < 0
        pos = d1 > 0 or d2 > 0 or d3 > 0
        return not (neg and pos)
    return inside


def arc(cx, cy, r, width, start_deg, end_deg):
    import math
    pts = []
    for i in range(25):
        a = math.radians(start_deg + (end_deg - start_deg) * i / 24)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polyline(pts, width)


def side_icons(colour):
    c = rgba(colour)
    return {
        "Play": [(triangle([(11, 8), (11, 24), (24, 16)]), c)],
        "StopPlay": [(rounded_rect(9, 9, 23, 23, 2), c)],
        "Undo": [(arc(17, 17, 7, 2.4, 180, 450), c), (triangle([(6, 13), (14, 13), (10, 19)]), c)],
        "Redo": [(arc(15, 17, 7, 2.4, -270, 0), c), (triangle([(18, 13), (26, 13), (22, 19)]), c)],
        "Clear": [(union(segment(10, 10, 22, 22, 2.6), segment(22, 10, 10, 22, 2.6)), c)],
        "Save": [(rounded_frame(7, 7, 25, 25, 2, 2.2), c), (rounded_rect(11, 7, 21, 13, 1), c),
                 (rounded_rect(11, 18, 21, 25, 1), c)],
        "SaveAs": [(rounded_frame(6, 8, 22, 24, 2, 2.2), c), (rounded_rect(10, 8, 18, 13, 1), c),
                   (union(segment(25, 6, 25, 14, 2.2), segment(21, 10, 29, 10, 2.2)), c)],
        "Help": [(ring(16, 16, 10, 2.2), c), (arc(16, 13, 3.5, 2.2, 180, 400), c),
                 (segment(16, 17, 16, 19, 2.2), c), (circle(16, 22.5, 1.4), c)],
    }


def node_icons():
    return {
        "CommandEdit": [(rounded_frame(7, 7, 25, 25, 3, 2), rgba("#5DADE2")),
                        (polyline([(11, 13), (14, 16), (11, 19)], 2), rgba("#5DADE2")),
                        (segment(16, 20, 21, 20, 2), rgba("#5DADE2"))],
        "Action": [(rounded_frame(6, 9, 20, 23, 3, 2), rgba("#E59866")),
                   (triangle([(18, 11), (18, 21), (26, 16)]), rgba("#E59866"))],
        "ConditionalStatement": [(union(triangle([(16, 6), (26, 16), (6, 16)]),
                                        triangle([(6, 16), (26, 16), (16, 26)])), rgba("#F5B041")),
                                 (triangle([(16, 10), (22, 16), (10, 16)]), (0, 0, 0, 0.35)),
                                 (triangle([(10, 16), (22, 16), (16, 22)]), (0, 0, 0, 0.35))],
        "Wait": [(ring(16, 16, 10, 2.2), rgba("#58D68D")),
                 (polyline([(16, 10), (16, 16), (21, 19)], 2.2), rgba("#58D68D"))],
        "Random": [(rounded_frame(7, 7, 25, 25, 4, 2), rgba("#A569BD")),
                   (circle(12, 12, 1.8), rgba("#A569BD")), (circle(16, 16, 1.8), rgba("#A569BD")),
                   (circle(20, 20, 1.8), rgba("#A569BD"))],
    }


def menu_icons():
    red = rgba("#EF3C3E")
    grey = rgba("#B0B0B0")
    return {
        "Rename": [(segment(9, 23, 22, 10, 3), grey), (triangle([(7, 25), (8, 20), (12, 24)]), grey),
                   (segment(6, 27, 26, 27, 1.6), red)],
        "CopyNode": [(rounded_frame(6, 6, 19, 19, 2, 2), grey), (rounded_frame(13, 13, 26, 26, 2, 2), red)],
        "DeleteNode": [(rounded_frame(9, 11, 23, 27, 2, 2), red), (segment(7, 8, 25, 8, 2), red),
                       (segment(13, 5, 19, 5, 2), red), (segment(14, 15, 14, 23, 1.6), red),
                       (segment(18, 15, 18, 23, 1.6), red)],
    }


def main():
    for theme, colour in (("dark", "#E6E6E6"), ("light", "#333333")):
        for name, layers in side_icons(colour).items():
            write_png(out("icons", "actionEditor", theme, name + ".png"), render((S, S), layers))
    for name, layers in node_icons().items():
        write_png(out("icons", "actionEditor", "nodeIcon", name + ".png"), render((S, S), layers))
    for name, layers in menu_icons().items():
        write_png(out("icons", "actionEditor", "nodeMenu", name + ".png"), render((S, S), layers))


if __name__ == "__main__":
    main()
