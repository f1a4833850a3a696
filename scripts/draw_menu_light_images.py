#!/usr/bin/python3
"""Draws the light theme's twins of the context menus' icons: for every icon in imgs/DiyImgs/menu/
(drawn for the dark menus by draw_shell_images.py, draw_workspace_images.py and
draw_control_menu_images.py) and in icons/actionEditor/nodeMenu/ (draw_action_editor_images.py)
an "<name>_light.png" beside it, whose grey strokes have their
lightness turned over (light strokes become dark ones) while the coloured accents stay. The
theme object picks the twin in the light theme. Rerun after any of those scripts:

    /usr/bin/python3 scripts/draw_menu_light_images.py
"""
import colorsys
import os

from PIL import Image

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
MENUS = [os.path.join(ROOT, "imgs", "DiyImgs", "menu"), os.path.join(ROOT, "icons", "actionEditor", "nodeMenu")]


def light_twin(path):
    img = Image.open(path).convert("RGBA")
    px = img.load()
    for y in range(img.height):
        for x in range(img.width):
            r, g, b, a = px[x, y]
            if a == 0:
                continue
            h, l, s = colorsys.rgb_to_hls(r / 255, g / 255, b / 255)
            if s < 0.25:  # a grey stroke, not an accent
                v = 255 - round(l * 255)
                px[x, y] = (v, v, v, a)
    return img


def main():
    for menu in MENUS:
        for folder, _, files in os.walk(menu):
            for name in sorted(files):
                if not name.endswith(".png") or name.endswith("_light.png"):
                    continue
                src = os.path.join(folder, name)
                light_twin(src).save(src[:-4] + "_light.png")


if __name__ == "__main__":
    main()
