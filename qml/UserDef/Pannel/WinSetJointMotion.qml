import QtQuick
import QtQuick.Controls
import MotorTypeHelper 1.0
import "../../components"
import "../../components/basic"
import "../../components/basic/hand"
import "../../components/udf"
import "../../js/JointLabel.js" as JointLabel
import "../../js/PromptDialog.js" as PromptDialog

// The workspace's one motion window: ratio, encoder count, angle and speed limits and a control
// angle of the joint it is pointed at. Values are kept in module units (counts, 0.01 Hz) and shown
// in the workspace's display units.
CWindow {
    id: dialogMotion
    width: 330
    height: 640
    visible: false
    title: qsTr("关节运动参数 ") + (ctrlId >= 0 ? CompositeSys.getName(ctrlId) : "")
    tcolor: gConfig.armtitleTextColor
    backgroundBottomVisible: true
    backgroundBottomHeight: 50

    property int ctrlId: -1
    // 0 while neither the joint's record nor the module knows it: a one-encoder joint then gets
    // no angle (the window assumes no ratio of its own).
    property int reduceRatio: 0
    property int encoderNum: 2
    property bool ctrlEnable: false
    property int connectType: 0
    readonly property double maxAngle: cntToAngle(maxPositionCnt, reduceRatio, encoderNum)
    readonly property double minAngle: cntToAngle(minPositionCnt, reduceRatio, encoderNum)
    property int curPositionCnt: 0
    property int maxPositionCnt: 0
    property int minPositionCnt: 0
    property int positionOffsetCnt: 0
    property int maxSpeedCnt: 500
    property int minSpeedCnt: -500
    property int angleUnit: 0
    readonly property string strAngleUnitName: ["(°)", "(rad)", "(cnt)"][angleUnit] || ""
    property int speedUnit: 0
    readonly property string strSpeedUnitName: ["(°/s)", "(rad/s)", "(RPM)", "(Hz)"][speedUnit] || ""
    property double angleAdjustStep: 5.0
    property bool motionConfigSynced: false
    readonly property int cntPerRoundDualEncoder: 262144
    readonly property int cntPerRoundSingleEncoder: 65536

    onEncoderNumChanged: motionConfigSynced = false

    // --- conversions (counts are module counts, angles output degrees) ---
    // The facade's one conversion: two encoders count the output (no ratio needed).
    function cntToAngle(cnt, ratio, encoders) { return CompositeSys.countsToAngle(cnt, ratio, encoders) }
    function angleToCnt(angle, ratio, encoders) {
        return encoders === 2 ? Math.floor(angle * cntPerRoundDualEncoder / 360)
                              : Math.floor(angle * cntPerRoundSingleEncoder * ratio / 360)
    }
    function cntToRad(cnt) { return cntToAngle(cnt, reduceRatio, encoderNum) * Math.PI / 180 }
    function radToCnt(rad) { return angleToCnt(rad * 180 / Math.PI, reduceRatio, encoderNum) }
    function twoDecimals(v) { return Number(v.toFixed(2)) }
    function getDisplayValue(cnt) {
        if (angleUnit === 0)
            return twoDecimals(cntToAngle(cnt, reduceRatio, encoderNum))
        if (angleUnit === 1)
            return twoDecimals(cntToRad(cnt))
        return cnt
    }
    function displayValueToCnt(v) {
        if (angleUnit === 0)
            return angleToCnt(v, reduceRatio, encoderNum)
        if (angleUnit === 1)
            return radToCnt(v)
        return Math.round(v)
    }
    function facadeSpeedType(unit) { return JointLabel.facadeSpeedType(unit) }
    function getOutputSpeed(cntSpeed, ratio, unit) { return JointLabel.outputSpeed(CompositeSys, cntSpeed, ratio, unit) }
    function getCntSpeed(outputSpeed, ratio, unit) {
        if (unit === 3)
            return Math.round(outputSpeed)
        var s = Number(CompositeSys.outputSpeedToCntSpeed(outputSpeed, ratio, facadeSpeedType(unit)))
        return isFinite(s) ? s : 0
    }

    // --- refreshing ---
    function updateUnits() {
        if (typeof infoSettingModel_combobox !== "undefined" && infoSettingModel_combobox) {
            angleUnit = Number(infoSettingModel_combobox.get(0).value)
            speedUnit = Number(infoSettingModel_combobox.get(1).value)
        }
        angleAdjustStep = angleUnit === 1 ? 0.1 : angleUnit === 2 ? 100 : 5.0
        field_step.value = String(angleAdjustStep)
    }
    function refreshCurrentPosition() {
        if (ctrlId < 0)
            return
        curPositionCnt = CompositeSys.getLocalPara(ctrlId, MotorTypeHelper.GET_CURRENT_POSITION)
        text_current.text = angleUnit === 2 ? String(Math.trunc(curPositionCnt))
                                            : getDisplayValue(curPositionCnt).toFixed(2)
    }
    function refreshStaticParameters(force) {
        if (ctrlId < 0)
            return
        var P = MotorTypeHelper
        maxPositionCnt = CompositeSys.getLocalPara(ctrlId, P.GET_MAX_APP_POSITION)
        minPositionCnt = CompositeSys.getLocalPara(ctrlId, P.GET_MIN_APP_POSITION)
        positionOffsetCnt = CompositeSys.getLocalPara(ctrlId, P.GET_POSITION_OFFSET)
        maxSpeedCnt = CompositeSys.getLocalPara(ctrlId, P.GET_MAX_APP_SPEED)
        minSpeedCnt = CompositeSys.getLocalPara(ctrlId, P.GET_MIN_APP_SPEED)
        var ratio = Number(CompositeSys.getLocalPara(ctrlId, P.GET_REDUC_RATIO))
        reduceRatio = ratio >= 1 ? Math.floor(ratio) : 0
        updateStaticDisplayValues(force)
    }
    function rewrite(frame, text, force) {
        if (force || !frame.inputActiveFocus)
            frame.value = String(text)
    }
    function speedText(cnt) { return speedUnit === 3 ? cnt : getOutputSpeed(cnt, reduceRatio, speedUnit) }
    function updateStaticDisplayValues(force) {
        rewrite(field_ratio, reduceRatio > 0 ? reduceRatio : "", force)
        rewrite(field_encoder, encoderNum, force)
        rewrite(field_maxAngle, getDisplayValue(maxPositionCnt), force)
        rewrite(field_minAngle, getDisplayValue(minPositionCnt), force)
        rewrite(field_offset, getDisplayValue(positionOffsetCnt), force)
        rewrite(field_maxSpeed, speedText(maxSpeedCnt), force)
        rewrite(field_minSpeed, speedText(minSpeedCnt), force)
        updateControlAngleLimits()
    }
    function updateControlAngleLimits() {
        spin_control.from = getDisplayValue(minPositionCnt)
        spin_control.to = getDisplayValue(maxPositionCnt)
    }
    function syncControlAngleFromCurrent() {
        spin_control.value = getDisplayValue(curPositionCnt)
        updateControlAngleLimits()
    }
    function refreshAllParameters() {
        refreshStaticParameters(true)
        refreshCurrentPosition()
        syncControlAngleFromCurrent()
    }

    // --- writing ---
    function procMotionParaChg(name, value) {
        if (!ctrlEnable)
            return
        var P = MotorTypeHelper
        var keys = { MAX_ANGLE: P.SET_MAX_APP_POSITION, MIN_ANGLE: P.SET_MIN_APP_POSITION,
                     ANGLE_OFFSET: P.SET_POSITION_OFFSET, MAX_SPEED: P.SET_MAX_APP_SPEED,
                     MIN_SPEED: P.SET_MIN_APP_SPEED, REDUCE_RATIO: P.SET_MOTION_REDUCE_RATIO,
                     ENCODER_NUM: P.SET_MOTION_ENCODER_NUM }
        if (keys[name] === undefined)
            return
        if (CompositeSys.setParameter(ctrlId, keys[name], value) !== 0)
            return
        refreshTimer.interval = (name === "MAX_SPEED" || name === "MIN_SPEED") ? 500 : 200
        refreshTimer.restart()
    }
    function ensureMotionConfigSynced() {
        if (motionConfigSynced)
            return
        var para = { "ENCODER_NUM": encoderNum }
        if (reduceRatio > 0)
            para["REDUCE_RATIO"] = reduceRatio
        CompositeSys.modMotionPara(ctrlId, para)
        motionConfigSynced = true
    }
    // A typed angle: the joint's road checks the text (empty, "-", letters, out of range, a
    // one-encoder joint without a known ratio, a lost joint) and says why in the window.
    function sendControlText(text) {
        if (ctrlId < 0)
            return
        ensureMotionConfigSynced()
        var P = MotorTypeHelper
        var n = Number(String(text).trim())
        var shown = angleUnit === 1 && String(text).trim() !== "" && !isNaN(n) ? String(n * 180 / Math.PI) : text
        var r = CompositeSys.checkText(ctrlId, angleUnit === 2 ? P.MODE_POSITION : P.SET_MOTION_ANGLE, 0, shown)
        if (!r.ok) {
            PromptDialog.openPrompt(dialogMotion.contentItem, r.message, "warning")
            spin_control.refreshText()
            return
        }
        if (angleUnit === 2) {
            CompositeSys.setRunMode(ctrlId, P.MODE_POSITION, r.value)
            curPositionCnt = r.value
        } else {
            CompositeSys.modMotionAngle(ctrlId, r.value)
        }
        spin_control.value = angleUnit === 1 ? r.value * Math.PI / 180 : r.value
    }
    function sendControlAngle(val) {
        if (ctrlId < 0)
            return
        ensureMotionConfigSynced()
        if (angleUnit === 2) {
            CompositeSys.setRunMode(ctrlId, MotorTypeHelper.MODE_POSITION, Math.round(val))
            curPositionCnt = Math.round(val)
            return
        }
        CompositeSys.modMotionAngle(ctrlId, angleUnit === 1 ? val * 180 / Math.PI : val)
    }

    // --- entries (Return or Enter) ---
    function enterRatio() {
        var n = Number(field_ratio.value)
        if (!(n > 0) || n === reduceRatio)
            return
        procMotionParaChg("REDUCE_RATIO", n)
        reduceRatio = n
        motionConfigSynced = false
        updateStaticDisplayValues(false)
        refreshCurrentPosition()
    }
    function enterEncoder() {
        var n = Number(field_encoder.value)
        if ((n !== 1 && n !== 2) || n === encoderNum)
            return
        procMotionParaChg("ENCODER_NUM", n)
        encoderNum = n
        motionConfigSynced = false
        updateStaticDisplayValues(false)
        refreshCurrentPosition()
        syncControlAngleFromCurrent()
    }
    function enterAngle(frame, name) {
        var text = String(frame.value).trim()
        if (text === "" || isNaN(Number(text)))
            return
        var c = displayValueToCnt(Number(text))
        if (name === "MAX_ANGLE" && c !== maxPositionCnt) {
            procMotionParaChg(name, c)
            maxPositionCnt = c
            updateControlAngleLimits()
        } else if (name === "MIN_ANGLE" && c !== minPositionCnt) {
            procMotionParaChg(name, c)
            minPositionCnt = c
            updateControlAngleLimits()
        } else if (name === "ANGLE_OFFSET" && c !== positionOffsetCnt) {
            procMotionParaChg(name, c)
            positionOffsetCnt = c
        }
    }
    function enterSpeed(frame, name) {
        var text = String(frame.value).trim()
        if (text === "" || isNaN(Number(text)))
            return
        var s = getCntSpeed(Number(text), reduceRatio, speedUnit)
        if (name === "MAX_SPEED" && s !== maxSpeedCnt) {
            procMotionParaChg(name, s)
            maxSpeedCnt = s
        } else if (name === "MIN_SPEED" && s !== minSpeedCnt) {
            procMotionParaChg(name, s)
            minSpeedCnt = s
        }
    }

    onOpened: {
        motionConfigSynced = false
        updateUnits()
        refreshAllParameters()
    }
    onVisibleChanged: {
        if (!visible)
            return
        motionConfigSynced = false
        x = mainWindow.x + mainWindow.width - width - 12
        y = mainWindow.y + 12 + 50
        refreshAllParameters()
    }

    WinVisibleCtrl { ctrlTarget: dialogMotion }

    Timer {
        id: refreshTimer
        repeat: false
        onTriggered: dialogMotion.refreshStaticParameters(false)
    }
    Connections {
        target: CompositeSys
        function onSigMotionParaChg(ctrlId, paraObj) {
            if (ctrlId !== dialogMotion.ctrlId)
                return
            if (paraObj["CURRENT_ANGLE"] !== undefined)
                dialogMotion.refreshCurrentPosition()
            var keys = ["MAX_ANGLE", "MIN_ANGLE", "ANGLE_OFFSET", "MAX_SPEED", "MIN_SPEED", "REDUCE_RATIO", "ENCODER_NUM"]
            for (var i = 0; i < keys.length; ++i) {
                if (paraObj[keys[i]] !== undefined) {
                    dialogMotion.refreshStaticParameters(false)
                    break
                }
            }
        }
    }
    Connections {
        target: typeof infoSetting !== "undefined" ? infoSetting : null
        function onComboboxValueChanged() {
            dialogMotion.updateUnits()
            dialogMotion.updateStaticDisplayValues(false)
            dialogMotion.refreshCurrentPosition()
            dialogMotion.syncControlAngleFromCurrent()
        }
    }

    Flickable {
        x: 0
        y: 40
        width: 330
        height: dialogMotion.height - 40 - 50
        clip: true
        contentHeight: fields.height + 20
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: fields
            y: 20
            width: 330
            spacing: 20
            UdfTextFieldFrame {
                id: field_ratio; objectName: "field_ratio"; height: 30
                title: qsTr("减速比"); type: "number"
                onSigEnterPressed: dialogMotion.enterRatio()
            }
            UdfTextFieldFrame {
                id: field_encoder; objectName: "field_encoder"; height: 30
                title: qsTr("编码器数目"); type: "number"
                onSigEnterPressed: dialogMotion.enterEncoder()
            }
            UdfTextFieldFrame {
                id: field_step; objectName: "field_step"; height: 30
                title: qsTr("角度调整步长") + dialogMotion.strAngleUnitName; type: "float"
                onValueChanged: dialogMotion.angleAdjustStep = Number(value)
            }
            Row {
                height: 30
                leftPadding: 18
                HandText {
                    width: 330 - 36 - 125
                    height: 30
                    font.bold: true
                    color: gConfig.rectTextColor
                    text: qsTr("当前角度") + dialogMotion.strAngleUnitName
                }
                HandText {
                    id: text_current
                    objectName: "text_current"
                    width: 125
                    height: 30
                    horizontalAlignment: Text.AlignHCenter
                    text: "0"
                }
            }
            Row {
                height: 30
                leftPadding: 18
                HandText {
                    width: 330 - 36 - 125
                    height: 30
                    font.bold: true
                    color: gConfig.rectTextColor
                    text: qsTr("控制角度") + dialogMotion.strAngleUnitName
                }
                HandSpinBox {
                    id: spin_control
                    objectName: "spin_control"
                    width: 125
                    height: 30
                    stepSize: dialogMotion.angleAdjustStep
                    decimals: dialogMotion.angleUnit === 2 ? 0 : 5
                    textCommits: false
                    onUserChgValue: function (val) { dialogMotion.sendControlAngle(val) }
                    onEnterText: function (text) { dialogMotion.sendControlText(text) }
                }
            }
            UdfTextFieldFrame {
                id: field_maxAngle; objectName: "field_maxAngle"; height: 30
                title: qsTr("最大正向角度") + dialogMotion.strAngleUnitName; type: "float"
                onSigEnterPressed: dialogMotion.enterAngle(field_maxAngle, "MAX_ANGLE")
            }
            UdfTextFieldFrame {
                id: field_minAngle; objectName: "field_minAngle"; height: 30
                title: qsTr("最小反向角度") + dialogMotion.strAngleUnitName; type: "float"
                onSigEnterPressed: dialogMotion.enterAngle(field_minAngle, "MIN_ANGLE")
            }
            UdfTextFieldFrame {
                id: field_offset; objectName: "field_offset"; height: 30
                title: qsTr("角度偏移") + dialogMotion.strAngleUnitName; type: "float"
                onSigEnterPressed: dialogMotion.enterAngle(field_offset, "ANGLE_OFFSET")
            }
            UdfTextFieldFrame {
                id: field_maxSpeed; objectName: "field_maxSpeed"; height: 30
                title: qsTr("最大正向速度") + dialogMotion.strSpeedUnitName; type: "float"
                onSigEnterPressed: dialogMotion.enterSpeed(field_maxSpeed, "MAX_SPEED")
            }
            UdfTextFieldFrame {
                id: field_minSpeed; objectName: "field_minSpeed"; height: 30
                title: qsTr("最小反向速度") + dialogMotion.strSpeedUnitName; type: "float"
                onSigEnterPressed: dialogMotion.enterSpeed(field_minSpeed, "MIN_SPEED")
            }
        }
    }

    CBasicButton {
        objectName: "btn_close"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 9
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("关闭")
        onClicked: {
            dialogMotion.closed()
            dialogMotion.close()
        }
    }
}
