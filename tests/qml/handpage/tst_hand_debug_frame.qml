import QtQuick
import QtTest
import "qrc:/qml/components/hand"

// The debug card: rows shown for each recNum, each alias reaching its own row, Send reported
// only while available, the rows' reset, and the card's layout at its own and a set height.
Item {
    id: mainWindow
    width: 400
    height: 600

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    Component { id: cardComponent; HandDebugFrame {} }
    SignalSpy { id: sends; signalName: "sended" }

    TestCase {
        name: "HandDebugFrame"
        when: windowShown && config.status === Loader.Ready

        function row(card, n) { return findChild(card, "row" + n) }

        function test_rowsShown_data() {
            return [
                { tag: "0", recNum: 0, shown: [false, false, false, false, false] },
                { tag: "2", recNum: 2, shown: [true, true, false, false, false] },
                { tag: "3", recNum: 3, shown: [true, true, true, false, false] },
                { tag: "5 (start)", recNum: undefined, shown: [true, true, true, true, true] }
            ]
        }
        function test_rowsShown(data) {
            var card = createTemporaryObject(cardComponent, mainWindow)
            if (data.recNum !== undefined)
                card.recNum = data.recNum
            var shown = []
            for (var n = 1; n <= 5; ++n)
                shown.push(row(card, n).visible)
            compare(shown, data.shown)
        }

        function test_aliasesReachTheirRow_data() {
            return [1, 2, 3, 4, 5].map(function (n) { return { tag: "row " + n, n: n } })
        }
        function test_aliasesReachTheirRow(data) {
            var card = createTemporaryObject(cardComponent, mainWindow)
            var n = data.n
            card["textTittle" + n] = "Title" + n
            card["spinFrom" + n] = -100 - n
            card["spinTo" + n] = 200 + n
            card["textValue" + n] = String(40 + n)
            for (var m = 1; m <= 5; ++m) {
                var r = row(card, m)
                if (m === n) {
                    compare(r.textTittle, "Title" + n)
                    compare(r.spinFrom, -100 - n)
                    compare(r.spinTo, 200 + n)
                    compare(r.textValue, String(40 + n))
                    compare(card["spinValue" + n], 40 + n, "the spin value follows the received one")
                } else {
                    compare(r.textTittle, "文本", "row " + m + " untouched")
                    compare(r.textValue, "0", "row " + m + " untouched")
                    compare(r.spinTo, 2000, "row " + m + " untouched")
                }
            }
            card["spinValue" + n] = 150
            compare(row(card, n).spinValue, 150)
        }

        function test_sendOnlyWhileAvailable() {
            var card = createTemporaryObject(cardComponent, mainWindow)
            sends.target = card
            sends.clear()
            var button = findChild(card, "sendButton")
            compare(button.text, "发送")
            mouseClick(button)
            compare(sends.count, 1)
            card.buttonAvailable = false
            compare(button.available, false)
            mouseClick(button)
            compare(sends.count, 1, "an unavailable Send reports nothing")
            verify(!Qt.colorEqual(button.textColor, gConfig.handTextColor), "and shows unavailable")
            card.buttonAvailable = true
            mouseClick(button)
            compare(sends.count, 2)
        }

        function test_resetRowsReturnsToUnread() {
            var card = createTemporaryObject(cardComponent, mainWindow)
            card.textValue1 = "17"
            card.textValue4 = "300"
            card.spinValue4 = 5 // the user's value
            card.resetRows()
            for (var n = 1; n <= 5; ++n) {
                compare(card["textValue" + n], "0")
                compare(card["spinValue" + n], 0)
            }
            card.textValue4 = "33"
            compare(card.spinValue4, 33, "after the reset the spin follows the answers again")
        }

        function test_layout_data() {
            return [
                { tag: "own height", height: undefined, expected: 450 },
                { tag: "current-protection card", height: 240, expected: 240 }
            ]
        }
        function test_layout(data) {
            var card = createTemporaryObject(cardComponent, mainWindow)
            if (data.height !== undefined)
                card.height = data.height
            waitForRendering(card)
            compare(card.width, 180)
            compare(card.height, data.expected)
            compare(card.radius, 10)
            compare(card.color, gConfig.handDebugbackgroundColor)
            var button = findChild(card, "sendButton")
            compare(button.width, 120)
            compare(button.height, 35)
            compare(button.x, (180 - 120) / 2)
            compare(button.y + button.height, data.expected - 10)
            var first = row(card, 1)
            compare(first.width, 170)
            var topLeft = first.mapToItem(card, 0, 0)
            compare(topLeft.x, 5)
            compare(topLeft.y, 5)
            compare(row(card, 2).mapToItem(card, 0, 0).y, 5 + 70 + 10)
        }
    }
}
