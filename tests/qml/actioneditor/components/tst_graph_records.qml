import QtQuick
import QtTest
import "qrc:/qml/UserDef/Dialog/actionEditor"
import "../../support/WindowChecks.js" as Checks

// The graph's building blocks: a node's record and port lookup, dragging from ports, the
// connection's painted box, title editing and the start node's limits.
Item {
    id: mainWindow
    width: 1000
    height: 700

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    Component { id: baseNode; I_Node { } }
    Component { id: cmdNode; CmdNode { } }
    Component { id: ifNode; IfNode { } }
    Component { id: startNode; StartNode { } }
    Component { id: connection; Connection { } }

    // A node layer of its own, as the editor's: ports search their node's siblings.
    Item { id: layer; width: 1000; height: 700 }

    TestCase {
        id: testCase
        name: "GraphRecords"
        when: windowShown && config.status === Loader.Ready

        function make(component, props) {
            var item = createTemporaryObject(component, layer, props === undefined ? {} : props)
            verify(item !== null)
            return item
        }

        function test_positionRounding_data() {
            return [
                { tag: "half up", x: 12.5, y: -12.5, rx: 13, ry: -12 },
                { tag: "below half", x: 0.49, y: -0.49, rx: 0, ry: 0 },
                { tag: "above half", x: 7.51, y: -7.51, rx: 8, ry: -8 },
                { tag: "negative half", x: -0.5, y: -1.5, rx: 0, ry: -1 },
                { tag: "whole", x: 50, y: -20, rx: 50, ry: -20 }
            ]
        }
        function test_positionRounding(data) {
            var n = make(baseNode, { x: data.x, y: data.y, title: "T", nodeId: "n1", cmdText: "c" })
            var r = n.getAllProperties()
            compare(r.x, data.rx)
            compare(r.y, data.ry)
            compare(r.name, "T")
            compare(r.id, "n1")
            compare(r.cmdText, "c")
        }

        function test_attributesMerge() {
            var n = make(baseNode, { nodeId: "a" })
            n.nodeAttributes = [{ xmlTag: "command", k: 1 }, null, { k: 2, extra: "e" }]
            var r = n.getAllProperties()
            compare(r.xmlTag, "command")
            compare(r.k, 2, "a later element replaces an earlier field")
            compare(r.extra, "e")
            n.nodeAttributes = { single: true }
            verify(n.getAllProperties().single)
        }

        function test_portLookup() {
            var c = make(cmdNode)
            var i = make(ifNode)
            verify(c.getPort("in0") !== null)
            compare(c.getPort("outTrue"), null)
            compare(c.getPort("outFalse"), null)
            var outs = i.getPorts(Port.PortType.Output)
            compare(outs.length, 2)
            compare(outs[0].portId, "outTrue")
            compare(outs[1].portId, "outFalse")
            compare(i.getPorts(Port.PortType.Input).length, 1)
            // Dots at the area's edges: inputs left, outputs right; made only while shown.
            compare(findChild(c.getPort("in0"), "portDot"), null, "no dot while not shown")
            c.getPort("in0").setVisible(true)
            c.getPort("out0").setVisible(true)
            var inDot = findChild(c.getPort("in0"), "portDot")
            var outDot = findChild(c.getPort("out0"), "portDot")
            tryCompare(inDot, "scale", 1.5, 1000, "shown enlarged")
            compare(inDot.x, 0)
            compare(outDot.x, 24 - 12)
            c.getPort("in0").setVisible(false)
            tryVerify(function () { return findChild(c.getPort("in0"), "portDot") === null }, 1000, "hidden")
            compare(c.getPort("in0").x, -12, "the input sits half outside the left edge")
            compare(c.getPort("out0").x, c.width - 12)
            compare(i.getPort("outFalse").y, -12, "the false output sits on the top edge")
            compare(c.getPort("in0").y, (c.height - 24) / 2, "centred on the edge")
            // The ports follow the node's size.
            c.width = 160
            c.height = 100
            compare(c.getPort("out0").x, 160 - 12)
            compare(c.getPort("in0").y, (100 - 24) / 2)
            compare(c.getPort("out0").y, (100 - 24) / 2)
            i.height = 120
            compare(i.getPort("outFalse").y, -12, "the false output stays on the top edge")
            compare(i.getPort("outFalse").x, (i.width - 24) / 2)
            compare(i.getPort("outTrue").y, (120 - 24) / 2)
        }

        // Drags from ports: what is guided and what is requested.
        function test_portDrag_data() {
            return [
                { tag: "output onto another input", from: "a.out0", onto: "b.in0", want: "b.in0" },
                { tag: "output onto own input", from: "a.out0", onto: "a.in0", want: "a.in0" },
                { tag: "output onto an output", from: "a.out0", onto: "b.out0", want: null },
                { tag: "output onto empty canvas", from: "a.out0", onto: "canvas", want: null },
                { tag: "output onto a node body", from: "a.out0", onto: "b.body", want: null },
                { tag: "input press starts nothing", from: "a.in0", onto: "b.in0", none: true }
            ]
        }
        function test_portDrag(data) {
            var a = make(cmdNode, { x: 100, y: 100, nodeId: "A" })
            var b = make(cmdNode, { x: 400, y: 300, nodeId: "B" })
            var nodes = { a: a, b: b }
            var portOf = function (ref) {
                var parts = ref.split(".")
                return nodes[parts[0]].getPort(parts[1])
            }
            var guides = []
            var requests = []
            var from = portOf(data.from)
            from.connectionGuid.connect(function (f, p) { guides.push([f, p]) })
            from.connectionRequested.connect(function (f, t) { requests.push([f, t]) })
            var target
            if (data.onto === "canvas")
                target = Qt.point(800, 600)
            else if (data.onto === "b.body")
                target = Qt.point(b.x + 60, b.y + 45)
            else
                target = portOf(data.onto).globalCenter
            var local = from.mapFromItem(null, target.x, target.y)
            mousePress(from, 12, 12)
            mouseMove(from, 40, 20)
            mouseMove(from, local.x, local.y)
            mouseRelease(from, local.x, local.y)
            if (data.none) {
                compare(guides.length, 0)
                compare(requests.length, 0)
                return
            }
            compare(requests.length, 1)
            compare(requests[0][0], from)
            compare(requests[0][1], data.want === null ? null : portOf(data.want))
            compare(guides[guides.length - 1][0], null, "the guide ends")
            verify(guides.length >= 3)
            compare(guides[0][0], from)
            if (data.want !== null) {
                var snapped = guides[guides.length - 2][1]
                compare(snapped, portOf(data.want).globalCenter, "snaps to the target's centre")
                verify(!portOf(data.want).isSnapTarget, "the target's mark goes at the release")
            }
        }

        // Moving straight from one input to another marks only the second.
        function test_snapMarksOneTarget() {
            var a = make(cmdNode, { x: 100, y: 100 })
            var b = make(cmdNode, { x: 400, y: 100 })
            var c = make(cmdNode, { x: 400, y: 300 })
            var from = a.getPort("out0")
            var pb = from.mapFromItem(null, b.getPort("in0").globalCenter.x, b.getPort("in0").globalCenter.y)
            var pc = from.mapFromItem(null, c.getPort("in0").globalCenter.x, c.getPort("in0").globalCenter.y)
            mousePress(from, 12, 12)
            mouseMove(from, pb.x, pb.y)
            verify(b.getPort("in0").isSnapTarget)
            mouseMove(from, pc.x, pc.y)
            verify(!b.getPort("in0").isSnapTarget)
            verify(c.getPort("in0").isSnapTarget)
            mouseRelease(from, pc.x, pc.y)
        }

        function test_portHitTest() {
            var a = make(cmdNode, { x: 100, y: 100 })
            var p = a.getPort("in0")
            var corner = p.mapPosToScreen(0, 0)
            compare(corner.x, a.x + p.x + layer.x)
            compare(p.findPortAt(corner.x, corner.y), p, "edges included")
            compare(p.findPortAt(corner.x + 24, corner.y + 24), p)
            compare(p.findPortAt(corner.x + 25, corner.y), null)
            compare(p.findPortAt(corner.x, corner.y, Port.PortType.Output), null)
            verify(p.pointInRect(Qt.rect(0, 0, 10, 10), 10, 0))
            verify(!p.pointInRect(Qt.rect(0, 0, 10, 10), 10.5, 0))
        }

        // The painted surface is the curve's box, not the editor; clamped to the editor, or the
        // whole box where the connection lies in the node layer, which has no edge.
        function test_connectionSurface_data() {
            return [
                { tag: "the paint box example", s: Qt.point(100, 100), e: Qt.point(300, 150), box: Qt.rect(40, 95, 320, 60) },
                { tag: "input left of output", s: Qt.point(300, 150), e: Qt.point(100, 100), box: Qt.rect(40, 95, 320, 60) },
                { tag: "clamped at the edges", s: Qt.point(20, 2), e: Qt.point(900, 700), box: Qt.rect(0, 0, 800, 600) },
                { tag: "clamped at the left edge only", s: Qt.point(20, 50), e: Qt.point(100, 80), box: Qt.rect(0, 45, 200, 40) },
                { tag: "layer: the whole box", s: Qt.point(20, 2), e: Qt.point(900, 700), bounded: false,
                  box: Qt.rect(-40, -3, 1000, 708) }
            ]
        }
        function test_connectionSurface(data) {
            var c = createTemporaryObject(connection, layer, { width: 800, height: 600, bounded: data.bounded !== false })
            c.startPoint = data.s
            c.endPoint = data.e
            var s = c.surface
            compare(Qt.rect(s.x, s.y, s.width, s.height), data.box)
        }

        function test_connectionFollowsPorts() {
            var a = make(cmdNode, { x: 100, y: 100, nodeId: "A" })
            var b = make(cmdNode, { x: 400, y: 300, nodeId: "B" })
            var c = createTemporaryObject(connection, layer, { width: 800, height: 600 })
            verify(!c.visible, "no output port: not drawn")
            c.fromPort = a.getPort("out0")
            c.toPort = b.getPort("in0")
            verify(c.visible)
            compare(c.serialize(), { fromNodeId: "A", fromPortId: "out0", toNodeId: "B", toPortId: "in0" })
            a.x += 30
            compare(c.startPoint, a.getPort("out0").globalCenter)
            b.nodeId = "B2"
            compare(c.toNodeId, "B2", "ids follow the ports' nodes")
            // A binding on the ids is told of a new id, a port's new node and another port.
            var watcher = createTemporaryQmlObject("import QtQuick; QtObject { property var conn; "
                                                   + "property string from: conn ? conn.fromNodeId + '.' + conn.fromPortId : ''; "
                                                   + "property string to: conn ? conn.toNodeId : '' }", testCase)
            watcher.conn = c
            compare(watcher.from, "A.out0")
            compare(watcher.to, "B2")
            b.nodeId = "B3"
            compare(watcher.to, "B3", "the node's new id")
            a.getPort("out0").portId = "outX"
            compare(watcher.from, "A.outX", "the port's new id")
            a.getPort("outX").parentNode = b
            compare(watcher.from, "B3.outX", "the port's new node")
            var d = make(cmdNode, { x: 600, y: 50, nodeId: "D" })
            c.toPort = d.getPort("in0")
            compare(watcher.to, "D", "another port")
            d.nodeId = "D2"
            compare(watcher.to, "D2", "and its node's id")
        }

        // The window points are worked out when read; a binding on them is still told of every
        // move of the port, its node or any item above, and of a port replaced or gone.
        function test_bindingsOnWindowPointsFollow() {
            var a = make(cmdNode, { x: 100, y: 100 })
            var b = make(cmdNode, { x: 400, y: 300 })
            var c = createTemporaryObject(connection, layer, { width: 800, height: 600 })
            c.fromPort = a.getPort("out0")
            c.toPort = b.getPort("in0")
            var watcher = createTemporaryQmlObject("import QtQuick; QtObject { property var conn; property var port; "
                                                   + "property point start: conn.startPoint; property point end: conn.endPoint; "
                                                   + "property point centre: port.globalCenter }",
                                                   testCase)
            watcher.port = a.getPort("in0")
            watcher.conn = c
            var agree = function (when) {
                compare(watcher.start, a.getPort("out0").mapToItem(null, 12, 12), when + ": start")
                compare(watcher.end, b.getPort("in0").mapToItem(null, 12, 12), when + ": end")
                compare(watcher.centre, a.getPort("in0").mapToItem(null, 12, 12), when + ": a port's centre")
            }
            agree("at first")
            a.x += 30
            b.y -= 20
            agree("after the nodes moved")
            layer.x = 15
            layer.y = -25
            agree("after the layer moved")
            layer.x = 0
            layer.y = 0
            a.width = 160
            agree("after the node grew")
            var d = make(cmdNode, { x: 600, y: 50 })
            c.toPort = d.getPort("in0")
            compare(watcher.end, d.getPort("in0").mapToItem(null, 12, 12), "another port")
            d.x = 650
            compare(watcher.end, d.getPort("in0").mapToItem(null, 12, 12), "and its moves")
            d.destroy()
            tryVerify(function () { return c.toPort === null }, 1000, "a port that goes leaves null")
            compare(watcher.end, Qt.point(0, 0))
            c.endPoint = Qt.point(7, 8)
            compare(watcher.end, Qt.point(7, 8), "without a port the end is the point set")
        }

        function test_titleEditing_data() {
            return [
                { tag: "Return keeps", key: Qt.Key_Return, want: "X" },
                { tag: "Enter keeps", key: Qt.Key_Enter, want: "X" },
                { tag: "Escape restores", key: Qt.Key_Escape, want: "old" }
            ]
        }
        function test_titleEditing(data) {
            var n = make(cmdNode, { x: 50, y: 50, title: "old" })
            var bar = findChild(n, "nodeTitleBar")
            mouseDoubleClickSequence(bar, 60, 15)
            verify(n.isEditingTitle)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Delete)
            compare(n.title, "", "every change is the title at once")
            keyClick("X")
            keyClick(data.key)
            verify(!n.isEditingTitle)
            compare(n.title, data.want)
            compare(n.getAllProperties().name, data.want)
        }

        function test_emptyTitleIsKept() {
            var n = make(cmdNode, { title: "t" })
            n.startTitleEditing(true)
            keyClick(Qt.Key_Delete)
            keyClick(Qt.Key_Return)
            compare(n.getAllProperties().name, "")
        }

        function test_startNodeLimits() {
            var s = make(startNode, { x: 10, y: 10 })
            compare(s.width, 80)
            compare(s.height, 30)
            verify(!findChild(s, "nodeFrame").squareBarCorners, "all four corners stay rounded")
            mouseClick(findChild(s, "nodeTitleBar"), 20, 15, Qt.RightButton)
            verify(!s.menu, "no menu")
            mouseDoubleClickSequence(findChild(s, "nodeTitleBar"), 20, 15)
            verify(!s.isEditingTitle, "the start node cannot be renamed")
            var c = make(cmdNode, { x: 300, y: 10 })
            mouseClick(findChild(c, "nodeTitleBar"), 40, 15, Qt.RightButton)
            tryVerify(function () { return c.menu.opened })
            c.menu.close()
        }

        // The node menu's icons, as drawn on the open menu, stand out from the menu in both
        // themes: the grey strokes of Rename and Copy reach 4.5 : 1 (the light theme's white took
        // the dark theme's light grey down to 1.9 : 1).
        function test_nodeMenuIconsReadInBothThemes_data() {
            return [ { tag: "dark", theme: 0 }, { tag: "light", theme: 1 } ]
        }
        function test_nodeMenuIconsReadInBothThemes(data) {
            gConfig.currentTheme = data.theme
            try {
                var c = make(cmdNode, { x: 300, y: 10 })
                mouseClick(findChild(c, "nodeTitleBar"), 40, 15, Qt.RightButton)
                tryVerify(function () { return c.menu && c.menu.opened })
                var names = ["menuRename", "menuCopy"]
                var icons = {}
                for (var i = 0; i < c.menu.count; ++i) {
                    var e = c.menu.itemAt(i)
                    if (names.indexOf(e.objectName) >= 0)
                        icons[e.objectName] = findChild(e, "menuItemIcon")
                }
                names.forEach(function (name) {
                    verify(icons[name], name + " has an icon")
                    tryCompare(icons[name], "status", Image.Ready)
                })
                waitForRendering(mainWindow)
                var shot = grabImage(mainWindow)
                names.forEach(function (name) {
                    var best = Checks.bestContrastIn(shot, icons[name], mainWindow, gConfig.menuBackgroundColor)
                    verify(best >= 4.5, name + ": its icon reaches " + best.toFixed(2) + " : 1")
                })
                c.menu.close()
            } finally {
                gConfig.currentTheme = 0
            }
        }

        function test_dragByTitleBar() {
            var n = make(cmdNode, { x: 100, y: 100 })
            var bar = findChild(n, "nodeTitleBar")
            mousePress(bar, 20, 10)
            // Item-relative: the bar moves with the node, so one step goes all the way.
            mouseMove(bar, 20 - 150, 10 - 130)
            mouseRelease(bar, 20, 10)
            compare(n.x, -50, "the press point stays under the cursor")
            compare(n.y, -30)
            compare(n.getAllProperties().x, -50)
            compare(n.getAllProperties().y, -30)
        }

        function test_displayOnlyNodeTakesNoInput() {
            var n = make(cmdNode, { x: 100, y: 100, isNode: false })
            var bar = findChild(n, "nodeTitleBar")
            mousePress(bar, 20, 10)
            mouseMove(bar, 80, 60)
            mouseRelease(bar, 80, 60)
            compare(n.x, 100)
            mouseClick(bar, 20, 10, Qt.RightButton)
            verify(!n.menu, "no menu")
        }

        function test_runningGlow() {
            var n = make(cmdNode, { x: 100, y: 100 })
            compare(findChild(n, "nodeGlow"), null, "no glow while idle")
            n.setIsRunning(true)
            var glow = findChild(n, "nodeGlow")
            verify(glow !== null && glow.visible)
            compare(glow.width, n.width + 32)
            compare(glow.mapToItem(n, 0, 0), Qt.point(-16, -16))
            tryCompare(glow, "glowOpacity", 1, 2000)
            n.setIsRunning(false)
            tryVerify(function () { return findChild(n, "nodeGlow") === null }, 2000, "gone when the run ends")
        }
    }
}
