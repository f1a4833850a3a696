import QtQuick
import QtTest
import "qrc:/qml/components"

// Titled rows: the spin-box row's layout and reported values, the text-field frame.
Item {
    id: host
    width: 500
    height: 300

    GlobalConfig { id: gConfig }

    Component {
        id: spinRow
        SpinboxRow {
            y: 10
            from: 0; to: 110; value: 100; stepSize: 20
            property var reported: []
            property int finished: 0
            onEnterPressed: function(val) { reported.push(val) }
            onEditFinished: finished++
        }
    }
    Component {
        id: fieldFrame
        CTextFieldFrame {
            y: 100
            width: 300
            title: "动作名称"
            property int finished: 0
            onSigEditingFinished: finished++
        }
    }

    TestCase {
        name: "TitledRows"
        when: windowShown

        function spinOf(row) { return row.children[3] }

        function test_spinRowLayout() {
            var r = createTemporaryObject(spinRow, host, { title: "目标" })
            r.titleWidth = 60
            r.children[1].width = 10 // count column
            r.forceLayout()
            compare(findChild(r, "spacer").width, 30)
            compare(spinOf(r).x, 142)
            compare(spinOf(r).x + spinOf(r).width, 262)

            var before = spinOf(r).x
            r.cntTxtVisible = true
            r.forceLayout()
            compare(spinOf(r).x, before)
            compare(r.children[0].x, 18)
        }

        // A step press reports the value the spin box will stop at, once per press.
        function test_spinRowStepReportsClampedValue() {
            var r = createTemporaryObject(spinRow, host)
            var s = spinOf(r)
            mouseClick(s, s.width - 5, s.height / 2)
            compare(r.reported, [110])
            compare(s.value, 110)
            mouseClick(s, 5, s.height / 2)
            compare(r.reported, [110, 90])
            r.value = 10
            mouseClick(s, 5, s.height / 2)
            compare(r.reported, [110, 90, 0])
            compare(s.value, 0)
        }

        function test_spinRowEnterAndCommit() {
            var r = createTemporaryObject(spinRow, host, { editable: true })
            var s = spinOf(r)
            s.contentItem.forceActiveFocus()
            s.contentItem.selectAll()
            keyClick("4"); keyClick("0")
            keyClick(Qt.Key_Return)
            compare(r.finished, 1)
            compare(r.reported, [40])
        }

        function test_fieldFrame() {
            var f = createTemporaryObject(fieldFrame, host)
            var title = f.children[0], field = f.children[1]
            compare(field.width, 300 - 120 - 10)
            compare(field.font.pixelSize, 12)
            var tip = findChild(f, "tip")
            mouseMove(field, 10, 10)
            verify(f.hovered)
            verify(!tip.visible) // no text, no tool tip
            f.toolTipText = "1~127"
            tryCompare(tip, "visible", true)
            f.enabled = false
            verify(!field.enabled)
            verify(Qt.colorEqual(title.color, gConfig.rectTextColor))
            f.enabled = true
            field.forceActiveFocus()
            keyClick("a")
            keyClick(Qt.Key_Return)
            compare(f.finished, 1)
            compare(f.value, "a")
        }
    }
}
