import QtQuick
import QtTest

// The robot address dialog inside the humanoid page: its list of found addresses, the order of
// a connect or disconnect, the refusal of addresses the link cannot open, the port field and the
// search box.
HumanoidHost {
    id: host

    readonly property string robot: "127.0.0.31"
    property int port: 0

    TestCase {
        id: tc
        name: "HumanoidDialog"
        when: windowShown

        property var panel: null
        property var dialog: null
        property var socket: null
        property var order: []

        function box() { return findChild(dialog, "url_txt") }
        function portField() { return findChild(dialog, "port_txt") }
        function toast() { return findChild(panel, "tipconnect") }

        Connections {
            target: tc.panel
            function onUrlChangedSig(urlstring) { tc.order.push("url " + urlstring + " active " + tc.socket.active) }
        }
        Connections {
            target: tc.socket
            function onActiveChanged() { tc.order.push("active " + tc.socket.active) }
        }

        function openDialog() {
            dialog.visible = true
            tryCompare(dialog, "opened", true)
            waitForRendering(dialog.contentItem)
        }
        function closeDialog() {
            dialog.visible = false
            tryCompare(dialog, "visible", false)
        }
        function typeInto(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function initTestCase() {
            panel = findChild(host.page, "page_move")
            dialog = findChild(panel, "dia_url")
            socket = findChild(host.page, "socket")
            host.port = HumanoidBench.freePort()
            verify(HumanoidBench.listen(host.robot, host.port))
        }
        function cleanupTestCase() {
            socket.active = false
            HumanoidBench.closeAll()
        }
        function init() {
            order = []
            toast().visible = false
        }
        function cleanup() {
            if (dialog.visible)
                closeDialog()
        }

        function test_1_foundAddressesReplaceTheListAndOpenTheDialogCentred() {
            verify(!dialog.visible)
            panel.updateAvailableUrls(["ws://127.0.0.5:9090/", "ws://127.0.0.6:9090/"])
            tryCompare(dialog, "opened", true)
            waitForRendering(dialog.contentItem)
            compare(dialog.x, Math.round((host.width - dialog.width) * 0.5))
            compare(dialog.y, Math.round((host.height - dialog.height) * 0.5))
            compare(box().count, 2)
            compare(box().txt, "ws://127.0.0.5:9090/")
            panel.updateAvailableUrls(["ws://127.0.0.9:9090/"])
            compare(box().count, 1)
            compare(box().currentIndex, 0)
            compare(box().txt, "ws://127.0.0.9:9090/")
            // A dialog dragged away reopens centred.
            dialog.x += 120
            closeDialog()
            openDialog()
            compare(dialog.x, Math.round((host.width - dialog.width) * 0.5))
        }

        function test_2_connectAndDisconnectInOrder() {
            panel.updateAvailableUrls(["ws://" + host.robot + ":" + host.port + "/"])
            tryCompare(dialog, "opened", true)
            waitForRendering(dialog.contentItem)
            verify(portField().enabled)
            verify(findChild(dialog, "btn_search").enabled)
            compare(findChild(dialog, "btn_ok").text, "连接")
            mouseClick(findChild(dialog, "btn_ok"))
            compare(order, ["url ws://" + host.robot + ":" + host.port + "/ active false", "active true"])
            tryCompare(panel, "connectState", true, 3000)
            // The Open reports the found addresses, which opens the dialog again.
            tryCompare(dialog, "opened", true)
            waitForRendering(dialog.contentItem)
            verify(!portField().enabled)
            verify(!findChild(dialog, "btn_search").enabled)
            compare(findChild(dialog, "btn_ok").text, "断开连接")
            order = []
            mouseClick(findChild(dialog, "btn_ok"))
            compare(order, ["url ws://" + host.robot + ":" + host.port + "/ active true", "active false"])
            tryCompare(dialog, "visible", false)
            tryCompare(panel, "connectState", false, 3000)
            compare(toast().handTxt, "Client socket closed.")
        }

        function test_3_addressesTheLinkCannotOpenAreRefused_data() {
            return [
                { tag: "empty", text: "" },
                { tag: "no scheme", text: "127.0.0.31:9090" },
                { tag: "other scheme", text: "http://127.0.0.31:9090/" },
                { tag: "no host", text: "ws://:9090/" },
                { tag: "port out of range", text: "ws://127.0.0.31:70000/" },
                { tag: "port not a number", text: "ws://127.0.0.31:90a/" },
            ]
        }
        function test_3_addressesTheLinkCannotOpenAreRefused(data) {
            panel.updateAvailableUrls([])
            tryCompare(dialog, "opened", true)
            waitForRendering(dialog.contentItem)
            var field = findChild(box(), "control_txt")
            typeInto(field, data.text)
            compare(box().txt, data.text)
            var url = String(socket.url)
            mouseClick(findChild(dialog, "btn_ok"))
            compare(order, ["url " + data.text + " active false"])
            verify(!socket.active)
            compare(String(socket.url), url, "the socket keeps its address")
            verify(dialog.visible, "the dialog stays open to mend the address")
            verify(toast().visible && toast().warn)
            compare(toast().handTxt, "地址无效：" + data.text)
        }

        function test_4_everyWholePortReachesThePage() {
            openDialog()
            var seen = []
            var record = function () { seen.push(host.page.port) }
            host.page.portChanged.connect(record)
            typeInto(portField(), "8081")
            compare(seen, [8, 80, 808, 8081])
            compare(host.page.port, 8081)
            for (var bad of ["", "0", "65536", "80a", "-1", " "]) {
                portField().text = bad
                compare(host.page.port, 8081, "'" + bad + "' leaves the port")
            }
            typeInto(portField(), "9090")
            compare(host.page.port, 9090)
            // Typing alone builds no candidate list.
            compare(host.page.cachedIPs.length, 0)
            host.page.portChanged.disconnect(record)
        }

        // A refused connection leaves the link inactive: the button offers "连接" again and its
        // first click connects, rather than only resetting the socket.
        function test_6_aRefusedConnectionOffersConnectAgain() {
            var nobody = "ws://" + host.robot + ":" + HumanoidBench.freePort() + "/"
            panel.updateAvailableUrls([nobody])
            tryCompare(dialog, "opened", true)
            waitForRendering(dialog.contentItem)
            mouseClick(findChild(dialog, "btn_ok"))
            tryVerify(function () { return toast().visible && toast().handTxt.indexOf("Client error") === 0 }, 3000)
            verify(!panel.connectState)
            tryCompare(socket, "active", false, 1000)
            panel.updateAvailableUrls(["ws://" + host.robot + ":" + host.port + "/"])
            tryCompare(dialog, "opened", true)
            waitForRendering(dialog.contentItem)
            compare(findChild(dialog, "btn_ok").text, "连接")
            mouseClick(findChild(dialog, "btn_ok"))
            tryCompare(panel, "connectState", true, 3000)
            tryCompare(dialog, "opened", true)
            socket.active = false
            tryCompare(panel, "connectState", false, 3000)
        }

        function test_5_theSearchBoxFollowsTheSearchStateAlone() {
            var tip = findChild(dialog, "tipsearch")
            host.page.sigtipSearch(true) // while the dialog is closed
            openDialog()
            verify(tip.visible, "still shown when the dialog opens")
            compare(tip.x, Math.round((dialog.width - tip.width) * 0.5))
            host.page.sigtipSearch(false)
            verify(!tip.visible)
        }
    }
}
