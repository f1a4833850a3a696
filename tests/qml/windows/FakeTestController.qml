import QtQuick

// A stand-in for the quality test that records every call and whose state and signals a test
// drives: what the window shows is checked against exact sequences.
QtObject {
    property var calls: []
    property bool running: false
    property bool paused: false
    property var testItems: []
    property int currentTestId: -1
    property string acuType: ""
    property string serialNumber: ""
    property string hardwareVersion: ""
    property string softwareVersion: ""
    property int ratedSpeed: 0
    property int minCurrStandard: 0
    property int maxCurrStandard: 0
    property int speedLoopStandard: 0
    property int positionLoopStandard: 0
    property string temperatureStandardSpeed: ""
    property string temperatureStandardPosition: ""
    // startTest starts a run (as the real one does for a joint it knows) unless false.
    property bool accepts: true

    signal progressChanged(int progress)
    signal testCompleted(bool ok)
    signal testError(string error)
    signal needUserAction(string msg)
    signal reduceRatioChanged()

    function record(name, args) { calls = calls.concat([[name].concat(Array.prototype.slice.call(args))]) }
    function named(name) { return calls.filter(function (c) { return c[0] === name }) }
    function names() { return calls.map(function (c) { return c[0] }) }
    function clear() { calls = [] }

    function getConfigPath() { record("getConfigPath", arguments); return "" }
    function getApplicationDirPath() { return "/nowhere" }
    function setMotorId() { record("setMotorId", arguments) }
    function setProtocolFromQML() { record("setProtocolFromQML", arguments) }
    function setAcuType(t) { record("setAcuType", arguments); acuType = t }
    function setSerialNumber(t) { record("setSerialNumber", arguments); serialNumber = t }
    function getMotorInfo() { record("getMotorInfo", arguments) }
    function clearPreviewStandards() { record("clearPreviewStandards", arguments) }
    function applyMotorModelPairAndRatio() { record("applyMotorModelPairAndRatio", arguments) }
    function importConfig() { record("importConfig", arguments) }
    function loadConfigAndSetProtocol() { record("loadConfigAndSetProtocol", arguments) }
    function startTest() {
        record("startTest", arguments)
        if (!accepts || running)
            return
        running = true
        paused = true
    }
    function pauseTest() { record("pauseTest", arguments); if (running) paused = true }
    function resumeTest() { record("resumeTest", arguments); if (running) paused = false }
    function stopTest() { record("stopTest", arguments); running = false; paused = false }
    function stopTimmer() { record("stopTimmer", arguments); running = false; paused = false }
    function setCurrentTestId(id) { record("setCurrentTestId", arguments); currentTestId = id }
    function exportReport() { record("exportReport", arguments) }
    function exportReportPDF() { record("exportReportPDF", arguments) }
}
