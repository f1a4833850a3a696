import QtQuick
import QtTest
import "HandTestSupport.js" as Support

// The fine-control window: its title, the finger command panel under the title bar with the
// settings card finding the window's rows, and a send reaching RobotHand.
Item {
    id: mainWindow
    width: 1280
    height: 800

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    TestCase {
        id: testCase
        name: "PanelHandControl"
        when: windowShown && config.status === Loader.Ready

        property var window: null

        function init() {
            Support.requireHandRunner(testCase, typeof SimHands === "undefined" ? undefined : SimHands)
            var component = Qt.createComponent("qrc:/qml/UserDef/Pannel/PanelHandControl.qml")
            verify(component.status === Component.Ready, component.errorString())
            window = component.createObject(mainWindow, { dialogCtrlName: "hand1", width: 387, height: 700 })
            window.opened()
            SimHands.clearCalls()
        }
        function cleanup() {
            window.fingerPanel.stopSending()
            window.destroy()
        }

        function test_titleAndLayout() {
            compare(window.title, "精细控制 hand1")
            verify(window.visible)
            tryCompare(window.fingerPanel, "height", 700 - 40)
        }

        function test_rowsAndSettingsCardMirrorInTheWindow() {
            window.fingerPanel.settings.gridLocation.spinValue3 = 33
            compare(window.fingerPanel.indexRow.value, 33)
            window.fingerPanel.littleRow.value = 12
            compare(window.fingerPanel.settings.gridLocation.spinValue6, 12)
        }

        function test_aLocationSendReachesTheHand() {
            var panel = window.fingerPanel
            panel.settings.settingMode = 1
            panel.setPosition(40, 90, 42, 0, 0, 0)
            panel.ringRow.checked = true
            findChild(panel, "buttonSend").clicked()
            tryVerify(function () { return SimHands.calls("mulMoveFinger").length === 1 }, 2000)
            compare(SimHands.calls("mulMoveFinger")[0].values, [0, 0, 0, 42, 40, 90])
            window.closeSafely()
            verify(!window.visible)
        }
    }
}
