import QtQuick
import QtQuick.Window
import QtTest

// Both joysticks stop however a drag ends: released on the knob or away from it, the pointer
// leaving the window, the window losing the focus, the window or the page hidden. Each time the
// knob is back at its rest place, the robot gets the zero command and the camera takes the mouse
// again. Driven once by the real X pointer (XTest), with the server's own grabs and crossings,
// and once by Quick Test's synthetic events.
HumanoidHost {
    id: host

    readonly property string robot: "127.0.0.23"
    property int port: 0

    // Another top-level window of the desktop, to take the focus: made under a plain object, so
    // that it is nobody's transient child (a transient child's focus counts as its parent's).
    QtObject { id: desktop }
    property var other: null
    Component {
        id: otherWindow
        Window { width: 120; height: 80; x: 1400; y: 850; color: "gray" }
    }

    // The texts the panel sends, each logged in its stick's pane.
    SignalSpy { id: sentLeft; signalName: "linesLeftChanged" }
    SignalSpy { id: sentRight; signalName: "linesRightChanged" }

    TestCase {
        id: tc
        name: "HumanoidJoysticks"
        when: windowShown

        property var panel: null
        property var socket: null
        property var wasd: null

        function connectRobot() {
            if (socket.status === 1 /* Open */)
                return
            socket.url = "ws://" + host.robot + ":" + host.port + "/"
            socket.active = true
            tryCompare(socket, "status", 1, 3000)
            tryVerify(function () { return HumanoidBench.state(host.robot).subscribed }, 3000)
            var dialog = findChild(panel, "dia_url")
            tryCompare(dialog, "opened", true)
            dialog.close()
            tryCompare(dialog, "visible", false)
        }
        function velocity() { return HumanoidBench.state(host.robot).velocity }
        // The robot's text count and the panel's sent count when a drag begins.
        property var base: ({ texts: 0, sent: 0 })
        function sentCount() { return sentLeft.count + sentRight.count }
        function win() { return host.Window.window }

        function initTestCase() {
            host.other = otherWindow.createObject(desktop)
            panel = findChild(host.page, "page_move")
            sentLeft.target = panel
            sentRight.target = panel
            socket = findChild(host.page, "socket")
            wasd = findChild(findChild(panel, "human"), "wasd_control")
            host.port = HumanoidBench.freePort()
            verify(host.port > 0)
            verify(HumanoidBench.listen(host.robot, host.port))
            connectRobot()
        }
        function cleanupTestCase() {
            socket.active = false
            HumanoidBench.closeAll()
        }
        // Gives a window the focus; without a window manager a request made before the window
        // is mapped goes nowhere, so it is repeated until it holds.
        function activate(w, required) {
            var deadline = Date.now() + 6000
            while (!w.active && Date.now() < deadline) {
                w.requestActivate()
                wait(20)
            }
            // Drags need no focus; only the focus-loss case needs a focused window to begin with.
            if (required)
                verify(w.active, "the window takes the focus")
        }
        function restore() {
            host.other.hide()
            host.page.visible = true
            if (!win().visible) {
                win().show()
                tryCompare(win(), "visible", true)
                waitForRendering(host)
            }
            // The focus request carries the time of the last event the window saw; a pointer
            // crossing into it brings that time up to date after it was hidden.
            if (XPointer.available()) {
                var c = host.mapToGlobal(10, 10)
                XPointer.move(Math.round(c.x), Math.round(c.y))
            }
            activate(win())
            // Hiding the other window hands the focus back late without a window manager; a
            // focus loss that lands inside the next drag would rightly end it.
            wait(150)
            activate(win())
        }
        function init() {
            connectRobot()
            restore()
        }
        function cleanup() {
            // A failed case may leave the button down.
            if (XPointer.available())
                XPointer.release()
            restore()
        }

        // The stick's parts: its round area, its knob, and the pointer's start and drag points
        // in the area (the start lies on the knob's centre line, where nothing moves).
        function stick(right) {
            var area = findChild(panel, right ? "element" : "leftaera")
            var knob = findChild(panel, right ? "btn_center" : "btn_center1")
            var input = findChild(panel, right ? "mouseright" : "mouse_left")
            var start = Qt.point(area.width / 2, 1.5 * knob.height)
            var drag = right ? Qt.point(start.x + 25, start.y) : Qt.point(start.x, start.y - 60)
            return { right: right, area: area, knob: knob, input: input, start: start, drag: drag,
                     rest: Qt.point((area.width - knob.width) / 2, 0), axis: right ? 2 : 0,
                     moving: right ? -0.5 : 1.2 }
        }

        // How a drag ends, for the real pointer (xp) and for synthetic events (qt); `released`
        // says whether the button is still down afterwards.
        function endings() {
            return [
                { tag: "release on the knob", way: "releaseOnKnob" },
                { tag: "release away from the knob", way: "releaseAway" },
                { tag: "pointer leaves the window", way: "leaveWindow" },
                { tag: "focus lost", way: "focusLost" },
                { tag: "window hidden", way: "windowHidden" },
                { tag: "page hidden", way: "pageHidden" },
            ]
        }
        function cases(real) {
            var out = []
            var e = endings()
            for (var s = 0; s < 2; ++s)
                for (var i = 0; i < e.length; ++i)
                    out.push({ tag: (s ? "right: " : "left: ") + e[i].tag, right: s === 1, way: e[i].way, real: real })
            return out
        }

        function global(st, p) { return st.area.mapToGlobal(p.x, p.y) }
        function outsideWindow() { return Qt.point(win().x + win().width + 40, win().y + 20) }

        function startDrag(st, real) {
            base = { texts: HumanoidBench.state(host.robot).velocityTexts, sent: sentCount() }
            if (real) {
                var a = global(st, st.start), b = global(st, st.drag)
                verify(XPointer.move(Math.round(a.x), Math.round(a.y)))
                verify(XPointer.press())
                verify(XPointer.move(Math.round((a.x + b.x) / 2), Math.round((a.y + b.y) / 2)))
                verify(XPointer.move(Math.round(b.x), Math.round(b.y)))
            } else {
                mousePress(st.input, st.start.x, st.start.y)
                mouseMove(st.input, (st.start.x + st.drag.x) / 2, (st.start.y + st.drag.y) / 2, -1, Qt.LeftButton)
                mouseMove(st.input, st.drag.x, st.drag.y, -1, Qt.LeftButton)
            }
            // Pointer positions are whole pixels: the drag is within a pixel of its aim.
            tryVerify(function () { return Math.abs(velocity()[st.axis] - st.moving) < 0.05 }, 6000,
                      "the drag commands " + st.moving + ", got " + velocity() + "; knob " + st.knob.x + "," + st.knob.y)
            verify(st.knob.x !== st.rest.x || st.knob.y !== st.rest.y, "the knob follows the pointer")
            if (st.right)
                verify(!wasd.mouseEnabled, "the camera leaves the mouse to the held stick")
        }

        // Ends the drag; returns whether the button is still down.
        function endDrag(st, way, real) {
            var away = Qt.point(st.start.x - 3 * st.area.width, st.start.y + 3 * st.area.width)
            switch (way) {
            case "releaseOnKnob":
                if (real)
                    verify(XPointer.release())
                else
                    mouseRelease(st.input, st.drag.x, st.drag.y)
                return false
            case "releaseAway":
                if (real) {
                    var g = global(st, Qt.point(st.start.x, st.start.y + st.area.height))
                    verify(XPointer.move(Math.round(g.x), Math.round(g.y)))
                    verify(XPointer.release())
                } else {
                    mouseMove(st.input, st.start.x, st.start.y + st.area.height, -1, Qt.LeftButton)
                    mouseRelease(st.input, st.start.x, st.start.y + st.area.height)
                }
                return false
            case "leaveWindow":
                if (real) {
                    var o = outsideWindow()
                    verify(XPointer.move(o.x, o.y))
                } else {
                    var local = st.input.mapFromItem(null, win().width + 40, 20)
                    mouseMove(st.input, local.x, local.y, -1, Qt.LeftButton)
                }
                return true
            case "focusLost":
                verify(win().active, "the page's window has the focus when the drag starts")
                host.other.show()
                activate(host.other, true)
                verify(!win().active)
                return true
            case "windowHidden":
                win().hide()
                tryCompare(win(), "visible", false)
                return true
            case "pageHidden":
                host.page.visible = false
                return true
            }
            fail("unknown ending " + way)
        }

        function checkStopped(st) {
            tryVerify(function () { var v = velocity(); return v[0] === 0 && v[1] === 0 && v[2] === 0 }, 6000,
                      "the robot got the zero command")
            // Dragged straight down, the turning stick commands zero before the release comes.
            tryCompare(st.knob, "x", st.rest.x, 6000, "knob centred")
            tryCompare(st.knob, "y", st.rest.y, 6000, "knob centred")
            verify(wasd.mouseEnabled, "the camera takes the mouse again")
            if (st.right)
                verify(!st.input.holdFlag)
            // Every text the panel sent has arrived (the knob is centred once the release's zero
            // went out): the turning stick dragged straight down is at zero before that zero,
            // which may still be on its way.
            tryVerify(function () {
                return HumanoidBench.state(host.robot).velocityTexts - base.texts === sentCount() - base.sent
            }, 6000, "the robot got every text sent")
        }

        function finishButton(st, down, real) {
            if (down && real)
                verify(XPointer.release())
            restore()
            if (down && !real)
                mouseRelease(st.input, st.drag.x, st.drag.y)
            wait(50)
        }

        function dragAndEnd(data) {
            var st = stick(data.right)
            startDrag(st, data.real)
            var down = endDrag(st, data.way, data.real)
            checkStopped(st)
            // The button let go later sends nothing more, and the next drag works as the first.
            var sent = HumanoidBench.state(host.robot).velocityTexts
            finishButton(st, down, data.real)
            compare(HumanoidBench.state(host.robot).velocityTexts, sent, "one zero command per drag")
            startDrag(st, data.real)
            if (data.real)
                verify(XPointer.release())
            else
                mouseRelease(st.input, st.drag.x, st.drag.y)
            checkStopped(st)
        }

        // The link drops while a stick is held: the robot keeps the velocity it last got, so the
        // released knob stays off its rest; the first text of the new link is zero, and only then
        // is the knob drawn centred.
        function test_linkDropsWhileTheStickIsHeld_data() {
            return [{ tag: "left", right: false }, { tag: "right", right: true }]
        }
        function test_linkDropsWhileTheStickIsHeld(data) {
            var st = stick(data.right)
            startDrag(st, false)
            var held = Qt.point(st.knob.x, st.knob.y)
            HumanoidBench.dropClients(host.robot)
            tryVerify(function () { return socket.status !== 1 }, 3000, "the link is gone")
            mouseRelease(st.input, st.drag.x, st.drag.y)
            wait(100)
            compare(Math.abs(velocity()[st.axis] - st.moving) < 0.05, true, "the robot still has " + velocity())
            compare(Qt.point(st.knob.x, st.knob.y), held, "the knob shows what the robot still does")

            HumanoidBench.clearRecord(host.robot)
            connectRobot()
            var texts = HumanoidBench.texts(host.robot)
            verify(texts.length >= 2, texts)
            var first = JSON.parse(texts[0])
            compare(first.op, "publish")
            compare(first.topic, "/cmd_vel")
            compare([first.msg.linear.x, first.msg.linear.y, first.msg.angular.z], [0, 0, 0], "zero comes first")
            compare(JSON.parse(texts[1]).op, "advertise")
            var v = velocity()
            compare([v[0], v[1], v[2]], [0, 0, 0], "the robot's velocity is zero")
            tryCompare(st.knob, "x", st.rest.x, 3000, "knob centred once zero was sent")
            tryCompare(st.knob, "y", st.rest.y, 3000)
        }

        function test_realPointer_data() { return cases(true) }
        function test_realPointer(data) {
            if (!XPointer.available())
                skip("no X display with XTest (xdotool) here")
            dragAndEnd(data)
        }

        function test_syntheticEvents_data() { return cases(false) }
        function test_syntheticEvents(data) {
            dragAndEnd(data)
        }
    }
}
