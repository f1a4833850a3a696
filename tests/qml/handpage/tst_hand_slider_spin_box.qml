import QtQuick
import QtTest
import "qrc:/qml/components/basic/hand"

// The spin-box slider row: sizes from the parent, the slider driving the first spin box only,
// and typed values held within each box's range.
Item {
    id: mainWindow
    width: 1280
    height: 400

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    Component { id: hostComponent; Item { width: 650; height: 40; property alias row: row; HandSliderSpinBox { id: row } } }

    TestCase {
        name: "HandSliderSpinBox"
        when: windowShown && config.status === Loader.Ready

        function typeInto(spin, text) {
            var field = spin.children[1].contentItem
            field.forceActiveFocus()
            field.text = text
            keyClick(Qt.Key_Return)
        }

        function test_sizes_data() {
            return [
                { tag: "650", width: 650, height: 16, field: 100, check: 60 },
                { tag: "0", width: 0, height: 0, field: 0, check: 10 }
            ]
        }
        function test_sizes(data) {
            var host = createTemporaryObject(hostComponent, mainWindow, { width: data.width })
            compare(host.row.height, data.height)
            compare(findChild(host.row, "slider").width, data.field)
            compare(findChild(host.row, "spin3").width, data.field)
            compare(findChild(host.row, "checkBox").width, data.check)
        }

        function test_sliderDrivesTheFirstBoxOnly() {
            var row = createTemporaryObject(hostComponent, mainWindow).row
            row.slidervalue = 45
            compare(row.spinboxtext1, 45)
            typeInto(findChild(row, "spin1"), "30")
            compare(row.spinboxtext1, 30)
            compare(row.slidervalue, 45)
            compare([row.spinboxtext2, row.spinboxtext3, row.spinboxtext4], [0, 0, 0])
        }

        function test_typedValuesHeldInRange_data() {
            return [
                { tag: "position", spin: "spin1", typed: "120", value: 90 },
                { tag: "acceleration", spin: "spin2", typed: "300", value: 200 },
                { tag: "speed", spin: "spin3", typed: "6000", value: 5000 },
                { tag: "torque", spin: "spin4", typed: "-4", value: 0 }
            ]
        }
        function test_typedValuesHeldInRange(data) {
            var row = createTemporaryObject(hostComponent, mainWindow).row
            typeInto(findChild(row, data.spin), data.typed)
            compare(findChild(row, data.spin).value, data.value)
        }

        function test_editable1LocksTheFirstBox() {
            var row = createTemporaryObject(hostComponent, mainWindow).row
            row.editable1 = false
            mouseClick(findChild(findChild(row, "spin1"), "plusArea"))
            compare(row.spinboxtext1, 0)
        }
    }
}
