import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtWebSockets
import "../components"
import "../components/basic"
import "../dialogs/robot"
import "robot"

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

    // The left joystick's velocity for a pointer at (px, py) in its round area of width w, with a
    // knob of kh high: {x, y} the linear velocity and {kx, ky} the knob's place in its row. Beyond
    // the radius the knob stays on the circle and the velocity keeps its direction.
    function leftStick(px, py, w, kw, kh) {
        var r = w / 2
        var ay = r - px
        var ax = 1.5 * kh - py
        var d = HumanHelp.disPoint(0, 0, ax, ay)
        if (d > r) {
            var len = Math.sqrt(ax * ax + ay * ay)
            ax = ax * r / len
            ay = ay * r / len
        }
        var nx = Math.max(-2, Math.min(2, ax * 2 * 0.01))
        var ny = Math.max(-1.5, Math.min(1.5, ay * 1.5 * 0.01))
        if (Math.abs(nx) < 0.15 && Math.abs(ny) < 0.15) {
            nx = 0
            ny = 0
        }
        return { x: nx, y: ny, kx: (w - kw) / 2 - ay, ky: -ax }
    }

    // The right joystick's turn for a pointer at (px, py): {z, kx, ky}; no dead zone, right of the
    // centre turns negative.
    function rightStick(px, py, w, kw, kh) {
        var r = w / 2
        var az = px - r
        var ay = 1.5 * kh - py
        var d = HumanHelp.disPoint(0, 0, az, ay)
        if (d > r) {
            var len = Math.sqrt(az * az + ay * ay)
            az = az * r / len
            ay = ay * r / len
        }
        var nz = -Math.max(-2, Math.min(2, az * 2 * 0.01))
        return { z: nz === 0 ? 0 : nz, kx: (w - kw) / 2 + az, ky: -ay }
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
                imgColor: page.connectState ? "green" : "red"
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
                                    onPositionChanged: function (mouse) {
                                        var s = page.leftStick(mouse.x, mouse.y, leftaera.width, btn_center1.width,
                                                               btn_center1.height)
                                        btn_center1.x = s.kx
                                        btn_center1.y = s.ky
                                        page.sendLogged(true, HumanHelp.sendControlMessage(s.x.toFixed(3), s.y.toFixed(3), 0))
                                    }
                                    onReleased: {
                                        btn_center1.x = (leftaera.width - btn_center1.width) / 2
                                        btn_center1.y = 0
                                        page.sendLogged(true, HumanHelp.sendControlMessage("0.000", "0.000", 0))
                                    }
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
                                            y: 0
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
                                    property bool holdFlag: false
                                    anchors.fill: parent
                                    minimumTouchPoints: 1
                                    maximumTouchPoints: 3
                                    mouseEnabled: true
                                    touchPoints: [
                                        TouchPoint { id: tp }
                                    ]
                                    onUpdated: {
                                        holdFlag = true
                                        var s = page.rightStick(tp.x, tp.y, element.width, btn_center.width,
                                                                btn_center.height)
                                        btn_center.x = s.kx
                                        btn_center.y = s.ky
                                        page.sendLogged(false, HumanHelp.sendControlMessage(0, 0, s.z.toFixed(3)))
                                    }
                                    onReleased: {
                                        btn_center.x = (element.width - btn_center.width) / 2
                                        btn_center.y = 0
                                        page.sendLogged(false, HumanHelp.sendControlMessage(0, 0, "0.000"))
                                        holdFlag = false
                                    }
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
                                            y: 0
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

            TextArea {
                id: debug_txtfield_l
                objectName: "debug_txtfield_l"
                width: (msgRow.width - 10) / 2
                height: msgRow.height - 5
                color: gConfig.armtitleTextColor
                textFormat: TextEdit.PlainText
                background: Rectangle {
                    color: "transparent"
                    border.width: 0
                }
            }
            Rectangle {
                width: 1
                height: msgRow.height - 10
                color: gConfig.robotSplit
            }
            TextArea {
                id: debug_txtfield
                objectName: "debug_txtfield"
                width: (msgRow.width - 10) / 2
                height: msgRow.height - 5
                color: gConfig.armtitleTextColor
                textFormat: TextEdit.PlainText
                background: Rectangle {
                    color: "transparent"
                    border.width: 0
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
