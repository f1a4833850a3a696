#!/usr/bin/python3
"""Writes the two help manuals that the title bar's menu opens, into help/:

    help/ZemHubConsoleHelpManner.pdf      (English, language 1)
    help/泽蒙上位机枢工台使用说明.pdf        (Chinese, every other language)

The pages are drawn with Pillow in the Noto CJK font (Debian's fonts-noto-cjk) and saved as
PDF. Run from anywhere:

    /usr/bin/python3 scripts/make_help_pdfs.py

The output is committed; rerun after changing the text below.
"""
import os

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
FONT_INDEX_SC = 2  # Simplified Chinese face of the collection
PAGE = (1240, 1754)  # A4 at 150 dpi
MARGIN = 110

ENGLISH = [
    ("h1", "ZemHub Console — User Guide"),
    ("p", "Version 2.1.8"),
    ("h2", "1  Starting"),
    ("p", "Start the program from its folder. It reads its settings from config.ini in the "
          "working directory and writes missing settings with their defaults."),
    ("h2", "2  The main window"),
    ("p", "The title bar moves the window when dragged and maximises or restores it on a "
          "double-click. Its buttons open the menu, minimise, maximise and close the program."),
    ("p", "The tabs on the left choose the page: Custom (the custom robot workspace), Joint "
          "(joint modules) and Hand (dexterous hands)."),
    ("h2", "3  Settings"),
    ("p", "Menu > Settings chooses the language (中文简体 or English) and the theme (dark or "
          "light). Each choice applies at once and is stored in config.ini."),
    ("h2", "4  Joint modules"),
    ("p", "On the Joint page, search the CAN bus for modules, select one to read its "
          "parameters, choose a run mode, send targets and watch the live charts. Stop a run "
          "before disconnecting."),
    ("h2", "5  Safety"),
    ("p", "Joint modules move when commanded. Keep the work area clear, check joint limits "
          "before playing an action, and keep the emergency stop of the bench at hand."),
    ("h2", "6  About"),
    ("p", "Menu > About shows the product name, version and release date."),
]

CHINESE = [
    ("h1", "泽蒙上位机枢工台 使用说明"),
    ("p", "版本 2.1.8"),
    ("h2", "1  启动"),
    ("p", "在程序所在文件夹中启动程序。程序从工作目录下的 config.ini 读取设置，缺少的设置项以默认值写入。"),
    ("h2", "2  主窗口"),
    ("p", "拖动标题栏可移动窗口，双击标题栏可最大化或还原。标题栏右侧的按钮依次为菜单、最小化、最大化和关闭。"),
    ("p", "左侧的标签选择页面：自定义（自定义机器人工作区）、关节（关节模组）和机械手（灵巧手）。"),
    ("h2", "3  设置"),
    ("p", "菜单 > 设置 可选择语言（中文简体或 English）和主题（深色或浅色）。每项选择立即生效并保存在 config.ini 中。"),
    ("h2", "4  关节模组"),
    ("p", "在关节页面搜索 CAN 总线上的模组，选中一个模组读取其参数，选择运行模式、发送目标值并查看实时曲线。断开连接前请先停止运行。"),
    ("h2", "5  安全"),
    ("p", "关节模组在收到指令后会运动。请保持工作区域无人无物，播放动作前检查关节限位，并随时准备使用试验台的急停。"),
    ("h2", "6  关于"),
    ("p", "菜单 > 关于 显示软件名称、版本和发布日期。"),
]


def wrap(draw, text, font, width, cjk):
    """Splits text into lines no wider than width: at spaces, or between any characters for CJK."""
    units = list(text) if cjk else text.split(" ")
    joiner = "" if cjk else " "
    lines, line = [], ""
    for unit in units:
        candidate = unit if not line else line + joiner + unit
        if draw.textlength(candidate, font=font) <= width:
            line = candidate
        else:
            lines.append(line)
            line = unit
    if line:
        lines.append(line)
    return lines


def render(blocks, cjk):
    fonts = {
        "h1": ImageFont.truetype(FONT, 52, index=FONT_INDEX_SC),
        "h2": ImageFont.truetype(FONT, 36, index=FONT_INDEX_SC),
        "p": ImageFont.truetype(FONT, 28, index=FONT_INDEX_SC),
    }
    pages = []
    page = Image.new("RGB", PAGE, "white")
    draw = ImageDraw.Draw(page)
    y = MARGIN
    for kind, text in blocks:
        font = fonts[kind]
        step = int(font.size * 1.6)
        lines = wrap(draw, text, font, PAGE[0] - 2 * MARGIN, cjk)
        if kind == "h2":
            y += step // 2
        if y + step * len(lines) > PAGE[1] - MARGIN:
            pages.append(page)
            page = Image.new("RGB", PAGE, "white")
            draw = ImageDraw.Draw(page)
            y = MARGIN
        colour = "#EF3C3E" if kind == "h1" else "#211B1B"
        for line in lines:
            draw.text((MARGIN, y), line, font=font, fill=colour)
            y += step
        if kind == "h1":
            draw.line([(MARGIN, y), (PAGE[0] - MARGIN, y)], fill="#EF3C3E", width=3)
            y += step // 2
    pages.append(page)
    return pages


def save(pages, name, title):
    """The title goes into the document's information, where a reader (and the window walk) finds
    the manual's language."""
    path = os.path.join(ROOT, "help", name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    pages[0].save(path, "PDF", resolution=150, save_all=True, append_images=pages[1:], title=title)


def main():
    save(render(ENGLISH, False), "ZemHubConsoleHelpManner.pdf", ENGLISH[0][1])
    save(render(CHINESE, True), "泽蒙上位机枢工台使用说明.pdf", CHINESE[0][1])


if __name__ == "__main__":
    main()
