import QtQuick
import QtQuick.Controls

// The joint menu's context menu, made on its first opening; `jointMenuId` and `model` are the
// menu's and its record (its creation context).
MenuBasic {
    id: motorOperateMenu
    objectName: "motorOperateMenu"
    font.pixelSize: 12
    width: 160

    MenuItemBasic {
        objectName: "itemCommuSettings"
        text: qsTr("设置通信参数")
        enabled: !jointMenuId.isConnected
        iconSource: jointMenuId.icon("comSettings.png", enabled)
        onTriggered: jointMenuId.openCommuSettings()
    }
    MenuItemBasic {
        objectName: "itemConnect"
        text: qsTr("连接")
        enabled: !jointMenuId.isConnected
        iconSource: jointMenuId.icon("connect.png", enabled)
        onTriggered: jointMenuId.connectByType()
    }
    MenuItemBasic {
        objectName: "itemDisconnect"
        text: qsTr("断开")
        enabled: jointMenuId.isConnected
        iconSource: jointMenuId.icon("disconnect.png", enabled)
        onTriggered: jointMenuId.disconnectByType()
    }
    MenuSeparator {}
    MenuItemBasic {
        objectName: "itemWave"
        text: qsTr("波形展示")
        enabled: jointMenuId.isConnected
        iconSource: jointMenuId.icon("wave.png", enabled)
        onTriggered: jointMenuId.promptDialog().openChartView(mainWindow, jointMenuId.ctrlId,
                                                              jointMenuId.name())
    }
    MenuItemBasic {
        objectName: "itemMotorParameter"
        text: qsTr("电机参数设置")
        enabled: jointMenuId.isConnected
        iconSource: jointMenuId.icon("motorPara.png", enabled)
        onTriggered: jointMenuId.openMotorParameter()
    }
    MenuItemBasic {
        objectName: "itemWorkMode"
        text: qsTr("工作模式")
        enabled: jointMenuId.isConnected
        iconSource: jointMenuId.icon("workMode.png", enabled)
        onTriggered: jointMenuId.place(jointMenuId.promptDialog().openMotorWorkMode(
                                           mainWindow, jointMenuId.ctrlId, model.canType, jointMenuId.name()))
    }
    MenuItemBasic {
        objectName: "itemMotion"
        text: qsTr("设置关节运动参数")
        enabled: jointMenuId.isConnected
        iconSource: jointMenuId.icon("motionParameters.png", enabled)
        onTriggered: jointMenuId.openMotionWindow()
    }
    MenuBasic {
        id: menuDebug
        objectName: "menuDebug"
        title: qsTr("调测")
        width: 160
        enabled: jointMenuId.isConnected

        MenuItemBasic {
            objectName: "itemSetZero"
            text: qsTr("设置零位")
            enabled: jointMenuId.isConnected
            iconSource: jointMenuId.menuImg + "zeroPosition.png"
            onTriggered: jointMenuId.setAngleAsZero(0)
        }
        MenuItemBasic {
            objectName: "itemDev3Calib"
            text: qsTr("DEV3编码器标定")
            enabled: jointMenuId.isConnected
            iconSource: jointMenuId.icon("eleAngle.png", enabled)
            // Motor id 0: an offset from the joint's own CAN id, which the connection already holds.
            onTriggered: jointMenuId.place(jointMenuId.promptDialog().openMotorDev3EncoderCalib(
                                               mainWindow, jointMenuId.ctrlId, model.canType,
                                               jointMenuId.name(), 0))
        }
        MenuItemBasic {
            objectName: "itemPtTest"
            text: qsTr("力位混合测试")
            enabled: jointMenuId.isConnected
            iconSource: jointMenuId.menuImg + (enabled ? "ptmode.png" : "ptmodeDisable.png")
            onTriggered: jointMenuId.place(jointMenuId.promptDialog().openPtTestMode(
                                               mainWindow, jointMenuId.ctrlId, model.canType, jointMenuId.name()))
        }
        MenuItemBasic {
            objectName: "itemPiecewisePid"
            text: qsTr("分段式PID")
            enabled: jointMenuId.isConnected && model.canType === 0
            iconSource: jointMenuId.menuImg + "segmentedPID.png"
            onTriggered: jointMenuId.promptDialog().openPiecewisePID(mainWindow, jointMenuId.ctrlId,
                                                                     jointMenuId.name())
        }
        MenuItemBasic {
            objectName: "itemVersionCompare"
            text: qsTr("版本一致性校验")
            enabled: jointMenuId.isConnected
            iconSource: jointMenuId.menuImg + (enabled ? "versionCompare.png" : "versionCompareDisable.png")
            onTriggered: jointMenuId.place(jointMenuId.promptDialog().openVersionCompare(
                                               mainWindow, jointMenuId.ctrlId, model.canType, jointMenuId.name()))
        }
        MenuItemBasic {
            objectName: "itemResponseTime"
            text: qsTr("响应时间测试")
            enabled: jointMenuId.isConnected
            iconSource: jointMenuId.menuImg + "rspTime.png"
            onTriggered: jointMenuId.openResponseTime()
        }
        MenuItemBasic {
            objectName: "itemElectricalAngle"
            text: qsTr("电角度对齐")
            enabled: jointMenuId.isConnected
            iconSource: jointMenuId.menuImg + "eleAngle.png"
            onTriggered: jointMenuId.promptDialog().openMotorElectricalAngleAlignment(
                             mainWindow, jointMenuId.ctrlId, model.canType, jointMenuId.name())
        }
        MenuItemBasic {
            objectName: "itemQualityTest"
            text: qsTr("质量检测自动化")
            enabled: jointMenuId.isConnected
            iconSource: jointMenuId.menuImg + "zhiLiangJianCeZiDongHua.png"
            onTriggered: jointMenuId.openQualityTest()
        }
    }
    MenuSeparator {}
    MenuBasic {
        id: menuFirmware
        objectName: "menuFirmware"
        title: qsTr("固件升级")
        width: 160

        MenuItemBasic {
            objectName: "itemStLink"
            text: qsTr("固件STLink烧录")
            enabled: !jointMenuId.isConnected
            iconSource: jointMenuId.menuImg + "STLink.png"
            onTriggered: if (controlView.toolWindow("dialogStLinkProg")) dialogStLinkProg.open()
        }
        MenuItemBasic {
            objectName: "itemFirmwareDownload"
            text: qsTr("固件在线升级")
            enabled: jointMenuId.isConnected
            iconSource: jointMenuId.icon("onlineUpgrade.png", enabled)
            onTriggered: jointMenuId.openFirmwareDownload()
        }
        MenuItemBasic {
            objectName: "itemFirmwareEncrypt"
            text: qsTr("固件文件加密")
            iconSource: jointMenuId.menuImg + "fileEncryption.png"
            onTriggered: if (controlView.toolWindow("dialogFirmwareEncrypt")) dialogFirmwareEncrypt.open()
        }
    }

    // The entries that open the two submenus are made by the delegate: they get their icon and
    // enabled state here.
    Component.onCompleted: {
        var debugEntry = jointMenuId.entryOf(motorOperateMenu, menuDebug)
        if (debugEntry) {
            debugEntry.enabled = Qt.binding(function () { return jointMenuId.isConnected })
            debugEntry.iconSource = Qt.binding(function () {
                return jointMenuId.icon("debug.png", jointMenuId.isConnected)
            })
        }
        var firmwareEntry = jointMenuId.entryOf(motorOperateMenu, menuFirmware)
        if (firmwareEntry)
            firmwareEntry.iconSource = jointMenuId.menuImg + "firmwareUpgrade.png"
    }
}
