import QtQuick
import QtQuick.Controls
import QtQml.Models
import QueueTableModel 1.0
import PointQueuePlayer 1.0
import "../../components"
import "../../components/basic"
import "../hand"
import "../../js/PromptDialog.js" as PromptDialog
import "../../js/QmlLog.js" as QmlLog

// The arm's point queues: a joint queue and a position queue of points, each with its speed,
// delay and gripper state, filled from the arm's current pose, edited in place and played a
// chosen number of times. PointQueuePlayer checks a play whole before its first command leaves
// (a cell that is no number, a value its field cannot carry, more commands than the link's send
// buffer still takes: nothing is sent and the refusal says why) and composes it off the GUI
// thread. Its tables and fields are made when it is first shown and kept from then on; the
// queues themselves are there from the start.
CDialog {
    id: dialog_demo

    property double val_j1: 0
    property double val_j2: 0
    property double val_j3: 0
    property double val_j4: 0
    property double val_j5: 0
    property double val_j6: 0
    property double val_jspeed: 4000
    property double val_jdelay: 4
    property double val_p1: 0
    property double val_p2: 0
    property double val_p3: 0
    property double val_p4: 0
    property double val_p5: 0
    property double val_p6: 0
    property double val_pspeed: 4000
    property double val_pdelay: 4
    property bool jointState: true
    property bool handVisible: false
    property bool openState: false
    property int looptime: 1
    property int looptime_p: 1
    property color noColor: "transparent"
    property color fontSelectColor: gConfig.contentRedTextColor
    // Why the last play sent nothing; empty after a play that went out.
    readonly property string refusal: player.refusal

    // Counts, gripper and delay travel in one byte, the speed in 16 bits.
    readonly property int countMax: player.countMax
    readonly property int delayMax: 255
    readonly property int speedMin: -32768
    readonly property int speedMax: 32767

    readonly property var jointTitles: [qsTr("角度"), qsTr("关节1"), qsTr("关节2"), qsTr("关节3"), qsTr("关节4"),
                                        qsTr("关节5"), qsTr("关节6"), qsTr("速度(°/s)"), qsTr("延迟(ms)")]
    readonly property var posTitles: [qsTr("位置"), qsTr("X"), qsTr("Y"), qsTr("Z"), qsTr("RX"), qsTr("RY"),
                                      qsTr("RZ"), qsTr("速度(°/s)"), qsTr("延迟(ms)")]
    readonly property var jointFields: ["j1", "j2", "j3", "j4", "j5", "j6"]
    readonly property var posFields: ["p1", "p2", "p3", "p4", "p5", "p6"]

    // The tables and fields once made, else null.
    readonly property var body: bodyLoader.item

    function maxId(model) {
        var id = 0
        for (var i = 0; i < model.rowCount; ++i)
            id = Math.max(id, Number(model.getRow(i).id))
        return id
    }
    function generateUniqueId() { return maxId(j_model) + 1 }
    function generateUniqueId_p() { return maxId(p_model) + 1 }

    // The current pose; speed, delay and gripper as the fields hold them, or, before the fields
    // are made, as they would show them.
    function appendCurrent(newId, jstate) {
        var b = body
        if (jstate) {
            j_model.appendRow({ id: newId, j1: val_j1, j2: val_j2, j3: val_j3, j4: val_j4, j5: val_j5, j6: val_j6,
                                speed: b ? Number(b.speedJ.text) : val_jspeed,
                                delay: b ? Number(b.delayJ.text) : val_jdelay,
                                jaw: b ? b.jawJ.openstate : openState, operate: 0 })
        } else {
            p_model.appendRow({ id: newId, p1: val_p1, p2: val_p2, p3: val_p3, p4: val_p4, p5: val_p5, p6: val_p6,
                                speed: b ? Number(b.speedP.text) : val_pspeed,
                                delay: b ? Number(b.delayP.text) : val_pdelay,
                                jaw: b ? b.jawP.openstate : openState, operate: 0 })
        }
    }

    PointQueuePlayer {
        id: player
        objectName: "player"
        arm: RobotArm
        onRefused: function (text) { PromptDialog.openPrompt(mainWindow, text, "warning") }
    }

    function playQueue(model, joint, count) {
        player.play(model.rows, joint, count, handVisible)
    }

    // The arm repeats nothing itself: the joint queue goes out looptime times over, each command
    // carrying the count; the position queue goes out once.
    function play_j() {
        console.log(QmlLog.category, "tableView.modellooptime:" + looptime)
        playQueue(j_model, true, looptime)
    }
    function play_p() { playQueue(p_model, false, looptime_p) }

    function showCenter() {
        x = Math.round((mainWindow.width - width) * 0.5)
        y = Math.round((mainWindow.height - height) * 0.5)
    }

    width: 960
    height: 527
    padding: 0
    parent: Overlay.overlay
    visible: false
    title: qsTr("查看队列")

    onVisibleChanged: if (visible) {
        bodyLoader.active = true
        showCenter()
    }

    background: Rectangle {
        color: gConfig.dialogBackgroundColor
        border.width: 1
        border.color: gConfig.dialogBorderColor
        radius: 8
    }
    header: DialogHeaderHand {
        title: qsTr("查看队列")
        onClose: dialog_demo.close()
        onMoveX: function (value) { dialog_demo.x += value }
        onMoveY: function (value) { dialog_demo.y += value }
    }

    Connections {
        target: pagearm
        function onAddPointsig(points) {
            var pid = dialog_demo.generateUniqueId_p()
            var jid = dialog_demo.generateUniqueId()
            dialog_demo.appendCurrent(jid, true)
            dialog_demo.appendCurrent(pid, false)
        }
        function onAddJawsig(openstate) {
            dialog_demo.handVisible = true
            dialog_demo.openState = openstate
            console.log(QmlLog.category, "openstate" + openstate)
            if (dialog_demo.body) {
                dialog_demo.body.jawJ.openstate = openstate
                dialog_demo.body.jawP.openstate = openstate
            }
        }
    }

    QueueTableModel {
        id: j_model
        objectName: "j_model"
        columns: ["id", "j1", "j2", "j3", "j4", "j5", "j6", "speed", "delay", "jaw", "operate"]
        rows: [
            { id: 0, j1: 10, j2: 52.7, j3: 92.7, j4: 49.43, j5: 0, j6: 0, speed: 4000, delay: 2, jaw: true, operate: 0 },
            { id: 1, j1: 0, j2: -4, j3: -100, j4: -8, j5: -34, j6: 5, speed: 4000, delay: 2, jaw: true, operate: 0 }
        ]
    }
    QueueTableModel {
        id: p_model
        objectName: "p_model"
        columns: ["id", "p1", "p2", "p3", "p4", "p5", "p6", "speed", "delay", "jaw", "operate"]
    }

    Loader {
        id: bodyLoader
        width: dialog_demo.availableWidth
        height: dialog_demo.contentItem.height
        active: false
        sourceComponent: queueBody
    }

    Component {
        id: queueBody

    Item {
        property alias speedJ: speed_txt
        property alias delayJ: delay_txt
        property alias jawJ: jaw_txt_j
        property alias speedP: speed_txt_p
        property alias delayP: delay_txt_p
        property alias jawP: jaw_txt_p

    DialogClear {
        id: pageclear
        objectName: "pageclear"
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        width: parent.height * 0.44
        dia_txt: jointState ? qsTr("确定全部删除 关节的所有队列 吗") : qsTr("确定全部删除 位置的所有队列 吗")
        onClearSig: {
            if (jointState)
                tableView.model.clear()
            else
                tableView_p.model.clear()
        }
    }

    Column {
        id: main_column
        width: dialog_demo.availableWidth
        height: dialog_demo.contentItem.height
        spacing: 5
        padding: 5

        readonly property real w: width

        Rectangle {
            id: rect_parameter
            x: main_column.w * 0.43
            width: main_column.w * 0.18
            height: main_column.height * 0.1
            color: gConfig.armTabColor
            radius: 57
            Row {
                id: switchRow
                width: rect_parameter.width
                height: rect_parameter.height
                spacing: 5
                leftPadding: 10
                topPadding: rect_parameter.height / 6
                bottomPadding: rect_parameter.height / 6
                TabButtonQueue {
                    id: pos_btn
                    objectName: "pos_btn"
                    caption: qsTr("位置")
                    selected: !dialog_demo.jointState
                    onClicked: dialog_demo.jointState = false
                }
                TabButtonQueue {
                    id: j_btn
                    objectName: "j_btn"
                    caption: qsTr("关节")
                    selected: dialog_demo.jointState
                    onClicked: dialog_demo.jointState = true
                }
            }
        }

        Row {
            id: del_row
            width: main_column.w
            height: rect_parameter.height
            spacing: 5
            leftPadding: main_column.w - 2 * clear_btn.width - 35
            DeleteButton {
                id: del_btn
                objectName: "del_btn"
                caption: qsTr("删除所在行")
                onClicked: {
                    var view = dialog_demo.jointState ? tableView : tableView_p
                    if (view.currentRow >= 0 && view.currentRow < view.model.rowCount)
                        view.model.removeRow(view.currentRow)
                }
            }
            DeleteButton {
                id: clear_btn
                objectName: "clear_btn"
                caption: qsTr("全部删除")
                onClicked: {
                    pageclear.jointState = dialog_demo.jointState
                    pageclear.visible = true
                }
            }
        }

        Row {
            id: title_row
            objectName: "title_row"
            width: main_column.w - 10
            height: rect_parameter.height
            Rectangle {
                width: title_row.width
                height: title_row.height
                color: gConfig.armDemoTitlebackColor
                radius: 40
                Row {
                    height: parent.height
                    leftPadding: 20
                    spacing: 5
                    Repeater {
                        model: 10
                        Rectangle {
                            required property int index
                            width: title_row.width / 11 - 10
                            height: title_row.height
                            color: gConfig.armDemoTitlebackColor
                            Text {
                                objectName: "title_" + parent.index
                                anchors.fill: parent
                                text: parent.index < 9
                                      ? (dialog_demo.jointState ? dialog_demo.jointTitles : dialog_demo.posTitles)[parent.index]
                                      : (dialog_demo.handVisible ? qsTr("夹爪") : "  ")
                                color: gConfig.armStepSetColor
                                font.pixelSize: 12 * gConfig.sizeRate
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                            }
                        }
                    }
                }
            }
        }

        EntryRow {
            id: title_table
            objectName: "title_table"
            visible: dialog_demo.jointState
            caption: qsTr("当前角度")
            CellLabel { id: j1_txt; objectName: "j1_txt"; text: String(dialog_demo.val_j1) }
            CellLabel { id: j2_txt; objectName: "j2_txt"; text: String(dialog_demo.val_j2) }
            CellLabel { id: j3_txt; objectName: "j3_txt"; text: String(dialog_demo.val_j3) }
            CellLabel { id: j4_txt; objectName: "j4_txt"; text: String(dialog_demo.val_j4) }
            CellLabel { id: j5_txt; objectName: "j5_txt"; text: String(dialog_demo.val_j5) }
            CellLabel { id: j6_txt; objectName: "j6_txt"; text: String(dialog_demo.val_j6) }
            SpeedField { id: speed_txt; objectName: "speed_txt"; text: String(dialog_demo.val_jspeed); radius: 7 }
            DelayField { id: delay_txt; objectName: "delay_txt"; text: String(dialog_demo.val_jdelay); radius: 7 }
            BadgeCell { JawBtn { id: jaw_txt_j; objectName: "jaw_txt_j"; x: (j1_txt.width - height) / 2
                                 width: j1_txt.height - 10; height: width
                                 jawVisible: dialog_demo.handVisible; openstate: dialog_demo.openState } }
            Item { width: j1_txt.width / 2; height: 1 }
            AddButton {
                id: btn_add
                objectName: "btn_add"
                onClicked: dialog_demo.appendCurrent(dialog_demo.generateUniqueId(), true)
            }
        }
        EntryRow {
            id: title_table_P
            objectName: "title_table_P"
            visible: !dialog_demo.jointState
            caption: qsTr("当前位置")
            CellLabel { id: p1_txt; objectName: "p1_txt"; text: String(dialog_demo.val_p1) }
            CellLabel { id: p2_txt; objectName: "p2_txt"; text: String(dialog_demo.val_p2) }
            CellLabel { id: p3_txt; objectName: "p3_txt"; text: String(dialog_demo.val_p3) }
            CellLabel { id: p4_txt; objectName: "p4_txt"; text: String(dialog_demo.val_p4) }
            CellLabel { id: p5_txt; objectName: "p5_txt"; text: String(dialog_demo.val_p5) }
            CellLabel { id: p6_txt; objectName: "p6_txt"; text: String(dialog_demo.val_p6) }
            SpeedField { id: speed_txt_p; objectName: "speed_txt_p"; text: String(dialog_demo.val_pspeed); radius: 3 }
            DelayField { id: delay_txt_p; objectName: "delay_txt_p"; text: String(dialog_demo.val_pdelay); radius: 3 }
            BadgeCell { JawBtn { id: jaw_txt_p; objectName: "jaw_txt_p"; x: (j1_txt.width - height) / 2
                                 width: j1_txt.height - 10; height: width
                                 jawVisible: dialog_demo.handVisible; openstate: dialog_demo.openState } }
            Item { width: j1_txt.width / 2; height: 1 }
            AddButton {
                id: btn_add_p
                objectName: "btn_add_p"
                onClicked: dialog_demo.appendCurrent(dialog_demo.generateUniqueId_p(), false)
            }
        }

        Rectangle {
            id: rectbord
            x: 20
            width: 11 * (j1_txt.width + 5)
            height: 2
            color: gConfig.armLineColor
        }

        QueueTable {
            id: tableView
            objectName: "tableView"
            visible: dialog_demo.jointState
            model: j_model
            prefix: qsTr("角度")
        }
        QueueTable {
            id: tableView_p
            objectName: "tableView_p"
            visible: !dialog_demo.jointState
            model: p_model
            prefix: qsTr("位置")
        }

        Rectangle {
            id: playBar
            x: -5
            width: main_column.w
            height: main_column.height - tableView_p.height - rectbord.height - del_row.height
                    - title_table_P.height - title_row.height - rect_parameter.height - 35
            color: gConfig.armJawBackback
            PlayRow {
                visible: dialog_demo.jointState
                count: dialog_demo.looptime
                fieldName: "loop_t"
                prefix: ""
                onCountTaken: function (n) { dialog_demo.looptime = n }
                onEnterTaken: console.log(QmlLog.category, "looptime" + dialog_demo.looptime)
                onPlay: dialog_demo.play_j()
            }
            PlayRow {
                visible: !dialog_demo.jointState
                count: dialog_demo.looptime_p
                fieldName: "looptxt_p"
                prefix: "_p"
                onCountTaken: function (n) { dialog_demo.looptime_p = n }
                onPlay: dialog_demo.play_p()
            }
        }
    }

    }
    }

    component CellText: Text {
        color: gConfig.armStepSetColor
        font.pixelSize: 12 * gConfig.sizeRate
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }

    component CellLabel: CellText {
        width: title_row.width / 11 - 10
        height: title_row.height
    }

    component BadgeCell: Item {
        width: j1_txt.width
        height: j1_txt.height
    }

    component EntryRow: Row {
        property string caption
        width: title_row.width
        height: title_row.height
        leftPadding: 20
        spacing: 5
        // A longer caption (English) takes a second line; only a word too long for the cell is
        // drawn smaller.
        CellLabel { text: parent.caption; wrapMode: Text.WordWrap; fontSizeMode: Text.Fit; minimumPixelSize: 9 }
    }

    component EntryField: TextField {
        id: field
        property int radius: 7
        width: j1_txt.width
        height: j1_txt.height
        padding: 0
        color: gConfig.armStepSetColor
        font.pixelSize: 12 * gConfig.sizeRate
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        selectByMouse: true
        background: Rectangle {
            color: "transparent"
            radius: field.radius
            border.width: 1
            border.color: field.hovered ? gConfig.armDemoInputColor : "transparent"
        }
    }

    component SpeedField: EntryField {
        validator: IntValidator { bottom: dialog_demo.speedMin; top: dialog_demo.speedMax }
        ToolTip.visible: hovered
        ToolTip.text: qsTr("速度 %1 到 %2").arg(dialog_demo.speedMin).arg(dialog_demo.speedMax)
    }

    component DelayField: EntryField {
        validator: IntValidator { bottom: 0; top: dialog_demo.delayMax }
        ToolTip.visible: hovered
        ToolTip.text: qsTr("延迟 0 到 %1").arg(dialog_demo.delayMax)
    }

    component RoundIconButton: Button {
        id: roundButton
        property string picture
        text: ""
        padding: 0
        background: Rectangle {
            implicitWidth: roundButton.width
            implicitHeight: roundButton.height
            color: gConfig.armPosColor
            radius: 45
            border.width: 2
            border.color: roundButton.down ? gConfig.armPosBorderDownColor : gConfig.armNoColor
            Image {
                anchors.fill: parent
                source: roundButton.picture
                fillMode: Image.PreserveAspectFit
            }
        }
    }

    component AddButton: RoundIconButton {
        y: 0.3 * j1_txt.height
        width: j1_txt.height / 2
        height: width
        picture: "qrc:/icons/ui/dark/X_RX_add.png"
    }

    component TabButtonQueue: Button {
        id: tab
        property string caption
        property bool selected
        width: rect_parameter.width / 2 - 15
        height: rect_parameter.height - 2 * switchRow.topPadding
        text: ""
        padding: 0
        contentItem: CellText {
            text: tab.caption
            color: gConfig.armtitleTextColor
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

    component DeleteButton: Button {
        id: del
        property string caption
        width: pos_btn.width
        height: pos_btn.height
        text: ""
        padding: 0
        contentItem: CellText {
            topPadding: 10
            text: del.caption
            color: dialog_demo.fontSelectColor
        }
        background: Rectangle {
            implicitWidth: del.width
            implicitHeight: del.height
            color: gConfig.armrectBackgroundColor
            radius: 85
            border.width: 1
            border.color: del.down ? dialog_demo.fontSelectColor : gConfig.armDeleteBorderColor
        }
    }

    // One queue's table. Qt 6.4's TableView has no edit delegate: one editor per table lies over
    // the cell it edits; Enter or Return commits, Escape or a tap elsewhere drops the edit.
    component QueueTable: TableView {
        id: table
        property string prefix
        // The cell under edit, or -1.
        property int editRow: -1
        property int editColumn: -1

        function openEditor(row, column) {
            if (column < 1 || column > 8 || row < 0 || row >= model.rowCount)
                return
            var item = itemAtCell(Qt.point(column, row))
            if (!item)
                return
            editRow = row
            editColumn = column
            editor.x = item.x
            editor.y = item.y
            editor.text = String(model.getRow(row)[model.columns[column]])
            editor.visible = true
            editor.forceActiveFocus()
            editor.selectAll()
        }
        function closeEditor(commit) {
            if (editRow < 0)
                return
            var r = editRow
            var c = editColumn
            editRow = -1
            editColumn = -1
            editor.visible = false
            if (commit)
                model.setData(model.index(r, c), editor.text, Qt.DisplayRole)
            table.forceActiveFocus()
        }

        x: 20
        width: title_row.width - 20
        height: 4 * j1_txt.height + 2
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        focus: true
        ScrollBar.vertical: ScrollBar {}
        selectionModel: ItemSelectionModel { model: table.model }
        selectionBehavior: TableView.SelectRows

        Keys.onReturnPressed: openEditor(currentRow, currentColumn)
        Keys.onEnterPressed: openEditor(currentRow, currentColumn)
        onContentYChanged: closeEditor(false)

        delegate: Rectangle {
            id: cell
            required property var display
            required property int row
            required property int column
            required property bool current
            implicitWidth: j1_txt.width + 5
            implicitHeight: j1_txt.height
            color: cell.current && cell.column <= 8 ? gConfig.armDemoSelectColor : dialog_demo.noColor
            radius: 45

            CellText {
                objectName: "cellText"
                anchors.fill: parent
                visible: cell.column <= 8
                text: cell.column === 0 ? table.prefix + cell.display : String(cell.display)
            }
            JawBtn {
                visible: cell.column === 9
                x: (j1_txt.width - height) / 2
                y: 5
                width: j1_txt.height - 10
                height: width
                jawVisible: dialog_demo.handVisible
                openstate: cell.column === 9 && cell.display === true
            }
            Rectangle {
                y: cell.height
                width: j1_txt.width + 5
                height: 2
                color: gConfig.armLineColor
            }
            // Qt 6.4's table reports no double tap on its cells: the cell takes the taps itself.
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    table.forceActiveFocus()
                    table.selectionModel.setCurrentIndex(table.model.index(cell.row, cell.column),
                                                         ItemSelectionModel.NoUpdate)
                }
                onDoubleClicked: table.openEditor(cell.row, cell.column)
            }
        }

        SelectionRectangle { target: table }

        TextField {
            id: editor
            objectName: "editor"
            parent: table.contentItem
            z: 2
            visible: false
            width: j1_txt.width + 5
            height: j1_txt.height
            padding: 2
            color: gConfig.armStepSetColor
            font.pixelSize: 12 * gConfig.sizeRate
            selectByMouse: true
            background: Rectangle {
                color: gConfig.dialogBackgroundColor
                border.width: 1
                border.color: gConfig.armDemoInputColor
                radius: 4
            }
            Keys.onReturnPressed: table.closeEditor(true)
            Keys.onEnterPressed: table.closeEditor(true)
            Keys.onEscapePressed: function (event) {
                event.accepted = true
                table.closeEditor(false)
            }
            onActiveFocusChanged: if (!activeFocus) table.closeEditor(false)
        }
    }

    component PlayRow: Row {
        id: playRow
        property int count
        property string fieldName
        property string prefix
        readonly property real b: 0.5 * playBar.height
        signal countTaken(int n)
        signal enterTaken()
        signal play()

        onCountChanged: countField.text = String(count)

        width: playBar.width
        height: playBar.height
        spacing: 5
        leftPadding: 0.3 * width
        topPadding: 0.15 * height

        CellText {
            width: j1_txt.width
            height: playRow.b
            text: qsTr("播放次数")
            color: gConfig.armtitleTextColor
        }
        RoundIconButton {
            objectName: "btn_playbinus" + playRow.prefix
            width: playRow.b
            height: playRow.b
            topPadding: 5
            picture: "qrc:/icons/ui/dark/X_RX_Reduction of.png"
            onClicked: playRow.countTaken(Math.max(0, playRow.count - 1))
        }
        TextField {
            id: countField
            objectName: playRow.fieldName
            width: 0.5 * j1_txt.width
            height: playRow.b
            padding: 0
            text: String(playRow.count)
            font.bold: true
            font.pixelSize: 12 * gConfig.sizeRate
            color: gConfig.armtitleTextColor
            horizontalAlignment: TextInput.AlignHCenter
            verticalAlignment: TextInput.AlignVCenter
            background: Item {}
            ToolTip.visible: hovered
            ToolTip.text: qsTr("播放次数 0 到 %1").arg(dialog_demo.countMax)
            // The field shows the count that will play: a typed number held to what the command
            // carries, anything else replaced by the count; an empty field while typing only.
            function take() {
                var taken = player.takeCount(text, playRow.count)
                playRow.countTaken(taken.count)
                if (text !== taken.text)
                    text = taken.text
            }
            onTextEdited: take()
            onEditingFinished: text = String(playRow.count)
            Keys.onReturnPressed: { take(); text = String(playRow.count); playRow.enterTaken() }
            Keys.onEnterPressed: { take(); text = String(playRow.count); playRow.enterTaken() }
        }
        RoundIconButton {
            objectName: "btn_playadd" + playRow.prefix
            width: playRow.b
            height: playRow.b
            topPadding: 5
            picture: "qrc:/icons/ui/dark/X_RX_add.png"
            onClicked: playRow.countTaken(Math.min(dialog_demo.countMax, playRow.count + 1))
        }
        Button {
            id: playButton
            objectName: "btn_play" + playRow.prefix
            width: 80
            height: playRow.b
            text: ""
            padding: 0
            contentItem: CellText {
                topPadding: 5
                text: qsTr("开始播放")
                color: gConfig.armtitleTextColor
            }
            background: Rectangle {
                implicitWidth: playButton.width
                implicitHeight: playButton.height
                color: gConfig.armokback
                radius: 85
                border.width: 1
                border.color: playButton.down ? dialog_demo.fontSelectColor : gConfig.armStepBorderColor
            }
            onClicked: playRow.play()
        }
    }
}
