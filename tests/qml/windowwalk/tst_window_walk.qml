import QtQuick
import QtQuick.Controls
import QtTest
import "../control/ControlSupport.js" as S
import "../support/WindowChecks.js" as Checks
import "../workspace/WorkspaceSupport.js" as W
import "../workspace"
import "qrc:/qml/js/ModelFields.js" as ModelFields

// Every window and dialog of the workspace's joint and scene menus, opened as a user opens it (the
// menu popped up over the control view, its submenus and the entry clicked), in Chinese and
// English, dark and light, on a 1280 x 720 screen. For each menu and each window: it lies inside
// the screen (a dialog inside its window) with its close button in reach, no visible text is cut,
// runs out of its box or lies over another, none is drawn in its background's colour, a
// sub-menu opens to the right of its entry, Escape closes a window as its close button does, and
// no window covers the emergency stop. Each window is grabbed (walk_<name>_<theme>_<language>.png)
// and what was opened is listed.
Item {
    id: root
    width: 1280
    height: 720

    Component { id: hostComponent; WorkspaceHost { width: 1280; height: 720 } }

    TestCase {
        name: "WindowWalk"
        when: windowShown

        property var host: null
        property var page: null
        property var control: null
        property var findings: []
        property var opened: []

        // The joint menu's entries that open a window, for a connected CAN joint and offline.
        readonly property var jointEntries: ["itemWave", "itemMotorParameter", "itemWorkMode", "itemMotion",
                                             "itemDev3Calib", "itemPtTest", "itemPiecewisePid", "itemVersionCompare",
                                             "itemResponseTime", "itemElectricalAngle", "itemQualityTest",
                                             "itemFirmwareDownload", "itemFirmwareEncrypt"]
        readonly property var offlineEntries: ["itemCommuSettings", "itemStLink"]
        readonly property var sceneEntries: ["itemSearchAll", "itemMonitor", "itemServerSettings", "itemClientSettings",
                                             "itemZeroAll", "itemActionRecord", "itemActionSequence", "itemActionPlay",
                                             "itemVersionCheck", "itemFriction"]

        function initTestCase() {
            SimJoints.reset()
            host = createTemporaryObject(hostComponent, root)
            page = host.page
            control = findChild(page, "controlView")
            findChild(page, "comboBox_Mode").currentIndex = 1
            ControlProbe.useSceneOf(host)
        }
        function cleanupTestCase() {
            CTranslator.updateLanguage(0)
            host.theme.currentTheme = 0
        }

        function note(where, list) {
            for (var i = 0; i < list.length; ++i)
                findings.push(where + ": " + list[i])
        }

        function joint(name, appId) {
            var given = { addMethod: "read", type: "Joint", subtype: "KPL-WJ50-60", name: name, appId: appId, canType: 0,
                          deviceIndex: 0, canIndex: 0, baudRate: 1000 }
            W.place(page, findChild(page, "item_SaveLoad"), ModelFields.completeRow("Joint", given), "originnode",
                    [page.listModel_3dmodel.count * 300, 0, 0, 0, 0, 0])
            var index = page.listModel_3dmodel.count - 1
            tryVerify(function () { return control.menuAt(index) !== null }, 3000, "the joint's menu loads")
            return control.menuAt(index)
        }

        // The entries from `menu` down to the one named `name`: the sub-menu entries to open, then it.
        function pathTo(menu, name) {
            if (typeof menu.makeEntries === "function")
                menu.makeEntries()
            for (var i = 0; i < menu.count; ++i) {
                var e = menu.itemAt(i)
                if (!e)
                    continue
                if (e.objectName === name)
                    return [e]
                if (e.subMenu) {
                    var inner = pathTo(e.subMenu, name)
                    if (inner)
                        return [e].concat(inner)
                }
            }
            return null
        }

        function popupFrame(menu) {
            var item = menu.contentItem.parent
            var p = item.mapToItem(null, 0, 0)
            return { x: p.x, y: p.y, width: item.width, height: item.height }
        }

        // Pops `menu` up at (x, y) over the control view, opens the sub-menus on the way to the
        // entry `name`, checks every open menu and clicks the entry.
        function clickEntry(menu, name, x, y, where) {
            menu.popup(control, x, y)
            tryVerify(function () { return menu.opened }, 2000, name + ": the menu opens")
            wait(50)
            var path = pathTo(menu, name)
            verify(path !== null, name + " is in the menu")
            var menus = [menu]
            // An entry takes its place (and its window) at its menu's next frame.
            var placed = function (e) { return e.visible && e.Window.window !== null && e.width > 0 }
            for (var i = 0; i < path.length - 1; ++i) {
                var e = path[i]
                tryVerify(function () { return placed(e) }, 2000, name + ": the entry is shown")
                mouseClick(e)
                var sub = path[i].subMenu
                tryVerify(function () { return sub.opened }, 2000, name + ": the sub-menu opens")
                menus.push(sub)
                wait(150) // the sub-menu's entries take their places
            }
            wait(250) // the sub-menus' enter transitions
            wait(50)
            var win = { x: 0, y: 0, width: root.width, height: root.height }
            for (var m = 0; m < menus.length; ++m) {
                var f = popupFrame(menus[m])
                if (!Checks.inside(f, win))
                    findings.push(where + " menu " + (menus[m].title || menus[m].objectName) + ": " + JSON.stringify(f)
                                  + " leaves the window")
                if (m > 0) {
                    var parentFrame = popupFrame(menus[m - 1])
                    if (f.x < parentFrame.x + parentFrame.width - 2)
                        findings.push(where + " menu " + menus[m].title + " opens to the left of its entry")
                }
                note(where + " menu " + (menus[m].title || menus[m].objectName),
                     Checks.textFindings(menus[m].contentItem, root.Window.window))
            }
            var target = path[path.length - 1]
            tryVerify(function () { return placed(target) }, 2000, name + ": the entry is shown")
            verify(target.enabled, name + " is enabled")
            mouseClick(target)
            tryVerify(function () { return !menu.visible }, 2000, name + ": the menu closes")
        }

        function shownWindows() {
            return ControlProbe.openWindows().map(function (w) { return w.window }).filter(function (w) {
                return w !== root.Window.window
            })
        }
        function shownDialogs() {
            var out = []
            var kids = root.Overlay.overlay.children
            for (var i = 0; i < kids.length; ++i) {
                var p = kids[i]
                if (p.visible && p.contentItem !== undefined && p.width > 60 && p.height > 60)
                    out.push(p)
            }
            return out
        }

        function checkWindow(win, where) {
            note(where, Checks.frameFindings(win))
            note(where, Checks.textFindings(win.contentItem, win))
            var stop = findChild(page, "urgentButton")
            if (stop && stop.visible) {
                var s = stop.mapToGlobal(0, 0)
                if (win.x < s.x + stop.width && s.x < win.x + win.width && win.y < s.y + stop.height && s.y < win.y + win.height)
                    findings.push(where + ": covers the emergency stop")
            }
        }
        function checkDialog(item, where) {
            var p = item.mapToItem(null, 0, 0)
            if (!Checks.inside({ x: p.x, y: p.y, width: item.width, height: item.height },
                               { x: 0, y: 0, width: root.width, height: root.height }))
                findings.push(where + ": " + JSON.stringify([p.x, p.y, item.width, item.height]) + " leaves the window")
            // A confirmation has no title bar: its cancel button is its close.
            var close = Checks.findByName(item, "headerClose") || Checks.findByName(item, "btnCancel")
            if (!close)
                findings.push(where + ": no close button")
            else if (!Checks.inside(close.mapToItem(null, 0, 0), { x: 0, y: 0, width: root.width, height: root.height }))
                findings.push(where + ": its close button is outside the window")
            note(where, Checks.textFindings(item, root.Window.window))
        }

        // Clicks the entry, checks and grabs what it opened, and closes it with Escape.
        function walkEntry(menu, name, x, y, tag) {
            var before = shownWindows()
            var dialogsBefore = shownDialogs()
            clickEntry(menu, name, x, y, tag + " " + name)
            var fresh = []
            tryVerify(function () {
                fresh = shownWindows().filter(function (w) { return before.indexOf(w) < 0 })
                var d = shownDialogs().filter(function (w) { return dialogsBefore.indexOf(w) < 0 })
                fresh = fresh.concat(d)
                return fresh.length > 0
            }, 5000, name + " opens a window or a dialog")
            wait(100) // the placement after the window's own opened() handler
            for (var i = 0; i < fresh.length; ++i) {
                var w = fresh[i]
                var isWindow = w.contentItem !== undefined && w.screen !== undefined
                var label = name + "/" + (isWindow ? String(w).split("_QML")[0].split("(")[0] : "dialog")
                var where = tag + " " + label
                opened.push(where)
                ControlProbe.print("walk: " + where)
                if (isWindow) {
                    waitForRendering(w.contentItem, 3000)
                    checkWindow(w, where)
                    verify(ControlProbe.grab(w.contentItem, "walk_" + label.replace("/", "_") + "_" + tag.replace(/ /g, "_") + ".png"))
                    // Each Escape closes the topmost: a dialog the window opened over itself, then
                    // the window (or its question whether to close while it collects).
                    var confirm = findChild(w.contentItem, "closeConfirm")
                    var closedOrAsked = function () { return !w.visible || (confirm !== null && confirm.opened) }
                    for (var k = 0; k < 3 && !closedOrAsked(); ++k) {
                        verify(ControlProbe.keyClickIn(w, Qt.Key_Escape), where + ": takes the keyboard")
                        wait(100)
                    }
                    verify(closedOrAsked(), where + ": Escape closes it or asks first, as its close button does")
                    if (w.visible)
                        w.finishClose()
                } else {
                    wait(50)
                    checkDialog(w, where)
                    verify(ControlProbe.grab(page, "walk_" + name + "_" + tag.replace(/ /g, "_") + ".png"))
                    verify(ControlProbe.keyClickIn(root.Window.window, Qt.Key_Escape))
                    tryVerify(function () { return !w.visible }, 3000, where + ": Escape closes the dialog")
                }
            }
            wait(50)
        }

        function test_every_window_in_both_languages_and_themes() {
            var j = joint("Shoulder", 3)
            var offline = joint("Elbow", 9)
            compare(j.connectDevice(), 0, "the simulated module answers")
            // Both languages and both themes; the full walk (label window_walk_full) takes each
            // language in each theme.
            var passes = ControlProbe.env("ZEM_WINDOW_WALK") === "full"
                    ? [["zh", 0, "dark", 0], ["zh", 0, "light", 1], ["en", 1, "dark", 0], ["en", 1, "light", 1]]
                    : [["zh", 0, "dark", 0], ["en", 1, "light", 1]]
            for (var p = 0; p < passes.length; ++p) {
                CTranslator.updateLanguage(passes[p][1])
                host.theme.currentTheme = passes[p][3]
                var tag = passes[p][2] + " " + passes[p][0]
                // The search of the scene menu takes the joints over; each pass starts connected.
                if (!j.isConnected)
                    compare(j.connectDevice(), 0, "the simulated module answers again")
                for (var i = 0; i < jointEntries.length; ++i)
                    walkEntry(j.ensureOperateMenu(), jointEntries[i], 560, 160, tag)
                for (i = 0; i < offlineEntries.length; ++i)
                    walkEntry(offline.ensureOperateMenu(), offlineEntries[i], 560, 160, tag)
                for (i = 0; i < sceneEntries.length; ++i)
                    walkEntry(control.operateMenu_blank, sceneEntries[i], 420, 120, tag)
            }
            ControlProbe.print("Opened " + opened.length + ":\n  " + opened.join("\n  "))
            if (findings.length > 0)
                ControlProbe.print("Findings:\n  " + findings.join("\n  "))
            compare(findings.length, 0, findings.slice(0, 20).join("\n"))
        }
    }
}
