import QtQuick
import QtQuick.Controls
import DesignCode 1.0
import MotorTypeHelper 1.0
import "../components"
import "../components/basic"
import "../js/QmlLog.js" as QmlLog

// The error kinds a joint module reported, each listed once with the raw word of its first
// report, and the times of the report that opened the dialog.
CDialog {
    id: dialog
    width: 480
    height: 320
    padding: 0
    modal: true
    parent: Overlay.overlay
    visible: false
    title: getDlgTitle()

    property int compositeSysCtrl: -1
    property alias isNoShowError: check_noShow.checked
    property bool closeAllBtnVisible: false
    // The joint whose report filled the list: "清除" clears that one, not whichever row the page
    // has selected meanwhile.
    property int reportCtrlId: -1

    signal sigStop()

    readonly property var kindTexts: ({
        1: qsTr("软件错误"), 2: qsTr("电压过高"), 3: qsTr("电压过低"), 4: qsTr("启动错误"),
        5: qsTr("速度反馈错误"), 6: qsTr("电流过大"), 7: qsTr("编码器错误"), 8: qsTr("电机温度过高"),
        9: qsTr("电路板温度过高"), 10: qsTr("驱动芯片错误"), 11: qsTr("EtherCAT通讯错误"), 12: qsTr("传感器错误"),
        13: qsTr("温度错误"), 14: qsTr("通讯错误"), 15: qsTr("跟随误差过大错误")
    })

    function getDlgTitle() {
        var text = qsTr("错误信息")
        if (compositeSysCtrl >= 0)
            text += ":" + CompositeSys.getName(compositeSysCtrl)
        return text
    }

    function updateTime(startTime, errorTime) {
        text_startTime.value = startTime
        text_errorTime.value = errorTime
    }

    function intToHex(number) {
        var hex = (Number(number) >>> 0).toString(16)
        while (hex.length < 8)
            hex = "0" + hex
        return hex
    }

    function hasKind(value) {
        for (var i = 0; i < model_errorStatus.count; ++i) {
            if (model_errorStatus.get(i).value === value)
                return true
        }
        return false
    }

    function updateError(errors) {
        if (!errors || errors.length < 2)
            return
        var word = intToHex(errors[0])
        for (var i = 1; i < errors.length; ++i) {
            var value = Number(errors[i])
            if (hasKind(value))
                continue
            console.log(QmlLog.category, "error3: " + value)
            var text = kindTexts[value]
            if (text === undefined)
                continue
            model_errorStatus.append({ name: text + " " + word, value: value, word: word })
        }
    }

    function clearErrors() {
        model_errorStatus.clear()
        if (compositeSysCtrl !== -1) {
            CompositeSys.clearAlarm(compositeSysCtrl)
        } else {
            var ctrlId = reportCtrlId >= 0 ? reportCtrlId : page_motorContrl.getCtrlId()
            MotorOperMng.sendControlCommand(ctrlId, MotorTypeHelper.CLEAR_ERROR)
        }
    }

    onVisibleChanged: {
        if (!visible)
            return
        x = Math.round((mainWindow.width - width) * 0.5)
        y = Math.round((mainWindow.height - height) * 0.5)
    }

    ListModel { id: model_errorStatus; objectName: "model_errorStatus" }

    Column {
        id: column
        width: parent.width - 20
        height: parent.height - 20
        anchors.centerIn: parent
        spacing: 10

        Item {
            width: column.width
            height: 28
            CText {
                width: 120
                height: 28
                text: qsTr("错误状态")
                font.pixelSize: 14
                color: gConfig.contentDefaultTextColor
            }
            CBasicButton {
                objectName: "btn_clear"
                width: 120
                height: 28
                anchors.right: parent.right
                text: qsTr("清除")
                onClicked: dialog.clearErrors()
            }
        }
        CTextFrame {
            id: text_startTime
            objectName: "text_startTime"
            width: column.width
            height: 24
            titleWidth: 100
            title: qsTr("开始时间") + ":"
        }
        CTextFrame {
            id: text_errorTime
            objectName: "text_errorTime"
            width: column.width
            height: 24
            titleWidth: 100
            title: qsTr("报错时间") + ":"
        }
        Rectangle {
            width: column.width
            height: column.height - 4 * 28 - 4 * column.spacing + 8
            color: "transparent"
            border.width: 1
            border.color: gConfig.dialogRectangleBorderColor
            radius: 4
            ListView {
                anchors.fill: parent
                anchors.margins: 8
                model: model_errorStatus
                // Drawn from the kind, not the stored text, so a language switch reaches the rows
                // listed before it.
                delegate: CText {
                    required property int value
                    required property string word
                    height: 28
                    text: (dialog.kindTexts[value] || "") + " " + word
                    type: DesignCode.Content
                    color: gConfig.contentDefaultTextColor
                }
            }
        }
        Row {
            anchors.right: parent.right
            height: 28
            spacing: 12
            CCheckBox {
                id: check_noShow
                width: 80
                height: 28
                text: qsTr("不再提示")
                visible: dialog.compositeSysCtrl !== -1
            }
            CBasicButton {
                objectName: "btn_stop"
                width: 80
                height: 28
                text: qsTr("停止电机")
                visible: dialog.compositeSysCtrl === -1
                onClicked: dialog.sigStop()
            }
            CBasicButton {
                width: 80
                height: 28
                objectName: "btn_closeAll"
                text: qsTr("关闭所有")
                visible: dialog.closeAllBtnVisible
                // Only the workspace's control view exists to close every error dialog.
                onClicked: {
                    if (typeof controlView !== "undefined" && controlView)
                        controlView.sigCloseAllErrorDialogs()
                }
            }
            CBasicButton {
                objectName: "btn_ok"
                width: 80
                height: 28
                text: qsTr("确定")
                onClicked: dialog.close()
            }
        }
    }
}
