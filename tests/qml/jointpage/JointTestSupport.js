// Components under test are made from their resource URLs at run time, so that the widget
// kit's runner (which lacks the application's types) can load these files and skip them.

function make(testCase, url, props, parentItem) {
    var component = Qt.createComponent(url)
    if (component.status !== 1) // Component.Ready
        testCase.fail(url + ": " + component.errorString())
    var object = testCase.createTemporaryObject(component, parentItem === undefined ? testCase.parent : parentItem,
                                              props === undefined ? {} : props)
    testCase.verify(object !== null, url)
    return object
}

function requireJointRunner(testCase, simJoints) {
    if (simJoints === undefined)
        testCase.skip("runs under test_qml_jointpage, with the application's objects")
}

// The request values the tests use, as MotorTypeHelper numbers them (the widget kit's runner
// loads these files without that module).
var Request = {
    GET_POSITION_KP: 2,
    GET_REDUC_RATIO: 63,
    SET_POSITION_KP: 500,
    SET_CAN_ID: 522,
    MODE_STOP: 1505
}
