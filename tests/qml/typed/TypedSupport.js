// Shared steps of the typed-field tests: keys into a real field, the refusal the user reads,
// and what the simulated module or drive received (SimJoints.wire).

// The joint frames' message numbers (JointMsg) that carry or start a target.
var Msg = {
    ModeSwitch: 5, TargetCurrent: 6, TargetTorque: 7, TargetSpeed: 8, TargetPosition: 9, TargetPositionOut: 10,
    ProfilePosition: 11, ProfilePosition8: 12, ProfileSpeed: 13, ProfileTorque: 14, CspTarget: 15, CssTarget: 16,
    CstTarget: 17, ParamWrite: 2
}
var targetMsgs = [5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17]

// The spin box of a frame's row (0: "spinBox", 1: "spinBox1") or the frame itself when it is one.
function spinOf(testCase, frame, row) {
    var spin = testCase.findChild(frame, row === 1 ? "spinBox1" : "spinBox")
    return spin !== null ? spin : frame
}

// The text input of a field: a spin box's content item, a text field itself, or the first text
// input below a composed field.
function textInputOf(item) {
    if (item.cursorPosition !== undefined)
        return item
    if (item.contentItem && item.contentItem.cursorPosition !== undefined)
        return item.contentItem
    for (var i = 0; i < item.children.length; ++i) {
        var found = textInputOf(item.children[i])
        if (found)
            return found
    }
    return null
}

// Scrolls `flickable` as a user does until `item` lies in its view.
function scrollTo(testCase, flickable, item) {
    var y = item.mapToItem(flickable.contentItem, 0, 0).y
    flickable.contentY = Math.max(0, Math.min(y - 20, flickable.contentHeight - flickable.height))
    testCase.tryVerify(function () {
        var p = item.mapToItem(flickable, 0, 0)
        return p.y >= 0 && p.y + item.height <= flickable.height
    }, 2000, "scrolled into view")
}

// Clicks into the field, selects what it shows, deletes it and types `keys` one key at a time,
// as a user does; the field's validator takes or drops each key.
function typeInto(testCase, frame, row, keys) {
    var input = textInputOf(spinOf(testCase, frame, row))
    // A frame just shown is laid out at the next frame: click where it is drawn.
    testCase.waitForRendering(input, 1000)
    // A field whose view is still settling (rows just built, a group just opened) is clicked
    // again, as a user would.
    for (var attempt = 0; attempt < 5 && !input.activeFocus; ++attempt) {
        testCase.mouseClick(input)
        for (var waited = 0; waited < 400 && !input.activeFocus; waited += 50)
            testCase.wait(50)
    }
    testCase.verify(input.activeFocus, "the field has the focus")
    testCase.keyClick(Qt.Key_A, Qt.ControlModifier)
    testCase.keyClick(Qt.Key_Delete)
    testCase.compare(input.text, "", "the field was emptied")
    for (var i = 0; i < keys.length; ++i)
        testCase.keyClick(keys[i])
    return input
}

// A press of the row's up or down button with the pointer.
function step(testCase, frame, row, direction) {
    var spin = spinOf(testCase, frame, row)
    var indicator = direction === "up" ? spin.up.indicator : spin.down.indicator
    testCase.mouseClick(indicator)
}

// Prompts shown before a row are renamed, so that a row sees only its own.
function forgetPrompts(testCase, root) {
    for (var p = testCase.findChild(root, "dialogPrompt"); p !== null; p = testCase.findChild(root, "dialogPrompt"))
        p.objectName = "seen"
}
function waitPrompt(testCase, root) {
    var prompt = null
    testCase.tryVerify(function () { prompt = testCase.findChild(root, "dialogPrompt"); return prompt !== null }, 3000,
                       "a refusal is shown")
    prompt.objectName = "seen"
    return prompt
}

function describe(frames) { return JSON.stringify(frames) }

// Nothing that carries or starts a target reached the module (for the drive: no write at all).
// A frame would be on the wire within a few bus periods of the refusal; the wait covers them.
function noTargetSince(testCase, sim, moduleId, mark) {
    testCase.wait(300)
    var frames = sim.wire(moduleId, mark).filter(function (f) {
        return f.sdo !== undefined || targetMsgs.indexOf(f.msg) >= 0
    })
    testCase.compare(frames.length, 0, "nothing reached the joint: " + describe(frames))
}

// The first target frame after `mark` is `msg` with the fields of `at`, exactly.
function waitTarget(testCase, sim, moduleId, mark, msg, at) {
    var targets = []
    testCase.tryVerify(function () {
        targets = sim.wire(moduleId, mark).filter(function (f) { return targetMsgs.indexOf(f.msg) >= 0 })
        return targets.length > 0
    }, 3000, "a target reached the joint")
    testCase.compare(targets[0].msg, msg, describe(targets))
    for (var k in at)
        testCase.compare(targets[0][k], at[k], k + " of " + describe(targets))
    return targets
}

// The drive's writes of object `sdo` after `mark`, waiting for the first.
function waitDriveWrite(testCase, sim, driveId, mark, sdo, value, notices) {
    var writes = []
    testCase.tryVerify(function () {
        writes = sim.wire(driveId, mark).filter(function (f) { return f.sdo === sdo })
        return writes.length > 0
    }, 3000, "object 0x" + sdo.toString(16) + " written; wire " + describe(sim.wire(driveId, mark))
       + (notices ? "; notices " + describe(notices) : ""))
    testCase.compare(writes[writes.length - 1].value, value, describe(writes))
    return writes
}
