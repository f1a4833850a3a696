import QtQuick
import QtQuick.Controls
import Qt.labs.platform as Platform
import "../Dialog"
import "../../dialogs"
import "../../dialogs/wifi"
import "../../components/basic"
import "../../js/PromptDialog.js" as PromptDialog
import "../../components/basic/OnDemand.js" as OnDemand
import "../../js/QmlLog.js" as QmlLog

// The control mode's menu on empty space: acts on every placed joint and hand through the menus in
// `repeater_menu`, and on the workspace as a whole (search, remote agent, humanoid operations, files).
MenuBasic {
    id: controlMenu
    objectName: "controlMenu"

    property vector3d pastePos: Qt.vector3d(0, 0, 0)
    property var dialogFrictionTest: null
    // The entries once made, else null: see makeEntries().
    property var entries: null
    readonly property var menuItem_connectAll: entries ? entries.connectAll : null
    property alias csvOpenDialog: csvOpenDialog
    // The menu's dialogs and windows once made (null until their first opening, see menuWindow()).
    readonly property var dialogSetZeroAngle: zeroAngleOnDemand.dialog
    readonly property var actionRecordWindow: actionRecordOnDemand.dialog
    readonly property var actionSequenceWindow: actionSequenceOnDemand.dialog
    readonly property var actionPlayWindow: actionPlayOnDemand.dialog
    readonly property var dialog_udp: udpOnDemand.dialog
    readonly property var dialog_agentparamset: agentParamsOnDemand.dialog
    readonly property int pageMargin: 12
    readonly property int objectCount: listModel_3dmodel.count
    readonly property string menuImg: "qrc:/imgs/DiyImgs/menu/"
    // How long after connect all the labels re-read the model texts the modules have reported by then.
    property int labelRefreshMs: 2000

    font.pixelSize: 12
    width: 140

    // The entry `menu` shows for its submenu `sub` (untyped: the delegate makes it).
    function entryOf(menu, sub) {
        for (var i = 0; i < menu.count; ++i) {
            var e = menu.itemAt(i)
            if (isEntryOf(e, sub))
                return e
        }
        return null
    }
    function isEntryOf(e, sub) { return e !== null && e.subMenu === sub }
    function icon(file, disabledFile, enabled) { return menuImg + (enabled ? file : disabledFile) }
    function recordAt(i) { return listModel_3dmodel.get(i) }
    function menuAt(i) {
        var loader = repeater_menu.itemAt(i)
        return loader ? loader.item : null
    }
    function forEachOfType(types, f) {
        for (var i = 0; i < listModel_3dmodel.count; ++i) {
            var rec = recordAt(i)
            if (types.indexOf(rec.type) < 0)
                continue
            var menu = menuAt(i)
            if (menu)
                f(menu, rec, i)
        }
    }

    function disconnectAll() {
        forEachOfType(["Joint", "Hand"], function (menu) { menu.disConnDevice() })
    }

    function connectAll() {
        makeEntries()
        var matching = false
        for (var i = 0; i < listModel_3dmodel.count; ++i) {
            if (recordAt(i).isMatch === true)
                matching = true
        }
        if (matching) {
            // Started first: restarting the search window cancels its earlier match.
            if (!controlView.toolWindow("dialogAutoCreta"))
                return
            dialogAutoCreta.startSearch(true)
            menuItem_connectAll.isMatching = true
            return
        }
        connectEveryDevice()
        refreshModelLabels()
    }

    function matchFinished() {
        if (!menuItem_connectAll || !menuItem_connectAll.isMatching)
            return
        menuItem_connectAll.isMatching = false
        updateMatchedRecords(dialogAutoCreta.searchedDevicesMap)
        connectEveryDevice()
        refreshModelLabels()
    }

    function updateMatchedRecords(found) {
        for (var i = 0; i < listModel_3dmodel.count; ++i) {
            var rec = recordAt(i)
            if ((rec.type !== "Joint" && rec.type !== "Hand") || rec.isMatch !== true)
                continue
            var entry = found ? found[rec.appId] : undefined
            if (entry === undefined)
                continue
            var canType = entry.canType !== undefined ? entry.canType : rec.canType
            listModel_3dmodel.setProperty(i, "deviceIndex", canType === 5 ? -1 : entry.deviceIndex)
            listModel_3dmodel.setProperty(i, "canIndex", entry.canIndex)
            listModel_3dmodel.setProperty(i, "canType", canType)
        }
    }

    function connectEveryDevice() {
        for (var i = 0; i < listModel_3dmodel.count; ++i) {
            var rec = recordAt(i)
            var menu = menuAt(i)
            if (!menu)
                continue
            // Each menu picks its own road.
            if (rec.type === "Joint" || rec.type === "Hand")
                menu.connectDevice()
        }
    }

    // Toggling the model row twice makes every label read the model text again, and leaves it as it was.
    function refreshModelLabels() {
        var timer = Qt.createQmlObject("import QtQuick; Timer { repeat: false }", controlMenu)
        timer.interval = labelRefreshMs
        timer.triggered.connect(function () {
            var value = infoSettingModel_checkbox.get(infoSetting.checkSubtype).value
            infoSetting.setCheckboxValue(1, !value)
            infoSetting.setCheckboxValue(1, value)
            timer.destroy()
        })
        timer.start()
    }

    // A joint on the USB EtherCAT master box zeroes the whole box with -1, and the loop ends there;
    // the user is told which joints that leaves unzeroed.
    function zeroAllJoints() {
        var skipped = []
        var stopped = false
        forEachOfType(["Joint"], function (menu, rec) {
            if (stopped) {
                if (!(rec.connectType === 1 && rec.devType === 0))
                    skipped.push(rec.name)
                return
            }
            if (rec.connectType === 1 && rec.devType === 0) {
                menu.setAngleAsZero(-1)
                stopped = true
            } else {
                menu.setAngleAsZero(0)
            }
        })
        if (skipped.length > 0)
            dialog_warning.popUp(qsTr("以下关节未置零：%1").arg(skipped.join(", ")), true, 5000)
        return skipped
    }

    // The recording window's start, stop and record: joints of the chosen groups are freed to be
    // posed by hand; a record takes the joints' angles and the hands' six finger values as each
    // hand reported them on its current link (the 3D model draws finger 6 at 4/9 and in whole
    // degrees, which a played-back action would turn into a different pose).
    function startGroups(groups) {
        forEachOfType(["Joint"], function (menu, rec) {
            if (groups.indexOf(rec.group) >= 0)
                menu.startJoint()
        })
    }
    function stopAllJoints() { forEachOfType(["Joint"], function (menu) { menu.stopJoint() }) }
    // `silentHands` lists the hands of the groups that have not reported on their current link.
    // `window`: the tool window that asks, over which a joint's limit question is shown.
    function poseOf(groups, window) {
        var joints = {}
        var hands = {}
        var silentHands = []
        for (var i = 0; i < listModel_3dmodel.count; ++i) {
            var rec = recordAt(i)
            if (groups.indexOf(rec.group) < 0)
                continue
            if (rec.type === "Joint" && menuAt(i)) {
                var p = menuAt(i).getCurrentAngleAndName(window)
                joints[p.name] = p.angle
            } else if (rec.type === "Hand") {
                var pose = menuAt(i) ? CompositeSys.reportedHandPose(menuAt(i).ctrlId) : ""
                if (pose === "")
                    silentHands.push(rec.name)
                else
                    hands[rec.name] = pose
            }
        }
        return { joints: joints, hands: hands, silentHands: silentHands }
    }
    function recordPose(window, name, groups, fileName) {
        var pose = poseOf(groups, window)
        if (pose.silentHands.length > 0) {
            PromptDialog.openPrompt(mainWindow, qsTr("录制失败！手“%1”尚未上报手指位置，请连接后再录制").arg(pose.silentHands.join("、")), "warning")
            return false
        }
        var ok = fileName !== "" ? CompositeSys.writeAction(name, pose.joints, pose.hands, fileName)
                                 : CompositeSys.writeAction(name, pose.joints, pose.hands)
        if (!ok) {
            // The store's own reason, when it gave one, also stays in the record window.
            var why = CompositeSys.lastActionFileError()
            window.storeError = why
            PromptDialog.openPrompt(mainWindow, why !== "" ? why : qsTr("录制失败！请检查名称是否重复等问题！"), "warning")
        } else if (fileName !== "")
            window.updateActionListModel()
        else
            window.updateFileNamesListModel()
        return ok
    }

    function clearAllAlarms() { forEachOfType(["Joint"], function (menu) { menu.clearAlarm() }) }

    function monitorJoints() {
        if (!controlView.toolWindow("dialogMulChartView"))
            return
        forEachOfType(["Joint"], function (menu) { menu.createWaveChart() })
        dialogMulChartView.opened()
    }

    function placeBeside(win) {
        win.height = Qt.binding(function () { return controlView.height - mmlView.height - pageMargin })
        win.x = Qt.binding(function () { return mainWindow.x + controlView.width - win.width + pageMargin + 60 })
        win.y = Qt.binding(function () { return mainWindow.y + pageMargin + 50 })
    }

    function openVersionCompare() {
        if (!controlView.toolWindow("dialogCompare"))
            return
        dialogCompare.opened()
        placeBeside(dialogCompare)
    }

    function openFrictionTest() {
        controlView.toolWindow("dialogFrictionTest")
        if (!dialogFrictionTest)
            return
        forEachOfType(["Joint"], function (menu, rec) {
            if (menu.getConnectState())
                dialogFrictionTest.addPage(menu.ctrlId, rec.name)
        })
        dialogFrictionTest.opened()
    }

    function pad2(n) { return (n < 10 ? "0" : "") + n }
    function exportFileName(now) {
        return "motor_parameters_" + now.getFullYear() + pad2(now.getMonth() + 1) + pad2(now.getDate()) + "_"
                + pad2(now.getHours()) + pad2(now.getMinutes()) + pad2(now.getSeconds()) + ".csv"
    }

    // Returns the file written, or "" when nothing was. A joint left out is named with the reason.
    function exportAllParameters() {
        var joints = []
        for (var i = 0; i < listModel_3dmodel.count; ++i) {
            var rec = recordAt(i)
            if (rec.type !== "Joint")
                continue
            joints.push(rec.name)
            var id = CompositeSys.getCtrlId(rec.name)
            if (id !== -1)
                CompositeSys.getTreeViewLocalParameter(id, 0)
        }
        var leftOut = CompositeSys.parameterExportLeftOut(joints).join("、")
        if (CompositeSys.parameterExportCount() === 0) {
            dialog_warning.popUp(leftOut === "" ? qsTr("没有可导出的关节参数")
                                                : qsTr("没有可导出的关节参数：%1").arg(leftOut), true, 4000)
            return ""
        }
        var folder = appDir + "/data/motorParameters"
        var path = folder + "/" + exportFileName(new Date())
        var ok = CompositeSys.ensureDirExists(folder) && CompositeSys.outPutAllparameter(path)
        if (!ok)
            dialog_warning.popUp(qsTr("参数导出失败：文件无法写入 %1").arg(path), true, 4000)
        else if (leftOut === "")
            dialog_warning.popUp(qsTr("参数已导出到 %1").arg(path), false, 4000)
        else
            dialog_warning.popUp(qsTr("参数已导出到 %1，未导出：%2").arg(path).arg(leftOut), true, 6000)
        return ok ? path : ""
    }

    function importParameters(url) {
        var result = FileOper.parseCSVFile(FileOper.toLocalFilePath(String(url)))
        if (result.success === true) {
            if (!controlView.toolWindow("dialogAutoSetPara"))
                return false
            dialogAutoSetPara.csvData = result
            dialogAutoSetPara.open()
            return true
        }
        var error = result.error ? result.error : qsTr("未知错误")
        console.log(QmlLog.category, "CSV解析失败:", error)
        dialog_warning.popUp(qsTr("CSV解析失败: %1").arg(error), true, 3000)
        return false
    }

    // The same row in the window-wide list (through the control view) and in the workspace's own list.
    function registerRemoteTarget(name, ip, localip, targetPort, localPort) {
        // The search window accepts a target without effect: one not yet made has nothing to learn.
        if (dialogAutoCreta)
            dialogAutoCreta.addRemoteTarget(name, ip, localip, targetPort, localPort)
        controlView.addGlobalRemoteParam(name, ip, localip, targetPort, localPort)
        var row = { key: name, value: name, ip: ip, localip: localip, targetPort: targetPort, localPort: localPort }
        for (var i = 0; i < remoteTargetListModel.count; ++i) {
            if (remoteTargetListModel.get(i).value === name) {
                remoteTargetListModel.set(i, row)
                return
            }
        }
        remoteTargetListModel.append(row)
    }

    // Each is made on its first opening and kept from then on, so one nobody opens costs nothing
    // at start, not even the loading of its file. The dialogs stand on the item the menu pops up on (the menu is no item); the
    // windows are the menu's own, with no transient parent, so the play window can be lowered
    // below the main window for the action-limit question.
    // The overlay of the window the menu pops up in; the agent dialogs stand on it.
    function overlayItem() { return parent ? parent.Overlay.overlay : null }
    function menuWindow(name) {
        return OnDemand.make({ dialogSetZeroAngle: zeroAngleOnDemand, actionRecordWindow: actionRecordOnDemand,
                               actionSequenceWindow: actionSequenceOnDemand, actionPlayWindow: actionPlayOnDemand,
                               dialog_udp: udpOnDemand, dialog_agentparamset: agentParamsOnDemand }, name, "ControlMenu")
    }

    DialogOnDemand {
        id: zeroAngleOnDemand
        parentItem: controlMenu.parent
        source: Qt.resolvedUrl("../Dialog/DialogWarningRec.qml")
        properties: ({ objectName: "dialogSetZeroAngle", warnLevel: 1,
                       text: Qt.binding(function () { return qsTr("确认对所有关节置零位?") }) })
        onMade: (dialog) => {
            dialog.accept.connect(function () {
                dialog.close()
                controlMenu.zeroAllJoints()
            })
            dialog.cancel.connect(function () { dialog.close() })
        }
    }

    // The platform's dialog: Qt Quick's own file dialog needs a module that is not always there.
    DialogFile {
        id: csvOpenDialog
        title: qsTr("选择CSV文件")
        fileMode: Platform.FileDialog.OpenFile
        nameFilters: [qsTr("CSV 文件 (*.csv)"), qsTr("所有文件 (*)")]
        onAccepted: controlMenu.importParameters(file)
    }

    // The action windows: one each, for the whole workspace.
    DialogOnDemand {
        id: actionRecordOnDemand
        owner: controlMenu
        source: Qt.resolvedUrl("../Dialog/DialogActionRecord.qml")
        properties: ({ objectName: "dialogActionRecord" })
        onMade: (dialog) => {
            dialog.sigStart.connect(controlMenu.startGroups)
            dialog.sigStop.connect(controlMenu.stopAllJoints)
            dialog.sigRecord.connect(function (name, groups, fileName) {
                controlMenu.recordPose(dialog, name, groups, fileName)
            })
        }
    }
    DialogOnDemand {
        id: actionSequenceOnDemand
        owner: controlMenu
        source: Qt.resolvedUrl("../Dialog/DialogActionSequenceEditor.qml")
        properties: ({ objectName: "dialogActionSequenceEditor" })
    }
    DialogOnDemand {
        id: actionPlayOnDemand
        owner: controlMenu
        source: Qt.resolvedUrl("../Dialog/DialogActionPlay.qml")
        properties: ({ objectName: "dialogActionPlay" })
        onMade: (dialog) => dialog.sigStop.connect(controlMenu.stopAllJoints)
    }
    function openRecordWindow() {
        var win = menuWindow("actionRecordWindow")
        if (!win)
            return
        for (var i = 0; i < listModel_3dmodel.count; ++i) {
            var rec = recordAt(i)
            if (rec.type === "Joint" || rec.type === "Hand")
                win.appendGroupListModel(rec.group)
        }
        win.show()
    }

    Connections {
        target: dialogAutoCreta
        function onMatchFinished() { controlMenu.matchFinished() }
        // Stopped or closed before the end: nothing is connected, the entries are free again.
        function onMatchCancelled() {
            if (menuItem_connectAll)
                menuItem_connectAll.isMatching = false
        }
    }

    // The agent's server and client settings, on the overlay of the window the menu pops up in.
    DialogOnDemand {
        id: udpOnDemand
        parentItem: controlMenu.parent
        source: Qt.resolvedUrl("../../dialogs/wifi/DialogUdp.qml")
        properties: ({ objectName: "dialog_udp", width: 420, height: 600 })
        onMade: (dialog) => {
            dialog.parent = Qt.binding(function () { return controlMenu.overlayItem() })
            dialog.sigLocalConnectChange.connect(function (state) { console.log(QmlLog.category, "localConnected", state) })
        }
    }
    DialogOnDemand {
        id: agentParamsOnDemand
        parentItem: controlMenu.parent
        source: Qt.resolvedUrl("../../dialogs/wifi/DialogParaSet.qml")
        properties: ({ objectName: "dialog_agentparamset", width: 640, height: 424 })
        onMade: (dialog) => {
            dialog.parent = Qt.binding(function () { return controlMenu.overlayItem() })
            dialog.sigRemoteNameAdded.connect(controlMenu.registerRemoteTarget)
        }
    }

    // The entries, made on the menu's first opening (makeEntries()): a workspace nobody
    // right-clicks in costs them nothing at start.
    Component {
        id: entriesComponent
        QtObject {
            property alias connectAll: menuItem_connectAll
            property alias menuOperate: menuOperate
            property alias menuHumanoid: menuHumanoid
            property alias menuRemote: menuRemote
            property list<QtObject> items: [
                MenuItemBasic {
                    objectName: "itemSearchAll"
                    text: qsTr("一键搜索")
                    enabled: !menuItem_connectAll.isMatching
                    iconSource: controlMenu.icon("searchAll.png", "searchAllDark.png", enabled)
                    onTriggered: if (controlView.toolWindow("dialogAutoCreta")) dialogAutoCreta.opened()
                },
                MenuItemBasic {
                    id: menuItem_connectAll
                    objectName: "itemConnectAll"
                    property bool isMatching: false
                    text: qsTr("连接所有")
                    enabled: controlMenu.objectCount > 0 && !isMatching
                    iconSource: controlMenu.icon("connectAll.png", "connectAllD.png", enabled)
                    onTriggered: controlMenu.connectAll()
                },
                MenuItemBasic {
                    objectName: "itemDisconnectAll"
                    text: qsTr("断开所有")
                    enabled: controlMenu.objectCount > 0
                    iconSource: controlMenu.icon("disconnectAll.png", "disconnectAllD.png", enabled)
                    onTriggered: controlMenu.disconnectAll()
                },
                MenuBasic {
                    id: menuOperate
                    objectName: "menuOperate"
                    title: qsTr("操控")
                    minimumWidth: 140

                    MenuItemBasic {
                        objectName: "itemClearAlarm"
                        text: qsTr("清除告警")
                        enabled: controlMenu.objectCount > 0
                        iconSource: controlMenu.icon("clearWarn.png", "clearWarnD.png", enabled)
                        onTriggered: controlMenu.clearAllAlarms()
                    }
                    MenuItemBasic {
                        objectName: "itemMonitor"
                        text: qsTr("关节监控")
                        enabled: controlMenu.objectCount > 0
                        iconSource: controlMenu.icon("wave.png", "waveD.png", enabled)
                        onTriggered: controlMenu.monitorJoints()
                    }
                    MenuItemBasic {
                        objectName: "itemDataPlayback"
                        text: qsTr("数据回放")
                        onTriggered: DataViewMng.showDataView()
                    }
                    MenuBasic {
                        id: menuRemote
                        objectName: "menuRemote"
                        title: qsTr("远程连接")
                        minimumWidth: 140

                        MenuItemBasic {
                            objectName: "itemServerSettings"
                            text: qsTr("服务端设置")
                            iconSource: controlMenu.icon("Server.png", "ServerDisable.png", enabled)
                            onTriggered: controlMenu.menuWindow("dialog_udp").open()
                        }
                        MenuItemBasic {
                            objectName: "itemClientSettings"
                            text: qsTr("客户端设置")
                            iconSource: controlMenu.icon("clientSet.png", "clientSetDisable.png", enabled)
                            onTriggered: controlMenu.menuWindow("dialog_agentparamset").open()
                        }
                    }
                },
                MenuBasic {
                    id: menuHumanoid
                    objectName: "menuHumanoid"
                    title: qsTr("人形操作")
                    minimumWidth: 140

                    MenuItemBasic {
                        objectName: "itemZeroAll"
                        text: qsTr("设置零位")
                        enabled: controlMenu.objectCount > 0
                        iconSource: controlMenu.icon("zeroPosition.png", "zeroPositionD.png", enabled)
                        onTriggered: controlMenu.menuWindow("dialogSetZeroAngle").open()
                    }
                    MenuBasic {
                        id: menuActions
                        objectName: "menuActions"
                        title: qsTr("动作任务")
                        minimumWidth: 140

                        MenuItemBasic {
                            objectName: "itemActionRecord"
                            text: qsTr("动作录制")
                            enabled: controlMenu.objectCount > 0
                            iconSource: controlMenu.icon("play.png", "playD.png", enabled)
                            onTriggered: controlMenu.openRecordWindow()
                        }
                        MenuItemBasic {
                            objectName: "itemActionSequence"
                            text: qsTr("动作组合")
                            enabled: controlMenu.objectCount > 0
                            iconSource: controlMenu.icon("play.png", "playD.png", enabled)
                            onTriggered: controlMenu.menuWindow("actionSequenceWindow").show()
                        }
                        MenuItemBasic {
                            objectName: "itemActionPlay"
                            text: qsTr("动作播放")
                            enabled: controlMenu.objectCount > 0
                            iconSource: controlMenu.icon("play.png", "playD.png", enabled)
                            onTriggered: controlMenu.menuWindow("actionPlayWindow").opened()
                        }
                    }
                    MenuItemBasic {
                        objectName: "itemVersionCheck"
                        text: qsTr("版本一致性校验")
                        enabled: controlMenu.objectCount > 0
                        iconSource: controlMenu.icon("versionCompare.png", "versionCompareDisable.png", enabled)
                        onTriggered: controlMenu.openVersionCompare()
                    }
                    MenuItemBasic {
                        objectName: "itemFriction"
                        text: qsTr("静摩擦力测试")
                        enabled: controlMenu.objectCount > 0
                        iconSource: controlMenu.icon("motorPara.png", "motorParaD.png", enabled)
                        onTriggered: controlMenu.openFrictionTest()
                    }
                    MenuItemBasic {
                        objectName: "itemExportParameters"
                        text: qsTr("一键导出参数")
                        onTriggered: controlMenu.exportAllParameters()
                    }
                    MenuItemBasic {
                        objectName: "itemImportParameters"
                        text: qsTr("一键配置参数")
                        onTriggered: csvOpenDialog.openIn(FileOper.dataFolder() + "/motorParameters")
                    }
                },
                MenuBasic {
                    id: menuModel
                    objectName: "menuModel"
                    title: qsTr("模型")
                    minimumWidth: 140

                    MenuItemBasic {
                        objectName: "itemSaveAs"
                        text: qsTr("另存为")
                        enabled: controlMenu.objectCount > 0
                        iconSource: controlMenu.icon("save.png", "saveD.png", enabled)
                        onTriggered: item_SaveLoad.saveDialogOpen()
                    }
                    MenuItemBasic {
                        objectName: "itemLoad"
                        text: qsTr("载入")
                        iconSource: controlMenu.menuImg + "load.png"
                        onTriggered: item_SaveLoad.loadDialogOpen()
                    }
                    MenuItemBasic {
                        objectName: "itemSimulation"
                        text: qsTr("仿真")
                        onTriggered: mujocoSimLoad.openIn(FileOper.modelFolder())
                    }
                    MenuItemBasic {
                        objectName: "itemGroups"
                        text: qsTr("分组管理")
                        onTriggered: pannel_group.visible = !pannel_group.visible
                    }
                }
            ]
        }
    }

    onAboutToShow: makeEntries()

    // Makes the entries once, in their order, and gives the submenus' entries their icons; code
    // that reaches an entry before the menu was ever opened calls it first.
    function makeEntries() {
        if (entries)
            return entries
        var made = entriesComponent.createObject(controlMenu)
        for (var i = 0; i < made.items.length; ++i) {
            var e = made.items[i]
            if (e.addMenu !== undefined)
                addMenu(e)
            else
                addItem(e)
        }
        entries = made
        // Laid out now, as entries made with the menu are: the opening menu has its height and
        // its entries their places.
        contentItem.forceLayout()
        var sets = [[controlMenu, made.menuOperate, "operate.png"], [controlMenu, made.menuHumanoid, "operate.png"],
                    [made.menuOperate, made.menuRemote, "remoteConnect.png"]]
        for (var k = 0; k < sets.length; ++k) {
            var entry = entryOf(sets[k][0], sets[k][1])
            if (entry)
                entry.iconSource = menuImg + sets[k][2]
        }
        return entries
    }
}
