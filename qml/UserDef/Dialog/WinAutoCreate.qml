import QtQuick
import QtQuick.Controls
import "../../components/basic"
import "../../components/basic/hand"
import "../../components/udf"
import "../../js/ModelFields.js" as ModelFields
import WorkspaceRules 1.0
import "../../js/QmlLog.js" as QmlLog

// The one-click search: finds the EtherCAT slaves of the three master kinds and the joint modules
// on the ControlCAN and PCAN adapters and fills the workspace with them, five to a row; in
// matching mode it only collects the CAN results by CAN id. The search runs off the GUI thread,
// so the progress keeps moving; "停止" or closing cancels a pending or running search.
CWindow {
    id: dialogAutoCreta

    property int dState: 0
    property int motorCnt: 0
    property int handCnt: 0
    property int deviceNum: 0
    property int usbSlvNum: 0
    property int xfuPcieSlvNum: 0
    property int xfuUsbSlvNum: 0
    property int search_baudRate: 1000
    property int searchFinishNum: 0
    property int searchMatchMode: 0
    property var searchedDevicesMap: ({})
    property int len: listModel_3dmodel.count - 1
    // A search of this window holds the worker (its results are ours to place).
    property bool runActive: false
    // The last search was ended by the user before its results were all in.
    property bool stopped: false

    // A matching run is under way: it ends with `matchFinished`, or with `matchCancelled` when the
    // user stops it or closes the window first.
    property bool matchPending: false

    signal matchFinished()
    signal matchCancelled()

    function cancelPendingMatch() {
        if (!matchPending)
            return
        matchPending = false
        console.log(QmlLog.category, "匹配已取消")
        matchCancelled()
    }

    function disconnectAll() {
        if (typeof repeater_menu !== "undefined" && repeater_menu) {
            for (var i = 0; i < listModel_3dmodel.count; ++i) {
                var type = listModel_3dmodel.get(i).type
                if (type !== "Joint" && type !== "Hand")
                    continue
                var holder = repeater_menu.itemAt(i)
                if (holder && holder.item)
                    holder.item.disConnDevice()
            }
        }
        MotorOperMng.rmvAll()
    }

    // Drops what is pending or running, then resets the window and frees every adapter.
    function init(searching) {
        cancelPendingMatch()
        startDelay.stop()
        listEndTimer_CAN.stop()
        listEndTimer_socketCAN.stop()
        if (runActive) {
            CompositeSys.cancelAutoSearch()
            runActive = false
        }
        progressTimer.stop()
        progressBar.value = 0
        progressTimer.i = 0
        dState = searching ? 1 : 0
        stopped = false
        motorCnt = 0
        handCnt = 0
        deviceNum = 0
        usbSlvNum = 0
        xfuPcieSlvNum = 0
        xfuUsbSlvNum = 0
        searchFinishNum = 0
        disconnectAll()
        console.log(QmlLog.category, "AutoSearchInit")
    }

    function startSearch(isMatch) {
        init(true)
        progressTimer.start()
        if (!isMatch)
            originPoint.itemClear()
        searchedDevicesMap = {}
        searchMatchMode = isMatch ? 1 : 0
        matchPending = isMatch
        startDelay.start()
    }

    function stopSearch() {
        cancelPendingMatch()
        startDelay.stop()
        if (runActive) {
            CompositeSys.cancelAutoSearch()
            runActive = false
        }
        progressTimer.stop()
        stopped = true
        dState = 2
        progressBar.value = 100
    }

    function addRemoteTarget(name, ip, localip, targetPort, localPort) {
        // The search reaches local devices only.
    }

    WorkspaceRules { id: workspaceNames }
    // `base`, or base_2, base_3... when a placed object has that name already.
    function uniqueName(base) { return workspaceNames.uniqueName(base, listModel_3dmodel) }

    function hasEcatJoint(devType, slvId) {
        for (var i = 0; i < listModel_3dmodel.count; ++i) {
            var row = listModel_3dmodel.get(i)
            if (row.type === "Joint" && row.connectType === 1 && row.devType === devType && row.slvId === slvId)
                return true
        }
        return false
    }

    function appendJoint(fields) {
        var row = ModelFields.createDefaultData("Joint")
        for (var f in fields)
            row[f] = fields[f]
        row.addMethod = "read"
        row.type = "Joint"
        row.subtype = "KPL-WJ50-60"
        row.encoderNum = 2
        row.reduceRatio = CompositeSys.usableReduceRatio(row.reduceRatio)
        // The control view finds a joint's record by its name: a second master kind's slave 0
        // becomes Joint0_2 rather than a second Joint0.
        row.name = uniqueName(row.name)
        listModel_3dmodel.append(row)
        var obj = originPoint.get3dModelObj(len)
        if (obj)
            itemLoadInit(obj, len)
        motorCnt += 1
    }

    function itemLoadInit(obj, index) {
        var k = motorCnt + handCnt
        obj.parent = originPoint
        obj.position = Qt.vector3d((k % 5) * 500, 0, Math.floor(k / 5) * 500)
        obj.eulerRotation = Qt.vector3d(0, 0, 0)
        if (typeof repeaterIndicator !== "undefined" && repeaterIndicator) {
            var label = repeaterIndicator.itemAt(index)
            if (label)
                label.model3dObj = obj
        }
    }

    function creatLocalEcmSlvJoint() {
        var counts = [usbSlvNum, xfuPcieSlvNum, xfuUsbSlvNum]
        for (var devType = 0; devType < 3; ++devType) {
            for (var i = 0; i < counts[devType]; ++i) {
                // Matching keeps the scene: a slave that is placed already is not placed twice.
                if (searchMatchMode === 1 && hasEcatJoint(devType, i))
                    continue
                appendJoint({ name: "Joint" + i, connectType: 1, devType: devType,
                              cycleTime: 1000000, masterIndex: 0, slvId: i })
            }
        }
    }

    function takeCanList(canType, joints) {
        console.log(QmlLog.category, "searchGetListFinished", joints.length)
        for (var i = 0; i < joints.length; ++i) {
            var j = joints[i]
            if (searchMatchMode === 1) {
                var map = searchedDevicesMap
                map[j.canId] = { deviceIndex: j.deviceIdx, canIndex: j.channel, canType: canType }
                searchedDevicesMap = map
                motorCnt += 1
            } else {
                appendJoint({ name: "Joint_dev" + j.deviceIdx + "_cha" + j.channel + "_id" + j.canId,
                              deviceIndex: j.deviceIdx, canType: canType, canIndex: j.channel,
                              baudRate: search_baudRate, appId: j.canId, group: "nogroup" })
            }
        }
        if (canType === 4)
            listEndTimer_CAN.start()
        else
            listEndTimer_socketCAN.start()
    }

    function finishSearch() {
        progressTimer.stop()
        dState = 2
        progressBar.value = 100
        if (searchMatchMode === 1) {
            console.log(QmlLog.category, "匹配完成，共" + Object.keys(searchedDevicesMap).length + "台电机")
            matchPending = false
            matchFinished()
        } else {
            console.log(QmlLog.category, "搜索完成")
            // The found joints are all brought into view, clear of the panels over the scene.
            frameSceneObjects()
        }
    }

    width: 440
    height: 300
    minimumWidth: 440
    minimumHeight: 300
    title: qsTr("一键搜索")
    backgroundBottomVisible: true

    onOpened: init(false)
    onClosed: init(false)

    WinVisibleCtrl { ctrlTarget: dialogAutoCreta }

    Connections {
        target: CompositeSys
        enabled: dialogAutoCreta.runActive

        function onSigAutoSearchEcat(usb, pcie, xfuUsb) {
            dialogAutoCreta.usbSlvNum = usb
            dialogAutoCreta.xfuPcieSlvNum = pcie
            dialogAutoCreta.xfuUsbSlvNum = xfuUsb
            dialogAutoCreta.creatLocalEcmSlvJoint()
            dialogAutoCreta.searchFinishNum += 1
            console.log(QmlLog.category, "[searchFinishNum] ECAT搜索完成,当前搜索完成次数:", dialogAutoCreta.searchFinishNum)
            console.log(QmlLog.category, "本地从站数量 - USB:", usb, "PCIE:", pcie, "USB:", xfuUsb)
        }
        function onSigAutoSearchList(canType, joints) {
            dialogAutoCreta.takeCanList(canType, joints)
        }
        function onSigAutoSearchFinished(cancelled) {
            dialogAutoCreta.runActive = false
        }
    }

    Timer {
        id: startDelay
        interval: 500
        onTriggered: {
            dialogAutoCreta.motorCnt = 0
            dialogAutoCreta.handCnt = 0
            dialogAutoCreta.deviceNum = CompositeSys.getCanDeviceNum()
            console.log(QmlLog.category, "本地设备数量:", dialogAutoCreta.deviceNum)
            dialogAutoCreta.runActive = CompositeSys.startAutoSearch(ConfigFile.readSearchIDRange())
            if (!dialogAutoCreta.runActive) {
                console.warn(QmlLog.category, "AutoSearch refused: an earlier search still holds the adapters")
                // A matching run still ends, with nothing matched, so "连接所有" is not left waiting.
                if (dialogAutoCreta.searchMatchMode === 1)
                    dialogAutoCreta.finishSearch()
                else
                    dialogAutoCreta.stopSearch()
            }
        }
    }

    Timer {
        id: progressTimer
        property int i: 0
        readonly property int target: 150
        interval: 200
        repeat: true
        onTriggered: {
            if (dialogAutoCreta.searchFinishNum >= 3) {
                dialogAutoCreta.finishSearch()
            } else if (i < target) {
                i += 1
                progressBar.value = Math.floor(i * 100 / target)
            } else {
                // Past the expected time: hold short of the end until every branch is in.
                progressBar.value = 99
            }
        }
    }
    Timer {
        id: listEndTimer_CAN
        interval: 200
        onTriggered: {
            dialogAutoCreta.searchFinishNum += 1
            console.log(QmlLog.category, "[searchFinishNum] CAN搜索完成,当前搜索完成次数:", dialogAutoCreta.searchFinishNum)
        }
    }
    Timer {
        id: listEndTimer_socketCAN
        interval: 200
        onTriggered: {
            dialogAutoCreta.searchFinishNum += 1
            console.log(QmlLog.category, "[searchFinishNum] SocketCAN搜索完成,当前搜索完成次数:", dialogAutoCreta.searchFinishNum)
        }
    }

    Item {
        id: content
        y: dialogAutoCreta.headHandle.height
        width: dialogAutoCreta.width
        height: dialogAutoCreta.height - y

        Text {
            id: stateText
            objectName: "stateText"
            y: 20
            x: 5
            width: parent.width - 10
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: 14
            font.bold: true
            color: gConfig.handTextColor
            text: dialogAutoCreta.dState === 0 ? qsTr("搜索将断开所有已连接的设备并清除场上的所有模型，请谨慎操作！")
                : dialogAutoCreta.dState === 1 ? qsTr("正在搜索中，请稍后~")
                : dialogAutoCreta.stopped ? qsTr("搜索已停止！") : qsTr("搜索完成！")
        }

        UdfProgressBar {
            id: progressBar
            objectName: "progressBar"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: stateText.bottom
            anchors.topMargin: 20
            // At 100 % half the knob stands past the bar's end: the margins leave it room
            // inside the window, and the knob is wide enough for "100%".
            recMoveWidth: 50
            width: parent.width - 2 * (10 + recMoveWidth / 2)
            height: 20
            state: typeof view3dImageQuality === "undefined" ? "Medium"
                 : view3dImageQuality.antiQualityNum === 2 ? "VeryHigh"
                 : view3dImageQuality.antiQualityNum === 1 ? "High" : "Medium"
        }

        Rectangle {
            id: countPanel
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: progressBar.bottom
            anchors.topMargin: 10
            width: parent.width - 40
            height: 100
            color: "transparent"
            border.width: 1
            border.color: gConfig.dialogBorderColor
            radius: 6

            Rectangle {
                anchors.centerIn: parent
                width: 2
                height: parent.height / 2
                color: gConfig.dialogBorderColor
            }

            Repeater {
                model: [
                    { count: "motorCnt", unit: qsTr("台"), caption: qsTr("电机") },
                    { count: "handCnt", unit: qsTr("只"), caption: qsTr("机械手") }
                ]
                Column {
                    id: cell
                    required property var modelData
                    required property int index
                    readonly property int value: dialogAutoCreta[modelData.count]
                    x: index * countPanel.width / 2
                    width: countPanel.width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 2
                        Text {
                            id: countText
                            objectName: "count_" + cell.modelData.count
                            text: String(cell.value)
                            font.pixelSize: 24
                            font.bold: true
                            color: cell.value === 0 ? gConfig.handButtonTextNotavailableColor : gConfig.handTextColor
                        }
                        Text {
                            anchors.baseline: countText.baseline
                            text: cell.modelData.unit
                            font.pixelSize: 10
                            color: gConfig.handTextColor
                        }
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: cell.modelData.caption
                        font.pixelSize: 12
                        color: gConfig.handTextColor
                    }
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            spacing: 40

            HandButtonGrey {
                objectName: "btn_ok"
                visible: dialogAutoCreta.dState === 0
                enabled: !CompositeSys.autoSearchBusy
                width: 120
                height: 30
                textSize: 12
                text: qsTr("确定")
                onClicked: {
                    dialogAutoCreta.dState = 1
                    dialogAutoCreta.startSearch(false)
                }
            }
            HandButtonGrey {
                objectName: "btn_cancel"
                visible: dialogAutoCreta.dState === 0
                width: 120
                height: 30
                textSize: 12
                text: qsTr("取消")
                onClicked: dialogAutoCreta.finishClose()
            }
            HandButtonGrey {
                objectName: "btn_stop"
                visible: dialogAutoCreta.dState === 1
                width: 120
                height: 30
                textSize: 12
                text: qsTr("停止")
                onClicked: dialogAutoCreta.stopSearch()
            }
            HandButtonGrey {
                objectName: "btn_close"
                visible: dialogAutoCreta.dState === 2
                width: 120
                height: 30
                textSize: 12
                text: qsTr("关闭")
                onClicked: dialogAutoCreta.finishClose()
            }
        }
    }
}
