import QtQuick
import QtTest
import "qrc:/qml/components"
import "qrc:/qml/components/basic"

// The themed combo box: delete rule, popup size, shown texts and disabled look.
Item {
    id: host
    width: 400
    height: 800

    GlobalConfig { id: gConfig }

    Component {
        id: entries
        ListModel { }
    }
    Component {
        id: combo
        Item {
            x: 20; y: 20; width: 200; height: 40
            property alias box: box
            CComboBox { id: box }
        }
    }

    TestCase {
        name: "ThemedComboBox"
        when: windowShown

        function init() { gConfig.currentTheme = 0 }
        function cleanup() { gConfig.currentTheme = 0 }

        function makeModel(n) {
            var m = createTemporaryObject(entries, host)
            for (var i = 0; i < n; ++i)
                m.append({ key: "项" + i, value: "v" + i, other: "o" + i })
            return m
        }

        function makeBox(n, props) {
            var holder = createTemporaryObject(combo, host)
            var box = holder.box
            box.model = makeModel(n)
            for (var p in props)
                box[p] = props[p]
            return box
        }

        function openPopup(box) {
            box.forceActiveFocus()
            box.popup.open()
            tryCompare(box.popup, "opened", true)
            var list = box.popup.contentItem
            tryVerify(function() { return list.count === box.count })
            return list
        }

        function test_deleteKeepsCurrentEntry_data() {
            return [
                { tag: "earlier row", current: 3, remove: 1, index: 2, key: "项3" },
                { tag: "current row", current: 3, remove: 3, index: 2, key: "项2" },
                { tag: "later row", current: 3, remove: 5, index: 3, key: "项3" },
                { tag: "first of first", current: 0, remove: 0, index: 0, key: "项1" }
            ]
        }

        function test_deleteKeepsCurrentEntry(data) {
            var box = makeBox(6, { currentIndex: data.current, enableDelete: true })
            box.deleteEntry(data.remove)
            compare(box.count, 5)
            compare(box.currentIndex, data.index)
            compare(box.currentText, data.key)
        }

        // A click on the mark of the highlighted row removes the entry and leaves the popup open.
        function test_deleteMarkClick() {
            var box = makeBox(4, { currentIndex: 2, enableDelete: true })
            var activated = 0
            box.activated.connect(function() { activated++ })
            var list = openPopup(box)
            keyClick(Qt.Key_Up) // highlight row 1
            tryCompare(box, "highlightedIndex", 1)
            var row = list.itemAtIndex(1)
            var mark = findChild(row, "deleteMark")
            verify(mark.visible)
            verify(!findChild(list.itemAtIndex(0), "deleteMark").visible)
            mouseClick(mark)
            compare(box.count, 3)
            compare(box.currentIndex, 1)
            compare(box.currentText, "项2")
            compare(activated, 0)
            verify(box.popup.visible)
            box.popup.close()
        }

        function test_deleteMarkHiddenWithoutDelete() {
            var box = makeBox(3, { currentIndex: 0 })
            var list = openPopup(box)
            keyClick(Qt.Key_Down)
            tryCompare(box, "highlightedIndex", 1)
            verify(!findChild(list.itemAtIndex(1), "deleteMark").visible)
            verify(findChild(list.itemAtIndex(1), "underline").visible)
            box.popup.close()
        }

        function test_deleteOnArrayDoesNothing() {
            var holder = createTemporaryObject(combo, host)
            var box = holder.box
            box.listmodelFlag = true
            box.model = [{ key: "a", value: 1 }, { key: "b", value: 2 }]
            box.currentIndex = 1
            box.deleteEntry(0)
            compare(box.count, 2)
            compare(box.currentIndex, 1)
            var list = openPopup(box)
            compare(list.itemAtIndex(0).contentItem.text, "a")
            box.popup.close()
        }

        function test_popupRows_data() {
            return [
                { tag: "twenty scroll", n: 20, rows: 15 },
                { tag: "three fit", n: 3, rows: 3 }
            ]
        }

        function test_popupRows(data) {
            var box = makeBox(data.n, { currentIndex: 0 })
            compare(box.contentHeight, 32) // 40 * 0.8
            openPopup(box)
            var inner = box.popup.height - box.popup.topPadding - box.popup.bottomPadding
            compare(inner, data.rows * 32)
            box.popup.close()
            tryCompare(box.popup, "visible", false)
            compare(box.popup.contentItem.count, 0) // no rows while closed
        }

        function test_shownTexts() {
            var box = makeBox(3, { currentIndex: 1 })
            compare(box.contentItem.text, "项1")
            box.textRole = "other"
            compare(box.contentItem.text, "o1")
            var list = openPopup(box)
            compare(list.itemAtIndex(1).contentItem.text, "项1")
            compare(list.itemAtIndex(1).contentItem.font.pixelSize, 12)
            box.popup.close()

            box.font.pixelSize = 14
            compare(box.contentItem.font.pixelSize, 12)
            box.txtsize = 14
            compare(box.contentItem.font.pixelSize, 14)
        }

        function test_arrowImageAndTurn() {
            var box = makeBox(3, { currentIndex: 0 })
            compare(box.indicator.source.toString(), "qrc:/imgs/MotorTreeView/pulldown.png")
            box.reverse = true
            compare(box.indicator.source.toString(), "qrc:/imgs/MotorTreeView/retract.png")
            compare(box.indicator.rotation, 0)
            openPopup(box)
            tryCompare(box.indicator, "rotation", 180, 1000)
            box.popup.close()
            tryCompare(box.indicator, "rotation", 0, 1000)
        }

        function test_disabledLook() {
            var box = makeBox(3, { currentIndex: 0 })
            verify(Qt.colorEqual(box.background.color, gConfig.comboBoxDefaultBackgroundColor))
            box.enabled = false
            verify(Qt.colorEqual(box.background.color, gConfig.comboBoxUnenabledBackgroundColor))
            verify(Qt.colorEqual(box.contentItem.color, gConfig.contentUnenabledTextColor))
            gConfig.currentTheme = 1
            verify(Qt.colorEqual(box.background.color, "#f8f8f8"))
            var list = openPopup(box)
            var row = list.itemAtIndex(0)
            verify(Qt.colorEqual(row.background.color, gConfig.comboBoxUnenabledBackgroundColor))
            verify(!findChild(row, "underline").visible)
            box.popup.close()
        }
    }
}
