import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtWebSockets
import "../components"
import "../components/basic"
import "../dialogs/robot"
import "robot"
import HumanJoystick 1.0

// The humanoid's control panel over its 3D view: emergency stop, three mode buttons, two
// joysticks, the link button and two log panes. Every command goes out over the page's socket.
CPage {
    id: page

    property bool connectState: false
    property int rowCount_l: 0
    property int rowCount_r: 0
    // The last texts of each pane, oldest first.
    property var linesLeft: []
    property var linesRight: []
    readonly property int logLines: 6

    signal urlChangedSig(var urlstring)

    // The link message toast; the humanoid page's sigwebmsg on this panel lands here.
    function showToast(msg, warn) {
        tipconnect.warn = warn
        tipconnect.handTxt = msg
        tipconnect.visible = true
    }

    // Keeps the last six texts of a pane, the new one included.
    function logText(left, text) {
        var lines = (left ? linesLeft : linesRight).slice()
        lines.push(text)
        if (lines.length > logLines)
            lines.splice(0, lines.length - logLines)
        if (left) {
            linesLeft = lines
            rowCount_l = lines.length
            debug_txtfield_l.text = lines.join("\n")
        } else {
            linesRight = lines
            rowCount_r = lines.length
            debug_txtfield.text = lines.join("\n")
        }
    }

    // Logs and sends one command text. A text the socket cannot take is reported rather than lost
    // quietly: the socket would refuse it anyway, and during a search nobody would hear of it.
    function sendLogged(left, text) {
        logText(left, text)
        if (socket.status !== WebSocket.Open) {
            showToast(qsTr("未连接，指令未发送"), true)
            return false
        }
        socket.sendTextMessage(text)
        return true
    }

    // Ends a joystick's drag: a running one centres its knob and sends its zero text, logged in
    // the stick's own pane.
    function endDrag(stick) {
        var text = stick.end()
        if (text !== "" && sendLogged(stick === leftStick, text))
            stick.zeroDelivered()
    }
    // The robot was sent zero on a new link: no knob stays off its rest.
    function zeroDelivered() {
        leftStick.zeroDelivered()
        rightStick.zeroDelivered()
    }
    function endDrags() {
        endDrag(leftStick)
        endDrag(rightStick)
    }
    // Whether an area's point (x, y) lies inside the window: a pointer that leaves the window
    // ends the drag.
    function insideWindow(area, x, y) {
        var w = area.Window.window
        if (!w)
            return true
        var p = area.mapToItem(null, x, y)
        return p.x >= 0 && p.y >= 0 && p.x < w.width && p.y < w.height
    }
    function stickMoved(stick, area, x, y, left) {
        var text = stick.move(x, y, insideWindow(area, x, y))
        // A pointer that left the window ended the drag with the zero text.
        if (text !== "" && sendLogged(left, text) && !stick.active)
            stick.zeroDelivered()
    }

    width: 1280
    height: 800
    spacing: 5
    topPadding: 15
    bottomPadding: 15
    Material.theme: Material.Dark
    Material.accent: Material.Blue

    background: Rectangle {
        color: gConfig.armBackgroundColor
    }

    HumanJoystick {
        id: leftStick
        size: leftaera.width
        knobWidth: btn_center1.width
        knobHeight: btn_center1.height
    }
    HumanJoystick {
        id: rightStick
        turn: true
        size: element.width
        knobWidth: btn_center.width
        knobHeight: btn_center.height
    }
    // Focus lost, the window or the page hidden: no drag outlives them.
    onVisibleChanged: if (!visible) page.endDrags()
    Connections {
        target: page.Window.window
        function onActiveChanged() { if (!page.Window.window.active) page.endDrags() }
        function onVisibleChanged() { if (!page.Window.window.visible) page.endDrags() }
        function onVisibilityChanged() { if (page.Window.window.visibility === Window.Minimized) page.endDrags() }
    }


    Connections {
        target: GamepadListener
        function onSendJMSG(json) { page.sendLogged(true, json) }
        function onSendRJMSG(json) { page.sendLogged(false, json) }
        function onSendSubscribeMessage(json) {
            if (socket.status === WebSocket.Open)
                socket.sendTextMessage(json)
        }
        function onSendRecMsg(jsonString) {
            var obj
            try {
                obj = JSON.parse(jsonString)
            } catch (e) {
                return
            }
            // Only a complete joint report poses the model; the base pose has no joint fields.
            var names = ["leg_l1_joint", "leg_l2_joint", "leg_l3_joint", "leg_l4_joint", "leg_l5_joint",
                         "leg_l6_joint", "leg_r1_joint", "leg_r2_joint", "leg_r3_joint", "leg_r4_joint",
                         "leg_r5_joint", "leg_r6_joint", "l_arm_joint1", "l_arm_joint2", "r_arm_joint1",
                         "r_arm_joint2"]
            if (obj === null || typeof obj !== "object")
                return
            for (var i = 0; i < names.length; ++i) {
                if (typeof obj[names[i]] !== "number" || !isFinite(obj[names[i]]))
                    return
            }
            human.llrotation1 = obj.leg_l1_joint
            human.llrotation2 = obj.leg_l2_joint
            human.llrotation3 = obj.leg_l3_joint
            human.llrotation4 = obj.leg_l4_joint
            human.llrotation5 = obj.leg_l5_joint
            human.llrotation6 = obj.leg_l6_joint
            human.rlrotation1 = obj.leg_r1_joint
            human.rlrotation2 = obj.leg_r2_joint
            human.rlrotation3 = obj.leg_r3_joint
            human.rlrotation4 = obj.leg_r4_joint
            human.rlrotation5 = obj.leg_r5_joint
            human.rlrotation6 = obj.leg_r6_joint
            human.larotation1 = obj.l_arm_joint1
            human.larotation2 = obj.l_arm_joint2
            human.rarotation1 = obj.r_arm_joint1
            human.rarotation2 = obj.r_arm_joint2
            page.logText(false, jsonString)
        }
    }

    DialogWarning {
        id: tipconnect
        objectName: "tipconnect"
        visible: false
        width: 800
        height: 40
    }

    Column {
        id: col_all
        width: page.availableWidth
        height: page.availableHeight - 2 * page.topPadding
        leftPadding: 5
        spacing: 12

        Row {
            id: toprow
            width: col_all.width - 5
            height: 50
            padding: 10
            spacing: 5

            ConnectBtn {
                id: urlbtn
                objectName: "urlbtn"
                width: 0.09 * page.width
                height: toprow.height - 2 * toprow.padding
                imgVisible: true
                imgColor: page.connectState ? gConfig.linkGoodTextColor : gConfig.linkBadTextColor
                imgSource: gConfig.darkMode ? "qrc:/icons/robot/dark/url.png" : "qrc:/icons/robot/light/url.png"
                txt: qsTr("URL设置")
                borcolor: gConfig.borderDefaultColor
                bradius: 57
                onClicked: dia_url.visible = true
            }
        }
        Item {
            width: 5
            height: rect_msg.height
            visible: !rect_msg.visible
        }
        Rectangle {
            id: rq
            width: col_all.width - 5
            height: col_all.height
            color: "transparent"

            PageHuman {
                id: human
                objectName: "human"
                readonly property int pageMargin: 10
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                anchors.topMargin: 5
                anchors.bottomMargin: 10
                width: 0.8 * rq.width
                height: 451 * gConfig.sizeRate

                Column {
                    width: human.width
                    height: human.height

                    Row {
                        id: stopRow
                        leftPadding: 45 * gConfig.sizeRate
                        rightPadding: 45 * gConfig.sizeRate
                        topPadding: 10
                        width: human.width
                        height: 40 * gConfig.sizeRate
                        Item {
                            width: stopRow.width - stopRow.leftPadding - stopRow.rightPadding - stop_btn.width
                            height: 1
                        }
                        PPbtn {
                            id: stop_btn
                            objectName: "stop_btn"
                            height: start_btn.height + 20
                            width: height
                            // Usable whenever the link is open, whoever started control.
                            enabled: socket.status === WebSocket.Open
                            onClicked: page.sendLogged(true, HumanHelp.sendEmergency_stop())
                        }
                    }
                    Item {
                        width: 1
                        height: 150 * gConfig.sizeRate
                    }
                    Row {
                        id: modeRow
                        leftPadding: 45 * gConfig.sizeRate
                        rightPadding: 45 * gConfig.sizeRate
                        width: human.width
                        height: 0.233 * imcri.height
                        spacing: 10 * gConfig.sizeRate
                        ImgBtn {
                            id: start_btn
                            objectName: "start_btn"
                            height: 0.233 * imcri.height + 20
                            width: height
                            pngsource: down ? gConfig.robotStart : gConfig.robotPStart
                            onClicked: page.sendLogged(true, HumanHelp.sendStartControl())
                        }
                        Item {
                            width: modeRow.width - modeRow.leftPadding - modeRow.rightPadding - 3 * start_btn.width
                                   - 4 * modeRow.spacing - 50
                            height: 1
                        }
                        ImgBtn {
                            id: walk_btn
                            objectName: "walk_btn"
                            y: -20 * gConfig.sizeRate
                            height: start_btn.height
                            width: height
                            pngsource: down ? gConfig.robotWalk : gConfig.robotPWalk
                            onClicked: page.sendLogged(true, HumanHelp.sendWalk_mode())
                        }
                        Item {
                            width: 50
                            height: 1
                        }
                        ImgBtn {
                            id: straight_btn
                            objectName: "straight_btn"
                            height: start_btn.height
                            width: height
                            pngsource: down ? gConfig.robotStraight : gConfig.robotPStraight
                            onClicked: page.sendLogged(true, HumanHelp.sendSwitch_mode())
                        }
                    }
                    Item {
                        width: 1
                        height: 30 * gConfig.sizeRate
                    }
                    Row {
                        id: row_center
                        leftPadding: 102
                        rightPadding: 102
                        width: human.width
                        height: 200 * gConfig.sizeRate

                        Image {
                            id: imcri
                            objectName: "imcri"
                            property int moveBtnheight: Math.trunc(imcri.width / 2.2 - 20)
                            property int moveBtnwidth: Math.trunc(imcri.width / 2.2 - 20)
                            width: 200 * gConfig.sizeRate
                            height: width
                            source: gConfig.robotBackpng
                            fillMode: Image.Stretch

                            Rectangle {
                                id: leftaera
                                objectName: "leftaera"
                                width: imcri.width
                                height: imcri.width
                                radius: 500
                                color: "transparent"

                                MouseArea {
                                    id: mouse_left
                                    objectName: "mouse_left"
                                    anchors.fill: parent
                                    // The camera's drag handler would take the drag over.
                                    preventStealing: true
                                    onPressed: leftStick.press()
                                    onPositionChanged: function (mouse) {
                                        page.stickMoved(leftStick, mouse_left, mouse.x, mouse.y, true)
                                    }
                                    onReleased: page.endDrag(leftStick)
                                    onCanceled: page.endDrag(leftStick)
                                }
                                Column {
                                    width: leftaera.width
                                    height: leftaera.height
                                    padding: 2
                                    spacing: 5
                                    Row {
                                        width: leftaera.width
                                        height: leftaera.height / 3
                                    }
                                    Row {
                                        width: leftaera.width
                                        height: leftaera.height / 3
                                        leftPadding: (leftaera.width - btn_center1.width) / 2
                                        Image {
                                            id: btn_center1
                                            objectName: "btn_center1"
                                            x: leftStick.knobX
                                            y: leftStick.knobY
                                            width: imcri.moveBtnwidth
                                            height: imcri.moveBtnheight
                                            source: gConfig.robotMovepng
                                            fillMode: Image.PreserveAspectFit
                                        }
                                    }
                                }
                            }
                        }
                        Item {
                            width: row_center.width - 2 * imcri.width - 2 * 102
                            height: 200 * gConfig.sizeRate
                        }
                        Image {
                            id: imc
                            objectName: "imc"
                            property int moveBtnheight: Math.trunc(imcri.width / 2.2 - 20)
                            property int moveBtnwidth: Math.trunc(imcri.width / 2.2 - 20)
                            width: imcri.width
                            height: width
                            source: gConfig.robotBackpng
                            fillMode: Image.Stretch

                            Rectangle {
                                id: element
                                objectName: "element"
                                width: imc.width
                                height: imc.width
                                radius: 500
                                color: "transparent"

                                MultiPointTouchArea {
                                    id: mouseright
                                    objectName: "mouseright"
                                    readonly property bool holdFlag: rightStick.held
                                    anchors.fill: parent
                                    minimumTouchPoints: 1
                                    maximumTouchPoints: 3
                                    mouseEnabled: true
                                    touchPoints: [
                                        TouchPoint { id: tp }
                                    ]
                                    // The camera's drag handler would take the drag over and
                                    // leave this area without its release.
                                    onGestureStarted: function (gesture) { gesture.grab() }
                                    onPressed: rightStick.press()
                                    onUpdated: page.stickMoved(rightStick, mouseright, tp.x, tp.y, false)
                                    onReleased: page.endDrag(rightStick)
                                    onCanceled: page.endDrag(rightStick)
                                }
                                Column {
                                    width: element.width
                                    height: element.height
                                    padding: 2
                                    spacing: 5
                                    Row {
                                        width: element.width
                                        height: element.height / 3
                                    }
                                    Row {
                                        width: element.width
                                        height: element.height / 3
                                        leftPadding: (element.width - btn_center.width) / 2
                                        Image {
                                            id: btn_center
                                            objectName: "btn_center"
                                            x: rightStick.knobX
                                            y: rightStick.knobY
                                            width: imc.moveBtnwidth
                                            height: imc.moveBtnheight
                                            source: gConfig.robotMovepng
                                            fillMode: Image.PreserveAspectFit
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
        Item {
            width: 5
            height: Math.max(0, col_all.height - toprow.height - human.height - rect_msg.height - btn_min.height - 6 * 12)
        }
    }

    Button {
        id: btn_min
        objectName: "btn_min"
        anchors.bottom: rect_msg.top
        anchors.bottomMargin: 5
        anchors.left: parent.left
        anchors.leftMargin: 5
        width: 43 * gConfig.sizeRate
        height: width
        padding: 0
        background: Item {}
        contentItem: Image {
            width: btn_min.height
            height: btn_min.height
            source: rect_msg.visible ? gConfig.robotmin : gConfig.robotExpand
        }
        onClicked: rect_msg.visible = !rect_msg.visible
    }

    Rectangle {
        id: rect_msg
        objectName: "rect_msg"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 0
        anchors.left: parent.left
        anchors.leftMargin: 5
        width: parent.width - 10
        height: visible ? 96 : 0
        radius: 5
        color: gConfig.robotback
        border.width: 1
        border.color: gConfig.robotrectcolor

        Row {
            id: msgRow
            width: rect_msg.width
            height: rect_msg.height
            spacing: 5
            leftPadding: 5
            topPadding: 5

            // Scrolls: the newest text is kept in sight, the wheel reaches the older ones.
            ScrollView {
                width: (msgRow.width - 10) / 2
                height: msgRow.height - 5
                TextArea {
                    id: debug_txtfield_l
                    objectName: "debug_txtfield_l"
                    color: gConfig.armtitleTextColor
                    textFormat: TextEdit.PlainText
                    onTextChanged: cursorPosition = length
                    background: Rectangle {
                        color: "transparent"
                        border.width: 0
                    }
                }
            }
            Rectangle {
                width: 1
                height: msgRow.height - 10
                color: gConfig.robotSplit
            }
            // Scrolls: the newest text is kept in sight, the wheel reaches the older ones.
            ScrollView {
                width: (msgRow.width - 10) / 2
                height: msgRow.height - 5
                TextArea {
                    id: debug_txtfield
                    objectName: "debug_txtfield"
                    color: gConfig.armtitleTextColor
                    textFormat: TextEdit.PlainText
                    onTextChanged: cursorPosition = length
                    background: Rectangle {
                        color: "transparent"
                        border.width: 0
                    }
                }
            }
        }
    }

    DialogUrl {
        id: dia_url
        objectName: "dia_url"
        width: 0.33 * page.width
        height: 0.4 * page.height
    }
}
