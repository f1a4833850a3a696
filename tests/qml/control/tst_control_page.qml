import QtQuick
import QtTest
import MotorTypeHelper 1.0
import "ControlSupport.js" as S
import "../workspace/WorkspaceSupport.js" as W
import "../workspace"
import "qrc:/qml/js/ModelFields.js" as ModelFields

// The control mode through the real workspace page: its control view, the joint, hand and scene
// menus it loads, and the windows it hosts, against simulated joint modules on the ControlCAN bus
// and a simulated hand on a pty. Connect all, the hand's fingers on the 3D model, the parameter
// export with the CAN ids of the scene, the simulator launch, and every tool window of the three
// menus opened once from its entry.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: hostComponent; WorkspaceHost {} }

    TestCase {
        name: "ControlPage"
        when: windowShown

        property var host: null
        property var page: null
        property var control: null
        property var sceneMenu: null
        // The windows the control view shares between all objects, made on their first opening.
        readonly property var sharedWindows: ["dialogMotion", "dialogMulChartView", "dialogFrictionTest", "dialogCompare",
                                              "dialogAutoSetPara", "dialogCommu", "dialogFirmwareDl", "dialogStLinkProg",
                                              "dialogFirmwareEncrypt", "dialogAutoCreta"]
        // The scene menu's own dialogs, made the same way.
        readonly property var sceneMenuWindows: ["dialog_udp", "dialog_agentparamset", "dialogSetZeroAngle"]

        function init() {
            SimJoints.reset()
            ControlProbe.setHandAnswering(true)
            host = createTemporaryObject(hostComponent, root)
            page = host.page
            control = findChild(page, "controlView")
            sceneMenu = control.operateMenu_blank
            sceneMenu.labelRefreshMs = 50
            ControlProbe.useSceneOf(host)
        }
        function cleanup() {
            page.listModel_3dmodel.clear()
            wait(0)
        }

        // A record as the palette makes it, placed in the scene; gives its menu.
        function place(type, fields) {
            var given = { addMethod: "read", type: type, subtype: type === "Hand" ? "HandRight" : "KPL-WJ50-60" }
            for (var k in fields)
                given[k] = fields[k]
            W.place(page, findChild(page, "item_SaveLoad"), ModelFields.completeRow(type, given), "originnode",
                    [page.listModel_3dmodel.count * 300, 0, 0, 0, 0, 0])
            var index = page.listModel_3dmodel.count - 1
            tryVerify(function () { return control.menuAt(index) !== null }, 3000, "the object's menu loads")
            var menu = control.menuAt(index)
            if (type === "Hand")
                menu.linkWaitMs = 2000
            return menu
        }
        function canJoint(name, appId) {
            return place("Joint", { name: name, appId: appId, canType: 0, deviceIndex: 0, canIndex: 0, baudRate: 1000 })
        }
        function hand(name) {
            return place("Hand", { name: name, rs485PortName: ControlProbe.handPort })
        }
        function labelOf(menu) {
            var name = CompositeSys.getName(menu.ctrlId)
            for (var i = 0; i < page.listModel_3dmodel.count; ++i) {
                if (page.listModel_3dmodel.get(i).name === name)
                    return control.repeaterIndicator.itemAt(i)
            }
            return null
        }

        function test_connect_all_fingers_export_and_simulator() {
            var j3 = canJoint("Shoulder", 3)
            var j4 = canJoint("Elbow", 4)
            var h = hand("Hand0")
            S.entry(sceneMenu, "itemConnectAll").triggered()
            verify(j3.isConnected && j4.isConnected, "the joints connect at once")
            tryVerify(function () { return h.isConnected }, 5000, "the hand once it answered")
            ;[j3, j4, h].forEach(function (m) { tryCompare(labelOf(m), "labelColor", host.theme.linkGoodTextColor, 5000) })

            // The real hand's fingers move: the 3D hand follows its reports.
            var handObj = page.originPoint.get3dModelObj(2)
            ControlProbe.moveHandFinger(4, 60)
            ControlProbe.moveHandFinger(6, 45)
            tryCompare(handObj, "indexPos", 60, 5000)
            tryCompare(handObj, "thumbupPos", 20, 5000)

            // Zero all, confirmed: each module gets the offset that makes its position zero (the
            // loop position it stands at), saved. [joint, module, loop position, old offset]
            ;[[j3, 3, 8192, 4096], [j4, 4, -4096, -2048]].forEach(function (p) {
                SimJoints.placeAt(p[1], p[2])
                verify(SimJoints.writeParam(p[1], MotorTypeHelper.GET_POSITION_OFFSET, p[3]))
                CompositeSys.getParameter(p[0].ctrlId, [MotorTypeHelper.GET_POSITION_OFFSET, MotorTypeHelper.GET_CURRENT_POSITION])
                tryVerify(function () {
                    CompositeSys.getParameter(p[0].ctrlId, [MotorTypeHelper.GET_POSITION_OFFSET, MotorTypeHelper.GET_CURRENT_POSITION])
                    return CompositeSys.getLocalPara(p[0].ctrlId, MotorTypeHelper.GET_POSITION_OFFSET) === p[3]
                           && CompositeSys.getLocalPara(p[0].ctrlId, MotorTypeHelper.GET_CURRENT_POSITION) === p[2] - p[3]
                }, 5000, "the facade has the offset and position of module " + p[1])
            })
            S.entry(sceneMenu, "itemZeroAll").triggered()
            verify(sceneMenu.dialogSetZeroAngle.visible, "asked first")
            sceneMenu.dialogSetZeroAngle.accept()
            tryVerify(function () { return SimJoints.savedParam(3, MotorTypeHelper.GET_POSITION_OFFSET) === 8192
                                           && SimJoints.savedParam(4, MotorTypeHelper.GET_POSITION_OFFSET) === -4096 },
                      5000, "both modules zeroed and saved")

            // The export names each joint with the CAN id of its record in the scene.
            ;[[j3, 3], [j4, 4]].forEach(function (p) {
                compare(CompositeSys.getTreeViewParameter(p[0].ctrlId, 0), 0)
                var kp = SimJoints.param(p[1], MotorTypeHelper.GET_POSITION_KP)
                tryVerify(function () { return CompositeSys.getLocalPara(p[0].ctrlId, MotorTypeHelper.GET_POSITION_KP) === kp },
                          8000, "the parameters of module " + p[1] + " have arrived")
            })
            wait(200)
            var folder = appDir + "/data/motorParameters"
            var before = ControlProbe.files(folder)
            S.entry(sceneMenu, "itemExportParameters").triggered()
            var written = ControlProbe.files(folder).filter(function (f) { return before.indexOf(f) < 0 })
            compare(written.length, 1, "one new file")
            var lines = ControlProbe.readFile(folder + "/" + written[0]).split(/\r?\n/)
            verify(lines[0].indexOf("关节名,CANID,位置环比例") === 0, lines[0])
            ;[["Shoulder", 3], ["Elbow", 4]].forEach(function (p) {
                var row = lines.filter(function (l) { return l.indexOf(p[0] + ",") === 0 })[0]
                verify(row !== undefined, "a row for " + p[0])
                var cells = row.split(",")
                compare(cells[1], String(p[1]), "the CAN id from the scene")
                compare(cells[2], String(SimJoints.param(p[1], MotorTypeHelper.GET_POSITION_KP)), "KP as the module holds it")
            })

            // "一键配置参数" with that file: the chooser opens where the export wrote it, and the
            // parameter dialog opens with its two joints.
            S.entry(sceneMenu, "itemImportParameters").triggered()
            tryVerify(function () { return sceneMenu.csvOpenDialog.visible }, 3000, "the file chooser opens")
            compare(FileOper.toLocalFilePath(String(sceneMenu.csvOpenDialog.folder)), folder)
            sceneMenu.csvOpenDialog.close()
            sceneMenu.csvOpenDialog.file = "file://" + folder + "/" + written[0]
            sceneMenu.csvOpenDialog.accepted()
            tryVerify(function () { return control.dialogAutoSetPara.visible }, 3000)
            compare(control.dialogAutoSetPara.csvData.rows.length, 2)
            control.dialogAutoSetPara.close()

            // "仿真": the chosen model goes to the simulator as one argument.
            var program = appDir + "/external_programs/MUJOCO/basic.exe"
            verify(ControlProbe.writeStandIn(program))
            ControlProbe.removeFile(appDir + "/external_programs/MUJOCO/args.txt")
            S.entry(sceneMenu, "itemSimulation").triggered()
            tryVerify(function () { return control.mujocoSimLoad.visible }, 3000, "the model chooser opens")
            compare(FileOper.toLocalFilePath(String(control.mujocoSimLoad.folder)), FileOper.modelFolder(), "in the model folder")
            control.mujocoSimLoad.close()
            var model = appDir + "/model/two words.xml"
            control.mujocoSimLoad.file = "file://" + model
            control.mujocoSimLoad.accepted()
            tryVerify(function () { return ControlProbe.readFile(appDir + "/external_programs/MUJOCO/args.txt") !== "" }, 5000)
            compare(ControlProbe.readFile(appDir + "/external_programs/MUJOCO/args.txt"), "1\n" + model + "\n")

            S.entry(sceneMenu, "itemDisconnectAll").triggered()
            verify(!j3.isConnected && !j4.isConnected && !h.isConnected)
        }

        function test_a_stopped_match_leaves_connect_all_usable() {
            var j3 = place("Joint", { name: "J3", appId: 3, canType: 4, isMatch: true })
            S.entry(sceneMenu, "itemConnectAll").triggered()
            verify(sceneMenu.menuItem_connectAll.isMatching)
            control.dialogAutoCreta.stopSearch()
            verify(!sceneMenu.menuItem_connectAll.isMatching, "the stop ends the matching")
            verify(S.entry(sceneMenu, "itemConnectAll").enabled)
            verify(S.entry(sceneMenu, "itemSearchAll").enabled)
            tryVerify(function () { return !CompositeSys.autoSearchBusy }, 30000)
            verify(!j3.isConnected, "nothing connected after the stop")
            // The next "连接所有" matches and connects.
            S.entry(sceneMenu, "itemConnectAll").triggered()
            tryVerify(function () { return !sceneMenu.menuItem_connectAll.isMatching }, 60000, "the match ends")
            tryVerify(function () { return j3.isConnected }, 5000)
            compare(page.listModel_3dmodel.get(0).deviceIndex, 0)
        }

        // The three menus over the control view, with their submenus open, in both themes, for a look.
        function test_zz_screenshots() {
            var j3 = canJoint("Shoulder", 3)
            var j4 = canJoint("Elbow", 4)
            var h = hand("Hand0")
            compare(j3.connectDevice(), 0)
            tryCompare(labelOf(j3), "labelColor", host.theme.linkGoodTextColor, 5000)
            // Menu, the submenu entry to open (or none) and where the menu pops up.
            var shots = [["joint_debug", j3.ensureOperateMenu(), "menuDebug", 560, 160],
                         ["joint_firmware", j4.ensureOperateMenu(), "menuFirmware", 560, 160],
                         ["hand", h.ensureOperateMenu(), "", 560, 160],
                         ["scene_humanoid", sceneMenu, "menuHumanoid", 420, 120],
                         ["scene_remote", sceneMenu, "menuRemote", 420, 120]]
            var themes = [["dark", 0], ["light", 1]]
            for (var t = 0; t < themes.length; ++t) {
                host.theme.currentTheme = themes[t][1]
                for (var i = 0; i < shots.length; ++i) {
                    var m = shots[i][1]
                    m.popup(control, shots[i][3], shots[i][4])
                    tryVerify(function () { return m.opened }, 2000)
                    // Entries made at a first opening take their places at the menu's first frame.
                    waitForRendering(page)
                    if (shots[i][2] === "menuRemote")
                        mouseClick(S.entry(m, "menuOperate"))
                    if (shots[i][2] !== "") {
                        var sub = S.entry(m, shots[i][2])
                        mouseClick(sub)
                        tryVerify(function () { return sub.subMenu.opened }, 2000)
                    }
                    wait(300)
                    waitForRendering(page)
                    verify(ControlProbe.grab(page, "ctl_" + shots[i][0] + "_" + themes[t][0] + ".png"))
                    m.dismiss()
                    tryVerify(function () { return !m.visible }, 2000)
                }
                wait(200)
                waitForRendering(page)
                verify(ControlProbe.grab(page, "ctl_view_" + themes[t][0] + ".png"))
            }
            host.theme.currentTheme = 0
        }

        // The shared windows, each made and opened for a joint, in both themes, for a look.
        function test_zz_shared_window_screenshots() {
            var joint = canJoint("Shoulder", 3)
            compare(joint.connectDevice(), 0)
            var themes = [["dark", 0], ["light", 1]]
            for (var t = 0; t < themes.length; ++t) {
                host.theme.currentTheme = themes[t][1]
                for (var i = 0; i < sharedWindows.length; ++i) {
                    var name = sharedWindows[i]
                    var win = control.toolWindow(name)
                    verify(win !== null, name)
                    // A tool window is a window of its own that its opener signals; a dialog opens on the page.
                    var ownWindow = typeof win.sigDelete === "function"
                    if (name === "dialogMotion")
                        joint.openMotionWindow()
                    else if (name === "dialogMulChartView")
                        joint.createWaveChart()
                    if (ownWindow && name !== "dialogMotion")
                        win.opened()
                    else if (!ownWindow)
                        win.open()
                    tryVerify(function () { return win.visible }, 3000, name + " shows")
                    wait(300)
                    var shot = ownWindow ? win.contentItem : page
                    waitForRendering(shot)
                    verify(ControlProbe.grab(shot, "win_" + name + "_" + themes[t][0] + ".png"))
                    if (ownWindow)
                        win.finishClose()
                    else
                        win.close()
                    tryVerify(function () { return !win.visible }, 3000)
                }
            }
            host.theme.currentTheme = 0
        }

        // Every tool window behind the three menus, from its entry through the real control view.
        // `win`: a window of that type showing the object's controller; `shown`: the control view's
        // (or the scene menu's) object that must become visible.
        function test_every_tool_window_opens_from_its_entry_data() {
            return [
                { tag: "joint 波形展示", menu: "joint", entry: "itemWave", win: "WinChartViews" },
                { tag: "joint 电机参数设置", menu: "joint", entry: "itemMotorParameter", win: "WinParameter" },
                { tag: "joint 工作模式", menu: "joint", entry: "itemWorkMode", win: "WinWorkMode" },
                { tag: "joint 设置关节运动参数", menu: "joint", entry: "itemMotion", shown: "dialogMotion" },
                { tag: "joint DEV3编码器标定", menu: "joint", entry: "itemDev3Calib", win: "WinDev3EncoderCalib" },
                { tag: "joint 力位混合测试", menu: "joint", entry: "itemPtTest", win: "PTMode" },
                { tag: "joint 分段式PID", menu: "joint", entry: "itemPiecewisePid", win: "WinPiecewisePid" },
                { tag: "joint 版本一致性校验", menu: "joint", entry: "itemVersionCompare", win: "PannelVersionCompare" },
                { tag: "joint 响应时间测试", menu: "joint", entry: "itemResponseTime", win: "WinResponseTimeAnalysis" },
                { tag: "joint 电角度对齐", menu: "joint", entry: "itemElectricalAngle", win: "WinElectricalAngleAlignment" },
                { tag: "joint 质量检测自动化", menu: "joint", entry: "itemQualityTest", win: "WinAutoQualityTest" },
                { tag: "joint 固件在线升级", menu: "joint", entry: "itemFirmwareDownload", shown: "dialogFirmwareDl" },
                { tag: "joint 设置通信参数", menu: "joint", offline: true, entry: "itemCommuSettings", shown: "dialogCommu" },
                { tag: "joint 固件STLink烧录", menu: "joint", offline: true, entry: "itemStLink", shown: "dialogStLinkProg" },
                { tag: "joint 固件文件加密", menu: "joint", offline: true, entry: "itemFirmwareEncrypt", shown: "dialogFirmwareEncrypt" },
                { tag: "hand 设置通信参数", menu: "hand", offline: true, entry: "itemCommuSettings", shown: "settingsDialog" },
                { tag: "scene 一键搜索", menu: "scene", entry: "itemSearchAll", shown: "dialogAutoCreta" },
                { tag: "scene 关节监控", menu: "scene", entry: "itemMonitor", shown: "dialogMulChartView" },
                { tag: "scene 数据回放", menu: "scene", entry: "itemDataPlayback", dataView: true },
                { tag: "scene 服务端设置", menu: "scene", entry: "itemServerSettings", shown: "dialog_udp" },
                { tag: "scene 客户端设置", menu: "scene", entry: "itemClientSettings", shown: "dialog_agentparamset" },
                { tag: "scene 设置零位", menu: "scene", entry: "itemZeroAll", shown: "dialogSetZeroAngle" },
                { tag: "scene 版本一致性校验", menu: "scene", entry: "itemVersionCheck", shown: "dialogCompare" },
                { tag: "scene 静摩擦力测试", menu: "scene", entry: "itemFriction", shown: "dialogFrictionTest" },
                { tag: "scene 一键配置参数", menu: "scene", entry: "itemImportParameters", shown: "csvOpenDialog" },
                { tag: "scene 分组管理", menu: "scene", entry: "itemGroups", shown: "pannel_group" }
            ]
        }
        function test_every_tool_window_opens_from_its_entry(data) {
            var joint = canJoint("Joint0", 3)
            var h = hand("Hand0")
            if (!data.offline) {
                compare(joint.connectDevice(), 0)
                verify(joint.isConnected)
            }
            var owner = { joint: joint, hand: h, scene: sceneMenu }[data.menu]
            var entries = data.menu === "scene" ? sceneMenu : owner.ensureOperateMenu()
            var e = S.entry(entries, data.entry)
            verify(e !== null, data.entry)
            verify(e.enabled, "the entry can be chosen")
            var before = ControlProbe.dataViewShown()
            var holder = sharedWindows.indexOf(data.shown) >= 0 ? control
                       : sceneMenuWindows.indexOf(data.shown) >= 0 ? sceneMenu : null
            var shared = holder !== null
            if (shared)
                compare(holder[data.shown], null, data.shown + " is not made before its first opening")
            e.triggered()
            if (data.win) {
                tryVerify(function () { return S.windowsOf(ControlProbe, data.win, joint.ctrlId).length === 1 }, 3000,
                          data.win + " of the joint")
            } else if (data.dataView) {
                verify(ControlProbe.dataViewShown(), "the recorded-data viewer")
            } else {
                var target = data.menu === "hand" ? h[data.shown]
                           : (control[data.shown] !== undefined ? control[data.shown] : sceneMenu[data.shown])
                verify(target !== undefined && target !== null, data.shown)
                tryVerify(function () { return target.visible }, 3000, data.shown + " shows")
                if (data.shown === "dialogFirmwareDl")
                    compare(target.ctrlId, joint.ctrlId, "the upgrade is for this joint")
                if (data.shown === "dialogCommu")
                    compare(target.name, "Joint0", "the dialog edits this joint's record")
                if (data.shown === "dialogFrictionTest")
                    compare(target.listModel.count, 1, "a page for the connected joint")
                if (data.shown === "dialogMulChartView")
                    compare(target.listModel.count, 1, "a page for the joint")
                if (typeof target.close === "function")
                    target.close()
                else
                    target.visible = false
                if (shared) {
                    tryVerify(function () { return !target.visible }, 3000)
                    e.triggered()
                    compare(holder[data.shown], target, data.shown + " is made once and opened again")
                    tryVerify(function () { return target.visible }, 3000, data.shown + " shows again")
                    if (typeof target.close === "function")
                        target.close()
                }
            }
        }
    }
}
