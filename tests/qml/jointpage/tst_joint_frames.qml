import QtQuick
import QtTest
import "qrc:/qml/components"
import "JointTestSupport.js" as Support

// The field frames forward Enter and each button press as one text (CSpinBoxFrame and the two-row
// frames: the field's text, or the stepped number in full; SpinBoxFrame: a number); the two-row
// frames keep the other row's number and their option readable while a handler runs.
Item {
    id: mainWindow
    width: 800
    height: 600

    GlobalConfig { id: gConfig }
    // The search dialogs' number frames take their parent's size.
    Item { id: holder; width: 260; height: 42 }

TestCase {
    id: testCase
    name: "JointFrames"
    when: windowShown

    SignalSpy { id: spy; signalName: "enterPressed" }
    SignalSpy { id: spy1; signalName: "enterPressed1" }

    function init() {
        Support.requireJointRunner(testCase, typeof SimJoints === "undefined" ? undefined : SimJoints)
        spy.clear()
        spy1.clear()
    }

    function spinIn(frame, name) { return findChild(frame, name === undefined ? "spinBox" : name) }
    function pressUp(spin) { mousePress(spin, spin.width - 4, spin.height / 2); mouseRelease(spin, spin.width - 4, spin.height / 2) }
    function pressDown(spin) { mousePress(spin, 4, spin.height / 2); mouseRelease(spin, 4, spin.height / 2) }

    function test_enterPressed_data() {
        return [
            { tag: "CSpinBoxFrame up at the top", url: "CSpinBoxFrame.qml", from: 0, to: 100000, value: 100000, step: 20, act: "up", want: "100020", stays: 100000 },
            { tag: "CSpinBoxFrame down", url: "CSpinBoxFrame.qml", from: -100000, to: 100000, value: 0, step: 20, act: "down", want: "-20" },
            { tag: "CSpinBoxFrame typed then up", url: "CSpinBoxFrame.qml", from: -100000, to: 100000, value: 0, step: 20, act: "type1500up", want: "1520" },
            { tag: "CSpinBoxFrame Enter", url: "CSpinBoxFrame.qml", from: -100000, to: 100000, value: 0, step: 20, act: "type1500enter", want: "1500" },
            { tag: "SpinBoxFrame typed then up", url: "SpinBoxFrame.qml", from: 0, to: 9000, value: 100, step: 20, act: "type1500up", want: 1520 },
            { tag: "SpinBoxFrame Enter", url: "SpinBoxFrame.qml", from: 0, to: 9000, value: 100, step: 10, act: "type1500enter", want: 1500 }
        ]
    }
    function test_enterPressed(data) {
        var frame = Support.make(testCase, "qrc:/qml/components/" + data.url,
                                 { width: 260, height: 42, title: "T", editable: true, from: data.from, to: data.to,
                                   value: data.value, stepSize: data.step },
                                 data.url === "SpinBoxFrame.qml" ? holder : undefined)
        spy.target = frame
        var spin = spinIn(frame)
        if (data.act === "up") {
            pressUp(spin)
        } else if (data.act === "down") {
            pressDown(spin)
        } else {
            mouseDoubleClickSequence(spin, spin.width / 2, spin.height / 2)
            keySequence(StandardKey.SelectAll)
            keyClick(Qt.Key_1); keyClick(Qt.Key_5); keyClick(Qt.Key_0); keyClick(Qt.Key_0)
            if (data.act === "type1500up")
                pressUp(spin)
            else
                keyClick(Qt.Key_Return)
        }
        var got = []
        for (var i = 0; i < spy.count; ++i)
            got.push(spy.signalArguments[i][0])
        compare(got, [data.want])
        if (data.stays !== undefined)
            compare(frame.value, data.stays)
    }

    function test_holdingDownEmitsOnce() {
        var frame = Support.make(testCase, "qrc:/qml/components/CSpinBoxFrame.qml",
                                 { width: 260, height: 42, editable: true, from: -1000, to: 1000, value: 0, stepSize: 20 })
        spy.target = frame
        var spin = spinIn(frame)
        mousePress(spin, 4, spin.height / 2)
        wait(700) // the spin box repeats while held
        mouseRelease(spin, 4, spin.height / 2)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "-20")
    }

    function test_layoutOfTheTitledFrames() {
        var frame = Support.make(testCase, "qrc:/qml/components/CSpinBoxFrame.qml", { width: 296, titleWidth: 125 })
        var spin = spinIn(frame)
        compare(spin.width, 155)
        compare(spin.mapToItem(frame, 0, 0).x, 8 + 125)
        var check = Support.make(testCase, "qrc:/qml/components/CCheckBoxFrame.qml", { width: 296 })
        var box = check.children[0]
        compare(box.width, 148)
        compare(box.x, 89)
        var two = Support.make(testCase, "qrc:/qml/components/CMultSpinBoxFrame.qml",
                               { width: 296, titleWidth: 125, titleWidth1: 100 })
        compare(spinIn(two, "spinBox").width, 145)
        compare(spinIn(two, "spinBox1").width, 170)
        compare(spinIn(two, "spinBox1").mapToItem(two, 0, 0).y, 105)
        compare(spinIn(two, "spinBox").mapToItem(two, 0, 0).y, 66)
        var widened = Support.make(testCase, "qrc:/qml/components/SpinBoxFrame.qml",
                                   { titleWidth: 100, distance: 20 })
        widened.width = 240
        compare(spinIn(widened).width, 160)
        compare(widened.titleColor, gConfig.contentDefaultTextColor)
        widened.titleColor = "#123456"
        compare(widened.children[0].children[0].color, Qt.color("#123456"))
    }

    function test_twoRowFramesSendBothNumbersAndTheOption() {
        var frame = Support.make(testCase, "qrc:/qml/components/CComoMultSpinBoxFrame.qml",
                                 { width: 296, editable: true, editable1: true, value: 15, stepSize: 1,
                                   from1: -2147483647, to1: 2147483647, value1: 100000, stepSize1: 10000 })
        compare(frame.modeIndex, 0)
        var seen = []
        frame.enterPressed.connect(function (v) { seen.push(["first", v, frame.value1, frame.modeIndex]) })
        frame.enterPressed1.connect(function (v) { seen.push(["second", v, frame.value, frame.modeIndex]) })
        pressUp(spinIn(frame, "spinBox"))
        pressDown(spinIn(frame, "spinBox1"))
        frame.modeIndex = 2
        var spin1 = spinIn(frame, "spinBox1")
        mouseDoubleClickSequence(spin1, spin1.width / 2, spin1.height / 2)
        keySequence(StandardKey.SelectAll)
        keyClick(Qt.Key_5); keyClick(Qt.Key_0)
        keyClick(Qt.Key_Return)
        // The first row stepped itself to 16 after its press, as a spin box does.
        compare(seen, [["first", "16", 100000, 0], ["second", "90000", 16, 0], ["second", "50", 16, 2]])
        var mult = Support.make(testCase, "qrc:/qml/components/CMultSpinBoxFrame.qml", {})
        compare(mult.checked, false)
    }

    function test_readOuts() {
        var combo = Support.make(testCase, "qrc:/qml/components/CComboBoxFrame.qml", { width: 240, height: 32 })
        var rows = Qt.createQmlObject('import QtQuick; ListModel { ListElement { key: "1000Kbps"; value: 1000 } ListElement { key: "500Kbps"; value: 500 } }', combo)
        combo.model = rows
        combo.currentIndex = 1
        compare(combo.getValue(), 500)
        compare(combo.getText(), "500Kbps")
        var tile = Support.make(testCase, "qrc:/qml/components/CMotorDataFrame.qml", {})
        compare(tile.value, "")
        var text = Support.make(testCase, "qrc:/qml/components/CTextFrame.qml", { width: 150, titleWidth: 70 })
        compare(text.value, "0")
        text.value = "a very long time text that does not fit"
        verify(findChild(text, "valueText").clip)
        var heading = Support.make(testCase, "qrc:/qml/components/RectangleTitleFrame.qml", { height: 21 })
        compare(findChild(heading, "underline").y, 20)
    }
}
}
