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
