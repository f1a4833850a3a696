import QtQuick
import QtTest
import "qrc:/qml/components"
import "qrc:/qml/components/basic/hand"

// The real-valued hand spin box: scale, steps, commits, clamping and the press rings.
Item {
    id: host
    width: 400
    height: 200

    GlobalConfig { id: gConfig }

    Component {
        id: spin
        HandSpinBox {
            x: 20; y: 20; width: 160; height: 30
            property var sent: []
            property var valueAtSignal: []
            property int enters: 0
            onUserChgValue: function(val) { sent.push(val); valueAtSignal.push(value) }
            onEnterPressed: enters++
        }
    }

    TestCase {
        name: "HandSpinBox"
        when: windowShown

        function inner(s) { return s.children[1] }
        function field(s) { return inner(s).contentItem }
        function plus(s) { return inner(s).up.indicator }
        function minus(s) { return inner(s).down.indicator }

        function commitText(s, text) {
            var f = field(s)
            f.forceActiveFocus()
            f.text = text
            keyClick(Qt.Key_Return)
        }

        // The debug card's box (94.5 x 27, 16 px bold): the widest value of its range shows whole
        // between the two round buttons, not scrolled.
        function test_fourDigitsFitBetweenTheButtons() {
            var s = createTemporaryObject(spin, host, { width: 94.5, height: 27, from: 0, to: 5000, value: 2000, textSize: 16 })
            var f = field(s)
            compare(f.text, "2000")
            verify(!f.autoScroll, "not scrolled to the end while not edited")
            verify(f.contentWidth * f.scale <= f.width + 0.01, "text " + f.contentWidth + " px x " + f.scale + " in a " + f.width + " px field")
            verify(f.x >= minus(s).width - 0.5, "field starts after the minus button")
            verify(f.x + f.width <= plus(s).x + 0.5, "field ends before the plus button")
        }

        function test_scaleFromStep_data() {
            return [
                { tag: "1", step: 1, decimals: 0, factor: 1 },
                { tag: "100", step: 100, decimals: 0, factor: 1 },
                { tag: "0.5", step: 0.5, decimals: 1, factor: 10 },
                { tag: "0.01", step: 0.01, decimals: 2, factor: 100 },
                { tag: "0.25", step: 0.25, decimals: 2, factor: 100 }
            ]
        }

        function test_scaleFromStep(data) {
            var s = createTemporaryObject(spin, host, { stepSize: data.step, from: -1, to: 1 })
            compare(s.decimals, data.decimals)
            compare(inner(s).decimalFactor, data.factor)
            compare(inner(s).from, -data.factor)
            compare(inner(s).to, data.factor)
        }

        function test_halfSteps() {
            var s = createTemporaryObject(spin, host, { stepSize: 0.5 })
            mouseClick(plus(s))
            mouseClick(plus(s))
            compare(field(s).text, "1")
            mouseClick(plus(s))
            compare(s.sent, [0.5, 1, 1.5])
            compare(s.valueAtSignal, [0, 0.5, 1]) // emitted before value takes the new one
            compare(s.value, 1.5)
            mouseClick(minus(s))
            compare(s.value, 1)
        }

        function test_pressAtUpperBound() {
            var s = createTemporaryObject(spin, host, { to: 15, value: 15 })
            wait(150) // let the flash of reaching 15 at creation pass
            mousePress(plus(s))
            compare(s.sent, [15])
            compare(s.value, 15)
            var ring = findChild(plus(s), "plusRing")
            verify(ring.visible)
            wait(200) // no limit flash: the inner value did not change
            verify(ring.visible)
            mouseRelease(plus(s))
            verify(!ring.visible)
        }

        function test_limitFlashHidesRing() {
            var s = createTemporaryObject(spin, host, { to: 15, value: 14 })
            mousePress(plus(s))
            compare(s.value, 15)
            var ring = findChild(plus(s), "plusRing")
            verify(ring.visible)
            tryCompare(ring, "visible", false, 500) // hidden while the button is still held
            mouseRelease(plus(s))
        }

        function test_commitClampsOnce() {
            var s = createTemporaryObject(spin, host, { to: 15 })
            commitText(s, "20")
            compare(s.sent, [15])
            compare(s.value, 15)
            compare(s.enters, 1)
            compare(field(s).text, "15")
        }

        function test_commitKeepsTypedValue_data() {
            return [
                { tag: "12.5 one decimal", decimals: 1, text: "12.5", value: 12.5 },
                { tag: "0.29 two decimals", decimals: 2, text: "0.29", value: 0.29 },
                { tag: "0.57 two decimals", decimals: 2, text: "0.57", value: 0.57 },
                { tag: "1.005 three decimals", decimals: 3, text: "1.005", value: 1.005 },
                { tag: "blanks around", decimals: 0, text: "  7 ", value: 7 },
                { tag: "empty is 0", decimals: 0, text: "", value: 0 }
            ]
        }

        // The value sent is the value typed, not one unit below it.
        function test_commitKeepsTypedValue(data) {
            var s = createTemporaryObject(spin, host, { value: 3 })
            s.decimals = data.decimals
            commitText(s, data.text)
            compare(s.sent, [data.value])
            compare(s.value, data.value)
        }

        function test_commitNotANumber() {
            var s = createTemporaryObject(spin, host, { value: 3 })
            commitText(s, "abc")
            compare(s.sent, [])
            compare(s.enters, 0)
            compare(s.value, 3)
            compare(field(s).text, "3")
        }

        function test_outsideValueDoesNotEcho() {
            var s = createTemporaryObject(spin, host, { stepSize: 0.1 })
            s.value = 42.3
            compare(s.sent, [])
            compare(inner(s).value, 423)
            compare(field(s).text, "42.3")
        }

        function test_userDecimals() {
            var s = createTemporaryObject(spin, host, { stepSize: 5, value: 10, to: 1000 })
            s.decimals = 5
            compare(inner(s).stepSize, 500000)
            compare(field(s).text, "10")
            mouseClick(plus(s))
            compare(s.value, 15)
        }

        // The arrow keys step like the buttons and report the new value.
        function test_arrowKeysStep() {
            var s = createTemporaryObject(spin, host, { stepSize: 0.5, value: 2 })
            field(s).forceActiveFocus()
            keyClick(Qt.Key_Up)
            compare(s.sent, [2.5])
            compare(s.value, 2.5)
            compare(field(s).text, "2.5")
            keyClick(Qt.Key_Down)
            compare(s.value, 2)
        }

        function test_hiddenTextStillSteps() {
            var s = createTemporaryObject(spin, host, { textVisible: false })
            verify(!field(s).visible)
            mouseClick(plus(s))
            compare(s.sent, [1])
        }

        function test_buttonImages_data() {
            return [
                { tag: "red", color: "red", plus: "qrc:/icons/ui/dark/X_RX_add.png", minus: "qrc:/icons/ui/dark/X_RX_Reduction of.png" },
                { tag: "green", color: "green", plus: "qrc:/icons/ui/dark/Y_RY_add.png", minus: "qrc:/icons/ui/dark/Y_RY_Reduction of.png" },
                { tag: "blue", color: "blue", plus: "qrc:/icons/ui/dark/Z_RZ_add.png", minus: "qrc:/icons/ui/dark/Z_RZ_Reduction of.png" },
                { tag: "other", color: "", plus: "qrc:/imgs/add.svg", minus: "qrc:/imgs/counter.svg" }
            ]
        }

        function test_buttonImages(data) {
            var s = createTemporaryObject(spin, host, { btnColor: data.color })
            var p = plus(s).children[0], m = minus(s).children[0]
            compare(p.source.toString(), data.plus)
            compare(m.source.toString(), data.minus)
            tryCompare(p, "status", Image.Ready)
            tryCompare(m, "status", Image.Ready)
            compare(plus(s).width, s.height)
            verify(plus(s).x > minus(s).x)
        }
    }
}
