import QtQuick
import MotorTypeHelper 1.0
import "qrc:/qml/js/PromptDialog.js" as PromptDialog

// What the workspace's scene menu does around the action windows, until that menu exists: the
// placed joints and hands (type, name, group, facade id, connection type) in placing order, the
// last angles their devices reported, and the handlers of the record window's sigStart, sigStop
// and sigRecord and of the play window's sigStop.
//
// Joints: the angle is the output angle of the last CURRENT_ANGLE report (sigMotionParaChg),
// rounded to 5 decimals, 0 before any. Hands: the last angle reported for each finger 1..6
// (sigHandAngleChg; 1 little .. 4 index, 5 thumb up, 6 thumb down), 0 before any.
Item {
    id: host

    // Stands in for CompositeSys where a test records the calls; the real facade otherwise.
    property var facade: CompositeSys
    property var recordWindow: null
    property var playWindow: null
    readonly property alias objects: listModel_3dmodel

    property var jointAngles: ({})
    property var fingerAngles: ({})

    function addJoint(name, group, ctrlId, connectType) {
        listModel_3dmodel.append({ type: "Joint", name: name, group: group, ctrlId: ctrlId,
                                   connectType: connectType === undefined ? 0 : connectType })
    }

    function addHand(name, group, ctrlId) {
        listModel_3dmodel.append({ type: "Hand", name: name, group: group, ctrlId: ctrlId, connectType: 0 })
    }

    // The scene menu's "动作录制": every joint's and hand's group, then the window.
    function openRecordWindow() {
        for (var i = 0; i < listModel_3dmodel.count; ++i) {
            var item = listModel_3dmodel.get(i)
            if (item.type === "Joint" || item.type === "Hand")
                recordWindow.appendGroupListModel(item.group)
        }
        recordWindow.show()
    }

    function jointAngle(ctrlId) {
        var a = jointAngles[ctrlId]
        return a === undefined ? 0 : Math.round(a * 100000) / 100000
    }

    function handText(ctrlId) {
        var f = fingerAngles[ctrlId]
        return (f === undefined ? [0, 0, 0, 0, 0, 0] : f).join(",")
    }

    // Frees the joints of the groups for moving by hand; hands are left alone.
    function startGroups(groups) {
        for (var i = 0; i < listModel_3dmodel.count; ++i) {
            var item = listModel_3dmodel.get(i)
            if (item.type !== "Joint" || groups.indexOf(item.group) < 0)
                continue
            if (item.connectType === 1)
                facade.disableBrake(item.ctrlId)
            else
                facade.setRunMode(item.ctrlId, MotorTypeHelper.MODE_CURRENT, 0)
        }
    }

    // Every joint of the workspace, whatever its group.
    function stopAll() {
        for (var i = 0; i < listModel_3dmodel.count; ++i) {
            var item = listModel_3dmodel.get(i)
            if (item.type === "Joint")
                facade.setRunMode(item.ctrlId, MotorTypeHelper.MODE_STOP, 0)
        }
    }

    function record(name, groups, fileName) {
        var joints = {}
        var hands = {}
        for (var i = 0; i < listModel_3dmodel.count; ++i) {
            var item = listModel_3dmodel.get(i)
            if (groups.indexOf(item.group) < 0)
                continue
            if (item.type === "Joint")
                joints[facade.getName(item.ctrlId)] = jointAngle(item.ctrlId)
            else if (item.type === "Hand")
                hands[item.name] = handText(item.ctrlId)
        }
        var ok = fileName === "" ? facade.writeAction(name, joints, hands)
                                 : facade.writeAction(name, joints, hands, fileName)
        if (!ok)
            PromptDialog.openPrompt(mainWindow, qsTr("录制失败！请检查名称是否重复等问题！"), "warning")
        else if (fileName === "") {
            recordWindow.updateFileNamesListModel()
        } else {
            recordWindow.updateActionListModel()
        }
        return ok
    }

    ListModel { id: listModel_3dmodel }

    Connections {
        target: host.recordWindow
        function onSigStart(groups) { host.startGroups(groups) }
        function onSigStop() { host.stopAll() }
        function onSigRecord(name, groups, fileName) { host.record(name, groups, fileName) }
    }
    Connections {
        target: host.playWindow
        ignoreUnknownSignals: true
        function onSigStop() { host.stopAll() }
    }
    Connections {
        target: CompositeSys
        function onSigMotionParaChg(ctrlId, obj) {
            if (obj.CURRENT_ANGLE === undefined)
                return
            var angles = host.jointAngles
            angles[ctrlId] = obj.CURRENT_ANGLE
            host.jointAngles = angles
        }
        function onSigHandAngleChg(ctrlId, fingerId, angle, duration) {
            if (fingerId < 1 || fingerId > 6)
                return
            var all = host.fingerAngles
            var f = all[ctrlId] === undefined ? [0, 0, 0, 0, 0, 0] : all[ctrlId].slice()
            f[fingerId - 1] = angle
            all[ctrlId] = f
            host.fingerAngles = all
        }
    }
}
