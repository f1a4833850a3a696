import QtQuick
import QtWebSockets
import "../components/basic"
import "../robotContents"
import HumanoidDiscovery 1.0
import HumanoidSocket 1.0
import "../js/QmlLog.js" as QmlLog

// The humanoid page: finds the robot's JSON bridge server (discovery, which probes every host of
// each local Wi-Fi /24 network on one port), keeps the one link to it, and starts the game-pad
// poll with it.
CPage {
    id: page_robot

    property string connectIp: "0"
    readonly property bool istimerunning: discovery.running
    property var availableUrls: []
    property alias port: discovery.port
    readonly property var cachedIPs: discovery.candidates
    property alias parallelCount: discovery.parallelCount
    // Probes in flight; the first to open takes the link, the others are closed unheard.
    readonly property var probes: discovery.probes
    readonly property alias probeTimeoutMs: discovery.probeTimeoutMs
    // Set while the page itself lets go of a socket that failed or closed: the status changes
    // that this brings are its own and not reported again.
    property bool settling: false
    property bool linkWasOpen: false

    // A failed or closed link is no longer active: the address dialog offers "连接" again, and
    // its first click connects rather than only resetting the socket.
    function settle() {
        settling = true
        socket.active = false
        settling = false
    }
    function reportClosed() {
        page_move.connectState = false
        page_move.sigwebmsg(qsTr("Client socket closed."), true)
        GamepadListener.timeStop()
    }

    signal sigtipSearch(bool find)

    function generateLocalIPs() { return discovery.generateLocalIPs() }
    function attemptConnect(ip) { discovery.attemptConnect(ip) }

    function handleConnectionSuccess(url) {
        socket.url = url
        console.log(QmlLog.category, "url" + url)
        socket.active = true
        sigtipSearch(false)
        connectIp = HumanHelp.urlToqstr(url)
    }

    function handleScanComplete() {
        sigtipSearch(false)
        page_move.sigwebmsg(qsTr("未找到可用服务"), true)
    }

    function tryConnectWebSockets() {
        sigtipSearch(true)
        if (connectIp !== "0") {
            socket.url = HumanHelp.qstrTourl(connectIp)
            socket.active = !socket.active
            if (socket.status !== WebSocket.Open) {
                console.log(QmlLog.category, "=====socket.url2" + connectIp + socket.status)
                discovery.start()
            }
            return
        }
        discovery.start()
    }

    HumanoidDiscovery {
        id: discovery
        objectName: "discovery"
        gamepad: GamepadListener
        onSigFound: function (url) { page_robot.handleConnectionSuccess(url) }
        onSigScanComplete: page_robot.handleScanComplete()
    }

    visible: true
    width: 1280
    height: 800

    Component.onDestruction: {
        discovery.stop()
        GamepadListener.timeStop()
        socket.active = false
    }

    Connections {
        target: page_move
        // The dialog connects after this; while the link is active it disconnects, and a new
        // address would only open a connection to be closed at once.
        function onUrlChangedSig(urlstring) {
            if (socket.active || !HumanHelp.isRobotUrl(urlstring))
                return
            socket.url = HumanHelp.qstrTourl(urlstring)
        }
    }

    // Qt Quick's WebSocket with bounds: an overlong text closes the link with its reason, and a
    // flood of reports reaches the page as the last of each topic once a frame.
    HumanoidSocket {
        id: socket
        objectName: "socket"
        active: false
        onStatusChanged: function () {
            if (page_robot.settling)
                return
            if (socket.status === WebSocket.Open) {
                page_robot.connectIp = HumanHelp.urlToqstr(socket.url)
                page_robot.linkWasOpen = true
                var list = page_robot.availableUrls.slice()
                var text = HumanHelp.urlToqstr(socket.url)
                var known = false
                for (var i = 0; i < list.length; ++i)
                    known = known || String(list[i]) === text
                if (!known) {
                    list.push(text)
                    page_robot.availableUrls = list
                }
                discovery.stop()
                page_move.updateAvailableUrls(page_robot.availableUrls)
                page_robot.sigtipSearch(false)
                page_move.sigwebmsg(qsTr("连接成功..."), false)
                page_move.connectState = true
                // Zero velocity first: a robot a lost link left walking stops before anything else.
                var opening = HumanHelp.openingTexts()
                for (var t = 0; t < opening.length; ++t)
                    socket.sendTextMessage(opening[t])
                page_move.zeroDelivered()
                GamepadListener.timeRead()
                GamepadListener.onConnected()
            } else if (socket.status === WebSocket.Error) {
                var wasOpen = page_robot.linkWasOpen
                var why = socket.errorString
                page_robot.linkWasOpen = false
                page_robot.settle()
                if (page_robot.istimerunning)
                    return
                page_move.connectState = false
                page_move.sigwebmsg(qsTr("Client error: %1").arg(why), true)
                // A link that was open has closed with the error.
                if (wasOpen)
                    page_robot.reportClosed()
            } else if (socket.status === WebSocket.Closed) {
                page_robot.linkWasOpen = false
                page_robot.settle()
                if (page_robot.istimerunning)
                    return
                page_robot.reportClosed()
            }
        }
        onTextMessageReceived: function (message) { GamepadListener.onMessageReceived(message) }
    }

    PageMove {
        id: page_move
        objectName: "page_move"
        width: page_robot.width
        height: page_robot.height

        signal sigwebmsg(string msg, bool warn)
        signal updateAvailableUrls(var urlList)

        onSigwebmsg: function (msg, warn) { page_move.showToast(msg, warn) }
    }
}
