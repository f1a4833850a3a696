import QtQuick
import QtQuick.Controls
import "../basic/hand"
import "../../dialogs/hand"

// The finger command panel of the hand page's right pane and of the fine-control window: seven
// finger rows, the settings card and the send bar with its two timers. It commands `RobotHand`
// and reads nothing back. The settings card reaches the rows and `buttonSetting` by these ids.
Item {
    id: fingerPanel

    readonly property int contentHeight: Math.trunc((height - rec_head.height - 1.4 * rec_right_down.height) / 7)
    readonly property int correctWidth: Math.trunc(width - 387 * gConfig.sizeRate)
    // The shortest period the slowest offered line (9600 bit/s) carries: one six-finger move
    // frame, 19 bytes, takes 19.8 ms there.
    readonly property int minimumPeriod: 20
    // A hand on CAN: its six-finger acceleration, speed and torque settings cannot be sent.
    property bool canHand: false
    // False while the rows may still hold another hand's values (after a close, until the hand
    // now open has reported): Send is then not available.
    property bool rowsCurrent: true
    readonly property bool sending: timer_send.running || timer_send_finger.running
    readonly property bool modeNeedsRs485: dialogHandSetting.settingMode >= 2
    readonly property string canNote: dialogHandSetting.sixFingerSettingsNote

    readonly property alias allRow: sliderall
    readonly property alias thumbUpRow: sliderthumbup
    readonly property alias thumbDownRow: sliderthumbdown
    readonly property alias indexRow: sliderindex
    readonly property alias middleRow: slidermid
    readonly property alias ringRow: sliderring
    readonly property alias littleRow: sliderlittle
    readonly property alias settings: dialogHandSetting

    function setPosition(value1, value2, value3, value4, value5, value6) {
        columnOperation.setPosition(value1, value2, value3, value4, value5, value6)
    }
    // Ends a running send at once, so that nothing of it reaches the next hand opened.
    function stopSending() {
        timer_send.stop()
        timer_send_finger.stop()
        row_send.sendcnt = 0
    }
    // A settings grid lists thumb up first, as the rows do: its values in the hand's slots.
    function gridSlots(hand, grid) {
        return hand.slotsFromRows(Math.trunc(grid.spinValue1), Math.trunc(grid.spinValue2), Math.trunc(grid.spinValue3),
                                  Math.trunc(grid.spinValue4), Math.trunc(grid.spinValue5), Math.trunc(grid.spinValue6))
    }
    // No row stays checked for the next hand: its values are this hand's.
    function uncheckRows() {
        sliderall.checked = false
        var rows = [sliderthumbup, sliderthumbdown, sliderindex, slidermid, sliderring, sliderlittle]
        for (var i = 0; i < rows.length; ++i)
            rows[i].checked = false
    }

    Column {
        id: columnOperation
        objectName: "columnOperation"
        width: 360 * gConfig.sizeRate + fingerPanel.correctWidth
        spacing: 5
        topPadding: 5
        anchors.horizontalCenter: parent.horizontalCenter

        function setPosition(value1, value2, value3, value4, value5, value6) {
            sliderthumbup.value = value1
            sliderthumbdown.value = value2
            sliderindex.value = value3
            slidermid.value = value4
            sliderring.value = value5
            sliderlittle.value = value6
        }

        Rectangle {
            id: rec_head
            width: parent.width
            height: 33 * gConfig.sizeRate
            color: "transparent"
            Text {
                id: tittle
                textFormat: Text.PlainText
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Joint Operation")
                font.pixelSize: 12 * gConfig.sizeRate
                font.bold: true
                color: gConfig.handTextColor
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: gConfig.handSpinBoxBackgroundColor
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: tittle.contentWidth
                height: 2
                color: gConfig.handTittlLineColor
            }
        }

        HandSliderSpinRec {
            id: sliderall
            objectName: "sliderall"
            width: parent.width; height: fingerPanel.contentHeight
            correctWidth: fingerPanel.correctWidth
            text: qsTr(" All")
            onSliderValueChanged: {
                sliderthumbup.value = value
                sliderthumbdown.value = value
                sliderindex.value = value
                slidermid.value = value
                sliderring.value = value
                sliderlittle.value = value
            }
            onCheckboxValueChanged: {
                sliderthumbup.checked = checked
                sliderthumbdown.checked = checked
                sliderindex.checked = checked
                slidermid.checked = checked
                sliderring.checked = checked
                sliderlittle.checked = checked
            }
        }
        HandSliderSpinRec {
            id: sliderthumbup
            objectName: "sliderthumbup"
            width: parent.width; height: fingerPanel.contentHeight
            correctWidth: fingerPanel.correctWidth
            text: qsTr("Thumb up")
            onSliderValueChanged: dialogHandSetting.gridLocation.spinValue1 = value
        }
        HandSliderSpinRec {
            id: sliderthumbdown
            objectName: "sliderthumbdown"
            width: parent.width; height: fingerPanel.contentHeight
            correctWidth: fingerPanel.correctWidth
            text: qsTr("Thumb down")
            onSliderValueChanged: dialogHandSetting.gridLocation.spinValue2 = value
        }
        HandSliderSpinRec {
            id: sliderindex
            objectName: "sliderindex"
            width: parent.width; height: fingerPanel.contentHeight
            correctWidth: fingerPanel.correctWidth
            text: qsTr("Index finger")
            onSliderValueChanged: dialogHandSetting.gridLocation.spinValue3 = value
        }
        HandSliderSpinRec {
            id: slidermid
            objectName: "slidermid"
            width: parent.width; height: fingerPanel.contentHeight
            correctWidth: fingerPanel.correctWidth
            text: qsTr("Middle finger")
            onSliderValueChanged: dialogHandSetting.gridLocation.spinValue4 = value
        }
        HandSliderSpinRec {
            id: sliderring
            objectName: "sliderring"
            width: parent.width; height: fingerPanel.contentHeight
            correctWidth: fingerPanel.correctWidth
            text: qsTr("Ring finger")
            onSliderValueChanged: dialogHandSetting.gridLocation.spinValue5 = value
        }
        HandSliderSpinRec {
            id: sliderlittle
            objectName: "sliderlittle"
            width: parent.width; height: fingerPanel.contentHeight
            correctWidth: fingerPanel.correctWidth
            text: qsTr("Little finger")
            bottomLine: false
            onSliderValueChanged: dialogHandSetting.gridLocation.spinValue6 = value
        }
    }

    Rectangle {
        id: rec_right_down
        objectName: "rec_right_down"
        width: parent.width
        height: 95 * gConfig.sizeRate
        anchors.bottom: parent.bottom
        color: gConfig.handOperationBackground

        Row {
            height: 28 * gConfig.sizeRate
            spacing: 10
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: row_send.top
            anchors.bottomMargin: 9 * gConfig.sizeRate

            HandCheckBox {
                id: checkbox_continous
                objectName: "checkbox_continous"
                anchors.verticalCenter: parent.verticalCenter
                isCircle: true
                text: ""
                checkHeight: 21 * gConfig.sizeRate
                checkWidth: 21 * gConfig.sizeRate
            }
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Continuous Send")
                font.pixelSize: 12 * gConfig.sizeRate
                color: gConfig.handTextColor
            }
            HandSpinBox {
                id: spinboxSend
                objectName: "spinboxSend"
                width: 95 * gConfig.sizeRate
                height: 28 * gConfig.sizeRate
                textSize: 16 * gConfig.sizeRate
                from: fingerPanel.minimumPeriod
                to: 1000
                value: 50
                stepSize: 10
            }
        }

        Row {
            id: row_send
            objectName: "row_send"
            property int sendcnt: 0
            height: 32 * gConfig.sizeRate
            spacing: height / 3
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 11 * gConfig.sizeRate

            HandButton {
                id: buttonSetting
                objectName: "buttonSetting"
                width: 43 * gConfig.sizeRate
                height: 32 * gConfig.sizeRate
                text: ""
                borderWidth: 1
                borderColor: isHold ? gConfig.handTittlLineColor : gConfig.handButtonBorderReleaseColor
                onClicked: isHold ? dialogHandSetting.aniopen() : dialogHandSetting.aniclose()

                Image {
                    anchors.fill: parent
                    fillMode: Image.Stretch
                    source: buttonSetting.isHold
                            ? (!gConfig.currentTheme ? "qrc:/imgs/More_Settings - Checked.svg"
                                                     : "qrc:/imgs/More_Settings - Checked_LightMode.svg")
                            : (!gConfig.currentTheme ? "qrc:/imgs/More_Settings - Not selected.svg"
                                                     : "qrc:/imgs/More_Settings - Not selected_LightMode.svg")
                    sourceSize.width: Math.round(width * 2)
                    sourceSize.height: Math.round(height * 2)
                }

                DialogHandSetting {
                    id: dialogHandSetting
                    objectName: "dialogHandSetting"
                    x: 0
                    y: -height
                    width: 0
                    height: 0
                    z: 10
                    sixFingerSettingsAvailable: !fingerPanel.canHand
                }
            }

            HandButtonGrey {
                id: buttonSend
                objectName: "buttonSend"
                width: 299 * gConfig.sizeRate + fingerPanel.correctWidth
                height: 32 * gConfig.sizeRate
                text: qsTr("Send")
                textSize: 12 * gConfig.sizeRate
                available: (sliderthumbup.checked || sliderthumbdown.checked || sliderindex.checked
                            || slidermid.checked || sliderring.checked || sliderlittle.checked)
                           && !(fingerPanel.canHand && fingerPanel.modeNeedsRs485) && fingerPanel.rowsCurrent
                onClicked: if (!timer_send.running) timer_send.start()

                MouseArea {
                    id: sendNoteArea
                    anchors.fill: parent
                    visible: fingerPanel.canHand && fingerPanel.modeNeedsRs485
                    hoverEnabled: true
                }
                ToolTip {
                    objectName: "sendNote"
                    visible: sendNoteArea.visible && sendNoteArea.containsMouse
                    text: fingerPanel.canNote
                }
            }
        }
    }

    Timer {
        id: timer_send
        objectName: "timer_send"
        repeat: true
        interval: dialogHandSetting.settingMode === 1 ? Math.trunc(spinboxSend.value)
                                                      : Math.trunc(6 * spinboxSend.value + 100)
        onTriggered: {
            var hand = RobotHand
            switch (dialogHandSetting.settingMode) {
            case 0:
                if (!timer_send_finger.running)
                    timer_send_finger.start()
                break
            case 1: {
                // The rows in the hand's finger slots (little first, thumb up fifth).
                var p = hand.slotsFromRows(Math.trunc(sliderthumbup.value), Math.trunc(sliderthumbdown.value),
                                           Math.trunc(sliderindex.value), Math.trunc(slidermid.value),
                                           Math.trunc(sliderring.value), Math.trunc(sliderlittle.value))
                hand.mulMoveFinger(p[0], p[1], p[2], p[3], p[4], p[5])
                break
            }
            case 2: {
                var a = fingerPanel.gridSlots(hand, dialogHandSetting.gridAccelerate)
                hand.mulSetAccelerate(a[0], a[1], a[2], a[3], a[4], a[5])
                break
            }
            case 3: {
                var s = fingerPanel.gridSlots(hand, dialogHandSetting.gridSpeed)
                hand.mulSetSpeed(s[0], s[1], s[2], s[3], s[4], s[5])
                break
            }
            case 4: {
                var t = fingerPanel.gridSlots(hand, dialogHandSetting.gridTorque)
                hand.mulSetTorque(t[0], t[1], t[2], t[3], t[4], t[5])
                break
            }
            }
            if (!checkbox_continous.checked)
                stop()
        }
    }

    Timer {
        id: timer_send_finger
        objectName: "timer_send_finger"
        property int myTime: 5000
        repeat: true
        interval: Math.trunc(spinboxSend.value)

        function move(row, finger) {
            if (row.checked)
                RobotHand.movFinger(finger, Math.trunc(dialogHandSetting.accelerateValue), Math.trunc(row.value),
                                    myTime, Math.trunc(dialogHandSetting.speedValue),
                                    Math.trunc(dialogHandSetting.torqueValue))
        }

        onTriggered: {
            row_send.sendcnt += 1
            switch (row_send.sendcnt) {
            case 1: move(sliderlittle, 1); break
            case 2: move(sliderring, 2); break
            case 3: move(slidermid, 3); break
            case 4: move(sliderindex, 4); break
            case 5: move(sliderthumbup, 5); break
            case 6: move(sliderthumbdown, 6); break
            default:
                row_send.sendcnt = 0
                stop()
            }
        }
    }
}
