// What the walks find that another branch is mending now: one entry a line, the walk (its test
// case's name), the window (or menu) the finding is about and words of the finding. A finding that
// holds both passes; an entry that no finding of its walk's run holds fails that walk, so that an
// entry is dropped once its fix is in. An entry with a fourth field, a pass ("light en"), holds
// only when that pass ran.
.pragma library

var entries = [
]

function holds(entry, finding) {
    return finding.indexOf(entry[1]) >= 0 && finding.indexOf(entry[2]) >= 0
}

// The findings of walk `walk` that no entry holds (`open`) and its entries that held none of them
// (`stale`), of a run whose passes were `ranPasses` (their tags); `list` stands for the entries.
function sift(findings, ranPasses, walk, list) {
    var mine = (list || entries).filter(function (e) { return e[0] === walk })
    var used = mine.map(function () { return false })
    var open = findings.filter(function (f) {
        var known = false
        for (var i = 0; i < mine.length; ++i) {
            if (holds(mine[i], f)) {
                used[i] = true
                known = true
            }
        }
        return !known
    })
    var stale = mine.filter(function (e, i) {
        return !used[i] && (e.length < 4 || ranPasses.indexOf(e[3]) >= 0)
    }).map(function (e) { return e[1] + ": " + e[2] })
    return { open: open, stale: stale }
}

// Qt's test library (6.4) copies a failed comparison's message into a buffer of 1024 bytes and
// writes past its end when the message's UTF-8 is longer: the runner dies ("stack smashing
// detected") after printing it. A Chinese character takes three of those bytes, so the message
// is cut by its UTF-8 length, at a whole character.
var messageBytes = 900

function fitMessage(text, maxBytes) {
    var limit = maxBytes === undefined ? messageBytes : maxBytes
    var bytes = 0
    for (var i = 0; i < text.length; ++i) {
        var code = text.charCodeAt(i)
        var pair = code >= 0xd800 && code < 0xdc00 && i + 1 < text.length
        var size = code < 0x80 ? 1 : code < 0x800 ? 2 : pair ? 4 : 3
        if (bytes + size > limit)
            return text.slice(0, i)
        bytes += size
        if (pair)
            ++i
    }
    return text
}
