// Helpers shared by the hand page's tests.
.pragma library

// The recorded commands' argument lists.
function valuesOf(calls) {
    var out = []
    for (var i = 0; i < calls.length; ++i)
        out.push(calls[i].values)
    return out
}

// Times of the recorded commands, relative to the first one's reference `t0`.
function timesOf(calls, t0) {
    var out = []
    for (var i = 0; i < calls.length; ++i)
        out.push(calls[i].t - (t0 || 0))
    return out
}

function requireHandRunner(testCase, sim) {
    if (sim === undefined)
        testCase.fail("needs the hand page runner (test_qml_handpage)")
}
