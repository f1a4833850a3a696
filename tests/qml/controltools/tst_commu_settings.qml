import QtQuick
import QtTest
import "qrc:/qml/js/ModelFields.js" as ModelFields

// The joint communication settings: what a joint's values open as, what each page's "设置" leaves
// in the dialog for the opener to store, remote target rows, and the texts that cannot be applied.
// The values are given the way the control view gives them: in a handler of `opened`.
ControlToolsHost {
    id: host

    SignalSpy { id: acceptedSpy; signalName: "accepted" }
    // The control view's part: the joint's values into the dialog when it opens.
    Connections {
        target: host.page.commu
        function onOpened() { commuCase.load() }
    }

    TestCase {
        id: commuCase
        name: "CommuSettings"
        when: windowShown

        property var dialog: host.page.commu
        property var list: host.page.listModel_3dmodel

        function prompts() {
            var texts = []
            var p
            while ((p = findChild(host, "dialogPrompt")) !== null) {
                p.objectName = "seenPrompt"
                texts.push(p.text)
                p.close()
            }
            return texts
        }

        // The values of a new record with `fields` over them, as the view copies them in.
        property var pending: null
        function load() {
            if (!pending)
                return
            var row = ModelFields.createDefaultData("Joint")
            for (var f in pending)
                row[f] = pending[f]
            var numbers = ["deviceIndex", "canType", "canIndex", "baudRate", "appId", "connectType", "devType",
                           "cycleTime", "masterIndex", "slvId"]
            numbers.forEach(function (n) { dialog[n] = row[n] })
            dialog.remote_target = row.remote_target
            dialog.remote_target_ip = row.remote_target_ip || ""
            dialog.remote_local_ip = row.remote_local_ip || ""
            dialog.remote_target_port = row.remote_target_port || 0
            dialog.remote_local_port = row.remote_local_port || 0
            dialog.matchSwitchIndex = row.isMatch ? 0 : 1
        }
        function addTarget(name, ip, localip, targetPort, localPort) {
            host.remoteTargets.append({ key: name, value: name, ip: ip, localip: localip,
                                        targetPort: targetPort, localPort: localPort })
        }
        function control(name) { return findChild(dialog.contentItem, name) }

        function openWith(fields) {
            pending = fields
            dialog.name = "J1"
            dialog.open()
            tryVerify(function () { return dialog.opened })
            waitForRendering(dialog.contentItem)
        }
        function apply(button) {
            mouseClick(control(button))
        }
        function values() {
            var out = {}
            var fields = ["deviceIndex", "canType", "canIndex", "baudRate", "appId", "connectType", "devType",
                          "cycleTime", "masterIndex", "slvId", "remote_target", "remote_target_ip", "remote_local_ip",
                          "remote_target_port", "remote_local_port", "matchSwitchIndex"]
            fields.forEach(function (f) { out[f] = dialog[f] })
            return out
        }

        function init() {
            prompts()
            acceptedSpy.target = dialog
            acceptedSpy.clear()
        }
        function cleanup() {
            dialog.close()
            tryVerify(function () { return !dialog.visible })
            pending = null
            while (host.remoteTargets.count > 1)
                host.remoteTargets.remove(1)
        }

        // Values the lists do not offer open on the first row and are applied as that row.
        function test_openAndApply_data() {
            return [
                { tag: "canType 0 opens as Can-DOVE and applies 4", fields: { canType: 0 }, page: "btn_search",
                  shown: { comboBox_canType: 0, switch_Dev: 0 }, stored: { canType: 4, connectType: 0 } },
                { tag: "CANopen at 500 stays", fields: { canType: 2, baudRate: 500 }, page: "btn_search",
                  shown: { comboBox_canType: 1, comboBox_baduRate: 1 }, stored: { canType: 2, baudRate: 500 } },
                { tag: "PCAN", fields: { canType: 5, appId: 17, canIndex: 1 }, page: "btn_search",
                  shown: { comboBox_canType: 2 }, stored: { canType: 5, appId: 17, canIndex: 1 } },
                { tag: "baudRate 800 opens as 1000Kbps", fields: { baudRate: 800 }, page: "btn_search",
                  shown: { comboBox_baduRate: 0 }, stored: { baudRate: 1000 } },
                { tag: "cycleTime 3000000 opens as 0.25ms", fields: { connectType: 1, cycleTime: 3000000 },
                  page: "btn_setting", shown: { como_cycleTime: 0, switch_Dev: 1 },
                  stored: { cycleTime: 250000, connectType: 1 } },
                { tag: "XFU-USB slave 7 at 2ms", fields: { connectType: 1, devType: 2, slvId: 7, cycleTime: 2000000 },
                  page: "btn_setting", shown: { como_devType: 2, como_cycleTime: 3 },
                  stored: { devType: 2, slvId: 7, cycleTime: 2000000, masterIndex: 0 } },
                { tag: "match on is index 0", fields: { isMatch: true }, page: "btn_search",
                  shown: { switch_match: 0 }, stored: { matchSwitchIndex: 0 } },
                { tag: "match off is index 1", fields: { isMatch: false }, page: "btn_setting",
                  shown: { switch_match: 1 }, stored: { matchSwitchIndex: 1 } },
            ]
        }
        function test_openAndApply(data) {
            openWith(data.fields)
            for (var c in data.shown) {
                var item = control(c)
                compare(c.indexOf("switch") === 0 ? item.index : item.currentIndex, data.shown[c], c)
            }
            apply(data.page)
            compare(acceptedSpy.count, 1)
            tryVerify(function () { return !dialog.visible })
            var v = values()
            for (var f in data.stored)
                compare(v[f], data.stored[f], f)
        }

        function test_canPageOfAnEcatJointKeepsTheEcatValues() {
            openWith({ connectType: 1, devType: 0, slvId: 4, cycleTime: 500000 })
            compare(control("switch_Dev").index, 1)
            control("switch_Dev").index = 0
            control("input_deviceIndex").value = "1"
            control("input_channel").value = "1"
            control("inputAppId").value = "12"
            control("comboBox_canType").currentIndex = 2
            // What is typed on the other page is not applied.
            control("spinBox_slvId").value = "9"
            apply("btn_search")
            tryVerify(function () { return !dialog.visible })
            var v = values()
            compare([v.connectType, v.deviceIndex, v.canIndex, v.appId, v.canType], [0, 1, 1, 12, 5])
            compare([v.devType, v.slvId, v.cycleTime], [0, 4, 500000], "the EtherCAT values stay as loaded")
        }

        function test_remoteTargetRows() {
            addTarget("R1", "127.0.0.5", "127.0.0.2", 2222, 9999)
            addTarget("R2", "127.0.0.6", "127.0.0.3", 2223, 9998)

            openWith({ remote_target: "R2", remote_target_ip: "127.0.0.6", remote_local_ip: "127.0.0.3",
                       remote_target_port: 2223, remote_local_port: 9998 })
            compare(control("comboBox_remoteTarget").currentIndex, 2)
            compare(control("eccomboBox_remoteTarget").currentIndex, 2)
            control("comboBox_remoteTarget").currentIndex = 1
            apply("btn_search")
            tryVerify(function () { return !dialog.visible })
            var v = values()
            compare([v.remote_target, v.remote_target_ip, v.remote_local_ip, v.remote_target_port, v.remote_local_port],
                    ["R1", "127.0.0.5", "127.0.0.2", 2222, 9999])

            // The next joint has no target of its own: the last one's does not carry over.
            openWith({})
            compare(control("comboBox_remoteTarget").currentIndex, 0)
            apply("btn_search")
            tryVerify(function () { return !dialog.visible })
            v = values()
            compare([v.remote_target, v.remote_target_ip, v.remote_local_ip, v.remote_target_port, v.remote_local_port],
                    ["", "", "", 0, 0])

            // The EtherCAT page applies its own list, not the CAN page's.
            openWith({})
            control("switch_Dev").index = 1
            control("comboBox_remoteTarget").currentIndex = 1
            control("eccomboBox_remoteTarget").currentIndex = 2
            apply("btn_setting")
            tryVerify(function () { return !dialog.visible })
            compare([dialog.remote_target, dialog.remote_target_port, dialog.connectType], ["R2", 2223, 1])

            // A target the list does not hold opens as none.
            openWith({ remote_target: "gone" })
            compare(control("comboBox_remoteTarget").currentIndex, 0)
        }

        function test_textsThatAreNoWholeNumberAreRefused_data() {
            return [
                { tag: "empty device", input: "input_deviceIndex", text: "", page: "btn_search", title: "设备号", taken: "-2" },
                { tag: "fraction channel", input: "input_channel", text: "1.5", page: "btn_search", title: "通道选择", taken: "-2" },
                { tag: "letters id", input: "inputAppId", text: "5a", page: "btn_search", title: "CAN ID", taken: "5" },
                { tag: "too big id", input: "inputAppId", text: "99999999999", page: "btn_search", title: "CAN ID", taken: "127" },
                { tag: "letters slave", input: "spinBox_slvId", text: "x", page: "btn_setting", title: "从站地址", taken: "0" },
                { tag: "exponent slave", input: "spinBox_slvId", text: "1e2", page: "btn_setting", title: "从站地址", taken: "40" },
            ]
        }
        function test_textsThatAreNoWholeNumberAreRefused(data) {
            openWith({ deviceIndex: 0, canIndex: 0, appId: 3, slvId: 2, connectType: 0, canType: 0 })
            control("switch_Dev").index = data.page === "btn_setting" ? 1 : 0
            control(data.input).value = data.text
            apply(data.page)
            verify(dialog.visible, "the dialog stays open")
            compare(acceptedSpy.count, 0)
            compare(prompts(), [data.title + "须为整数"])
            var v = values()
            compare([v.deviceIndex, v.canIndex, v.appId, v.slvId, v.connectType, v.canType], [0, 0, 3, 2, 0, 0],
                    "nothing was taken from a refused apply")
            // A number the field carries goes through as typed (a negative adapter number or channel too).
            control(data.input).value = data.taken
            apply(data.page)
            compare(acceptedSpy.count, 1)
            tryVerify(function () { return !dialog.visible })
            compare(values()[{ input_deviceIndex: "deviceIndex", input_channel: "canIndex", inputAppId: "appId",
                               spinBox_slvId: "slvId" }[data.input]], Number(data.taken))
        }

        function test_escapeAppliesNothing() {
            openWith({ appId: 9 })
            control("inputAppId").value = "11"
            keyClick(Qt.Key_Escape)
            tryVerify(function () { return !dialog.visible })
            compare(acceptedSpy.count, 0)
            compare(dialog.appId, 9)
            // Typed and not applied: the next opening shows the values again.
            openWith(null)
            compare(control("inputAppId").value, "9")
        }

        function test_shotsInBothThemes() {
            addTarget("R1", "127.0.0.5", "127.0.0.2", 2222, 9999)
            for (var theme = 0; theme < 2; ++theme) {
                host.theme.currentTheme = theme
                openWith({ remote_target: "R1", appId: 5 })
                for (var page = 0; page < 2; ++page) {
                    control("switch_Dev").index = page
                    wait(150)
                    verify(ControlToolsProbe.grab(host, "commu_" + (page === 0 ? "can_" : "ecat_")
                                                  + (theme === 0 ? "dark" : "light") + ".png"))
                }
                dialog.close()
                tryVerify(function () { return !dialog.visible })
            }
            host.theme.currentTheme = 0
        }
    }
}
