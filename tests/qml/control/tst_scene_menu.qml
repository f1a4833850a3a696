import QtQuick
import QtTest
import MotorTypeHelper 1.0
import "ControlSupport.js" as S
import "../support/WindowChecks.js" as Checks

// The control mode's menu on empty space: what an empty and a filled workspace offer, connect and
// disconnect all (with and without matching), zero of all joints, parameter export and import,
// remote targets, and the windows it fills and opens.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: hostComponent; MenuHost {} }

    TestCase {
        id: testCase
        name: "SceneMenu"
        when: windowShown

        property var host: null
        property var menu: null

        function init() {
            SimJoints.reset()
            host = createTemporaryObject(hostComponent, root)
            menu = host.sceneMenu
            menu.labelRefreshMs = 50
        }
        function cleanup() {
            host.list.clear()
            wait(0)
        }
        function joint(name, given) {
            var g = { name: name, appId: 3, canType: 4, deviceIndex: 0, canIndex: 0, baudRate: 1000 }
            for (var k in given)
                g[k] = given[k]
            return host.add("Joint", g)
        }

        readonly property var entries: ["itemSearchAll", "itemConnectAll", "itemDisconnectAll", "menuOperate",
                                        "itemClearAlarm", "itemMonitor", "itemDataPlayback", "menuRemote",
                                        "itemServerSettings", "itemClientSettings", "menuHumanoid", "itemZeroAll",
                                        "menuActions", "itemActionRecord", "itemActionSequence", "itemActionPlay",
                                        "itemVersionCheck", "itemFriction", "itemExportParameters",
                                        "itemImportParameters", "menuModel", "itemSaveAs", "itemLoad",
                                        "itemSimulation", "itemGroups"]
        readonly property var always: ["itemSearchAll", "menuOperate", "itemDataPlayback", "menuRemote",
                                       "itemServerSettings", "itemClientSettings", "menuHumanoid", "menuActions",
                                       "itemExportParameters", "itemImportParameters", "menuModel", "itemLoad",
                                       "itemSimulation", "itemGroups"]

        function test_entries_follow_the_workspace_data() {
            return [
                { tag: "empty", joints: 0, matching: false, enabled: always },
                { tag: "one joint", joints: 1, matching: false, enabled: entries },
                { tag: "matching runs", joints: 1, matching: true,
                  enabled: entries.filter(function (e) { return e !== "itemSearchAll" && e !== "itemConnectAll" }) }
            ]
        }
        function test_entries_follow_the_workspace(data) {
            if (data.joints > 0)
                joint("Joint0", {})
            menu.makeEntries()
            menu.menuItem_connectAll.isMatching = data.matching
            entries.forEach(function (name) {
                var e = S.entry(menu, name)
                verify(e !== null, name + " exists")
                compare(e.enabled, data.enabled.indexOf(name) >= 0, name)
            })
        }

        // Made on the first opening, in their order, with the submenus' icons; kept from then on.
        function test_entries_are_made_when_the_menu_first_opens() {
            compare(menu.count, 0, "no entries before the first opening")
            verify(menu.menuItem_connectAll === null)
            menu.popup()
            tryCompare(menu, "opened", true)
            var names = []
            for (var i = 0; i < menu.count; ++i)
                names.push(menu.itemAt(i).subMenu ? menu.itemAt(i).subMenu.objectName : menu.itemAt(i).objectName)
            compare(names, ["itemSearchAll", "itemConnectAll", "itemDisconnectAll", "menuOperate", "menuHumanoid",
                            "menuModel"])
            verify(menu.height >= 6 * 30, "the open menu is as high as its entries")
            compare(menu.itemAt(3).iconSource, "qrc:/imgs/DiyImgs/menu/operate.png")
            compare(S.entry(menu, "menuRemote").iconSource, "qrc:/imgs/DiyImgs/menu/remoteConnect.png")
            compare(menu.menuItem_connectAll, menu.itemAt(1))
            // A user's pointer opens a submenu of the new entries once the menu is drawn.
            waitForRendering(host)
            var operate = menu.itemAt(3)
            mouseMove(operate, operate.width / 2, operate.height / 2)
            tryCompare(operate.subMenu, "opened", true)
            var first = menu.itemAt(0)
            menu.close()
            tryCompare(menu, "visible", false)
            menu.popup()
            tryCompare(menu, "opened", true)
            compare(menu.count, 6)
            compare(menu.itemAt(0), first, "made once")
            menu.close()
            tryCompare(menu, "visible", false)
        }

        // The luminance contrast of two colours (1 for the same, 21 for black on white).
        function contrast(a, b) {
            var lum = function (c) {
                var f = function (v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
                return 0.2126 * f(c.r) + 0.7152 * f(c.g) + 0.0722 * f(c.b)
            }
            var la = lum(a), lb = lum(b)
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
        }
        // Each enabled entry's icon, as drawn on the open menu, stands out from the menu's
        // background in both themes: its strokes reach at least 4.5 : 1 against it.
        function test_icons_read_in_both_themes_data() {
            return [ { tag: "dark", theme: 0 }, { tag: "light", theme: 1 } ]
        }
        function test_icons_read_in_both_themes(data) {
            joint("Joint0", {})
            var gConfig = host.theme
            gConfig.currentTheme = data.theme
            try {
                menu.popup()
                tryCompare(menu, "opened", true)
                waitForRendering(host)
                // The window as drawn (an item's own grab is cut at its place in its parent).
                var shot = grabImage(root)
                var checked = 0
                for (var i = 0; i < menu.count; ++i) {
                    var e = menu.itemAt(i)
                    if (!e.enabled)
                        continue
                    var icon = findChild(e, "menuItemIcon")
                    tryCompare(icon, "status", Image.Ready)
                    var at = icon.mapToItem(root, 0, 0)
                    var back = gConfig.menuBackgroundColor
                    var best = 1
                    for (var y = 0; y < icon.height; ++y) {
                        for (var x = 0; x < icon.width; ++x)
                            best = Math.max(best, contrast(shot.pixel(Math.round(at.x) + x, Math.round(at.y) + y), back))
                    }
                    verify(best >= 4.5, (e.text || e.objectName) + ": its icon reaches " + best.toFixed(2) + " : 1")
                    ++checked
                }
                verify(checked >= 3, checked + " icons checked")
                menu.close()
                tryCompare(menu, "visible", false)
            } finally {
                gConfig.currentTheme = 0
            }
        }

        function test_entries_open_what_they_name() {
            joint("Joint0", {})
            S.entry(menu, "itemSimulation").triggered()
            compare(host.simLoad.opens, 1)
            // The agent dialogs are the menu's own, made on their first opening.
            var dialogs = [["itemServerSettings", "dialog_udp"], ["itemClientSettings", "dialog_agentparamset"]]
            dialogs.forEach(function (o) {
                S.entry(menu, o[0]).triggered()
                var dialog = menu[o[1]]
                verify(dialog !== null, o[1])
                tryVerify(function () { return dialog.visible }, 2000, o[0])
                dialog.close()
            })
            S.entry(menu, "itemSearchAll").triggered()
            compare(host.autoCreate.opens, 1)
            S.entry(menu, "itemSaveAs").triggered()
            S.entry(menu, "itemLoad").triggered()
            compare([host.saveLoad.saves, host.saveLoad.loads], [1, 1])
            S.entry(menu, "itemGroups").triggered()
            verify(host.groups.visible)
            S.entry(menu, "itemGroups").triggered()
            verify(!host.groups.visible, "toggles the group panel")
            S.entry(menu, "itemZeroAll").triggered()
            verify(menu.dialogSetZeroAngle.visible, "zero of all joints asks first")
            // The workspace shows through the question's dim, as drawn.
            tryVerify(function () { return menu.dialogSetZeroAngle.opened })
            compare(Checks.dimFindings(root.Window.window), [])
            var behind = ControlProbe.colourAt(root, 4, 4)
            verify(!Qt.colorEqual(behind, "black"), "behind the dim: " + behind)
            menu.dialogSetZeroAngle.cancel()
        }

        function test_connect_and_disconnect_all() {
            var a = joint("Joint0", { appId: 3 })
            var odd = joint("Joint1", { appId: 4, connectType: 7 })
            var b = joint("Joint2", { appId: 5 })
            host.add("Link", { name: "Link0", subtype: "LinkModel" })
            S.entry(menu, "itemConnectAll").triggered()
            verify(a.isConnected && b.isConnected, "every joint on its own menu")
            verify(!odd.isConnected, "an unknown connection type is skipped, the loop goes on")
            compare(host.autoCreate.searches, 0, "no record is marked for matching")
            tryCompare(host.labelSettings, "writes", [[1, false], [1, true]], 2000,
                       "the model row toggled twice, ending as it was")
            S.entry(menu, "itemDisconnectAll").triggered()
            verify(!a.isConnected && !b.isConnected)
            compare(CompositeSys.getName(a.ctrlId), "Joint0", "fresh controllers")
        }

        function test_connect_all_with_matching_waits_for_the_search() {
            var a = joint("Joint0", { appId: 3, isMatch: true, deviceIndex: 4, canIndex: 1 })
            var b = joint("Joint1", { appId: 12, isMatch: true, deviceIndex: 2 })
            S.entry(menu, "itemConnectAll").triggered()
            compare(host.autoCreate.searches, 1)
            verify(menu.menuItem_connectAll.isMatching)
            verify(!a.isConnected, "nothing connects before the search is done")
            host.autoCreate.searchedDevicesMap = { 3: { deviceIndex: 0, canIndex: 0 }, 12: { deviceIndex: 3, canIndex: 1, canType: 5 } }
            host.autoCreate.matchFinished()
            verify(!menu.menuItem_connectAll.isMatching)
            var r0 = host.list.get(0), r1 = host.list.get(1)
            compare([r0.deviceIndex, r0.canIndex, r0.canType], [0, 0, 4], "the found adapter position")
            compare([r1.deviceIndex, r1.canIndex, r1.canType], [-1, 1, 5], "a PCAN match has no device index")
            verify(a.isConnected, "connected where the search found it")
            host.autoCreate.matchFinished()
            compare(host.list.get(0).deviceIndex, 0, "a second finish is ignored")
        }

        function test_a_cancelled_match_frees_the_entries_and_connects_nothing() {
            var a = joint("Joint0", { appId: 3, isMatch: true })
            S.entry(menu, "itemConnectAll").triggered()
            verify(!S.entry(menu, "itemConnectAll").enabled && !S.entry(menu, "itemSearchAll").enabled)
            host.autoCreate.matchCancelled()
            verify(!menu.menuItem_connectAll.isMatching)
            verify(S.entry(menu, "itemConnectAll").enabled && S.entry(menu, "itemSearchAll").enabled)
            verify(!a.isConnected)
            host.autoCreate.matchFinished()
            verify(!a.isConnected, "a late finish after the cancel connects nothing")
        }

        function test_zero_all_on_the_usb_master_box_tells_what_is_left_data() {
            return [
                { tag: "box first", rows: [[1, 0], [0, 0], [1, 0]], checks: 1, skipped: ["Joint1"] },
                { tag: "can only", rows: [[0, 0], [0, 0]], checks: 0, skipped: [] },
                { tag: "pcie card", rows: [[1, 1], [0, 0]], checks: 1, skipped: [] }
            ]
        }
        function test_zero_all_on_the_usb_master_box_tells_what_is_left(data) {
            for (var i = 0; i < data.rows.length; ++i)
                joint("Joint" + i, { connectType: data.rows[i][0], devType: data.rows[i][1], appId: 3 + i })
            // The CAN joint at index 1 (module 4): a zero writes offset + position and saves it.
            var can = host.menuAt(1)
            compare(can.connectDevice(), 0)
            // It stands at 8192 of its loop and reports 8192 - 4096.
            SimJoints.placeAt(4, 8192)
            verify(SimJoints.writeParam(4, MotorTypeHelper.GET_POSITION_OFFSET, 4096))
            CompositeSys.getParameter(can.ctrlId, [MotorTypeHelper.GET_POSITION_OFFSET, MotorTypeHelper.GET_CURRENT_POSITION])
            tryVerify(function () {
                CompositeSys.getParameter(can.ctrlId, [MotorTypeHelper.GET_POSITION_OFFSET, MotorTypeHelper.GET_CURRENT_POSITION])
                return CompositeSys.getLocalPara(can.ctrlId, MotorTypeHelper.GET_POSITION_OFFSET) === 4096
                                           && CompositeSys.getLocalPara(can.ctrlId, MotorTypeHelper.GET_CURRENT_POSITION) === 4096 }, 5000)
            compare(menu.zeroAllJoints(), data.skipped)
            compare(host.view.zeroChecks, data.checks, "EtherCAT joints reached")
            var saved = function () { return SimJoints.savedParam(4, MotorTypeHelper.GET_POSITION_OFFSET) }
            if (data.skipped.length > 0) {
                verify(S.lastToast(host).text.indexOf("Joint1") >= 0, "the user is told which joints stay")
                wait(500)
                compare(saved(), 0, "the CAN joint after the box is not zeroed")
            } else {
                tryVerify(function () { return saved() === 8192 }, 5000, "the CAN joint is zeroed: " + saved())
            }
        }

        function test_export_writes_the_joints_parameters() {
            var a = joint("Joint0", { appId: 3 })
            compare(a.connectDevice(), 0)
            compare(CompositeSys.getTreeViewParameter(a.ctrlId, 0), 0)
            var kp = SimJoints.param(3, MotorTypeHelper.GET_POSITION_KP)
            tryVerify(function () { return CompositeSys.getLocalPara(a.ctrlId, MotorTypeHelper.GET_POSITION_KP) === kp }, 8000,
                      "the module's parameters have arrived")
            wait(200)
            var path = menu.exportAllParameters()
            verify(path.indexOf(appDir + "/data/motorParameters/motor_parameters_") === 0, path)
            verify(/_\d{8}_\d{6}\.csv$/.test(path), path)
            var lines = ControlProbe.readFile(path).split(/\r?\n/)
            verify(lines[0].indexOf("关节名,CANID,") >= 0, lines[0])
            var row = lines.filter(function (l) { return l.indexOf("Joint0,") === 0 })[0]
            verify(row !== undefined, "a row for the joint")
            compare(row.split(",")[2], String(SimJoints.param(3, MotorTypeHelper.GET_POSITION_KP)), "position KP as the module holds it")
            verify(S.lastToast(host).text.indexOf(path) >= 0, "the user is told where")
        }

        // The recorded-data viewer and the file dialog of its 导入数据 show the theme's colours: a
        // switch reaches the open viewer's plot, and the dialog opens in the theme shown.
        function test_recorded_data_viewer_and_its_file_dialog_follow_the_theme() {
            S.entry(menu, "itemDataPlayback").triggered()
            var viewer = null
            tryVerify(function () {
                var shown = WidgetDialogs.shown().filter(function (d) { return d.type === "DataView" })
                viewer = shown.length > 0 ? shown[0].widget : null
                return viewer !== null
            }, 5000, "the viewer opens")
            var theme = host.theme
            var passes = [[1, "light"], [0, "dark"]]
            for (var i = 0; i < passes.length; ++i) {
                theme.currentTheme = passes[i][0]
                var surface = theme.treeInputColor
                tryVerify(function () { return Qt.colorEqual(WidgetDialogs.colourAt(viewer, "QCustomPlot", 3, 3), surface) },
                          3000, passes[i][1] + ": the plot's background is " + WidgetDialogs.colourAt(viewer, "QCustomPlot", 3, 3))
                verify(Qt.colorEqual(WidgetDialogs.colourAt(viewer, "QStatusBar", 2, 2), theme.dialogBackgroundColor),
                       passes[i][1] + ": the window's own background")
                var r = WidgetDialogs.walkModalFrom(viewer, "导入数据", root.Window.window,
                                                    "scene_menu_import_" + passes[i][1] + ".png", theme.dialogBackgroundColor)
                verify(r.opened, "导入数据 opens its file dialog")
                verify(r.closed, "Escape closes it")
                compare(r.findings.filter(function (f) { return f.indexOf("does not follow the theme") >= 0 }), [],
                        passes[i][1])
            }
            verify(WidgetDialogs.closeWindow(viewer), "the viewer closes")
        }

        function test_export_without_joints_says_so() {
            compare(menu.exportAllParameters(), "")
            compare(S.lastToast(host).isWarn, true)
            compare(S.lastToast(host).text, "没有可导出的关节参数")
        }

        // A placed joint that was never connected has nothing of its own to export: it is left out
        // and named with the reason, beside the joint that is written; alone it gives no file and
        // no success.
        function test_export_names_the_joints_it_leaves_out() {
            var a = joint("Joint0", { appId: 3 })
            joint("Joint1", { appId: 4 })
            compare(a.connectDevice(), 0)
            compare(CompositeSys.getTreeViewParameter(a.ctrlId, 0), 0)
            var kp = SimJoints.param(3, MotorTypeHelper.GET_POSITION_KP)
            tryVerify(function () { return CompositeSys.getLocalPara(a.ctrlId, MotorTypeHelper.GET_POSITION_KP) === kp }, 8000,
                      "the module's parameters have arrived")
            S.entry(menu, "itemExportParameters").triggered()
            var toast = S.lastToast(host)
            verify(toast.text.indexOf("参数已导出到 ") === 0, toast.text)
            verify(toast.text.indexOf("未导出：Joint1（未连接）") > 0, toast.text)
            compare(toast.isWarn, true, "not every joint was exported")
            var path = toast.text.slice("参数已导出到 ".length, toast.text.indexOf("，未导出"))
            var lines = ControlProbe.readFile(path).split(/\r?\n/).filter(function (l) { return l !== "" })
            compare(lines.length, 2, "the header and the connected joint")
            verify(lines[1].indexOf("Joint0,") === 0, lines[1])

            a.disConnDevice()
            S.entry(menu, "itemExportParameters").triggered()
            compare(S.lastToast(host).text, "没有可导出的关节参数：Joint0（未连接）、Joint1（未连接）")
            compare(S.lastToast(host).isWarn, true)
        }

        // Deleting the objects takes their controllers and tool windows with them; an export
        // afterwards says that there is nothing to export and writes no file.
        function test_deleted_joints_leave_nothing_to_export() {
            var a = joint("Joint0", { appId: 3 })
            var b = joint("Joint1", { appId: 4 })
            compare(a.connectDevice(), 0)
            compare(b.connectDevice(), 0)
            var ids = [a.ctrlId, b.ctrlId]
            S.entry(a.ensureOperateMenu(), "itemMotorParameter").triggered()
            compare(S.windowsOf(ControlProbe, "WinParameter", ids[0]).length, 1)
            tryVerify(function () {
                ids.forEach(function (id) { CompositeSys.getTreeViewLocalParameter(id, 0) })
                return CompositeSys.parameterExportCount() === 2
            }, 8000, "both joints answer")
            verify(menu.exportAllParameters() !== "", "two joints to export")
            compare(CompositeSys.parameterExportCount(), 2)
            host.list.remove(1)
            host.list.remove(0)
            wait(0)
            compare(CompositeSys.getCtrlId("Joint0"), -1, "the controller went with its object")
            compare(CompositeSys.getCtrlId("Joint1"), -1)
            compare(S.windowsOf(ControlProbe, "WinParameter", ids[0]).length, 0, "and its tool window")
            compare(CompositeSys.parameterExportCount(), 0)
            compare(menu.exportAllParameters(), "", "nothing written")
            compare(S.lastToast(host).text, "没有可导出的关节参数")
            compare(S.lastToast(host).isWarn, true)
        }

        function test_import_data() {
            return [
                { tag: "good file", bytes: "关节名,CANID\nJoint0,3\n", opens: 1, toast: "" },
                { tag: "empty file", bytes: "", opens: 0, toast: "CSV解析失败: 文件为空" },
                { tag: "missing file", bytes: null, opens: 0, toast: "CSV解析失败: 无法打开文件" }
            ]
        }
        function test_import(data) {
            var path = appDir + "/csv in/parameters.csv"
            if (data.bytes !== null)
                verify(ControlProbe.writeFile(path, data.bytes))
            else
                path = appDir + "/nowhere/none.csv"
            menu.importParameters("file://" + encodeURI(path))
            compare(host.autoSetPara.visible ? 1 : 0, data.opens)
            if (data.opens) {
                compare(host.autoSetPara.csvData.rows.length, 1, "read from the real path, not a cut URL")
                host.autoSetPara.close()
            } else {
                compare(S.lastToast(host).text, data.toast)
            }
        }

        function test_remote_targets_are_added_or_replaced() {
            menu.registerRemoteTarget("pc2", "127.0.0.2", "127.0.0.1", 7000, 7001)
            menu.registerRemoteTarget("pc3", "127.0.0.3", "127.0.0.1", 7000, 7001)
            menu.registerRemoteTarget("pc2", "127.0.0.4", "127.0.0.1", 7100, 7101)
            compare(host.remoteTargets.count, 2)
            compare(host.remoteTargets.get(0).ip, "127.0.0.4", "the same name replaces its row")
            compare(host.remoteTargets.get(0).targetPort, 7100)
            compare(host.view.remoteAdded.length, 3, "each goes to the window-wide list too")

            // The client dialog's "设置" takes the same road.
            S.entry(menu, "itemClientSettings").triggered()
            var client = menu.dialog_agentparamset
            tryVerify(function () { return client.visible }, 2000)
            var fields = { remote_name_txt: "pc4", target_ip_txt: "127.0.0.6", local_ip_txt: "127.0.0.1",
                           port_txt: "7201", targetport_txt: "7200" }
            for (var f in fields)
                findChild(client.contentItem, f).content = fields[f]
            verify(client.apply())
            compare(host.remoteTargets.count, 3)
            compare(host.remoteTargets.get(2).value, "pc4")
            compare(host.remoteTargets.get(2).targetPort, 7200)
            compare(host.view.remoteAdded.length, 4)
        }

        function test_monitor_friction_and_version_windows() {
            var a = joint("Joint0", { appId: 3 })
            var b = joint("Joint1", { appId: 5 })
            a.connectDevice()
            S.entry(menu, "itemMonitor").triggered()
            compare(host.charts.listModel.count, 2, "a chart page per joint")
            verify(host.charts.visible)
            S.entry(menu, "itemMonitor").triggered()
            compare(host.charts.listModel.count, 2, "never twice")
            S.entry(menu, "itemFriction").triggered()
            compare(host.friction.listModel.count, 1, "connected joints only")
            compare(host.friction.listModel.get(0).ctrlName, "Joint0")
            verify(host.friction.visible)
            S.entry(menu, "itemVersionCheck").triggered()
            verify(host.compare.visible)
            compare(host.compare.height, host.view.height - 126 - 12)
            compare(host.compare.y, host.y + 12 + 50)
        }
    }
}
