import QtQuick
import QtQuick.Controls
import "../../components/basic"
import "../../components/basic/hand"
import "../../components/hand"

// The card above a send bar's settings button: what Send transmits (the finger mode) and the
// values sent with it. Its Location grid and the opener's finger rows mirror each other; the
// opener's scope must provide the six finger rows and `buttonSetting` under these ids.
Item {
    id: root

    property alias settingMode: modeBox.currentIndex
    property alias speedValue: speedSpin.value
    property alias accelerateValue: accelerateSpin.value
    property alias torqueValue: torqueSpin.value
    readonly property alias gridLocation: gridLocation
    readonly property alias gridAccelerate: gridAccelerate
    readonly property alias gridSpeed: gridSpeed
    readonly property alias gridTorque: gridTorque
    property int preWidth: 291 + 26
    property int preHeight: 285 + 35
    property int pageMargin: 13
    property int aniTimeX: 100
    property int aniTimeY: 100
    // False on a hand that takes no six-finger acceleration, speed or torque settings (CAN).
    property bool sixFingerSettingsAvailable: true
    readonly property string sixFingerSettingsNote:
        qsTr("A hand on CAN takes no six-finger acceleration, speed or torque settings")

    function aniopen() {
        closeAnimation.stop()
        content.visible = true
        buttonBand.visible = true
        openAnimation.restart()
    }
    function aniclose() {
        openAnimation.stop()
        content.visible = false
        buttonBand.visible = false
        closeAnimation.restart()
    }

    clip: true

    ParallelAnimation {
        id: openAnimation
        NumberAnimation { target: root; property: "height"; from: 0; to: root.preHeight; duration: root.aniTimeY; easing.type: Easing.Linear }
        NumberAnimation { target: root; property: "width"; from: 0; to: root.preWidth; duration: root.aniTimeX; easing.type: Easing.Linear }
    }
    ParallelAnimation {
        id: closeAnimation
        NumberAnimation { target: root; property: "height"; from: root.preHeight; to: 0; duration: root.aniTimeY; easing.type: Easing.Linear }
        NumberAnimation { target: root; property: "width"; from: root.preWidth; to: 0; duration: root.aniTimeX; easing.type: Easing.Linear }
    }

    Image {
        anchors.fill: parent
        fillMode: Image.Stretch
        source: !gConfig.currentTheme ? "qrc:/imgs/More_Settings _black.png" : "qrc:/imgs/More_Settings _white.png"
    }

    // Presses that no control takes stop here, not on what lies under the card.
    MouseArea {
        anchors.fill: parent
    }

    Item {
        id: content
        objectName: "settingContent"
        width: 291
        height: 267
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: buttonBand.top
        visible: false

        Column {
            x: 40 - (root.preWidth - content.width) / 2
            y: 27 - (root.preHeight - root.pageMargin - buttonBand.height - content.height)
            spacing: 5
            Text {
                text: qsTr("Finger mode")
                font.pixelSize: 12
                color: gConfig.handTextColor
            }
            Item {
                width: 209
                height: 30
                CComboBox {
                    id: modeBox
                    objectName: "modeBox"
                    textRole: "key"
                    model: ListModel {
                        ListElement { key: qsTr("Finger"); value: 0 }
                        ListElement { key: qsTr("Location"); value: 1 }
                        ListElement { key: qsTr("Acceleration"); value: 2 }
                        ListElement { key: qsTr("Speed"); value: 3 }
                        ListElement { key: qsTr("Torque"); value: 4 }
                    }
                    currentIndex: 0
                }
            }
        }

        Grid {
            id: fingerBlock
            objectName: "fingerBlock"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 100
            columns: 2
            columnSpacing: 42
            rowSpacing: 10
            visible: root.settingMode === 0

            Column {
                spacing: 5
                Text { text: qsTr("Speed"); font.pixelSize: 12; color: gConfig.handTextColor }
                HandSpinBox { id: speedSpin; objectName: "speedSpin"; width: 100; height: 28; textSize: 16; from: 0; to: 5000; value: 2000 }
            }
            Column {
                spacing: 5
                Text { text: qsTr("Accelerate"); font.pixelSize: 12; color: gConfig.handTextColor }
                HandSpinBox { id: accelerateSpin; objectName: "accelerateSpin"; width: 100; height: 28; textSize: 16; from: 0; to: 200; value: 150 }
            }
            Column {
                spacing: 5
                Text { text: qsTr("Torque"); font.pixelSize: 12; color: gConfig.handTextColor }
                HandSpinBox { id: torqueSpin; objectName: "torqueSpin"; width: 100; height: 28; textSize: 16; from: 0; to: 2000; value: 1000 }
            }
        }

        HandSettingGrid {
            id: gridLocation
            objectName: "gridLocation"
            myFrom: 0; myTo: 90; myValue: 0
            visible: root.settingMode === 1
            onValueChanged: {
                sliderthumbup.value = spinValue1
                sliderthumbdown.value = spinValue2
                sliderindex.value = spinValue3
                slidermid.value = spinValue4
                sliderring.value = spinValue5
                sliderlittle.value = spinValue6
            }
        }
        HandSettingGrid {
            id: gridAccelerate
            objectName: "gridAccelerate"
            myFrom: 0; myTo: 200; myValue: 150
            visible: root.settingMode === 2
            enabled: root.sixFingerSettingsAvailable
        }
        HandSettingGrid {
            id: gridSpeed
            objectName: "gridSpeed"
            myFrom: 0; myTo: 5000; myValue: 2000
            visible: root.settingMode === 3
            enabled: root.sixFingerSettingsAvailable
        }
        HandSettingGrid {
            id: gridTorque
            objectName: "gridTorque"
            myFrom: 0; myTo: 2000; myValue: 1000
            visible: root.settingMode === 4
            enabled: root.sixFingerSettingsAvailable
        }

        // Says why the grids of modes 2 to 4 take no input on a CAN hand.
        MouseArea {
            id: disabledNoteArea
            objectName: "sixFingerNoteArea"
            anchors.fill: parent
            anchors.topMargin: 87
            visible: !root.sixFingerSettingsAvailable && root.settingMode >= 2
            hoverEnabled: true
        }
        ToolTip {
            objectName: "sixFingerNote"
            visible: disabledNoteArea.visible && disabledNoteArea.containsMouse
            text: root.sixFingerSettingsNote
        }
    }

    Item {
        id: buttonBand
        width: 291
        height: 53
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.pageMargin
        visible: false

        HandButtonGrey {
            objectName: "buttonOk"
            width: 144
            height: 22
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            text: "OK"
            textSize: 12
            onClicked: {
                root.aniclose()
                buttonSetting.isHold = false
            }
        }
    }
}
