// What the walk finds that another branch is mending now: one entry a line, the window (or menu)
// the finding is about and words of the finding. A finding that holds both passes; an entry that
// no finding of the run holds fails the walk, so that an entry is dropped once its fix is in.
// An entry with a third field, a pass ("light en"), holds only when that pass ran.
.pragma library

var entries = [
]

function holds(entry, finding) {
    return finding.indexOf(entry[0]) >= 0 && finding.indexOf(entry[1]) >= 0
}

// The findings no entry holds (`open`) and the entries that held none of them (`stale`), of a run
// whose passes were `ranPasses` (their tags).
function sift(findings, ranPasses) {
    var used = entries.map(function () { return false })
    var open = findings.filter(function (f) {
        var known = false
        for (var i = 0; i < entries.length; ++i) {
            if (holds(entries[i], f)) {
                used[i] = true
                known = true
            }
        }
        return !known
    })
    var stale = entries.filter(function (e, i) {
        return !used[i] && (e.length < 3 || ranPasses.indexOf(e[2]) >= 0)
    }).map(function (e) { return e[0] + ": " + e[1] })
    return { open: open, stale: stale }
}
