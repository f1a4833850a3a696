import QtQuick
import CanOptionModel 1.0
import QtQuick.Controls
import MotorTypeHelper 1.0
import DesignCode 1.0
import "basic"

// The parameter tree of one joint module: collapsible groups of caption/value rows. The host
// feeds the rows; the tree validates and commits edits and reports through openPrompt.
Item {
    id: root

    property int treeViewCtrlId: 0
    property string name: ""
    property bool isCompositeSys: false
    property bool submitState: true
    property int baudRate: 1000
    property bool isFirst: true
    property var setTypeList: []
    property int contentDataWidth: 100
    property bool useFixedParameterColumns: false
    property int parameterTitleWidth: 172
    property int parameterValueWidth: 210
    property int parameterColumnGap: 12
    property int itemHeight: 28
    property int fontSizeMedium: 12
    property int paddingNum: 14
    property int imageSize: 18
    property int spacingNum: 10
    property color contentDefaultTextColor: gConfig.rectTextColor
    // The translation context of the host's captions. When set, groups and rows hold the source
    // texts and are shown in the current language, so a language switch needs no refill.
    property string translationContext: ""
    readonly property alias model: groupModel

    signal openPrompt(string ret, string type)
    signal updateCanID(string canID)
    signal updateBaudRate(int baudRate)
    // A row's visible text set from outside (group index, row index, text).
    signal fieldTextSet(int groupIndex, int rowIndex, string text)

    readonly property var baudRates: [1000, 500, 250, 125, 100, 50]

    function setSubmitState(state) { submitState = state }
    function shownText(text) { return translationContext === "" ? text : qsTranslate(translationContext, text) }

    function clearListModel() {
        groupModel.clear()
        isFirst = true
    }

    function findIndex(groupName) {
        for (var i = 0; i < groupModel.count; ++i) {
            if (groupModel.get(i).groupName === groupName)
                return i
        }
        return -1
    }

    function makeRow(titleName, setType, getType, getTypeStr, type, value, inputType, prompt) {
        return { titleName: String(titleName), setType: Number(setType), getType: Number(getType),
                 getTypeStr: String(getTypeStr === undefined ? "" : getTypeStr), type: String(type),
                 value: value === undefined ? "" : String(value),
                 inputType: String(inputType === undefined ? "" : inputType),
                 prompt: String(prompt === undefined ? "" : prompt) }
    }

    function addModelData(groupName, groupSource, titleName, setType, getType, getTypeStr, type, value,
                          inputType, prompt) {
        var row = makeRow(titleName, setType, getType, getTypeStr, type, value, inputType, prompt)
        var g = findIndex(groupName)
        if (g < 0)
            groupModel.append({ groupName: String(groupName), groupSource: String(groupSource), subNode: [row] })
        else
            groupModel.get(g).subNode.append(row)
    }

    // The rows of JointParameterRows, each with its group icon from the theme.
    function addRows(rows) {
        for (var i = 0; i < rows.length; ++i) {
            var r = rows[i]
            addModelData(r.group, gConfig[r.iconKey], r.title, r.setType, r.getType, r.member, r.kind, r.value,
                         r.validator, r.prompt)
        }
    }

    function insertModelDataAfter(groupName, afterGetTypeStr, groupSource, titleName, setType, getType,
                                  getTypeStr, type, value, inputType, prompt) {
        var g = findIndex(groupName)
        if (g < 0) {
            addModelData(groupName, groupSource, titleName, setType, getType, getTypeStr, type, value,
                         inputType, prompt)
            return
        }
        var rows = groupModel.get(g).subNode
        var at = rows.count
        for (var i = 0; i < rows.count; ++i) {
            if (rows.get(i).getTypeStr === afterGetTypeStr) {
                at = i + 1
                break
            }
        }
        rows.insert(at, makeRow(titleName, setType, getType, getTypeStr, type, value, inputType, prompt))
    }

    function hasModelDataByGetTypeStr(getTypeStr) {
        for (var g = 0; g < groupModel.count; ++g) {
            var rows = groupModel.get(g).subNode
            for (var r = 0; r < rows.count; ++r) {
                if (rows.get(r).getTypeStr === getTypeStr)
                    return true
            }
        }
        return false
    }

    function removeModelDataByGetTypeStr(getTypeStr) {
        for (var g = 0; g < groupModel.count; ++g) {
            var rows = groupModel.get(g).subNode
            for (var r = rows.count - 1; r >= 0; --r) {
                if (rows.get(r).getTypeStr === getTypeStr) {
                    rows.remove(r)
                    return
                }
            }
        }
    }

    function findRow(match) {
        for (var g = 0; g < groupModel.count; ++g) {
            var rows = groupModel.get(g).subNode
            for (var r = 0; r < rows.count; ++r) {
                if (match(rows.get(r)))
                    return { g: g, r: r, row: rows.get(r) }
            }
        }
        return null
    }

    function updateTextFieldText(setReqType, newText) {
        var found = findRow(function (row) { return row.setType === Number(setReqType) })
        if (!found)
            return
        found.row.value = String(Number(newText))
        fieldTextSet(found.g, found.r, String(newText))
    }

    function updateTextFieldTextByGetTypeStr(getTypeStr, newText) {
        var found = findRow(function (row) { return row.getTypeStr === getTypeStr })
        if (!found)
            return
        if (found.row.type === "text") {
            found.row.prompt = String(newText)
        } else {
            found.row.value = String(newText)
            fieldTextSet(found.g, found.r, String(newText))
        }
    }

    function updateSetResult(setReqType, auditRslt, rsltParaValue) {
        var at = setTypeList.indexOf(Number(setReqType))
        if (at < 0)
            return
        var list = setTypeList.slice()
        list.splice(at, 1)
        setTypeList = list
        // The row shows what the joint read back, confirmed or not.
        updateTextFieldText(setReqType, rsltParaValue)
        if (auditRslt === 1)
            openPrompt(qsTr("设置成功") + auditRslt, "success")
        else
            openPrompt(qsTr("设置失败") + ": " + qsTr("关节回读值为 %1").arg(rsltParaValue), "warning")
    }

    // The store line that follows a CAN ID change, composed with it (the name may not change
    // in between).
    property string pendingStoreLine: ""

    // Commit rule of an editable row; `field` is the text field, `row` its model record.
    function commitRow(field, row, timer) {
        if (row.type !== "textField")
            return
        if (!submitState) {
            field.text = row.value
            openPrompt(qsTr("运行中不允许设置"), "warning")
            return
        }
        var text = field.text.trim()
        if (text === "" || text === "-") {
            // An emptied field would otherwise write 0 and save it to flash.
            field.text = row.value
            openPrompt(qsTr("请输入数值"), "warning")
            return
        }
        var number = Number(text)
        if (isNaN(number)) {
            field.text = row.value
            openPrompt(qsTr("请输入数值"), "warning")
            return
        }
        if (number === Number(row.value))
            return
        if (row.setType !== MotorTypeHelper.SET_CAN_ID) {
            // The joint's road knows the parameter's range and wire width, and whether its link is up.
            var check = isCompositeSys ? CompositeSys.checkText(treeViewCtrlId, row.setType, 0, text)
                                       : MotorOperMng.checkText(treeViewCtrlId, row.setType, 0, text)
            if (!check.ok) {
                field.text = row.value
                openPrompt(check.message, "warning")
                return
            }
        }
        if (row.setType === MotorTypeHelper.SET_CAN_ID && isCompositeSys) {
            // The joint's name goes into the lines only through the facade's composer, which
            // refuses a name holding command syntax.
            var setLine = CompositeSys.composeMmlLine("SET COMMUPARA", name, "CAN_ID", [["CanId", text]])
            var storeLine = CompositeSys.composeMmlLine("SET SYSCMD", name, "STORE_FLASH", [])
            if (setLine.line === "" || storeLine.line === "") {
                field.text = row.value
                openPrompt(setLine.line === "" ? setLine.reason : storeLine.reason, "warning")
                return
            }
            CompositeSys.executeCommandList(setLine.line, 1, "setCanId")
            pendingStoreLine = storeLine.line
            timer.restart()
            return
        }
        var result = isCompositeSys ? CompositeSys.setParameter(treeViewCtrlId, row.setType, number)
                                    : MotorOperMng.setParameter(treeViewCtrlId, row.setType, number)
        if (result !== 0) {
            field.text = row.value
            openPrompt(qsTr("设置失败") + result, "warning")
            return
        }
        if (row.setType === MotorTypeHelper.SET_CAN_ID) {
            row.value = String(number)
            updateCanID(text)
        } else {
            // The row takes the new value when the joint's read-back confirms it (updateSetResult).
            var list = setTypeList.slice()
            list.push(row.setType)
            setTypeList = list
        }
    }

    // Choice of the bit-rate selector; false when the selection must return to `baudRate`.
    function commitBaudRate(selected) {
        if (!submitState) {
            openPrompt(qsTr("运行中不允许设置"), "warning")
            return false
        }
        if (selected === baudRate)
            return true
        // Hosted by the workspace the joint belongs to the facade's manager, not the page's.
        var result = isCompositeSys ? CompositeSys.setParameter(treeViewCtrlId, MotorTypeHelper.SET_BAUD_RATE, selected)
                                    : MotorOperMng.setParameter(treeViewCtrlId, MotorTypeHelper.SET_BAUD_RATE, selected)
        if (result !== 0) {
            openPrompt(qsTr("设置失败") + result, "warning")
            return false
        }
        baudRate = selected
        updateBaudRate(baudRate)
        return true
    }

    ListModel { id: groupModel }

    CanOptionModel { id: baudModel; list: CanOptionModel.JointBitRates }

    Component {
        id: baudSelector
        CComboBox {
            id: baudBox
            objectName: "baudRateBox"
            width: 100
            height: root.itemHeight
            model: baudModel
            hoverEnabled: true
            ToolTip.visible: hovered
            ToolTip.text: qsTr("波特率")
            function select(kbps) {
                var at = root.baudRates.indexOf(kbps)
                if (at >= 0)
                    currentIndex = at
            }
            Component.onCompleted: {
                select(root.baudRate)
                root.isFirst = false
            }
            onActivated: function (at) {
                if (!root.commitBaudRate(root.baudRates[at]))
                    select(root.baudRate)
            }
        }
    }

    ListView {
        id: listView
        objectName: "groupList"
        anchors.fill: parent
        anchors.topMargin: 8
        spacing: root.spacingNum
        clip: true
        boundsBehavior: Flickable.DragAndOvershootBounds
        maximumFlickVelocity: 2500
        model: groupModel

        delegate: Rectangle {
            id: groupBox
            required property int index
            required property string groupName
            required property string groupSource
            required property var subNode
            objectName: "group_" + groupName
            property int groupIndex: index
            property bool expanded: false
            readonly property var rows: subNode
            width: listView.width - root.paddingNum
            height: content.height + 3
            radius: 5
            border.width: 1
            border.color: gConfig.treeBorderColor
            color: gConfig.treeRectangleColor

            function toggle() {
                if (!rows || rows.count === 0)
                    return
                expanded = !expanded
            }

            Column {
                id: content
                width: parent.width
                spacing: 2

                Rectangle {
                    id: header
                    objectName: "header"
                    x: 1
                    width: parent.width - 2
                    height: root.itemHeight + 4
                    radius: 5
                    color: gConfig.treeGroupRectangleColor
                    Row {
                        anchors.fill: parent
                        anchors.leftMargin: root.paddingNum
                        anchors.rightMargin: root.paddingNum
                        spacing: root.spacingNum
                        Image {
                            width: root.imageSize
                            height: root.imageSize
                            anchors.verticalCenter: parent.verticalCenter
                            source: groupBox.groupSource
                        }
                        CText {
                            objectName: "caption"
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.shownText(groupBox.groupName)
                            textFormat: Text.PlainText
                            type: DesignCode.SmallTitle
                            color: root.contentDefaultTextColor
                        }
                    }
                    Image {
                        objectName: "arrow"
                        width: root.imageSize
                        height: root.imageSize
                        anchors.right: parent.right
                        anchors.rightMargin: root.paddingNum
                        anchors.verticalCenter: parent.verticalCenter
                        source: "qrc:/imgs/MotorTreeView/pulldown.png"
                        rotation: groupBox.expanded ? 180 : 0
                        Behavior on rotation { NumberAnimation { duration: 100 } }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: groupBox.toggle()
                    }
                }

                Repeater {
                    model: groupBox.rows
                    delegate: Item {
                        id: rowItem
                        required property int index
                        required property string titleName
                        required property string type
                        required property string value
                        required property string inputType
                        required property string prompt
                        objectName: "row_" + titleName
                        readonly property string rowType: type
                        property int rowIndex: index
                        visible: groupBox.expanded
                        width: groupBox.width - root.paddingNum
                        height: visible ? root.itemHeight : 0

                        readonly property int captionWidth: Math.trunc(root.useFixedParameterColumns
                                                                       ? root.parameterTitleWidth
                                                                       : root.contentDataWidth * 1.1)
                        readonly property int gapWidth: root.useFixedParameterColumns ? root.parameterColumnGap : 35
                        readonly property int fieldWidth: root.useFixedParameterColumns ? root.parameterValueWidth
                                                                                        : root.contentDataWidth
                        readonly property real spacerWidth: root.useFixedParameterColumns
                            ? Math.trunc(Math.max(0, (width - 10 - captionWidth - gapWidth - fieldWidth) / 2))
                            : Math.max(0, 0.47 * (width - 2.1 * captionWidth))

                        Timer {
                            id: storeTimer
                            interval: 1000
                            repeat: false
                            onTriggered: {
                                if (root.pendingStoreLine !== "")
                                    CompositeSys.executeCommandList(root.pendingStoreLine, 1, "STORE_FLASH")
                                root.pendingStoreLine = ""
                            }
                        }

                        Row {
                            anchors.fill: parent
                            anchors.leftMargin: 10
                            anchors.bottomMargin: 6
                            Item { width: rowItem.spacerWidth; height: 1 }
                            CText {
                                objectName: "caption"
                                width: rowItem.captionWidth
                                height: root.itemHeight
                                text: root.shownText(rowItem.titleName)
                                textFormat: Text.PlainText
                                type: DesignCode.SmallTitle
                                color: root.contentDefaultTextColor
                                horizontalAlignment: Text.AlignHCenter
                                elide: root.useFixedParameterColumns ? Text.ElideMiddle : Text.ElideNone
                            }
                            Item { width: rowItem.gapWidth; height: 1 }
                            Item {
                                width: rowItem.fieldWidth
                                height: root.itemHeight
                                CTextField {
                                    id: field
                                    objectName: "valueField"
                                    visible: rowItem.rowType !== "comboBox"
                                    anchors.fill: parent
                                    anchors.bottomMargin: 2
                                    horizontalAlignment: Text.AlignHCenter
                                    leftPadding: 0
                                    font.pixelSize: root.fontSizeMedium
                                    type: rowItem.inputType
                                    enabled: rowItem.rowType === "textField"
                                    text: rowItem.rowType === "text" ? rowItem.prompt : rowItem.value
                                    // Set here, not through the field's aliases into its deferred background.
                                    background: Rectangle {
                                        color: rowItem.rowType === "textField" ? gConfig.treeInputColor
                                                                               : gConfig.treeRectangleColor
                                        border.width: rowItem.rowType === "textField" ? 1 : 0
                                        border.color: gConfig.treeInputBorderColor
                                    }
                                    hoverEnabled: true
                                    // The range beside the field, at its right edge and top: above it, it
                                    // would cover the value of the row above.
                                    ToolTip {
                                        objectName: "rangeTip"
                                        x: field.width + 4
                                        y: 0
                                        text: rowItem.prompt
                                        visible: field.hovered && rowItem.rowType === "textField" && rowItem.prompt !== ""
                                    }
                                    onEditingFinished: root.commitRow(field, groupBox.rows.get(rowItem.rowIndex), storeTimer)
                                    // Enter on a text the validator does not accept (empty, "-") finishes
                                    // no edit: the row says why and shows the joint's value again.
                                    Keys.onReturnPressed: function (event) { field.refuseUnfinished(event) }
                                    Keys.onEnterPressed: function (event) { field.refuseUnfinished(event) }
                                    function refuseUnfinished(event) {
                                        event.accepted = false
                                        if (field.acceptableInput || rowItem.rowType !== "textField")
                                            return
                                        field.text = groupBox.rows.get(rowItem.rowIndex).value
                                        root.openPrompt(qsTr("请输入数值"), "warning")
                                    }
                                    Connections {
                                        target: root
                                        function onFieldTextSet(g, r, text) {
                                            if (g === groupBox.groupIndex && r === rowItem.rowIndex)
                                                field.text = text
                                        }
                                    }
                                }
                                Loader {
                                    id: baudLoader
                                    active: rowItem.rowType === "comboBox"
                                    width: 100
                                    height: root.itemHeight
                                    sourceComponent: baudSelector
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
