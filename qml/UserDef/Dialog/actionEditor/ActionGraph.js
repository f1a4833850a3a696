.pragma library

// Pure helpers of the node-graph items: the texts the nodes show and where their ports lie. The
// graph's own rules (ids, records, what a save writes) are the C++ graph model's.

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
