import QtQuick
import QtTest
import "ControlSupport.js" as S

// The hand menu against the facade and a simulated hand on a pty: connected only once the hand
// answers, ports that are not listed or stay silent are reported, the remote mode follows the
// record, settings go back into the record, and a disconnect replaces the controller.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: hostComponent; MenuHost {} }

    TestCase {
        id: testCase
        name: "HandMenu"
        when: windowShown

        property var host: null

        function init() {
            ControlProbe.setHandAnswering(true)
            host = createTemporaryObject(hostComponent, root)
        }
        function cleanup() {
            host.list.clear()
            wait(0)
        }
        function hand(given) {
            var g = { name: "Hand0", subtype: "HandRight", rs485PortName: ControlProbe.handPort,
                      rs485BaudRate: 115200, rs485DataBit: 8, rs485StopBit: 1, rs485CheckBit: false }
            for (var k in given)
                g[k] = given[k]
            var m = host.add("Hand", g)
            m.linkWaitMs = 1500
            return m
        }
        function lastPrompt() {
            var p = findChild(host, "dialogPrompt")
            return p ? p.text : ""
        }

        function test_connected_once_the_hand_answers() {
            verify(ControlProbe.handPort !== "", "the bench lists the hand's pty")
            var m = hand({})
            compare(m.connectDevice(), 0)
            verify(!m.isConnected, "not before the hand answered")
            verify(m.linkPending)
            verify(S.entry(m.ensureOperateMenu(), "itemDisconnect").enabled, "a pending connect can be given up")
            tryVerify(function () { return m.isConnected }, 5000)
            verify(!m.linkPending)
            compare(S.entry(m.ensureOperateMenu(), "itemConnect").enabled, false)
            compare(S.entry(m.ensureOperateMenu(), "itemCommuSettings").enabled, false)
        }

        function test_connect_failures_are_shown_data() {
            return [
                { tag: "port not listed", port: "/dev/zem-no-such-port", answering: true, words: "不存在" },
                { tag: "hand silent", port: "", answering: false, words: "无应答" }
            ]
        }
        function test_connect_failures_are_shown(data) {
            ControlProbe.setHandAnswering(data.answering)
            var m = hand(data.port === "" ? {} : { rs485PortName: data.port })
            var firstId = m.ctrlId
            m.connectDevice()
            tryVerify(function () { return lastPrompt().indexOf(data.words) >= 0 }, 5000, lastPrompt())
            verify(lastPrompt().indexOf("设备连接失败！") === 0, lastPrompt())
            verify(!m.isConnected)
            verify(!m.linkPending)
            verify(S.entry(m.ensureOperateMenu(), "itemConnect").enabled, "may be tried again")
            verify(m.ctrlId >= 0)
            compare(CompositeSys.getName(m.ctrlId), "Hand0")
            if (!data.answering)
                compare(host.view.labelStates[m.ctrlId], false, "the silent port is released with a fresh controller")
            else
                compare(m.ctrlId, firstId, "nothing was opened")
        }

        function test_remote_mode_follows_the_record() {
            host.remoteTargets.append({ key: "pc2", value: "pc2", ip: "127.0.0.1", localip: "127.0.0.1",
                                        targetPort: 1, localPort: 0 })
            var m = hand({ remote_target: "pc2", remote_target_ip: "127.0.0.1", remote_local_ip: "127.0.0.1",
                           remote_target_port: 1, remote_local_port: 0 })
            verify(m.commuSettings.udp_mode, "a record loaded with a remote target connects through it")
            compare(m.commuSettings.remote_target_ip, "127.0.0.1")
            compare(m.connectDevice(), 0, "the agent client is made")
            verify(!m.isConnected, "not before the hand answered through the remote target")
            // No agent server listens there: the hand never answers, and the user is told where.
            tryVerify(function () { return lastPrompt().indexOf("无应答") >= 0 }, 5000, lastPrompt())
            verify(lastPrompt().indexOf("pc2") >= 0, lastPrompt())
            verify(!m.isConnected)
            verify(!m.linkPending)
            compare(CompositeSys.getName(m.ctrlId), "Hand0", "a fresh controller")
            m.openSettings()
            var d = m.settingsDialog
            verify(d.udp_mode, "the dialog opens with the hand's remote choice")
            compare(d.remote_target_ip, "127.0.0.1")
            d.choice.setRemoteRow(null)   // the user picks the empty row, then closes without 设置
            verify(!d.udp_mode)
            verify(m.commuSettings.udp_mode, "the hand keeps its settings until 设置")
            d.close()
            tryVerify(function () { return !d.visible })
            m.openSettings()
            verify(d.udp_mode, "reopened with the settings in force")
            d.close()
        }

        function test_applying_settings_writes_the_record() {
            var m = hand({ remote_target: "pc2", remote_target_ip: "127.0.0.9", remote_local_ip: "127.0.0.1",
                           remote_target_port: 7000, remote_local_port: 7001 })
            m.setCommuPara(ControlProbe.handPort, 57600, 7, 2, true)
            compare(m.getCommuPara(), [ControlProbe.handPort, 57600, 7, 2, true])
            m.openSettings()
            var d = m.settingsDialog
            compare([d.rs485PortName, d.rs485BaudRate, d.rs485DataBit, d.rs485StopBit, d.rs485CheckBit],
                    [ControlProbe.handPort, 57600, 7, 2, true], "the dialog opens with the hand's settings")
            d.choice.setRemoteRow(null)
            d.settingClicked()
            var r = host.list.get(0)
            compare([r.rs485PortName, r.rs485BaudRate, r.rs485DataBit, r.rs485StopBit, r.rs485CheckBit],
                     [ControlProbe.handPort, 57600, 7, 2, true])
            compare([r.remote_target, r.remote_target_ip, r.remote_local_ip, r.remote_target_port, r.remote_local_port],
                     ["", "", "", 0, 0], "the empty row clears the remote fields")
            tryVerify(function () { return !d.visible })
            verify(!d.udp_mode && !m.commuSettings.udp_mode, "and the hand connects locally from now on")
            m.setCommuPara("/dev/zem-later", 9600, 8, 1, false)
            m.openSettings()
            compare(d.rs485PortName, "/dev/zem-later", "a dialog made earlier opens with later settings")
            d.close()
        }

        function test_disconnect_replaces_the_controller() {
            var m = hand({})
            m.connectDevice()
            tryVerify(function () { return m.isConnected }, 5000)
            S.entry(m.ensureOperateMenu(), "itemDisconnect").triggered()
            verify(!m.isConnected)
            compare(CompositeSys.getName(m.ctrlId), "Hand0")
            compare(host.view.labelStates[m.ctrlId], false)
            var id = m.ctrlId
            host.list.remove(0)
            wait(0)
            compare(CompositeSys.getName(id), "", "the row's controller goes with it")
        }
    }
}
