import QtQuick
import QtQuick.Controls
import MotorTypeHelper 1.0
import JointMenuBase 1.0
import "../../dialogs"

// A placed joint in control mode: owns its controller in the facade (made under the record's name,
// so reports map back to the record), connects it, keeps its last motion report and shows its
// context menu with the joint's tool windows behind it. The record is the loader delegate's `model`.
// The controller's id and state and the calls that need only the controller are the C++ base's
// (name, createMotor, setReduceRatio, setEncoderNum, setConnType, clearAlarm, stopJoint, cntToAngle,
// getConnectState, setLinkState, getLinkState): a script function here would be an object in
// every placed joint and link.
JointMenuBase {
    id: jointMenuId

    // The joint has reported motion data since the last connect.
    property bool answered: false
    property var obj3D: null
    property alias jointRptData: jointRptData
    readonly property int pageMargin: 12
    // How long a freshly connected joint may take to report before the user is told it is silent.
    property int silenceMs: 4000
    // What only the open menu shows is made when it is first wanted, not with every placed joint:
    // the context menu with its entries and submenus, the error dialog and the limit question.
    // Null until then; `ensureOperateMenu()` and its kin make them.
    property var operateMenu: null
    property var alarmDialog: null
    property var limitQuestion: null
    // The wait for a freshly connected joint's first report, made at the first connect.
    property var silenceTimer: null

    readonly property string menuImg: "qrc:/imgs/DiyImgs/menu/"

    QtObject {
        id: jointRptData
        property int reduceRatio: 101
        property int encoderNum: 2
        property double curAngle: 0
        property double maxAngle: 0
        property double minAngle: 0
        property double angleOffset: 0
        property int curPosition: 0
        property int maxPosition: 0
        property int minPosition: 0
        property int positionOffset: 0
        property int maxSpeed: 500
        property int minSpeed: -500
        property bool ctrlEnable: false
        property int connectType: 0
    }

    function isRemote() { return String(model.remote_target || "") !== "" }

    function newController() {
        ctrlId = jointMenuId.createMotor(model.name)
        // The record's ratio when it has one; otherwise none is assumed: the module's own, once
        // read, is the joint's, and until then an angle of a one-encoder joint is refused.
        var ratio = Number(model.reduceRatio) >= 1 ? CompositeSys.usableReduceRatio(model.reduceRatio) : 0
        if (ratio > 0)
            jointMenuId.setReduceRatio(ratio)
        jointMenuId.setEncoderNum(model.encoderNum)
        // The facade reports the change at once, before the view can find this menu by the joint's
        // name: without these the angles of a one-encoder joint would be converted as with two.
        jointRptData.reduceRatio = ratio
        if (typeof model.encoderNum === "number")
            jointRptData.encoderNum = model.encoderNum
    }

    function ensureOperateMenu() {
        if (!operateMenu)
            operateMenu = Qt.createComponent("JointOperateMenu.qml").createObject(jointMenuId)
        return operateMenu
    }
    function popUp() { ensureOperateMenu().popup() }
    // Every connect goes through here: the record's connection type alone picks the road, so an
    // EtherCAT joint never goes out on a CAN adapter with the CAN fields its record also carries.
    function connectDevice() {
        if (model.connectType === 0)
            return connectCanDevice()
        if (model.connectType === 1)
            return connectECATDevice()
        dialog_warning.popUp(qsTr("未知的连接类型 %1，未连接").arg(model.connectType), true, 3000)
        return -1
    }
    function connectCanDevice() {
        linkState = false
        var rtn
        if (isRemote())
            rtn = CompositeSys.connectTargetMotor(model.remote_local_ip, model.remote_target_ip,
                                                  model.remote_target_port, model.remote_local_port, ctrlId,
                                                  model.deviceIndex, model.canType, model.canIndex,
                                                  model.baudRate, model.appId)
        else
            rtn = CompositeSys.connectMotor(ctrlId, model.deviceIndex, model.canType, model.canIndex,
                                            model.baudRate, model.appId)
        if (rtn === 0) {
            isConnected = true
            // Error pop-ups are shown again; a dialog not made yet has never been told otherwise.
            if (alarmDialog)
                alarmDialog.isNoShowError = false
            expectAnswer()
        } else {
            // The code tells a busy adapter from a missing one or a refused remote link.
            dialog_warning.popUp(qsTr("设备被占用，请检查是否已连接USB-CAN设备") + " " + qsTr("(状态码 %1)").arg(rtn),
                                 true, 3000)
        }
        controlView.updateNodeIndByState(ctrlId, isConnected)
        return rtn
    }

    function connectECATDevice() {
        model.encoderNum = 2
        jointMenuId.setEncoderNum(2)
        var rtn
        if (isRemote())
            rtn = CompositeSys.connectTargetMotor(model.remote_local_ip, model.remote_target_ip,
                                                  model.remote_target_port, model.remote_local_port, ctrlId,
                                                  model.masterIndex, model.devType, model.cycleTime, model.slvId)
        else
            rtn = CompositeSys.connectMotor(ctrlId, model.masterIndex, model.devType, model.cycleTime, model.slvId)
        if (rtn === 0) {
            isConnected = true
            jointRptData.connectType = model.connectType
            jointMenuId.setConnType(model.connectType)
            expectAnswer()
        } else {
            controlView.promptDialog().openPrompt(mainWindow, qsTr("ECAT设备初始化失败，请检查连接状态及设备类型"), "warning")
        }
        controlView.updateNodeIndByState(ctrlId, isConnected)
        return rtn
    }

    // A link that opened but a joint that never answers: the user is told where it was looked for.
    function expectAnswer() {
        answered = false
        if (!silenceTimer)
            silenceTimer = Qt.createComponent("JointSilenceTimer.qml").createObject(jointMenuId)
        silenceTimer.restart()
    }
    function disConnDevice() {
        if (silenceTimer)
            silenceTimer.stop()
        isConnected = false
        CompositeSys.remove(ctrlId)
        newController()
        controlView.updateNodeIndByState(ctrlId, false)
    }

    function setCtrlEnable(isEnable) { jointRptData.ctrlEnable = isEnable }

    // Zero on a CAN joint always; on EtherCAT only while every joint's angle is in range.
    function setAngleAsZero(value) {
        if (model.connectType === 0)
            return CompositeSys.modMotionPara(ctrlId, { "ANGLE_ZERO": value })
        if (model.connectType === 1 && controlView.checkAnglesBeforeSetZero())
            return CompositeSys.modMotionPara(ctrlId, { "ANGLE_ZERO": value })
        return -1
    }

    function updateMotionPara(paraObj) {
        answered = true
        if (paraObj["REDUCE_RATIO"] !== undefined)
            jointRptData.reduceRatio = paraObj["REDUCE_RATIO"]
        if (paraObj["ENCODER_NUM"] !== undefined)
            jointRptData.encoderNum = paraObj["ENCODER_NUM"]
        var has = function (k) { return paraObj[k] !== undefined }
        var round5 = function (v) { return Math.round(v * 100000) / 100000 }
        var ratio = jointRptData.reduceRatio
        var encoders = jointRptData.encoderNum > 0 ? jointRptData.encoderNum : 2
        if (has("CURRENT_ANGLE") || has("MAX_ANGLE") || has("MIN_ANGLE") || has("ANGLE_OFFSET")) {
            if (ratio <= 0)
                ratio = CompositeSys.usableReduceRatio(CompositeSys.getLocalPara(ctrlId, MotorTypeHelper.GET_REDUC_RATIO))
        }
        if (has("CURRENT_ANGLE")) {
            jointRptData.curPosition = CompositeSys.getLocalPara(ctrlId, MotorTypeHelper.GET_CURRENT_POSITION)
            jointRptData.curAngle = round5(jointMenuId.cntToAngle(jointRptData.curPosition, ratio, encoders))
        }
        if (has("MAX_ANGLE")) {
            jointRptData.maxPosition = CompositeSys.getLocalPara(ctrlId, MotorTypeHelper.GET_MAX_APP_POSITION)
            jointRptData.maxAngle = round5(jointMenuId.cntToAngle(jointRptData.maxPosition, ratio, encoders))
        }
        if (has("MIN_ANGLE")) {
            jointRptData.minPosition = CompositeSys.getLocalPara(ctrlId, MotorTypeHelper.GET_MIN_APP_POSITION)
            jointRptData.minAngle = round5(jointMenuId.cntToAngle(jointRptData.minPosition, ratio, encoders))
        }
        if (has("ANGLE_OFFSET")) {
            jointRptData.positionOffset = CompositeSys.getLocalPara(ctrlId, MotorTypeHelper.GET_POSITION_OFFSET)
            jointRptData.angleOffset = round5(jointMenuId.cntToAngle(jointRptData.positionOffset, ratio, encoders))
        }
        if (has("MAX_SPEED"))
            jointRptData.maxSpeed = CompositeSys.getLocalPara(ctrlId, MotorTypeHelper.GET_MAX_APP_SPEED)
        if (has("MIN_SPEED"))
            jointRptData.minSpeed = CompositeSys.getLocalPara(ctrlId, MotorTypeHelper.GET_MIN_APP_SPEED)
        if (dialogMotion && dialogMotion.visible && dialogMotion.ctrlId === ctrlId) {
            copyIntoMotionWindow()
            if (has("CURRENT_ANGLE"))
                dialogMotion.refreshCurrentPosition()
            if (["MAX_ANGLE", "MIN_ANGLE", "ANGLE_OFFSET", "MAX_SPEED", "MIN_SPEED", "REDUCE_RATIO",
                 "ENCODER_NUM"].some(has))
                dialogMotion.refreshStaticParameters(false)
        }
    }

    function copyIntoMotionWindow() {
        dialogMotion.ctrlEnable = jointRptData.ctrlEnable
        dialogMotion.connectType = jointRptData.connectType
        dialogMotion.encoderNum = jointRptData.encoderNum
    }

    function noticeAlarm(startTime, errorTime, errors) {
        if (!alarmDialog)
            alarmDialog = Qt.createComponent("JointAlarmDialog.qml").createObject(jointMenuId)
        var dialog = alarmDialog
        dialog.updateError(errors)
        if (!dialog.visible && !dialog.isNoShowError) {
            dialog.updateTime(startTime, errorTime)
            dialog.open()
        }
    }

    // `askingWindow` (optional): the tool window that records, over which the limit question shows.
    function getCurrentAngleAndName(askingWindow) {
        var d = jointRptData
        if (d.curAngle > d.maxAngle || d.curAngle < d.minAngle) {
            if (!limitQuestion)
                limitQuestion = Qt.createComponent("JointLimitQuestion.qml").createObject(jointMenuId)
            var question = limitQuestion
            question.text = d.curAngle > d.maxAngle ? qsTr("当前角度超过最大角度值，是否更新最大角度值?")
                                                    : qsTr("当前角度低于最小角度值，是否更新最小角度值?")
            question.askOver(askingWindow)
        }
        return { "name": jointMenuId.name(), "angle": d.curAngle }
    }

    function startJoint() {
        if (model.connectType === 1)
            return CompositeSys.disableBrake(ctrlId)
        return CompositeSys.setRunMode(ctrlId, MotorTypeHelper.MODE_CURRENT, 0)
    }

    // A module that took a new CAN id or bit rate is reached again under it. An EtherCAT joint has
    // neither: its link stays as it is and the record keeps its fields.
    function refuseCanSetting() {
        if (model.connectType === 0)
            return false
        dialog_warning.popUp(qsTr("%1 经 EtherCAT 连接，没有 CAN ID 与波特率，未重新连接").arg(model.name), true, 3000)
        return true
    }
    function chgCanAppId(newAppId) {
        if (refuseCanSetting())
            return -1
        disConnDevice()
        model.appId = newAppId
        return connectDevice()
    }
    function chgCanBaudRate(newBaudRate) {
        if (refuseCanSetting())
            return -1
        disConnDevice()
        model.baudRate = newBaudRate
        return connectDevice()
    }

    function createWaveChart() {
        if (controlView.toolWindow("dialogMulChartView"))
            dialogMulChartView.addPage(ctrlId, jointMenuId.name())
    }

    // What the entries do that the scene menu and the tests also call; the rest is the context
    // menu's own (JointOperateMenu.qml).
    function disconnectByType() {
        if (model.connectType === 0) {
            if (isRemote())
                AgentServerOper.sendClientDis(ctrlId)
            disConnDevice()
        } else if (model.connectType === 1) {
            disConnDevice()
        }
    }
    function openMotionWindow() {
        if (!controlView.toolWindow("dialogMotion"))
            return
        dialogMotion.ctrlId = ctrlId
        copyIntoMotionWindow()
        dialogMotion.opened()
    }

    Component.onCompleted: {
        if (ctrlId < 0)
            newController()
    }
    Component.onDestruction: {
        if (ctrlId < 0)
            return
        // The view may already be gone when the whole page goes.
        var prompts = typeof controlView !== "undefined" && controlView ? controlView.promptDialog() : null
        if (prompts)
            prompts.destroyWindowsByCtrlId(ctrlId)
        CompositeSys.remove(ctrlId)
    }
}
