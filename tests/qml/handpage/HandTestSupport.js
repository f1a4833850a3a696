// Helpers shared by the hand page's tests.
.pragma library

// The recorded commands' argument lists.
function valuesOf(calls) {
    var out = []
    for (var i = 0; i < calls.length; ++i)
        out.push(calls[i].values)
    return out
}

// Animation-clock times of the recorded commands (the clock their timers run on).
function timesOf(calls) {
    var out = []
    for (var i = 0; i < calls.length; ++i)
        out.push(calls[i].anim)
    return out
}

function requireHandRunner(testCase, sim) {
    if (sim === undefined)
        testCase.fail("needs the hand page runner (test_qml_handpage)")
}
