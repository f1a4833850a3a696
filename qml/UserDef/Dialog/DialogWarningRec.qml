import QtQuick
import QtQuick.Controls
import "../../components/basic/hand"

// Confirmation before a risky operation. The owner sets text, opens it and acts in onAccept;
// onClosed follows every way out, after the button's signal. Escape emits neither accept nor cancel.
DialogBasic {
    id: dialog

    property alias text: message.text
    property int warnLevel: 1
    property alias cancelVisible: btnCancel.visible

    // Hides Dialog.accept(): calling it only emits this signal.
    signal accept()
    signal cancel()

    readonly property real buttonWidth: Math.min(160, (width - 60) / 2)

    // Narrower in a small tool window (the action player) than its 580, so it stays inside it.
    width: parent ? Math.min(580, parent.width - 20) : 580
    height: 240
    visible: false
    header: null
    backgroundBottomVisible: true
    backgroundBottomHeight: 70
    anchors.centerIn: parent

    Overlay.modal: Rectangle {
        color: gConfig.modalDimColor
    }

    Image {
        id: icon
        width: 60
        height: 60
        y: 20
        anchors.horizontalCenter: parent.horizontalCenter
        fillMode: Image.Stretch
        visible: dialog.warnLevel === 1 || dialog.warnLevel === 2
        source: dialog.warnLevel === 1 ? "qrc:/imgs/DiyImgs/warn1.png"
              : dialog.warnLevel === 2 ? "qrc:/imgs/DiyImgs/warn2.png" : ""
    }

    HandText {
        id: message
        objectName: "warningMessage"
        text: qsTr("请小心操作！")
        textFormat: Text.PlainText
        width: dialog.width - 40
        anchors.horizontalCenter: parent.horizontalCenter
        y: icon.y + icon.height + 8
        height: dialog.height - y - (dialog.backgroundBottomVisible ? dialog.backgroundBottomHeight : 62)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }

    Row {
        spacing: 20
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16

        HandButtonGrey {
            id: btnOk
            objectName: "btnConfirm"
            width: dialog.buttonWidth
            height: 38
            textSize: 16
            text: qsTr("确认")
            onClicked: {
                dialog.accept()
                dialog.close()
            }
        }
        HandButtonGrey {
            id: btnCancel
            objectName: "btnCancel"
            width: dialog.buttonWidth
            height: 38
            textSize: 16
            text: qsTr("取消")
            onClicked: {
                dialog.cancel()
                dialog.close()
            }
        }
    }
}
