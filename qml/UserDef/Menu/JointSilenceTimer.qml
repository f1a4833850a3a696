import QtQuick

// The joint menu's wait for a freshly connected joint's first report, made at its first connect;
// `jointMenuId` is the menu that makes it (its creation context).
Timer {
    interval: jointMenuId.silenceMs

    // Where the joint was looked for, so the user can tell a wrong setting from a silent joint.
    function silenceText() {
        var where = model.connectType === 1
                ? qsTranslate("MotorMenu", "主站%1 从站%2").arg(model.masterIndex).arg(model.slvId)
                : "dev" + model.deviceIndex + "_cha" + model.canIndex + "_id" + model.appId
        // canType 0 is the value of a record no communication settings were ever applied to.
        if (model.connectType === 0 && model.canType === 0)
            return qsTranslate("MotorMenu", "%1 未设置通信参数：按默认的 %2 连接后无应答，请先在“设置通信参数”中设置")
                    .arg(jointMenuId.name()).arg(where)
        return qsTranslate("MotorMenu", "%1 无应答（%2）：请检查其通信参数、接线和供电").arg(jointMenuId.name()).arg(where)
    }
    onTriggered: {
        if (jointMenuId.isConnected && !jointMenuId.answered)
            dialog_warning.popUp(silenceText(), true, 5000)
    }
}
