import QtQuick
import QtTest
import "qrc:/qml/components/hand"

// The debug row: the spin value taken from the received text until the user operates the box,
// typed values clamped to the row's range, reset back to the unread state, and the layout.
Item {
    id: mainWindow
    width: 400
    height: 300

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    Component { id: rowComponent; HandDebugRec {} }

    TestCase {
        name: "HandDebugRec"
        when: windowShown && config.status === Loader.Ready

        function spin(row) { return findChild(row, "rowSpin") }
        // Types key by key into the box's field and commits with Return, as a user does.
        function typeInto(row, text) {
            var field = spin(row).children[1].contentItem
            field.forceActiveFocus()
            field.selectAll()
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i])
            keyClick(Qt.Key_Return)
        }

        function test_spinFollowsTheReceivedNumber_data() {
            return [
                { tag: "a number", text: "12", spin: 12 },
                { tag: "number then text", text: "37 mA", spin: 37 },
                { tag: "not a number", text: "abc", spin: 0 },
                { tag: "empty", text: "", spin: 0 },
                { tag: "top of a limit row", text: "4095", to: 4095, spin: 4095 },
                { tag: "negative in a signed row", text: "-56", from: -128, to: 127, spin: -56 }
            ]
        }
        function test_spinFollowsTheReceivedNumber(data) {
            var row = createTemporaryObject(rowComponent, mainWindow)
            if (data.from !== undefined)
                row.spinFrom = data.from
            if (data.to !== undefined)
                row.spinTo = data.to
            row.textValue = data.text
            compare(row.spinValue, data.spin)
            compare(findChild(row, "receivedValue").text, data.text, "shown as received")
        }

        function test_theUsersValueSurvivesAnswersUntilReset() {
            var row = createTemporaryObject(rowComponent, mainWindow)
            row.textValue = "20"
            mouseClick(findChild(spin(row), "plusArea"))
            compare(row.spinValue, 21)
            row.textValue = "50"
            compare(findChild(row, "receivedValue").text, "50")
            compare(row.spinValue, 21, "a new answer leaves the user's value")
            row.reset()
            compare(row.textValue, "0")
            compare(row.spinValue, 0)
            row.textValue = "60"
            compare(row.spinValue, 60, "after the reset the spin follows again")
        }

        function test_typedValuesAreClampedToTheRange_data() {
            return [
                { tag: "above Minpos's top", from: 0, to: 4095, typed: "5000", value: 4095 },
                { tag: "below Correctpos's bottom", from: -2000, to: 2000, typed: "-2500", value: -2000 },
                { tag: "above a byte", from: 0, to: 255, typed: "300", value: 255 },
                { tag: "inside", from: 0, to: 255, typed: "200", value: 200 }
            ]
        }
        function test_typedValuesAreClampedToTheRange(data) {
            var row = createTemporaryObject(rowComponent, mainWindow, { spinFrom: data.from, spinTo: data.to })
            typeInto(row, data.typed)
            compare(row.spinValue, data.value)
            row.textValue = "1"
            compare(row.spinValue, data.value, "typing counts as operating the box")
        }

        function test_startStateAndLayout() {
            var row = createTemporaryObject(rowComponent, mainWindow)
            waitForRendering(row)
            compare(row.width, 176)
            compare(row.height, 70)
            compare(row.radius, 10)
            compare(row.color, gConfig.handDebugbackgroundColor2)
            compare(row.textTittle, "文本")
            compare(row.textValue, "0")
            compare(row.spinValue, 0)
            compare(row.spinFrom, 0)
            compare(row.spinTo, 2000)
            var title = findChild(row, "rowTitle")
            compare([title.x, title.y], [10, 10])
            compare(title.font.pixelSize, 12)
            compare(title.color, gConfig.handTextColor)
            var box = spin(row)
            compare(box.height, 27)
            compare(box.width, 94.5)
            compare(box.x + box.width, 176 - 10)
            compare(box.y + box.height, 70 - 10)
            var received = findChild(row, "receivedValue")
            compare(received.x, 10)
            compare(received.y + received.height / 2, box.y + box.height / 2)
            verify(received.font.bold)
            compare(received.font.pixelSize, 16)
            compare(received.color, gConfig.handTextHightlightColor)
        }
    }
}
