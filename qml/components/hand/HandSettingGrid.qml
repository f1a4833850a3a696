import QtQuick
import "../basic/hand"

// Six labelled spin boxes, one per finger, thumb up first; all start at `myValue`.
Grid {
    id: root

    property int myFrom: 0
    property int myTo: 0
    property int myValue: 0
    property alias spinValue1: spin1.value
    property alias spinValue2: spin2.value
    property alias spinValue3: spin3.value
    property alias spinValue4: spin4.value
    property alias spinValue5: spin5.value
    property alias spinValue6: spin6.value

    signal valueChanged()

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    y: 100
    columns: 2
    columnSpacing: 42
    rowSpacing: 10

    component Cell: Column {
        property alias label: cellLabel.text
        property alias value: cellSpin.value
        spacing: 5
        width: 100
        Text {
            id: cellLabel
            objectName: "cellLabel"
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: gConfig.handTextColor
        }
        HandSpinBox {
            id: cellSpin
            objectName: "cellSpin"
            width: 100
            height: 28
            textSize: 16
            from: root.myFrom
            to: root.myTo
            stepSize: 1
            value: root.myValue
            onValueChanged: root.valueChanged()
        }
    }

    Cell { id: spin1; objectName: "cell1"; label: qsTr("Thumb up") }
    Cell { id: spin2; objectName: "cell2"; label: qsTr("Thumb dowm") }
    Cell { id: spin3; objectName: "cell3"; label: qsTr("Index finger") }
    Cell { id: spin4; objectName: "cell4"; label: qsTr("Middle finger") }
    Cell { id: spin5; objectName: "cell5"; label: qsTr("Ring finger") }
    Cell { id: spin6; objectName: "cell6"; label: qsTr("Little finger") }
}
