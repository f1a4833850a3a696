import QtQuick
import QtWebSockets
import "../components/basic"
import "../robotContents"

// The humanoid page: finds the robot's JSON bridge server by probing every host of each local
// Wi-Fi /24 network on one port, keeps the one link to it, and starts the game-pad poll with it.
CPage {
    id: page_robot

    property string connectIp: "0"
    property bool istimerunning: false
    property var availableUrls: []
    property int port: 9090
    property var cachedIPs: []
    property int parallelCount: 5
    // Probes in flight; the first to open takes the link, the others are closed unheard.
    property var probes: []
    // Set from the first Open of a search until the next search: later probes change nothing.
    property bool linkTaken: false
    readonly property int probeTimeoutMs: 300

    signal sigtipSearch(bool find)

    // Every host 1..255 of each local /24, once, on the current port.
    function generateLocalIPs() {
        var ips = GamepadListener.filterWiFiIPAddresses()
        if (ips.length === 0) {
            console.log("没有找到有效的本地 IP 地址")
            return []
        }
        var out = []
        var seen = {}
        for (var i = 0; i < ips.length; ++i) {
            var parts = String(ips[i]).split(".")
            if (parts.length !== 4)
                continue
            var net = parts[0] + "." + parts[1] + "." + parts[2]
            if (seen[net])
                continue
            seen[net] = true
            for (var h = 1; h <= 255; ++h)
                out.push("ws://" + net + "." + h + ":" + port + "/")
        }
        return out
    }

    function attemptConnect(ip) {
        var probe = probeComponent.createObject(page_robot.parent ? page_robot.parent : page_robot,
                                                { url: HumanHelp.qstrTourl(ip) })
        if (!probe)
            return
        var list = probes.slice()
        list.push(probe)
        probes = list
    }

    function dropProbe(probe) {
        var list = probes.slice()
        var i = list.indexOf(probe)
        if (i >= 0) {
            list.splice(i, 1)
            probes = list
        }
        probe.active = false
        probe.destroy()
    }

    // Closes every probe still in flight but `keep`.
    function dropProbes(keep) {
        var list = probes.slice()
        for (var i = 0; i < list.length; ++i) {
            if (list[i] !== keep)
                dropProbe(list[i])
        }
    }

    function handleConnectionSuccess(url) {
        if (linkTaken)
            return
        linkTaken = true
        socket_timer.stop()
        istimerunning = false
        socket.url = url
        console.log("url" + url)
        socket.active = true
        dropProbes(null)
        sigtipSearch(false)
        connectIp = HumanHelp.urlToqstr(url)
    }

    function handleScanComplete() {
        sigtipSearch(false)
        socket_timer.stop()
        istimerunning = false
        page_move.sigwebmsg(qsTr("未找到可用服务"), true)
    }

    function tryConnectWebSockets() {
        linkTaken = false
        sigtipSearch(true)
        cachedIPs = generateLocalIPs()
        if (connectIp !== "0") {
            socket.url = HumanHelp.qstrTourl(connectIp)
            socket.active = !socket.active
            if (socket.status !== WebSocket.Open) {
                console.log("=====socket.url2" + connectIp + socket.status)
                socket_timer.currentindex = 0
                socket_timer.start()
            }
            return
        }
        socket_timer.currentindex = 0
        socket_timer.start()
    }

    visible: true
    width: 1280
    height: 800

    Component.onDestruction: {
        socket_timer.stop()
        GamepadListener.timeStop()
        socket.active = false
    }

    Timer {
        id: socket_timer
        objectName: "socket_timer"
        property int currentindex: 0
        interval: 50
        repeat: true
        running: false
        onTriggered: {
            page_robot.istimerunning = true
            for (var i = 0; i < page_robot.parallelCount; ++i) {
                if (currentindex >= page_robot.cachedIPs.length) {
                    page_robot.handleScanComplete()
                    return
                }
                var ip = page_robot.cachedIPs[currentindex]
                currentindex += 1
                page_robot.attemptConnect(ip)
            }
        }
    }

    Component {
        id: probeComponent
        WebSocket {
            id: probe
            active: true
            onStatusChanged: function () {
                if (probe.status === WebSocket.Open) {
                    probeTimer.stop()
                    page_robot.handleConnectionSuccess(probe.url)
                    page_robot.dropProbe(probe)
                }
            }
            property Timer probeTimer: Timer {
                interval: page_robot.probeTimeoutMs
                repeat: false
                running: true
                onTriggered: if (probe.status !== WebSocket.Open) page_robot.dropProbe(probe)
            }
        }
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

    WebSocket {
        id: socket
        objectName: "socket"
        active: false
        onStatusChanged: function () {
            if (socket.status === WebSocket.Open) {
                page_robot.connectIp = HumanHelp.urlToqstr(socket.url)
                var list = page_robot.availableUrls.slice()
                var text = HumanHelp.urlToqstr(socket.url)
                var known = false
                for (var i = 0; i < list.length; ++i)
                    known = known || String(list[i]) === text
                if (!known) {
                    list.push(text)
                    page_robot.availableUrls = list
                }
                page_robot.linkTaken = true
                page_robot.dropProbes(null)
                socket_timer.stop()
                page_robot.istimerunning = false
                page_move.updateAvailableUrls(page_robot.availableUrls)
                page_robot.sigtipSearch(false)
                page_move.sigwebmsg(qsTr("连接成功..."), false)
                page_move.connectState = true
                socket.sendTextMessage(HumanHelp.sendAdv())
                GamepadListener.timeRead()
                GamepadListener.onConnected()
            } else if (socket.status === WebSocket.Error) {
                if (page_robot.istimerunning)
                    return
                page_move.connectState = false
                page_move.sigwebmsg(qsTr("Client error: %1").arg(socket.errorString), true)
            } else if (socket.status === WebSocket.Closed) {
                if (page_robot.istimerunning)
                    return
                page_move.connectState = false
                page_move.sigwebmsg(qsTr("Client socket closed."), true)
                GamepadListener.timeStop()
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
