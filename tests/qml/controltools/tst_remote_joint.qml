import QtQuick
import QtTest

// Two processes on loopback: the other PC (zem_agent_peer) serves joint 5 through its agent
// server at 127.0.0.1; here the client dialog names it, the communication settings pick it as the
// joint's remote target, and the joint is connected and moved through it as the joint menu does.
ControlToolsHost {
    id: host

    SignalSpy { id: targetSpy; signalName: "sigRemoteNameAdded" }
    SignalSpy { id: linkSpy; target: CompositeSys; signalName: "sigConnectStateChg" }
    SignalSpy { id: actionSpy; target: CompositeSys; signalName: "needUserAction" }

    TestCase {
        name: "RemoteJoint"
        when: windowShown

        property var client: host.page.client
        property var commu: host.page.commu
        property int ctrlId: -1

        function field(name) { return findChild(client.contentItem, name) }
        function control(name) { return findChild(commu.contentItem, name) }

        function cleanup() {
            if (ctrlId >= 0)
                CompositeSys.remove(ctrlId)
            ctrlId = -1
            ControlToolsProbe.stopPeer()
            while (host.remoteTargets.count > 1)
                host.remoteTargets.remove(1)
        }

        function test_jointThroughARemoteTargetOnTheOtherProcess() {
            var port = ControlToolsProbe.startPeer()
            verify(port > 0, "the other process serves")

            // The client settings name the other PC.
            targetSpy.target = client
            client.open()
            tryVerify(function () { return client.opened })
            field("remote_name_txt").content = "PeerA"
            field("target_ip_txt").content = "127.0.0.1"
            field("targetport_txt").content = String(port)
            field("port_txt").content = String(ControlToolsProbe.freeUdpPort("127.0.0.2"))
            mouseClick(findChild(client.contentItem, "btn_set"))
            compare(targetSpy.count, 1)
            var t = targetSpy.signalArguments[0]
            // What the scene menu does with it: the row of the shared list.
            host.remoteTargets.append({ key: t[0], value: t[0], ip: t[1], localip: t[2], targetPort: t[3],
                                        localPort: t[4] })

            // The joint's communication settings take that target.
            commu.name = "J1"
            commu.open()
            tryVerify(function () { return commu.opened })
            waitForRendering(commu.contentItem)
            control("input_deviceIndex").value = "0"
            control("input_channel").value = "0"
            control("inputAppId").value = "5"
            control("comboBox_canType").currentIndex = 0
            control("comboBox_remoteTarget").currentIndex = 1
            mouseClick(control("btn_search"))
            tryVerify(function () { return !commu.visible })
            compare([commu.remote_target, commu.remote_target_ip, commu.remote_local_ip, commu.remote_target_port],
                    ["PeerA", "127.0.0.1", "127.0.0.2", port])

            // Connected as the joint menu connects a joint with a remote target.
            ctrlId = CompositeSys.createMotor()
            verify(ctrlId >= 0)
            CompositeSys.setName(ctrlId, "J1")
            linkSpy.clear()
            compare(CompositeSys.connectTargetMotor(commu.remote_local_ip, commu.remote_target_ip,
                                                    commu.remote_target_port, commu.remote_local_port, ctrlId,
                                                    commu.deviceIndex, commu.canType, commu.canIndex,
                                                    commu.baudRate, commu.appId), 0)
            tryVerify(function () {
                for (var i = 0; i < linkSpy.count; ++i) {
                    if (linkSpy.signalArguments[i][0] === ctrlId && linkSpy.signalArguments[i][1] === true)
                        return true
                }
                return false
            }, 10000, "the joint on the other process answers")

            // A move reaches the other process's joint, and its position comes back.
            compare(CompositeSys.modMotionPara(ctrlId, { REDUCE_RATIO: 101, ENCODER_NUM: 2 }), 0)
            compare(CompositeSys.modMotionAngle(ctrlId, 20), 0)
            var start = CompositeSys.getLocalPara(ctrlId, 17)
            tryVerify(function () {
                CompositeSys.getParameter(ctrlId, [17])
                return Math.abs(CompositeSys.getLocalPara(ctrlId, 17) - start) > 1000
            }, 10000, "the position moved on the other PC")
            verify(ControlToolsProbe.peerRunning())

            // The other PC vanishes: once the heartbeat has gone unanswered a move is refused,
            // within one heartbeat period and its reply time, not after the keep-alive's three misses.
            actionSpy.clear()
            var angle = 20
            var gone = Date.now()
            ControlToolsProbe.killPeer()
            var refusedAfter = -1
            tryVerify(function () {
                angle += 0.5
                if (CompositeSys.modMotionAngle(ctrlId, angle) !== 0)
                    refusedAfter = Date.now() - gone
                return refusedAfter >= 0
            }, 6000, "a move to the silent PC is refused")
            console.log("move refused", refusedAfter, "ms after the agent peer stopped (heartbeat period 2000 ms, reply window 500 ms, link dropped after 3 misses)")
            verify(refusedAfter <= 3000, "refused after " + refusedAfter + " ms")
            tryCompare(actionSpy, "count", 1)
            verify(actionSpy.signalArguments[0][0].indexOf("J1") >= 0, actionSpy.signalArguments[0][0])
            compare(CompositeSys.modMotionAngle(ctrlId, angle + 1), 1031, "and stays refused, told once")
            compare(actionSpy.count, 1)
            // The reference of the same run: when the keep-alive's misses drop the link, the moment
            // up to which moves used to be taken.
            linkSpy.clear()
            tryVerify(function () {
                for (var i = 0; i < linkSpy.count; ++i) {
                    if (linkSpy.signalArguments[i][0] === ctrlId && linkSpy.signalArguments[i][1] === false)
                        return true
                }
                return false
            }, 12000, "the keep-alive drops the link")
            console.log("link dropped", Date.now() - gone, "ms after the agent peer stopped")
        }
    }
}
