import QtQuick
import QtTest
import "qrc:/qml/dialogs/wifi"

// The agent server and client dialogs against the real agent front end. The local address list
// holds 127.0.0.2 and 127.0.0.3 (interfaces that are up) and not the loopback interface's
// 127.0.0.1; every server bound here listens on the loopback network only.
ControlToolsHost {
    id: host

    SignalSpy { id: stateSpy; signalName: "sigLocalConnectChange" }
    SignalSpy { id: targetSpy; signalName: "sigRemoteNameAdded" }
    Component { id: freshServer; DialogUdp {} }
    Component { id: freshClient; DialogParaSet {} }

    TestCase {
        name: "AgentDialogs"
        when: windowShown

        property var udp: host.page.udp
        property var client: host.page.client

        property var promptTexts: []
        function prompts() {
            var p
            while ((p = findChild(host, "dialogPrompt")) !== null) {
                p.objectName = "seenPrompt"
                promptTexts.push(p.text)
                p.close()
            }
            return promptTexts.slice()
        }

        function init() {
            stateSpy.target = udp
            targetSpy.target = client
            stateSpy.clear()
            targetSpy.clear()
            prompts()
            promptTexts = []
        }
        function cleanup() {
            if (udp.openstate)
                udp.pressButton()
            udp.close()
            client.close()
            tryVerify(function () { return !ControlToolsProbe.serverListening() }, 2000)
        }

        function field(dialog, name) { return findChild(dialog.contentItem, name) }
        function type(dialog, name, text) {
            var f = field(dialog, name)
            f.content = text
            compare(f.content, text)
            compare(f.field.text, text, "the field shows what the dialog will send")
        }
        function pressSet(dialog) {
            var button = findChild(dialog.contentItem, "btn_set")
            mouseClick(button)
        }
        function openDialog(dialog) {
            dialog.open()
            tryVerify(function () { return dialog.opened })
            waitForRendering(dialog.contentItem)
        }

        function test_freshDialogsBindAListedInterfaceByDefault() {
            var server = createTemporaryObject(freshServer, host)
            var address = field(server, "device_ip_txt")
            var rows = []
            for (var i = 0; i < address.model.count; ++i)
                rows.push(address.model.get(i).key)
            compare(rows, ["127.0.0.2", "127.0.0.3", "0.0.0.0"],
                    "the listed interfaces in their order, every interface only as the last choice")
            compare(address.content, "127.0.0.2")
            compare(field(server, "deviceport_txt").content, "2222")
            verify(!server.openstate)
            var fresh = createTemporaryObject(freshClient, host)
            compare(field(fresh, "local_ip_txt").content, "127.0.0.2")
            compare([field(fresh, "remote_name_txt").content, field(fresh, "port_txt").content,
                     field(fresh, "targetport_txt").content], ["Line1-Control", "9999", "2222"])
        }

        function test_serverButtonFollowsTheRealResult() {
            openDialog(udp)
            var button = findChild(udp.contentItem, "btn_set")
            type(udp, "deviceport_txt", String(ControlToolsProbe.freeUdpPort("127.0.0.2")))
            compare(button.txt, "启动")
            pressSet(udp)
            compare(stateSpy.count, 1)
            compare(stateSpy.signalArguments[0][0], true)
            verify(udp.openstate)
            verify(ControlToolsProbe.serverListening())
            compare(button.txt, "关闭")

            // Closing the dialog keeps the server; opening it again shows it running.
            mouseClick(findChild(udp.header, "headerClose"))
            tryVerify(function () { return !udp.visible })
            verify(ControlToolsProbe.serverListening())
            openDialog(udp)
            compare(button.txt, "关闭")

            pressSet(udp)
            compare(stateSpy.count, 2)
            compare(stateSpy.signalArguments[1][0], false, "stopped")
            verify(!udp.openstate)
            compare(button.txt, "启动")
            tryVerify(function () { return !ControlToolsProbe.serverListening() }, 2000)
        }

        function test_failedBindStaysStopped() {
            var held = ControlToolsProbe.holdUdpPort("127.0.0.2")
            verify(held > 0)
            openDialog(udp)
            type(udp, "deviceport_txt", String(held))
            pressSet(udp)
            compare(stateSpy.count, 1)
            compare(stateSpy.signalArguments[0][0], false)
            verify(!udp.openstate, "a start that could not bind is no start")
            compare(findChild(udp.contentItem, "btn_set").txt, "启动")
            verify(!ControlToolsProbe.serverListening())
            tryVerify(function () { return prompts().length === 1 })
            compare(promptTexts[0], "服务端启动失败：无法绑定 127.0.0.2:" + held)

            // The next press starts again instead of "closing" a server that never ran.
            type(udp, "deviceport_txt", String(ControlToolsProbe.freeUdpPort("127.0.0.2")))
            pressSet(udp)
            compare(stateSpy.signalArguments[1][0], true)
            verify(udp.openstate)
        }

        // Every interface is a row the user picks; the test binds nothing there.
        function test_everyInterfaceOnlyWhenChosen() {
            var address = field(udp, "device_ip_txt")
            address.combo.currentIndex = 2
            compare(address.content, "0.0.0.0")
            address.combo.currentIndex = 0
            compare(address.content, "127.0.0.2")
        }

        function test_serverPortMustBeAPort_data() {
            return [
                { tag: "empty", text: "" }, { tag: "zero", text: "0" }, { tag: "too big", text: "65536" },
                { tag: "letters", text: "22a2" }, { tag: "negative", text: "-1" }, { tag: "fraction", text: "22.5" }
            ]
        }
        function test_serverPortMustBeAPort(data) {
            openDialog(udp)
            type(udp, "deviceport_txt", data.text)
            pressSet(udp)
            compare(stateSpy.count, 0, "nothing was started or reported")
            verify(!udp.openstate)
            verify(!ControlToolsProbe.serverListening())
            tryVerify(function () { return prompts().length === 1 })
            compare(promptTexts[0], "端口须为1到65535之间的整数")
            type(udp, "deviceport_txt", "2222")
        }

        function test_clientSendsAValidTargetAndCloses() {
            openDialog(client)
            type(client, "remote_name_txt", "Line2")
            type(client, "target_ip_txt", "127.0.0.9")
            field(client, "local_ip_txt").combo.currentIndex = 1
            type(client, "port_txt", "9000")
            type(client, "targetport_txt", "2300")
            pressSet(client)
            compare(targetSpy.count, 1)
            compare(Array.prototype.slice.call(targetSpy.signalArguments[0]),
                    ["Line2", "127.0.0.9", "127.0.0.3", 2300, 9000])
            tryVerify(function () { return !client.visible })
            // The texts stay for the next opening.
            openDialog(client)
            compare(field(client, "remote_name_txt").content, "Line2")
        }

        function test_clientRefusesBadFields_data() {
            return [
                { tag: "no name", field: "remote_name_txt", text: "  ", message: "名称不能为空" },
                { tag: "target not IPv4", field: "target_ip_txt", text: "pc-2.local",
                  message: "目标主机地址须为IPv4地址，如 192.168.1.10" },
                { tag: "target out of range", field: "target_ip_txt", text: "127.0.0.256",
                  message: "目标主机地址须为IPv4地址，如 192.168.1.10" },
                { tag: "local port 0", field: "port_txt", text: "0", message: "本地主机端口须为1到65535之间的整数" },
                { tag: "local port text", field: "port_txt", text: "abc", message: "本地主机端口须为1到65535之间的整数" },
                { tag: "target port too big", field: "targetport_txt", text: "70000",
                  message: "目标主机端口须为1到65535之间的整数" },
            ]
        }
        function test_clientRefusesBadFields(data) {
            openDialog(client)
            type(client, "remote_name_txt", "Line3")
            type(client, "target_ip_txt", "127.0.0.9")
            type(client, "port_txt", "9999")
            type(client, "targetport_txt", "2222")
            type(client, data.field, data.text)
            pressSet(client)
            compare(targetSpy.count, 0)
            verify(client.visible, "the dialog stays open with what was typed")
            compare(field(client, data.field).content, data.text)
            tryVerify(function () { return prompts().length === 1 })
            compare(promptTexts[0], data.message)
        }

        function test_shotsInBothThemes() {
            for (var theme = 0; theme < 2; ++theme) {
                host.theme.currentTheme = theme
                openDialog(udp)
                wait(100)
                verify(ControlToolsProbe.grab(host, "agent_server_" + (theme === 0 ? "dark" : "light") + ".png"))
                udp.close()
                openDialog(client)
                wait(100)
                verify(ControlToolsProbe.grab(host, "agent_client_" + (theme === 0 ? "dark" : "light") + ".png"))
                client.close()
            }
            host.theme.currentTheme = 0
        }
    }
}
