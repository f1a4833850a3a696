import QtQuick
import QtQuick.Controls
import HandCommuSettings 1.0
import HandMenuBase 1.0
import "../../dialogs/hand"

// A placed hand in control mode: owns its controller in the facade, keeps the hand's RS-485 and
// remote-target settings and connects the hand over RS-485, here or through a remote agent. The
// settings dialog and the context menu are made when first opened and show these settings. The
// record is the loader delegate's `model`. The controller's id and state, createHand,
// getConnectState, setLinkState and getLinkState are the C++ base's.
HandMenuBase {
    id: handMenuId

    // A local connect that the facade took, waiting for the hand to answer on its port.
    property bool linkPending: false
    property int linkWaitMs: 3000
    // The RS-485 line and remote target in force: what a connect uses and the settings dialog shows.
    readonly property HandCommuSettings commuSettings: HandCommuSettings {}
    // Made when first opened (null until then): the context menu and the settings dialog.
    property var operateMenu: null
    property var settingsDialog: null
    // The wait for the hand's answer on its port, with the watch on its link reports: made at the
    // first local connect, since only a pending connect listens.
    property var linkWait: null

    readonly property string menuImg: "qrc:/imgs/DiyImgs/menu/"

    function ensureOperateMenu() {
        if (!operateMenu)
            operateMenu = Qt.createComponent("HandOperateMenu.qml").createObject(handMenuId)
        return operateMenu
    }
    // The dialog opens with the settings in force; a choice closed without "设置" is dropped.
    function openSettings() {
        if (!settingsDialog)
            settingsDialog = Qt.createComponent("HandSettingsDialog.qml").createObject(handMenuId)
        var dialog = settingsDialog
        dialog.choice.assign(commuSettings)
        dialog.open()
    }

    function popUp() { ensureOperateMenu().popup() }

    function setCommuPara(portName, baudRate, dataBit, stopBit, checkBit) {
        commuSettings.setCommuPara(portName, baudRate, dataBit, stopBit, checkBit)
    }
    function getCommuPara() { return commuSettings.getCommuPara() }

    // "设置" in the dialog: its choice becomes the hand's settings and goes into the record.
    function applySettings() {
        commuSettings.assign(settingsDialog.choice)
        settingsDialog.close()
        var fields = commuSettings.recordFields()
        for (var f in fields)
            model[f] = fields[f]
    }

    function failConnect(text) {
        controlView.promptDialog().openPrompt(mainWindow, text, "warning")
    }

    function connectDevice() {
        linkState = false
        var rtn
        if (commuSettings.udp_mode) {
            rtn = CompositeSys.connectTargetHand(model.remote_local_ip, model.remote_target_ip,
                                                 model.remote_target_port, model.remote_local_port, ctrlId,
                                                 model.rs485PortName, model.rs485BaudRate, model.rs485DataBit,
                                                 model.rs485StopBit, model.rs485CheckBit)
        } else {
            // Only a port this computer lists is opened; a name from an old file may be gone.
            if (CompositeSys.startSearchHand().indexOf(String(model.rs485PortName)) < 0) {
                failConnect(qsTr("设备连接失败！") + " " + qsTr("串口 %1 不存在").arg(model.rs485PortName))
                return -1
            }
            rtn = CompositeSys.connectHand(ctrlId, model.rs485PortName, model.rs485BaudRate, model.rs485DataBit,
                                           model.rs485StopBit, model.rs485CheckBit)
        }
        if (rtn !== 0) {
            failConnect(qsTr("设备连接失败！") + " " + qsTr("(状态码 %1)").arg(rtn))
            return rtn
        }
        // The facade takes the port (here or on the remote target's PC) at once; the hand is
        // connected when it answers on it.
        linkPending = true
        if (!linkWait)
            linkWait = Qt.createComponent("HandLinkWait.qml").createObject(handMenuId)
        linkWait.restart()
        return 0
    }

    function disConnDevice() {
        isConnected = false
        linkPending = false
        if (linkWait)
            linkWait.stop()
        CompositeSys.remove(ctrlId)
        ctrlId = handMenuId.createHand(model.name)
        controlView.updateNodeIndByState(ctrlId, false)
    }

    Component.onCompleted: {
        // A hand loaded with a remote target connects through it from the first connect.
        commuSettings.readRemoteFields(model)
        if (ctrlId < 0)
            ctrlId = handMenuId.createHand(model.name)
    }
    Component.onDestruction: {
        if (ctrlId >= 0)
            CompositeSys.remove(ctrlId)
    }
}
