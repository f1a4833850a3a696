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
