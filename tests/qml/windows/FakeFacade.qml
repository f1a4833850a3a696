import QtQuick

// A stand-in for the facade that records every call a window makes, with its exact arguments,
// and answers with `results[name]` (0 unless set). Signals are emitted by the tests.
QtObject {
    id: fake

    property var calls: []
    property var results: ({})

    signal needUserAction(string msg)
    signal sigPTModeChg(int ctrlId, var obj)
    signal sigPtiDataChg(int ctrlId, var object)
    signal sigGetParameterRspToDialog(int ctrlId, var object)
    signal sigParameterRspToRequester(int ctrlId, string requester, var object)
    signal sigGetParameterRsp(int ctrlId, var object)
    signal sigSetParaAuditRslt(int ctrlId, int setParaReqType, int auditRslt, int rsltParaValue)
    signal sigGetPiecewisePIDRspToDialog(int ctrlId, var obj)
    signal sigMotorDataRspToDialog(int ctrlId, var motorData)
    signal sigRecordingError(int ctrlId, string message)
    signal sigMotionParaChg(int ctrlId, var obj)
    signal sigTime(string time)
    signal sigBatchCmdRunFinshed(string actionName)
    signal sigRawCanFrameForUI(int ctrlId, int canId, int dlc, var dataBytes)
    signal sigDev3FocMode(int ctrlId, int modeByte)
    signal sigDev3Ips2550Status(int ctrlId, int status)
    signal sigDev3Ips2550Gain(int ctrlId, int index, int value)
    signal sigDev3EncCalibRunning(int ctrlId, int status)
    signal sigDev3EncCalibResult(int ctrlId, int status)
    signal sigDev3C3Value(int ctrlId, int index, int value)
    signal sigDev3C4Value(int ctrlId, int index, int value)
    signal sigRawCanCaptureFinished(int ctrlId)
    signal sigGetVersionToDialog(int ctrlId, var object)
    signal sigFileDlEvent(int ctrlId, int event, int para1, int para2)
    signal sigBurnStatus(int status)
    signal sigBurnProcessMsg(string msg)
    signal sigFileEncryptEvent(int encryptFileNum)

    // `results[name]` may be a function of the call's arguments.
    function record(name, args) {
        var list = Array.prototype.slice.call(args)
        calls = calls.concat([[name].concat(list)])
        var r = results[name]
        if (typeof r === "function")
            return r.apply(null, list)
        return r !== undefined ? r : 0
    }
    function named(name) {
        return calls.filter(function (c) { return c[0] === name })
    }
    function clear() { calls = [] }

    // Not recorded: every field asks it before a call. `results.checkText(ctrlId, type, field,
    // text)` may answer; otherwise a number is accepted as it stands and anything else refused.
    function checkText(ctrlId, type, field, text) {
        if (typeof results.checkText === "function")
            return results.checkText(ctrlId, type, field, text)
        var t = String(text).trim()
        var ok = t !== "" && !isNaN(Number(t))
        return { ok: ok, value: ok ? Number(t) : 0, message: ok ? "" : "refused: " + t }
    }
    function setRunMode() { return record("setRunMode", arguments) }
    function sendControlCommand() { return record("sendControlCommand", arguments) }
    function setPTModePara() { return record("setPTModePara", arguments) }
    function setPTKp() { return record("setPTKp", arguments) }
    function keepJointSettings() { return record("keepJointSettings", arguments) }
    // The run's own limits, accepted, unless a test sets its result.
    function ptRunLimits(ctrlId, minTorque, maxTorque, peakTorque) {
        var r = record("ptRunLimits", arguments)
        return results["ptRunLimits"] !== undefined ? r : { ok: true, minTorque: minTorque, maxTorque: maxTorque }
    }
    function restoreJointSettings() { return record("restoreJointSettings", arguments) }
    // A bool call: true (sent) unless a test sets its result.
    function sendPTControlCommand() {
        var r = record("sendPTControlCommand", arguments)
        return results["sendPTControlCommand"] !== undefined ? r : true
    }
    function activatePTMode() { return record("activatePTMode", arguments) }
    function setParameter() { return record("setParameter", arguments) }
    function getParameter() { return record("getParameter", arguments) }
    function getLocalPara() { return record("getLocalPara", arguments) }
    // Not recorded: the response-time window asks it with every sample. `results.getLocalParaAnswers`
    // may answer; otherwise each getParameter call counts as answered at once.
    function getLocalParaAnswers() {
        if (typeof results.getLocalParaAnswers === "function")
            return results.getLocalParaAnswers.apply(null, arguments)
        return named("getParameter").length
    }
    function getLocalPTParam() { return record("getLocalPTParam", arguments) }
    function getTreeViewLocalParameter() { return record("getTreeViewLocalParameter", arguments) }
    function getMotorModuleSn() { record("getMotorModuleSn", arguments); return results.sn !== undefined ? results.sn : "" }
    // `results.ctrlIds` maps names to ctrlIds; other names give -1.
    function getCtrlId(name) {
        record("getCtrlId", arguments)
        return results.ctrlIds && results.ctrlIds[name] !== undefined ? results.ctrlIds[name] : -1
    }
    function getName() { record("getName", arguments); return results.name !== undefined ? results.name : "" }
    function executeCommandList() { return record("executeCommandList", arguments) }
    function getPiecewisePIDParameter() { return record("getPiecewisePIDParameter", arguments) }
    function setPiecewisePIDParameter() { return record("setPiecewisePIDParameter", arguments) }
    function modMotionPara() { return record("modMotionPara", arguments) }
    function modMotionAngle() { return record("modMotionAngle", arguments) }
    function clearData() { return record("clearData", arguments) }
    function setCollectTorque() { return record("setCollectTorque", arguments) }
    function startCollectData() { return record("startCollectData", arguments) }
    function stopCollectData() { return record("stopCollectData", arguments) }
    function exportFile() { return record("exportFile", arguments) }
    function exportFileFailure() { return record("exportFileFailure", arguments) }
    function getCollectDataCount() { return record("getCollectDataCount", arguments) }
    function rawCanTriggerCapture() { return record("rawCanTriggerCapture", arguments) }
    function sendRaw6Query() { return record("sendRaw6Query", arguments) }
    function sendRaw6Setting() { return record("sendRaw6Setting", arguments) }
    function dev3Query2550ByIndex() { return record("dev3Query2550ByIndex", arguments) }
    // Not recorded: the window reads it in a binding. `results.rawCanTargetId(ctrlId, motorId)`.
    function rawCanTargetId(ctrlId, motorId) {
        return typeof results.rawCanTargetId === "function" ? results.rawCanTargetId(ctrlId, motorId) : -1
    }
    function ensureDirExists() { record("ensureDirExists", arguments); return results.ensureDirExists !== undefined ? results.ensureDirExists : true }
    function saveTextToFile() { record("saveTextToFile", arguments); return results.saveTextToFile !== undefined ? results.saveTextToFile : true }
    function getVersionParameter() { return record("getVersionParameter", arguments) }
    // The firmware dialogs: download, programming and encryption.
    function updateFirwarePrepare() { return record("updateFirwarePrepare", arguments) }
    function updateFirware() { return record("updateFirware", arguments) }
    function isFileExist() { var r = record("isFileExist", arguments); return results.isFileExist !== undefined ? r : true }
    function setFileDownloadInterval() { return record("setFileDownloadInterval", arguments) }
    function isFileDownloadActive() { return results.isFileDownloadActive === true }
    function enterBootloader() { return record("enterBootloader", arguments) }
    function burnBin() { return record("burnBin", arguments) }
    function burnArguments(image) { return CompositeSys.burnArguments(image) }
    // The real conversions: a window's numbers are the facade's.
    function countsToAngle(counts, ratio, encoders) { return CompositeSys.countsToAngle(counts, ratio, encoders) }
    function usableReduceRatio(value) { return CompositeSys.usableReduceRatio(value) }
    function actuatorModelTable(window) { return CompositeSys.actuatorModelTable(window) }
    function isBurnRunning() { return results.isBurnRunning !== undefined ? results.isBurnRunning : true }
    function cancelBurn() { return record("cancelBurn", arguments) }
    function burnExitCode() { return results.burnExitCode !== undefined ? results.burnExitCode : 0 }
    function encryptDirFiles() { return record("encryptDirFiles", arguments) }
    // The real composer: what a window may put into a command line is not the stand-in's call.
    function composeMmlLine(command, name, paraType, values) {
        return CompositeSys.composeMmlLine(command, name, paraType, values)
    }
    function composeMmlSubLine(command, name, subKey, subValue, values) {
        return CompositeSys.composeMmlSubLine(command, name, subKey, subValue, values)
    }
    // The real conversions, so unit tables are checked against the facade's arithmetic.
    function cntSpeedToOutputSpeed(cntSpeed, ratio, unit) { return CompositeSys.cntSpeedToOutputSpeed(cntSpeed, ratio, unit) }
    function outputSpeedToCntSpeed(speed, ratio, unit) { return CompositeSys.outputSpeedToCntSpeed(speed, ratio, unit) }
}
