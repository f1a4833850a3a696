import QtQuick
import QtQuick.Controls
import MotorTypeHelper 1.0
import "../../components"
import "../../components/basic"
import "../../js/PromptDialog.js" as PromptDialog

// Run modes of one workspace joint: the section follows how the joint is connected (own CAN
// protocol, CANopen or EtherCAT); each field sends its mode when Enter or a step button is used.
CWindow {
    id: dialog_workMode
    width: 320
    height: 480
    title: qsTr("工作模式") + " " + dialogCtrlName
    tcolor: gConfig.armtitleTextColor

    property int dialogCtrlId: 0
    property int dialogCanType: 0
    property string dialogCtrlName: ""
    property int dialogTitleWidth: 130
    // How the joint is connected, as the menu that opened the window gives it (-1: not given,
    // the joint's record in the creation context tells).
    property int dialogConnectType: -1

    // The joint's workspace record (`model` of the menu that opened the window), read live.
    property var jointRecord: typeof model !== "undefined" ? model : null
    readonly property int recordConnectType: dialogConnectType >= 0 ? dialogConnectType
                                             : jointRecord ? Number(jointRecord.connectType) : 0
    readonly property int recordCanType: dialogConnectType >= 0 || !jointRecord ? dialogCanType : Number(jointRecord.canType)
    // "can", "canopen", "ecat" or "" (no section, only the stop button).
    readonly property string section: recordConnectType === 1 ? "ecat"
        : recordConnectType !== 0 ? ""
        : (recordCanType === 0 || recordCanType === 4 || recordCanType === 5) ? "can"
        : recordCanType === 2 ? "canopen" : ""

    readonly property int sectionTop: 40 + 8
    readonly property int sectionMargin: 13

    onClosed: sigDelete()

    WinVisibleCtrl { ctrlTarget: dialog_workMode }

    // Each field hands on its text as typed; the joint's road checks it (an empty field, "-", a
    // number the field cannot carry or a lost joint is refused in words) before anything is sent.
    function checked(mode, field, text) {
        var r = CompositeSys.checkText(dialogCtrlId, mode, field, text)
        if (!r.ok)
            PromptDialog.openPrompt(dialog_workMode.contentItem, r.message, "warning")
        return r.ok ? r : null
    }
    function sendChecked(powerFirst, mode, text, text1, option) {
        var first = checked(mode, 0, text)
        var second = first && text1 !== undefined ? checked(mode, 1, text1) : null
        if (!first || (text1 !== undefined && !second))
            return
        if (powerFirst)
            CompositeSys.sendControlCommand(dialogCtrlId, MotorTypeHelper.SERVO_POSER_ON)
        if (text1 === undefined)
            CompositeSys.setRunMode(dialogCtrlId, mode, first.value)
        else if (option === undefined)
            CompositeSys.setRunMode(dialogCtrlId, mode, first.value, second.value)
        else
            CompositeSys.setRunMode(dialogCtrlId, mode, first.value, second.value, option)
    }
    // Own CAN protocol.
    function sendCan(mode, text) { sendChecked(false, mode, text) }
    function sendCanProfile(position, speed) {
        sendChecked(false, MotorTypeHelper.MODE_PROFILE_POSITION_8BIT, position, speed, spinBox_profile_position.modeIndex)
    }
    // CANopen: the drive is powered before each profile command.
    function sendCanOpen(mode, text) { sendChecked(true, mode, text) }
    function sendCanOpenProfile(position, speed) {
        sendChecked(true, MotorTypeHelper.MODE_PROFILE_POSITION, position, speed,
                    spinBox_profile_position_canopen.checked ? 1 : 0)
    }
    // The typed Kp alone; the drive's other PT settings stay as they are.
    function sendCanOpenPt(kp) {
        var r = checked(MotorTypeHelper.MODE_PT, 10, kp)
        if (r)
            CompositeSys.setPTKp(dialogCtrlId, r.value)
    }
    // EtherCAT: the speed fields hold the speed of the next position command.
    function sendEcat(mode, text, text1) { sendChecked(false, mode, text, text1) }
    function stopMotor() {
        CompositeSys.setRunMode(dialogCtrlId, MotorTypeHelper.MODE_STOP, 0)
    }

    // --- own CAN protocol ---
    Item {
        id: column_workMode_can
        objectName: "column_workMode_can"
        visible: dialog_workMode.section === "can"
        x: dialog_workMode.sectionMargin
        y: dialog_workMode.sectionTop
        width: dialog_workMode.width - 2 * dialog_workMode.sectionMargin
        height: dialog_workMode.height - y - dialog_workMode.sectionMargin

        ListModel {
            id: model_can
            ListElement { key: qsTr("电流模式") }
            ListElement { key: qsTr("速度模式") }
            ListElement { key: qsTr("位置模式") }
            ListElement { key: qsTr("输出端位置模式") }
            ListElement { key: qsTr("扭矩模式") }
            ListElement { key: qsTr("轮廓位置模式") }
        }
        CComboBox {
            id: comboBox_runMode_can
            objectName: "comboBox_runMode_can"
            width: parent.width
            height: 40
            model: model_can
        }
        Item {
            clip: true
            anchors.top: comboBox_runMode_can.bottom
            anchors.topMargin: 8
            width: parent.width
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 32 + 8
            Column {
                spacing: 8
                CSpinBoxFrame {
                    id: spinBox_current
                    objectName: "spinBox_current"
                    visible: comboBox_runMode_can.currentIndex === 0
                    title: qsTr("电流(mA):"); titleWidth: dialog_workMode.dialogTitleWidth
                    editable: true; from: -100000; to: 100000; stepSize: 20; value: 0
                    onEnterPressed: function (text) { dialog_workMode.sendCan(MotorTypeHelper.MODE_CURRENT, text) }
                }
                CSpinBoxFrame {
                    id: spinBox_speed
                    objectName: "spinBox_speed"
                    visible: comboBox_runMode_can.currentIndex === 1
                    title: qsTr("速度(0.01Hz):"); titleWidth: dialog_workMode.dialogTitleWidth
                    editable: true; from: -100000; to: 100000; stepSize: 20; value: 0
                    onEnterPressed: function (text) { dialog_workMode.sendCan(MotorTypeHelper.MODE_SPEED, text) }
                }
                CSpinBoxFrame {
                    id: spinBox_position
                    objectName: "spinBox_position"
                    visible: comboBox_runMode_can.currentIndex === 2
                    title: qsTr("位置(cnt):"); titleWidth: dialog_workMode.dialogTitleWidth
                    editable: true; from: -2147483647; to: 2147483647; stepSize: 1000; value: 100000
                    onEnterPressed: function (text) { dialog_workMode.sendCan(MotorTypeHelper.MODE_POSITION, text) }
                }
                CSpinBoxFrame {
                    id: spinBox_position_out
                    objectName: "spinBox_position_out"
                    visible: comboBox_runMode_can.currentIndex === 3
                    title: qsTr("输出端位置(cnt):"); titleWidth: dialog_workMode.dialogTitleWidth
                    editable: true; from: -2147483647; to: 2147483647; stepSize: 1000; value: 100000
                    onEnterPressed: function (text) { dialog_workMode.sendCan(MotorTypeHelper.MODE_POSITION_OUT, text) }
                }
                CSpinBoxFrame {
                    id: spinBox_torque
                    objectName: "spinBox_torque"
                    visible: comboBox_runMode_can.currentIndex === 4
                    title: qsTr("扭矩:"); titleWidth: dialog_workMode.dialogTitleWidth
                    editable: true; from: -100000; to: 100000; stepSize: 20; value: 0
                    onEnterPressed: function (text) { dialog_workMode.sendCan(MotorTypeHelper.MODE_TORQUE, text) }
                }
                CComoMultSpinBoxFrame {
                    id: spinBox_profile_position
                    objectName: "spinBox_profile_position"
                    visible: comboBox_runMode_can.currentIndex === 5
                    title: qsTr("速度(0.01Hz):"); titleWidth: dialog_workMode.dialogTitleWidth
                    editable: true; from: -10000; to: 10000; stepSize: 1; value: 15
                    title1: qsTr("位置(cnt):"); titleWidth1: dialog_workMode.dialogTitleWidth
                    editable1: true; from1: -2147483647; to1: 2147483647; stepSize1: 10000; value1: 100000
                    onEnterPressed: function (text) { dialog_workMode.sendCanProfile(spinBox_profile_position.text1, text) }
                    onEnterPressed1: function (text) { dialog_workMode.sendCanProfile(text, spinBox_profile_position.text) }
                }
            }
        }
    }

    // --- CANopen ---
    Item {
        id: column_canopen_control
        objectName: "column_canopen_control"
        visible: dialog_workMode.section === "canopen"
        x: dialog_workMode.sectionMargin
        y: dialog_workMode.sectionTop
        width: dialog_workMode.width - 2 * dialog_workMode.sectionMargin
        height: dialog_workMode.height - y - dialog_workMode.sectionMargin

        ListModel {
            id: model_canopen
            ListElement { key: qsTr("轮廓转矩模式") }
            ListElement { key: qsTr("轮廓速度模式") }
            ListElement { key: qsTr("轮廓位置模式") }
            ListElement { key: qsTr("力位混合模式") }
        }
        CComboBox {
            id: comboBox_runMode_canopen
            objectName: "comboBox_runMode_canopen"
            width: parent.width
            height: 40
            model: model_canopen
        }
        Item {
            clip: true
            anchors.top: comboBox_runMode_canopen.bottom
            anchors.topMargin: 8
            width: parent.width
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 32 + 8
            Column {
                spacing: 8
                CSpinBoxFrame {
                    id: spinBox_currentopen
                    objectName: "spinBox_currentopen"
                    visible: comboBox_runMode_canopen.currentIndex === 0
                    title: qsTr("电流(mA):"); titleWidth: dialog_workMode.dialogTitleWidth
                    editable: true; from: -100000; to: 100000; stepSize: 20; value: 0
                    onEnterPressed: function (text) { dialog_workMode.sendCanOpen(MotorTypeHelper.MODE_PROFILE_TORQUE, text) }
                }
                CSpinBoxFrame {
                    id: spinBox_speedopen
                    objectName: "spinBox_speedopen"
                    visible: comboBox_runMode_canopen.currentIndex === 1
                    title: qsTr("速度(0.01Hz):"); titleWidth: dialog_workMode.dialogTitleWidth
                    editable: true; from: -100000; to: 100000; stepSize: 20; value: 0
                    onEnterPressed: function (text) { dialog_workMode.sendCanOpen(MotorTypeHelper.MODE_PROFILE_SPEED, text) }
                }
                CMultSpinBoxFrame {
                    id: spinBox_profile_position_canopen
                    objectName: "spinBox_profile_position_canopen"
                    visible: comboBox_runMode_canopen.currentIndex === 2
                    title: qsTr("速度(0.01Hz):"); titleWidth: dialog_workMode.dialogTitleWidth
                    editable: true; from: -100000; to: 100000; stepSize: 20; value: 1000
                    title1: qsTr("位置(cnt):"); titleWidth1: dialog_workMode.dialogTitleWidth
                    editable1: true; from1: -2147483647; to1: 2147483647; stepSize1: 10000; value1: 100000
                    onEnterPressed: function (text) { dialog_workMode.sendCanOpenProfile(spinBox_profile_position_canopen.text1, text) }
                    onEnterPressed1: function (text) { dialog_workMode.sendCanOpenProfile(text, spinBox_profile_position_canopen.text) }
                }
                CMultSpinBoxFrame {
                    id: spinBox_pt_mode_canopen
                    objectName: "spinBox_pt_mode_canopen"
                    visible: comboBox_runMode_canopen.currentIndex === 3
                    title: qsTr("KP参数:"); titleWidth: dialog_workMode.dialogTitleWidth
                    editable: true; from: 0; to: 500; stepSize: 10; value: 100
                    onEnterPressed: function (text) { dialog_workMode.sendCanOpenPt(text) }
                }
            }
        }
    }

    // --- EtherCAT ---
    Item {
        id: column_workMode_eCAT
        objectName: "column_workMode_eCAT"
        visible: dialog_workMode.section === "ecat"
        x: dialog_workMode.sectionMargin
        y: dialog_workMode.sectionTop
        width: dialog_workMode.width - 2 * dialog_workMode.sectionMargin
        height: dialog_workMode.height - y - dialog_workMode.sectionMargin

        ListModel {
            id: model_ecat
            ListElement { key: qsTr("轮廓位置模式") }
            ListElement { key: qsTr("周期位置模式") }
            ListElement { key: qsTr("周期速度模式") }
            ListElement { key: qsTr("周期转矩模式") }
        }
        CComboBox {
            id: comboBox_runMode_eCAT
            objectName: "comboBox_runMode_eCAT"
            width: parent.width
            height: 40
            model: model_ecat
        }
        Item {
            clip: true
            anchors.top: comboBox_runMode_eCAT.bottom
            anchors.topMargin: 13
            width: parent.width
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 32 + 8
            Column {
                spacing: 13
                // The speed fields only hold the speed of the next position command.
                CSpinBoxFrame {
                    id: spinBox_proSpd
                    objectName: "spinBox_proSpd"
                    visible: comboBox_runMode_eCAT.currentIndex === 0
                    title: qsTr("轮廓速度(0.01Hz):"); titleWidth: dialog_workMode.dialogTitleWidth
                    editable: true; from: -50000; to: 50000; stepSize: 1000; value: 5000
                }
                CSpinBoxFrame {
                    id: spinBox_pro_position
                    objectName: "spinBox_pro_position"
                    visible: comboBox_runMode_eCAT.currentIndex === 0
                    title: qsTr("位置(cnt):"); titleWidth: dialog_workMode.dialogTitleWidth
                    editable: true; from: -2147483647; to: 2147483647; stepSize: 1000; value: 100000
                    onEnterPressed: function (text) {
                        dialog_workMode.sendEcat(MotorTypeHelper.MODE_PROFILE_POSITION, text, spinBox_proSpd.text)
                    }
                }
                CSpinBoxFrame {
                    id: spinBox_cycPos_proSpd
                    objectName: "spinBox_cycPos_proSpd"
                    visible: comboBox_runMode_eCAT.currentIndex === 1
                    title: qsTr("轮廓速度(0.01Hz):"); titleWidth: dialog_workMode.dialogTitleWidth
                    editable: true; from: -50000; to: 50000; stepSize: 1000; value: 5000
                }
                CSpinBoxFrame {
                    id: spinBox_cyc_position
                    objectName: "spinBox_cyc_position"
                    visible: comboBox_runMode_eCAT.currentIndex === 1
                    title: qsTr("位置(cnt):"); titleWidth: dialog_workMode.dialogTitleWidth
                    editable: true; from: -2147483647; to: 2147483647; stepSize: 1000; value: 100000
                    onEnterPressed: function (text) {
                        dialog_workMode.sendEcat(MotorTypeHelper.MODE_CYCLIC_SYNCHRONOUS_POSITION, text,
                                                 spinBox_cycPos_proSpd.text)
                    }
                }
                CSpinBoxFrame {
                    id: spinBox_cyc_speed
                    objectName: "spinBox_cyc_speed"
                    visible: comboBox_runMode_eCAT.currentIndex === 2
                    title: qsTr("速度(0.01Hz):"); titleWidth: dialog_workMode.dialogTitleWidth
                    editable: true; from: -100000; to: 100000; stepSize: 20; value: 1000
                    onEnterPressed: function (text) { dialog_workMode.sendEcat(MotorTypeHelper.MODE_CYCLIC_SYNCHRONOUS_SPEED, text) }
                }
                CSpinBoxFrame {
                    id: spinBox_cyc_torque
                    objectName: "spinBox_cyc_torque"
                    visible: comboBox_runMode_eCAT.currentIndex === 3
                    title: qsTr("扭矩:"); titleWidth: dialog_workMode.dialogTitleWidth
                    editable: true; from: -100000; to: 100000; stepSize: 20; value: 0
                    onEnterPressed: function (text) { dialog_workMode.sendEcat(MotorTypeHelper.MODE_CYCLIC_SYNCHRONOUS_TORQUE, text) }
                }
            }
        }
    }

    // Always enabled: any command may have moved the joint, whatever came before.
    CBasicButton {
        id: btn_stop
        objectName: "btn_stop"
        text: qsTr("停止电机")
        height: 32
        x: dialog_workMode.sectionMargin
        width: dialog_workMode.width - 2 * dialog_workMode.sectionMargin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: dialog_workMode.sectionMargin
        onClicked: dialog_workMode.stopMotor()
    }
}
