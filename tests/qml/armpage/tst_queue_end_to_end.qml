import QtQuick
import QtTest

// The point queues end to end from the arm page: the real RobotArm over TCP to a simulated arm on
// 127.0.0.38 at the run's arm port. Add two points from the arm's pose, set the gripper, open the
// queue and play it three times: the arm's decoded log holds the plan moves in its units, in
// order. An oversize play is refused. Screenshots of the queue, the pickers and the gripper dialog in both themes.
Item {
    id: root
    width: 1280
    height: 720

    Component { id: hostComponent; ArmHost {} }

    TestCase {
        name: "QueueEndToEnd"
        when: windowShown

        readonly property string address: "127.0.0.38"
        property var host: null
        property var page: null

        function initTestCase() {
            verify(ArmBench.listen(address, 100))
            host = hostComponent.createObject(root)
            page = host.page
            waitForRendering(host)
            click(findChild(page, "btn_connect"))
            findChild(host.wifi, "ip_txt").text = address
            findChild(host.wifi, "port_txt").text = String(RobotArm.armPort())
            click(findChild(host.wifi, "btn_ok"))
            tryCompare(page, "connectstate", true, 5000)
        }
        function cleanupTestCase() {
            RobotArm.disconnectArm()
            ArmBench.close()
        }
        // Clicks closer than a double click on another button are taken as one double click.
        function click(item) {
            mouseClick(item)
            wait(Qt.styleHints.mouseDoubleClickInterval + 10)
        }
        function mrad(deg) { return Math.round(deg / 180 * Math.PI * 1000) }
        function shoot(name) {
            wait(300)
            grabImage(root).save(name + (host.theme.currentTheme === 0 ? "_dark.png" : "_light.png"))
        }

        function test_1_pointsGripperAndPlay() {
            var queue = host.queue
            var jaw = findChild(page, "page_jaw")
            // The gripper open for the first point, closed for the second.
            click(findChild(page, "btn_addJaw"))
            tryVerify(function () { return jaw.opened })
            click(findChild(jaw, "btn_ok"))
            verify(queue.handVisible)
            compare(queue.openState, true)
            // The page feeds the queue with the arm's pose every 500 ms while connected.
            ArmBench.setJointsDegrees([30, -20, 45, 10, -15, 60])
            tryVerify(function () { return Math.abs(queue.val_j1 - 30) < 0.06 && Math.abs(queue.val_j6 - 60) < 0.06 }, 5000)
            click(findChild(page, "btn_addPoint"))

            click(findChild(page, "btn_addJaw"))
            tryVerify(function () { return jaw.opened })
            click(findChild(jaw, "closecheck"))
            shoot("gripper_dialog")
            click(findChild(jaw, "btn_ok"))
            compare(queue.openState, false)

            ArmBench.setJointsDegrees([-10, 5, 20, 0, 90, -45])
            tryVerify(function () { return Math.abs(queue.val_j5 - 90) < 0.06 }, 5000)
            click(findChild(page, "btn_addPoint"))
            // The queues fill while the dialog is closed; its tables are made when it first opens.
            compare(findChild(queue.contentItem, "tableView"), null)
            compare(findChild(queue, "j_model").rowCount, 4)
            compare(findChild(queue, "p_model").rowCount, 2)

            click(findChild(page, "btn_viewQueue"))
            tryVerify(function () { return queue.opened })
            compare(queue.height, Math.round(root.width * 0.4))
            queue.looptime = 3
            ArmBench.clearPlanMoves()
            shoot("queue_dialog")
            click(findChild(queue.contentItem, "btn_play"))
            tryVerify(function () { return ArmBench.planMoveCount() === 12 }, 10000)
            var moves = ArmBench.planMoves()
            var expected = [
                { counts: [mrad(10), mrad(52.7), mrad(92.7), mrad(49.43), 0, 0], jaw: 1 },
                { counts: [0, mrad(-4), mrad(-100), mrad(-8), mrad(-34), mrad(5)], jaw: 1 },
                { counts: [mrad(30), mrad(-20), mrad(45), mrad(10), mrad(-15), mrad(60)], jaw: 1 },
                { counts: [mrad(-10), mrad(5), mrad(20), 0, mrad(90), mrad(-45)], jaw: 2 },
            ]
            for (var i = 0; i < 12; ++i) {
                var want = expected[i % 4]
                compare(moves[i].joint, true)
                compare(moves[i].loop, 3)
                compare(moves[i].counts, want.counts, "move " + i)
                compare(moves[i].jaw, want.jaw, "move " + i)
            }
            // The position points in tenths of a millimetre, once each.
            ArmBench.clearPlanMoves()
            click(findChild(queue.contentItem, "pos_btn"))
            queue.looptime_p = 2
            click(findChild(queue.contentItem, "btn_play_p"))
            tryVerify(function () { return ArmBench.planMoveCount() === 2 }, 5000)
            var p = ArmBench.planMoves()
            compare(p[0].joint, false)
            compare(p[0].loop, 2)
            compare(p[0].counts[0], Math.round(findChild(queue.contentItem, "tableView_p").model.getRow(0).p1 * 10))
            compare(p[1].jaw, 2)
            click(findChild(queue.contentItem, "j_btn"))
        }

        function test_2_oversizePlayIsRefused() {
            var queue = host.queue
            while (findChild(queue, "j_model").rowCount < 206)
                queue.appendCurrent(queue.generateUniqueId(), true)
            queue.looptime = 255
            ArmBench.clearPlanMoves()
            click(findChild(queue.contentItem, "btn_play"))
            compare(queue.refusal, "52530 条指令超出发送缓冲区的余量（还可排 52428 条），未播放")
            wait(500)
            compare(ArmBench.planMoveCount(), 0)
            queue.close()
            // The refusal's prompt lies over the page until it closes itself 4.5 s later; the next
            // test's clicks are not to meet it (once under load, neither of them reached the page).
            var prompt = findChild(host, "dialogPrompt")
            verify(prompt !== null && prompt.visible, "the refusal is shown")
            prompt.close()
            tryVerify(function () { return !prompt.visible }, 3000)
        }

        function test_3_pickersSetTheJogSteps() {
            click(findChild(page, "tab_joint"))
            verify(page.jointState, "the joint tab took the click")
            click(findChild(page, "btn_step"))
            var card = findChild(page, "step_page")
            tryVerify(function () { return card.visible && card.height === card.preHeight }, 10000, "picker card opened")
            shoot("joint_step_picker")
            click(findChild(card, "btn_5"))
            compare(page.jStep, 1.05)
            click(findChild(findChild(page, "jbtn_2"), "btn_add"))
            tryVerify(function () { return ArmBench.lastJog().joint && ArmBench.lastJog().count === 105 }, 3000,
                      "1.05 rad arrives as 105")

            click(findChild(page, "tab_pos"))
            compare(page.posStep, 5, "the page jogs by the step the picker shows")
            click(findChild(page, "btn_step_p"))
            var panel = findChild(page, "step_page_p")
            verify(panel.visible)
            shoot("cartesian_step_picker")
            click(findChild(panel, "btn_add"))
            compare(page.posStep, 6)
            click(findChild(page, "btn_xadd"))
            tryVerify(function () { return !ArmBench.lastJog().joint && ArmBench.lastJog().count === 600 }, 3000)
            click(findChild(panel, "btn_ok"))
            verify(!panel.visible)
        }

        function test_4_screenshotsInTheLightTheme() {
            host.theme.currentTheme = 1
            var queue = host.queue
            queue.visible = true
            tryVerify(function () { return queue.opened })
            shoot("queue_dialog")
            queue.close()
            findChild(page, "page_jaw").visible = true
            shoot("gripper_dialog")
            findChild(page, "page_jaw").close()
            click(findChild(page, "tab_joint"))
            click(findChild(page, "btn_step"))
            wait(300)
            shoot("joint_step_picker")
            click(findChild(page, "btn_step"))
            click(findChild(page, "tab_pos"))
            click(findChild(page, "btn_step_p"))
            shoot("cartesian_step_picker")
            host.theme.currentTheme = 0
            shoot("arm_page_status")
        }
    }
}
