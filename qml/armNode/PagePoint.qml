import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Qt.labs.qmlmodels

// The list of points added on the arm page; it can replay the joint points, clear the list and
// ask the page to return to the 3D view.
Rectangle {
    id: element

    signal clearResultsig()
    signal returnSig()

    property alias model: tableModel

    function addPoint(points) {
        tableModel.appendRow({ id: tableModel.rowCount + 1, type: "j", num: points })
    }
    function clear() {
        tableModel.clear()
        clearResultsig()
    }
    // One joint move per "j" row, in row order and back to back; other kinds are skipped.
    function play() {
        for (var i = 0; i < tableModel.rowCount; ++i) {
            var row = tableModel.getRow(i)
            if (row.type !== "j")
                continue
            var parts = String(row.num).split(" , ")
            var joints = []
            for (var k = 0; k < 6; ++k)
                joints.push(Number(parts[k]))
            RobotArm.moveJoint(joints)
        }
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: gConfig.pointPageColor
    Material.theme: Material.Dark
    Material.accent: Material.Green

    Connections {
        target: typeof pagearm === "undefined" ? null : pagearm
        function onAddPointsig(points) { element.addPoint(points) }
    }

    TableModel {
        id: tableModel
        TableModelColumn { display: "id" }
        TableModelColumn { display: "type" }
        TableModelColumn { display: "num" }
    }

    Column {
        id: column
        anchors.fill: parent
        topPadding: 25
        leftPadding: 20

        Row {
            width: element.width
            height: 50
            padding: 10
            Text {
                width: 340
                height: parent.height
                text: qsTr("类型")
                color: gConfig.blockTextColor
                font.pixelSize: 22
                horizontalAlignment: Text.AlignHCenter
            }
            Text {
                width: 200
                height: parent.height
                text: qsTr("值")
                color: gConfig.blockTextColor
                font.pixelSize: 22
                horizontalAlignment: Text.AlignHCenter
            }
        }

        TableView {
            id: pointTable
            objectName: "pointTable"
            width: column.width
            height: column.height - 150
            columnSpacing: 150
            rowSpacing: 20
            clip: true
            model: tableModel
            delegate: DelegateChooser {
                DelegateChoice {
                    column: 0
                    Item {
                        implicitWidth: 100
                        implicitHeight: 100
                        Text {
                            anchors.fill: parent
                            text: display
                            color: gConfig.blockTextColor
                            font.pixelSize: 25
                            font.bold: true
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
                DelegateChoice {
                    column: 1
                    Rectangle {
                        implicitWidth: 160
                        implicitHeight: 40
                        radius: 25
                        color: gConfig.pointTypeColor
                        Text {
                            width: 50
                            height: 50
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: display
                            color: gConfig.blockTextColor
                            font.pixelSize: 20
                            font.bold: true
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                }
                DelegateChoice {
                    Item {
                        implicitWidth: 900
                        implicitHeight: 100
                        Text {
                            anchors.fill: parent
                            text: display
                            color: gConfig.blockTextColor
                            font.pixelSize: 22
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
            }
        }

        Row {
            width: column.width
            height: 50
            spacing: 10
            leftPadding: column.width - 340
            Button {
                id: btn_return
                objectName: "btn_return"
                width: 100
                height: 40
                text: qsTr("返回")
                onClicked: element.returnSig()
            }
            Button {
                id: btn_clear
                objectName: "btn_clear"
                width: 100
                height: 40
                text: qsTr("清空")
                onClicked: element.clear()
            }
            Button {
                id: btn_start
                objectName: "btn_start"
                width: 100
                height: 40
                text: qsTr("播放")
                onClicked: element.play()
            }
        }
    }
}
