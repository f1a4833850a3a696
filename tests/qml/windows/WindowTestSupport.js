// Helpers of the tool windows' tests.

// A window made in a context of its own: `facade` stands in for CompositeSys, `record` for the
// joint's workspace record (`model`); either may be null for the real ones.
function make(testCase, url, props, facade, record) {
    var context = {}
    if (facade)
        context.CompositeSys = facade
    if (record)
        context.model = record
    var win = WindowHost.create(url, testCase, context, props === undefined ? {} : props)
    testCase.verify(win !== null, url)
    return win
}

// A joint of the simulated bus created, named, listed and connected through the real facade
// (own protocol: canType 0; the CANopen drive: canType 2, id 7); gives its ctrlId.
function connectJoint(testCase, appId, canType, name) {
    var id = CompositeSys.createMotor()
    CompositeSys.setName(id, name)
    CompositeSys.appendCtrlId(id)
    testCase.compare(CompositeSys.connectMotor(id, 0, canType, 0, 1000, appId), 0, "connect " + name)
    // The cache fill after connecting has answered when the ratio is known.
    testCase.tryVerify(function () { return CompositeSys.getLocalPara(id, 63) > 0 }, 5000, name + " cache filled")
    return id
}

function findByName(testCase, root, name) {
    var item = testCase.findChild(root, name)
    testCase.verify(item !== null, name)
    return item
}
