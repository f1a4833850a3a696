// What a user must be able to see of a shown window: its frame on the screen with the close
// button in reach, every visible text whole, no two texts over each other, no text in its
// background's colour. Each check gives a list of findings in words (empty when all is well).
.pragma library

var kElideNone = 3 // Text.ElideNone

function screenOf(win) {
    var s = win.screen
    return { x: s.virtualX, y: s.virtualY, width: s.width, height: s.height }
}

// Whether rectangle (or point) `r` lies within `area`.
function inside(r, area) {
    var w = r.width || 0, h = r.height || 0
    return r.x >= area.x - 0.5 && r.y >= area.y - 0.5 && r.x + w <= area.x + area.width + 0.5
        && r.y + h <= area.y + area.height + 0.5
}

function findByName(item, name) {
    if (!item)
        return null
    if (item.objectName === name && item.visible)
        return item
    var kids = item.children || []
    for (var i = 0; i < kids.length; ++i) {
        var f = findByName(kids[i], name)
        if (f)
            return f
    }
    return null
}

// The window's frame lies on its screen and its close button is on it too.
function frameFindings(win) {
    var out = []
    var area = screenOf(win)
    var frame = { x: win.x, y: win.y, width: win.width, height: win.height }
    if (!inside(frame, area))
        out.push("frame " + JSON.stringify(frame) + " leaves the screen " + JSON.stringify(area))
    var close = findByName(win.contentItem, "headerClose")
    if (!close) {
        out.push("no close button")
    } else {
        var p = close.mapToGlobal(close.width / 2, close.height / 2)
        if (!inside(p, area))
            out.push("close button at " + p.x + "," + p.y + " is off the screen")
    }
    return out
}

// The popup (or the window's overlay of popups) `item` is drawn in; null for the window's own.
function popupOf(item) {
    for (var p = item; p; p = p.parent) {
        var kind = String(p)
        if (kind.indexOf("QQuickPopupItem") === 0 || kind.indexOf("QQuickOverlay") === 0)
            return p
    }
    return null
}

function isText(item) {
    return item && item.text !== undefined && typeof item.text === "string" && item.contentWidth !== undefined
        && item.truncated !== undefined && item.elide !== undefined && item.wrapMode !== undefined
        && item.color !== undefined
}

// The part of `item` the user sees, in window coordinates: its box clipped by every clipping
// ancestor; null when nothing of it shows. `r.cutAcross` is set when a view that cannot scroll
// sideways cuts off part of its width (a view that scrolls brings the rest in).
function shownRect(item, box) {
    var p = item.mapToItem(null, box.x, box.y)
    var r = { x: p.x, y: p.y, width: box.width, height: box.height, cutAcross: false }
    for (var a = item.parent; a; a = a.parent) {
        if (!a.visible || a.opacity === 0)
            return null
        if (a.clip) {
            var q = a.mapToItem(null, 0, 0)
            var x1 = Math.max(r.x, q.x), y1 = Math.max(r.y, q.y)
            var x2 = Math.min(r.x + r.width, q.x + a.width), y2 = Math.min(r.y + r.height, q.y + a.height)
            if (x2 - x1 < 1 || y2 - y1 < 1)
                return null
            var scrollsAcross = a.contentWidth !== undefined && a.contentWidth > a.width + 1
            var cut = r.cutAcross || (x2 - x1 < r.width - 1 && !scrollsAcross)
            r = { x: x1, y: y1, width: x2 - x1, height: y2 - y1, cutAcross: cut }
        }
    }
    return r
}

// Where the glyphs of a text stand inside its box, by its alignment.
function inkBox(t) {
    var cut = t.clip || t.elide !== kElideNone
    var w = cut ? Math.min(t.contentWidth, t.width) : t.contentWidth
    var h = cut ? Math.min(t.contentHeight, t.height) : t.contentHeight
    // The glyphs stand inside the text's padding (a check box's label leaves room for its mark).
    var l = t.leftPadding || 0, r = t.rightPadding || 0, tp = t.topPadding || 0, b = t.bottomPadding || 0
    var x = t.horizontalAlignment === 4 /* Text.AlignHCenter */ ? l + (t.width - l - r - w) / 2
          : t.horizontalAlignment === 2 /* Text.AlignRight */ ? t.width - r - w : l
    var y = t.verticalAlignment === 128 /* Text.AlignVCenter */ ? tp + (t.height - tp - b - h) / 2
          : t.verticalAlignment === 64 /* Text.AlignBottom */ ? t.height - b - h : tp
    return { x: x, y: y, width: w, height: h }
}

function collectTexts(item, out) {
    if (!item || !item.visible || item.opacity === 0)
        return
    // A text its layout gave no room (a dialog's text under a title bar that claims no height) is
    // still drawn, from its top, unless it clips.
    if (isText(item) && item.text.trim() !== "" && (item.width > 0 && item.height > 0 || !item.clip)) {
        var r = shownRect(item, inkBox(item))
        if (r)
            out.push({ item: item, rect: r })
    }
    var kids = item.children || []
    for (var i = 0; i < kids.length; ++i)
        collectTexts(kids[i], out)
}

function isPicture(item) {
    return item && item.source !== undefined && item.fillMode !== undefined && item.paintedWidth !== undefined
        && item.status === 1 /* Image.Ready */
}

// The visible pictures below `item`, with the part of each that is drawn.
function collectPictures(item, out) {
    if (!item || !item.visible || item.opacity === 0)
        return
    // A picture scaled to nothing (a check mark of an unchecked box) is not drawn.
    if (item.scale < 0.01)
        return
    if (isPicture(item) && item.paintedWidth > 0 && item.paintedHeight > 0) {
        var box = { x: (item.width - item.paintedWidth) / 2, y: (item.height - item.paintedHeight) / 2,
                    width: item.paintedWidth, height: item.paintedHeight }
        var r = shownRect(item, box)
        if (r)
            out.push({ item: item, rect: r })
    }
    var kids = item.children || []
    for (var i = 0; i < kids.length; ++i)
        collectPictures(kids[i], out)
}

function describe(t) {
    return "\"" + t.text.substring(0, 40) + "\"" + (t.objectName ? " (" + t.objectName + ")" : "")
}

// Relative luminance and contrast ratio as the web's readability rules define them. A text that
// is not disabled needs a ratio that a light grey on white or a pale green on white does not
// reach; the theme's accent red on white (2.9) passes. A disabled one may be fainter.
var kReadableContrast = 2.5
function luminance(c) {
    var f = function (v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
    return 0.2126 * f(c.r) + 0.7152 * f(c.g) + 0.0722 * f(c.b)
}
function contrast(a, b) {
    var la = luminance(a), lb = luminance(b)
    return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
}

// The best contrast any pixel of `item` reaches against `back` in `shot`, a grab of the item
// `root` (an icon's strokes, as drawn).
function bestContrastIn(shot, item, root, back) {
    var at = item.mapToItem(root, 0, 0)
    var best = 1
    for (var y = 0; y < item.height; ++y) {
        for (var x = 0; x < item.width; ++x)
            best = Math.max(best, contrast(shot.pixel(Math.round(at.x) + x, Math.round(at.y) + y), back))
    }
    return best
}

// The children of `item` in the order they are drawn: by z, then as declared.
function drawOrder(item) {
    var kids = item.children || []
    var indexed = []
    for (var i = 0; i < kids.length; ++i)
        indexed.push({ k: kids[i], i: i })
    indexed.sort(function (a, b) { return a.k.z - b.k.z || a.i - b.i })
    return indexed.map(function (e) { return e.k })
}

// A filled rectangle, told by its colour and radius: reading a Rectangle's `border`, or even
// asking whether it has one, makes Qt give it a pen, and a transparent Rectangle with that pen is
// then drawn solid black under OpenGL.
// A text field with a radius of its own is no fill: its colour is its text's.
function isFill(item) {
    return item && item.color !== undefined && item.radius !== undefined && item.cursorPosition === undefined
        && item.color.a > 0.5 && item.width > 0 && item.height > 0
}

// Fills and texts in the order they are drawn.
function collectOrdered(item, out) {
    if (!item || !item.visible || item.opacity === 0)
        return
    if (isText(item) || isFill(item))
        out.push(item)
    var kids = drawOrder(item)
    for (var i = 0; i < kids.length; ++i)
        collectOrdered(kids[i], out)
}

function contains(r, x, y) {
    return x >= r.x && y >= r.y && x <= r.x + r.width && y <= r.y + r.height
}

// The colour drawn under `t`: the last filled rectangle drawn before it that holds its middle,
// else the window's own colour.
function backgroundOf(t, fills, win) {
    var box = inkBox(t)
    var mid = t.mapToItem(null, box.x + box.width / 2, box.y + box.height / 2)
    var under = null
    for (var i = 0; i < fills.length; ++i) {
        var f = fills[i]
        if (f === t)
            break
        if (isText(f))
            continue
        var p = f.mapToItem(null, 0, 0)
        if (contains({ x: p.x, y: p.y, width: f.width, height: f.height }, mid.x, mid.y))
            under = f
    }
    return under ? under.color : win.color
}

// The texts shown in the popups of `win` (its tool tips among them): the visible texts of the
// overlay that holds them.
function popupTexts(win) {
    var out = []
    collectPopupTexts(win.contentItem, out)
    return out
}
function collectPopupTexts(item, out) {
    var kids = item.children || []
    for (var i = 0; i < kids.length; ++i) {
        if (String(kids[i]).indexOf("QQuickOverlay") === 0) {
            var found = []
            collectTexts(kids[i], found)
            for (var f = 0; f < found.length; ++f)
                out.push(found[f].item.text)
        }
    }
}

// The dims of the modal popups shown in `win`: each lets the window show through. A popup sets
// its dim's opacity to 1 while it is shown, so a dim made see-through by its opacity comes out
// solid; only a colour with alpha keeps it see-through.
function dimFindings(win) {
    var out = []
    var kids = win.contentItem.children || []
    for (var i = 0; i < kids.length; ++i) {
        var overlay = kids[i]
        if (String(overlay).indexOf("QQuickOverlay") !== 0)
            continue
        var dims = overlay.children || []
        for (var d = 0; d < dims.length; ++d) {
            var dim = dims[d]
            if (!dim.visible || dim.color === undefined || String(dim).indexOf("QQuickPopupItem") === 0)
                continue
            if (dim.width < overlay.width - 1 || dim.height < overlay.height - 1)
                continue
            var alpha = dim.opacity * dim.color.a
            if (alpha > 0.9)
                out.push("a modal dim covers the window solid (" + dim.color + " at opacity " + dim.opacity + ")")
        }
    }
    return out
}

// A `tipsOf` for textFindings that rests the pointer of `testCase` on the text, as a user who
// wants the rest of it does, and gives the popup texts shown within `patienceMs`.
function pointerTips(testCase, patienceMs) {
    return function (t, win) {
        testCase.mouseMove(t, t.width / 2, t.height / 2)
        var shown = []
        for (var waited = 0; waited <= (patienceMs || 600); waited += 25) {
            shown = popupTexts(win)
            if (shown.indexOf(t.text) >= 0)
                break
            testCase.wait(25)
        }
        testCase.mouseMove(win.contentItem, 1, 1)
        return shown
    }
}

// The texts of `root` (in window `win`): none cut or running out of its box, none over another,
// none in the colour of what lies under it. An elided text must give its whole text in a tool tip:
// `tipsOf(text, win)`, when given, rests the pointer on it and returns the popup texts then shown; the
// walk passes one, and without it every elided text that lost characters is a finding.
function textFindings(root, win, tipsOf) {
    var texts = []
    collectTexts(root, texts)
    // Fills and texts in one walk order, so a fill counts as under a text only when drawn first.
    var order = []
    collectOrdered(win.contentItem, order)
    var out = []
    var winRect = { x: 0, y: 0, width: win.width, height: win.height }
    for (var i = 0; i < texts.length; ++i) {
        var t = texts[i].item
        if (t.width < 1 || t.height < 1)
            out.push(describe(t) + " is drawn where its layout left it no room (" + Math.round(t.width) + " x "
                     + Math.round(t.height) + ")")
        else if (t.truncated && t.elide === kElideNone)
            out.push(describe(t) + " is cut")
        else if (t.truncated && (tipsOf ? tipsOf(t, win) : []).indexOf(t.text) < 0)
            out.push(describe(t) + " is elided without its whole text in a tool tip")
        else if (t.elide === kElideNone && t.contentWidth > t.width + 1)
            out.push(describe(t) + " is wider (" + Math.round(t.contentWidth) + ") than its box (" + Math.round(t.width) + ")")
        if (!inside(texts[i].rect, winRect))
            out.push(describe(t) + " runs out of the window")
        else if (texts[i].rect.cutAcross)
            out.push(describe(t) + " is cut off by the edge of its view")
        var bg = backgroundOf(t, order, win)
        var c = bg && bg.a > 0.5 ? contrast(t.color, bg) : 21
        if (c < 1.5)
            out.push(describe(t) + " in " + t.color + " on " + bg)
        else if (c < kReadableContrast && t.enabled)
            out.push(describe(t) + " reads poorly: " + t.color + " on " + bg + " (contrast " + c.toFixed(1) + ")")
    }
    // A picture that holds a text whole is the text's ground (a button's face); one that covers
    // part of it is in its way.
    var pictures = []
    collectPictures(root, pictures)
    for (var ti = 0; ti < texts.length; ++ti) {
        var tr = texts[ti].rect
        for (var pi = 0; pi < pictures.length; ++pi) {
            var pr = pictures[pi].rect
            var px = Math.min(tr.x + tr.width, pr.x + pr.width) - Math.max(tr.x, pr.x)
            var py = Math.min(tr.y + tr.height, pr.y + pr.height) - Math.max(tr.y, pr.y)
            if (px > 3 && py > 3 && !inside(tr, pr))
                out.push(describe(texts[ti].item) + " lies partly under the picture "
                         + String(pictures[pi].item.source).split("/").pop() + " (" + Math.round(px) + " x "
                         + Math.round(py) + ")")
        }
    }
    for (var m = 0; m < texts.length; ++m) {
        for (var n = m + 1; n < texts.length; ++n) {
            // A notice or a dialog opened over a window covers its texts on purpose.
            if (popupOf(texts[m].item) !== popupOf(texts[n].item))
                continue
            var a = texts[m].rect, b = texts[n].rect
            var ox = Math.min(a.x + a.width, b.x + b.width) - Math.max(a.x, b.x)
            var oy = Math.min(a.y + a.height, b.y + b.height) - Math.max(a.y, b.y)
            if (ox > 2 && oy > 2)
                out.push(describe(texts[m].item) + " overlaps " + describe(texts[n].item))
        }
    }
    return out
}

// The texts of `root` still in Chinese, for a window shown in English: every user text has its
// English wording (a name the user gave is the user's own and is not looked at).
function untranslatedFindings(root, ownNames) {
    var texts = []
    collectTexts(root, texts)
    var out = []
    for (var i = 0; i < texts.length; ++i) {
        var t = texts[i].item
        if (/[\u3400-\u9fff\uff01-\uff5e]/.test(t.text) && (ownNames || []).indexOf(t.text) < 0)
            out.push(describe(t) + " is not translated")
    }
    return out
}
