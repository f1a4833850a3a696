import QtQuick
import "../basic/hand"

// A debug card: up to five parameter rows and a Send button that asks for the card's write.
Rectangle {
    id: root

    property color backgroundColor: gConfig.handDebugbackgroundColor
    property int recNum: 5
    property alias buttonAvailable: sendButton.available
    property alias textTittle1: row1.textTittle
    property alias textTittle2: row2.textTittle
    property alias textTittle3: row3.textTittle
    property alias textTittle4: row4.textTittle
    property alias textTittle5: row5.textTittle
    property alias textValue1: row1.textValue
    property alias textValue2: row2.textValue
    property alias textValue3: row3.textValue
    property alias textValue4: row4.textValue
    property alias textValue5: row5.textValue
    property alias spinValue1: row1.spinValue
    property alias spinValue2: row2.spinValue
    property alias spinValue3: row3.spinValue
    property alias spinValue4: row4.spinValue
    property alias spinValue5: row5.spinValue
    property alias spinFrom1: row1.spinFrom
    property alias spinFrom2: row2.spinFrom
    property alias spinFrom3: row3.spinFrom
    property alias spinFrom4: row4.spinFrom
    property alias spinFrom5: row5.spinFrom
    property alias spinTo1: row1.spinTo
    property alias spinTo2: row2.spinTo
    property alias spinTo3: row3.spinTo
    property alias spinTo4: row4.spinTo
    property alias spinTo5: row5.spinTo

    signal sended()

    function resetRows() {
        row1.reset(); row2.reset(); row3.reset(); row4.reset(); row5.reset()
    }

    width: 180
    height: 450
    radius: 10
    color: backgroundColor

    Column {
        width: 170
        spacing: 10
        y: 5
        anchors.horizontalCenter: parent.horizontalCenter
        HandDebugRec { id: row1; objectName: "row1"; width: parent.width; visible: root.recNum > 0 }
        HandDebugRec { id: row2; objectName: "row2"; width: parent.width; visible: root.recNum > 1 }
        HandDebugRec { id: row3; objectName: "row3"; width: parent.width; visible: root.recNum > 2 }
        HandDebugRec { id: row4; objectName: "row4"; width: parent.width; visible: root.recNum > 3 }
        HandDebugRec { id: row5; objectName: "row5"; width: parent.width; visible: root.recNum > 4 }
    }

    HandButtonGrey {
        id: sendButton
        objectName: "sendButton"
        width: 120
        height: 35
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        text: qsTr("Send")
        onClicked: root.sended()
    }
}
