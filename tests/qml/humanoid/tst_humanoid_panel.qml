import QtQuick
import QtQuick3D
import QtTest

// The humanoid control panel and its 3D view inside the page, linked to a simulated robot: the
// buttons' topics, the emergency stop's state, both joysticks, the log panes, the joint reports
// and the view's labels, anti-aliasing, grid and camera.
HumanoidHost {
    id: host

    readonly property string robot: "127.0.0.21"
    property int port: 0

    TestCase {
        id: tc
        name: "HumanoidPanel"
        when: windowShown

        property var panel: null
        property var socket: null
        property var human: null

        function paneLeft() { return findChild(panel, "debug_txtfield_l").text }
        function paneRight() { return findChild(panel, "debug_txtfield").text }
        function lastLine(text) { var l = text.split("\n"); return l[l.length - 1] }
        function parsed(text) { return JSON.parse(text) }
        function toast() { return findChild(panel, "tipconnect") }

        function connectRobot() {
            if (socket.status === 1 /* Open */)
                return
            socket.url = "ws://" + host.robot + ":" + host.port + "/"
            socket.active = true
            tryCompare(socket, "status", 1, 3000)
            tryVerify(function () { return HumanoidBench.state(host.robot).subscribed }, 3000)
            // Every Open shows the address dialog with the found addresses; it is modal.
            var dialog = findChild(panel, "dia_url")
            tryCompare(dialog, "opened", true)
            waitForRendering(dialog.contentItem)
            dialog.close()
            tryCompare(dialog, "visible", false)
            tryCompare(dialog, "visible", false)
        }
        function disconnectRobot() {
            socket.active = false
            tryVerify(function () { return socket.status !== 1 }, 3000)
        }

        function initTestCase() {
            panel = findChild(host.page, "page_move")
            socket = findChild(host.page, "socket")
            human = findChild(panel, "human")
            host.port = HumanoidBench.freePort()
            verify(host.port > 0)
            verify(HumanoidBench.listen(host.robot, host.port))
        }
        function cleanupTestCase() {
            socket.active = false
            HumanoidBench.closeAll()
        }
        function init() {
            host.theme.currentTheme = 0
            toast().visible = false
        }

        function test_1_buttonsSendTheirTopics_data() {
            return [
                { tag: "start control", button: "start_btn", topic: "/start_control", counter: "startControl" },
                { tag: "walk mode", button: "walk_btn", topic: "/walk_mode", counter: "walkMode" },
                { tag: "switch mode", button: "straight_btn", topic: "/switch_mode", counter: "switchMode" },
                { tag: "emergency stop", button: "stop_btn", topic: "/emergency_stop", counter: "emergencyStop" },
            ]
        }
        function test_1_buttonsSendTheirTopics(data) {
            connectRobot()
            var before = HumanoidBench.state(host.robot)[data.counter]
            mouseClick(findChild(panel, data.button))
            tryVerify(function () { return HumanoidBench.state(host.robot)[data.counter] === before + 1 }, 2000)
            var sent = parsed(lastLine(paneLeft()))
            compare(sent.topic, data.topic)
            compare(sent.op, "publish")
            compare(sent.msg.data, 2)
            compare(HumanoidBench.unexpected(host.robot).length, 0)
        }

        function test_2_theStopIsUsableWheneverTheLinkIsOpen() {
            var stop = findChild(panel, "stop_btn")
            disconnectRobot()
            verify(!stop.enabled, "no link: disabled")
            connectRobot()
            verify(stop.enabled, "link open, no start control: enabled")
            var before = HumanoidBench.state(host.robot).emergencyStop
            mouseClick(stop)
            mouseClick(stop)
            tryVerify(function () { return HumanoidBench.state(host.robot).emergencyStop === before + 2 }, 2000)
            verify(stop.enabled, "a send does not disable it")
            disconnectRobot()
            verify(!stop.enabled)
        }

        function test_3_aTextTheSocketCannotTakeIsReported() {
            disconnectRobot()
            mouseClick(findChild(panel, "start_btn"))
            compare(parsed(lastLine(paneLeft())).topic, "/start_control")
            verify(toast().visible)
            verify(toast().warn)
            compare(toast().handTxt, "未连接，指令未发送")
        }

        function test_4_leftStickGeometry_data() {
            var w = 200, kh = Math.trunc(200 / 2.2 - 20), r = w / 2, cy = 1.5 * kh
            return [
                { tag: "centre", px: r, py: cy, w: w, x: 0, y: 0 },
                { tag: "inside the dead zone", px: r + 9, py: cy + 7, w: w, x: 0, y: 0 },
                { tag: "dead zone edge: 10 px left", px: r - 10, py: cy, w: w, x: 0, y: 0.15 },
                { tag: "half up", px: r, py: cy - 50, w: w, x: 1, y: 0 },
                { tag: "right and down", px: r + 40, py: cy + 20, w: w, x: -0.4, y: -0.6 },
                { tag: "full up, beyond the circle", px: r, py: cy - 500, w: w, x: 2, y: 0 },
                { tag: "full left, beyond the circle", px: r - 400, py: cy, w: w, x: 0, y: 1.5 },
                { tag: "beyond on a diagonal keeps the direction", px: r - 300, py: cy - 300, w: w,
                  x: 1.414, y: 1.061 },
                { tag: "large stick clamps x", px: 200, py: 1.5 * kh - 190, w: 400, x: 2, y: 0 },
                { tag: "large stick clamps y", px: 10, py: 1.5 * kh, w: 400, x: 0, y: 1.5 },
            ]
        }
        // A stick of the panel's kind, on its own: its geometry without the page.
        function stick(turn, w, kw, kh) {
            var s = createTemporaryQmlObject("import HumanJoystick 1.0; HumanJoystick {}", tc)
            s.turn = turn
            s.size = w
            s.knobWidth = kw
            s.knobHeight = kh
            s.press()
            return s
        }
        function test_4_leftStickGeometry(data) {
            var kw = Math.trunc(200 / 2.2 - 20), kh = kw
            var s = stick(false, data.w, kw, kh)
            var sent = parsed(s.move(data.px, data.py))
            fuzzyCompare(sent.msg.linear.x, data.x, 0.0006, "linear x")
            fuzzyCompare(sent.msg.linear.y, data.y, 0.0006, "linear y")
            // The knob never leaves the circle around its rest place.
            var dx = s.knobX - (data.w - kw) / 2, dy = s.knobY
            verify(Math.sqrt(dx * dx + dy * dy) <= data.w / 2 + 1e-6)
        }

        function test_5_rightStickGeometry_data() {
            var r = 100, cy = 1.5 * Math.trunc(200 / 2.2 - 20)
            return [
                { tag: "1 px right", px: r + 1, py: cy, z: -0.02 },
                { tag: "1 px left", px: r - 1, py: cy, z: 0.02 },
                { tag: "half right", px: r + 50, py: cy, z: -1 },
                { tag: "full right, beyond", px: r + 300, py: cy, z: -2 },
                { tag: "full left, beyond", px: r - 300, py: cy, z: 2 },
                { tag: "straight up: no turn", px: r, py: cy - 300, z: 0 },
            ]
        }
        function test_5_rightStickGeometry(data) {
            var k = Math.trunc(200 / 2.2 - 20)
            fuzzyCompare(parsed(stick(true, 200, k, k).move(data.px, data.py)).msg.angular.z, data.z, 0.0006)
        }

        function test_6_draggedSticksSendVelocitiesAndZeroOnRelease() {
            connectRobot()
            var area = findChild(panel, "leftaera")
            var knob = findChild(panel, "btn_center1")
            var rest = Qt.point(knob.x, knob.y)
            var cy = 1.5 * knob.height
            mousePress(area, area.width / 2, cy)
            mouseMove(area, area.width / 2, cy - 60, -1, Qt.LeftButton)
            mouseMove(area, area.width / 2, cy - 400, -1, Qt.LeftButton) // far beyond the circle, straight up
            tryVerify(function () { return HumanoidBench.state(host.robot).velocity[0] === 2 }, 2000)
            compare(HumanoidBench.state(host.robot).velocity[1], 0)
            mouseRelease(area, area.width / 2, cy - 400)
            tryVerify(function () { return HumanoidBench.state(host.robot).velocity[0] === 0 }, 2000)
            compare(knob.x, rest.x)
            compare(knob.y, rest.y)
            compare(parsed(lastLine(paneLeft())).msg.linear.x, 0)

            var right = findChild(panel, "mouseright")
            var wasd = findChild(human, "wasd_control")
            verify(wasd.mouseEnabled)
            mousePress(right, right.width / 2, cy)
            mouseMove(right, right.width / 2 + 25, cy, -1, Qt.LeftButton)
            tryCompare(right, "holdFlag", true)
            verify(!wasd.mouseEnabled, "the camera ignores the mouse while the right stick is held")
            tryVerify(function () { return HumanoidBench.state(host.robot).velocity[2] === -0.5 }, 2000)
            compare(parsed(lastLine(paneRight())).msg.angular.z, -0.5)
            mouseRelease(right, right.width / 2 + 25, cy)
            tryCompare(right, "holdFlag", false)
            verify(wasd.mouseEnabled)
            tryVerify(function () { return HumanoidBench.state(host.robot).velocity[2] === 0 }, 2000)
            compare(parsed(lastLine(paneRight())).msg.angular.z, 0, "the release is logged in the right pane")
        }

        function test_7_aPaneKeepsTheLastSixTexts() {
            var all = paneLeft() === "" ? [] : paneLeft().split("\n")
            for (var i = 1; i <= 13; ++i) {
                panel.logText(true, "t" + i)
                all.push("t" + i)
                var want = all.slice(-6)
                compare(paneLeft(), want.join("\n"), "after text " + i)
                compare(panel.rowCount_l, want.length)
            }
            compare(paneLeft(), "t8\nt9\nt10\nt11\nt12\nt13")
            // The newest text stays in sight when the lines are more than the pane is high (a
            // lower pane here: how many fit depends on the font).
            var rect = findChild(panel, "rect_msg")
            rect.height = 60
            var area = findChild(panel, "debug_txtfield_l")
            var view = area.parent.parent // the pane's scrolled view
            tryVerify(function () { return area.contentHeight > view.height }, 2000,
                      "six lines overflow the pane: " + area.contentHeight + " in " + view.height)
            panel.logText(true, "t14")
            var last = area.positionToRectangle(area.length)
            tryVerify(function () {
                var top = area.mapToItem(view, 0, last.y).y
                return top >= -1 && top + last.height <= view.height + 1
            }, 2000, "the newest line lies inside the pane")
            rect.height = Qt.binding(function () { return rect.visible ? 96 : 0 })
        }

        function test_8_jointReportsPoseTheModelAndItsLabels() {
            var names = ["leg_l1_joint", "leg_l2_joint", "leg_l3_joint", "leg_l4_joint", "leg_l5_joint",
                         "leg_l6_joint", "leg_r1_joint", "leg_r2_joint", "leg_r3_joint", "leg_r4_joint",
                         "leg_r5_joint", "leg_r6_joint", "l_arm_joint1", "l_arm_joint2", "r_arm_joint1",
                         "r_arm_joint2"]
            var props = ["llrotation1", "llrotation2", "llrotation3", "llrotation4", "llrotation5", "llrotation6",
                         "rlrotation1", "rlrotation2", "rlrotation3", "rlrotation4", "rlrotation5", "rlrotation6",
                         "larotation1", "larotation2", "rarotation1", "rarotation2"]
            var labels = ["llnode1", "llnode2", "llnode3", "llnode4", "llnode5", "llnode6",
                          "rlnode1", "rlnode2", "rlnode3", "rlnode4", "rlnode5", "rlnode6",
                          "lanode1", "lanode2", "ranode1", "ranode2"]
            var data = []
            for (var i = 0; i < 16; ++i)
                data.push(0.05 * (i + 1) * (i % 2 ? -1 : 1))
            GamepadListener.onMessageReceived(JSON.stringify({ topic: "/data_analysis/real_joint_pos",
                                                               msg: { data: data } }))
            for (i = 0; i < 16; ++i) {
                fuzzyCompare(human[props[i]], data[i], 1e-9, props[i])
                compare(findChild(human, labels[i]).labelback, (data[i] * 180 / Math.PI).toFixed(2), labels[i])
            }
            compare(parsed(lastLine(paneRight())).leg_l1_joint, data[0])

            // The base pose carries no joints: nothing moves, nothing is logged.
            var right = paneRight(), left = paneLeft()
            GamepadListener.onMessageReceived(JSON.stringify({ topic: "/gazebo/model_states", msg: {
                name: ["zem_robot"], pose: [{ position: { x: 1, y: 2, z: 3 },
                                              orientation: { x: 0, y: 0, z: 0, w: 1 } }] } }))
            compare(paneRight(), right)
            compare(paneLeft(), left)
            fuzzyCompare(human.llrotation1, data[0], 1e-9)
        }

        function test_9_anglesTurnTheChainsInDegrees_data() {
            return [
                { tag: "left hip yaw", prop: "llrotation1", value: Math.PI / 2, chain: "lleg", angle: "rotation1",
                  degrees: 90, label: "llnode1", text: "90.00" },
                { tag: "right ankle pitch", prop: "rlrotation5", value: 0.5, chain: "rleg", angle: "rotation5",
                  degrees: 28.6479, label: "rlnode5", text: "28.65" },
                { tag: "left elbow", prop: "larotation2", value: -1.2, chain: "wasitlarm", angle: "rotation2",
                  degrees: -68.7549, label: "lanode2", text: "-68.75" },
                { tag: "right shoulder", prop: "rarotation1", value: 0.25, chain: "rarm", angle: "rotation1",
                  degrees: 14.3239, label: "ranode1", text: "14.32" },
            ]
        }
        function test_9_anglesTurnTheChainsInDegrees(data) {
            human[data.prop] = data.value
            fuzzyCompare(findChild(human, data.chain)[data.angle], data.degrees, 1e-3)
            compare(findChild(human, data.label).labelback, data.text)
            human[data.prop] = 0
            compare(findChild(human, data.label).labelback, "0.00")
        }

        function test_10_labelsNameTheirJoints() {
            var want = { llnode1: "l1:", llnode6: "l6:", ranode1: "rarm1:", ranode2: "rarm2:",
                         lanode1: "larm1:", lanode2: "larm2:", rlnode1: "rl1:", rlnode6: "rl6:" }
            for (var id in want)
                compare(findChild(human, id).label, want[id], id)
        }

        // Where the joints stand close together on the screen (the hips, the arms beside the
        // body), each label, name and value on their plates, stands clear of every other label and
        // of every other joint's ring, so it reads whole and hides no ring.
        function test_10b_labelsStandClearOfOtherLabelsAndOfOtherRings() {
            waitForRendering(human)
            var names = ["llnode1", "llnode2", "llnode3", "llnode4", "llnode5", "llnode6",
                         "rlnode1", "rlnode2", "rlnode3", "rlnode4", "rlnode5", "rlnode6",
                         "lanode1", "lanode2", "ranode1", "ranode2"]
            var box = function (item) {
                var p = item.mapToItem(null, 0, 0)
                return { x: p.x, y: p.y, width: item.width, height: item.height }
            }
            var apart = function (a, b) {
                return a.x + a.width <= b.x + 0.5 || b.x + b.width <= a.x + 0.5
                        || a.y + a.height <= b.y + 0.5 || b.y + b.height <= a.y + 0.5
            }
            var shown = []
            for (var i = 0; i < names.length; ++i) {
                var node = findChild(human, names[i])
                if (!node.visible)
                    continue
                var name = box(findChild(node, "label")), value = box(findChild(node, "lab"))
                var top = Math.min(name.y, value.y)
                shown.push({ name: names[i], ring: box(findChild(node, "rect")),
                             plate: { x: name.x, y: top, width: value.x + value.width - name.x,
                                      height: Math.max(name.y + name.height, value.y + value.height) - top } })
            }
            verify(shown.length >= 12, "the model's joints are in sight")
            var crossings = []
            for (var a = 0; a < shown.length; ++a) {
                for (var b = 0; b < shown.length; ++b) {
                    if (a === b)
                        continue
                    if (a < b && !apart(shown[a].plate, shown[b].plate))
                        crossings.push(shown[a].name + " over the label of " + shown[b].name)
                    if (!apart(shown[a].plate, shown[b].ring))
                        crossings.push(shown[a].name + " over the ring of " + shown[b].name)
                }
            }
            compare(crossings, [])
        }

        function test_11_antialiasingIsOffWhileHiddenAndTheGridFollowsItsSetting() {
            host.quality.antiModeNum = 2
            compare(human.environment.antialiasingMode, SceneEnvironment.MSAA)
            human.visible = false
            compare(human.environment.antialiasingMode, SceneEnvironment.NoAA)
            human.visible = true
            compare(human.environment.antialiasingMode, SceneEnvironment.MSAA)
            host.quality.antiModeNum = 0
            var axis = findChild(human, "axisHelper")
            for (var g of [0, 1, 2]) {
                host.quality.gridVisibleNum = g
                compare(axis.enableXYGrid, g === 1, "grid setting " + g)
            }
            host.quality.gridVisibleNum = 0
        }

        function test_12_quaternionToEuler_data() {
            return [
                { tag: "identity", q: [1, 0, 0, 0], e: [0, 0, 0] },
                { tag: "roll", q: [0.8, 0.6, 0, 0], e: [73.74, 0, 0] },
                { tag: "yaw", q: [0.8, 0, 0, 0.6], e: [0, 0, 73.74] },
                { tag: "pitch term above 1 is clamped", q: [0.7071068, 0, 0.7071068, 0], e: [180, 90, 180] },
            ]
        }
        function test_12_quaternionToEuler(data) {
            var e = human.quaternionToEuler(data.q[0], data.q[1], data.q[2], data.q[3])
            fuzzyCompare(e.x, data.e[0], 0.01)
            fuzzyCompare(e.y, data.e[1], 0.01)
            fuzzyCompare(e.z, data.e[2], 0.01)
        }

        function test_13_theLogAreaFoldsAway() {
            var msg = findChild(panel, "rect_msg")
            compare(msg.height, 96)
            mouseClick(findChild(panel, "btn_min"))
            compare(msg.height, 0)
            mouseClick(findChild(panel, "btn_min"))
            compare(msg.height, 96)
        }

        function test_14_theUrlButtonShowsTheLinkState() {
            var btn = findChild(panel, "urlbtn")
            connectRobot()
            verify(Qt.colorEqual(btn.imgColor, host.theme.linkGoodTextColor))
            disconnectRobot()
            tryVerify(function () { return Qt.colorEqual(btn.imgColor, host.theme.linkBadTextColor) }, 2000)
            mouseClick(btn)
            tryCompare(findChild(panel, "dia_url"), "opened", true)
            findChild(panel, "dia_url").close()
        }
    }
}
