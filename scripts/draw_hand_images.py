#!/usr/bin/env python3
"""Draws the images of the hand page and its dialogs into imgs/.

Simple shapes only (no outside artwork), with the kit's PNG writer; icons are
small SVG text files. Run from anywhere:

    python3 scripts/draw_hand_images.py

The output is committed; rerun after changing a shape.
"""
from draw_kit_images import (RED, out, render, rgba, rounded_frame, rounded_rect,
                             circle, ring, segment, union, write_png, write_text)

DARK_INK = "#E6E6E6"   # strokes on the dark theme
LIGHT_INK = "#333333"  # strokes on the light theme

SVG_HEAD = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32" width="32" height="32">'

ICONS = {
    "search": '<circle cx="14" cy="14" r="8" fill="none" stroke="{ink}" stroke-width="2.5"/>'
              '<line x1="20" y1="20" x2="27" y2="27" stroke="{red}" stroke-width="3" stroke-linecap="round"/>',
    "debugging": '<rect x="9" y="10" width="14" height="16" rx="6" fill="none" stroke="{ink}" stroke-width="2.2"/>'
                 '<line x1="16" y1="13" x2="16" y2="23" stroke="{red}" stroke-width="2"/>'
                 '<path d="M9 15 H4 M9 21 H4 M23 15 H28 M23 21 H28 M12 10 L9 5 M20 10 L23 5" '
                 'stroke="{ink}" stroke-width="2" stroke-linecap="round"/>',
    "mapping-shrink": '<rect x="4" y="4" width="24" height="24" rx="4" fill="none" stroke="{ink}" stroke-width="2"/>'
                      '<path d="M10 13 L16 19 L22 13" fill="none" stroke="{red}" stroke-width="2.5" '
                      'stroke-linecap="round" stroke-linejoin="round"/>',
    "mapping-unfold": '<rect x="4" y="4" width="24" height="24" rx="4" fill="none" stroke="{ink}" stroke-width="2"/>'
                      '<path d="M10 19 L16 13 L22 19" fill="none" stroke="{red}" stroke-width="2.5" '
                      'stroke-linecap="round" stroke-linejoin="round"/>',
    "temperature": '<rect x="13" y="4" width="6" height="17" rx="3" fill="none" stroke="{ink}" stroke-width="2"/>'
                   '<circle cx="16" cy="24" r="5" fill="{red}"/><line x1="16" y1="12" x2="16" y2="22" '
                   'stroke="{red}" stroke-width="2.5"/>',
    "position": '<circle cx="16" cy="16" r="10" fill="none" stroke="{ink}" stroke-width="2"/>'
                '<circle cx="16" cy="16" r="3.5" fill="{red}"/>'
                '<path d="M16 2 V8 M16 24 V30 M2 16 H8 M24 16 H30" stroke="{ink}" stroke-width="2"/>',
    "voltage": '<path d="M18 3 L8 18 H15 L13 29 L24 13 H17 Z" fill="{red}" stroke="{ink}" stroke-width="1.2" '
               'stroke-linejoin="round"/>',
    "load": '<path d="M6 26 H26 L22 12 H10 Z" fill="none" stroke="{ink}" stroke-width="2" stroke-linejoin="round"/>'
            '<circle cx="16" cy="8" r="3" fill="none" stroke="{red}" stroke-width="2"/>'
            '<text x="16" y="23" font-size="8" text-anchor="middle" fill="{red}" font-family="sans-serif">kg</text>',
    "ID": '<rect x="4" y="7" width="24" height="18" rx="3" fill="none" stroke="{ink}" stroke-width="2"/>'
          '<text x="16" y="20" font-size="10" text-anchor="middle" fill="{red}" font-family="sans-serif">ID</text>',
}

# The settings toggle: three sliders, red while the card is open.
SVG_SETTINGS = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 43 32" width="43" height="32">'
                '<path d="M13 10 H30 M13 16 H30 M13 22 H30" stroke="{ink}" stroke-width="1.8" '
                'stroke-linecap="round"/>'
                '<circle cx="18" cy="10" r="2.4" fill="{dot}"/><circle cx="25" cy="16" r="2.4" fill="{dot}"/>'
                '<circle cx="20" cy="22" r="2.4" fill="{dot}"/></svg>\n')


def icon(name, ink):
    return SVG_HEAD + ICONS[name].format(ink=ink, red=RED) + "</svg>\n"


def settings_card(fill, band, border):
    """The unfolded settings card (drawn at half its 578 x 594 size; the page stretches it)."""
    w, h = 289, 297
    body = rounded_rect(1, 1, w - 2, h - 14, 10)
    pointer = lambda x, y: 12 <= x <= 30 and h - 14 <= y <= h - 14 + (21 - abs(x - 21)) * 0.8
    band_area = lambda x, y: body(x, y) and y >= h - 14 - 40
    return render((w, h), [
        (union(body, pointer), rgba(border)),
        (rounded_rect(2, 2, w - 3, h - 15, 9), rgba(fill)),
        (lambda x, y: 12.5 <= x <= 29.5 and h - 15 <= y <= h - 15 + (21 - abs(x - 21)) * 0.8 - 1, rgba(fill)),
        (band_area, rgba(band)),
    ], samples=2)


def power(on, ink):
    colour = "#1AD166" if on else "#FD5252"
    return render((52, 52), [
        (ring(26, 28, 17, 4), rgba(colour)),
        (lambda x, y: 20 <= x <= 32 and 4 <= y <= 22, (0, 0, 0, 0)),
        (segment(26, 6, 26, 24, 5), rgba(ink if on else colour)),
    ])


def main():
    for name in ICONS:
        if name in ("temperature", "position", "voltage", "load", "ID"):
            write_text(out("imgs", name + "_black.svg"), icon(name, DARK_INK))
            if name != "ID":
                write_text(out("imgs", name + "_light.svg"), icon(name, LIGHT_INK))
        else:
            write_text(out("imgs", name + ".svg"), icon(name, DARK_INK))
            write_text(out("imgs", name + "_LightMode.svg"), icon(name, LIGHT_INK))

    write_text(out("imgs", "More_Settings - Not selected.svg"), SVG_SETTINGS.format(ink=DARK_INK, dot="#999999"))
    write_text(out("imgs", "More_Settings - Not selected_LightMode.svg"),
               SVG_SETTINGS.format(ink=LIGHT_INK, dot="#999999"))
    write_text(out("imgs", "More_Settings - Checked.svg"), SVG_SETTINGS.format(ink=DARK_INK, dot=RED))
    write_text(out("imgs", "More_Settings - Checked_LightMode.svg"), SVG_SETTINGS.format(ink=LIGHT_INK, dot=RED))

    write_png(out("imgs", "More_Settings _black.png"), settings_card("#2D2C2C", "#252323", "#3A3838"))
    write_png(out("imgs", "More_Settings _white.png"), settings_card("#FFFFFF", "#F7F7F7", "#E6E0E0"))

    write_png(out("imgs", "Power_on.png"), power(True, DARK_INK))
    write_png(out("imgs", "Power_on_LightMode.png"), power(True, LIGHT_INK))
    write_png(out("imgs", "Power_off.png"), power(False, DARK_INK))
    write_png(out("imgs", "Power_off_LightMode.png"), power(False, LIGHT_INK))

    # the slider rows' default icons: a finger outline
    finger = lambda ink: render((32, 32), [(rounded_frame(11, 3, 21, 29, 5, 2), rgba(ink)),
                                           (circle(16, 9, 2), rgba(RED))])
    write_png(out("imgs", "Thumb1.png"), finger(DARK_INK))
    write_png(out("imgs", "thandwhite.png"), finger("#FFFFFF"))


if __name__ == "__main__":
    main()
