import QtQuick
import CanOptionModel 1.0
import QtQuick.Controls
import HandCommuSettings 1.0
import "../../components/basic/hand"
import "../../components/hand"
import "../../js/PromptDialog.js" as PromptDialog
import "../../js/QmlLog.js" as QmlLog

// Finds a hand and opens it: a serial port here or behind a remote agent (RS-485), or an id
// scan on a USB-CAN channel. In the workspace's settings form it only collects the RS-485
// choices and the remote target. It reports an Open that reached the device layer by
// openClicked(); whether the hand then answers is the opener's to watch.
Dialog {
    id: root

    property var handObj: typeof RobotHand !== "undefined" ? RobotHand : null
    property bool available: true
    property bool debugable: true
    property bool isSettingDialog: false
    property color backgroundColor: gConfig.handDialogbackgroundColor
    property color backgroundColor2: gConfig.handOperationBackground
    // The RS-485 line and remote target chosen here; "设置" hands them to the opener.
    readonly property HandCommuSettings choice: HandCommuSettings {}
    readonly property string rs485PortName: choice.rs485PortName
    readonly property int rs485BaudRate: choice.rs485BaudRate
    readonly property int rs485DataBit: choice.rs485DataBit
    readonly property int rs485StopBit: choice.rs485StopBit
    readonly property bool rs485CheckBit: choice.rs485CheckBit
    readonly property bool udp_mode: choice.udp_mode
    readonly property string remote_target: choice.remote_target
    readonly property string remote_target_ip: choice.remote_target_ip
    readonly property string remote_local_ip: choice.remote_local_ip
    readonly property int remote_target_port: choice.remote_target_port
    readonly property int remote_local_port: choice.remote_local_port
    // The port list came from the remote agent: its ports are opened through the agent.
    property bool portsAreRemote: false
    readonly property alias portList: listModel_ports
    readonly property alias idList: listmodel_id

    signal openClicked()
    signal settingClicked()

    function warn(text) {
        PromptDialog.openPrompt(mainWindow, text, "warning")
    }
    function canSearchText(result) {
        switch (result) {
        case -6: return qsTr("无法创建机械手控制器")
        case -4: return qsTr("启动失败")
        case -3: return qsTr("读取设备信息失败")
        case -2: return qsTr("初始化失败")
        case -1: return qsTr("USB-CAN设备不存在或USB掉线")
        case 0: return qsTr("设备被占用，请检查是否已连接其它主站或者是否已连接USB-CAN设备")
        }
        return ""
    }
    // Linux serial lines offer one or two stop bits only.
    function stopBitsRefused() {
        if (frameStopBit.getValue() !== 1.5)
            return false
        warn(qsTr("1.5 stop bits cannot be set on this system; choose 1 or 2"))
        return true
    }
    function remoteRow(index) {
        var model = frameRemote.model
        return model && index >= 0 && index < model.count ? model.get(index) : null
    }

    function searchRs485() {
        listModel_ports.clear()
        portsAreRemote = false
        if (udp_mode) {
            var row = remoteRow(frameRemote.currentIndex)
            if (!row || row.value === "") {
                console.log(QmlLog.category, "未选择远程目标或目标为空")
                return
            }
            handObj.searchTargetHand(row.localip, row.ip, row.targetPort, row.localPort)
            var remote = handObj.searchTargetHandRes()
            if (remote.length === 0) {
                console.log(QmlLog.category, "第一次获取为空")
                return
            }
            for (var i = 0; i < remote.length; ++i)
                listModel_ports.append({ key: remote[i], value: remote[i] })
            portsAreRemote = true
            framePort.currentIndex = 0
            handObj.closeSearchHand()
            return
        }
        var names = handObj.searchHand()
        for (var j = 0; j < names.length; ++j)
            listModel_ports.append({ key: names[j], value: names[j] })
        if (names.length > 0)
            framePort.currentIndex = 0
    }

    // A port name the connection record cannot carry whole is refused here, never cut.
    function portNameRefused(port) {
        switch (handObj.portNameFit(port)) {
        case 0: return false
        case 1: warn(qsTr("No port is chosen; search again")); break
        case 2: warn(qsTr("The port name %1 is longer than 99 bytes and cannot be opened").arg(port)); break
        default: warn(qsTr("The port name %1 holds characters outside Latin-1 and cannot be opened").arg(port))
        }
        return true
    }

    function openRs485() {
        if (stopBitsRefused())
            return
        var port = framePort.getValue()
        if (portNameRefused(String(port)))
            return
        var ctrlId = handObj.createController()
        var result
        if (portsAreRemote) {
            var row = remoteRow(frameRemote.currentIndex)
            if (!row || row.value === "") {
                handObj.closeHand()
                warn(qsTr("The remote target of these ports is no longer chosen; search again"))
                return
            }
            result = handObj.connectTargetHand(row.localip, row.ip, row.targetPort, row.localPort, ctrlId, port,
                                               frameBaud.getValue(), frameDataBit.getValue(),
                                               frameStopBit.getValue(), frameCheckBit.getValue() !== 0)
        } else {
            // Only a port this computer lists now is opened.
            if (handObj.searchHand().indexOf(port) < 0) {
                handObj.closeHand()
                warn(qsTr("The port %1 is not present on this computer; search again").arg(port))
                return
            }
            result = handObj.connectHandRS485(port, frameBaud.getValue(), frameDataBit.getValue(),
                                              frameStopBit.getValue(), frameCheckBit.getValue() !== 0)
        }
        if (!connectAccepted(result))
            return
        debugable = true
    }

    function searchCan() {
        listmodel_id.clear()
        var result = HandSearch.startSearch(frameDevice.getValue(), 0, frameChannel.getValue(), frameCanBaud.getValue(),
                                            20, spinStartId.value, spinEndId.value)
        if (result !== 1)
            warn(canSearchText(result))
    }

    function openCan() {
        handObj.createController()
        var result = handObj.connectHandCan(frameDevice.getValue(), frameChannel.getValue(), frameCanBaud.getValue(),
                                            frameId.getValue())
        if (!connectAccepted(result))
            return
        debugable = false
    }

    // A connect the device layer refused is shown and released; otherwise the opener takes over.
    function connectAccepted(result) {
        if (result !== 0) {
            handObj.closeHand()
            warn(handObj.connectFailureText(result, String(framePort.getValue())))
            return false
        }
        openClicked()
        available = false
        return true
    }

    function applySettings() {
        if (listModel_ports.count === 0 || stopBitsRefused())
            return
        choice.setCommuPara(framePort.getValue(), frameBaud.getValue(), frameDataBit.getValue(),
                            frameStopBit.getValue(), frameCheckBit.getValue() !== 0)
        choice.setRemoteRow(remoteRow(frameRemote.currentIndex))
        available = false
        debugable = true
        settingClicked()
    }

    title: qsTr("HandSearch")
    width: 600
    height: 400
    padding: 0
    modal: true
    parent: Overlay.overlay

    onVisibleChanged: {
        if (!visible)
            return
        x = Math.round((mainWindow.width - width) * 0.5)
        y = Math.round((mainWindow.height - height) * 0.5)
    }

    background: Rectangle { color: root.backgroundColor }

    header: DialogHeaderHand {
        title: qsTr("Search")
        onClose: root.close()
        onMoveX: function (value) { root.x += value }
        onMoveY: function (value) { root.y += value }
    }

    ListModel { id: listModel_ports }
    ListModel { id: listmodel_id }

    Connections {
        target: typeof HandSearch !== "undefined" ? HandSearch : null
        function onSigAddDevice(deviceObj) {
            listmodel_id.append({ key: String(deviceObj.ID), value: deviceObj.ID })
            frameId.currentIndex = 0
        }
        function onSigSearchFinished() { console.log(QmlLog.category, "hand search finished") }
    }

    contentItem: Item {
        HandSwitch {
            id: pageSwitch
            objectName: "pageSwitch"
            width: 200
            height: 50
            y: 10
            anchors.horizontalCenter: parent.horizontalCenter
            Component.onCompleted: {
                setText(0, qsTr("RS485"))
                setText(1, qsTr(" CAN "))
            }
        }

        Item {
            id: pageRs485
            objectName: "pageRs485"
            anchors.fill: parent
            visible: pageSwitch.index === 0

            Grid {
                columns: 2
                rowSpacing: 20
                columnSpacing: 60
                width: 460
                y: 80
                anchors.horizontalCenter: parent.horizontalCenter

                HandLableComboFrame {
                    id: framePort
                    objectName: "framePort"
                    width: 200; height: 50
                    title: qsTr("Port")
                    model: listModel_ports
                }
                HandLableComboFrame {
                    id: frameBaud
                    objectName: "frameBaud"
                    width: 200; height: 50
                    title: qsTr("Baudrate")
                    model: ListModel {
                        ListElement { key: "1000000bps"; value: 1000000 }
                        ListElement { key: "500000bps"; value: 500000 }
                        ListElement { key: "250000bps"; value: 250000 }
                        ListElement { key: "115200bps"; value: 115200 }
                        ListElement { key: "9600bps"; value: 9600 }
                    }
                    currentIndex: 3
                }
                HandLableComboFrame {
                    id: frameDataBit
                    objectName: "frameDataBit"
                    width: 200; height: 50
                    title: qsTr("Databit")
                    model: ListModel {
                        ListElement { key: "5"; value: 5 }
                        ListElement { key: "6"; value: 6 }
                        ListElement { key: "7"; value: 7 }
                        ListElement { key: "8"; value: 8 }
                    }
                    currentIndex: 3
                }
                HandLableComboFrame {
                    id: frameStopBit
                    objectName: "frameStopBit"
                    width: 200; height: 50
                    title: qsTr("Stopbit")
                    model: ListModel {
                        ListElement { key: "1"; value: 1 }
                        ListElement { key: "1.5"; value: 1.5 }
                        ListElement { key: "2"; value: 2 }
                    }
                }
                HandLableComboFrame {
                    id: frameCheckBit
                    objectName: "frameCheckBit"
                    width: 200; height: 50
                    title: qsTr("Checkbit")
                    model: ListModel {
                        ListElement { key: qsTr("None"); value: 0 }
                    }
                }
                HandLableComboFrame {
                    id: frameRemote
                    objectName: "frameRemote"
                    width: 200; height: 50
                    title: qsTr("RemoteConnection")
                    model: typeof globalRemoteParamsListModel !== "undefined" ? globalRemoteParamsListModel : null
                    onCurrentIndexChanged: root.choice.setRemoteRow(root.remoteRow(currentIndex))
                }
            }

            Rectangle {
                width: parent.width
                height: 50
                anchors.bottom: parent.bottom
                color: root.backgroundColor2
                Row {
                    anchors.centerIn: parent
                    spacing: 10
                    HandButtonGrey {
                        objectName: "buttonSearchRs485"
                        width: 200; height: 30
                        text: qsTr("Search")
                        onClicked: root.searchRs485()
                    }
                    HandButtonGrey {
                        objectName: "buttonOpenRs485"
                        width: 200; height: 30
                        text: qsTr("Open")
                        visible: !root.isSettingDialog
                        available: root.available && listModel_ports.count > 0
                        onClicked: root.openRs485()
                    }
                    HandButtonGrey {
                        objectName: "buttonSetting"
                        width: 200; height: 30
                        text: qsTr("设置")
                        visible: root.isSettingDialog
                        onClicked: root.applySettings()
                    }
                }
            }
        }

        Item {
            id: pageCan
            objectName: "pageCan"
            anchors.fill: parent
            visible: pageSwitch.index === 1

            Grid {
                columns: 2
                rowSpacing: 20
                columnSpacing: 60
                width: 460
                y: 80
                anchors.horizontalCenter: parent.horizontalCenter

                HandLableComboFrame {
                    id: frameDevice
                    objectName: "frameDevice"
                    width: 200; height: 50
                    title: qsTr("Device")
                    model: ListModel {
                        ListElement { key: "Device1"; value: 0 }
                        ListElement { key: "Device2"; value: 1 }
                    }
                }
                HandLableComboFrame {
                    id: frameChannel
                    objectName: "frameChannel"
                    width: 200; height: 50
                    title: qsTr("Channel")
                    model: ListModel {
                        ListElement { key: "Channel1"; value: 0 }
                        ListElement { key: "Channel2"; value: 1 }
                    }
                }
                HandLableComboFrame {
                    id: frameCanBaud
                    objectName: "frameCanBaud"
                    width: 200; height: 50
                    title: qsTr("Baudrate")
                    model: CanOptionModel { list: CanOptionModel.HandBitRates }
                }
                HandLableComboFrame {
                    id: frameId
                    objectName: "frameId"
                    width: 200; height: 50
                    title: qsTr("id")
                    model: listmodel_id
                }
                Column {
                    width: 200; height: 50
                    spacing: 5
                    Text { text: qsTr("Start ID"); color: gConfig.handTextColor }
                    HandSpinBox {
                        id: spinStartId
                        objectName: "spinStartId"
                        width: 120; height: 28
                        textSize: 16
                        from: 0; to: 100; stepSize: 1; value: 0
                    }
                }
                Column {
                    width: 200; height: 50
                    spacing: 5
                    Text { text: qsTr("End ID"); color: gConfig.handTextColor }
                    HandSpinBox {
                        id: spinEndId
                        objectName: "spinEndId"
                        width: 120; height: 28
                        textSize: 16
                        from: 0; to: 100; stepSize: 1; value: 10
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: 50
                anchors.bottom: parent.bottom
                color: root.backgroundColor2
                Row {
                    anchors.centerIn: parent
                    spacing: 10
                    HandButtonGrey {
                        objectName: "buttonSearchCan"
                        width: 200; height: 30
                        text: qsTr("Search")
                        onClicked: root.searchCan()
                    }
                    HandButtonGrey {
                        objectName: "buttonOpenCan"
                        width: 200; height: 30
                        text: qsTr("Open")
                        visible: !root.isSettingDialog
                        available: root.available && listmodel_id.count > 0
                        onClicked: root.openCan()
                    }
                }
            }
        }
    }
}
