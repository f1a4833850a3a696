import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/qml/components"
import "qrc:/qml/UserDef/Dialog"

// The firmware tools' message box: bar, message height and acknowledge button per progress value,
// the reset to 0 on every way out, and a new text while open.
TestCase {
    id: testCase
    name: "ProgressDialog"
    when: windowShown
    width: 1280
    height: 720

    GlobalConfig { id: gConfig }
    Item { id: mainWindow; width: 1280; height: 720 }
    Component { id: boxComponent; DialogMessageProgressBar { } }

    function part(box, name) {
        var found = findChild(box.contentItem, name)
        verify(found !== null, name)
        return found
    }

    // value -> bar shown, message height, "确定" enabled, bar label.
    function test_valueTable_data() {
        return [
            { tag: "0", value: 0, bar: false, height: 170, ok: true },
            { tag: "1", value: 1, bar: true, height: 100, ok: false, label: "1%" },
            { tag: "99", value: 99, bar: true, height: 100, ok: false, label: "99%" },
            { tag: "100", value: 100, bar: true, height: 100, ok: true, label: "100%" },
            { tag: "101", value: 101, bar: true, height: 100, ok: false, label: "101%" }
        ]
    }
    function test_valueTable(data) {
        var box = createTemporaryObject(boxComponent, testCase)
        box.text = "烧录完成"
        box.progressBarValue = data.value
        box.open()
        tryVerify(function () { return box.opened })
        compare(part(box, "progressBar").visible, data.bar)
        compare(part(box, "message").height, data.height)
        compare(part(box, "message").text, "烧录完成")
        compare(part(box, "btn_ok").enabled, data.ok)
        if (data.label)
            compare(part(box, "progressBar").text, data.label)
        mouseClick(part(box, "btn_ok"))
        if (data.ok) {
            tryVerify(function () { return !box.visible })
            compare(box.progressBarValue, 0)
        } else {
            wait(50)
            verify(box.visible, "a running job cannot be acknowledged")
            keyClick(Qt.Key_Escape)
            tryVerify(function () { return !box.visible })
            compare(box.progressBarValue, 0, "Escape closes and resets")
        }
    }

    function test_newTextWhileOpenAndValueWhileClosed() {
        var box = createTemporaryObject(boxComponent, testCase)
        compare(box.text, "烧录中")
        box.progressBarValue = 40
        box.open()
        tryVerify(function () { return box.opened })
        verify(part(box, "progressBar").visible, "a value set while closed shows on opening")
        box.text = "第二条"
        box.open()
        verify(box.visible)
        compare(part(box, "message").text, "第二条")
    }
}
