// Kept as a described component: nothing in the app creates it.
import QtQuick
import QtQuick.Controls
import DesignCode 1.0
import "../../../components/basic"
import "../../../js/QmlLog.js" as QmlLog

// A table of joint, target position and speed; a joint cell can be picked in the 3D view. No
// screen opens it, and the table is neither read nor stored.
CWindow {
    id: setMotionTable

    readonly property alias rows: rowModel
    readonly property alias table: tableView

    signal toSelectJointModel()
    signal selectJointFinished()

    title: qsTr("运动位置")
    width: 600
    height: 480

    function addRow() {
        rowModel.append({ jointName: "", position: "", speed: "" })
    }

    function toast(text, isWarn) {
        if (typeof dialog_warning !== "undefined" && dialog_warning)
            dialog_warning.popUp(text, isWarn, 3000)
    }

    ListModel {
        id: listModel_PosUnit
        ListElement { key: "deg"; value: 0 }
        ListElement { key: "rad"; value: 1 }
        ListElement { key: "--"; value: 2 }
    }
    ListModel {
        id: listModel_SpeedUnit
        ListElement { key: "deg/s"; value: 0 }
        ListElement { key: "rad/s"; value: 1 }
        ListElement { key: "0.01Hz"; value: 2 }
    }
    // One row of three empty cells to start with.
    ListModel {
        id: rowModel
        ListElement { jointName: ""; position: ""; speed: "" }
    }

    Row {
        id: headerRow
        y: 60
        width: parent.width
        height: 35
        Repeater {
            model: [qsTr("关节名称"), qsTr("目标位置"), qsTr("速度")]
            delegate: Item {
                required property string modelData
                width: headerRow.width / 3
                height: headerRow.height
                CText {
                    anchors.centerIn: parent
                    type: DesignCode.SmallTitle
                    text: parent.modelData
                    color: gConfig.rectTextColor
                }
            }
        }
    }
    Rectangle {
        id: headerLine
        anchors.top: headerRow.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.85
        height: 1
        color: gConfig.armStepBorderColor
    }

    ListView {
        id: tableView
        objectName: "motionTable"
        anchors.top: headerLine.bottom
        anchors.topMargin: 2
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        clip: true
        spacing: 2
        model: rowModel
        ScrollBar.vertical: ScrollBar { }
        ScrollBar.horizontal: ScrollBar { }
        delegate: Row {
            id: tableRow
            required property int index
            required property string jointName
            required property string position
            required property string speed
            width: tableView.width
            height: 40

            Item {
                width: tableRow.width / 3
                height: tableRow.height
                CTextField {
                    id: jointCell
                    objectName: "jointCell"
                    property bool isPicking: false
                    anchors.fill: parent
                    anchors.margins: 4
                    font.pixelSize: 12
                    text: tableRow.jointName
                    onEditingFinished: rowModel.setProperty(tableRow.index, "jointName", text)
                    // A single press puts the cursor into the cell; a double one asks for a pick.
                    MouseArea {
                        anchors.fill: parent
                        onPressed: function (mouse) {
                            jointCell.forceActiveFocus()
                            jointCell.cursorPosition = jointCell.positionAt(mouse.x, mouse.y)
                        }
                        // The cell that was double-clicked takes the next pick.
                        onDoubleClicked: {
                            jointCell.isPicking = true
                            setMotionTable.toSelectJointModel()
                        }
                    }
                    Connections {
                        target: typeof controlView !== "undefined" ? controlView : null
                        ignoreUnknownSignals: true
                        function onSig3DObjSelected(obj3d) {
                            if (!jointCell.isPicking)
                                return
                            jointCell.isPicking = false
                            setMotionTable.selectJointFinished()
                            var hit = obj3d && obj3d.objectHit ? obj3d.objectHit : null
                            var root = hit && hit.root ? hit.root : null
                            if (root && root.type === "Joint") {
                                var name = root.objName === undefined || root.objName === null ? "" : String(root.objName)
                                if (name === "")
                                    console.warn(QmlLog.category, "Property 'objName' not found in selected 3D model")
                                jointCell.text = name
                                jointCell.editingFinished()
                                setMotionTable.toast(qsTr("选中3D模型: ") + name, false)
                            } else {
                                setMotionTable.toast(qsTr("未选中3D模型!"), true)
                                jointCell.text = ""
                            }
                        }
                    }
                }
            }
            Row {
                width: tableRow.width / 3
                height: tableRow.height
                spacing: 4
                CTextField {
                    objectName: "positionCell"
                    width: parent.width * 0.5
                    height: parent.height - 8
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 12
                    text: tableRow.position
                    onEditingFinished: rowModel.setProperty(tableRow.index, "position", text)
                }
                CComboBox {
                    width: parent.width * 0.5 - 8
                    height: parent.height - 8
                    anchors.verticalCenter: parent.verticalCenter
                    model: listModel_PosUnit
                }
            }
            Row {
                width: tableRow.width / 3
                height: tableRow.height
                spacing: 4
                CTextField {
                    objectName: "speedCell"
                    width: parent.width * 0.5
                    height: parent.height - 8
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 12
                    text: tableRow.speed
                    onEditingFinished: rowModel.setProperty(tableRow.index, "speed", text)
                }
                CComboBox {
                    width: parent.width * 0.5 - 8
                    height: parent.height - 8
                    anchors.verticalCenter: parent.verticalCenter
                    model: listModel_SpeedUnit
                }
            }
        }
    }
}
