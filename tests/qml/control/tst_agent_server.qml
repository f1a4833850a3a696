import QtQuick
import QtTest
import "ControlSupport.js" as S

// The agent server as the operator runs it from the scene menu's "服务端设置", against a client on
// 127.0.0.1 that speaks the agent protocol itself and joint module 3 on the simulated bus: a client
// not on the allowed list moves nothing until the operator allows it in the prompt; the dialog
// lists its link and ends it, which stops the joint; a client that falls silent loses its link.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: hostComponent; MenuHost {} }

    TestCase {
        name: "AgentServer"
        when: windowShown

        property var host: null
        property var menu: null
        property var dialog: null

        function init() {
            SimJoints.reset()
            host = createTemporaryObject(hostComponent, root)
            menu = host.sceneMenu
            AgentStranger.setTalking(false)
        }
        function cleanup() {
            AgentStranger.setTalking(false)
            if (dialog && dialog.openstate)
                mouseClick(findChild(dialog.contentItem, "btn_set"))
            tryVerify(function () { return !AgentServerOper.listening }, 2000)
            AgentServerOper.removeAllowedClient("127.0.0.1")
            dialog = null
        }

        // Opens the dialog through the menu and starts the server on the listed address.
        function startServer() {
            S.entry(menu, "itemServerSettings").triggered()
            dialog = menu.dialog_udp
            tryVerify(function () { return dialog !== null && dialog.opened }, 2000)
            waitForRendering(dialog.contentItem)
            var address = findChild(dialog.contentItem, "device_ip_txt")
            compare(address.content, "127.0.0.2")
            var note = findChild(dialog.contentItem, "anyAddressNote")
            verify(note.visible)
            compare(note.text, "0.0.0.0 表示本机的所有网络接口：任何网络上的客户端都可以请求连接。")
            var port = AgentStranger.freePort("127.0.0.2")
            findChild(dialog.contentItem, "deviceport_txt").content = String(port)
            mouseClick(findChild(dialog.contentItem, "btn_set"))
            verify(dialog.openstate)
            verify(AgentServerOper.listening)
            return port
        }
        function admission() { return dialog.admissionDialog }
        function linkRow(id) { return findChild(dialog.contentItem, "link_" + id) }
        // Joint 3 is not in speed mode, and stands (or creeps to a stand) through `ms`.
        function stillFor(ms, what) {
            var from = SimJoints.position(3)
            for (var t = 0; t < ms; t += 50) {
                verify(SimJoints.runModeIndex(3) !== 1, what)
                verify(Math.abs(SimJoints.speed(3)) < 1, what + " (speed " + SimJoints.speed(3) + ")")
                wait(50)
            }
            verify(Math.abs(SimJoints.position(3) - from) < 10, what)
        }

        function test_strangerMovesNothingUntilAllowedAndIsEndedFromTheDialog() {
            var port = startServer()
            AgentStranger.askForJoint("127.0.0.2", port, 3)
            tryVerify(function () { return admission().opened }, 3000, "the operator is asked")
            waitForRendering(admission().contentItem)
            compare(findChild(admission().contentItem, "admissionText").text, "不在允许列表中的地址 127.0.0.1 请求：")
            compare(findChild(admission().contentItem, "admissionAsks").text,
                    "连接并控制 关节 ID 3（ControlCAN 设备 0 通道 0）")
            // While the question is open the client has no link, and its commands move nothing.
            AgentStranger.commandSpeed(300)
            stillFor(600, "a client nobody allowed drove the joint")
            compare(AgentStranger.linkId, 0)
            compare(AgentServerOper.links.length, 0)

            mouseClick(findChild(admission().contentItem, "btnAllow"))
            tryVerify(function () { return AgentStranger.linkId > 0 }, 3000, "linked once allowed")
            tryVerify(function () { return !admission().visible })
            compare(AgentServerOper.allowedClients, ["127.0.0.1"])
            tryVerify(function () { return findChild(dialog.contentItem, "allowed_127.0.0.1") !== null })

            AgentStranger.setTalking(true)
            AgentStranger.commandSpeed(300)
            tryVerify(function () { return SimJoints.speed(3) > 100 }, 3000, "the allowed client drives the joint")
            compare(SimJoints.runModeIndex(3), 1)
            var row = null
            tryVerify(function () { row = linkRow(AgentStranger.linkId); return row !== null })
            waitForRendering(dialog.contentItem)
            compare(AgentServerOper.links.length, 1)
            verify(AgentServerOper.links[0].client.indexOf("127.0.0.1:") === 0)
            compare(AgentServerOper.links[0].device, "关节 ID 3（ControlCAN 设备 0 通道 0）")

            mouseClick(findChild(row, "endLink"))
            tryCompare(AgentStranger, "disconnectReason", 1, 3000)
            tryVerify(function () { return SimJoints.runModeIndex(3) === 5 }, 3000, "the joint was told to stop")
            tryVerify(function () { return Math.abs(SimJoints.speed(3)) < 1 }, 3000, "the joint stopped")
            compare(AgentServerOper.links.length, 0)
            tryVerify(function () { return linkRow(AgentStranger.linkId) === null })
            // Its further commands reach nothing.
            AgentStranger.commandSpeed(300)
            stillFor(400, "a command on an ended link moved the joint")
        }

        function test_aSilentClientLosesItsLinkAndItsJointStops() {
            var port = startServer()
            AgentStranger.askForJoint("127.0.0.2", port, 3)
            tryVerify(function () { return admission().opened }, 3000)
            mouseClick(findChild(admission().contentItem, "btnAllow"))
            tryVerify(function () { return AgentStranger.linkId > 0 }, 3000)
            AgentStranger.commandSpeed(200)
            tryVerify(function () { return SimJoints.speed(3) > 100 }, 3000)
            // Nothing more from the client: the link ends after the idle limit.
            tryCompare(AgentStranger, "disconnectReason", 2, 5000)
            tryVerify(function () { return Math.abs(SimJoints.speed(3)) < 1 }, 3000, "the joint stopped")
            compare(AgentServerOper.links.length, 0)
        }

        function test_aRefusedClientIsNotAskedAboutAgain() {
            var port = startServer()
            AgentStranger.askForJoint("127.0.0.2", port, 3)
            tryVerify(function () { return admission().opened }, 3000)
            waitForRendering(admission().contentItem)
            mouseClick(findChild(admission().contentItem, "btnRefuse"))
            tryVerify(function () { return !admission().visible })
            AgentStranger.askForJoint("127.0.0.2", port, 3)
            AgentStranger.commandSpeed(300)
            stillFor(600, "a refused client drove the joint")
            verify(!admission().visible, "asked again")
            compare(AgentStranger.linkId, 0)
            compare(AgentServerOper.allowedClients, [])
        }
    }
}
