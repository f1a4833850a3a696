import QtQuick
import QtQuick.Controls
import "../../js/GlobalFunction.js" as GF

// The joint menu's context menu, made on its first opening; `jointMenuId` and `model` are the
// menu's and its record (its creation context).
MenuBasic {
    id: motorOperateMenu
    objectName: "motorOperateMenu"
    font.pixelSize: 12
    minimumWidth: 160

    readonly property var joint: jointMenuId
    function prompts() { return controlView.promptDialog() }
    function icon(file, enabled) { return GF.getImageD(joint.menuImg + file, enabled) }
    // The entry `menu` shows for its submenu `sub` (untyped: the delegate makes it).
    function entryOf(menu, sub) {
        for (var i = 0; i < menu.count; ++i) {
            var e = menu.itemAt(i)
            if (e !== null && e.subMenu === sub)
                return e
        }
        return null
    }
    // Beside the control view, as tall as it is above the command panel.
    function place(win) {
        if (!win)
            return win
        win.height = Qt.binding(function () { return controlView.height - mmlView.height - joint.pageMargin })
        win.x = Qt.binding(function () { return mainWindow.x + controlView.width - win.width + joint.pageMargin + 60 })
        win.y = Qt.binding(function () { return mainWindow.y + joint.pageMargin + 50 })
        return win
    }
    function openCommuSettings() {
        if (!controlView.toolWindow("dialogCommu"))
            return
        dialogCommu.name = model.name
        dialogCommu.open()
    }
    function openMotorParameter() {
        if (model.connectType === 0)
            return place(prompts().openMotorParameter(mainWindow, joint.ctrlId, model.canType, joint.name()))
        if (model.connectType === 1)
            return place(prompts().openMotorECATParameter(mainWindow, joint.ctrlId, model.canType, joint.name()))
        return null
    }
    function openResponseTime() {
        var win = place(prompts().openMotorGetTime(mainWindow, joint.ctrlId, model.canType, joint.name()))
        if (win)
            win.obj3D = joint.obj3D
        return win
    }
    function openQualityTest() {
        prompts().openChartView(mainWindow, joint.ctrlId, joint.name())
        return prompts().openMotorAutoQualityTest(mainWindow, joint.ctrlId, model.canType, joint.name(),
                                                  model.connectType)
    }
    function openFirmwareDownload() {
        if (!controlView.toolWindow("dialogFirmwareDl"))
            return
        dialogFirmwareDl.ctrlId = joint.ctrlId
        dialogFirmwareDl.open()
    }

    MenuItemBasic {
        objectName: "itemCommuSettings"
        text: qsTranslate("MotorMenu", "设置通信参数")
        enabled: !jointMenuId.isConnected
        iconSource: motorOperateMenu.icon("comSettings.png", enabled)
        onTriggered: motorOperateMenu.openCommuSettings()
    }
    MenuItemBasic {
        objectName: "itemConnect"
        text: qsTranslate("MotorMenu", "连接")
        enabled: !jointMenuId.isConnected
        iconSource: motorOperateMenu.icon("connect.png", enabled)
        onTriggered: jointMenuId.connectDevice()
    }
    MenuItemBasic {
        objectName: "itemDisconnect"
        text: qsTranslate("MotorMenu", "断开")
        enabled: jointMenuId.isConnected
        iconSource: motorOperateMenu.icon("disconnect.png", enabled)
        onTriggered: jointMenuId.disconnectByType()
    }
    MenuSeparator {}
    MenuItemBasic {
        objectName: "itemWave"
        text: qsTranslate("MotorMenu", "波形展示")
        enabled: jointMenuId.isConnected
        iconSource: motorOperateMenu.icon("wave.png", enabled)
        onTriggered: motorOperateMenu.prompts().openChartView(mainWindow, jointMenuId.ctrlId,
                                                              jointMenuId.name())
    }
    MenuItemBasic {
        objectName: "itemMotorParameter"
        text: qsTranslate("MotorMenu", "电机参数设置")
        enabled: jointMenuId.isConnected
        iconSource: motorOperateMenu.icon("motorPara.png", enabled)
        onTriggered: motorOperateMenu.openMotorParameter()
    }
    MenuItemBasic {
        objectName: "itemWorkMode"
        text: qsTranslate("MotorMenu", "工作模式")
        enabled: jointMenuId.isConnected
        iconSource: motorOperateMenu.icon("workMode.png", enabled)
        onTriggered: motorOperateMenu.place(motorOperateMenu.prompts().openMotorWorkMode(
                                           mainWindow, jointMenuId.ctrlId, model.canType, jointMenuId.name(),
                                           model.connectType))
    }
    MenuItemBasic {
        objectName: "itemMotion"
        text: qsTranslate("MotorMenu", "设置关节运动参数")
        enabled: jointMenuId.isConnected
        iconSource: motorOperateMenu.icon("motionParameters.png", enabled)
        onTriggered: jointMenuId.openMotionWindow()
    }
    MenuBasic {
        id: menuDebug
        objectName: "menuDebug"
        title: qsTranslate("MotorMenu", "调测")
        minimumWidth: 160
        enabled: jointMenuId.isConnected

        MenuItemBasic {
            objectName: "itemSetZero"
            text: qsTranslate("MotorMenu", "设置零位")
            enabled: jointMenuId.isConnected
            iconSource: jointMenuId.menuImg + "zeroPosition.png"
            onTriggered: jointMenuId.setAngleAsZero(0)
        }
        MenuItemBasic {
            objectName: "itemDev3Calib"
            text: qsTranslate("MotorMenu", "DEV3编码器标定")
            enabled: jointMenuId.isConnected
            iconSource: motorOperateMenu.icon("eleAngle.png", enabled)
            // Motor id 0: an offset from the joint's own CAN id, which the connection already holds.
            onTriggered: motorOperateMenu.place(motorOperateMenu.prompts().openMotorDev3EncoderCalib(
                                               mainWindow, jointMenuId.ctrlId, model.canType,
                                               jointMenuId.name(), 0))
        }
        MenuItemBasic {
            objectName: "itemPtTest"
            text: qsTranslate("MotorMenu", "力位混合测试")
            enabled: jointMenuId.isConnected
            iconSource: jointMenuId.menuImg + (enabled ? "ptmode.png" : "ptmodeDisable.png")
            onTriggered: motorOperateMenu.place(motorOperateMenu.prompts().openPtTestMode(
                                               mainWindow, jointMenuId.ctrlId, model.canType, jointMenuId.name()))
        }
        MenuItemBasic {
            objectName: "itemPiecewisePid"
            text: qsTranslate("MotorMenu", "分段式PID")
            enabled: jointMenuId.isConnected && model.canType === 0
            iconSource: jointMenuId.menuImg + "segmentedPID.png"
            onTriggered: motorOperateMenu.prompts().openPiecewisePID(mainWindow, jointMenuId.ctrlId,
                                                                     jointMenuId.name())
        }
        MenuItemBasic {
            objectName: "itemVersionCompare"
            text: qsTranslate("MotorMenu", "版本一致性校验")
            enabled: jointMenuId.isConnected
            iconSource: jointMenuId.menuImg + (enabled ? "versionCompare.png" : "versionCompareDisable.png")
            onTriggered: motorOperateMenu.place(motorOperateMenu.prompts().openVersionCompare(
                                               mainWindow, jointMenuId.ctrlId, model.canType, jointMenuId.name()))
        }
        MenuItemBasic {
            objectName: "itemResponseTime"
            text: qsTranslate("MotorMenu", "响应时间测试")
            enabled: jointMenuId.isConnected
            iconSource: jointMenuId.menuImg + "rspTime.png"
            onTriggered: motorOperateMenu.openResponseTime()
        }
        MenuItemBasic {
            objectName: "itemElectricalAngle"
            text: qsTranslate("MotorMenu", "电角度对齐")
            enabled: jointMenuId.isConnected
            iconSource: jointMenuId.menuImg + "eleAngle.png"
            onTriggered: motorOperateMenu.prompts().openMotorElectricalAngleAlignment(
                             mainWindow, jointMenuId.ctrlId, model.canType, jointMenuId.name())
        }
        MenuItemBasic {
            objectName: "itemQualityTest"
            text: qsTranslate("MotorMenu", "质量检测自动化")
            enabled: jointMenuId.isConnected
            iconSource: jointMenuId.menuImg + "zhiLiangJianCeZiDongHua.png"
            onTriggered: motorOperateMenu.openQualityTest()
        }
    }
    MenuSeparator {}
    MenuBasic {
        id: menuFirmware
        objectName: "menuFirmware"
        title: qsTranslate("MotorMenu", "固件升级")
        minimumWidth: 160

        MenuItemBasic {
            objectName: "itemStLink"
            text: qsTranslate("MotorMenu", "固件STLink烧录")
            enabled: !jointMenuId.isConnected
            iconSource: jointMenuId.menuImg + "STLink.png"
            onTriggered: if (controlView.toolWindow("dialogStLinkProg")) dialogStLinkProg.open()
        }
        MenuItemBasic {
            objectName: "itemFirmwareDownload"
            text: qsTranslate("MotorMenu", "固件在线升级")
            enabled: jointMenuId.isConnected
            iconSource: motorOperateMenu.icon("onlineUpgrade.png", enabled)
            onTriggered: motorOperateMenu.openFirmwareDownload()
        }
        MenuItemBasic {
            objectName: "itemFirmwareEncrypt"
            text: qsTranslate("MotorMenu", "固件文件加密")
            iconSource: jointMenuId.menuImg + "fileEncryption.png"
            onTriggered: if (controlView.toolWindow("dialogFirmwareEncrypt")) dialogFirmwareEncrypt.open()
        }
    }

    // The entries that open the two submenus are made by the delegate: they get their icon and
    // enabled state here.
    Component.onCompleted: {
        var debugEntry = motorOperateMenu.entryOf(motorOperateMenu, menuDebug)
        if (debugEntry) {
            debugEntry.enabled = Qt.binding(function () { return jointMenuId.isConnected })
            debugEntry.iconSource = Qt.binding(function () {
                return motorOperateMenu.icon("debug.png", jointMenuId.isConnected)
            })
        }
        var firmwareEntry = motorOperateMenu.entryOf(motorOperateMenu, menuFirmware)
        if (firmwareEntry)
            firmwareEntry.iconSource = jointMenuId.menuImg + "firmwareUpgrade.png"
    }
}
