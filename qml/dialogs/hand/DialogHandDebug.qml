import QtQuick
import QtQuick.Controls
import "../../components/basic/hand"
import "../../components/hand"
import HandDebugAnswers 1.0

// Reads and rewrites one finger's parameters, switches its EEPROM writing and the hand's power.
// The opener asks for the five groups; answers come through `answers`, which takes an answer
// only when it names the chosen finger, so a card's Send waits until the card has been read for
// that finger. One-byte values are shown unsigned.
Dialog {
    id: root

    property int fingerID: 1
    property color backgroundColor: gConfig.handDialogbackgroundColor
    property bool editable: false
    readonly property alias workRead: answers.workRead
    readonly property alias posRead: answers.posRead
    readonly property alias torqueRead: answers.torqueRead
    readonly property alias currentRead: answers.currentRead
    readonly property alias uninstallRead: answers.uninstallRead
    readonly property alias answers: answers
    readonly property int byteMax: 255

    HandDebugAnswers {
        id: answers
        hand: typeof RobotHand !== "undefined" ? RobotHand : null
        fingerID: root.fingerID
        onSigForgotten: {
            frame_one.resetRows()
            frame_two.resetRows()
            frame_three.resetRows()
            frame_four.resetRows()
            frame_five.resetRows()
        }
        onSigAnswer: function (group) {
            var card = { work: frame_one, pos: frame_two, torque: frame_three, current: frame_four,
                         uninstall: frame_five }[group]
            var v = answers.values(group)
            for (var i = 0; i < v.length; ++i)
                card["textValue" + (i + 1)] = String(v[i])
        }
    }

    title: qsTr("Debug")
    width: 770
    height: 595
    padding: 0
    modal: true
    parent: Overlay.overlay

    onVisibleChanged: {
        if (!visible)
            return
        x = Math.round((mainWindow.width - 770) * 0.5) + 30
        y = Math.round((mainWindow.height - 595) * 0.5)
    }

    background: Rectangle { color: root.backgroundColor }

    header: DialogHeaderHand {
        title: qsTr("Debug")
        onClose: root.close()
        onMoveX: function (value) { root.x += value }
        onMoveY: function (value) { root.y += value }
    }

    contentItem: Item {
        HandSwitch {
            id: fingerSwitch
            objectName: "fingerSwitch"
            num: 6
            width: 610
            height: 35
            textSize: 12
            edgeWidth: 2
            y: 10
            anchors.horizontalCenter: parent.horizontalCenter
            index: root.fingerID - 1
            // A binding, so that a language change sets the captions again.
            readonly property var captions: [qsTr("little"), qsTr(" Ring "), qsTr("Middle"), qsTr("Index"),
                                             qsTr("Thumbup"), qsTr("Thumbdown")]
            function showCaptions() {
                for (var i = 0; i < captions.length; ++i)
                    setText(i, captions[i])
            }
            onCaptionsChanged: showCaptions()
            Component.onCompleted: showCaptions()
            onIndexChanged: root.fingerID = index + 1
        }

        Row {
            id: editRow
            height: 30
            anchors.left: cards.left
            anchors.bottom: cards.top
            anchors.bottomMargin: 10
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Editable: ")
                font.pixelSize: 12
                color: gConfig.handTextColor
            }
            HandSwitch {
                id: editSwitch
                objectName: "editSwitch"
                width: 100
                height: 30
                textSize: 12
                edgeWidth: 2
                index: 1
                readonly property var captions: [qsTr("On"), qsTr("Off")]
                function showCaptions() {
                    setText(0, captions[0])
                    setText(1, captions[1])
                }
                onCaptionsChanged: showCaptions()
                Component.onCompleted: showCaptions()
                onIndexChanged: {
                    if (index === 0) {
                        RobotHand.debugSetEepromOn(root.fingerID)
                        root.editable = true
                    } else {
                        RobotHand.debugSetEepromDown(root.fingerID)
                        root.editable = false
                    }
                }
            }
        }

        Rectangle {
            id: powerButton
            objectName: "powerButton"
            property bool isOn: true
            width: 140
            height: 30
            radius: 15
            color: "transparent"
            border.width: 1
            border.color: isOn ? gConfig.powerOnBorderColor : gConfig.powerOffBorderColor
            anchors.right: cards.right
            anchors.bottom: cards.top
            anchors.bottomMargin: 10
            Image {
                id: powerImage
                x: 2
                width: 26
                height: 26
                anchors.verticalCenter: parent.verticalCenter
                fillMode: Image.Stretch
                source: powerButton.isOn
                        ? (!gConfig.currentTheme ? "qrc:/imgs/Power_on.png" : "qrc:/imgs/Power_on_LightMode.png")
                        : (!gConfig.currentTheme ? "qrc:/imgs/Power_off.png" : "qrc:/imgs/Power_off_LightMode.png")
            }
            Text {
                objectName: "powerText"
                anchors.left: powerImage.right
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: powerButton.isOn ? qsTr("Click to power off") : qsTr("Click to power on")
                font.pixelSize: 10
                color: gConfig.handTextColor
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    powerButton.isOn = !powerButton.isOn
                    if (powerButton.isOn)
                        RobotHand.powerOn()
                    else
                        RobotHand.powerOff()
                }
            }
        }

        Row {
            id: cards
            z: 1
            spacing: 10
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10

            HandDebugFrame {
                id: frame_one
                objectName: "frame_one"
                property alias maxOutputTorque: frame_one.spinValue1
                property alias minStartingForce: frame_one.spinValue2
                property alias maxTemp: frame_one.spinValue3
                property alias maxVoltage: frame_one.spinValue4
                property alias minVoltage: frame_one.spinValue5
                recNum: 5
                buttonAvailable: root.editable && root.workRead
                textTittle1: qsTr("MaxOutputTorque")
                textTittle2: qsTr("MinStartingForce")
                textTittle3: qsTr("MaxTemp")
                textTittle4: qsTr("MaxVoltage")
                textTittle5: qsTr("MinVoltage")
                spinTo3: root.byteMax
                spinTo4: root.byteMax
                spinTo5: root.byteMax
                onSended: RobotHand.debugSetWork(root.fingerID, maxOutputTorque, minStartingForce, maxTemp, maxVoltage,
                                                 minVoltage)
            }
            HandDebugFrame {
                id: frame_two
                objectName: "frame_two"
                property alias minpos: frame_two.spinValue1
                property alias maxpos: frame_two.spinValue2
                property alias correctpos: frame_two.spinValue3
                recNum: 3
                buttonAvailable: root.editable && root.posRead
                textTittle1: qsTr("Minpos")
                textTittle2: qsTr("Maxpos")
                textTittle3: qsTr("Correctpos")
                spinTo1: 4095
                spinTo2: 4095
                spinFrom3: -2000
                onSended: RobotHand.debugSetPos(root.fingerID, minpos, maxpos, correctpos)
            }
            HandDebugFrame {
                id: frame_three
                objectName: "frame_three"
                property alias protectTorque: frame_three.spinValue1
                property alias protectTime: frame_three.spinValue2
                property alias overTorque: frame_three.spinValue3
                recNum: 3
                buttonAvailable: root.editable && root.torqueRead
                textTittle1: qsTr("ProtectTorque")
                textTittle2: qsTr("ProtectTime")
                textTittle3: qsTr("OverTorque")
                spinTo1: root.byteMax
                spinTo2: root.byteMax
                spinTo3: root.byteMax
                onSended: RobotHand.debugSetTorque(root.fingerID, protectTorque, protectTime, overTorque)
            }
            Column {
                width: 180
                height: 450
                spacing: 10
                HandDebugFrame {
                    id: frame_four
                    objectName: "frame_four"
                    property alias protectCircuit: frame_four.spinValue1
                    property alias overCurrentTime: frame_four.spinValue2
                    height: 240
                    recNum: 2
                    buttonAvailable: root.editable && root.currentRead
                    textTittle1: qsTr("ProtectCircuit")
                    textTittle2: qsTr("OverCurrentTime")
                    spinTo2: root.byteMax
                    onSended: RobotHand.debugSetCurr(root.fingerID, protectCircuit, overCurrentTime)
                }
                HandDebugFrame {
                    id: frame_five
                    objectName: "frame_five"
                    property alias uninstallCondition: frame_five.spinValue1
                    height: 200
                    recNum: 1
                    buttonAvailable: root.editable && root.uninstallRead
                    textTittle1: qsTr("Uninstall Condition")
                    spinTo1: root.byteMax
                    onSended: RobotHand.debugSetUninstall(root.fingerID, uninstallCondition)
                }
            }
        }
    }
}
