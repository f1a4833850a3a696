import QtQuick
import QtTest

// The humanoid page against a robot that floods it with joint reports and one that sends a text
// far longer than any report: the window goes on drawing, the last joint state is shown, and the
// overlong text closes the link with its reason before it is buffered.
HumanoidHost {
    id: host

    readonly property string robot: "127.0.0.29"
    property int port: 0

    TestCase {
        id: tc
        name: "HumanoidFlood"
        when: windowShown

        property var panel: null
        property var socket: null
        property var human: null

        function toast() { return findChild(panel, "tipconnect") }
        function connectRobot() {
            socket.url = "ws://" + host.robot + ":" + host.port + "/"
            socket.active = true
            tryCompare(socket, "status", 1, 3000)
            var dialog = findChild(panel, "dia_url")
            tryCompare(dialog, "opened", true)
            dialog.close()
            tryCompare(dialog, "visible", false)
        }

        function initTestCase() {
            panel = findChild(host.page, "page_move")
            socket = findChild(host.page, "socket")
            human = findChild(panel, "human")
            host.port = HumanoidBench.freePort()
            verify(HumanoidBench.startFloodRobot(host.robot, host.port))
        }
        function cleanupTestCase() {
            socket.active = false
        }

        function test_1_aFloodNeverHoldsTheWindowAndItsLastStateIsShown() {
            connectRobot()
            // The reference: the same page, linked and idle.
            HumanoidBench.startGapWatch()
            wait(1500)
            var idleGap = HumanoidBench.maxGapMs()
            var idleWallGap = HumanoidBench.maxWallGapMs()
            var before = HumanoidBench.rssKb()
            HumanoidBench.startGapWatch()
            HumanoidBench.flood(3000, 0.75)
            tryVerify(function () { return HumanoidBench.floodDone() }, 30000)
            // What the robot wrote may still wait in the socket buffers: a loaded machine reads it
            // more slowly, and the gap below judges how the page keeps up; this only waits for it.
            tryVerify(function () { return Math.abs(human.llrotation1 - 0.75) < 1e-9 }, 30000, "the last state is shown")
            var gap = HumanoidBench.maxGapMs()
            var grown = HumanoidBench.rssKb() - before
            HumanoidBench.print("humanoid flood: " + HumanoidBench.floodSent() + " reports in 3 s, longest GUI gap "
                                + gap + " ms on the " + HumanoidBench.renderLoop() + " render loop (idle page " + idleGap
                                + " ms; on the wall clock, with the waits for a CPU and for the render thread: " + HumanoidBench.maxWallGapMs()
                                + " ms, idle " + idleWallGap + " ms), resident memory +"
                                + Math.round(grown / 1024) + " MB")
            // The gap is the GUI thread's own work between two passes of its event loop, on both
            // render loops: the time it stood waiting for a CPU or for the render thread's frame
            // (software GL here) is the machine's.
            verify(gap < 100, "the GUI thread was held " + gap + " ms")
            verify(grown < 200 * 1024, "memory grew by " + grown + " kB")
            compare(socket.status, 1, "the link stays open")
            fuzzyCompare(human.rarotation2, 0.75, 1e-9)
        }

        function test_2_anOverlongTextClosesTheLinkBeforeItIsBuffered() {
            if (socket.status !== 1)
                connectRobot()
            var before = HumanoidBench.rssKb()
            HumanoidBench.startGapWatch()
            HumanoidBench.sendLarge(200 * 1024 * 1024)
            tryVerify(function () { return socket.status !== 1 }, 10000, "the link was closed")
            tryVerify(function () { return toast().visible && toast().handTxt.indexOf("超过") >= 0 }, 3000,
                      "the reason is shown: " + toast().handTxt + " / " + socket.errorString + " / " + socket.status)
            compare(toast().handTxt, "Client error: 机器人发来的消息超过 262144 字节，连接已断开")
            wait(200)
            var grown = HumanoidBench.rssKb() - before
            HumanoidBench.print("humanoid 200 MB text: " + Math.round(HumanoidBench.largeWritten() / 1024)
                                + " kB written before the link closed, resident memory +" + Math.round(grown / 1024)
                                + " MB, longest GUI gap " + HumanoidBench.maxGapMs() + " ms")
            verify(HumanoidBench.largeWritten() < 200 * 1024 * 1024, "the whole text went through")
            verify(grown < 64 * 1024, "memory grew by " + grown + " kB")
        }
    }
}
