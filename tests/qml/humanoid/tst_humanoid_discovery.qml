import QtQuick
import QtTest

// The humanoid page end to end: a search over the injected local address 127.0.0.1 finds the
// simulated robot on 127.0.0.77, keeps the link against a later answer, relays the game pad and
// the robot's pose, and reports a search that finds nothing and a link that drops.
HumanoidHost {
    id: host

    readonly property string robot: "127.0.0.77"
    property int port: 0

    TestCase {
        id: tc
        name: "HumanoidDiscovery"
        when: windowShown

        property var panel: null
        property var dialog: null
        property var socket: null
        property var human: null
        property var searchStates: []

        Connections {
            target: host.page
            function onSigtipSearch(find) { tc.searchStates.push(find) }
        }

        function toast() { return findChild(panel, "tipconnect") }
        function texts() { return HumanoidBench.texts(host.robot).map(function (t) { return JSON.parse(t) }) }
        // No WebSocket object is left in the window but the page's own link.
        function noProbesLeft() {
            return host.page.probes.length === 0 && HumanoidBench.countObjects(host, "QWebSocket") === 0
                   && HumanoidBench.countObjects(host, "HumanoidSocket") === 1
        }
        // Every scan stays on this host: abort the test before it starts one that would not.
        function search() {
            var candidates = host.page.generateLocalIPs()
            if (!HumanoidBench.allLoopback(candidates))
                qtest_fail("a candidate lies outside 127.0.0.0/8", 1)
            verify(HumanoidBench.allLoopback(candidates))
            dialog.visible = true
            tryCompare(dialog, "opened", true)
            var btn = findChild(dialog, "btn_search")
            verify(btn.enabled)
            waitForRendering(dialog.contentItem) // the button row is laid out
            var clicked = Date.now()
            mouseClick(btn)
            compare(host.page.cachedIPs.length, candidates.length, "the search started")
            return clicked
        }
        function closeDialog() {
            dialog.visible = false
            tryCompare(dialog, "visible", false)
        }
        function unlink() {
            socket.active = false
            tryVerify(function () { return socket.status !== 1 }, 3000)
            if (dialog.visible)
                closeDialog()
        }

        function initTestCase() {
            panel = findChild(host.page, "page_move")
            dialog = findChild(panel, "dia_url")
            socket = findChild(host.page, "socket")
            human = findChild(panel, "human")
            HumanoidBench.setLocalAddresses(["127.0.0.1"])
            host.port = HumanoidBench.freePort()
            verify(host.port > 0)
            host.page.port = host.port
        }
        function cleanupTestCase() {
            socket.active = false
            HumanoidBench.closeAll()
        }
        function init() {
            searchStates = []
            toast().visible = false
        }

        function test_1_candidatesCoverEachLocalNetworkOnce() {
            HumanoidBench.setLocalAddresses(["127.0.0.1", "127.0.0.9", "127.0.3.4", "127.0.0", "wlan0"])
            var c = host.page.generateLocalIPs()
            compare(c.length, 2 * 255)
            compare(c[0], "ws://127.0.0.1:" + host.port + "/")
            compare(c[254], "ws://127.0.0.255:" + host.port + "/")
            compare(c[255], "ws://127.0.3.1:" + host.port + "/")
            HumanoidBench.setLocalAddresses([])
            compare(host.page.generateLocalIPs().length, 0)
            HumanoidBench.setLocalAddresses(["127.0.0.1"])
        }

        function test_2_noServerIsReportedAfterTheWholeNetwork() {
            var start = search()
            tryVerify(function () { return toast().visible && toast().handTxt === "未找到可用服务" }, 8000)
            var elapsed = Date.now() - start
            console.log("no server: reported after " + elapsed + " ms")
            verify(elapsed >= 2400, "all 255 hosts tried first")
            compare(searchStates, [true, false])
            verify(!panel.connectState)
            tryVerify(noProbesLeft, 2000)
            closeDialog()
        }

        function test_3_aSearchFindsTheRobotAndKeepsTheFirstLink() {
            verify(HumanoidBench.listen(host.robot, host.port))
            // A second robot on a higher host, whose handshake is slow: it answers later.
            verify(HumanoidBench.listen("127.0.0.78", host.port))
            HumanoidBench.setHandshakeDelay("127.0.0.78", 120)
            var start = search()
            tryCompare(panel, "connectState", true, 5000)
            var elapsed = Date.now() - start
            console.log("found 127.0.0.77 after " + elapsed + " ms (expected about "
                        + Math.round(77 / 5 * 50 + 300) + " ms at most on an idle host)")
            compare(String(socket.url), "ws://" + host.robot + ":" + host.port + "/")
            tryVerify(function () { return texts().length >= 3 }, 2000)
            // A zero velocity first, so a robot left moving by a lost link stands before anything else.
            compare(texts()[0].op, "publish")
            compare(texts()[0].topic, "/cmd_vel")
            compare([texts()[0].msg.linear.x, texts()[0].msg.linear.y, texts()[0].msg.angular.z], [0, 0, 0])
            compare(texts()[1], { op: "advertise", topic: "/cmd_vel", type: "geometry_msgs/Twist" })
            compare(texts()[2], { op: "subscribe", topic: "/data_analysis/real_joint_pos" })
            compare(host.page.connectIp, "ws://" + host.robot + ":" + host.port + "/")
            compare(host.page.availableUrls, ["ws://" + host.robot + ":" + host.port + "/"])
            compare(toast().handTxt, "连接成功...")

            // The later answer takes nothing: the link stays, the other robot keeps no client.
            wait(600)
            compare(String(socket.url), "ws://" + host.robot + ":" + host.port + "/")
            compare(socket.status, 1)
            compare(HumanoidBench.clientCount("127.0.0.78"), 0)
            compare(HumanoidBench.clientCount(host.robot), 1)
            tryVerify(noProbesLeft, 2000)
            HumanoidBench.close("127.0.0.78")
            compare(HumanoidBench.unexpected(host.robot).length, 0)
            if (dialog.visible)
                closeDialog()
        }

        function test_4_commandsJoysticksAndPoseTravelTheLink() {
            verify(panel.connectState)
            HumanoidBench.clearRecord(host.robot)
            mouseClick(findChild(panel, "start_btn"))
            mouseClick(findChild(panel, "stop_btn"))
            tryVerify(function () { return HumanoidBench.state(host.robot).emergencyStop === 1 }, 2000)
            compare(HumanoidBench.state(host.robot).startControl, 1)

            var area = findChild(panel, "leftaera")
            var kh = findChild(panel, "btn_center1").height
            mousePress(area, area.width / 2, 1.5 * kh)
            mouseMove(area, area.width / 2 - 15, 1.5 * kh - 20, -1, Qt.LeftButton)
            mouseMove(area, area.width / 2 - 30, 1.5 * kh - 40, -1, Qt.LeftButton)
            tryVerify(function () {
                var v = HumanoidBench.state(host.robot).velocity
                // the area lies at a fractional place: the pointer lands within a pixel
                return Math.abs(v[0] - 0.8) < 0.025 && Math.abs(v[1] - 0.45) < 0.02
            }, 2000)
            mouseRelease(area, area.width / 2 - 30, 1.5 * kh - 40)
            tryVerify(function () { return HumanoidBench.state(host.robot).velocity[0] === 0 }, 2000)

            var pose = [0.5, -0.2, 0.3, 0.6, -0.4, 0.1, -0.5, 0.2, -0.3, 0.6, 0.5, -0.1, 0.4, -0.8, 0.4, 0.8]
            HumanoidBench.publishJoints(host.robot, pose)
            tryVerify(function () { return Math.abs(human.llrotation1 - 0.5) < 1e-9 }, 2000)
            fuzzyCompare(findChild(human, "lleg").rotation1, 28.6479, 1e-3)
            compare(findChild(human, "llnode1").labelback, "28.65")
            compare(findChild(human, "rlnode5").labelback, "28.65")
            fuzzyCompare(human.rarotation2, 0.8, 1e-9)

            // Junk, a short array and a base pose harm nothing.
            HumanoidBench.sendRaw(host.robot, "junk {")
            HumanoidBench.publishModelStates(host.robot, "zem_robot")
            HumanoidBench.publishJoints(host.robot, [0.1, 0.2])
            tryVerify(function () { return Math.abs(human.llrotation1 - 0.1) < 1e-9 }, 2000)
            compare(human.rarotation2, 0, "a short report gives 0 for what it lacks")
            compare(HumanoidBench.unexpected(host.robot).length, 0)
        }

        function test_5_theGamePadTravelsTheLinkWhileItIsOpen() {
            verify(HumanoidBench.padPolling())
            HumanoidBench.clearRecord(host.robot)
            HumanoidBench.plugPad()
            HumanoidBench.padButton(7, true) // START
            tryVerify(function () { return HumanoidBench.state(host.robot).startControl === 1 }, 2000)
            HumanoidBench.padButton(7, false)
            HumanoidBench.padAxis(1, -32767) // left stick fully forward
            tryVerify(function () { return HumanoidBench.state(host.robot).velocity[0] === 2 }, 2000)
            HumanoidBench.padAxis(1, 0)
            tryVerify(function () { return HumanoidBench.state(host.robot).velocity[0] === 0 }, 2000)
            compare(JSON.parse(findChild(panel, "debug_txtfield_l").text.split("\n").pop()).topic, "/cmd_vel")
        }

        function test_6_screenshotsOfAPosedRobotInBothThemes() {
            HumanoidBench.publishJoints(host.robot, [0, 0, -0.5, 0.9, -0.4, 0, 0.2, 0, -0.3, 0.6, 0.3, 0,
                                                     0.6, -0.9, -0.4, 0.7])
            tryVerify(function () { return Math.abs(human.larotation1 - 0.6) < 1e-9 }, 2000)
            wait(400)
            host.theme.currentTheme = 0
            wait(300)
            host.grabToImage(function (r) { r.saveToFile("humanoid_page_dark.png") })
            wait(300)
            host.theme.currentTheme = 1
            wait(400)
            host.grabToImage(function (r) { r.saveToFile("humanoid_page_light.png") })
            wait(300)
            host.theme.currentTheme = 0
        }

        function test_7_aDroppedLinkIsReportedAndStopsThePad() {
            verify(panel.connectState)
            verify(HumanoidBench.padPolling())
            HumanoidBench.close(host.robot)
            tryCompare(panel, "connectState", false, 3000)
            tryVerify(function () { return toast().handTxt === "Client socket closed." }, 3000, "shown: " + toast().handTxt)
            verify(!HumanoidBench.padPolling())
            tryVerify(noProbesLeft, 2000)
        }

        function test_8_theNextSearchTriesTheRememberedAddressFirst() {
            // The dropped link left the socket inactive: the dialog offers to connect, not to
            // disconnect, and a search may start at once.
            dialog.visible = true
            tryCompare(dialog, "opened", true)
            compare(findChild(dialog, "btn_ok").text, "连接")
            verify(findChild(dialog, "btn_search").enabled)
            closeDialog()
            verify(HumanoidBench.listen(host.robot, host.port))
            search()
            tryCompare(panel, "connectState", true, 5000)
            compare(String(socket.url), "ws://" + host.robot + ":" + host.port + "/")
            compare(host.page.availableUrls.length, 1)
            tryVerify(noProbesLeft, 2000)
            unlink()
        }
    }
}
