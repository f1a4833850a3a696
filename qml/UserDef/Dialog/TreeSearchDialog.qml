// Kept as a described component: nothing in the app creates it.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TreeModel 1.0
import "../../components/basic"
import "../../components/basic/hand"
import "../../js/ModelFields.js" as ModelFields
import WorkspaceRules 1.0
import "../../js/QmlLog.js" as QmlLog

// The search configuration window: a tree of device kinds, protocols and search parameters, a
// local stage over the CAN adapter channels, the hands and the EtherCAT slaves, and a remote
// stage through an agent target. A channel search that never reports its end is given up after
// `channelTimeoutMs`; the search ends once, however its last reports arrive.
CWindow {
    id: treeSearchDialog

    property int dState: 0
    property int searchStage: -1
    property int searchMatchMode: 0
    property var searchedDevicesMap: ({})
    property int motorCnt: 0
    property int handCnt: 0
    property var handList: []
    property var searchConfig: ({})

    property int local_deviceCnt: 0
    property int local_deviceNum: 0
    property int local_usbSlvNum: 0
    property int local_xfuPcieSlvNum: 0
    property int local_xfuUsbSlvNum: 0
    property bool local_isSearchFinished: false
    property int remote_deviceCnt: 0
    property int remote_deviceNum: 0
    property int remote_usbSlvNum: 0
    property int remote_xfuPcieSlvNum: 0
    property int remote_xfuUsbSlvNum: 0
    property bool remote_isSearchFinished: false

    property int search_devIndex: 0
    property int search_canType: 0
    property int search_canIndex: 0
    property int search_baudRate: 1000
    property int search_timeOut: 100
    property int search_startID: 1
    property int search_endID: 127

    property string remote_target: ""
    property string remote_target_ip: ""
    property string remote_local_ip: ""
    property int remote_target_port: 0
    property int remote_local_port: 0

    // A channel search started and not yet reported finished, and since when.
    property bool channelRunning: false
    property real channelStartedMs: 0
    // Past the facade's own time-out (ids x time-out) by this much, a channel is given up.
    property int channelGraceMs: 2000
    // The remote stage waits this long for the target's counts.
    property int remoteCountTimeoutMs: 5000
    property bool waitingRemoteCounts: false
    property real remoteAskedMs: 0
    property bool finished: false

    signal matchFinished()

    function nowMs() { return Date.now() }

    function channelTimeoutMs() {
        return Math.max(0, search_endID - search_startID + 1) * search_timeOut + channelGraceMs
    }

    // --- the tree ---
    // The tree's invisible root: the parent of the kind rows.
    function rootIndex() { return treeModel.index(-1, -1) }
    function rowsOf(parentIndex) {
        var out = []
        var n = treeModel.rowCount(parentIndex)
        for (var i = 0; i < n; ++i)
            out[i] = treeModel.index(i, 0, parentIndex)
        return out
    }
    function text(index) { return String(treeModel.data(index, TreeModel.DisplayRole)) }
    function checked(index) { return !!treeModel.data(index, TreeModel.NodeCheckedRole) }
    function value(index) { return treeModel.data(index, TreeModel.NodeValueRole) }

    // The remote rows list "本地" and every target of the shared list with an address.
    function refreshRemoteOptions() {
        var options = [{ key: "本地", value: "本地" }]
        if (typeof globalRemoteParamsListModel !== "undefined") {
            for (var i = 1; i < globalRemoteParamsListModel.count; ++i) {
                var r = globalRemoteParamsListModel.get(i)
                if (r.ip !== "" && r.key !== "")
                    options.push({ key: r.key, value: r.value })
            }
        }
        rowsOf(rootIndex()).forEach(function (kind) {
            rowsOf(kind).forEach(function (protocol) {
                rowsOf(protocol).forEach(function (param) {
                    if (text(param) === "远端连接")
                        treeModel.setData(param, options, TreeModel.NodeOptionsRole)
                })
            })
        })
    }

    function gatherConfig(searchMode) {
        if (searchMode === "all")
            return { mode: "all", motor: { enabled: true, can: true, ecat: true, params: {} },
                     hand: { enabled: true, rs485: true, can: true, params: {} } }
        var config = { mode: "conditional", motor: { enabled: false, can: false, ecat: false, params: {} },
                       hand: { enabled: false, rs485: false, can: false, params: {} } }
        rowsOf(rootIndex()).forEach(function (kind) {
            var key = text(kind) === "电机" ? "motor" : text(kind) === "手" ? "hand" : ""
            if (key === "" || !checked(kind))
                return
            config[key].enabled = true
            rowsOf(kind).forEach(function (protocol) {
                var p = text(protocol) === "CAN协议" ? "can" : text(protocol) === "ECAT协议" ? "ecat"
                      : text(protocol) === "RS485协议" ? "rs485" : ""
                if (p === "" || !checked(protocol))
                    return
                config[key][p] = true
                var params = {}
                rowsOf(protocol).forEach(function (param) {
                    var v = value(param)
                    if (text(param) === "远端连接") {
                        params.isRemote = v !== undefined && v !== "" && v !== "本地"
                        params.remoteTarget = params.isRemote ? String(v) : ""
                    } else {
                        params[text(param)] = v
                    }
                })
                config[key].params[p] = params
            })
        })
        return config
    }

    function numberOr(v, fallback) {
        var n = parseInt(v, 10)
        return isNaN(n) ? fallback : n
    }

    function takeRemote(name) {
        remote_target = name
        if (typeof globalRemoteParamsListModel !== "undefined") {
            for (var i = 1; i < globalRemoteParamsListModel.count; ++i) {
                var r = globalRemoteParamsListModel.get(i)
                if (r.value === name || r.key === name) {
                    remote_target_ip = r.ip
                    remote_local_ip = r.localip
                    remote_target_port = r.targetPort
                    remote_local_port = r.localPort
                    return
                }
            }
        }
        // No such target: placeholder addresses on one private network.
        remote_target_ip = "192.168.1.100"
        remote_local_ip = "192.168.1.101"
        remote_target_port = 8080
        remote_local_port = 8081
    }

    // The first target of the shared list with an address, for the remote stage.
    function firstRemoteRow() {
        if (typeof globalRemoteParamsListModel === "undefined")
            return null
        for (var i = 1; i < globalRemoteParamsListModel.count; ++i) {
            var r = globalRemoteParamsListModel.get(i)
            if (r.ip !== "")
                return r
        }
        return null
    }

    // --- the search ---
    function disconnectAll() {
        if (typeof repeater_menu !== "undefined" && repeater_menu) {
            for (var i = 0; i < listModel_3dmodel.count; ++i) {
                var type = listModel_3dmodel.get(i).type
                var holder = repeater_menu.itemAt(i)
                if ((type === "Joint" || type === "Hand") && holder && holder.item)
                    holder.item.disConnDevice()
            }
        }
        CompositeSys.stopSearch()
    }

    function resetStage() {
        channelRunning = false
        waitingRemoteCounts = false
        local_deviceCnt = 0
        remote_deviceCnt = 0
    }

    function startSearch(searchMode, isMatch) {
        if (searchMode === undefined)
            searchMode = "conditional"
        searchConfig = gatherConfig(searchMode)
        dState = 1
        finished = false
        searchMatchMode = isMatch ? 1 : 0
        if (isMatch)
            searchedDevicesMap = {}
        if (searchMode !== "all" && searchConfig.motor.enabled && searchConfig.motor.can) {
            var p = searchConfig.motor.params.can || {}
            search_baudRate = numberOr(p["波特率"], 1000)
            search_timeOut = numberOr(p["超时时间"], 100)
            search_startID = numberOr(p["起始ID"], 1)
            search_endID = numberOr(p["结束ID"], 127)
            // The protocol the tree offers (own protocol 0, CANopen 2): a CANopen drive answers only
            // a CANopen search.
            search_canType = numberOr(p["通讯方式"], 0)
            if (p.isRemote)
                takeRemote(p.remoteTarget)
        }
        disconnectAll()
        startDelay.restart()
    }

    function beginLocalStage() {
        searchStage = 0
        if (searchMatchMode === 0)
            originPoint.itemClear()
        resetStage()
        motorCnt = 0
        handCnt = 0
        local_deviceNum = CompositeSys.getCanDeviceNum()
        handList = CompositeSys.startSearchHand()
        local_usbSlvNum = CompositeSys.getEcmUsbSlvNum()
        local_xfuPcieSlvNum = CompositeSys.getEcmXfuPcieSlvNum()
        local_xfuUsbSlvNum = CompositeSys.getEcmXfuUsbSlvNum()
        searchTimer.start()
    }

    function startChannel(remote) {
        var count = remote ? remote_deviceCnt : local_deviceCnt
        var device = Math.floor(count / 2)
        var channel = count % 2
        var r = remote
            ? CompositeSys.startTargetSearch(remote_local_ip, remote_target_ip, remote_target_port, remote_local_port,
                                             device, search_canType, channel, search_baudRate, search_timeOut,
                                             search_startID, search_endID)
            : CompositeSys.startSearch(device, search_canType, channel, search_baudRate, search_timeOut,
                                       search_startID, search_endID)
        if (r !== 1) {
            // Refused: no end will be reported for this channel.
            console.warn(QmlLog.category, "TreeSearchDialog channel refused:", device, channel, "result", r)
            countChannel()
            return
        }
        channelRunning = true
        channelStartedMs = nowMs()
    }

    function countChannel() {
        channelRunning = false
        if (searchStage === 0)
            local_deviceCnt += 1
        else if (searchStage === 1)
            remote_deviceCnt += 1
    }

    function handleSearchTimer() {
        if (channelRunning) {
            if (nowMs() - channelStartedMs < channelTimeoutMs())
                return
            console.warn(QmlLog.category, "TreeSearchDialog channel time-out, stage", searchStage)
            CompositeSys.stopSearch()
            countChannel()
            return
        }
        if (searchStage === 0) {
            var canWanted = searchConfig.motor && searchConfig.motor.enabled && searchConfig.motor.can
            if (canWanted && Math.floor(local_deviceCnt / 2) < local_deviceNum) {
                startChannel(false)
                return
            }
            local_isSearchFinished = true
            placeHands()
            placeEcat(false)
            var target = remote_target_ip !== "" ? null : firstRemoteRow()
            if (target) {
                remote_target = target.value
                remote_target_ip = target.ip
                remote_local_ip = target.localip
                remote_target_port = target.targetPort
                remote_local_port = target.localPort
            }
            if (remote_target_ip !== "" && firstRemoteRow()) {
                disconnectAll()
                searchStage = 1
                resetStage()
                waitingRemoteCounts = true
                remoteAskedMs = nowMs()
                if (CompositeSys.getTargetCanDeviceNum(remote_local_ip, remote_target_ip, remote_target_port,
                                                       remote_local_port) < 0)
                    finishSearch()
                return
            }
            finishSearch()
        } else if (searchStage === 1) {
            if (waitingRemoteCounts) {
                if (nowMs() - remoteAskedMs >= remoteCountTimeoutMs) {
                    console.warn(QmlLog.category, "TreeSearchDialog: no device counts from", remote_target_ip)
                    finishSearch()
                }
                return
            }
            if (remote_deviceCnt < 2 * remote_deviceNum) {
                startChannel(true)
                return
            }
            remote_isSearchFinished = true
            placeEcat(true)
            finishSearch()
        }
    }

    // Ends the search once; later reports of the stages change nothing.
    function finishSearch() {
        if (finished)
            return
        finished = true
        searchTimer.stop()
        channelRunning = false
        waitingRemoteCounts = false
        searchStage = 2
        dState = 2
        if (searchMatchMode === 1)
            matchFinished()
    }

    function addRemoteTarget(name, ip, localip, targetPort, localPort) {
        console.log(QmlLog.category, "TreeSearchDialog addRemoteTarget:", name, ip, localip, targetPort, localPort)
    }

    // --- records ---
    function subtypeOf(modelName) {
        var known = ["KPL-WJ30-40", "KPL-WJ40-52", "KPL-WJ50-60", "KPL-WJ60-70", "KPL-WJ70-80", "KPL-WJ70-90",
                     "KPL-WJ100-120"]
        var cut = String(modelName).split("-").slice(0, 3).join("-")
        for (var i = 0; i < known.length; ++i) {
            if (known[i] === cut)
                return cut
        }
        return "KPL-WJ50-60"
    }
    WorkspaceRules { id: workspaceNames }
    // `base`, or base_2, base_3... when a placed object has that name already.
    function uniqueName(base) { return workspaceNames.uniqueName(base, listModel_3dmodel) }
    function remoteFields(remote, row) {
        row.remote_target = remote ? remote_target : ""
        row.remote_target_ip = remote ? remote_target_ip : ""
        row.remote_local_ip = remote ? remote_local_ip : ""
        row.remote_target_port = remote ? remote_target_port : 0
        row.remote_local_port = remote ? remote_local_port : 0
    }
    function place(row) {
        // The control view finds a joint's record by its name: a second master kind's slave 0
        // becomes Joint0_2 rather than a second Joint0.
        row.name = uniqueName(row.name)
        if (row.type === "Joint")
            row.reduceRatio = CompositeSys.usableReduceRatio(row.reduceRatio)
        row.addMethod = "read"
        listModel_3dmodel.append(row)
        var index = listModel_3dmodel.count - 1
        var obj = originPoint.get3dModelObj(index)
        if (obj) {
            obj.parent = originPoint
            if (typeof repeaterIndicator !== "undefined" && repeaterIndicator && repeaterIndicator.itemAt(index))
                repeaterIndicator.itemAt(index).model3dObj = obj
        }
    }
    function placeEcat(remote) {
        var counts = remote ? [remote_usbSlvNum, remote_xfuPcieSlvNum, remote_xfuUsbSlvNum]
                            : [local_usbSlvNum, local_xfuPcieSlvNum, local_xfuUsbSlvNum]
        for (var devType = 0; devType < 3; ++devType) {
            for (var i = 0; i < counts[devType]; ++i) {
                var row = ModelFields.createDefaultData("Joint")
                row.type = "Joint"
                row.subtype = "KPL-WJ50-60"
                row.name = (remote ? "JointRemote" : "Joint") + i
                row.connectType = 1
                row.devType = devType
                row.cycleTime = 1000000
                row.masterIndex = 0
                row.encoderNum = 2
                row.slvId = i
                remoteFields(remote, row)
                place(row)
                motorCnt += 1
            }
        }
    }
    function placeHands() {
        if (!searchConfig.hand || !searchConfig.hand.enabled)
            return
        for (var i = 0; i < handList.length; ++i) {
            var row = ModelFields.createDefaultData("Hand")
            row.type = "Hand"
            row.subtype = "HandLeft"
            row.name = "Hand_port" + handList[i]
            row.rs485PortName = handList[i]
            row.rs485BaudRate = 115200
            row.rs485DataBit = 8
            row.rs485StopBit = 1
            row.rs485CheckBit = false
            remoteFields(false, row)
            place(row)
            handCnt += 1
        }
    }
    function addDevice(deviceObj) {
        var remote = searchStage === 1
        var count = remote ? remote_deviceCnt : local_deviceCnt
        var device = Math.floor(count / 2)
        var channel = count % 2
        if (searchMatchMode === 1) {
            var map = searchedDevicesMap
            map[deviceObj.ID] = { deviceIndex: device, canIndex: channel }
            searchedDevicesMap = map
            return
        }
        var row = ModelFields.createDefaultData("Joint")
        row.type = "Joint"
        row.subtype = subtypeOf(deviceObj.Name)
        row.name = (remote ? "JointRemote" : "Joint") + "_dev" + device + "_cha" + channel + "_id" + deviceObj.ID
        row.deviceIndex = device
        row.canType = search_canType
        row.canIndex = channel
        row.baudRate = search_baudRate
        row.appId = deviceObj.ID
        row.encoderNum = 2
        row.group = "nogroup"
        remoteFields(remote, row)
        place(row)
        motorCnt += 1
    }

    function closeReset() {
        startDelay.stop()
        searchTimer.stop()
        finished = true
        dState = 0
        searchStage = 0
        resetStage()
        motorCnt = 0
        handCnt = 0
        local_isSearchFinished = false
        remote_isSearchFinished = false
        disconnectAll()
    }

    width: 430
    height: 700
    minimumWidth: 420
    minimumHeight: 600
    title: qsTr("搜索配置")

    onOpened: refreshLater.start()
    onClosed: closeReset()
    Component.onCompleted: refreshLater.start()

    // Deferred to the next event-loop turn, as the rows' own updates are.
    Timer { id: refreshLater; interval: 0; onTriggered: treeSearchDialog.refreshRemoteOptions() }

    TreeModel { id: treeModel }

    Connections {
        target: CompositeSys
        enabled: treeSearchDialog.dState === 1

        function onSigSearchFinished() {
            if (treeSearchDialog.channelRunning)
                treeSearchDialog.countChannel()
        }
        function onSigAddDevice(deviceObj) {
            if (treeSearchDialog.searchStage === 0 || treeSearchDialog.searchStage === 1)
                treeSearchDialog.addDevice(deviceObj)
        }
        function onSigTargetSearchNum(deviceNum, usbSlvNum, xfuPcieSlvNum, xfuUsbSlvNum) {
            // Only the answer the remote stage is waiting for; a late one starts nothing again.
            if (treeSearchDialog.searchStage !== 1 || !treeSearchDialog.waitingRemoteCounts)
                return
            treeSearchDialog.remote_deviceNum = deviceNum
            treeSearchDialog.remote_usbSlvNum = usbSlvNum
            treeSearchDialog.remote_xfuPcieSlvNum = xfuPcieSlvNum
            treeSearchDialog.remote_xfuUsbSlvNum = xfuUsbSlvNum
            treeSearchDialog.waitingRemoteCounts = false
        }
    }

    Timer {
        id: searchTimer
        interval: 100
        repeat: true
        onTriggered: treeSearchDialog.handleSearchTimer()
    }
    Timer {
        id: startDelay
        interval: 300
        onTriggered: treeSearchDialog.beginLocalStage()
    }

    ColumnLayout {
        y: treeSearchDialog.headHandle.height
        width: treeSearchDialog.width
        height: treeSearchDialog.height - y
        anchors.margins: 10
        spacing: 8

        Rectangle {
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            Layout.preferredHeight: 40
            visible: treeSearchDialog.dState > 0
            color: "transparent"
            HandText {
                objectName: "statusText"
                anchors.centerIn: parent
                text: treeSearchDialog.dState === 1 ? qsTr("正在搜索中...") : qsTr("搜索完成")
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            color: "transparent"
            border.width: 1
            border.color: gConfig.dialogBorderColor
            radius: 4
            Ctreeview {
                objectName: "tree"
                anchors.fill: parent
                anchors.margins: 2
                treeModel: treeModel
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            }
        }

        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 10
            spacing: 20
            HandButtonGrey {
                objectName: "btn_all"
                width: 100
                height: 32
                textSize: 12
                enabled: treeSearchDialog.dState === 0
                text: qsTr("全搜")
                onClicked: treeSearchDialog.startSearch("all")
            }
            HandButtonGrey {
                objectName: "btn_conditional"
                width: 100
                height: 32
                textSize: 12
                enabled: treeSearchDialog.dState === 0
                text: qsTr("条件搜索")
                onClicked: treeSearchDialog.startSearch("conditional")
            }
            HandButtonGrey {
                objectName: "btn_cancel"
                width: 100
                height: 32
                textSize: 12
                enabled: treeSearchDialog.dState === 0
                text: qsTr("取消")
                onClicked: treeSearchDialog.finishClose()
            }
        }
    }
}
