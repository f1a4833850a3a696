#!/usr/bin/python3
"""Draws the images that the theme object and the UI shell name, into icons/ and imgs/.

Every picture is built here from simple shapes with Pillow (no outside artwork), drawn at four
times its size and scaled down for smooth edges. Dark-theme pictures use light strokes, light-theme
pictures dark strokes; both use the theme's red accent. Run from anywhere:

    /usr/bin/python3 scripts/draw_shell_images.py   (Debian's python3-pil)

The output is committed; rerun after changing a shape.
"""
import math
import os

from PIL import Image, ImageDraw

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
SS = 4  # super-sampling factor

RED = "#EF3C3E"
PINK = "#FF6465"
GREEN = "#2BB24C"
ORANGE = "#F5A623"
DARK_INK = "#E6E6E6"   # strokes on dark surfaces
LIGHT_INK = "#211B1B"  # strokes on light surfaces
GREY = "#999999"


def out(*parts):
    path = os.path.join(ROOT, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


class Canvas:
    """A super-sampled RGBA canvas whose coordinates are given in final pixels."""

    def __init__(self, w, h=None):
        h = w if h is None else h
        self.w, self.h = w, h
        self.img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    @staticmethod
    def _p(v):
        return [c * SS for c in v]

    def line(self, pts, colour, width=2):
        flat = []
        for x, y in pts:
            flat += [x * SS, y * SS]
        self.d.line(flat, fill=colour, width=int(width * SS), joint="curve")
        r = width * SS / 2
        for x, y in (pts[0], pts[-1]):
            self.d.ellipse([x * SS - r, y * SS - r, x * SS + r, y * SS + r], fill=colour)

    def circle(self, cx, cy, r, fill=None, outline=None, width=2):
        self.d.ellipse(self._p([cx - r, cy - r, cx + r, cy + r]), fill=fill, outline=outline,
                       width=int(width * SS))

    def rect(self, x0, y0, x1, y1, fill=None, outline=None, width=2, radius=0):
        self.d.rounded_rectangle(self._p([x0, y0, x1, y1]), radius=radius * SS, fill=fill,
                                 outline=outline, width=int(width * SS))

    def poly(self, pts, fill):
        self.d.polygon([(x * SS, y * SS) for x, y in pts], fill=fill)

    def arc(self, cx, cy, r, start, end, colour, width=2):
        self.d.arc(self._p([cx - r, cy - r, cx + r, cy + r]), start, end, fill=colour,
                   width=int(width * SS))

    def save(self, path):
        self.img.resize((self.w, self.h), Image.LANCZOS).save(path)


# --- pictures, each a function of (ink, accent) drawn on a 32 px grid unless said otherwise ---

def wizard(c, ink, acc):
    c.line([(7, 25), (21, 11)], ink, 2.5)
    for (x, y) in [(23, 6), (26, 12), (17, 5)]:
        c.circle(x, y, 1.6, fill=acc)
    c.poly([(21, 7), (25, 11), (21, 15), (17, 11)], acc)


def chart(c, ink, acc):
    c.line([(5, 5), (5, 27), (27, 27)], ink, 2)
    c.line([(8, 22), (13, 15), (18, 19), (26, 8)], acc, 2.5)


def device(c, ink, acc):
    c.rect(5, 7, 27, 22, outline=ink, width=2, radius=2)
    c.line([(12, 26), (20, 26)], ink, 2)
    c.line([(16, 22), (16, 26)], ink, 2)
    c.circle(16, 14.5, 3, fill=acc)


def wave(c, ink, acc):
    pts = [(4 + i, 16 - 8 * math.sin(i / 24 * 2 * math.pi * 1.5)) for i in range(0, 25)]
    c.line(pts, acc, 2.5)
    c.line([(4, 27), (28, 27)], ink, 1.5)


def bolt(c, ink, acc):
    c.poly([(18, 3), (8, 18), (15, 18), (13, 29), (24, 13), (17, 13)], acc)


def current(c, ink, acc):
    c.circle(16, 16, 11, outline=ink, width=2)
    c.line([(10, 16), (22, 16)], acc, 2.5)
    c.poly([(22, 11), (27, 16), (22, 21)], acc)


def thermometer(c, ink, acc):
    c.rect(13, 4, 19, 21, outline=ink, width=2, radius=3)
    c.circle(16, 24, 5, fill=acc)
    c.line([(16, 12), (16, 22)], acc, 2.5)


def position(c, ink, acc):
    c.circle(16, 16, 11, outline=ink, width=2)
    c.circle(16, 16, 3.5, fill=acc)
    for a, b in [((16, 2), (16, 7)), ((16, 25), (16, 30)), ((2, 16), (7, 16)), ((25, 16), (30, 16))]:
        c.line([a, b], ink, 2)


def position_out(c, ink, acc):
    c.circle(13, 19, 9, outline=ink, width=2)
    c.line([(13, 19), (26, 6)], acc, 2.5)
    c.poly([(20, 5), (27, 5), (27, 12)], acc)


def speed(c, ink, acc):
    c.arc(16, 19, 12, 180, 360, ink, 2.5)
    c.line([(16, 19), (24, 11)], acc, 2.5)
    c.circle(16, 19, 2.5, fill=acc)


def torque(c, ink, acc):
    c.arc(16, 16, 10, 30, 320, ink, 2.5)
    c.poly([(24, 6), (28, 14), (20, 13)], acc)
    c.circle(16, 16, 3, fill=acc)


def filter_current(c, ink, acc):
    c.line([(4, 10), (28, 10)], ink, 2)
    c.line([(8, 10), (16, 22), (24, 10)], acc, 2.5)
    c.line([(16, 22), (16, 28)], acc, 2.5)


def voltage(c, ink, acc):
    c.rect(5, 9, 25, 25, outline=ink, width=2, radius=3)
    c.rect(25, 14, 28, 20, fill=ink)
    bolt_small = [(16, 11), (11, 18), (15, 18), (13, 23), (20, 15), (16, 15)]
    c.poly(bolt_small, acc)


def pid(c, ink, acc):
    c.line([(4, 24), (10, 24), (14, 8), (18, 18), (22, 14), (28, 14)], acc, 2.5)
    c.line([(4, 28), (28, 28)], ink, 1.5)


def accel(c, ink, acc):
    for i, x in enumerate((6, 13, 20)):
        c.line([(x, 8), (x + 7, 16), (x, 24)], acc if i == 2 else ink, 2.5)


def baud(c, ink, acc):
    for i, x in enumerate((7, 13, 19, 25)):
        top = 24 - 5 * (i + 1)
        c.rect(x - 2, top, x + 2, 26, fill=acc if i == 3 else ink, radius=1)


def basic(c, ink, acc):
    c.rect(6, 6, 26, 26, outline=ink, width=2, radius=3)
    for y in (12, 17, 22):
        c.line([(10, y), (22, y)], acc if y == 12 else ink, 2)


def fast(c, ink, acc):
    c.poly([(6, 7), (16, 16), (6, 25)], acc)
    c.poly([(16, 7), (26, 16), (16, 25)], ink)


def check_box(c, ink, acc, checked, light):
    # 21 px indicator
    if checked:
        c.rect(1.5, 1.5, 19.5, 19.5, fill=acc, radius=3)
        c.line([(5.5, 10.5), (9, 14), (15.5, 7)], "#FFFFFF", 2.2)
    else:
        c.rect(1.5, 1.5, 19.5, 19.5, fill="#FFFFFF" if light else "#2F2F2F",
               outline="#C8C8C8" if light else "#5A5A5A", width=1.2, radius=3)


def radio_box(c, ink, acc, checked, light):
    if checked:
        c.circle(10.5, 10.5, 9, fill=acc)
        c.line([(5.5, 10.5), (9, 14), (15.5, 7)], "#FFFFFF", 2.2)
    else:
        c.circle(10.5, 10.5, 9, fill="#FFFFFF" if light else "#2F2F2F",
                 outline="#C8C8C8" if light else "#5A5A5A", width=1.2)


def spin_button(c, plus, state, light):
    # state: "normal", "select", "not"
    face = {"normal": "#FFFFFF" if light else "#383838",
            "select": "#FCEDED" if light else "#3E3333",
            "not": "#F5F5F5" if light else "#2A2A2A"}[state]
    border = {"normal": "#E9E9E9" if light else "#4A4A4A", "select": PINK,
              "not": "#EEEEEE" if light else "#333333"}[state]
    sign = {"normal": LIGHT_INK if light else "#FFFFFF", "select": PINK,
            "not": "#C8C8C8" if light else "#5E5E5E"}[state]
    c.rect(1, 1, 31, 31, fill=face, outline=border, width=1.2, radius=4)
    c.line([(10, 16), (22, 16)], sign, 2.5)
    if plus:
        c.line([(16, 10), (16, 22)], sign, 2.5)


def bottom_card(c, light, w, h):
    c.rect(0.5, 0.5, w - 0.5, h - 0.5, fill="#FFFFFF" if light else "#2A2A2A",
           outline="#EEE8E6" if light else "#3A3A3A", width=1, radius=8)


# --- humanoid control pictures ---------------------------------------------------------------

def robot_min(c, ink, acc):
    c.line([(8, 20), (24, 20)], ink, 2.5)


def robot_move(c, ink, acc):
    for a, b, tip in [((16, 5), (16, 27), None), ((5, 16), (27, 16), None)]:
        c.line([a, b], ink, 2)
    for p in [[(16, 2), (12, 7), (20, 7)], [(16, 30), (12, 25), (20, 25)],
              [(2, 16), (7, 12), (7, 20)], [(30, 16), (25, 12), (25, 20)]]:
        c.poly(p, acc)


def robot_back(c, ink, acc):
    # the joystick's base: a round pad with a rim, a faint inner ring and four direction marks,
    # drawn at the size the page shows it so it stays sharp
    s = c.w
    m = s / 2
    c.circle(m, m, m - 3, fill=ink + "14", outline=ink + "99", width=3)
    c.circle(m, m, m * 0.55, outline=ink + "40", width=2)
    for p in [[(m, 10), (m - 9, 22), (m + 9, 22)], [(m, s - 10), (m - 9, s - 22), (m + 9, s - 22)],
              [(10, m), (22, m - 9), (22, m + 9)], [(s - 10, m), (s - 22, m - 9), (s - 22, m + 9)]]:
        c.poly(p, acc)


def robot_url(c, ink, acc):
    # a globe: one colour, as the link button tints it by the link state
    c.circle(16, 16, 11, outline=ink, width=2)
    c.d.ellipse(c._p([11, 5, 21, 27]), outline=ink, width=int(2 * SS))
    c.line([(5, 16), (27, 16)], ink, 2)
    c.line([(7, 10), (25, 10)], ink, 1.5)
    c.line([(7, 22), (25, 22)], ink, 1.5)


def robot_expand(c, ink, acc):
    c.line([(6, 12), (6, 6), (12, 6)], ink, 2.5)
    c.line([(20, 6), (26, 6), (26, 12)], ink, 2.5)
    c.line([(6, 20), (6, 26), (12, 26)], ink, 2.5)
    c.line([(20, 26), (26, 26), (26, 20)], ink, 2.5)


def legs(c, ink, acc, kind, selected):
    col = acc if selected else ink
    c.circle(16, 5, 3, fill=col)
    c.line([(16, 8), (16, 17)], col, 2.5)
    if kind == "bend":
        c.line([(16, 17), (11, 22), (14, 28)], col, 2.5)
        c.line([(16, 17), (21, 22), (18, 28)], col, 2.5)
    elif kind == "straight":
        c.line([(16, 17), (13, 28)], col, 2.5)
        c.line([(16, 17), (19, 28)], col, 2.5)
    else:  # walk
        c.line([(16, 17), (10, 28)], col, 2.5)
        c.line([(16, 17), (20, 22), (23, 28)], col, 2.5)
    c.line([(10, 12), (22, 12)], col, 2)


def scram(c, ink, acc, pressed, bottom):
    if bottom:
        c.circle(32, 32, 30, fill="#3A2A2A" if pressed else "#2E2E2E", outline=ORANGE, width=2)
        c.circle(32, 32, 22, fill="#4A2020" if pressed else "#3A3A3A")
    else:
        c.circle(32, 32, 22 if pressed else 24, fill="#B81E20" if pressed else RED)
        c.line([(32, 20), (32, 34)], "#FFFFFF", 4)
        c.circle(32, 41, 2.5, fill="#FFFFFF")


def connecting(c, ink, acc):
    c.arc(16, 22, 14, 225, 315, ink, 2.5)
    c.arc(16, 22, 9, 225, 315, ink, 2.5)
    c.circle(16, 22, 2.5, fill=acc)


# --- shell pictures ----------------------------------------------------------------------------

def tab_custom(c, col):
    # workspace: a cube
    c.poly([(20, 6), (33, 12), (20, 18), (7, 12)], col)
    c.poly([(7, 14), (19, 20), (19, 34), (7, 28)], col)
    c.poly([(21, 20), (33, 14), (33, 28), (21, 34)], col)


def tab_motor(c, col):
    c.circle(20, 20, 13, outline=col, width=3)
    c.circle(20, 20, 5, fill=col)
    for a in range(0, 360, 60):
        x = 20 + 13 * math.cos(math.radians(a))
        y = 20 + 13 * math.sin(math.radians(a))
        c.circle(x, y, 2.5, fill=col)


def tab_hand(c, col):
    c.rect(11, 18, 29, 34, fill=col, radius=5)
    for x, top in [(12, 9), (17, 6), (22, 7), (27, 11)]:
        c.rect(x - 2, top, x + 2, 22, fill=col, radius=2)
    c.rect(5, 19, 13, 23, fill=col, radius=2)


def title_icon(c, kind, col):
    if kind == "menu":
        for y in (9, 16, 23):
            c.line([(7, y), (25, y)], col, 2.5)
    elif kind == "min":
        c.line([(8, 17), (24, 17)], col, 2.5)
    elif kind == "max":
        c.rect(8, 8, 24, 24, outline=col, width=2.2)
    elif kind == "max_off":
        c.rect(7, 11, 21, 25, outline=col, width=2.2)
        c.line([(11, 7), (25, 7), (25, 21)], col, 2.2)
    elif kind == "close":
        c.line([(9, 9), (23, 23)], col, 2.5)
        c.line([(23, 9), (9, 23)], col, 2.5)
    elif kind == "setting":
        c.circle(16, 16, 9, outline=col, width=3)
        c.circle(16, 16, 3, fill=col)
        for a in range(0, 360, 45):
            x = 16 + 12 * math.cos(math.radians(a))
            y = 16 + 12 * math.sin(math.radians(a))
            c.circle(x, y, 2.2, fill=col)
    elif kind == "about":
        c.circle(16, 16, 12, outline=col, width=2.2)
        c.circle(16, 10, 1.8, fill=col)
        c.line([(16, 14), (16, 23)], col, 2.5)
    elif kind == "help":
        c.circle(16, 16, 12, outline=col, width=2.2)
        c.arc(16, 13, 4.5, 180, 400, col, 2.4)
        c.line([(17, 17), (16, 19.5)], col, 2.4)
        c.circle(16, 23.5, 1.6, fill=col)


def logo(c):
    # a red joint ring with a grey hub, then three bars
    c.circle(22, 22, 17, fill=RED)
    c.circle(22, 22, 9, fill="#FFFFFF")
    c.circle(22, 22, 4, fill=RED)
    for i, x in enumerate((48, 62, 76)):
        c.rect(x, 10 + i * 4, x + 8, 34, fill="#B0B0B0" if i != 2 else RED, radius=2)
    c.rect(92, 19, 116, 25, fill="#B0B0B0", radius=3)


def warn_triangle(c):
    c.poly([(31, 4), (59, 56), (3, 56)], ORANGE)
    c.line([(31, 22), (31, 40)], "#FFFFFF", 5)
    c.circle(31, 48, 3, fill="#FFFFFF")


def warn_disc(c):
    c.circle(31, 31, 28, fill=RED)
    c.line([(31, 16), (31, 36)], "#FFFFFF", 5)
    c.circle(31, 45, 3, fill="#FFFFFF")


def alarm(c):
    c.circle(16, 16, 14, fill=ORANGE)
    c.line([(16, 8), (16, 18)], "#FFFFFF", 3)
    c.circle(16, 23, 2, fill="#FFFFFF")


def successful(c):
    c.circle(16, 16, 14, fill=GREEN)
    c.line([(9, 16.5), (14, 21.5), (23, 11)], "#FFFFFF", 3)


def cancel(c):
    c.line([(10, 10), (22, 22)], "#FFFFFF", 2.5)
    c.line([(22, 10), (10, 22)], "#FFFFFF", 2.5)


def menu_save(c, col):
    c.rect(5, 5, 27, 27, outline=col, width=2, radius=3)
    c.rect(10, 5, 22, 12, outline=col, width=2)
    c.rect(10, 18, 22, 27, fill=col)


def menu_indicator(c, col):
    c.line([(12, 7), (21, 16), (12, 25)], col, 3)


def menu_wave(c, col):
    pts = [(4 + i, 16 - 7 * math.sin(i / 24 * 3 * math.pi)) for i in range(0, 25)]
    c.line(pts, col, 2.5)


def encoder_background(c, light, w, h):
    c.rect(0.5, 0.5, w - 0.5, h - 0.5, fill="#FAFAFA" if light else "#2A2A2A",
           outline="#ECE0E0" if light else "#4A3B3B", width=1, radius=6)


def draw(path, size, fn, *args):
    w, h = (size, size) if isinstance(size, int) else size
    c = Canvas(w, h)
    fn(c, *args)
    c.save(out(*path.split("/")))


def main():
    themes = [("dark", DARK_INK, False), ("light", LIGHT_INK, True)]

    def both(folder, name, fn, light_name=None, light_folder=None, size=32):
        for key, ink, light in themes:
            f = (light_folder or folder) if light else folder
            n = (light_name or name[:-4] + "_light.png") if light else name
            draw(f + "/" + n, size, fn, ink, RED)

    for name, fn in [("Wizard.png", wizard), ("Chart.png", chart), ("Device.png", device),
                     ("Baud_rate.png", baud)]:
        both("imgs/MotorTabBar", name, fn)
    for name, fn in [("Bus_voltage.png", voltage), ("Current.png", current),
                     ("Driving_temp.png", thermometer), ("Filter_current.png", filter_current),
                     ("Motor_temp.png", thermometer), ("position.png", position),
                     ("Output_position.png", position_out), ("Speed.png", speed),
                     ("torque.png", torque)]:
        both("imgs/MotorStatus", name, fn)
    for name, fn in [("PID.png", pid), ("temperature.png", thermometer), ("torque.png", torque),
                     ("voltage.png", voltage), ("acceleration.png", accel),
                     ("Current (2).png", current), ("speed.png", speed),
                     ("position (2).png", position), ("Baud_rate (2).png", baud),
                     ("basic.png", basic)]:
        both("imgs/MotorTreeView", name, fn)

    mc = "imgs/MotorControl/"
    for key, ink, light in themes:
        sel = "Check_box - Check.png" if light else "checkbox-Select.png"
        uns = "Check_box - Not selected.png" if light else "checkbox-Unchecked.png"
        draw(mc + sel, 21, check_box, ink, RED, True, light)
        draw(mc + uns, 21, check_box, ink, RED, False, light)
        sfx = "_light" if light else ""
        draw(mc + "Radio_box-Select" + sfx + ".png", 21, radio_box, ink, RED, True, light)
        draw(mc + "Radio_box-Unchecked" + sfx + ".png", 21, radio_box, ink, RED, False, light)
        for base, plus in [("add", True), ("Reduction_of", False)]:
            draw(mc + base + sfx + ".png", 32, spin_button, plus, "normal", light)
            draw(mc + base + "-Select" + sfx + ".png", 32, spin_button, plus, "select", light)
        draw(mc + "add-_not clickable" + sfx + ".png", 32, spin_button, True, "not", light)
        draw(mc + "Reduction_of- not clickable" + sfx + ".png", 32, spin_button, False, "not", light)

    for key, ink, light in themes:
        folder = "icons/ui/" + key + "/"
        draw(folder + "fast.png", 32, fast, ink, RED)
        draw(folder + ("Light color _ Bottom.png" if light else "Dark _ Bottom.png"), (120, 40),
             bottom_card, light, 120, 40)
        draw(folder + ("Light - Fine handling - card.png" if light else
                       "Dark - Fine handling - Card.png"), (240, 140), bottom_card, light, 240, 140)
        rf = "icons/robot/" + key + "/"
        for name, fn in [("min.png", robot_min), ("move.png", robot_move),
                         ("expand.png", robot_expand), ("Connecting.png", connecting),
                         ("url.png", robot_url)]:
            draw(rf + name, 32, fn, ink, RED)
        draw(rf + "back.png", 200, robot_back, ink, RED)
        for name, kind, sel in [("Bend one's knees.png", "bend", False),
                                ("Straight leg.png", "straight", False),
                                ("walk.png", "walk", False), ("Bend the knee.png", "bend", True),
                                ("Straight leg. - Checked.png", "straight", True),
                                ("Walk - select.png", "walk", True)]:
            draw(rf + name, 32, legs, ink, RED, kind, sel)
        for name, pressed, bottom in [("scram.png", False, False), ("Scram. - Bottom.png", False, True),
                                      ("Scram. - Press it.png", True, False),
                                      ("Scram. - Press it. - Bottom.png", True, True)]:
            draw(rf + name, 64, scram, ink, RED, pressed, bottom)

    for sub, light in [("", False), ("light/", True)]:
        enc = "imgs/Encoder/" + sub
        ink = LIGHT_INK if light else DARK_INK
        draw(enc + "ConnectionStatusBackground.png", (240, 60), encoder_background, light, 240, 60)
        draw(enc + "EncoderConnection.png", 32, device, ink, RED)
        draw(enc + "MotorSearch.png", 32, position, ink, RED)

    # The tab bar: selected (red), unchecked on dark (light grey) and on light (dark grey).
    for name, fn in [("custom", tab_custom), ("motor", tab_motor), ("hand", tab_hand)]:
        dark_unchecked = name + ("Unchecked.png" if name == "motor" else "Unchecked_.png")
        draw("icons/ui/" + name + "Select.png", 40, fn, RED)
        draw("icons/ui/" + dark_unchecked, 40, fn, "#BDBDBD")
        draw("icons/ui/" + name + "UncheckedLight.png", 40, fn, "#6D6D6D")

    # Title bar icons are white and tinted by the bar; the menu's own icons are grey, readable
    # on the menu's light and dark backgrounds alike.
    for kind in ("menu", "min", "max", "max_off", "close"):
        draw("icons/magic/32x32/" + kind + ".png", 32, title_icon, kind, "#FFFFFF")
    for kind in ("setting", "about", "help"):
        draw("icons/magic/32x32/" + kind + ".png", 32, title_icon, kind, "#8A8A8A")

    draw("icons/zem_logo.png", (120, 45), logo)
    draw("imgs/DiyImgs/warn1.png", 62, warn_triangle)
    draw("imgs/DiyImgs/warn2.png", 62, warn_disc)
    draw("icons/robot/dark/alarm.png", 32, alarm)
    draw("icons/ui/dark/Successful.png", 32, successful)
    draw("icons/ui/dark/Cancel.png", 32, cancel)

    for name, fn in [("save", menu_save), ("indicator", menu_indicator), ("wave", menu_wave)]:
        draw("imgs/DiyImgs/menu/" + name + ".png", 32, fn, PINK if name == "indicator" else "#D8D8D8")
        draw("imgs/DiyImgs/menu/" + name + "D.png", 32, fn, "#6A6A6A")


if __name__ == "__main__":
    main()
