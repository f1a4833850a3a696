import QtQuick
import MotorTypeHelper 1.0
import "../../components/basic"
import "../../components/basic/hand"
import "../../components/udf"

// Electrical-angle check of one joint: speed mode at +2000 then -2000, the filtered current read
// in each direction, pass when the magnitudes differ by less than 300. The joint is stopped and
// its speed limits put back however the window goes away.
CWindow {
    id: dialogGetTime
    width: 440
    height: 220
    visible: false
    title: qsTr("电角度对齐 ") + dialogCtrlName
    tcolor: gConfig.armtitleTextColor
    tbold: true
    miniMizeVisible: false
    maxiMizeVisible: false
    backgroundBottomVisible: true
    backgroundBottomHeight: 50

    property int dialogCtrlId: 0
    property int dialogCanType: 0
    property string dialogCtrlName: ""
    property int current1: 0
    property int current2: 0
    property int mode: 0

    readonly property int testSpeed: 2000
    readonly property int passBelow: 300
    readonly property int samplesPerDirection: 40

    // A test is under way from "开始" until its result.
    property bool testing: false
    // The limits the joint had before the window set ±2000 (0: not read, nothing to put back).
    property int savedMaxSpeed: 0
    property int savedMinSpeed: 0
    property bool limitsSet: false
    property bool restored: false

    // The status text for two readings; a reading of 0 (no answer) or -1 (joint gone) fails
    // without a difference.
    function verdictText(c1, c2) {
        if (c1 === 0 || c2 === 0 || c1 === -1 || c2 === -1)
            return qsTr("电角度差值 ") + "-- " + qsTr(",测试失败")
        var difference = Math.abs(Math.abs(c1) - Math.abs(c2))
        return qsTr("电角度差值 ") + difference + (difference < passBelow ? qsTr(",测试成功") : qsTr(",测试失败"))
    }

    // One composed line, or "" with the reason in the status line.
    function line(composed) {
        if (composed.line === "")
            text.text = composed.reason
        return composed.line
    }
    function speedLimitLine(paraType, key, value, stay) {
        var values = stay ? [[key, String(value)], ["StayTime", "100"]] : [[key, String(value)]]
        return line(CompositeSys.composeMmlLine("SET SPEEDPARA", dialogCtrlName, paraType, values))
    }
    function runLine(speed) {
        return line(CompositeSys.composeMmlSubLine("SET RUNMODE", dialogCtrlName, "RUNMODE", "SPEED", [["SPEED", String(speed)]]))
    }
    function stopLine() {
        return line(CompositeSys.composeMmlSubLine("SET RUNMODE", dialogCtrlName, "RUNMODE", "STOP", []))
    }
    function send(lineText) {
        if (lineText !== "")
            CompositeSys.executeCommandList(lineText, 1)
        return lineText !== ""
    }

    function setLimits() {
        savedMaxSpeed = CompositeSys.getLocalPara(dialogCtrlId, MotorTypeHelper.GET_MAX_APP_SPEED)
        savedMinSpeed = CompositeSys.getLocalPara(dialogCtrlId, MotorTypeHelper.GET_MIN_APP_SPEED)
        var maxLine = speedLimitLine("MAX_SPEED", "MaxSpeed", testSpeed, true)
        var minLine = speedLimitLine("MIN_SPEED", "MinSpeed", -testSpeed, true)
        if (maxLine === "" || minLine === "")
            return
        limitsSet = send(maxLine + "\n" + minLine)
    }

    // Every way out: a running test is stopped, then the limits read before opening go back
    // (a maximum above 0 and a minimum below 0; an unread 0 or a lost joint's -1 is no limit).
    function restoreJoint() {
        if (restored)
            return
        restored = true
        getData.stop()
        readData.stop()
        timeOut.stop()
        timeOut_startBack.stop()
        if (testing)
            send(stopLine())
        testing = false
        if (!limitsSet)
            return
        var maxLine = savedMaxSpeed > 0 ? speedLimitLine("MAX_SPEED", "MaxSpeed", savedMaxSpeed, false) : ""
        var minLine = savedMinSpeed < 0 && savedMinSpeed !== -1 ? speedLimitLine("MIN_SPEED", "MinSpeed", savedMinSpeed, false) : ""
        send(maxLine !== "" && minLine !== "" ? maxLine + "\n" + minLine : maxLine + minLine)
    }

    function startGo() {
        if (!send(runLine(testSpeed)))
            return false
        mode = 0
        getData.start()
        timeOut.start()
        return true
    }
    function startBack() {
        if (!send(runLine(-testSpeed))) {
            testing = false
            button_start.visible = true
            return
        }
        mode = 1
        getData.start()
        timeOut.start()
    }
    function finished() {
        progressBar.value = 100
        text.text = verdictText(current1, current2)
        button_start.visible = true
        testing = false
        send(stopLine())
    }
    function start() {
        progressBar.value = 0
        testing = true
        if (!startGo()) {
            testing = false
            return
        }
        button_start.visible = false
    }

    onOpened: {
        x = mainWindow.x + Math.round((mainWindow.width - width) / 2)
        y = mainWindow.y + Math.round((mainWindow.height - height) / 2)
        setLimits()
    }
    onClosed: {
        restoreJoint()
        sigDelete()
    }
    Component.onDestruction: restoreJoint()

    WinVisibleCtrl { ctrlTarget: dialogGetTime }

    Timer {
        id: getData
        interval: 100
        repeat: true
        property int cnt: 0
        onTriggered: {
            if (cnt < dialogGetTime.samplesPerDirection) {
                ++cnt
                CompositeSys.getParameter(dialogGetTime.dialogCtrlId, [MotorTypeHelper.GET_I_Q_KALMAN])
            } else {
                cnt = 0
                stop()
            }
            if (progressBar.value < 99)
                progressBar.value += 1
        }
    }
    Timer {
        id: readData
        interval: 100
        repeat: true
        property int cnt: 0
        onTriggered: {
            if (cnt < dialogGetTime.samplesPerDirection) {
                ++cnt
                var value = CompositeSys.getLocalPara(dialogGetTime.dialogCtrlId, MotorTypeHelper.GET_I_Q_KALMAN)
                if (dialogGetTime.mode === 0)
                    dialogGetTime.current1 = value
                else
                    dialogGetTime.current2 = value
                text.text = qsTr("测试中,滤波电流 ") + value
                return
            }
            if (dialogGetTime.mode === 0)
                timeOut_startBack.start()
            else
                dialogGetTime.finished()
            cnt = 0
            stop()
        }
    }
    Timer {
        id: timeOut
        interval: 10
        onTriggered: readData.start()
    }
    Timer {
        id: timeOut_startBack
        interval: 1000
        onTriggered: dialogGetTime.startBack()
    }

    HandText {
        id: text
        objectName: "text_status"
        y: 40 + 20
        width: parent.width - 40
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTr("点击开始电角度测试")
    }
    UdfProgressBar {
        id: progressBar
        objectName: "progressBar"
        width: parent.width - 60
        height: 20
        anchors.top: text.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        spacing: 70

        HandButtonGrey {
            id: button_start
            objectName: "button_start"
            width: 120
            height: 30
            text: qsTr("开始")
            onClicked: dialogGetTime.start()
        }
        HandButtonGrey {
            objectName: "button_close"
            width: 120
            height: 30
            text: qsTr("关闭")
            onClicked: {
                getData.stop()
                readData.stop()
                dialogGetTime.closed()
            }
        }
    }
}
