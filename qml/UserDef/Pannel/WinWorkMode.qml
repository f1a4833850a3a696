import QtQuick
import QtQuick.Controls
import MotorTypeHelper 1.0
import "../../components"
import "../../components/basic"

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

    // The joint's workspace record (`model` of the menu that opened the window), read live.
    property var jointRecord: typeof model !== "undefined" ? model : null
    readonly property int recordConnectType: jointRecord ? Number(jointRecord.connectType) : 0
    readonly property int recordCanType: jointRecord ? Number(jointRecord.canType) : 0
    // "can", "canopen", "ecat" or "" (no section, only the stop button).
    readonly property string section: recordConnectType === 1 ? "ecat"
        : recordConnectType !== 0 ? ""
        : (recordCanType === 0 || recordCanType === 4 || recordCanType === 5) ? "can"
        : recordCanType === 2 ? "canopen" : ""

    readonly property int sectionTop: 40 + 8
    readonly property int sectionMargin: 13

    onClosed: sigDelete()

    WinVisibleCtrl { ctrlTarget: dialog_workMode }

    // Own CAN protocol.
    function sendCan(mode, val) {
        CompositeSys.setRunMode(dialogCtrlId, mode, val)
    }
    function sendCanProfile(position, speed) {
        CompositeSys.setRunMode(dialogCtrlId, MotorTypeHelper.MODE_PROFILE_POSITION_8BIT, position, speed,
                                spinBox_profile_position.modeIndex)
    }
    // CANopen: the drive is powered before each profile command.
    function sendCanOpen(mode, val) {
        CompositeSys.sendControlCommand(dialogCtrlId, MotorTypeHelper.SERVO_POSER_ON)
        CompositeSys.setRunMode(dialogCtrlId, mode, val)
    }
    function sendCanOpenProfile(position, speed) {
        CompositeSys.sendControlCommand(dialogCtrlId, MotorTypeHelper.SERVO_POSER_ON)
        CompositeSys.setRunMode(dialogCtrlId, MotorTypeHelper.MODE_PROFILE_POSITION, position, speed,
                                spinBox_profile_position_canopen.checked ? 1 : 0)
    }
    // The typed Kp of the PT mode.
    function sendCanOpenPt(kp) {
        // The Kp alone: the drive's gear ratio, KT and limits are not this row's to change.
        CompositeSys.setPTKp(dialogCtrlId, kp)
    }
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
                    onEnterPressed: function (val) { dialog_workMode.sendCan(MotorTypeHelper.MODE_CURRENT, val) }
                }
                CSpinBoxFrame {
                    id: spinBox_speed
                    objectName: "spinBox_speed"
                    visible: comboBox_runMode_can.currentIndex === 1
                    title: qsTr("速度(0.01Hz):"); titleWidth: dialog_workMode.dialogTitleWidth
                    editable: true; from: -100000; to: 100000; stepSize: 20; value: 0
                    onEnterPressed: function (val) { dialog_workMode.sendCan(MotorTypeHelper.MODE_SPEED, val) }
                }
                CSpinBoxFrame {
                    id: spinBox_position
                    objectName: "spinBox_position"
                    visible: comboBox_runMode_can.currentIndex === 2
                    title: qsTr("位置(cnt):"); titleWidth: dialog_workMode.dialogTitleWidth
                    editable: true; from: -2147483647; to: 2147483647; stepSize: 1000; value: 100000
                    onEnterPressed: function (val) { dialog_workMode.sendCan(MotorTypeHelper.MODE_POSITION, val) }
                }
                CSpinBoxFrame {
                    id: spinBox_position_out
                    objectName: "spinBox_position_out"
                    visible: comboBox_runMode_can.currentIndex === 3
                    title: qsTr("输出端位置(cnt):"); titleWidth: dialog_workMode.dialogTitleWidth
                    editable: true; from: -2147483647; to: 2147483647; stepSize: 1000; value: 100000
                    onEnterPressed: function (val) { dialog_workMode.sendCan(MotorTypeHelper.MODE_POSITION_OUT, val) }
                }
                CSpinBoxFrame {
                    id: spinBox_torque
                    objectName: "spinBox_torque"
                    visible: comboBox_runMode_can.currentIndex === 4
                    title: qsTr("扭矩:"); titleWidth: dialog_workMode.dialogTitleWidth
                    editable: true; from: -100000; to: 100000; stepSize: 20; value: 0
                    onEnterPressed: function (val) { dialog_workMode.sendCan(MotorTypeHelper.MODE_TORQUE, val) }
                }
                CComoMultSpinBoxFrame {
                    id: spinBox_profile_position
                    objectName: "spinBox_profile_position"
                    visible: comboBox_runMode_can.currentIndex === 5
                    title: qsTr("速度(0.01Hz):"); titleWidth: dialog_workMode.dialogTitleWidth
                    editable: true; from: -10000; to: 10000; stepSize: 1; value: 15
                    title1: qsTr("位置(cnt):"); titleWidth1: dialog_workMode.dialogTitleWidth
                    editable1: true; from1: -2147483647; to1: 2147483647; stepSize1: 10000; value1: 100000
                    onEnterPressed: function (val) { dialog_workMode.sendCanProfile(spinBox_profile_position.value1, val) }
                    onEnterPressed1: function (val) { dialog_workMode.sendCanProfile(val, spinBox_profile_position.value) }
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
                    onEnterPressed: function (val) { dialog_workMode.sendCanOpen(MotorTypeHelper.MODE_PROFILE_TORQUE, val) }
                }
                CSpinBoxFrame {
                    id: spinBox_speedopen
                    objectName: "spinBox_speedopen"
                    visible: comboBox_runMode_canopen.currentIndex === 1
                    title: qsTr("速度(0.01Hz):"); titleWidth: dialog_workMode.dialogTitleWidth
                    editable: true; from: -100000; to: 100000; stepSize: 20; value: 0
                    onEnterPressed: function (val) { dialog_workMode.sendCanOpen(MotorTypeHelper.MODE_PROFILE_SPEED, val) }
                }
                CMultSpinBoxFrame {
                    id: spinBox_profile_position_canopen
                    objectName: "spinBox_profile_position_canopen"
                    visible: comboBox_runMode_canopen.currentIndex === 2
                    title: qsTr("速度(0.01Hz):"); titleWidth: dialog_workMode.dialogTitleWidth
                    editable: true; from: -100000; to: 100000; stepSize: 20; value: 1000
                    title1: qsTr("位置(cnt):"); titleWidth1: dialog_workMode.dialogTitleWidth
                    editable1: true; from1: -2147483647; to1: 2147483647; stepSize1: 10000; value1: 100000
                    onEnterPressed: function (val) { dialog_workMode.sendCanOpenProfile(spinBox_profile_position_canopen.value1, val) }
                    onEnterPressed1: function (val) { dialog_workMode.sendCanOpenProfile(val, spinBox_profile_position_canopen.value) }
                }
                CMultSpinBoxFrame {
                    id: spinBox_pt_mode_canopen
                    objectName: "spinBox_pt_mode_canopen"
                    visible: comboBox_runMode_canopen.currentIndex === 3
                    title: qsTr("KP参数:"); titleWidth: dialog_workMode.dialogTitleWidth
                    editable: true; from: 0; to: 500; stepSize: 10; value: 100
                    onEnterPressed: function (val) { dialog_workMode.sendCanOpenPt(val) }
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
                    onEnterPressed: function (val) {
                        CompositeSys.setRunMode(dialog_workMode.dialogCtrlId, MotorTypeHelper.MODE_PROFILE_POSITION,
                                                val, spinBox_proSpd.value)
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
                    onEnterPressed: function (val) {
                        CompositeSys.setRunMode(dialog_workMode.dialogCtrlId,
                                                MotorTypeHelper.MODE_CYCLIC_SYNCHRONOUS_POSITION, val,
                                                spinBox_cycPos_proSpd.value)
                    }
                }
                CSpinBoxFrame {
                    id: spinBox_cyc_speed
                    objectName: "spinBox_cyc_speed"
                    visible: comboBox_runMode_eCAT.currentIndex === 2
                    title: qsTr("速度(0.01Hz):"); titleWidth: dialog_workMode.dialogTitleWidth
                    editable: true; from: -100000; to: 100000; stepSize: 20; value: 1000
                    onEnterPressed: function (val) {
                        CompositeSys.setRunMode(dialog_workMode.dialogCtrlId,
                                                MotorTypeHelper.MODE_CYCLIC_SYNCHRONOUS_SPEED, val)
                    }
                }
                CSpinBoxFrame {
                    id: spinBox_cyc_torque
                    objectName: "spinBox_cyc_torque"
                    visible: comboBox_runMode_eCAT.currentIndex === 3
                    title: qsTr("扭矩:"); titleWidth: dialog_workMode.dialogTitleWidth
                    editable: true; from: -100000; to: 100000; stepSize: 20; value: 0
                    onEnterPressed: function (val) {
                        CompositeSys.setRunMode(dialog_workMode.dialogCtrlId,
                                                MotorTypeHelper.MODE_CYCLIC_SYNCHRONOUS_TORQUE, val)
                    }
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
