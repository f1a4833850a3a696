import QtQuick

// The hand menu's wait for the hand to answer on its port, with the watch on the facade's link
// reports that ends it; made at the first local connect, since only a pending connect listens.
// `handMenuId` and `model` are the menu that makes it and its record (its creation context).
Timer {
    id: wait
    interval: handMenuId.linkWaitMs
    onTriggered: linkFailed()

    function linkReported(state) {
        if (!handMenuId.linkPending)
            return
        if (state) {
            handMenuId.linkPending = false
            wait.stop()
            handMenuId.isConnected = true
            // The view may have coloured the label before this handler ran.
            controlView.updateNodeIndByState(handMenuId.ctrlId, true)
        } else {
            linkFailed()
        }
    }
    function linkFailed() {
        handMenuId.linkPending = false
        wait.stop()
        // Frees the port the facade holds for a hand that never answered.
        CompositeSys.remove(handMenuId.ctrlId)
        handMenuId.ctrlId = handMenuId.createHand(model.name)
        controlView.updateNodeIndByState(handMenuId.ctrlId, false)
        var where = handMenuId.commuSettings.udp_mode
                ? qsTranslate("HandMenu", "机械手在远程目标 %1 的串口 %2 上无应答").arg(model.remote_target)
                                                                              .arg(model.rs485PortName)
                : qsTranslate("HandMenu", "机械手在串口 %1 上无应答").arg(model.rs485PortName)
        handMenuId.failConnect(qsTranslate("HandMenu", "设备连接失败！") + " " + where)
    }

    property Connections watch: Connections {
        target: CompositeSys
        function onSigConnectStateChg(id, state) {
            if (id === handMenuId.ctrlId)
                wait.linkReported(state)
        }
    }
}
