.pragma library

// Pure helpers of the node-graph editor: record fields, ids and the texts the nodes show.

// Halves go towards positive infinity: 12.5 -> 13, -12.5 -> -12.
function roundHalfUp(value) {
    return Math.floor(Number(value) + 0.5)
}

// "node_" + the last 8 base-36 digits of the clock. Ids already in use (several records made
// within one millisecond) are bumped by one until free, so the form stays the same.
function generateNodeId(isUsed, nowMs) {
    var stamp = (nowMs === undefined ? Date.now() : nowMs).toString(36)
    var digits = stamp.slice(-8)
    var id = "node_" + digits
    var guard = 0
    while (isUsed && isUsed(id) && guard < 100000) {
        digits = (parseInt(digits, 36) + 1).toString(36).slice(-8)
        id = "node_" + digits
        ++guard
    }
    return id
}

// The field rule of addNode: missing or null takes the default, otherwise the value is
// converted to the default's type; a number that does not convert takes the default.
function normalized(value, fallback) {
    if (value === undefined || value === null)
        return fallback
    if (typeof fallback === "number") {
        var n = Number(value)
        return isNaN(n) ? fallback : n
    }
    return String(value)
}

// Lines of a command text: "" is 0; otherwise the pieces between line feeds.
function lineCount(text) {
    if (text === undefined || text === null || String(text) === "")
        return 0
    return String(text).split("\n").length
}

// The random node's bound: whole numbers only; anything else keeps the previous value.
function wholeNumberOr(text, previous) {
    var t = String(text).trim()
    if (!/^[+-]?\d+$/.test(t))
        return previous
    var n = parseInt(t, 10)
    return isFinite(n) && Math.abs(n) <= 2147483647 ? n : previous
}

// Fields every save derives afresh from the node and the connections; a loaded value of
// them never survives a save.
var derivedFields = ["name", "id", "x", "y", "cmdText", "xmlTag", "isCDATA", "nodeType",
                     "nextId", "trueBranch", "falseBranch", "recordJson"]

// The fields of a loaded record that the node does not hold (unknown attributes, an mml
// element's `attr` child as `mmObj`): written back unchanged at the next save. `ownFields` are
// the kind's own properties, which the node writes itself.
function extraFields(record, ownFields) {
    var extra = {}
    if (!record)
        return extra
    for (var key in record) {
        if (derivedFields.indexOf(key) >= 0 || (ownFields && ownFields.indexOf(key) >= 0))
            continue
        if (record[key] !== undefined && record[key] !== null)
            extra[key] = record[key]
    }
    return extra
}

// A list entry: the scalar fields as roles, and the whole record as JSON for copies and saves.
function modelEntry(record) {
    var entry = {}
    for (var key in record) {
        var value = record[key]
        if (value === null || typeof value !== "object")
            entry[key] = value
    }
    entry.recordJson = JSON.stringify(record)
    return entry
}

function copyRecord(record) {
    var out = {}
    for (var key in record)
        out[key] = record[key]
    return out
}

// The records of a view's items, in view order (the items are untyped to the tools).
function serializeAll(view) {
    var records = []
    for (var i = 0; i < view.count; ++i) {
        var item = view.itemAt(i)
        if (item)
            records.push(item.serialize())
    }
    return records
}

// The sum of the positions of `item` and all its ancestors: the item's origin in the scene. Read
// inside a binding, it follows every one of those positions.
function sceneOrigin(item) {
    var px = 0
    var py = 0
    for (var p = item; p; p = p.parent) {
        px += p.x
        py += p.y
    }
    return Qt.point(px, py)
}

// The centre of `port` in the coordinates of `item`, summed only up to their nearest common
// ancestor: a binding on it does not follow the positions above that ancestor, so a connection
// inside the node layer keeps its ends while the layer pans.
function centreIn(port, item) {
    var chain = []
    for (var a = item; a; a = a.parent)
        chain.push(a)
    var px = port.width / 2
    var py = port.height / 2
    var common = port
    for (; common && chain.indexOf(common) < 0; common = common.parent) {
        px += common.x
        py += common.y
    }
    for (var p = item; p && p !== common; p = p.parent) {
        px -= p.x
        py -= p.y
    }
    return Qt.point(px, py)
}
