import QtQuick
import QtQuick.Controls
import MotorTypeHelper 1.0
import "../../components"
import "../../components/basic"
import "../../components/basic/button"
import "../../components/basic/hand"
import "../../js/PromptDialog.js" as PromptDialog

// The body both force-position (PT) test windows share: the status card with the joint's PT
// replies, the five command values, the PT parameter fields with their writes, and the checks
// that keep empty or non-numeric text from reaching the joint. The two windows add their
// buttons and how they send.
CWindow {
    id: ptWindow
    width: 339
    height: 640
    tcolor: gConfig.armtitleTextColor

    property int dialogCtrlId: 0
    property int dialogCanType: 0
    property string dialogCtrlName: ""
    property bool sendKP: false
    property int tmvType: 0
    property var actTypeDescripeMap: CompositeSys.actuatorModelTable("ptTest")

    // What the two windows set differently.
    property real positionLimit: 1
    property string kpInitial: "10"
    property string unknownModelText: qsTr("未知类型")
    property var replyCanTypes: [0, 4, 5]
    property int parameterSectionHeight: 520
    property int buttonBarHeight: 80
    property Component buttonBar: null
    property var openingTypes: []

    // The last refusal shown, so a 50 ms tick repeats no notice.
    property string lastRefusal: ""

    readonly property alias timeRead: time_read
    readonly property alias labTMVType: labTMVType
    readonly property string positionText: postxt.text

    miniMizeVisible: false
    maxiMizeVisible: false

    onOpened: CompositeSys.getLocalPTParam(dialogCtrlId, openingTypes)
    onClosed: sigDelete()
    Component.onDestruction: time_read.stop()

    WinVisibleCtrl { ctrlTarget: ptWindow }

    function isPresent(object, key) { return object[key] !== undefined && object[key] !== "无" }
    function getBoolVal(object, key) { return isPresent(object, key) }
    function getVal(object, key, scale) {
        if (scale === undefined)
            scale = 1
        return isPresent(object, key) ? Number(object[key]) / scale : ""
    }
    function setIfValid(target, object, key, scale) {
        if (isPresent(object, key))
            target.text = String(getVal(object, key, scale))
    }
    function applyMotorType(object) {
        if (!isPresent(object, "MOTOR_ACTUATOR_TYPE"))
            return
        tmvType = Number(object["MOTOR_ACTUATOR_TYPE"])
        var row = actTypeDescripeMap[object["MOTOR_ACTUATOR_TYPE"]]
        labTMVType.text = (row !== undefined && row.description !== "") ? row.description : unknownModelText
    }

    // The refusal notice names the field; it is shown once until the fields change.
    function refuse(reason) {
        if (reason !== lastRefusal)
            PromptDialog.openPrompt(ptWindow.contentItem, reason, "warning")
        lastRefusal = reason
    }
    // The number of a field, or null with a notice when the text is no number (or empty where
    // an empty text would silently command 0), or when the joint's road refuses it: `type` and
    // `checkField` name the field there (a PT field, or a parameter's SET_ type with field 0).
    function numberOf(field, label, emptyAllowed, type, checkField) {
        var text = String(field.text).trim()
        if (text === "" && !emptyAllowed) {
            refuse(qsTr("「%1」为空，未发送").arg(label))
            return null
        }
        if (text === "")
            return 0
        var n = Number(text)
        if (isNaN(n)) {
            refuse(qsTr("「%1」不是数字，未发送").arg(label))
            return null
        }
        var r = CompositeSys.checkText(dialogCtrlId, type, checkField, text)
        if (!r.ok) {
            refuse(r.message)
            return null
        }
        return Number(r.value)
    }
    // The road's fields of the PT values.
    readonly property var ptFields: ({ kp: 10, kd: 11, position: 12, speed: 13, torque: 14, kt: 15, ratio: 16,
                                       torqueMin: 17, torqueMax: 18, currentMin: 19, currentMax: 20, kpMax: 21, kdMax: 22 })
    // Kp, Kd, position, speed, torque; null (nothing may be sent) when one is not a number.
    function commandValues() {
        var F = ptFields, PT = MotorTypeHelper.MODE_PT
        var kpVal = numberOf(kp, qsTr("Kp(0~500)"), false, PT, F.kp)
        var kdVal = kpVal === null ? null : numberOf(kd, qsTr("阻尼KD(0~50)"), false, PT, F.kd)
        var speedVal = kdVal === null ? null : numberOf(targetspeed_rads, qsTr("目标速度(-12~12rad/s)"), false, PT, F.speed)
        var torqueVal = speedVal === null ? null : numberOf(targettorque_NM, qsTr("目标转矩(-30~30Nm) "), false, PT, F.torque)
        var positionVal = torqueVal === null ? null : numberOf(postxt, qsTr("目标位置"), false, PT, F.position)
        if (positionVal === null)
            return null
        return [kpVal, kdVal, positionVal, speedVal, torqueVal]
    }
    // KT, ratio and the limits; an empty field stands for 0, which leaves the joint's stored
    // value as it is.
    function parameterValues() {
        var values = []
        var F = ptFields
        var fields = [[kt, qsTr("力矩KT(0~50)"), F.kt], [reducRatio, qsTr("减速比"), F.ratio],
                      [turmin, qsTr("最小扭矩 "), F.torqueMin], [turmax, qsTr("最大扭矩 "), F.torqueMax],
                      [imin, qsTr("最小电流 "), F.currentMin], [imax, qsTr("最大电流 "), F.currentMax],
                      [kpmax, qsTr("Kp最大值"), F.kpMax], [kdmax, qsTr("Kd最大值"), F.kdMax]]
        for (var i = 0; i < fields.length; ++i) {
            var n = numberOf(fields[i][0], fields[i][1], true, MotorTypeHelper.MODE_PT, fields[i][2])
            if (n === null)
                return null
            values.push(n)
        }
        return values
    }
    function sendingAccepted() { lastRefusal = "" }

    // Enter in a parameter field writes it in the units shown; an empty or non-numeric text, or
    // one the parameter cannot hold (a ratio of 0, -3 or 50.7, a KT above its range), is refused
    // instead of being written (and saved).
    // `ptField`, when given, is the PT field whose range the value has in this window (KT 0~50).
    function writeParameter(field, label, request, ptField) {
        var n = numberOf(field, label, false, ptField === undefined ? request : MotorTypeHelper.MODE_PT,
                         ptField === undefined ? 0 : ptField)
        if (n === null)
            return
        lastRefusal = ""
        CompositeSys.setParameter(dialogCtrlId, request, n)
    }

    function toggleSending() {
        sendKP = !sendKP
        if (sendKP)
            time_read.start()
        else
            time_read.stop()
    }
    // Stopping the motor also ends continuous sending: the next tick would command it again.
    function stopMotor() {
        if (sendKP)
            toggleSending()
        CompositeSys.setRunMode(dialogCtrlId, MotorTypeHelper.MODE_STOP, 0)
    }
    signal tick()

    Timer {
        id: time_read
        objectName: "time_read"
        interval: 50
        repeat: true
        onTriggered: ptWindow.tick()
    }

    Connections {
        target: CompositeSys
        function onSigGetParameterRspToDialog(ctrlId, object) {
            if (ctrlId !== ptWindow.dialogCtrlId)
                return
            ptWindow.setIfValid(kt, object, "GET_FORCE_KT", 100000)
            ptWindow.setIfValid(kpmax, object, "GET_FORCE_KP_MAX", 100000)
            ptWindow.setIfValid(kdmax, object, "GET_FORCE_KD_MAX", 100000)
            ptWindow.setIfValid(reducRatio, object, "GET_REDUC_RATIO", 1)
            ptWindow.applyMotorType(object)
            ptWindow.setIfValid(imax, object, "GET_PTINTENSITY_MAX", 100000)
            ptWindow.setIfValid(imin, object, "GET_PTINTENSITY_MIN", 100000)
            ptWindow.setIfValid(turmax, object, "GET_PTTORQUE_MAX", 100000)
            ptWindow.setIfValid(turmin, object, "GET_PTTORQUE_MIN", 100000)
        }
        function onSigPtiDataChg(ctrlId, object) {
            if (ctrlId !== ptWindow.dialogCtrlId)
                return
            ptWindow.applyMotorType(object)
            reducRatio.text = String(ptWindow.getVal(object, "GET_REDUC_RATIO", 1))
            kt.text = String(ptWindow.getVal(object, "GET_FORCE_KT", 100000))
            kpmax.text = String(ptWindow.getVal(object, "GET_FORCE_KP_MAX", 100000))
            kdmax.text = String(ptWindow.getVal(object, "GET_FORCE_KD_MAX", 100000))
            imax.text = String(ptWindow.getVal(object, "GET_PTINTENSITY_MAX", 100000))
            imin.text = String(ptWindow.getVal(object, "GET_PTINTENSITY_MIN", 100000))
            turmax.text = String(ptWindow.getVal(object, "GET_PTTORQUE_MAX", 100000))
            turmin.text = String(ptWindow.getVal(object, "GET_PTTORQUE_MIN", 100000))
        }
        function onSigPTModeChg(ctrlId, obj) {
            if (ctrlId !== ptWindow.dialogCtrlId || ptWindow.replyCanTypes.indexOf(ptWindow.dialogCanType) < 0)
                return
            angle.numtxt = Number(obj["pos"]).toFixed(3)
            speed_rads.numtxt = Number(obj["speed"]).toFixed(2)
            current_A.numtxt = Number(obj["current"]).toFixed(2)
            coiltemp.numtxt = Number(obj["Coil_Temp"]).toFixed(2)
            boardtemp.numtxt = Number(obj["Board_Temp"]).toFixed(2)
        }
    }

    // --- status card ---
    Rectangle {
        id: statusCard
        x: 12
        y: 40
        width: ptWindow.width - 24
        // Down to below the second row of readouts, whose captions the card must hold.
        height: secondReadouts.y + secondReadouts.height + 6
        radius: 5
        color: gConfig.armImportRectColor

        Image {
            id: motorIcon
            x: 16
            y: 12
            width: 36
            height: 36
            source: "qrc:/imgs/DiyImgs/menu/electricMachine.png"
            fillMode: Image.PreserveAspectFit
        }
        Text {
            id: labTMVType
            objectName: "labTMVType"
            anchors.left: motorIcon.right
            anchors.leftMargin: 12
            anchors.verticalCenter: motorIcon.verticalCenter
            text: ""
            textFormat: Text.PlainText
            font.bold: true
            font.pixelSize: 16 * gConfig.sizeRate
            horizontalAlignment: Text.AlignLeft
            color: gConfig.ptmodeTitle
        }
        CSplitLine {
            id: cardLine
            x: 12
            y: 58
            width: parent.width - 24
            height: 1
            color: gConfig.rectSplitLineColor
        }
        Row {
            id: firstReadouts
            anchors.top: cardLine.bottom
            anchors.topMargin: 4
            x: 4
            TxtDetail { id: angle; objectName: "angle"; width: 96; numtxt: "0"; unittxt: qsTr("rad"); detailtxt: qsTr("角度") }
            Rectangle { width: 1; height: 40; y: 12; color: gConfig.rectSplitLineColor }
            TxtDetail { id: speed_rads; objectName: "speed_rads"; width: 96; numtxt: "0"; unittxt: qsTr("rad/s"); detailtxt: qsTr("速度") }
            Rectangle { width: 1; height: 40; y: 12; color: gConfig.rectSplitLineColor }
            TxtDetail { id: current_A; objectName: "current_A"; width: 96; numtxt: "0"; unittxt: qsTr("A"); detailtxt: qsTr("电流") }
        }
        Row {
            id: secondReadouts
            anchors.top: firstReadouts.bottom
            x: 4
            TxtDetail { id: coiltemp; objectName: "coiltemp"; width: 96; numtxt: "0"; detailtxt: qsTr("线圈温度") }
            Rectangle { width: 1; height: 40; y: 12; color: gConfig.rectSplitLineColor }
            TxtDetail { id: boardtemp; objectName: "boardtemp"; width: 96; numtxt: "0"; detailtxt: qsTr("板温度") }
        }
    }

    component FieldRow: Row {
        id: fieldRow
        property alias label: rowLabel.text
        property alias field: rowField
        signal accepted()
        height: 37
        spacing: 8
        Text {
            id: rowLabel
            width: 100
            height: 37
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 12 * gConfig.sizeRate
            color: gConfig.ptmodeTitle
        }
        CTextField {
            id: rowField
            width: 132
            height: 37
            onAccepted: fieldRow.accepted()
        }
    }

    // --- command and parameter sections ---
    Flickable {
        id: scroller
        objectName: "scroller"
        x: 12
        anchors.top: statusCard.bottom
        anchors.topMargin: 10
        width: ptWindow.width - 24
        anchors.bottom: bar.top
        anchors.bottomMargin: 8
        clip: true
        contentHeight: sections.height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOff }

        Column {
            id: sections
            width: scroller.width
            spacing: 10

            Rectangle {
                width: parent.width
                height: 300
                radius: 5
                color: "transparent"
                border.width: 1
                border.color: gConfig.motorModeSetRectangleBorderColor
                Column {
                    x: 14
                    y: 12
                    spacing: 8
                    // qmllint disable type
                    // (Qt 6.4's qmllint does not see the inline component's field alias.)
                    FieldRow { id: rowKp; label: qsTr("Kp(0~500)"); field.text: ptWindow.kpInitial; field.objectName: "kp" }
                    FieldRow { id: rowKd; label: qsTr("阻尼KD(0~50)"); field.text: "2.5"; field.objectName: "kd" }
                    FieldRow { id: rowSpeed; label: qsTr("目标速度(-12~12rad/s)"); field.text: "0"; field.objectName: "targetspeed_rads" }
                    FieldRow { id: rowTorque; label: qsTr("目标转矩(-30~30Nm) "); field.text: "0"; field.objectName: "targettorque_NM" }
                    // qmllint enable type
                    Row {
                        height: 37
                        spacing: 8
                        Text {
                            height: 37
                            verticalAlignment: Text.AlignVCenter
                            text: ptWindow.positionLimit === 1 ? qsTr("目标位置(-1~1rad)") : qsTr("目标位置(-3~3rad)")
                            font.pixelSize: 12 * gConfig.sizeRate
                            color: gConfig.ptmodeTitle
                        }
                        Text {
                            id: postxt
                            objectName: "postxt"
                            height: 37
                            verticalAlignment: Text.AlignVCenter
                            text: slider.value.toFixed(2)
                            font.bold: true
                            font.pixelSize: 14 * gConfig.sizeRate
                            color: gConfig.ptPositionTextColor
                        }
                    }
                    Item {
                        width: 280
                        height: 36
                        HandSpinBox {
                            id: spinbox
                            objectName: "spinbox"
                            anchors.fill: parent
                            from: -ptWindow.positionLimit
                            to: ptWindow.positionLimit
                            stepSize: 0.1
                            decimals: 2
                            value: 0
                            textVisible: false
                            onUserChgValue: function (val) { slider.value = val }
                        }
                        HandSlider {
                            id: slider
                            objectName: "slider"
                            x: 30
                            width: parent.width - 60
                            height: 14
                            anchors.verticalCenter: parent.verticalCenter
                            handleRadius: 17
                            from: -ptWindow.positionLimit
                            to: ptWindow.positionLimit
                            stepSize: 0.01
                            value: 0
                            onMoved: spinbox.value = Number(value.toFixed(2))
                        }
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: ptWindow.parameterSectionHeight
                radius: 5
                color: "transparent"
                border.width: 1
                border.color: gConfig.motorModeSetRectangleBorderColor
                Column {
                    x: 14
                    y: 12
                    spacing: 16
                    FieldRow {
                        id: rowRatio
                        label: qsTr("减速比"); field.objectName: "reducRatio" // qmllint disable type
                        onAccepted: ptWindow.writeParameter(field, label, MotorTypeHelper.SET_REDUC_RATIO, ptWindow.ptFields.ratio)
                    }
                    FieldRow {
                        id: rowKt
                        label: qsTr("力矩KT(0~50)"); field.objectName: "kt" // qmllint disable type
                        onAccepted: ptWindow.writeParameter(field, label, MotorTypeHelper.SET_FORCE_KT, ptWindow.ptFields.kt)
                    }
                    FieldRow {
                        id: rowKpMax
                        label: qsTr("Kp最大值"); field.objectName: "kpmax" // qmllint disable type
                        onAccepted: ptWindow.writeParameter(field, label, MotorTypeHelper.SET_FORCE_KP_MAX)
                    }
                    FieldRow {
                        id: rowKdMax
                        label: qsTr("Kd最大值"); field.objectName: "kdmax" // qmllint disable type
                        onAccepted: ptWindow.writeParameter(field, label, MotorTypeHelper.SET_FORCE_KD_MAX)
                    }
                    FieldRow {
                        id: rowTurMax
                        label: qsTr("最大扭矩 "); field.objectName: "turmax" // qmllint disable type
                        onAccepted: ptWindow.writeParameter(field, label, MotorTypeHelper.SET_PTTORQUE_MAX)
                    }
                    FieldRow {
                        id: rowTurMin
                        label: qsTr("最小扭矩 "); field.objectName: "turmin" // qmllint disable type
                        onAccepted: ptWindow.writeParameter(field, label, MotorTypeHelper.SET_PTTORQUE_MIN)
                    }
                    FieldRow {
                        id: rowIMax
                        label: qsTr("最大电流 "); field.objectName: "imax" // qmllint disable type
                        onAccepted: ptWindow.writeParameter(field, label, MotorTypeHelper.SET_PTINTENSITY_MAX)
                    }
                    FieldRow {
                        id: rowIMin
                        label: qsTr("最小电流 "); field.objectName: "imin" // qmllint disable type
                        onAccepted: ptWindow.writeParameter(field, label, MotorTypeHelper.SET_PTINTENSITY_MIN)
                    }
                }
            }
        }
    }

    // Named fields for the handlers and the two windows.
    readonly property var kp: rowKp.field
    readonly property var kd: rowKd.field
    readonly property var targetspeed_rads: rowSpeed.field
    readonly property var targettorque_NM: rowTorque.field
    readonly property var reducRatio: rowRatio.field
    readonly property var kt: rowKt.field
    readonly property var kpmax: rowKpMax.field
    readonly property var kdmax: rowKdMax.field
    readonly property var turmax: rowTurMax.field
    readonly property var turmin: rowTurMin.field
    readonly property var imax: rowIMax.field
    readonly property var imin: rowIMin.field

    Rectangle {
        id: bar
        anchors.bottom: parent.bottom
        width: ptWindow.width
        height: ptWindow.buttonBarHeight
        radius: ptWindow.radius
        color: gConfig.ptbtn
        Loader {
            anchors.fill: parent
            anchors.margins: 12
            sourceComponent: ptWindow.buttonBar
        }
    }
}
