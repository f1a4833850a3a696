import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import ArmHelp 1.0
import "../components"
import "../components/basic"
import "../dialogs"
import "../dialogs/arm"
import "../armNode"
import "../js/PromptDialog.js" as PromptDialog
import "../js/QmlLog.js" as QmlLog

// The robot-arm page: tracks on the left, the 3D arm with the status and motion controls in the
// middle, joint and Cartesian jog on the right. It talks to the arm only through RobotArm and
// shows what RobotArm has cached from the arm's reports.
CPage {
    id: page_arm

    property bool connectstate: false
    property string connectTip: qsTr("未连接")
    property string kgTXT: qsTr("一公斤")
    property double posStep: 1
    property double yprStep: 1
    property double jStep: 0.3
    property bool no_visible: true
    property bool jointState: false
    property bool importTrackState: false
    property bool slowState: true
    property int btnRepeatDelay: 200
    property int btninterval: 50

    // A refused step is reported once per burst of repeats, not twenty times a second.
    property double lastRefusalAt: 0

    signal addPointsig(string points)
    signal addJawsig(bool openstate)

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    Material.theme: Material.Dark
    Material.accent: Material.Green
    background: Rectangle { color: gConfig.armBackgroundColor }

    // Shown values: joint angles with two decimals, the tool pose with one, as numbers.
    function roundJoint(v) { return Number(Number(v).toFixed(2)) }
    function roundPos(v) { return Number(Number(v).toFixed(1)) }

    function changeJoint() {
        var rows = [jbtn_1, jbtn_2, jbtn_3, jbtn_4, jbtn_5, jbtn_6]
        var joints = [ArmHelp.J1, ArmHelp.J2, ArmHelp.J3, ArmHelp.J4, ArmHelp.J5, ArmHelp.J6]
        for (var i = 0; i < 6; ++i)
            rows[i].boxValue = roundJoint(RobotArm.getJointAngle(joints[i]))
    }
    function changePos() {
        lab_x.lab_mm = roundPos(RobotArm.getPosAngle(ArmHelp.X))
        lab_y.lab_mm = roundPos(RobotArm.getPosAngle(ArmHelp.Y))
        lab_z.lab_mm = roundPos(RobotArm.getPosAngle(ArmHelp.Z))
        lab_rx.lab_mm = roundPos(RobotArm.getPosAngle(ArmHelp.Roll))
        lab_ry.lab_mm = roundPos(RobotArm.getPosAngle(ArmHelp.Pitch))
        lab_rz.lab_mm = roundPos(RobotArm.getPosAngle(ArmHelp.Yaw))
    }
    function upTableJoint() {
        queue_page.val_j1 = jbtn_1.boxValue
        queue_page.val_j2 = jbtn_2.boxValue
        queue_page.val_j3 = jbtn_3.boxValue
        queue_page.val_j4 = jbtn_4.boxValue
        queue_page.val_j5 = jbtn_5.boxValue
        queue_page.val_j6 = jbtn_6.boxValue
    }
    function upTablePos() {
        queue_page.val_p1 = lab_x.lab_mm
        queue_page.val_p2 = lab_y.lab_mm
        queue_page.val_p3 = lab_z.lab_mm
        queue_page.val_p4 = lab_rx.lab_mm
        queue_page.val_p5 = lab_ry.lab_mm
        queue_page.val_p6 = lab_rz.lab_mm
    }
    function onDestroyed() {
        time_mainget.stop()
        connectstate = false
        RobotArm.disconnectArm()
    }

    // A step that would reach the arm as another number is not sent.
    function refuseStep(step) {
        var now = Date.now()
        if (now - lastRefusalAt > 1500)
            PromptDialog.openPrompt(mainWindow, qsTr("步长 %1 无法准确发送给机械臂，未发送").arg(step), "warning")
        lastRefusalAt = now
    }
    function jogJoint(code) {
        if (!RobotArm.jogStepTravels(jStep, 100)) {
            refuseStep(jStep)
            return
        }
        RobotArm.execMoveJoint(code, jStep)
    }
    function jogPos(code) {
        if (!RobotArm.jogStepTravels(posStep, 100) || !RobotArm.jogStepTravels(yprStep, 1000))
            refuseStep(RobotArm.jogStepTravels(posStep, 100) ? yprStep : posStep)
        else
            RobotArm.execMovePos(code, posStep, yprStep)
        changeJoint()
        upTableJoint()
    }

    // One link-up is reported twice; the load, the speed and the joint query go out once.
    function onLinkState(tcpstate) {
        console.log(QmlLog.category, "tcpstate:" + tcpstate)
        if (tcpstate === 0) {
            if (connectstate)
                return
            connectstate = true
            kgTXT = wifi_page.kgText(wifi_page.kgValue)
            connectTip = qsTr("连接成功") + wifi_page.kgValue
            RobotArm.setArm(wifi_page.kgValue, 0)
            RobotArm.execSetMoveSpeed(control_slider.value)
            RobotArm.execQueryJoint()
            changeJoint()
            changePos()
            upTablePos()
            upTableJoint()
            time_mainget.start()
        } else {
            connectstate = false
            connectTip = qsTr("未连接")
        }
    }

    // The local list is RobotArm.tracks, one row per track the arm reported under the arm's own
    // id; each report adds its row there, so a rebuild only logs what the list now holds.
    function rebuildLocalTracks() {
        var names = RobotArm.getImportTxts()
        for (var i = 0; i < names.length; ++i)
            console.log(QmlLog.category, "txtname:dragNamelist[i]:", names[i])
    }

    // The deletion that the open question asks for: a drag slot, one local track (by the id its
    // row was built with) or everything.
    property var pendingDeletion: null

    function askDelete(trackId, text, action) {
        pagedel_track.track_id = trackId
        pagedel_track.dia_txt = text
        pendingDeletion = action
        pagedel_track.visible = true
    }
    // The track with the arm's id goes on the arm and from the list, which closes the gap as the
    // arm does; the id is chosen again at the answer, as another row may have played meanwhile.
    function deleteLocalTrack(localid, name) {
        if (RobotArm.deleteLocalTrack(localid) !== 0)
            PromptDialog.openPrompt(mainWindow, qsTr("轨迹 %1 未删除：机械臂未连接或轨迹已不在列表中").arg(name), "warning")
    }
    // The arm deletes every track; the list empties with it.
    function deleteAllTracks() {
        RobotArm.trackDelete(4)
    }

    Timer {
        id: time_mainget
        objectName: "time_mainget"
        interval: 500
        repeat: true
        running: true
        onTriggered: {
            if (!page_arm.connectstate)
                return
            page_arm.changeJoint()
            page_arm.changePos()
            page_arm.upTableJoint()
            page_arm.upTablePos()
        }
    }

    Connections {
        target: RobotArm
        function onSigTcpState(tcpstate) { page_arm.onLinkState(tcpstate) }
        function onSigTxtChanged() {
            console.log(QmlLog.category, "导入轨迹", RobotArm.getImportTxts())
            page_arm.rebuildLocalTracks()
        }
        function onSigTrackEnd() { console.log(QmlLog.category, "onSigTrackEnd") }
        function onSigConnectFailed(address, tcpstate) {
            PromptDialog.openPrompt(mainWindow, qsTr("未能连接机械臂 %1:%2").arg(address).arg(RobotArm.armPort()), "warning")
        }
    }

    Component.onDestruction: onDestroyed()

    DialogClear {
        id: pagedel_track
        objectName: "pagedel_track"
        width: parent ? parent.height * 0.44 : 420
        dia_txt: qsTr("确定删除") + track_id + qsTr(".txt的轨迹 吗")
        onClearSig: {
            var action = page_arm.pendingDeletion
            page_arm.pendingDeletion = null
            if (action)
                action()
        }
    }

    // On the window overlay: x and y are window coordinates. The page jogs by the step the panel
    // shows from the start, not by a step of its own until the first change.
    DialogStepRpy {
        id: step_page_p
        objectName: "step_page_p"
        visible: false
        x: Overlay.overlay ? Overlay.overlay.width - width - para_column.leftPadding : 0
        y: 0.88 * poscolumn.height
        width: rect_parameter.width + para_column.leftPadding + 0.8 * jcolumn.padding
        height: 200
        onXyzStepChanged: page_arm.posStep = xyzStep
        Component.onCompleted: page_arm.posStep = xyzStep
    }

    DialogImport {
        id: page_import
        objectName: "page_import"
        visible: false
        x: Math.round((page_arm.width - width) / 2)
        y: Math.round((page_arm.height - height) / 2)
        width: page_arm.height * 0.5
        height: page_arm.height * 0.6
        // One arm track has one row: a track the list holds already is not added again.
        onTrackIDSig: function (chooseIndex, txtname) {
            if (!RobotArm.tracks.addTrack(chooseIndex, txtname))
                console.log(QmlLog.category, "trackIDSig: track", chooseIndex, txtname, "is listed already")
        }
    }

    DialogJaw {
        id: page_jaw
        objectName: "page_jaw"
        width: 350
        height: 200
    }

    Row {
        id: row_all
        objectName: "row_all"
        width: page_arm.width
        height: page_arm.height
        spacing: 10
        padding: 5

        // Track panel.
        Column {
            id: left
            width: page_arm.width * 0.236
            height: rect_3d.height
            spacing: 5

            RectModule {
                id: rect_left
                rectTxt: qsTr("轨迹记录")

                Column {
                    id: leftInner
                    anchors.fill: parent
                    topPadding: 43
                    leftPadding: 5

                    Rectangle {
                        id: rect_p_track
                        x: leftInner.width * 0.08 - 5
                        width: leftInner.width * 0.8
                        height: leftInner.height * 0.08
                        color: gConfig.armTabColor
                        radius: 85
                        Row {
                            id: trackTabs
                            anchors.fill: parent
                            spacing: 5
                            topPadding: 3
                            leftPadding: 10
                            TabButtonArm {
                                objectName: "tab_dragTrack"
                                width: trackTabs.width / 2 - 15
                                height: trackTabs.height - 4
                                caption: qsTr("拖动轨迹")
                                selected: !page_arm.importTrackState
                                onClicked: page_arm.importTrackState = false
                            }
                            TabButtonArm {
                                objectName: "tab_importTrack"
                                width: trackTabs.width / 2 - 15
                                height: trackTabs.height - 4
                                caption: qsTr("导入轨迹")
                                selected: page_arm.importTrackState
                                onClicked: page_arm.importTrackState = true
                            }
                        }
                    }

                    Column {
                        id: trackGroups
                        // Delegates read this instead of left.height: inside them "left" is their own anchor line.
                        readonly property real groupHeight: left.height / 10
                        visible: !page_arm.importTrackState
                        width: leftInner.width - 15
                        height: leftInner.height - rect_p_track.height - 43
                        topPadding: 5
                        leftPadding: 20
                        spacing: 15

                        Repeater {
                            model: 3
                            Column {
                                spacing: trackGroups.spacing
                                GroupCheckbox {
                                    id: group
                                    objectName: "gcheck_track" + (index + 1)
                                    width: trackGroups.width * 0.9
                                    height: trackGroups.groupHeight
                                    rectNum: index + 1
                                    titletxt: [qsTr("轨迹1"), qsTr("轨迹2"), qsTr("轨迹3")][index]
                                    onSigPlay: RobotArm.trackStart(rectNum)
                                    onSigSave: RobotArm.trackSave(rectNum)
                                    onSigDrag: {
                                        console.log(QmlLog.category, "drag_state:" + drag_state)
                                        RobotArm.trackStateChange(drag_state ? 0 : 1, rectNum)
                                    }
                                    onSigDelete: {
                                        var n = rectNum
                                        page_arm.askDelete(n, qsTr("确定删除 '") + n + qsTr(".txt' 的轨迹 吗"),
                                                           function () { RobotArm.trackDelete(n) })
                                    }
                                }
                                Rectangle {
                                    width: trackGroups.width * 0.9
                                    height: 1
                                    color: gConfig.armLineColor
                                }
                            }
                        }
                    }

                    Column {
                        id: leftbehind_column
                        visible: page_arm.importTrackState
                        width: leftInner.width
                        height: jcolumn.height
                        topPadding: 5
                        leftPadding: 20
                        spacing: 5

                        ListView {
                            id: listView_local
                            objectName: "listView_local"
                            spacing: 5
                            width: leftbehind_column.width
                            height: leftbehind_column.height - trackimport_rect.height - 5 - 5
                            clip: true
                            model: RobotArm.tracks
                            ScrollBar.vertical: ScrollBar {}
                            delegate: GroupCheckbox {
                                width: trackGroups.width * 0.9
                                height: trackGroups.groupHeight
                                titletxt: txtname
                                importenanble: false
                                onSigPlay: {
                                    console.log(QmlLog.category, "localid", localid)
                                    RobotArm.playLocalTrack(localid)
                                }
                                onSigDelete: {
                                    console.log(QmlLog.category, "localid", localid)
                                    var id = localid
                                    var name = txtname
                                    RobotArm.trackLocalSet(id)
                                    page_arm.askDelete(0, qsTr("确定删除当前轨迹 吗"),
                                                       function () { page_arm.deleteLocalTrack(id, name) })
                                }
                            }
                        }

                        Rectangle {
                            id: trackimport_rect
                            x: -25
                            width: leftbehind_column.width - 1
                            height: 0.5 * left.height / 10
                            color: gConfig.armbtnTrackColor
                            Row {
                                id: importRow
                                anchors.fill: parent
                                spacing: 50
                                padding: 5
                                leftPadding: 50
                                PillButton {
                                    id: btn_import
                                    objectName: "btn_import"
                                    width: (importRow.width - 50 - 2 * 50) * 0.5
                                    height: importRow.height * 0.8
                                    caption: qsTr("导入轨迹")
                                    captionColor: gConfig.armtitleTextColor
                                    onClicked: RobotArm.trackImport(0)
                                }
                                PillButton {
                                    id: btn_delall
                                    objectName: "btn_delall"
                                    width: btn_import.width
                                    height: importRow.height * 0.8
                                    caption: qsTr("删除所有")
                                    captionColor: gConfig.redtxtColor
                                    onClicked: page_arm.askDelete(4, qsTr("确定删除全部轨迹 吗"),
                                                                  function () { page_arm.deleteAllTracks() })
                                }
                            }
                        }
                    }
                }
            }
        }

        // 3D area and status.
        Rectangle {
            id: rect_3d
            objectName: "rect_3d"
            property double track_width: page_arm.width * 0.236
            width: row_all.width - 2 * left.width - 40
            height: row_all.height * 0.98
            color: "transparent"

            PageNode {
                id: node_3d
                objectName: "node_3d"
                width: rect_3d.width
                height: rect_3d.height
                visible: page_arm.no_visible

                Column {
                    id: overlay
                    width: node_3d.width
                    height: node_3d.height
                    spacing: 19

                    Row {
                        width: node_3d.width
                        height: rect_3d.track_width / 8
                        spacing: 16
                        leftPadding: 20
                        topPadding: 20

                        ConnectBtn {
                            id: btn_connect
                            objectName: "btn_connect"
                            width: rect_3d.track_width / 2.6
                            height: rect_3d.track_width / 8.7
                            imgVisible: true
                            imgColor: page_arm.connectstate ? gConfig.linkGoodTextColor : gConfig.linkBadTextColor
                            imgSource: "qrc:/icons/ui/dark/Power_off.svg"
                            txt: page_arm.connectstate ? qsTr("断开连接") : qsTr("连接")
                            ToolTip.text: page_arm.connectTip
                            ToolTip.visible: hovered
                            onClicked: {
                                if (page_arm.connectstate)
                                    RobotArm.disconnectArm()
                                else
                                    wifi_page.visible = !wifi_page.visible
                            }
                        }
                        Button {
                            id: btn_setting
                            width: rect_3d.track_width / 8
                            height: width
                            visible: false
                            background: Rectangle {
                                color: gConfig.armrectBackgroundColor
                                radius: 85
                                border.width: 4
                                border.color: btn_setting.down ? gConfig.armPosBorderDownColor : gConfig.armNoColor
                                IconImage {
                                    anchors.fill: parent
                                    anchors.margins: 2
                                    source: "qrc:/icons/ui/dark/Settings.svg"
                                    color: gConfig.armSetColor
                                }
                            }
                            onClicked: wifi_page.visible = !wifi_page.visible
                        }
                        RBtnAdd {
                            id: btn_addPoint
                            objectName: "btn_addPoint"
                            width: rect_3d.track_width / 2.6
                            height: rect_3d.track_width / 8.7
                            onClicked: {
                                page_arm.addPointsig(RobotArm.getJointAngles())
                                tipadd.handTxt = qsTr("成功添加点")
                                tipadd.visible = true
                            }
                        }
                        RBtnAdd {
                            id: btn_addJaw
                            objectName: "btn_addJaw"
                            width: rect_3d.track_width / 2.6
                            height: rect_3d.track_width / 8.7
                            imgVisible: true
                            imgSource: gConfig.darkMode ? "qrc:/icons/ui/dark/Adding_jaw.svg"
                                                        : "qrc:/icons/ui/light/Adding_jaw.svg"
                            txt: qsTr("添加夹爪")
                            onClicked: {
                                page_jaw.visible = true
                                tipadd.handTxt = qsTr("成功添加夹爪")
                            }
                        }
                        RBtnAdd {
                            id: btn_viewQueue
                            objectName: "btn_viewQueue"
                            width: rect_3d.track_width / 2.6
                            height: rect_3d.track_width / 8.7
                            imgVisible: true
                            imgSource: gConfig.darkMode ? "qrc:/icons/ui/dark/View_queue.svg"
                                                        : "qrc:/icons/ui/light/View_queue.svg"
                            txt: qsTr("查看队列")
                            onClicked: queue_page.visible = true
                        }
                    }

                    Row {
                        width: rect_3d.track_width / 8
                        height: btn_setting.width
                        padding: 10
                        TipAdd {
                            id: tipadd
                            objectName: "tipadd"
                            visible: false
                            height: btn_connect.height + 5
                            width: node_3d.width - btn_orgin.width * 0.5
                        }
                    }

                    Row {
                        id: statusRow
                        width: node_3d.width
                        height: rect_3d.track_width / 7
                        Item {
                            width: statusRow.width - statusRow.height - poscol.width
                            height: statusRow.height
                        }
                        Column {
                            id: poscol
                            y: 80
                            width: 250 * gConfig.sizeRate
                            height: 50 * gConfig.sizeRate
                            spacing: 1
                            Row {
                                width: poscol.width
                                height: poscol.height / 3
                                spacing: 1
                                visible: node_3d.showPos
                                Xlab { id: lab_x; objectName: "lab_x"; width: poscol.width / 2; height: parent.height; lab_x: qsTr("X"); labColor: gConfig.armAxisXColor; lab_length: qsTr("mm") }
                                Xlab { id: lab_rx; objectName: "lab_rx"; width: poscol.width / 2; height: parent.height; lab_x: qsTr("RX"); lab_length: qsTr("°"); labColor: gConfig.armAxisXColor }
                            }
                            Row {
                                width: poscol.width
                                height: poscol.height / 3
                                spacing: 1
                                visible: node_3d.showPos
                                Xlab { id: lab_y; objectName: "lab_y"; width: poscol.width / 2; height: parent.height; lab_x: qsTr("Y"); labColor: gConfig.armAxisYColor }
                                Xlab { id: lab_ry; objectName: "lab_ry"; width: poscol.width / 2; height: parent.height; lab_x: qsTr("RY"); lab_length: qsTr("°"); labColor: gConfig.armAxisYColor }
                            }
                            Row {
                                width: poscol.width
                                height: poscol.height / 3
                                spacing: 1
                                visible: node_3d.showPos
                                Xlab { id: lab_z; objectName: "lab_z"; width: poscol.width / 2; height: parent.height; lab_x: qsTr("Z"); labColor: gConfig.armAxisZColor }
                                Xlab { id: lab_rz; objectName: "lab_rz"; width: poscol.width / 2; height: parent.height; lab_x: qsTr("RZ"); lab_length: qsTr("°"); labColor: gConfig.armAxisZColor }
                            }
                        }
                        Button {
                            id: speedBtn
                            objectName: "speedBtn"
                            width: statusRow.height
                            height: statusRow.height
                            padding: 0
                            topInset: 0
                            bottomInset: 0
                            // The picture above, its caption below it: the caption never lies
                            // over the picture's arrows.
                            background: Rectangle {
                                color: gConfig.armNoColor
                                Image {
                                    anchors.top: parent.top
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    height: Math.max(0, parent.height - speedTxt.height)
                                    width: height
                                    fillMode: Image.PreserveAspectFit
                                    source: gConfig.speedFast
                                }
                            }
                            contentItem: Item {
                                Label {
                                    id: speedTxt
                                    objectName: "speedTxt"
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    anchors.bottom: parent.bottom
                                    text: page_arm.slowState ? qsTr("慢") : qsTr("快")
                                    font.pixelSize: 12 * gConfig.sizeRate
                                    font.bold: true
                                    color: gConfig.armtitleTextColor
                                }
                            }
                            onClicked: page_arm.slowState = !page_arm.slowState
                        }
                    }

                    Row {
                        id: sliderRow
                        width: node_3d.width
                        height: rect_3d.track_width * 1.5
                        Column {
                            id: centeritem
                            width: sliderRow.width / 2 + 20
                            height: sliderRow.height
                            // The load shows once the arm took it.
                            Image {
                                id: kgBadge
                                objectName: "kgBadge"
                                visible: page_arm.connectstate
                                source: gConfig.kgBackground
                                width: 139 * gConfig.sizeRate
                                height: 32 * gConfig.sizeRate
                                Row {
                                    padding: 2
                                    leftPadding: 6
                                    spacing: 5
                                    Image {
                                        id: imgkg
                                        width: kgBadge.height - 2
                                        height: kgBadge.height - 2
                                        source: "qrc:/icons/ui/dark/kg.png"
                                    }
                                    Text {
                                        id: txt_kg
                                        objectName: "txt_kg"
                                        width: kgBadge.width - imgkg.width - 5 - 12
                                        height: imgkg.height
                                        text: qsTr("负载:") + page_arm.kgTXT
                                        color: gConfig.armtitleTextColor
                                        font.pixelSize: 12 * gConfig.sizeRate
                                        horizontalAlignment: Text.AlignHCenter
                                        verticalAlignment: Text.AlignVCenter
                                    }
                                }
                            }
                        }
                        Item {
                            width: sliderRow.width - control_slider.width - centeritem.width
                            height: sliderRow.height
                        }
                        Slider {
                            id: control_slider
                            objectName: "control_slider"
                            width: 30
                            height: sliderRow.height
                            orientation: Qt.Vertical
                            from: 0
                            to: 5000
                            stepSize: 50
                            snapMode: Slider.SnapAlways
                            value: 2500
                            Material.accent: Material.Red
                            onValueChanged: RobotArm.execSetMoveSpeed(Math.round(value))
                            handle: Rectangle {
                                id: con_handle
                                implicitWidth: 28
                                implicitHeight: 3
                                radius: 10
                                x: control_slider.leftPadding + (control_slider.availableWidth - width) / 2
                                y: control_slider.topPadding + control_slider.visualPosition * (control_slider.availableHeight - height)
                                color: control_slider.pressed ? gConfig.armSliderPressedColor : gConfig.armSliderDownColor
                                border.color: gConfig.armNoColor
                                // The value left of the track, as wide as its digits need.
                                Rectangle {
                                    height: 35 * gConfig.sizeRate
                                    width: Math.max(28 * gConfig.sizeRate, speedBubble.implicitWidth + 12 * gConfig.sizeRate)
                                    radius: Math.min(width, height) / 2
                                    x: -12 - width
                                    y: -12 * gConfig.sizeRate
                                    color: gConfig.armSpeedBubbleColor
                                    Text {
                                        id: speedBubble
                                        objectName: "speedBubble"
                                        anchors.centerIn: parent
                                        text: control_slider.value
                                        font.pixelSize: 12 * gConfig.sizeRate
                                        color: gConfig.armSpeedBubbleTextColor
                                    }
                                }
                            }
                        }
                    }

                    Row {
                        id: bottomRow
                        width: node_3d.width
                        height: rect_3d.track_width / 8.7
                        spacing: 15
                        Material.accent: Material.Red
                        Button {
                            id: btn_orgin
                            objectName: "btn_orgin"
                            // Wide enough for its own text between its round ends, and for the
                            // two check boxes' captions.
                            width: Math.max(rect_3d.track_width / 2.6, root_txt.implicitWidth + height,
                                            jointcheck.fitWidth, poscheck.fitWidth)
                            height: bottomRow.height
                            background: Rectangle {
                                color: gConfig.armrectBackgroundColor
                                radius: 85
                                border.width: 1
                                border.color: btn_orgin.down ? gConfig.armStepBorderDownColor : gConfig.armrectBackgroundColor
                            }
                            contentItem: Text {
                                id: root_txt
                                topPadding: 5
                                text: qsTr("回到原点")
                                color: gConfig.armtitleTextColor
                                font.pixelSize: 12 * gConfig.sizeRate
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                            }
                            onClicked: {
                                node_3d.a11 = 0; node_3d.a22 = 0; node_3d.a33 = 0
                                node_3d.a44 = 0; node_3d.a55 = 0; node_3d.a66 = 0
                                var rows = [jbtn_1, jbtn_2, jbtn_3, jbtn_4, jbtn_5, jbtn_6]
                                for (var i = 0; i < 6; ++i)
                                    rows[i].boxValue = 0
                                RobotArm.execMoveOrigin()
                                page_arm.changeJoint()
                                page_arm.upTableJoint()
                                page_arm.upTablePos()
                            }
                        }
                        RCheckBox {
                            id: jointcheck
                            objectName: "jointcheck"
                            width: btn_orgin.width
                            height: bottomRow.height
                            checkState: Qt.Checked
                            background: LabelBackdrop {}
                            onCheckStateChanged: {
                                page_arm.changeJoint()
                                node_3d.showJoint = checkState === Qt.Checked
                            }
                            Component.onCompleted: {
                                page_arm.changeJoint()
                                node_3d.showJoint = checkState === Qt.Checked
                            }
                        }
                        RCheckBox {
                            id: poscheck
                            objectName: "poscheck"
                            width: btn_orgin.width
                            height: bottomRow.height
                            checkState: Qt.Checked
                            txt: qsTr("显示位置值")
                            background: LabelBackdrop {}
                            onCheckStateChanged: node_3d.showPos = checkState === Qt.Checked
                            Component.onCompleted: node_3d.showPos = checkState === Qt.Checked
                        }
                        Item {
                            width: bottomRow.width - btn_orgin.width * 4 - bottomRow.spacing * 3
                            height: bottomRow.height
                        }
                        Text {
                            width: btn_orgin.width
                            height: bottomRow.height
                            leftPadding: 10
                            text: qsTr("速度(°/s)")
                            color: gConfig.armtitleTextColor
                            font.pixelSize: 12 * gConfig.sizeRate
                            horizontalAlignment: Text.AlignLeft
                            verticalAlignment: Text.AlignVCenter
                            LabelBackdrop { z: -1; width: parent.contentWidth + 20; height: parent.height }
                        }
                    }
                }
            }

            PagePoint {
                id: page_point
                objectName: "page_point"
                width: rect_3d.width
                height: rect_3d.height
                visible: !page_arm.no_visible
                onReturnSig: page_arm.no_visible = !page_arm.no_visible
            }
        }

        // Parameter column: Cartesian and joint jog.
        Column {
            width: left.width
            height: rect_3d.height
            spacing: 5

            RectModule {
                rectTxt: qsTr("参数设置")

                Column {
                    id: para_column
                    objectName: "para_column"
                    anchors.fill: parent
                    topPadding: 43
                    leftPadding: width * 0.08
                    spacing: 3

                    Rectangle {
                        id: rect_parameter
                        width: para_column.width * 0.8
                        height: para_column.height * 0.08
                        color: gConfig.armTabColor
                        radius: 85
                        Row {
                            id: paramTabs
                            anchors.fill: parent
                            spacing: 5
                            topPadding: 3
                            leftPadding: 10
                            TabButtonArm {
                                objectName: "tab_pos"
                                width: paramTabs.width / 2 - 15
                                height: paramTabs.height - 4
                                caption: qsTr("位置")
                                selected: !page_arm.jointState
                                onClicked: page_arm.jointState = false
                            }
                            TabButtonArm {
                                objectName: "tab_joint"
                                width: paramTabs.width / 2 - 15
                                height: paramTabs.height - 4
                                caption: qsTr("关节")
                                selected: page_arm.jointState
                                onClicked: {
                                    step_page_p.visible = false
                                    page_arm.jointState = true
                                }
                            }
                        }
                    }

                    Column {
                        id: jcolumn
                        objectName: "jcolumn"
                        visible: page_arm.jointState
                        width: para_column.width * 0.8
                        height: para_column.height - rect_parameter.height - para_column.topPadding
                        spacing: 15 * gConfig.sizeRate
                        padding: 15
                        property int jbtnheight: 30 * gConfig.sizeRate

                        JointRow { id: jbtn_1; objectName: "jbtn_1"; jointid: 1; auRepeat: true
                                   plusCode: ArmHelp.JointAdd_1; minusCode: ArmHelp.JointBinus_1
                                   onBoxValueChanged: node_3d.a11 = boxValue }
                        Line {}
                        JointRow { id: jbtn_2; objectName: "jbtn_2"; jointid: 2
                                   plusCode: ArmHelp.JointAdd_2; minusCode: ArmHelp.JointBinus_2
                                   onBoxValueChanged: node_3d.a22 = boxValue }
                        Line {}
                        JointRow { id: jbtn_3; objectName: "jbtn_3"; jointid: 3
                                   plusCode: ArmHelp.JointAdd_3; minusCode: ArmHelp.JointBinus_3
                                   onBoxValueChanged: node_3d.a33 = boxValue }
                        Line {}
                        JointRow { id: jbtn_4; objectName: "jbtn_4"; jointid: 4
                                   plusCode: ArmHelp.JointAdd_4; minusCode: ArmHelp.JointBinus_4
                                   onBoxValueChanged: node_3d.a44 = boxValue }
                        Line {}
                        JointRow { id: jbtn_5; objectName: "jbtn_5"; jointid: 5
                                   plusCode: ArmHelp.JointAdd_5; minusCode: ArmHelp.JointBinus_5
                                   onBoxValueChanged: node_3d.a55 = boxValue }
                        Line {}
                        JointRow { id: jbtn_6; objectName: "jbtn_6"; jointid: 6
                                   plusCode: ArmHelp.JointAdd_6; minusCode: ArmHelp.JointBinus_6
                                   onBoxValueChanged: node_3d.a66 = boxValue }
                        Line {}
                        Item {
                            width: jcolumn.width
                            height: Math.max(0, jcolumn.height - 6 * jcolumn.jbtnheight - btn_step.height - 10
                                             - 15 * jcolumn.spacing)
                        }
                        StepButton {
                            id: btn_step
                            objectName: "btn_step"
                            x: -0.5 * para_column.leftPadding
                            onClicked: {
                                step_page.preWidth = rect_parameter.width + para_column.leftPadding + 0.8 * jcolumn.padding
                                step_page.visible = !step_page.visible
                                if (step_page.visible)
                                    step_page.aniopen()
                                else
                                    step_page.aniclose()
                            }
                            DialogStep {
                                id: step_page
                                objectName: "step_page"
                                visible: false
                                y: -height
                                width: 0
                                height: 0
                                onSigJstep: function (jStep) {
                                    console.log(QmlLog.category, "jstep", jStep, page_arm.jStep)
                                    page_arm.jStep = jStep
                                }
                            }
                        }
                    }

                    Column {
                        id: poscolumn
                        objectName: "poscolumn"
                        visible: !page_arm.jointState
                        width: para_column.width * 0.8
                        height: jcolumn.height
                        topPadding: 5
                        spacing: 3
                        property real b: 30 * gConfig.sizeRate
                        // The two pads are squares; at a low window they shrink so that the step
                        // button below them stays inside the panel: spacers 15 + 2 + 25 + 35, the
                        // column's six gaps of 2, the panel's gap of 3 above and a margin of 8.
                        property real w: Math.min(width, Math.max(4 * b, (height - topPadding - 100 - btn_step_p.height) / 2))

                        Column {
                            width: poscolumn.width
                            height: poscolumn.height
                            spacing: 2

                            Row {
                                width: poscolumn.w
                                height: poscolumn.w
                                Column {
                                    width: 30
                                    height: 0.6 * poscolumn.w
                                    Item { width: 30; height: 54 }
                                    JogButton { id: btn_xbinus; objectName: "btn_xbinus"; iconFile: "X_RX_Reduction of.png"; code: ArmHelp.X_binus }
                                    Item { width: 30; height: 0.6 * poscolumn.w - 2 * poscolumn.b }
                                    JogButton { id: btn_ybinus; objectName: "btn_ybinus"; iconFile: "Y_RY_Reduction of.png"; code: ArmHelp.Y_binus }
                                }
                                Column {
                                    width: 0.8 * poscolumn.w
                                    height: 0.8 * poscolumn.w
                                    spacing: 2
                                    JogButton { id: btn_zadd; objectName: "btn_zadd"; x: rect_parameter.width / 3; iconFile: "Z_RZ_add.png"; code: ArmHelp.Z_add }
                                    Item { width: 5; height: 5 }
                                    Image {
                                        id: xyzImg
                                        x: 10
                                        width: 0.72 * poscolumn.w
                                        height: width
                                        source: "qrc:/icons/ui/light/XYZ.png"
                                        fillMode: Image.PreserveAspectFit
                                    }
                                    JogButton { id: btn_zbinus; objectName: "btn_zbinus"; x: rect_parameter.width / 3; iconFile: "Z_RZ_Reduction of.png"; code: ArmHelp.Z_binus }
                                }
                                Column {
                                    width: 30
                                    height: 0.6 * poscolumn.w
                                    Item { width: 30; height: 54 }
                                    JogButton { id: btn_yadd; objectName: "btn_yadd"; iconFile: "Y_RY_add.png"; code: ArmHelp.Y_add }
                                    Item { width: 30; height: 0.6 * poscolumn.w - 2 * poscolumn.b }
                                    JogButton { id: btn_xadd; objectName: "btn_xadd"; iconFile: "X_RX_add.png"; code: ArmHelp.X_add }
                                }
                            }
                            Item { width: 20; height: 15 }
                            Rectangle { width: 0.9 * poscolumn.w; height: 2; color: gConfig.armLineColor }
                            Item { width: 20; height: 25 }
                            Row {
                                width: poscolumn.w
                                height: poscolumn.w
                                JogButton { id: btn_rybinus; objectName: "btn_rybinus"; y: rect_parameter.width / 2.8; iconFile: "Y_RY_Reduction of.png"; code: ArmHelp.Pitch_binus }
                                Image {
                                    id: rxyzImg
                                    y: 13
                                    property real side: 0.85 * poscolumn.w
                                    width: side
                                    height: side
                                    source: gConfig.darkMode ? "qrc:/icons/ui/dark/RX_RY RZ.png" : "qrc:/icons/ui/light/RX_RY RZ.png"
                                    fillMode: Image.PreserveAspectFit
                                    Row {
                                        width: rxyzImg.side
                                        height: rxyzImg.side
                                        Column {
                                            width: 0.5 * rxyzImg.side
                                            height: rxyzImg.side
                                            JogButton { id: btn_rxadd; objectName: "btn_rxadd"; x: rect_parameter.width / 7; iconFile: "X_RX_add.png"; code: ArmHelp.Roll_add }
                                            Item { width: 1; height: rxyzImg.side - 2 * poscolumn.b }
                                            JogButton { id: btn_rzbinus; objectName: "btn_rzbinus"; x: rect_parameter.width / 7; iconFile: "Z_RZ_Reduction of.png"; code: ArmHelp.Yaw_binus }
                                        }
                                        Item { width: 0.1 * rxyzImg.side; height: 1 }
                                        Column {
                                            width: 0.4 * rxyzImg.side
                                            height: rxyzImg.side
                                            JogButton { id: btn_rzadd; objectName: "btn_rzadd"; x: 15; iconFile: "Z_RZ_add.png"; code: ArmHelp.Yaw_add }
                                            Item { width: 1; height: rxyzImg.side - 2 * poscolumn.b }
                                            JogButton { id: btn_rxbinus; objectName: "btn_rxbinus"; x: 15; iconFile: "X_RX_Reduction of.png"; code: ArmHelp.Roll_binus }
                                        }
                                    }
                                }
                                JogButton { id: btn_ryadd; objectName: "btn_ryadd"; y: rect_parameter.width / 2.8; iconFile: "Y_RY_add.png"; code: ArmHelp.Pitch_add }
                            }
                            Item { width: poscolumn.w; height: 35 }
                            StepButton {
                                id: btn_step_p
                                objectName: "btn_step_p"
                                onClicked: step_page_p.visible = !step_page_p.visible
                            }
                        }
                    }
                }
            }
        }
    }

    // Light labels over the 3D floor, which is white in both themes, need a ground of their own.
    component LabelBackdrop: Rectangle {
        objectName: "labelBackdrop"
        color: gConfig.armrectBackgroundColor
        opacity: 0.85
        radius: 85
    }

    component Line: Rectangle {
        width: jcolumn.width
        height: 1
        color: gConfig.armLineColor
    }

    component JointRow: RjointBtn {
        property int plusCode
        property int minusCode
        width: jcolumn.width
        height: jcolumn.jbtnheight
        btnRepeatDelay: page_arm.btnRepeatDelay
        btninterval: page_arm.btninterval
        onSigspinUp: page_arm.jogJoint(plusCode)
        onSigspinDown: page_arm.jogJoint(minusCode)
    }

    component JogButton: Button {
        id: jog
        property string iconFile
        property int code
        width: poscolumn.b
        height: poscolumn.b
        text: ""
        padding: 0
        autoRepeat: true
        autoRepeatDelay: page_arm.btnRepeatDelay
        autoRepeatInterval: page_arm.btninterval
        background: Rectangle {
            implicitWidth: poscolumn.b
            implicitHeight: poscolumn.b
            color: gConfig.armPosColor
            border.width: 2
            border.color: jog.down ? gConfig.armPosBorderDownColor : gConfig.armNoColor
            radius: 45
            Image {
                anchors.fill: parent
                source: "qrc:/icons/ui/dark/" + jog.iconFile
                fillMode: Image.PreserveAspectFit
            }
        }
        onClicked: page_arm.jogPos(code)
    }

    component StepButton: Button {
        id: step
        width: jcolumn.width / 5.3
        height: jcolumn.width / 7
        text: ""
        padding: 0
        background: Rectangle {
            implicitWidth: step.width
            implicitHeight: step.height
            radius: 15
            border.width: 2
            border.color: step.down ? gConfig.armStepBorderDownColor : gConfig.armStepBorderColor
            color: step.down ? gConfig.armStepDownColor : gConfig.armStepColor
            IconImage {
                anchors.fill: parent
                color: gConfig.armStepSetColor
                source: gConfig.darkMode ? "qrc:/icons/ui/dark/Fine_operation.png"
                                         : "qrc:/icons/ui/light/Fine_operation.png"
            }
        }
    }

    component TabButtonArm: Button {
        id: tab
        property string caption
        property bool selected: false
        text: ""
        padding: 0
        contentItem: Text {
            text: tab.caption
            color: gConfig.armtitleTextColor
            font.pixelSize: 12 * gConfig.sizeRate
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            implicitWidth: tab.width
            implicitHeight: tab.height
            radius: 57
            border.width: 1
            color: tab.selected ? gConfig.armTabDownColor : gConfig.armTabColor
            border.color: tab.selected ? gConfig.armTabDownColor : gConfig.armNoColor
        }
    }

    component PillButton: Button {
        id: pill
        property string caption
        property color captionColor
        text: ""
        padding: 0
        contentItem: Text {
            text: pill.caption
            color: pill.captionColor
            font.pixelSize: 12 * gConfig.sizeRate
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            implicitWidth: pill.width
            implicitHeight: pill.height
            color: gConfig.armrectBackgroundColor
            radius: 85
            border.width: 1
            border.color: pill.down ? gConfig.armStepBorderDownColor : gConfig.armrectBackgroundColor
        }
    }
}
