import QtQuick
import CanOptionModel 1.0
import QtQuick.Controls
import QtQuick.Shapes
import Qt.labs.qmlmodels
import "../components"
import "../components/basic"
import "../js/PromptDialog.js" as PromptDialog

// Finds at which CAN bit rate the joint modules answer: the core reopens adapter 0 at every
// rate in turn; each distinct answer (id, model, rate) is listed once.
CDialog {
    id: dialog
    width: 800
    height: 480
    padding: 0
    modal: true
    parent: Overlay.overlay
    visible: false
    title: qsTr("波特率侦测")

    property bool searching: false

    signal sigDetectionTrigger()

    function addDev(devObj) {
        for (var i = 0; i < tableModel_device.rowCount; ++i) {
            var row = tableModel_device.getRow(i)
            if (row.ID === devObj.ID && row.Name === devObj.Name && row.BaudRate === devObj.BaudRate)
                return
        }
        tableModel_device.appendRow(devObj)
    }

    function toggleDetection() {
        if (searching) {
            searching = false
            MotorSearch.stopDetection()
            return
        }
        sigDetectionTrigger()
        MotorOperMng.rmvAll()
        var result = MotorSearch.startBaudRateDetection(comboBox_canType.getValue(), comboBox_channel.getValue(),
                                                        spinBox_timeOut.value)
        if (result === 0) {
            searching = true
            tableModel_device.clear()
        } else {
            PromptDialog.openPrompt(mainWindow, qsTr("USB-CAN设备不存在或USB掉线"), "warning")
        }
    }

    onVisibleChanged: {
        if (visible) {
            x = Math.round((mainWindow.width - width) * 0.5)
            y = Math.round((mainWindow.height - height) * 0.5)
            tableModel_device.clear()
        } else if (searching) {
            searching = false
            MotorSearch.stopDetection()
        }
    }

    Connections {
        target: typeof MotorSearch !== "undefined" ? MotorSearch : null
        function onSigBaudRateDetectionAddDevice(deviceObj) { dialog.addDev(deviceObj) }
        function onSigBaudRateDetectionError() {
            dialog.searching = false
            PromptDialog.openPrompt(mainWindow, qsTr("侦测异常，已停止侦测，请检查USB设备!"), "warning")
        }
    }

    CanOptionModel { id: canTypeModel; list: CanOptionModel.SearchCanTypes }
    ListModel {
        id: channelModel
        ListElement { key: qsTr("通道1"); value: 0 }
        ListElement { key: qsTr("通道2"); value: 1 }
    }

    TableModel {
        id: tableModel_device
        objectName: "tableModel_device"
        TableModelColumn { display: "ID" }
        TableModelColumn { display: "Name" }
        TableModelColumn { display: "BaudRate" }
    }

    Item {
        id: content
        anchors.fill: parent

        Rectangle {
            id: rectangle_left
            x: 13
            y: 13
            width: 272
            height: content.height - 26
            color: gConfig.dialogRectangleColor
            border.width: 1
            border.color: gConfig.dialogRectangleBorderColor
            Column {
                anchors.fill: parent
                padding: 13
                spacing: 10
                Item {
                    width: 246; height: 32
                    CComboBoxFrame { id: comboBox_canType; objectName: "comboBox_canType"; anchors.fill: parent
                                     title: qsTr("通讯方式"); titleWidth: 120; model: canTypeModel }
                }
                Item {
                    width: 246; height: 32
                    CComboBoxFrame { id: comboBox_channel; objectName: "comboBox_channel"; anchors.fill: parent
                                     title: qsTr("通道选择"); titleWidth: 120; model: channelModel }
                }
                Item {
                    width: 246; height: 32
                    SpinBoxFrame {
                        id: spinBox_timeOut
                        objectName: "spinBox_timeOut"
                        anchors.fill: parent
                        title: qsTr("超时时间")
                        titleWidth: 120
                        editable: true
                        from: 10; to: 100; stepSize: 5; value: 30
                        onEnterPressed: function (val) { value = val }
                    }
                }
                CBasicButton {
                    id: btn_detection
                    objectName: "btn_detection"
                    width: 246
                    height: 32
                    text: dialog.searching ? qsTr("结束侦测") : qsTr("开始侦测")
                    onClicked: dialog.toggleDetection()
                }
            }
        }

        CTableView {
            id: tableView_device
            objectName: "tableView_device"
            width: content.width - rectangle_left.width - 39
            height: content.height - 26
            anchors.right: parent.right
            anchors.rightMargin: 13
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 13
            color: gConfig.dialogRectangleColor
            titleModel: [qsTr("ID"), qsTr("型号"), qsTr("波特率")]
            model: tableModel_device
            columnWidthProvider: function (column) { return tableView_device.width / 3 }

            BusyIndicator {
                id: busy_table
                objectName: "busy_table"
                width: 50
                height: 50
                anchors.centerIn: parent
                z: 99
                visible: dialog.searching
                running: visible
                contentItem: Item {
                    id: ringItem
                    implicitWidth: 50
                    implicitHeight: 50
                    readonly property real stroke: width / 6
                    Item {
                        id: spinner
                        anchors.fill: parent
                        Shape {
                            anchors.fill: parent
                            // The ring, filled with the turning gradient, hollow inside.
                            ShapePath {
                                strokeWidth: -1
                                fillRule: ShapePath.OddEvenFill
                                fillGradient: ConicalGradient {
                                    centerX: ringItem.width / 2
                                    centerY: ringItem.height / 2
                                    angle: 90
                                    GradientStop { position: 0.0; color: gConfig.busyRingStartColor }
                                    GradientStop { position: 1.0; color: gConfig.busyRingEndColor }
                                }
                                PathAngleArc {
                                    centerX: ringItem.width / 2
                                    centerY: ringItem.height / 2
                                    radiusX: ringItem.width / 2
                                    radiusY: radiusX
                                    startAngle: 0
                                    sweepAngle: 360
                                }
                                PathMove { x: ringItem.width - ringItem.stroke; y: ringItem.height / 2 }
                                PathAngleArc {
                                    centerX: ringItem.width / 2
                                    centerY: ringItem.height / 2
                                    radiusX: ringItem.width / 2 - ringItem.stroke
                                    radiusY: radiusX
                                    startAngle: 0
                                    sweepAngle: 360
                                }
                            }
                        }
                        Rectangle {
                            width: ringItem.stroke
                            height: width
                            radius: width / 2
                            color: gConfig.busyRingEndColor
                            x: (ringItem.width - width) / 2
                            y: 0
                        }
                        RotationAnimator on rotation {
                            from: 0
                            to: 360
                            duration: 1000
                            loops: Animation.Infinite
                            running: busy_table.visible
                        }
                    }
                }
            }
        }
    }
}
