import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../components/basic"
import "../components/basic/hand"
import "../components/hand"
import "../dialogs/hand"
import "../UserDef"
import "../js/PromptDialog.js" as PromptDialog
import HandPageState 1.0

// The hand page: open and close a hand, gestures, the finger command panel, the per-finger
// state tiles or the position chart, the 3D hand and the debug dialog. A hand counts as open
// from its first answer until Close or until its link is lost (handState, from the link's signal).
CPage {
    id: page_hand

    readonly property int pageMargin: 12
    property int recChartHeight: Math.trunc(230 * gConfig.sizeRate)
    // Waiting for the first answer of a hand whose connect went out.
    readonly property bool connecting: handState.connecting
    // How long a hand may take to answer after an Open.
    property alias connectTimeoutMs: handState.connectTimeoutMs
    readonly property bool handOpen: handState.handOpen
    readonly property alias fingerPanel: fingerPanel
    readonly property alias handPos: handPos

    function warn(text) {
        PromptDialog.openPrompt(mainWindow, text, "warning")
    }
    function closeHand() {
        handState.closeHand()
    }
    // The rows then show what the gesture makes the hand take.
    function gesture(action) {
        RobotHand.execAction(action)
        var p = RobotHand.gestureRows(action)
        if (p.length === 6)
            fingerPanel.setPosition(p[0], p[1], p[2], p[3], p[4], p[5])
    }

    background: Rectangle { color: gConfig.handBackGroundColor }

    HandPageState {
        id: handState
        objectName: "handState"
        hand: RobotHand
        // Also on a lost link: the send stops first, so nothing of it reaches the next hand.
        onSigClosing: {
            fingerPanel.stopSending()
            fingerPanel.uncheckRows()
            dialogSearchHand.available = true
        }
        onSigLinkLost: page_hand.warn(qsTr("The hand stopped answering; it is closed"))
        onSigNoAnswer: page_hand.warn(qsTr("The hand does not answer; check the connection and its settings"))
        onSigFingerRows: function (rows) {
            fingerPanel.setPosition(rows[0], rows[1], rows[2], rows[3], rows[4], rows[5])
        }
    }

    Connections {
        target: RobotHand
        function onSigHandFingerStateDebug(fingerId, voltage, temperature, load, location) {
            var tile = [null, finger_panel1, finger_panel2, finger_panel3, finger_panel4, finger_panel5,
                        finger_panel6][Math.trunc(fingerId)]
            if (!tile)
                return
            tile.temValue = String(temperature)
            tile.posValue = String(location)
            // The voltage byte counts tenths of a volt, unsigned: 12.8 V and more stay positive.
            tile.volValue = String((((voltage % 256) + 256) % 256) / 10)
            tile.loadValue = String(load)
        }
        function onSigHandFingerPos(thumb1, thumb2, foreFinger, middleFinger, ringFinger, littleFinger) {
            handPos.thumb1Pos = thumb1
            handPos.thumb2Pos = thumb2
            handPos.foreFingerPos = foreFinger
            handPos.middleFingerPos = middleFinger
            handPos.ringFingerPos = ringFinger
            handPos.littleFingerPos = littleFinger
        }
    }

    Item {
        id: handPos
        objectName: "handPos"
        visible: false
        property int thumb1Pos: 0
        property int thumb2Pos: 0
        property int foreFingerPos: 0
        property int middleFingerPos: 0
        property int ringFingerPos: 0
        property int littleFingerPos: 0
    }

    DialogSearchHand {
        id: dialogSearchHand
        objectName: "dialogSearchHand"
        handObj: RobotHand
        onOpenClicked: {
            dialogSearchHand.close()
            handState.openStarted()
        }
    }

    DialogHandDebug {
        id: dialogHandDebug
        objectName: "dialogHandDebug"
        onClosed: debug_refresh_regular.stop()
    }

    Timer {
        id: debug_refresh_regular
        objectName: "debug_refresh_regular"
        interval: 500
        repeat: true
        onTriggered: if (!debug_load_regular.running) debug_load_regular.start()
    }
    Timer {
        id: debug_load_regular
        objectName: "debug_load_regular"
        interval: 50
        repeat: true
        onTriggered: {
            rowHead.count += 1
            var id = dialogHandDebug.fingerID
            switch (rowHead.count) {
            case 1: RobotHand.debugGetPos(id); break
            case 2: RobotHand.debugGetUnistall(id); break
            case 3: RobotHand.debugGetTorque(id); break
            case 4: RobotHand.debugGetCurrent(id); break
            case 5: RobotHand.debugGetWorkEnv(id); break
            default:
                rowHead.count = 0
                stop()
            }
        }
    }

    SplitView {
        id: splitView_main
        objectName: "splitView_main"
        width: parent.width - 2 * page_hand.pageMargin
        height: parent.height - 2 * page_hand.pageMargin
        anchors.left: parent.left
        anchors.leftMargin: page_hand.pageMargin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: page_hand.pageMargin
        orientation: Qt.Horizontal
        clip: true
        handle: Rectangle { implicitWidth: 6; opacity: 0 }

        SplitView {
            id: splitView_left
            objectName: "splitView_left"
            SplitView.fillWidth: true
            orientation: Qt.Vertical
            handle: Rectangle { implicitHeight: 4; opacity: 0 }

            Rectangle {
                id: rec_left_up
                objectName: "rec_left_up"
                SplitView.fillHeight: true
                color: "transparent"
                radius: 4

                property int prebtnHeight: Math.trunc(splitView_main.height * 5 / 8 / 14)
                property int prebtnWidth: Math.trunc(width / 7)

                // Folds an angle into 0..90 for the model: past 180 counts as straight.
                function correctPos(pos) {
                    pos = ((pos % 360) + 360) % 360
                    if (pos < 90)
                        return pos
                    if (pos > 180)
                        return 0
                    return 90
                }

                HandView {
                    id: node_3d
                    objectName: "node_3d"
                    property bool isOn: handState.handOpen
                    width: parent.width
                    height: parent.height
                    anchors.verticalCenter: parent.verticalCenter
                    isDrag: !dialogSearchHand.visible && !dialogHandDebug.visible
                    littlePos: rec_left_up.correctPos(isOn ? handPos.littleFingerPos : fingerPanel.littleRow.value)
                    ringPos: rec_left_up.correctPos(isOn ? handPos.ringFingerPos : fingerPanel.ringRow.value)
                    midPos: rec_left_up.correctPos(isOn ? handPos.middleFingerPos : fingerPanel.middleRow.value)
                    indexPos: rec_left_up.correctPos(isOn ? handPos.foreFingerPos : fingerPanel.indexRow.value)
                    thumbdownPos: rec_left_up.correctPos(isOn ? handPos.thumb1Pos : fingerPanel.thumbDownRow.value)
                    thumbupPos: rec_left_up.correctPos(isOn ? handPos.thumb2Pos : fingerPanel.thumbUpRow.value) * 4 / 9
                }

                Row {
                    id: rowHead
                    objectName: "rowHead"
                    property int count: 0
                    height: rec_left_up.prebtnHeight
                    spacing: 10

                    HandButton {
                        id: btn_search
                        objectName: "btn_search"
                        visible: !handState.handOpen
                        available: !handState.connecting
                        width: rec_left_up.prebtnWidth
                        height: rec_left_up.prebtnHeight
                        text: qsTr("Search")
                        isImg: true
                        source: !gConfig.currentTheme ? "qrc:/imgs/search.svg" : "qrc:/imgs/search_LightMode.svg"
                        borderWidth: 1
                        borderColor: isSelect ? gConfig.handTittlLineColor : gConfig.handButtonBorderReleaseColor
                        onClicked: dialogSearchHand.open()
                    }
                    HandButton {
                        id: btn_close
                        objectName: "btn_close"
                        visible: !btn_search.visible
                        width: rec_left_up.prebtnWidth
                        height: rec_left_up.prebtnHeight
                        text: qsTr("Close")
                        borderWidth: 1
                        borderColor: isSelect ? gConfig.handTittlLineColor : gConfig.handButtonBorderReleaseColor
                        onClicked: page_hand.closeHand()
                    }
                    HandButton {
                        id: btn_debug
                        objectName: "btn_debug"
                        visible: dialogSearchHand.debugable
                        width: rec_left_up.prebtnWidth
                        height: rec_left_up.prebtnHeight
                        text: qsTr("Debug")
                        isImg: true
                        source: !gConfig.currentTheme ? "qrc:/imgs/debugging.svg" : "qrc:/imgs/debugging_LightMode.svg"
                        borderWidth: 1
                        borderColor: isSelect ? gConfig.handTittlLineColor : gConfig.handButtonBorderReleaseColor
                        onClicked: {
                            dialogHandDebug.open()
                            debug_refresh_regular.start()
                        }
                        onVisibleChanged: {
                            recSwitch_leftdown.index = visible ? 0 : 1
                            recSwitch_leftdown.visible = visible
                        }
                    }
                }

                Column {
                    id: column_actionBtn
                    objectName: "column_actionBtn"
                    width: rec_left_up.prebtnWidth
                    spacing: 20
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter

                    Repeater {
                        model: [
                            { text: qsTr("StretchMove"), action: 1 },
                            { text: qsTr("GripMove"), action: 2 },
                            { text: qsTr("ForeMove"), action: 3 },
                            { text: qsTr("MiddleMove"), action: 4 },
                            { text: qsTr("RingMove"), action: 5 },
                            { text: qsTr("LittleMove"), action: 6 },
                            { text: qsTr("OKMove"), action: 7 }
                        ]
                        HandButton {
                            objectName: "gesture" + modelData.action
                            width: column_actionBtn.width
                            height: rec_left_up.prebtnHeight
                            text: modelData.text
                            borderWidth: 1
                            borderColor: isSelect ? gConfig.handTittlLineColor : gConfig.handButtonBorderReleaseColor
                            onClicked: page_hand.gesture(modelData.action)
                        }
                    }
                }

                HandButton {
                    id: btnHide
                    objectName: "btnHide"
                    visible: !btnAppear.visible
                    width: 1.3 * rec_left_up.prebtnHeight
                    height: width
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    text: ""
                    isImg: true
                    source: !gConfig.currentTheme ? "qrc:/imgs/mapping-shrink.svg" : "qrc:/imgs/mapping-shrink_LightMode.svg"
                    borderWidth: 1
                    borderColor: isSelect ? gConfig.handTittlLineColor : gConfig.handButtonBorderReleaseColor
                    onClicked: {
                        rec_left_down.prefHeight = 0
                        recSwitch_leftdown.visible = false
                        btnAppear.visible = true
                    }
                }
                HandButton {
                    id: btnAppear
                    objectName: "btnAppear"
                    visible: false
                    width: 1.3 * rec_left_up.prebtnHeight
                    height: width
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    text: ""
                    isImg: true
                    source: !gConfig.currentTheme ? "qrc:/imgs/mapping-unfold.svg" : "qrc:/imgs/mapping-unfold_LightMode.svg"
                    borderWidth: 1
                    borderColor: isSelect ? gConfig.handTittlLineColor : gConfig.handButtonBorderReleaseColor
                    onClicked: {
                        rec_left_down.prefHeight = page_hand.recChartHeight
                        recSwitch_leftdown.visible = btn_debug.visible
                        btnAppear.visible = false
                    }
                }

                HandSwitch {
                    id: recSwitch_leftdown
                    objectName: "recSwitch_leftdown"
                    width: 1.3 * rec_left_up.prebtnWidth
                    height: 1.3 * rec_left_up.prebtnHeight
                    anchors.left: btnHide.visible ? btnHide.right : btnAppear.right
                    anchors.leftMargin: 10
                    anchors.verticalCenter: btnHide.visible ? btnHide.verticalCenter : btnAppear.verticalCenter
                    textSize: 12 * gConfig.sizeRate
                    edgeWidth: 1
                    border.width: 1
                    border.color: gConfig.handButtonBorderReleaseColor
                    // A binding, so that a language change sets the captions again.
                    readonly property var captions: [qsTr("Status"), qsTr("Draw")]
                    function showCaptions() {
                        setText(0, captions[0])
                        setText(1, captions[1])
                    }
                    onCaptionsChanged: showCaptions()
                    Component.onCompleted: showCaptions()
                    onIndexChanged: stackLayout.currentIndex = index
                }
            }

            Rectangle {
                id: rec_left_down
                objectName: "rec_left_down"
                property real prefHeight: page_hand.recChartHeight
                SplitView.preferredHeight: prefHeight
                SplitView.maximumHeight: page_hand.recChartHeight
                color: gConfig.handSplitviewColor
                radius: 4
                clip: true
                Behavior on prefHeight { NumberAnimation { duration: 400; easing.type: Easing.Linear } }

                StackLayout {
                    id: stackLayout
                    objectName: "stackLayout"
                    anchors.fill: parent
                    currentIndex: 0

                    Item {
                        id: rec_tittledata
                        objectName: "rec_tittledata"
                        property int query_id: 0

                        Timer {
                            id: timer_query
                            objectName: "timer_query"
                            interval: 200
                            repeat: true
                            onTriggered: {
                                RobotHand.debugGetState((rec_tittledata.query_id % 6) + 1)
                                rec_tittledata.query_id += 1
                            }
                        }

                        Rectangle {
                            id: rec_left_down_data
                            width: parent.width
                            height: parent.height - rec_left_down_datatittle.height
                            anchors.bottom: parent.bottom
                            color: gConfig.handSplitviewColor
                            Row {
                                height: parent.height
                                spacing: 10
                                anchors.horizontalCenter: parent.horizontalCenter
                                HandMainWindowData { id: finger_panel5; objectName: "finger_panel5"; textTitle: qsTr("Thumb up") }
                                HandMainWindowData { id: finger_panel6; objectName: "finger_panel6"; textTitle: qsTr("Thumb down") }
                                HandMainWindowData { id: finger_panel4; objectName: "finger_panel4"; textTitle: qsTr("Index finger") }
                                HandMainWindowData { id: finger_panel3; objectName: "finger_panel3"; textTitle: qsTr("Middle finger") }
                                HandMainWindowData { id: finger_panel2; objectName: "finger_panel2"; textTitle: qsTr("Ring finger") }
                                HandMainWindowData { id: finger_panel1; objectName: "finger_panel1"; textTitle: qsTr("Little finger") }
                            }
                        }

                        Rectangle {
                            id: rec_left_down_datatittle
                            width: parent.width
                            height: 32 * gConfig.sizeRate + 20
                            color: gConfig.handOperationBackground
                            HandButtonGrey {
                                id: btnStartCheck
                                objectName: "btnStartCheck"
                                x: 10
                                anchors.verticalCenter: parent.verticalCenter
                                width: rec_left_up.prebtnWidth
                                height: rec_left_up.prebtnHeight
                                textSize: 12 * gConfig.sizeRate
                                text: isHold ? qsTr("Stop querying") : qsTr("Start querying")
                                borderColor: isHold ? gConfig.handTittlLineColor : gConfig.handButtonBorderReleaseColor
                                backgroundReleaseColor: isHold ? gConfig.handButtonBackgroundPressColor2
                                                               : (gConfig.currentTheme === 0 ? gConfig.handButtonBackgroundPressColor
                                                                                             : gConfig.handButtonBackgroundReleaseColor)
                                backgroundPressColor: backgroundReleaseColor
                                onClicked: isHold ? timer_query.start() : timer_query.stop()
                            }
                        }
                    }

                    Item {
                        id: rec_tittlechart
                        objectName: "rec_tittlechart"

                        Timer {
                            id: timer_draw
                            objectName: "timer_draw"
                            interval: 100
                            repeat: true
                            onTriggered: chartView_fingers.addValue(handPos.thumb1Pos, handPos.thumb2Pos,
                                                                    handPos.foreFingerPos, handPos.middleFingerPos,
                                                                    handPos.ringFingerPos, handPos.littleFingerPos)
                        }
                        Timer {
                            id: timer_updataPos
                            objectName: "timer_updataPos"
                            interval: 100
                            repeat: true
                            onTriggered: RobotHand.getHandPos()
                        }

                        Rectangle {
                            id: rec_left_down_chart
                            width: parent.width
                            height: parent.height - rec_left_down_tittle.height + 20
                            anchors.bottom: parent.bottom
                            color: gConfig.handSplitviewColor
                            HandChartView {
                                id: chartView_fingers
                                objectName: "chartView_fingers"
                                width: parent.width
                                height: parent.height + 20
                                backgroundColor: "transparent"
                                axisMin: -10
                                axisMax: 120
                                axisYVisible: true
                                axisXVisible: checkbox_grid.checked
                                lineName_Stretch: qsTr("ThumbUp")
                                lineName_Grip: qsTr("ThumbDown")
                                lineName_Fore: qsTr("IndexFinger")
                                lineName_Middle: qsTr("MiddleFinger")
                                lineName_Ring: qsTr("RingFinger")
                                lineName_Little: qsTr("LittleFinger")
                                lineColor_Stretch: gConfig.handChartThumbUpColor
                                lineColor_Grip: gConfig.handChartThumbDownColor
                                lineColor_Fore: gConfig.handChartIndexColor
                                lineColor_Middle: gConfig.handChartMiddleColor
                                lineColor_Ring: gConfig.handChartRingColor
                                lineColor_Little: gConfig.handChartLittleColor
                            }
                        }

                        Rectangle {
                            id: rec_left_down_tittle
                            width: parent.width
                            height: 32 * gConfig.sizeRate + 20
                            color: gConfig.handOperationBackground
                            Row {
                                x: 10
                                height: rec_left_up.prebtnHeight
                                spacing: 10
                                anchors.verticalCenter: parent.verticalCenter
                                HandButtonGrey {
                                    id: btnStartdraw
                                    objectName: "btnStartdraw"
                                    width: rec_left_up.prebtnWidth
                                    height: rec_left_up.prebtnHeight
                                    textSize: 12 * gConfig.sizeRate
                                    text: isHold ? qsTr("Stop drawing") : qsTr("Start drawing")
                                    borderColor: isHold ? gConfig.handTittlLineColor : gConfig.handButtonBorderReleaseColor
                                    backgroundReleaseColor: isHold ? gConfig.handButtonBackgroundPressColor2
                                                                   : (gConfig.currentTheme === 0 ? gConfig.handButtonBackgroundPressColor
                                                                                                 : gConfig.handButtonBackgroundReleaseColor)
                                    backgroundPressColor: backgroundReleaseColor
                                    onClicked: {
                                        if (isHold) {
                                            timer_draw.start()
                                            timer_updataPos.start()
                                        } else {
                                            timer_draw.stop()
                                            timer_updataPos.stop()
                                        }
                                    }
                                }
                                HandButtonGrey {
                                    objectName: "btnClear"
                                    width: rec_left_up.prebtnWidth
                                    height: rec_left_up.prebtnHeight
                                    textSize: 12 * gConfig.sizeRate
                                    text: qsTr("Clear")
                                    textColor: gConfig.contentRedTextColor
                                    onClicked: chartView_fingers.clearData()
                                }
                            }
                            HandCheckBox {
                                id: checkbox_grid
                                objectName: "checkbox_grid"
                                anchors.right: parent.right
                                anchors.rightMargin: 20
                                anchors.verticalCenter: parent.verticalCenter
                                isCircle: true
                                text: qsTr("grid")
                                textSize: 13 * gConfig.sizeRate
                                checkHeight: 22 * gConfig.sizeRate
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            id: rec_right
            objectName: "rec_right"
            SplitView.preferredWidth: 387 * gConfig.sizeRate
            SplitView.minimumWidth: 283 * gConfig.sizeRate
            SplitView.maximumWidth: 387 * gConfig.sizeRate
            color: gConfig.handSplitviewColor
            radius: 4
            clip: true

            HandFingerCommandPanel {
                id: fingerPanel
                objectName: "fingerPanel"
                anchors.fill: parent
                canHand: handState.handOpen && !dialogSearchHand.debugable
                rowsCurrent: !(handState.handOpen || handState.connecting) || handState.rowsKnown
            }
        }
    }
}
