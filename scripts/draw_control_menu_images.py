#!/usr/bin/python3
"""Draws the control mode's menu icons (joint, hand and scene menus) into imgs/DiyImgs/menu/
(simple shapes with Pillow, no outside artwork), in the manner of draw_workspace_images.py.

    /usr/bin/python3 scripts/draw_control_menu_images.py

Each icon gets its normal file and a disabled one (grey), named as the menus ask for it. The
output is committed; rerun after changing a shape.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from draw_shell_images import Canvas, out, RED, GREEN, DARK_INK  # noqa: E402

DISABLED = "#6A6A6A"


def gear(c, ink, acc):
    c.circle(16, 16, 8, outline=ink, width=2.5)
    for x0, y0, x1, y1 in [(16, 3, 16, 7), (16, 25, 16, 29), (3, 16, 7, 16), (25, 16, 29, 16),
                           (7, 7, 9.5, 9.5), (22.5, 22.5, 25, 25), (7, 25, 9.5, 22.5), (22.5, 9.5, 25, 7)]:
        c.line([(x0, y0), (x1, y1)], ink, 3)
    c.circle(16, 16, 3, fill=acc)


def com_settings(c, ink, acc):
    c.rect(4, 8, 20, 24, outline=ink, width=2, radius=2)
    for y in (12, 16, 20):
        c.line([(20, y), (26, y)], ink, 2)
    c.circle(12, 16, 3, fill=acc)


def plug(c, ink, acc, apart):
    gap = 4 if apart else 0
    c.rect(4, 12, 13 - gap / 2, 20, fill=ink, radius=2)
    c.line([(13 - gap / 2, 14), (16 - gap / 2, 14)], ink, 2)
    c.line([(13 - gap / 2, 18), (16 - gap / 2, 18)], ink, 2)
    c.rect(17 + gap / 2, 12, 28, 20, fill=acc, radius=2)


def connect(c, ink, acc):
    plug(c, ink, acc, False)


def disconnect(c, ink, acc):
    plug(c, ink, acc, True)
    c.line([(14, 6), (18, 26)], ink, 1.5)


def sliders(c, ink, acc):
    for x, knob in ((8, 12), (16, 20), (24, 9)):
        c.line([(x, 5), (x, 27)], ink, 2)
        c.rect(x - 3, knob - 2, x + 3, knob + 2, fill=acc, radius=1)


def work_mode(c, ink, acc):
    c.circle(16, 16, 11, outline=ink, width=2)
    c.line([(16, 16), (16, 8)], ink, 2.5)
    c.line([(16, 16), (22, 19)], acc, 2.5)


def motion(c, ink, acc):
    c.arc(16, 18, 10, 180, 360, ink, 2.5)
    c.poly([(24, 14), (29, 19), (22, 20)], acc)
    c.circle(16, 18, 2.5, fill=ink)


def debug(c, ink, acc):
    c.rect(10, 9, 22, 26, outline=ink, width=2, radius=6)
    c.line([(16, 12), (16, 24)], ink, 1.5)
    for y in (13, 19, 24):
        c.line([(5, y), (10, y)], ink, 1.5)
        c.line([(22, y), (27, y)], ink, 1.5)
    c.circle(16, 7, 3, fill=acc)


def chip(c, ink, acc):
    c.rect(9, 9, 23, 23, outline=ink, width=2, radius=2)
    for p in (12, 16, 20):
        c.line([(p, 4), (p, 9)], ink, 1.5)
        c.line([(p, 23), (p, 28)], ink, 1.5)
        c.line([(4, p), (9, p)], ink, 1.5)
        c.line([(23, p), (28, p)], ink, 1.5)
    c.circle(16, 16, 2.5, fill=acc)


def firmware(c, ink, acc):
    chip(c, ink, acc)
    c.poly([(16, 10), (21, 16), (11, 16)], acc)


def zero(c, ink, acc):
    c.circle(16, 16, 11, outline=ink, width=2)
    c.line([(16, 3), (16, 29)], ink, 1)
    c.line([(3, 16), (29, 16)], ink, 1)
    c.circle(16, 16, 4, outline=acc, width=2.5)


def ele_angle(c, ink, acc):
    c.circle(16, 16, 11, outline=ink, width=2)
    c.poly([(16, 6), (20, 16), (12, 16)], acc)
    c.line([(16, 16), (16, 26)], ink, 2)


def pt_mode(c, ink, acc):
    c.line([(4, 24), (10, 12), (16, 20), (22, 8), (28, 16)], ink, 2)
    c.circle(22, 8, 3, fill=acc)


def pid(c, ink, acc):
    c.line([(4, 26), (28, 26)], ink, 1.5)
    c.line([(4, 26), (10, 26), (10, 14), (18, 14), (18, 8), (28, 8)], acc, 2.5)


def version(c, ink, acc):
    c.rect(4, 6, 14, 26, outline=ink, width=2, radius=2)
    c.rect(18, 6, 28, 26, outline=ink, width=2, radius=2)
    c.line([(7, 16), (10, 19), (13, 12)], acc, 2)
    c.line([(21, 16), (24, 19), (27, 12)], acc, 2)


def rsp_time(c, ink, acc):
    c.circle(16, 17, 11, outline=ink, width=2)
    c.line([(16, 17), (16, 10)], ink, 2)
    c.line([(16, 17), (21, 20)], acc, 2)
    c.line([(13, 4), (19, 4)], ink, 2.5)


def quality(c, ink, acc):
    c.rect(6, 5, 26, 28, outline=ink, width=2, radius=2)
    c.line([(10, 12), (22, 12)], ink, 1.5)
    c.line([(10, 17), (22, 17)], ink, 1.5)
    c.line([(10, 22), (14, 25), (22, 19)], acc, 2.5)


def st_link(c, ink, acc):
    c.rect(4, 11, 22, 21, fill=ink, radius=2)
    c.rect(22, 13, 28, 19, outline=ink, width=2)
    c.poly([(10, 8), (16, 14), (13, 14), (13, 24), (7, 24), (7, 14), (4, 14)], acc)


def online_upgrade(c, ink, acc):
    c.arc(16, 18, 10, 180, 360, ink, 2)
    c.circle(9, 20, 5, fill=ink)
    c.circle(23, 20, 5, fill=ink)
    c.rect(9, 20, 23, 25, fill=ink)
    c.poly([(16, 6), (21, 13), (11, 13)], acc)
    c.line([(16, 12), (16, 20)], acc, 2.5)


def lock(c, ink, acc):
    c.arc(16, 12, 6, 180, 360, ink, 2.5)
    c.line([(10, 12), (10, 15)], ink, 2.5)
    c.line([(22, 12), (22, 15)], ink, 2.5)
    c.rect(7, 15, 25, 28, fill=ink, radius=2)
    c.circle(16, 21, 2.5, fill=acc)


def search(c, ink, acc):
    c.circle(13, 13, 8, outline=ink, width=2.5)
    c.line([(19, 19), (27, 27)], acc, 3)


def connect_all(c, ink, acc):
    for y in (9, 22):
        c.rect(4, y - 4, 12, y + 4, fill=ink, radius=2)
        c.rect(20, y - 4, 28, y + 4, fill=acc, radius=2)
        c.line([(12, y), (20, y)], ink, 2)


def disconnect_all(c, ink, acc):
    for y in (9, 22):
        c.rect(4, y - 4, 11, y + 4, fill=ink, radius=2)
        c.rect(21, y - 4, 28, y + 4, fill=acc, radius=2)
    c.line([(13, 4), (19, 28)], ink, 1.5)


def operate(c, ink, acc):
    c.rect(5, 10, 27, 24, outline=ink, width=2, radius=6)
    c.line([(9, 17), (15, 17)], ink, 2)
    c.line([(12, 14), (12, 20)], ink, 2)
    c.circle(21, 15, 1.8, fill=acc)
    c.circle(23, 20, 1.8, fill=acc)


def clear_warn(c, ink, acc):
    c.poly([(16, 4), (29, 27), (3, 27)], ink)
    c.line([(16, 11), (16, 19)], acc, 2.5)
    c.circle(16, 23, 1.5, fill=acc)


def remote(c, ink, acc):
    c.rect(3, 8, 13, 16, outline=ink, width=2, radius=1)
    c.rect(19, 16, 29, 24, outline=ink, width=2, radius=1)
    c.line([(8, 16), (8, 21), (19, 21)], acc, 2)
    c.line([(13, 12), (24, 12), (24, 16)], acc, 2)


def server(c, ink, acc):
    for y in (5, 13, 21):
        c.rect(6, y, 26, y + 6, outline=ink, width=2, radius=1)
        c.circle(10, y + 3, 1.3, fill=acc)


def client(c, ink, acc):
    c.rect(4, 6, 28, 21, outline=ink, width=2, radius=2)
    c.line([(12, 27), (20, 27)], ink, 2)
    c.line([(16, 21), (16, 27)], ink, 2)
    c.circle(16, 13.5, 3, fill=acc)


def play(c, ink, acc):
    c.circle(16, 16, 12, outline=ink, width=2)
    c.poly([(13, 10), (23, 16), (13, 22)], acc)


# Name -> (picture, file of the disabled look). None: the menus only use the normal file.
ICONS = {
    "comSettings": (com_settings, "comSettingsD"),
    "connect": (connect, "connectD"),
    "disconnect": (disconnect, "disconnectD"),
    "motorPara": (sliders, "motorParaD"),
    "workMode": (work_mode, "workModeD"),
    "motionParameters": (motion, "motionParametersD"),
    "debug": (debug, "debugD"),
    "firmwareUpgrade": (firmware, None),
    "zeroPosition": (zero, "zeroPositionD"),
    "eleAngle": (ele_angle, "eleAngleD"),
    "ptmode": (pt_mode, "ptmodeDisable"),
    "segmentedPID": (pid, None),
    "versionCompare": (version, "versionCompareDisable"),
    "rspTime": (rsp_time, None),
    "zhiLiangJianCeZiDongHua": (quality, None),
    "STLink": (st_link, None),
    "onlineUpgrade": (online_upgrade, "onlineUpgradeD"),
    "fileEncryption": (lock, None),
    "searchAll": (search, "searchAllDark"),
    "connectAll": (connect_all, "connectAllD"),
    "disconnectAll": (disconnect_all, "disconnectAllD"),
    "operate": (operate, None),
    "clearWarn": (clear_warn, "clearWarnD"),
    "remoteConnect": (remote, None),
    "Server": (server, "ServerDisable"),
    "clientSet": (client, "clientSetDisable"),
    "play": (play, "playD"),
}


def main():
    for name, (fn, disabled) in ICONS.items():
        c = Canvas(32)
        fn(c, DARK_INK, GREEN if name in ("connect", "connectAll") else RED)
        c.save(out("imgs", "DiyImgs", "menu", name + ".png"))
        if disabled:
            c = Canvas(32)
            fn(c, DISABLED, DISABLED)
            c.save(out("imgs", "DiyImgs", "menu", disabled + ".png"))


if __name__ == "__main__":
    main()
