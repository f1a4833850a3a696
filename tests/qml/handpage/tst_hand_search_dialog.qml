import QtQuick
import QtTest
import "qrc:/qml/dialogs/hand"
import "HandTestSupport.js" as Support

// The hand search dialog: the CAN scan's result toasts, the RS-485 choices, the refused 1.5 stop
// bits, Open only for ports that exist here, a remote port opened through the agent, and the
// settings form. A recording hand object stands in where the flow, not the device, matters.
Item {
    id: mainWindow
    width: 1280
    height: 800

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    ListModel {
        id: globalRemoteParamsListModel
        Component.onCompleted: {
            append({ key: "", value: "", ip: "", localip: "", targetPort: 0, localPort: 0 })
            append({ key: "pc2", value: "pc2", ip: "127.0.0.2", localip: "127.0.0.1", targetPort: 2222, localPort: 2300 })
        }
    }

    QtObject {
        id: fakeHand
        property var log: []
        property var localPorts: ["/dev/ttyS0", "/dev/ttyS1"]
        property var remoteReply: []
        property int connectResult: 0
        function note(call) { var l = log.slice(); l.push(call); log = l }
        function searchHand() { note(["searchHand"]); return localPorts }
        function searchTargetHand(l, t, tp, lp) { note(["searchTargetHand", l, t, tp, lp]); return true }
        function searchTargetHandRes() { note(["searchTargetHandRes"]); return remoteReply }
        function closeSearchHand() { note(["closeSearchHand"]) }
        function createController() { note(["createController"]); return 3 }
        function connectHandRS485(p, b, d, s, c) { note(["connectHandRS485", p, b, d, s, c]); return connectResult }
        function connectTargetHand(l, t, tp, lp, id, p, b, d, s, c) {
            note(["connectTargetHand", l, t, tp, lp, id, p, b, d, s, c]); return connectResult
        }
        function connectHandCan(d, c, b, id) { note(["connectHandCan", d, c, b, id]); return connectResult }
        function closeHand() { note(["closeHand"]) }
        // The application's own rule for what a connection record can carry.
        function portNameFit(p) { return RobotHand.portNameFit(p) }
        function connectFailureText(r, p) { return RobotHand.connectFailureText(r, p) }
    }

    Component {
        id: dialogComponent
        DialogSearchHand {
            property int opens: 0
            property int settings: 0
            onOpenClicked: opens++
            onSettingClicked: settings++
        }
    }

    SignalSpy { id: scanFinished; target: HandSearch; signalName: "sigSearchFinished" }

    TestCase {
        id: testCase
        name: "HandSearchDialog"
        when: windowShown && config.status === Loader.Ready

        property var dialog: null

        function init() {
            Support.requireHandRunner(testCase, typeof SimHands === "undefined" ? undefined : SimHands)
            fakeHand.log = []
            fakeHand.remoteReply = []
            fakeHand.connectResult = 0
            dialog = createTemporaryObject(dialogComponent, mainWindow, { handObj: fakeHand })
            dialog.open()
            tryVerify(function () { return dialog.opened })
        }
        function cleanup() {
            HandSearch.stopSearch()
            takeToast()
        }

        // The text of the toast shown since the last call, or null; the toast is removed.
        function takeToast() {
            var prompt = findChild(mainWindow, "dialogPrompt")
            if (!prompt)
                return null
            var text = prompt.text
            prompt.destroy()
            wait(0)
            return text
        }
        function frame(name) { return findChild(dialog, name) }
        function click(name) { findChild(dialog, name).clicked() }
        function calls(name) {
            return fakeHand.log.filter(function (c) { return c[0] === name })
        }

        function test_startChoicesAndCentring() {
            compare(dialog.x, Math.round((1280 - 600) * 0.5))
            compare(dialog.y, Math.round((800 - 400) * 0.5))
            compare(frame("frameBaud").getValue(), 115200)
            compare(frame("frameDataBit").getValue(), 8)
            compare(frame("frameStopBit").getValue(), 1)
            compare(frame("frameCheckBit").getValue(), 0)
            compare(frame("frameRemote").currentIndex, 0)
            compare(frame("frameCanBaud").getValue(), 1000)
            compare(findChild(dialog, "spinEndId").value, 10)
            verify(!findChild(dialog, "buttonOpenRs485").available, "no port yet")
        }

        function test_canSearchResultTexts_data() {
            return [
                { tag: "no controller", result: -6, text: "无法创建机械手控制器" },
                { tag: "start", result: -4, text: "启动失败" },
                { tag: "device info", result: -3, text: "读取设备信息失败" },
                { tag: "init", result: -2, text: "初始化失败" },
                { tag: "missing adapter", result: -1, text: "USB-CAN设备不存在或USB掉线" },
                { tag: "in use", result: 0, text: "设备被占用，请检查是否已连接其它主站或者是否已连接USB-CAN设备" },
                { tag: "busy or bad range", result: -5, text: "" }
            ]
        }
        function test_canSearchResultTexts(data) {
            compare(dialog.canSearchText(data.result), data.text)
        }

        function test_canSearchToastsTheAdaptersRefusal() {
            findChild(dialog, "pageSwitch").index = 1
            findChild(dialog, "spinStartId").value = 5
            findChild(dialog, "spinEndId").value = 3
            click("buttonSearchCan")
            compare(takeToast(), "", "End ID below Start ID: an empty warning")
            findChild(dialog, "spinEndId").value = 5
            SimHands.setCanOpenFailure(-1)
            click("buttonSearchCan")
            SimHands.setCanOpenFailure(1)
            compare(takeToast(), "USB-CAN设备不存在或USB掉线")
            compare(dialog.idList.count, 0)
        }

        function test_canSearchListsTheAnsweringHand() {
            findChild(dialog, "pageSwitch").index = 1
            // 20 ms per id: a wide range leaves a loaded machine time to answer.
            findChild(dialog, "spinEndId").value = 100
            // A user searches again when a loaded machine answered after the scan.
            for (var attempt = 0; attempt < 3 && dialog.idList.count === 0; ++attempt) {
                click("buttonSearchCan")
                var finished = scanFinished.count
                tryVerify(function () { return scanFinished.count > finished }, 5000)
            }
            compare(dialog.idList.count, 1)
            compare(dialog.idList.get(0).value, SimHands.canHandId)
            compare(takeToast(), null)
            verify(findChild(dialog, "buttonOpenCan").available)
            click("buttonOpenCan")
            compare(calls("connectHandCan"), [["connectHandCan", 0, 0, 1000, SimHands.canHandId]])
            compare(dialog.opens, 1)
            verify(!dialog.available)
            verify(!dialog.debugable)
        }

        function test_localOpenTakesTheChosenLineSettings() {
            click("buttonSearchRs485")
            compare(dialog.portList.count, 2)
            frame("frameBaud").currentIndex = 4
            frame("frameStopBit").currentIndex = 2
            click("buttonOpenRs485")
            compare(calls("connectHandRS485"), [["connectHandRS485", "/dev/ttyS0", 9600, 8, 2, false]])
            compare(dialog.opens, 1)
            verify(!dialog.available)
            verify(dialog.debugable)
            mouseClick(findChild(dialog, "buttonOpenRs485"))
            compare(dialog.opens, 1, "not pressable until the opener's Close")
        }

        function test_oneAndAHalfStopBitsAreRefused() {
            click("buttonSearchRs485")
            frame("frameStopBit").currentIndex = 1
            click("buttonOpenRs485")
            verify(takeToast().indexOf("1.5") >= 0)
            compare(calls("createController").length, 0)
            compare(dialog.opens, 0)
            verify(dialog.available)
        }

        function test_aPortThatVanishedIsNotOpened() {
            click("buttonSearchRs485")
            fakeHand.localPorts = ["/dev/ttyS1"]
            click("buttonOpenRs485")
            fakeHand.localPorts = ["/dev/ttyS0", "/dev/ttyS1"]
            verify(takeToast().indexOf("/dev/ttyS0") >= 0)
            compare(calls("connectHandRS485").length, 0)
            compare(calls("closeHand").length, 1, "the controller made for it is released")
            compare(dialog.opens, 0)
        }

        function test_aFailedConnectIsShownAndNotReportedAsOpen() {
            click("buttonSearchRs485")
            fakeHand.connectResult = 5
            click("buttonOpenRs485")
            verify(takeToast().indexOf("5") >= 0)
            compare(dialog.opens, 0)
            verify(dialog.available)
            compare(calls("closeHand").length, 1)
        }

        function test_remotePortsListOnTheSecondSearchAndOpenThroughTheAgent() {
            frame("frameRemote").currentIndex = 1
            verify(dialog.udp_mode)
            compare([dialog.remote_target, dialog.remote_target_ip, dialog.remote_local_ip,
                     dialog.remote_target_port, dialog.remote_local_port],
                    ["pc2", "127.0.0.2", "127.0.0.1", 2222, 2300])
            click("buttonSearchRs485")
            compare(dialog.portList.count, 0, "the first press only asks")
            fakeHand.remoteReply = ["/dev/ttyUSB3"]
            click("buttonSearchRs485")
            compare(dialog.portList.count, 1)
            compare(calls("closeSearchHand").length, 1)
            compare(calls("searchTargetHand")[0], ["searchTargetHand", "127.0.0.1", "127.0.0.2", 2222, 2300])
            click("buttonOpenRs485")
            compare(calls("connectHandRS485").length, 0, "a remote name never opens a local device")
            compare(calls("connectTargetHand"), [["connectTargetHand", "127.0.0.1", "127.0.0.2", 2222, 2300, 3,
                                                  "/dev/ttyUSB3", 115200, 8, 1, false]])
            compare(dialog.opens, 1)
            frame("frameRemote").currentIndex = 0
            verify(!dialog.udp_mode)
            compare(dialog.remote_target, "")
        }

        // A port name the record cannot carry whole is refused with its reason, never cut: the
        // remote agent's long name and a name outside Latin-1 alike; nothing is created or sent.
        function test_portNamesThatDoNotFitAreRefused_data() {
            return [
                { tag: "longer than 99 bytes", remote: true, name: "/dev/serial/by-id/" + "usb-FTDI_FT232R_USB_UART_".repeat(4) + "port0",
                  says: "99" },
                { tag: "not Latin-1, remote", remote: true, name: "/dev/串口1", says: "Latin-1" },
                { tag: "not Latin-1, local", remote: false, name: "/dev/串口0", says: "Latin-1" },
            ]
        }
        function test_portNamesThatDoNotFitAreRefused(data) {
            if (data.remote) {
                frame("frameRemote").currentIndex = 1
                click("buttonSearchRs485")
                fakeHand.remoteReply = [data.name]
            } else {
                fakeHand.localPorts = [data.name]
            }
            click("buttonSearchRs485")
            compare(dialog.portList.count, 1)
            click("buttonOpenRs485")
            var toast = takeToast()
            verify(toast !== null && toast.indexOf(data.says) >= 0 && toast.indexOf(data.name) >= 0, String(toast))
            compare(calls("createController").length, 0)
            compare(calls("connectTargetHand").length + calls("connectHandRS485").length, 0)
            compare(dialog.opens, 0)
            verify(dialog.available)
            frame("frameRemote").currentIndex = 0
            fakeHand.localPorts = ["/dev/ttyS0", "/dev/ttyS1"]
        }

        function test_settingsFormStoresTheChoices() {
            dialog.isSettingDialog = true
            verify(!findChild(dialog, "buttonOpenRs485").visible)
            click("buttonSetting")
            compare(dialog.settings, 0, "no port: nothing stored")
            click("buttonSearchRs485")
            click("buttonSetting")
            compare(dialog.settings, 1)
            compare([dialog.rs485PortName, dialog.rs485BaudRate, dialog.rs485DataBit, dialog.rs485StopBit,
                     dialog.rs485CheckBit], ["/dev/ttyS0", 115200, 8, 1, false])
            compare([dialog.remote_target, dialog.remote_target_port], ["", 0])
            verify(!dialog.available)
            compare(calls("createController").length, 0)
        }
    }
}
