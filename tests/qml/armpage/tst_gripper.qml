import QtQuick
import QtTest
import "qrc:/qml/components"

// The gripper dialog's exclusive pair and what its OK hands on, and the gripper badge.
Item {
    id: root
    width: 1280
    height: 720

    Component { id: hostComponent; QueueHost {} }
    // The badge reads the theme by id from where it is declared.
    GlobalConfig { id: gConfig }
    Component { id: badgeComponent; JawBtn {} }

    SignalSpy { id: jawSig; signalName: "addJawsig" }

    TestCase {
        name: "Gripper"
        when: windowShown

        property var host: null
        property var dlg: null

        function init() {
            host = hostComponent.createObject(root)
            dlg = host.jaw
            jawSig.target = host.page
            jawSig.clear()
        }
        function cleanup() {
            host.destroy()
            host = null
            wait(0)
        }
        function open() {
            dlg.visible = true
            tryVerify(function () { return dlg.opened })
        }
        function checked(name) { return findChild(dlg, name).checkState === Qt.Checked }

        function test_clicksFlipTheChoice_data() {
            return [
                { tag: "none", clicks: [], open: true },
                { tag: "close", clicks: ["closecheck"], open: false },
                { tag: "the checked open", clicks: ["opencheck"], open: false },
                { tag: "close then open", clicks: ["closecheck", "opencheck"], open: true },
                { tag: "close twice", clicks: ["closecheck", "closecheck"], open: true },
            ]
        }
        function test_clicksFlipTheChoice(data) {
            open()
            for (var i = 0; i < data.clicks.length; ++i)
                mouseClick(findChild(dlg, data.clicks[i]))
            compare(checked("opencheck"), data.open)
            compare(checked("closecheck"), !data.open, "exactly one is checked")
            compare(dlg.openstate, data.open)
            mouseClick(findChild(dlg, "btn_ok"))
            compare(jawSig.count, 1)
            compare(jawSig.signalArguments[0][0], data.open)
            verify(host.toast.visible)
            tryVerify(function () { return !dlg.visible }, 2000)
            compare(host.toast.handTxt, "成功添加夹爪")
            tryVerify(function () { return !host.toast.visible }, 3000, "the toast goes by itself")
        }

        function test_closingHandsNothingOnAndKeepsTheChoice() {
            open()
            mouseClick(findChild(dlg, "closecheck"))
            mouseClick(findChild(dlg.header, "headerClose"))
            tryVerify(function () { return !dlg.visible })
            compare(jawSig.count, 0)
            verify(!host.toast.visible)
            open()
            verify(checked("closecheck"), "reopens with the last choice")
            keyClick(Qt.Key_Escape)
            tryVerify(function () { return !dlg.visible })
            compare(jawSig.count, 0)
        }

        function test_modalAndSized() {
            open()
            compare(findChild(dlg, "opencheck").width, 132)
            compare(dlg.x, Math.round((host.width - dlg.width) / 2))
            mouseClick(root, 10, 10) // outside
            verify(dlg.visible)
        }

        function test_badge_data() {
            return [
                { tag: "open", open: true, shown: true, text: "开", border: "armOpenBorderColor", fill: "jawopenback" },
                { tag: "closed", open: false, shown: true, text: "合", border: "armCloseBorderColor", fill: "jawcloseback" },
                { tag: "hidden", open: true, shown: false },
            ]
        }
        function test_badge(data) {
            var badge = badgeComponent.createObject(root, { openstate: data.open, jawVisible: data.shown })
            compare([badge.width, badge.height], [30, 30])
            var face = findChild(badge, "badge")
            compare(face.visible, data.shown)
            compare(findChild(badge, "placeholder").visible, !data.shown)
            if (data.shown) {
                compare(findChild(badge, "badgeText").text, data.text)
                verify(Qt.colorEqual(face.border.color, gConfig[data.border]))
                verify(Qt.colorEqual(face.color, gConfig[data.fill]))
            }
            badge.destroy()
        }
    }
}
