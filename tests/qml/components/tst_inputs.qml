import QtQuick
import QtTest
import "qrc:/qml/components"
import "qrc:/qml/components/basic"

// Spin box signals and images, text-field patterns, and the toggles' looks by state.
Item {
    id: host
    width: 600
    height: 400

    GlobalConfig { id: gConfig }

    Component {
        id: spinBox
        CSpinBox {
            x: 20; y: 20; width: 160; height: 30
            from: -100000; to: 100000; editable: true
            property var events: []
            onValueChanged: events.push("value " + value)
            onEditFinished: events.push("editFinished")
            onEnterPressed: function(val) { events.push("enter " + val) }
            onUpPressed: function(val) { events.push("up " + val) }
            onDownPressed: function(val) { events.push("down " + val) }
        }
    }
    Component {
        id: textField
        CTextField {
            x: 20; y: 80; width: 200; height: 30
            property int finished: 0
            onEditingFinished: finished++
        }
    }
    Component { id: checkBox; CCheckBox { x: 20; y: 140; text: "检查" } }
    Component { id: rCheckBox; CRCheckBox { x: 20; y: 180; text: "圆" } }
    Component { id: radioButton; CRadioButton { x: 20; y: 220; text: "单选" } }
    Component { id: switchControl; Item { x: 20; y: 260; width: 160; height: 30; CSwitch { text: "开关" } } }

    TestCase {
        id: testCase
        name: "ThemedInputs"
        when: windowShown

        function init() { gConfig.currentTheme = 0 }
        function cleanup() { gConfig.currentTheme = 0 }

        function typeInto(item, text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        function test_spinBoxEnterOrder() {
            var s = createTemporaryObject(spinBox, host, { value: 5 })
            s.contentItem.forceActiveFocus()
            s.contentItem.selectAll()
            typeInto(s, "42")
            s.events = []
            keyClick(Qt.Key_Return)
            compare(s.events, ["value 42", "editFinished", "enter 42"])
            compare(s.value, 42)
        }

        function test_spinBoxEnterOnEmptyText() {
            var s = createTemporaryObject(spinBox, host, { value: 5 })
            s.contentItem.forceActiveFocus()
            s.contentItem.selectAll()
            keyClick(Qt.Key_Backspace)
            s.events = []
            keyClick(Qt.Key_Enter)
            // no commit of the empty text; the box then shows the 0 it reported
            compare(s.events[0], "enter 0")
            verify(s.events.indexOf("editFinished") < 0)
        }

        // One signal per press with the number before the step, however long the button is held.
        function test_spinBoxHeldButtonSignalsOnce() {
            var s = createTemporaryObject(spinBox, host, { value: 7 })
            s.events = []
            mousePress(s, s.width - 5, s.height / 2)
            verify(s.isUpPressed)
            wait(1200) // long enough for the auto-repeat to step several times
            mouseRelease(s, s.width - 5, s.height / 2)
            var ups = s.events.filter(function(e) { return e.indexOf("up") === 0 })
            compare(ups, ["up 7"])
            verify(s.value > 8, "auto-repeat stepped to " + s.value)

            s.events = []
            mouseClick(s, 5, s.height / 2)
            compare(s.events.filter(function(e) { return e.indexOf("down") === 0 }), ["down " + (s.value + 1)])
        }

        function test_spinBoxPlainNumberAndImages() {
            var s = createTemporaryObject(spinBox, host, { value: 10000 })
            compare(s.contentItem.text, "10000")
            compare(s.up.indicator.source.toString(), gConfig.spinBoxAdd)
            compare(s.down.indicator.source.toString(), gConfig.spinBoxSub)
            mousePress(s, s.width - 5, s.height / 2)
            compare(s.up.indicator.source.toString(), gConfig.spinBoxAddSelect)
            s.enabled = false
            compare(s.up.indicator.source.toString(), gConfig.spinBoxAddNot)
            compare(s.down.indicator.source.toString(), gConfig.spinBoxSubNot)
            mouseRelease(s, s.width - 5, s.height / 2)
            gConfig.currentTheme = 1
            compare(s.down.indicator.source.toString(), gConfig.spinBoxSubNot)
            verify(gConfig.spinBoxSubNot.indexOf("_light") > 0)
            verify(Qt.colorEqual(s.contentItem.color, gConfig.contentUnenabledTextColor))
        }

        // Typing into a field of each pattern the forms use: what stays and whether it is complete.
        function test_textFieldPatterns_data() {
            return [
                { tag: "canid 1", type: "canid", keys: "1", text: "1", ok: true },
                { tag: "canid 127", type: "canid", keys: "127", text: "127", ok: true },
                { tag: "canid 0 refused", type: "canid", keys: "0", text: "", ok: false },
                { tag: "canid 128 refused", type: "canid", keys: "128", text: "12", ok: true },
                { tag: "canid 1270 refused", type: "canid", keys: "1270", text: "127", ok: true },
                { tag: "number40 empty", type: "number40", keys: "", text: "", ok: true },
                { tag: "number40 five digits", type: "number40", keys: "12345", text: "1234", ok: true },
                { tag: "number41 zero", type: "number41", keys: "0", text: "", ok: false },
                { tag: "number41 9999", type: "number41", keys: "9999", text: "9999", ok: true },
                { tag: "number-40 zero", type: "number-40", keys: "0", text: "0", ok: true },
                { tag: "number-40 minus", type: "number-40", keys: "-123", text: "-123", ok: true },
                { tag: "number-40 plain digit", type: "number-40", keys: "5", text: "", ok: false },
                { tag: "number50 10000", type: "number50", keys: "10000", text: "10000", ok: true },
                { tag: "number5 -10000", type: "number5", keys: "-10000", text: "-10000", ok: true },
                { tag: "number100 100", type: "number100", keys: "100", text: "100", ok: true },
                { tag: "number100 101", type: "number100", keys: "101", text: "10", ok: true },
                { tag: "number-100 -100", type: "number-100", keys: "-100", text: "-100", ok: true },
                { tag: "number60 100000", type: "number60", keys: "100000", text: "100000", ok: true },
                { tag: "number-60 -100000", type: "number-60", keys: "-100000", text: "-100000", ok: true },
                { tag: "number80 ten million", type: "number80", keys: "10000000", text: "10000000", ok: true },
                { tag: "yi10 negative", type: "yi10", keys: "-1234567890", text: "-1234567890", ok: true },
                { tag: "yi10 letters", type: "yi10", keys: "1a", text: "1", ok: true },
                { tag: "number digits", type: "number", keys: "007", text: "007", ok: true },
                { tag: "number minus refused", type: "number", keys: "-", text: "", ok: false },
                { tag: "float exponent", type: "float", keys: "-1.5e3", text: "-1.5e3", ok: true },
                { tag: "float dot only", type: "float", keys: ".", text: ".", ok: false },
                { tag: "letter mixed", type: "letter", set: "关节_A1", keys: "", text: "关节_A1", ok: true },
                { tag: "letter punctuation", type: "letter", set: "关节-1", keys: "", text: "关节-1", ok: false },
                { tag: "letter space refused", type: "letter", keys: "a b", text: "ab", ok: true },
                { tag: "number0-6500 6500", type: "number0-6500", keys: "6500", text: "6500", ok: true },
                { tag: "number0-6500 6499", type: "number0-6500", keys: "6499", text: "6499", ok: true },
                { tag: "number0-6500 6501", type: "number0-6500", keys: "6501", text: "650", ok: true },
                { tag: "number-6500 -6499", type: "number-6500", keys: "-6499", text: "-6499", ok: true },
                { tag: "number-6500 -6500", type: "number-6500", keys: "-6500", text: "-6500", ok: true },
                { tag: "number0-5000 5001", type: "number0-5000", keys: "5001", text: "500", ok: true },
                { tag: "number-7000 -7000", type: "number-7000", keys: "-7000", text: "-7000", ok: true },
                { tag: "default anything", type: "default", keys: "a-1 %", text: "a-1 %", ok: true },
                { tag: "empty name anything", type: "", keys: "x y", text: "x y", ok: true },
                { tag: "unknown name anything", type: "nosuch", keys: "?!", text: "?!", ok: true }
            ]
        }

        function test_textFieldPatterns(data) {
            var f = createTemporaryObject(textField, host, { type: data.type })
            f.forceActiveFocus()
            if (data.set !== undefined)
                f.text = data.set
            typeInto(f, data.keys)
            compare(f.text, data.text)
            compare(f.acceptableInput, data.ok)
            keyClick(Qt.Key_Return)
            compare(f.finished, data.ok ? 1 : 0)
        }

        function test_textFieldPlaceholderAndColours() {
            var f = createTemporaryObject(textField, host)
            compare(f.placeholderText, "请输入")
            compare(f.font.pixelSize, 16)
            verify(Qt.colorEqual(f.placeholderTextColor, f.color))
            verify(Qt.colorEqual(f.backgroundColor, gConfig.treeInputColor))
            gConfig.currentTheme = 1
            verify(Qt.colorEqual(f.backgroundColor, "#ffffff"))
            gConfig.currentTheme = 0
            verify(Qt.colorEqual(f.borderColor, gConfig.borderDefaultColor))
            f.type = "internalWordWidth"
            compare(f.placeholderText, "1-12000")
            f.type = "number"
            compare(f.placeholderText, "1-12000")
            f.enabled = false
            verify(Qt.colorEqual(f.color, gConfig.contentUnenabledTextColor))
        }

        function test_toggles_data() {
            return [
                { tag: "CCheckBox", component: checkBox, on: "checkBoxChecked", off: "checkBoxUnchecked", greyWhenDisabled: false, size: 21 },
                { tag: "CRCheckBox", component: rCheckBox, on: "radioBoxChecked", off: "radioBoxUnchecked", greyWhenDisabled: false, size: 21 },
                { tag: "CRadioButton", component: radioButton, on: "radioBoxChecked", off: "radioBoxUnchecked", greyWhenDisabled: true, size: 20 }
            ]
        }

        function test_toggles(data) {
            var t = createTemporaryObject(data.component, host)
            compare(t.indicator.width, data.size)
            compare(t.indicator.source.toString(), gConfig[data.off])
            mouseClick(t)
            verify(t.checked)
            compare(t.indicator.source.toString(), gConfig[data.on])
            compare(t.contentItem.opacity, 1.0)
            t.enabled = false
            compare(t.contentItem.opacity, 0.3)
            verify(Qt.colorEqual(t.contentItem.color, data.greyWhenDisabled ? gConfig.contentUnenabledTextColor
                                                                            : gConfig.contentDefaultTextColor))
            gConfig.currentTheme = 1
            compare(t.indicator.source.toString(), gConfig[data.on])
        }

        function test_switchStates() {
            var holder = createTemporaryObject(switchControl, host)
            var s = holder.children[0]
            var track = s.indicator
            var handle = track.children[0]
            compare(s.height, 30)
            compare(handle.x, 0)
            verify(Qt.colorEqual(track.color, Qt.darker(gConfig.backgroundDefaultColor, 1.5)))
            verify(Qt.colorEqual(handle.border.color, "#999999"))
            mousePress(s)
            verify(Qt.colorEqual(handle.color, "#cccccc"))
            mouseRelease(s)
            verify(s.checked)
            compare(handle.x, track.width - 26) // in one step, no animation
            verify(Qt.colorEqual(track.color, gConfig.backgroundDefaultColor))
            verify(Qt.colorEqual(handle.border.color, "#21be2b"))
            verify(Qt.colorEqual(track.border.color, Qt.darker(gConfig.backgroundDefaultColor, 1.2)))
            gConfig.currentTheme = 1 // the label stays readable on the light page
            verify(Qt.colorEqual(s.contentItem.color, "#211B1B"))
        }
    }
}
