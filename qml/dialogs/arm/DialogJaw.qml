import QtQuick
import QtQuick.Controls
import "../../components/basic"
import "../hand"

// The gripper state of the points added next: open or closed, exactly one checked. OK hands it
// to the arm page, which passes it on to the point queues; it sends nothing to the arm.
CDialog {
    id: dialog_Jaw

    property bool openstate: true

    width: 300
    height: 100
    padding: 0
    parent: Overlay.overlay
    visible: false
    title: qsTr("夹爪设置")

    onVisibleChanged: if (visible) {
        x = Math.round((mainWindow.width - width) * 0.5)
        y = Math.round((mainWindow.height - height) * 0.5)
    }

    background: Rectangle {
        color: gConfig.dialogBackgroundColor
        border.width: 1
        border.color: gConfig.dialogBorderColor
        radius: 8
    }
    header: DialogHeaderHand {
        title: qsTr("夹爪设置")
        onClose: dialog_Jaw.close()
        onMoveX: function (value) { dialog_Jaw.x += value }
        onMoveY: function (value) { dialog_Jaw.y += value }
    }

    Column {
        id: page_col
        width: dialog_Jaw.availableWidth
        height: dialog_Jaw.contentItem.height

        Row {
            id: row_jaw
            objectName: "row_jaw"
            property int widthjaw: Math.trunc((width - leftPadding - spacing) * 0.5)
            width: page_col.width
            height: page_col.height / 2
            leftPadding: 60
            topPadding: 5
            spacing: 25
            RCheckBox {
                id: opencheck
                objectName: "opencheck"
                width: row_jaw.widthjaw
                height: row_jaw.height - 14
                txt: qsTr("开")
                checkState: Qt.Checked
                onCheckStateChanged: {
                    if (checkState === Qt.Checked) {
                        closecheck.checkState = Qt.Unchecked
                        dialog_Jaw.openstate = true
                    } else {
                        closecheck.checkState = Qt.Checked
                        dialog_Jaw.openstate = false
                    }
                }
            }
            RCheckBox {
                id: closecheck
                objectName: "closecheck"
                width: row_jaw.widthjaw
                height: row_jaw.height - 14
                txt: qsTr("合")
                checkState: Qt.Unchecked
                onCheckStateChanged: {
                    if (checkState === Qt.Checked) {
                        opencheck.checkState = Qt.Unchecked
                        dialog_Jaw.openstate = false
                    } else {
                        opencheck.checkState = Qt.Checked
                        dialog_Jaw.openstate = true
                    }
                }
            }
        }
        Item {
            width: page_col.width
            height: page_col.height - rect_base.height - row_jaw.height
        }
        Rectangle {
            id: rect_base
            width: page_col.width
            height: 50
            color: gConfig.armJawBackback
            Row {
                id: okrow
                width: rect_base.width
                height: rect_base.height
                leftPadding: (width - btn_ok.width) * 0.5
                topPadding: 5
                bottomPadding: 5
                Button {
                    id: btn_ok
                    objectName: "btn_ok"
                    width: 2 * okrow.height
                    height: okrow.height - 4 * okrow.topPadding
                    text: ""
                    padding: 0
                    contentItem: Item {
                        Text {
                            y: 4
                            width: btn_ok.width
                            height: btn_ok.height
                            text: qsTr("确定")
                            color: gConfig.armtitleTextColor
                            font.pixelSize: 12 * gConfig.sizeRate
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                    background: Rectangle {
                        implicitWidth: btn_ok.width
                        implicitHeight: btn_ok.height
                        color: gConfig.armokback
                        radius: 45
                        border.width: 1
                        border.color: btn_ok.down ? gConfig.armStepBorderDownColor : gConfig.armJawBorder
                    }
                    onClicked: {
                        page_arm.addJawsig(dialog_Jaw.openstate)
                        dialog_Jaw.visible = false
                        tipadd.visible = true
                    }
                }
            }
        }
    }
}
