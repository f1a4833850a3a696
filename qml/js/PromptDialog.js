.import QtQml as Qml
.import "QmlLog.js" as QmlLog
// Prompts and the per-joint tool windows. Not a .pragma library: the windows are made in the
// importer's context, where they find the ids of the window around it (gConfig and its kin), and
// each importing instance has its own window tables, keyed by ctrlId. The control view's copy
// serves all of its object menus, so one joint's windows are in one table wherever opened.

var windowUrls = {
    chartView: "qrc:/qml/UserDef/Dialog/WinChartViews.qml",
    motorParameter: "qrc:/qml/UserDef/Pannel/WinParameter.qml",
    ptMode: "qrc:/qml/UserDef/Pannel/PTMode.qml",
    ptModeCanOpen: "qrc:/qml/UserDef/Pannel/PTModeCanOpen.qml",
    motorECATParameter: "qrc:/qml/dialogs/DialogMotorECATParameter.qml",
    piecewisePID: "qrc:/qml/UserDef/Dialog/WinPiecewisePid.qml",
    workMode: "qrc:/qml/UserDef/Pannel/WinWorkMode.qml",
    responseTime: "qrc:/qml/UserDef/Pannel/WinResponseTimeAnalysis.qml",
    versionCompare: "qrc:/qml/UserDef/Pannel/PannelVersionCompare.qml",
    electricalAngle: "qrc:/qml/UserDef/Dialog/WinElectricalAngleAlignment.qml",
    dev3EncoderCalib: "qrc:/qml/UserDef/Dialog/WinDev3EncoderCalib.qml",
    autoQualityTest: "qrc:/qml/UserDef/Dialog/WinAutoQualityTest.qml",
    prompt: "qrc:/qml/dialogs/DialogPrompt.qml",
    notFoundMotor: "qrc:/qml/dialogs/DialogPromptNotFoundMotor.qml"
}

// How long a short prompt lives after it was opened.
var shortPromptLifeMs = 4500

var component = null

var chartViewWindows = {}
var ptModeWindows = {}
var motorParameterWindows = {}
var piecewisePIDWindows = {}
var workModeWindows = {}
var ResponseTimeWindows = {}
var ElectricalAngle = {}
var dev3EncoderCalibWindows = {}
var autoQualityTestWindows = {}
var versionCompareWindows = {}

function openPrompt(parentID, text, type, options) {
    if (options === undefined || options === null)
        options = {}
    if (component === null)
        component = Qt.createComponent(windowUrls.prompt)
    if (component.status === Qml.Component.Error) {
        console.log(QmlLog.category, "DialogPrompt load error:", component.errorString())
        return
    }
    if (component.status !== Qml.Component.Ready) {
        var pending = component
        var retry = function () {
            if (pending.status === Qml.Component.Ready) {
                pending.statusChanged.disconnect(retry)
                openPrompt(parentID, text, type, options)
            }
        }
        pending.statusChanged.connect(retry)
        return
    }
    var msg = String(text)
    var autoSize = options.autoSize === true
            || (options.autoSize !== false && (msg.indexOf("\n") >= 0 || msg.length > 50))
    var darkTheme = options.darkTheme === true || (autoSize && type === "warning")
    var prompt = component.createObject(parentID)
    if (prompt === null) {
        console.log(QmlLog.category, "DialogPrompt createObject failed")
        return
    }
    prompt.autoSize = autoSize
    prompt.darkTheme = darkTheme
    prompt.text = msg
    prompt.level = type
    prompt.open()
    if (autoSize)
        prompt.closed.connect(function () {
            // also emitted while the prompt goes down with its parent
            if (prompt && typeof prompt.destroy === "function")
                prompt.destroy()
        })
    else
        destroyLater(prompt, shortPromptLifeMs)
}

// destroy(delay) would mark the prompt as deleted at once and silence its handlers (a click
// could not close it); a timer owned by the prompt keeps it alive and working until then.
function destroyLater(object, delayMs) {
    var timer = Qt.createQmlObject("import QtQuick; Timer { repeat: false }", object)
    timer.interval = delayMs
    timer.triggered.connect(function () { object.destroy() })
    timer.start()
}

function openNotFoundMotor(parentID) {
    var notFound = Qt.createComponent(windowUrls.notFoundMotor)
    if (notFound.status !== Qml.Component.Ready)
        return
    var dialog = notFound.createObject(parentID)
    if (dialog)
        dialog.open()
}

// The common road: one window per ctrlId in `table`; an existing one is raised and activated.
function openOnce(table, url, parentId, ctrlId, props, destroyedLine) {
    var windowComponent = Qt.createComponent(url)
    if (windowComponent.status !== Qml.Component.Ready)
        return undefined
    if (table[ctrlId] !== undefined) {
        var existing = table[ctrlId]
        existing.raise()
        existing.requestActivate()
        return existing
    }
    var win = windowComponent.createObject(parentId, props)
    if (win === null)
        return null
    table[ctrlId] = win
    win.opened()
    win.sigDelete.connect(function () {
        win.destroy()
        if (destroyedLine !== "")
            console.log(QmlLog.category, destroyedLine)
        if (table[ctrlId] === win)
            delete table[ctrlId]
    })
    return win
}

// Reuses a stored window only while it is visible; a hidden one is replaced and destroyed, so
// that it cannot live on untracked (a hidden PT window would keep commanding its joint).
function openWhileVisible(table, url, parentId, ctrlId, props) {
    var windowComponent = Qt.createComponent(url)
    if (windowComponent.status !== Qml.Component.Ready) {
        console.log(QmlLog.category, "Failed to load component:", windowComponent.errorString())
        return windowComponent
    }
    var existing = table[ctrlId]
    if (existing !== undefined && existing.visible) {
        existing.raise()
        existing.requestActivate()
        return existing
    }
    if (existing !== undefined) {
        delete table[ctrlId]
        existing.destroy()
    }
    var win = windowComponent.createObject(parentId, props)
    if (win === null) {
        console.log(QmlLog.category, "Failed to create window object")
        return null
    }
    table[ctrlId] = win
    win.opened()
    win.sigDelete.connect(function () {
        console.log(QmlLog.category, "Destroyed window:", ctrlId)
        win.destroy()
        if (table[ctrlId] === win)
            delete table[ctrlId]
    })
    return win
}

function joint3(ctrlId, canType, ctrlName) {
    return { dialogCtrlId: ctrlId, dialogCanType: canType, dialogCtrlName: ctrlName }
}

function openChartView(parentId, ctrlId, ctrlName) {
    openOnce(chartViewWindows, windowUrls.chartView, parentId, ctrlId,
             { dialogCtrlId: ctrlId, dialogCtrlName: ctrlName }, "destroyed")
}

function openMotorParameter(parentId, ctrlId, canType, ctrlName) {
    return openOnce(motorParameterWindows, windowUrls.motorParameter, parentId, ctrlId,
                    joint3(ctrlId, canType, ctrlName), "[0805]destroyed")
}

function openPtTestMode(parentId, ctrlId, canType, ctrlName) {
    var url = canType === 2 ? windowUrls.ptModeCanOpen : windowUrls.ptMode
    return openWhileVisible(ptModeWindows, url, parentId, ctrlId, joint3(ctrlId, canType, ctrlName))
}

function openMotorECATParameter(parentId, ctrlId, canType, ctrlName) {
    return openOnce(motorParameterWindows, windowUrls.motorECATParameter, parentId, ctrlId,
                    joint3(ctrlId, canType, ctrlName), "destroyed")
}

function openPiecewisePID(parentId, ctrlId, ctrlName) {
    openOnce(piecewisePIDWindows, windowUrls.piecewisePID, parentId, ctrlId,
             { dialogCtrlId: ctrlId, dialogCtrlName: ctrlName }, "destroyed")
}

// `connectType` (0 CAN, 1 EtherCAT) with `canType` chooses the window's modes: a window made on
// first use has no joint record in its context to read them from.
function openMotorWorkMode(parentId, ctrlId, canType, ctrlName, connectType) {
    var props = joint3(ctrlId, canType, ctrlName)
    props.dialogConnectType = connectType === undefined ? -1 : connectType
    return openOnce(workModeWindows, windowUrls.workMode, parentId, ctrlId, props, "destroyed")
}

function openMotorGetTime(parentId, ctrlId, canType, ctrlName) {
    return openOnce(ResponseTimeWindows, windowUrls.responseTime, parentId, ctrlId,
                    joint3(ctrlId, canType, ctrlName), "destroyedtime")
}

function openVersionCompare(parentId, ctrlId, canType, ctrlName) {
    return openWhileVisible(versionCompareWindows, windowUrls.versionCompare, parentId, ctrlId,
                            joint3(ctrlId, canType, ctrlName))
}

function openMotorElectricalAngleAlignment(parentId, ctrlId, canType, ctrlName) {
    return openOnce(ElectricalAngle, windowUrls.electricalAngle, parentId, ctrlId,
                    joint3(ctrlId, canType, ctrlName), "destroyed")
}

function openMotorDev3EncoderCalib(parentId, ctrlId, canType, ctrlName, canId) {
    var windowComponent = Qt.createComponent(windowUrls.dev3EncoderCalib)
    if (windowComponent.status !== Qml.Component.Ready) {
        console.log(QmlLog.category, "WinDev3EncoderCalib:", windowComponent.errorString())
        return null
    }
    var props = joint3(ctrlId, canType, ctrlName)
    props.dialogMotorId = canId === undefined ? 0 : canId
    return openOnce(dev3EncoderCalibWindows, windowUrls.dev3EncoderCalib, parentId, ctrlId, props, "")
}

// Every call makes a new window; all windows of a joint are kept, so that each is destroyed when
// the joint leaves (the newest alone would leave the older ones driving the shared test).
function openMotorAutoQualityTest(parentId, ctrlId, canType, ctrlName, connectType) {
    var windowComponent = Qt.createComponent(windowUrls.autoQualityTest)
    if (windowComponent.status !== Qml.Component.Ready) {
        console.log(QmlLog.category, "加载组件失败:", windowComponent.errorString())
        return null
    }
    var props = joint3(ctrlId, canType, ctrlName)
    props.dialogConnectType = connectType ? connectType : 0
    var win = windowComponent.createObject(parentId, props)
    if (win === null) {
        console.log(QmlLog.category, "创建窗口对象失败")
        return null
    }
    if (autoQualityTestWindows[ctrlId] === undefined)
        autoQualityTestWindows[ctrlId] = []
    autoQualityTestWindows[ctrlId].push(win)
    win.opened()
    win.sigDelete.connect(function () {
        console.log(QmlLog.category, "窗口销毁:", ctrlId)
        win.destroy()
        var list = autoQualityTestWindows[ctrlId]
        if (list === undefined)
            return
        var at = list.indexOf(win)
        if (at >= 0)
            list.splice(at, 1)
        if (list.length === 0)
            delete autoQualityTestWindows[ctrlId]
    })
    return win
}

function destroyWindowsByCtrlId(ctrlId) {
    var tables = [
        [motorParameterWindows, "[PromptDialog] 销毁motorParameter窗口:"],
        [chartViewWindows, "[PromptDialog] 销毁chartView窗口:"],
        [ptModeWindows, "[PromptDialog] 销毁ptMode窗口:"],
        [piecewisePIDWindows, "[PromptDialog] 销毁piecewisePID窗口:"],
        [workModeWindows, "[PromptDialog] 销毁workMode窗口:"],
        [ResponseTimeWindows, "[PromptDialog] 销毁ResponseTime窗口:"],
        [ElectricalAngle, "[PromptDialog] 销毁ElectricalAngle窗口:"],
        [autoQualityTestWindows, "[PromptDialog] 销毁autoQualityTest窗口:"],
        [versionCompareWindows, "[PromptDialog] 销毁versionCompare窗口:"],
        [dev3EncoderCalibWindows, ""]
    ]
    for (var i = 0; i < tables.length; ++i) {
        var table = tables[i][0]
        if (table[ctrlId] === undefined)
            continue
        if (tables[i][1] !== "")
            console.log(QmlLog.category, tables[i][1], ctrlId)
        var entry = table[ctrlId]
        delete table[ctrlId]
        if (Array.isArray(entry))
            entry.forEach(function (w) { w.destroy() })
        else
            entry.destroy()
    }
}
