import QtQuick
import QtQuick.Controls
import "../../dialogs/hand"
import "../../js/PromptDialog.js" as PromptDialog
import "../../js/GlobalFunction.js" as GF

// A placed hand in control mode: owns its controller in the facade, keeps the hand's RS-485 and
// remote-target settings and connects the hand over RS-485, here or through a remote agent. The
// settings dialog and the context menu are made when first opened and show these settings. The
// record is the loader delegate's `model`.
Item {
    id: handMenuId

    property int ctrlId: -1
    property bool isConnected: false
    property bool linkState: false
    // A local connect that the facade took, waiting for the hand to answer on its port.
    property bool linkPending: false
    property int linkWaitMs: 3000
    // The settings the hand's own settings dialog shows and edits.
    property string rs485PortName: ""
    property int rs485BaudRate: 0
    property int rs485DataBit: 0
    property int rs485StopBit: 0
    property bool rs485CheckBit: false
    // A remote target is chosen: the hand connects through the agent.
    property bool udp_mode: false
    property string remote_target: ""
    property string remote_target_ip: ""
    property string remote_local_ip: ""
    property int remote_target_port: 0
    property int remote_local_port: 0
    // Made when first opened (null until then): the context menu and the settings dialog.
    property var operateMenu: null
    property var settingsDialog: null

    readonly property string menuImg: "qrc:/imgs/DiyImgs/menu/"

    function icon(file, enabled) { return GF.getImageD(menuImg + file, enabled) }

    function createHand(handName) {
        var id = CompositeSys.createHand()
        if (id < 0)
            return -1
        CompositeSys.setName(id, handName)
        return id
    }

    function ensureOperateMenu() {
        if (!operateMenu)
            operateMenu = operateMenuComponent.createObject(handMenuId)
        return operateMenu
    }
    function ensureSettingsDialog() {
        if (!settingsDialog) {
            settingsDialog = settingsDialogComponent.createObject(handMenuId)
            showSettings(settingsDialog)
        }
        return settingsDialog
    }
    function openSettings() { ensureSettingsDialog().open() }

    function popUp() { ensureOperateMenu().popup() }

    readonly property var serialFields: ["rs485PortName", "rs485BaudRate", "rs485DataBit", "rs485StopBit",
                                         "rs485CheckBit"]
    readonly property var remoteFields: ["udp_mode", "remote_target", "remote_target_ip", "remote_local_ip",
                                         "remote_target_port", "remote_local_port"]
    // The settings into the dialog, so it opens with them.
    function showSettings(dialog) {
        serialFields.concat(remoteFields).forEach(function (f) { dialog[f] = handMenuId[f] })
    }

    function setCommuPara(portName, baudRate, dataBit, stopBit, checkBit) {
        rs485PortName = portName
        rs485BaudRate = baudRate
        rs485DataBit = dataBit
        rs485StopBit = stopBit
        rs485CheckBit = checkBit
        if (settingsDialog)
            serialFields.forEach(function (f) { settingsDialog[f] = handMenuId[f] })
    }
    function getCommuPara() {
        return [rs485PortName, rs485BaudRate, rs485DataBit, rs485StopBit, rs485CheckBit]
    }
    function getConnectState() { return isConnected }
    function setLinkState(s) { linkState = s }
    function getLinkState() { return linkState }

    // The remote mode follows the record: a hand loaded with a remote target connects through it
    // from the first connect, and a dialog closed without "设置" leaves the record's choice.
    function syncRemoteFromRecord() {
        remote_target = String(model.remote_target || "")
        remote_target_ip = String(model.remote_target_ip || "")
        remote_local_ip = String(model.remote_local_ip || "")
        remote_target_port = model.remote_target_port || 0
        remote_local_port = model.remote_local_port || 0
        udp_mode = remote_target !== ""
        if (settingsDialog)
            remoteFields.forEach(function (f) { settingsDialog[f] = handMenuId[f] })
    }

    // "设置" in the dialog: what it shows becomes the hand's settings and goes into the record.
    function applySettings() {
        var dialog = settingsDialog
        // Read before closing: closing without "设置" puts the record's remote choice back.
        setCommuPara(dialog.rs485PortName, dialog.rs485BaudRate, dialog.rs485DataBit, dialog.rs485StopBit,
                     dialog.rs485CheckBit)
        var p = getCommuPara()
        var remote = [dialog.remote_target, dialog.remote_target_ip, dialog.remote_local_ip,
                      dialog.remote_target_port, dialog.remote_local_port]
        dialog.close()
        model.rs485PortName = p[0]
        model.rs485BaudRate = p[1]
        model.rs485DataBit = p[2]
        model.rs485StopBit = p[3]
        model.rs485CheckBit = p[4]
        model.remote_target = remote[0]
        model.remote_target_ip = remote[1]
        model.remote_local_ip = remote[2]
        model.remote_target_port = remote[3]
        model.remote_local_port = remote[4]
        syncRemoteFromRecord()
    }

    function failConnect(text) {
        PromptDialog.openPrompt(mainWindow, text, "warning")
    }

    function connectDevice() {
        linkState = false
        var rtn
        if (udp_mode) {
            rtn = CompositeSys.connectTargetHand(model.remote_local_ip, model.remote_target_ip,
                                                 model.remote_target_port, model.remote_local_port, ctrlId,
                                                 model.rs485PortName, model.rs485BaudRate, model.rs485DataBit,
                                                 model.rs485StopBit, model.rs485CheckBit)
            if (rtn === 0)
                isConnected = true
            else
                failConnect(qsTr("设备连接失败！") + " " + qsTr("(状态码 %1)").arg(rtn))
            return rtn
        }
        // Only a port this computer lists is opened; a name from an old file may be gone.
        if (CompositeSys.startSearchHand().indexOf(String(model.rs485PortName)) < 0) {
            failConnect(qsTr("设备连接失败！") + " " + qsTr("串口 %1 不存在").arg(model.rs485PortName))
            return -1
        }
        rtn = CompositeSys.connectHand(ctrlId, model.rs485PortName, model.rs485BaudRate, model.rs485DataBit,
                                       model.rs485StopBit, model.rs485CheckBit)
        if (rtn !== 0) {
            failConnect(qsTr("设备连接失败！") + " " + qsTr("(状态码 %1)").arg(rtn))
            return rtn
        }
        // The facade takes the port at once; the hand is connected when it answers on it.
        linkPending = true
        linkWait.restart()
        return 0
    }

    function linkReported(state) {
        if (!linkPending)
            return
        if (state) {
            linkPending = false
            linkWait.stop()
            isConnected = true
            // The view may have coloured the label before this handler ran.
            controlView.updateNodeIndByState(ctrlId, true)
        } else {
            linkFailed()
        }
    }
    function linkFailed() {
        linkPending = false
        linkWait.stop()
        // Frees the port the facade holds for a hand that never answered.
        CompositeSys.remove(ctrlId)
        ctrlId = createHand(model.name)
        controlView.updateNodeIndByState(ctrlId, false)
        failConnect(qsTr("设备连接失败！") + " " + qsTr("机械手在串口 %1 上无应答").arg(model.rs485PortName))
    }

    function disConnDevice() {
        isConnected = false
        linkPending = false
        linkWait.stop()
        CompositeSys.remove(ctrlId)
        ctrlId = createHand(model.name)
        controlView.updateNodeIndByState(ctrlId, false)
    }

    Component.onCompleted: {
        syncRemoteFromRecord()
        if (ctrlId < 0)
            ctrlId = createHand(model.name)
    }
    Component.onDestruction: {
        if (ctrlId >= 0)
            CompositeSys.remove(ctrlId)
    }

    Timer {
        id: linkWait
        interval: handMenuId.linkWaitMs
        onTriggered: handMenuId.linkFailed()
    }

    Connections {
        target: CompositeSys
        function onSigConnectStateChg(id, state) {
            if (id === handMenuId.ctrlId)
                handMenuId.linkReported(state)
        }
    }

    Component {
        id: settingsDialogComponent
        DialogSearchHand {
            objectName: "handCommuDialog"
            isSettingDialog: true
            onSettingClicked: handMenuId.applySettings()
            onClosed: handMenuId.syncRemoteFromRecord()
        }
    }

    Component {
        id: operateMenuComponent
        MenuBasic {
            objectName: "handOperateMenu"
            width: 140

            MenuItemBasic {
                objectName: "itemCommuSettings"
                text: qsTr("设置通信参数")
                enabled: !handMenuId.isConnected && !handMenuId.linkPending
                iconSource: handMenuId.icon("comSettings.png", enabled)
                onTriggered: handMenuId.openSettings()
            }
            MenuItemBasic {
                objectName: "itemConnect"
                text: qsTr("连接")
                enabled: !handMenuId.isConnected && !handMenuId.linkPending
                iconSource: handMenuId.icon("connect.png", enabled)
                onTriggered: handMenuId.connectDevice()
            }
            MenuItemBasic {
                objectName: "itemDisconnect"
                text: qsTr("断开")
                enabled: handMenuId.isConnected || handMenuId.linkPending
                iconSource: handMenuId.icon("disconnect.png", enabled)
                onTriggered: handMenuId.disConnDevice()
            }
        }
    }
}
