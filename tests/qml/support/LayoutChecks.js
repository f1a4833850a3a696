// Where the things a user reads or presses lie against each other: none cut by a view or a frame
// that gives no way to the rest of it, none partly under another thing drawn above it, none
// running off the fill it is written on, and no part of a dialog outside the dialog. Each check
// gives a list of findings in words (empty when all is well).
.pragma library
.import "WindowChecks.js" as Checks

var kVertical = 2 // Qt.Vertical
var kAlwaysOn = 2 // ScrollBar.AlwaysOn

function isInput(item) {
    return item && typeof item.text === "string" && item.cursorPosition !== undefined
        && item.selectByMouse !== undefined && item.color !== undefined
}
function isButton(item) {
    return item && item.down !== undefined && item.pressed !== undefined && item.checkable !== undefined
}
function shows(item) {
    return item && item.visible && item.opacity > 0.01 && (item.scale === undefined || item.scale > 0.01)
}

// The box of `item` that must be seen whole: a text's glyphs, an input's or a button's frame.
function ownBox(item) {
    if (Checks.isText(item))
        return Checks.inkBox(item)
    return { x: 0, y: 0, width: item.width, height: item.height }
}
function windowRect(item, box) {
    var a = item.mapToItem(null, box.x, box.y)
    var b = item.mapToItem(null, box.x + box.width, box.y + box.height)
    return { x: Math.min(a.x, b.x), y: Math.min(a.y, b.y), width: Math.abs(b.x - a.x), height: Math.abs(b.y - a.y) }
}
function overlap(a, b) {
    var ox = Math.min(a.x + a.width, b.x + b.width) - Math.max(a.x, b.x)
    var oy = Math.min(a.y + a.height, b.y + b.height) - Math.max(a.y, b.y)
    return { x: ox, y: oy }
}
function describe(item) {
    var name = item.objectName ? " (" + item.objectName + ")" : ""
    if (typeof item.text === "string" && item.text.trim() !== "")
        return "\"" + item.text.substring(0, 40) + "\"" + name
    var kind = String(item).split("(")[0].split("_QML")[0]
    return kind + name
}

// What the user reads or presses below `root`, each with its box in window coordinates; the inner
// parts of a button or an input are the button's or the input's.
function collectContent(root) {
    var out = []
    var walk = function (item, inControl) {
        if (!shows(item))
            return
        var control = isButton(item) || isInput(item)
        var text = Checks.isText(item) && item.text.trim() !== ""
        if ((control || text) && !inControl && item.width > 0 && item.height > 0) {
            var box = ownBox(item)
            var shown = Checks.shownRect(item, box)
            if (shown)
                out.push({ item: item, rect: windowRect(item, box), shown: shown })
        }
        var kids = item.children || []
        for (var i = 0; i < kids.length; ++i)
            walk(kids[i], inControl || control)
    }
    walk(root, false)
    return out
}

function isScrollBar(item) {
    return item && item.policy !== undefined && item.orientation !== undefined && item.size !== undefined
}

// The scroll bar of view `a` along `vertical`, among its own children or its scroll view's.
function scrollBarOf(a, vertical) {
    var places = [a, a.parent]
    for (var p = 0; p < places.length; ++p) {
        var kids = (places[p] && places[p].children) || []
        for (var i = 0; i < kids.length; ++i) {
            var k = kids[i]
            if (isScrollBar(k) && (k.orientation === kVertical) === vertical)
                return k
        }
    }
    return null
}
// Whether view `a` brings in what it cuts along `vertical`: a scroll bar on screen shows that
// there is more; without one the wheel still scrolls a view up and down, but nothing sideways.
function scrollsTo(a, vertical) {
    if (a.contentWidth === undefined)
        return false
    var more = vertical ? a.contentHeight > a.height + 1 : a.contentWidth > a.width + 1
    if (!more)
        return false
    var bar = scrollBarOf(a, vertical)
    if (bar !== null && bar.visible && (bar.policy === kAlwaysOn
                                        || (bar.contentItem !== null && bar.contentItem.opacity > 0.3)))
        return true
    return vertical && a.interactive !== false
}

// Things cut by a clipping frame (an item with `clip` or a view) that gives no way to the rest:
// the frame does not scroll that way, or scrolls sideways without a scroll bar to show it.
function cutFindings(root) {
    var out = []
    var content = collectContent(root)
    for (var i = 0; i < content.length; ++i) {
        var item = content[i].item
        var r = content[i].rect
        for (var a = item.parent; a; a = a.parent) {
            if (!a.clip)
                continue
            var f = windowRect(a, { x: 0, y: 0, width: a.width, height: a.height })
            var o = overlap(r, f)
            if (o.x < 1 || o.y < 1)
                break // out of sight, as a row scrolled away is
            var cutAcross = o.x < Math.min(r.width, f.width) - 1
            var cutDown = o.y < Math.min(r.height, f.height) - 1
            if (cutAcross && !scrollsTo(a, false)) {
                out.push(describe(item) + " is cut at the side by " + describe(a) + ", which shows no way to the rest")
                break
            }
            if (cutDown && !scrollsTo(a, true)) {
                out.push(describe(item) + " is cut at the top or bottom by " + describe(a) + ", which does not scroll")
                break
            }
            r = { x: Math.max(r.x, f.x), y: Math.max(r.y, f.y), width: o.x, height: o.y }
        }
    }
    return out
}

// The fills, pictures, texts and controls below `root` in the order they are drawn.
function drawnInOrder(root) {
    var out = []
    var walk = function (item, owner) {
        if (!shows(item))
            return
        out.push({ item: item, owner: owner })
        var kids = Checks.drawOrder(item)
        var own = owner || ((isButton(item) || isInput(item)) ? item : null)
        for (var i = 0; i < kids.length; ++i)
            walk(kids[i], own)
    }
    walk(root, null)
    return out
}
// The button or choice box `item` is part of, if any.
function controlOf(item) {
    for (var p = item.parent; p; p = p.parent) {
        if (isButton(p) || (p.popup !== undefined && p.currentIndex !== undefined && p.indicator !== undefined))
            return p
    }
    return null
}
function isAncestor(a, item) {
    if (!a)
        return false
    for (var p = item; p; p = p.parent) {
        if (p === a)
            return true
    }
    return false
}

// Texts, inputs and buttons partly under a fill or a control drawn after them (a text
// field's frame drawn over the end of a caption): a part of them the user cannot see.
function coveredFindings(root) {
    var out = []
    var order = drawnInOrder(root)
    var seen = []
    for (var i = 0; i < order.length; ++i) {
        var e = order[i]
        var it = e.item
        var readable = (Checks.isText(it) && it.text.trim() !== "") || isInput(it) || isButton(it)
        if (readable && !e.owner && it.width > 0 && it.height > 0) {
            var shown = Checks.shownRect(it, ownBox(it))
            if (shown)
                seen.push({ item: it, index: i, rect: shown })
        }
    }
    for (var s = 0; s < seen.length; ++s) {
        var t = seen[s]
        for (var j = t.index + 1; j < order.length; ++j) {
            var c = order[j].item
            if (isAncestor(t.item, c) || (order[j].owner && isAncestor(t.item, order[j].owner)))
                continue
            // A dialog or a notice opened over the text covers it on purpose.
            var cover = Checks.popupOf(c)
            if (cover && cover !== Checks.popupOf(t.item))
                continue
            // (a picture in the way is the text checks' finding; a scroll bar's handle lies over
            // the view it scrolls, as the platform's do)
            if ((!Checks.isFill(c) && !isButton(c) && !isInput(c)) || isScrollBar(c.parent))
                continue
            var cr = Checks.shownRect(c, { x: 0, y: 0, width: c.width, height: c.height })
            if (!cr)
                continue
            var o = overlap(t.rect, cr)
            if (o.x > 2 && o.y > 2) {
                out.push(describe(t.item) + " lies partly under " + describe(c) + " of " + describe(c.parent) + " ("
                         + Math.round(o.x) + " x "
                         + Math.round(o.y) + ")")
                break
            }
        }
    }
    return out
}

// Texts whose glyphs run off the fill they are written on (a number wider than its bubble), and
// pictures that run off the fill they are drawn on (an icon below its button's edge).
function groundFindings(root) {
    var out = []
    var order = drawnInOrder(root)
    for (var i = 0; i < order.length; ++i) {
        var t = order[i].item
        var picture = Checks.isPicture(t) && t.paintedWidth > 0
        if (!picture && (!Checks.isText(t) || t.text.trim() === "" || t.width <= 0))
            continue
        var r = Checks.shownRect(t, picture ? { x: (t.width - t.paintedWidth) / 2, y: (t.height - t.paintedHeight) / 2,
                                                width: t.paintedWidth, height: t.paintedHeight }
                                            : Checks.inkBox(t))
        if (!r)
            continue
        var mx = r.x + r.width / 2, my = r.y + r.height / 2
        var ground = null, gr = null
        for (var j = 0; j < i; ++j) {
            var f = order[j].item
            if (!Checks.isFill(f))
                continue
            var fr = Checks.shownRect(f, { x: 0, y: 0, width: f.width, height: f.height })
            if (fr && mx >= fr.x && mx <= fr.x + fr.width && my >= fr.y && my <= fr.y + fr.height) {
                ground = f
                gr = fr
            }
        }
        if (!ground)
            continue
        // A picture counts on the face of the control that holds it (an icon on its button, an
        // arrow on its box); one laid over an edge on purpose (a handle on a panel's side) does not.
        if (picture && !isAncestor(controlOf(t), ground))
            continue
        // The ground may be drawn in several fills (a tab's rounded top over a square bottom): each corner
        // of the glyphs must lie on a fill of the ground's colour.
        var corners = [[r.x + 1, r.y + 1], [r.x + r.width - 1, r.y + 1], [r.x + 1, r.y + r.height - 1],
                       [r.x + r.width - 1, r.y + r.height - 1]]
        var off = corners.filter(function (c) {
            for (var k = 0; k < i; ++k) {
                var g = order[k].item
                if (!Checks.isFill(g) || !Qt.colorEqual(g.color, ground.color))
                    continue
                var gr2 = Checks.shownRect(g, { x: 0, y: 0, width: g.width, height: g.height })
                if (gr2 && c[0] >= gr2.x && c[0] <= gr2.x + gr2.width && c[1] >= gr2.y && c[1] <= gr2.y + gr2.height)
                    return false
            }
            return true
        })
        if (off.length === 0)
            continue
        var past = Math.max(gr.x - r.x, r.x + r.width - gr.x - gr.width, gr.y - r.y, r.y + r.height - gr.y - gr.height)
        out.push((picture ? "the picture " + String(t.source).split("/").pop() + (t.objectName ? " (" + t.objectName + ")" : "")
                          : describe(t)) + " runs "
                 + Math.round(past) + " px off the fill it is " + (picture ? "drawn" : "written") + " on")
    }
    return out
}

// Parts of the dialog `popup` (its box `frame` in window coordinates) that lie outside it.
function outsideFindings(popup, frame) {
    var out = []
    var content = collectContent(popup)
    for (var i = 0; i < content.length; ++i) {
        var r = content[i].shown
        if (r.width < 1 || r.height < 1)
            continue
        if (!Checks.inside(r, { x: frame.x - 1, y: frame.y - 1, width: frame.width + 2, height: frame.height + 2 }))
            out.push(describe(content[i].item) + " lies outside the dialog " + JSON.stringify(frame))
    }
    return out
}

// Every check above that applies to any window, page or dialog `root`.
function layoutFindings(root) {
    return cutFindings(root).concat(coveredFindings(root)).concat(groundFindings(root))
}
