import QtQuick
import QtTest
import Qt.labs.qmlmodels
import TreeModel 1.0
import "qrc:/qml/components"
import "qrc:/qml/components/basic"

// The table view's columns and current row, and the tree view over the device-configuration model.
Item {
    id: host
    width: 800
    height: 900

    GlobalConfig { id: gConfig }

    Component {
        id: jointTable
        CTableView {
            width: 500
            height: 400
            color: gConfig.dialogRectangleColor
            titleModel: ["ID", "型号", "协议"]
            model: TableModel {
                TableModelColumn { display: "ID" }
                TableModelColumn { display: "Name" }
                TableModelColumn { display: "TypeName" }
                rows: [
                    { ID: 1, Name: "KPL-WJ60-70-PRO-101", TypeName: "CAN" },
                    { ID: 2, Name: "KPL-WJ60-70-PRO-101", TypeName: "CAN" },
                    { ID: 3, Name: "KPL-WJ80-90-PRO-121", TypeName: "EC" },
                    { ID: 4, Name: "KPL-WJ40-52-PRO-51", TypeName: "CAN" }
                ]
            }
        }
    }

    Component {
        id: tree
        Ctreeview {
            width: 700
            height: 2400
            treeModel: TreeModel { }
        }
    }

    TestCase {
        id: testCase
        name: "TableAndTreeViews"
        when: windowShown

        function init() { gConfig.currentTheme = 0 }
        function cleanup() { gConfig.currentTheme = 0 }

        function cell(view, column, row) { return view.itemAtCell(Qt.point(column, row)) }

        function test_tableEqualColumns() {
            var t = createTemporaryObject(jointTable, host)
            var view = findChild(t, "tableView")
            view.forceLayout()
            compare(view.columns, 3)
            for (var c = 0; c < 3; ++c)
                compare(cell(view, c, 0).width, 500 / 3)
            compare(view.y, 48)
            compare(t.currentRow, -1)
        }

        function test_tableProviderWidths() {
            var t = createTemporaryObject(jointTable, host)
            var widths = [0.1, 0.6, 0.2]
            t.columnWidthProvider = function(column) { return t.width * widths[column] }
            var view = findChild(t, "tableView")
            view.forceLayout()
            for (var c = 0; c < 3; ++c)
                compare(cell(view, c, 1).width, 500 * widths[c])
            var header = findChild(t, "header")
            header.forceLayout()
            compare(header.itemAtCell(Qt.point(1, 0)).width, 500 * 0.6)
        }

        function test_tableClickMakesRowCurrent() {
            var t = createTemporaryObject(jointTable, host)
            var view = findChild(t, "tableView")
            view.forceLayout()
            mouseClick(cell(view, 1, 2))
            compare(t.currentRow, 2)
            for (var r = 0; r < 4; ++r) {
                for (var c = 0; c < 3; ++c) {
                    var text = cell(view, c, r).children[0]
                    var want = r === 2 ? gConfig.rectTextSelectColor : gConfig.rectTextColor
                    verify(Qt.colorEqual(text.color, want), "cell " + c + "," + r)
                    compare(text.font.pixelSize, 12)
                }
            }
            gConfig.currentTheme = 1
            verify(Qt.colorEqual(cell(view, 0, 0).children[0].color, "#666666"))
        }

        // ---- tree view -------------------------------------------------------------------

        function rowNamed(view, name, nth) {
            var seen = 0
            for (var r = 0; r < view.rows; ++r) {
                var item = cell(view, 0, r)
                if (item && item.model.display === name) {
                    if (seen === (nth || 0))
                        return r
                    ++seen
                }
            }
            return -1
        }

        function makeTree() {
            var t = createTemporaryObject(tree, host)
            t.forceLayout()
            return t
        }

        function expandByName(t, name, nth) {
            var r = rowNamed(t, name, nth)
            verify(r >= 0, name + " not shown")
            t.expand(r)
            t.forceLayout()
        }

        function test_treeStartsCollapsedWithCheckBoxes() {
            var t = makeTree()
            compare(t.model, t.treeModel)
            compare(t.rows, 2)
            var motor = cell(t, 0, 0)
            verify(motor.nodeType === "checkbox")
            verify(motor.children[2].visible) // the check box
            verify(motor.children[2].checked)
            verify(motor.children[2].enabled)
            var hand = cell(t, 0, 1)
            verify(!hand.children[2].checked)
        }

        function test_treeProtocolUnderUncheckedDeviceIsDisabled() {
            var t = makeTree()
            expandByName(t, "手")
            var rs485 = cell(t, 0, rowNamed(t, "RS485协议"))
            compare(rs485.nodeType, "checkbox")
            verify(!rs485.children[2].enabled)
            expandByName(t, "电机")
            var can = cell(t, 0, rowNamed(t, "CAN协议"))
            verify(can.children[2].enabled)
            // a node with children puts its check box after the arrow column
            compare(can.children[2].x, 5 + 2 * 20)
        }

        function editorOf(item, name) {
            return findChild(item, name)
        }

        function test_treeComboShowsMatchingOption() {
            var t = makeTree()
            var changes = 0
            t.treeModel.dataChanged.connect(function() { changes++ })
            expandByName(t, "电机")
            expandByName(t, "ECAT协议")
            var cycle = cell(t, 0, rowNamed(t, "周期时间"))
            compare(cycle.nodeType, "combobox")
            var combo = editorOf(cycle, "combobox")
            compare(combo.currentIndex, 2)
            compare(combo.currentText, "1ms")
            compare(cycle.implicitHeight, 35 + 12)
            compare(changes, 0)
        }

        // A value that matches no option is shown as no choice and left in the model.
        function test_treeComboKeepsUnmatchedValue() {
            var t = makeTree()
            var m = t.treeModel
            var ecat = m.index(1, 0, m.index(0, 0))
            var cycleIndex = m.index(1, 0, ecat)
            verify(m.setData(cycleIndex, "3000000", TreeModel.NodeValueRole))
            var changes = 0
            m.dataChanged.connect(function() { changes++ })
            expandByName(t, "电机")
            expandByName(t, "ECAT协议")
            var combo = editorOf(cell(t, 0, rowNamed(t, "周期时间")), "combobox")
            compare(combo.currentIndex, -1)
            compare(m.data(cycleIndex, TreeModel.NodeValueRole), "3000000")
            compare(changes, 0)

            // the user's choice is written
            combo.forceActiveFocus()
            combo.popup.open()
            tryCompare(combo.popup, "opened", true)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            compare(m.data(cycleIndex, TreeModel.NodeValueRole), "250000")
            compare(changes, 1)
        }

        function test_treeInputWritesText() {
            var t = makeTree()
            var m = t.treeModel
            var changes = 0
            m.dataChanged.connect(function() { changes++ })
            expandByName(t, "电机")
            expandByName(t, "CAN协议")
            var timeout = cell(t, 0, rowNamed(t, "超时时间"))
            var field = editorOf(timeout, "textfield")
            compare(field.text, "100")
            compare(field.placeholderText, "输入超时时间(ms)")
            field.forceActiveFocus()
            field.selectAll()
            keyClick("2"); keyClick("5"); keyClick("0")
            keyClick(Qt.Key_Return)
            var idx = m.index(4, 0, m.index(0, 0, m.index(0, 0)))
            compare(m.data(idx, TreeModel.NodeValueRole), "250")
            compare(typeof m.data(idx, TreeModel.NodeValueRole), "string")
            compare(changes, 1)
            keyClick(Qt.Key_Return) // same text again: nothing changes
            compare(changes, 1)
        }

        function test_treeCheckBoxWritesChecked() {
            var t = makeTree()
            var m = t.treeModel
            mouseClick(cell(t, 0, 1).children[2])
            compare(m.data(m.index(1, 0), TreeModel.NodeCheckedRole), true)
            mouseClick(cell(t, 0, 1).children[2])
            compare(m.data(m.index(1, 0), TreeModel.NodeCheckedRole), false)
        }

        function test_treeArrowTogglesNodesWithChildren() {
            var t = makeTree()
            var motor = cell(t, 0, 0)
            var arrow = findChild(motor, "indicator")
            verify(Qt.colorEqual(arrow.color, gConfig.rectTextColor))
            mouseClick(arrow)
            tryCompare(t, "rows", 4)
            t.forceLayout()
            tryCompare(findChild(cell(t, 0, 0), "indicator"), "rotation", 90, 1000)
            var can = cell(t, 0, 1)
            t.expand(1)
            t.forceLayout()
            var leaf = cell(t, 0, 2)
            var leafArrow = findChild(leaf, "indicator")
            verify(Qt.colorEqual(leafArrow.color, "transparent"))
            var rows = t.rows
            mouseClick(leafArrow)
            compare(t.rows, rows)
            mouseClick(findChild(cell(t, 0, 0), "indicator"))
            tryCompare(t, "rows", 2)
        }
    }
}
