import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import "../hand"
import "../../js/QmlLog.js" as QmlLog

// The tracks the arm has reported, to pick one for the host's local list. The list follows
// RobotArm's reports whether shown or not; a refill drops the pick, and OK needs a picked row.
Dialog {
    id: dialog_import

    property int chooseIndex: -1
    property string selectTxt: ""
    property color noColor: "transparent"

    signal trackIDSig(int chooseIndex, string txtname)

    function rebuild() {
        var names = RobotArm.getImportTxts()
        console.log(QmlLog.category, "txtname:dragNamelist[i]:", names.length > 0 ? names[0] : "")
        listModel.clear()
        for (var i = 0; i < names.length; ++i) {
            listModel.append({ txtname: names[i] })
            console.log(QmlLog.category, "txtname:dragNamelist[i]:", names[i])
        }
        // The rows behind the old pick may now be others.
        chooseIndex = -1
        selectTxt = ""
    }
    function pick(index) {
        listView.currentIndex = index
        chooseIndex = index
        selectTxt = listModel.get(index).txtname
        console.log(QmlLog.category, "txtname", selectTxt)
    }

    padding: 0
    modal: false

    // Centred within the item it is declared in, the coordinates it lives in.
    onVisibleChanged: if (visible && parent) {
        x = Math.round((parent.width - width) * 0.5)
        y = Math.round((parent.height - height) * 0.5)
    }

    background: Rectangle { color: gConfig.armrectBackgroundColor }
    header: DialogHeaderHand {
        title: qsTr("导入轨迹")
        onClose: dialog_import.close()
        onMoveX: function (value) { dialog_import.x += value }
        onMoveY: function (value) { dialog_import.y += value }
    }

    Connections {
        target: RobotArm
        function onSigTxtChanged() { dialog_import.rebuild() }
    }

    ListModel {
        id: listModel
        objectName: "listModel"
        ListElement { txtname: "demo.txt" }
        ListElement { txtname: "demo1.txt" }
        ListElement { txtname: "demo2.txt" }
    }

    Column {
        id: content
        width: dialog_import.availableWidth
        height: dialog_import.contentItem.height
        padding: 0

        ListView {
            id: listView
            objectName: "listView"
            x: 5
            width: content.width - 10
            height: content.height - ok_btn.height
            spacing: 5
            focus: true
            clip: true
            model: listModel
            delegate: Rectangle {
                id: rect_txt
                required property int index
                required property string txtname
                readonly property bool current: ListView.isCurrentItem
                width: listView.width
                height: 35
                color: gConfig.armImportRectColor
                Row {
                    id: rowItems
                    width: rect_txt.width
                    height: 33
                    padding: 3
                    spacing: 5
                    Image {
                        id: img
                        width: 30
                        height: 30
                        source: "qrc:/icons/ui/dark/txt.png"
                        fillMode: Image.Stretch
                    }
                    Text {
                        id: txtid
                        objectName: "txtid"
                        width: 100
                        height: rowItems.height
                        text: rect_txt.txtname
                        textFormat: Text.PlainText
                        color: gConfig.armtitleTextColor
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: 12 * gConfig.sizeRate
                    }
                    Item {
                        width: rowItems.width - txtid.width - img.width - import_btn.width - 20
                        height: rowItems.height
                    }
                    Button {
                        id: import_btn
                        width: rowItems.height
                        height: rowItems.height
                        text: ""
                        padding: 0
                        background: Rectangle {
                            implicitWidth: import_btn.width
                            implicitHeight: import_btn.height
                            color: dialog_import.noColor
                            radius: 50
                            IconImage {
                                anchors.fill: parent
                                color: gConfig.armImportIconColor
                                fillMode: Image.Stretch
                                source: rect_txt.current ? "qrc:/icons/ui/dark/Cancel.png"
                                                         : "qrc:/icons/ui/dark/To_lead into.png"
                            }
                        }
                    }
                }
                ProgressBar {
                    objectName: "bar_line"
                    x: img.width + 5
                    y: 35 - 10
                    width: rect_txt.width - 5 - img.width
                    height: 3
                    indeterminate: false
                    value: 1
                    visible: rect_txt.current
                }
                Rectangle {
                    y: 34
                    width: rect_txt.width
                    height: 1
                    color: gConfig.armLineColor
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: dialog_import.pick(rect_txt.index)
                }
            }
        }

        Rectangle {
            width: content.width
            height: 45
            color: gConfig.armbtnTrackColor
            Row {
                id: okRow
                width: parent.width
                height: parent.height
                Item {
                    width: (okRow.width - ok_btn.width) * 0.5
                    height: 1
                }
                Button {
                    id: ok_btn
                    objectName: "ok_btn"
                    width: 140
                    topPadding: 0.1 * okRow.height
                    height: okRow.height - 2 * (0.1 * okRow.height)
                    y: 0.1 * okRow.height
                    enabled: dialog_import.chooseIndex >= 0
                    text: ""
                    background: Rectangle {
                        implicitWidth: ok_btn.width
                        implicitHeight: ok_btn.height
                        color: gConfig.armrectBackgroundColor
                        radius: 57
                        border.width: 1
                        border.color: ok_btn.down ? gConfig.armStepBorderDownColor : gConfig.armrectBackgroundColor
                        Text {
                            anchors.fill: parent
                            topPadding: 2
                            text: qsTr("确定")
                            color: ok_btn.enabled ? gConfig.armtitleTextColor : gConfig.contentUnenabledTextColor
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: 12 * gConfig.sizeRate
                        }
                    }
                    onClicked: {
                        dialog_import.trackIDSig(dialog_import.chooseIndex, dialog_import.selectTxt)
                        dialog_import.visible = false
                    }
                }
            }
        }
    }
}
