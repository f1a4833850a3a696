import QtQuick
import QtTest
import "qrc:/qml/components"
import "qrc:/qml/components/basic"
import "qrc:/qml/robotContents/robot1"

// The humanoid screens' small widgets and the part-placement panel.
Item {
    id: mainWindow
    width: 800
    height: 700

    GlobalConfig { id: gConfig }

    Component {
        id: fieldBox
        Item {
            width: 200
            height: 30
            property alias box: box
            CComFieldBox {
                id: box
                model: ListModel { id: rows }
                textRole: "display"
            }
            function fill(n) {
                for (var i = 0; i < n; ++i)
                    rows.append({ display: "ws://127.0.0." + (i + 1) + ":9090/" })
            }
        }
    }
    Component {
        id: stopButton
        Item {
            width: 64
            height: 64
            property alias button: button
            PPbtn { id: button }
        }
    }
    Component {
        id: tip
        Item { width: 100; height: 100; property alias box: box; TipConnect { id: box } }
    }
    Component {
        id: assemble
        Item { width: 400; height: 600; property alias panel: panel; AssembleController { id: panel } }
    }

    TestCase {
        name: "HumanoidWidgets"
        when: windowShown

        function init() { gConfig.currentTheme = 0 }

        function textInputOf(item) {
            if (item.hasOwnProperty("commit"))
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = textInputOf(item.children[i])
                if (found)
                    return found
            }
            return null
        }
        function enter(spin, text) {
            var input = textInputOf(spin)
            verify(input)
            input.forceActiveFocus()
            input.selectAll()
            keyClick(Qt.Key_Delete)
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i])
            keyClick(Qt.Key_Return)
        }

        function test_fieldBoxListScrollsBeyondFifteenRows_data() {
            return [{ tag: "3 rows", n: 3, rows: 3 }, { tag: "15 rows", n: 15, rows: 15 },
                    { tag: "20 rows", n: 20, rows: 15 }]
        }
        function test_fieldBoxListScrollsBeyondFifteenRows(data) {
            var holder = createTemporaryObject(fieldBox, mainWindow)
            holder.fill(data.n)
            var box = holder.box
            box.popup.open()
            tryCompare(box.popup, "opened", true)
            tryCompare(box.popup, "height", Math.min(data.n, 15) * box.contentHeight)
            var list = findChild(box.popup.contentItem, "listview") || box.popup.contentItem
            compare(list.contentHeight - list.height > box.contentHeight / 2, data.n > 15, "scrolls")
            box.popup.close()
        }

        function test_fieldBoxArrowsAndTypedText() {
            var holder = createTemporaryObject(fieldBox, mainWindow)
            holder.fill(2)
            var box = holder.box
            box.currentIndex = 0
            var arrow = findChild(box, "arrow")
            compare(String(arrow.source), "qrc:/imgs/MotorTreeView/pulldown.png")
            box.reverse = true
            compare(String(arrow.source), "qrc:/imgs/MotorTreeView/retract.png")
            box.popup.open()
            tryCompare(box.popup, "opened", true)
            compare(String(arrow.source), "qrc:/imgs/MotorTreeView/pulldown.png")
            box.reverse = false
            compare(String(arrow.source), "qrc:/imgs/MotorTreeView/retract.png")
            box.popup.close()
            tryCompare(box.popup, "visible", false)

            compare(box.txt, "ws://127.0.0.1:9090/")
            var field = findChild(box, "control_txt")
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            compare(box.txt, "")
            keyClick("w")
            compare(box.txt, "w")
            keyClick("s")
            compare(box.txt, "ws")
            // Choosing a row replaces the typed text.
            box.currentIndex = 1
            compare(box.txt, "ws://127.0.0.2:9090/")

            box.enabled = false
            verify(Qt.colorEqual(box.background.color, gConfig.comboBoxUnenabledBackgroundColor))
            verify(Qt.colorEqual(field.color, gConfig.contentUnenabledTextColor))
        }

        function test_stopButtonDrawsItsPressedFormWhileDisabledOrHeld() {
            var holder = createTemporaryObject(stopButton, mainWindow)
            var b = holder.button
            var clicks = signalSpy.createObject(holder, { target: b, signalName: "clicked" })
            verify(!b.enabled)
            compare(b.pngsource, gConfig.robotDSCramBottom)
            verify(Qt.colorEqual(findChild(b, "label").color, "#999999"))
            mouseClick(b)
            compare(clicks.count, 0)
            b.enabled = true
            compare(b.pngsource, gConfig.robotSCramBottom)
            verify(Qt.colorEqual(findChild(b, "label").color, gConfig.contentRedTextColor))
            mousePress(b)
            compare(b.pngsource, gConfig.robotDSCramBottom)
            compare(String(findChild(b, "icon").source), gConfig.robotDSCram)
            mouseRelease(b)
            compare(clicks.count, 1)
            compare(b.pngsource, gConfig.robotSCramBottom)
        }

        function test_searchBoxIsDarkerInTheLightTheme() {
            var holder = createTemporaryObject(tip, mainWindow)
            compare(holder.box.width, 100)
            verify(Qt.colorEqual(holder.box.color, "#4B4B4B"))
            gConfig.currentTheme = 1
            verify(Qt.colorEqual(holder.box.color, "#242424"))
            compare(findChild(holder.box, "tipText").text, "搜索中")
        }

        function test_placementPanel() {
            var p = createTemporaryObject(assemble, mainWindow).panel
            for (var f of ["getEul", "getPos", "getEul2", "getPos2"])
                compare(p[f](), Qt.vector3d(0, 0, 0), f)
            findChild(p, "slider2").value = 90
            compare(findChild(p, "spBox2").value, 90)
            compare(p.getEul(), Qt.vector3d(0, 90, 0))
            findChild(p, "spBox33").value = 45
            compare(findChild(p, "slider33").value, 45)
            enter(findChild(p, "spBox11"), "400")
            compare(p.spValue11, 360)
            compare(findChild(p, "slider11").value, 360)
            enter(findChild(p, "spBox44"), "-20000")
            compare(p.spValue44, -10000)
            compare(p.getPos2(), Qt.vector3d(-10000, 0, 0))
            var btn = findChild(p, "btnVisible")
            mouseClick(btn)
            compare(p.hide, false)
            mouseClick(btn)
            compare(p.hide, true)
            p.isDebug = false
            verify(!findChild(p, "column1").visible)
            verify(!findChild(p, "column2").visible)
            compare(p.width, 400)
        }
    }

    Component { id: signalSpy; SignalSpy {} }
}
