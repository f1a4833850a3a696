import QtQuick
import QtQuick.Controls
import QtTest
import "../support/WindowChecks.js" as Checks
import "../support/LayoutChecks.js" as Layout
import "KnownFindings.js" as Known

// The steps of a window walk: open a window or dialog as a user does (a menu entry or a button
// clicked), check what it shows, grab it (walk_<name>_<theme>_<language>.png) and close it with
// Escape. The checks: the window lies inside the screen (a dialog inside its window) with its close
// button in reach, no visible text is cut, runs out of its box or lies over another, an elided one
// gives its whole text in a tool tip, none is drawn in its background's colour, a sub-menu opens
// to the right of its entry and every menu stays inside the window, no text stays in Chinese in
// English, Escape closes a window as its
// close button does, and no window covers the emergency stop; nothing a user reads or presses is
// cut by a frame that gives no way to the rest of it, lies partly under a field or a control drawn
// after it, runs off the fill it is written on, or lies outside its dialog (LayoutChecks). Qt's
// widget dialogs (the file dialogs) are held to the same rules through the runner's WidgetDialogs
// probe, a file dialog also to the folder and name it must start with, and must leave no popup
// behind when Escape closes them. `finish()` lists what was opened, pass by pass, and fails on
// every finding the known list does not hold and on a listed file dialog a pass did not reach.
TestCase {
    id: walk
    when: windowShown

    // An item of the main window: its window holds the menus and dialogs.
    property var mainItem: null
    property var findings: []
    property var opened: []
    property var passes: []
    // Set by beginPass: the pass shows English, where no text may stay in Chinese.
    property bool english: false
    // The theme object of the windows walked: the widget windows must show its background.
    property var theme: null
    function widgetBackground() { return theme ? theme.dialogBackgroundColor : "" }

    readonly property var mainWindowOf: mainItem ? mainItem.Window.window : null
    readonly property var tips: Checks.pointerTips(walk)

    function windowArea() {
        return { x: 0, y: 0, width: mainWindowOf.width, height: mainWindowOf.height }
    }

    function note(where, list) {
        for (var i = 0; i < list.length; ++i)
            findings.push(where + ": " + list[i])
    }

    // Texts shown in Chinese in English too: the language list names each language in its own
    // words, and the firmware upgrade dialog keeps its image choices as the image names have them.
    readonly property var keptInChinese: [["", ["中文简体"]],
                                          ["itemFirmwareDownload/", ["单编码器", "双编码器", "青禾", "澄舟", "无", "有"]]]

    // Set by a walk: the words of a file a window shows as the file has them, in the same form.
    property var keptFromFiles: []

    function keptTexts(where) {
        var kept = []
        var lists = keptInChinese.concat(keptFromFiles)
        for (var i = 0; i < lists.length; ++i) {
            if ((where || "").indexOf(lists[i][0]) >= 0)
                kept = kept.concat(lists[i][1])
        }
        return kept
    }

    // The axis letters keep the red, green and blue they have in every theme.
    readonly property var axisLetter: /^"R?[XYZ]"( \([^)]*\))? reads poorly: #(fd5252|1ad166|1b78ff) /

    // The findings about the texts of `item`, shown in `win` as `where`.
    function textChecks(item, win, where) {
        var out = Checks.textFindings(item, win, tips).filter(function (f) { return !axisLetter.test(f) })
        if (!english)
            return out
        return out.concat(Checks.untranslatedFindings(item, keptTexts(where)))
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

    // Checks the open menus `menus` (each a sub-menu of the one before).
    function checkMenus(menus, where) {
        for (var m = 0; m < menus.length; ++m) {
            var f = popupFrame(menus[m])
            var label = where + " menu " + (menus[m].title || menus[m].objectName)
            if (!Checks.inside(f, windowArea()))
                findings.push(label + ": " + JSON.stringify(f) + " leaves the window")
            if (m > 0) {
                var parentFrame = popupFrame(menus[m - 1])
                if (f.x < parentFrame.x + parentFrame.width - 2)
                    findings.push(label + " opens to the left of its entry")
            }
            note(label, textChecks(menus[m].contentItem, mainWindowOf, label))
        }
    }

    // An entry takes its place (and its window) at its menu's next frame.
    function placed(e) { return e.visible && e.Window.window !== null && e.width > 0 }

    // Opens the sub-menus on the way to the entry `name` of the open `menu`, checks every open
    // menu and clicks the entry.
    function clickOpenMenuEntry(menu, name, where) {
        tryVerify(function () { return menu.opened }, 2000, name + ": the menu opens")
        wait(50)
        var path = pathTo(menu, name)
        verify(path !== null, name + " is in the menu")
        var menus = [menu]
        for (var i = 0; i < path.length - 1; ++i) {
            var e = path[i]
            tryVerify(function () { return placed(e) }, 2000, name + ": the entry is shown")
            mouseClick(e)
            var sub = path[i].subMenu
            tryVerify(function () { return sub.opened }, 2000, name + ": the sub-menu opens")
            menus.push(sub)
            wait(150) // the sub-menu's entries take their places
        }
        wait(300) // the sub-menus' enter transitions
        checkMenus(menus, where)
        var target = path[path.length - 1]
        tryVerify(function () { return placed(target) }, 2000, name + ": the entry is shown")
        verify(target.enabled, name + " is enabled")
        mouseClick(target)
        tryVerify(function () { return !menu.visible }, 2000, name + ": the menu closes")
    }

    // Pops `menu` up at (x, y) over `over` and clicks its entry `name` (in a sub-menu or not).
    function clickEntry(menu, over, name, x, y, where) {
        menu.popup(over, x, y)
        clickOpenMenuEntry(menu, name, where)
    }

    // The QML windows shown; a widget dialog's window is walked by walkWidgetDialogs.
    function shownWindows() {
        return ControlProbe.openWindows().map(function (w) { return w.window }).filter(function (w) {
            return w !== mainWindowOf && w !== walk.Window.window && w.contentItem !== undefined
        })
    }
    // The dialogs open in the main window's overlay (a tool tip or a menu is too small to count).
    function shownDialogs() { return dialogsOf(mainWindowOf) }
    // Those and the dialogs the tool windows shown opened over themselves (the quality test's
    // import of its standard, a question of the action player).
    function shownDialogsAnywhere() {
        var out = shownDialogs()
        var wins = shownWindows()
        for (var i = 0; i < wins.length; ++i)
            out = out.concat(dialogsOf(wins[i]))
        return out
    }
    function dialogsOf(win) {
        var out = []
        var overlays = []
        var kids = win.contentItem.children
        for (var i = 0; i < kids.length; ++i) {
            if (String(kids[i]).indexOf("QQuickOverlay") === 0) {
                for (var c = 0; c < kids[i].children.length; ++c)
                    overlays.push(kids[i].children[c])
            }
        }
        for (var k = 0; k < overlays.length; ++k) {
            var p = overlays[k]
            // A prompt is a timed notice that a click takes away, no dialog.
            if (p.visible && p.contentItem !== undefined && p.width > 60 && p.height > 60
                    && String(p).indexOf("QQuickMenu") < 0 && !Checks.findByName(p, "promptText"))
                out.push(p)
        }
        return out
    }

    // A solid black area in what `item` shows: neither theme has one, and a rectangle meant to let
    // its background through drew one after a dialog was opened again or the theme switched.
    readonly property int blackSide: 10
    function blackAreaFindings(item, where) {
        var a = ControlProbe.blackArea(item, blackSide)
        if (a.width === undefined)
            return
        findings.push(where + ": a black area of " + a.width + " x " + a.height + " at " + a.x + ", " + a.y)
    }

    // Where the parts of `item` lie against each other and against `dialogFrame`, the box of the
    // dialog `item` is (when it is one).
    function layoutChecks(item, where, dialogFrame) {
        note(where, Layout.layoutFindings(item))
        if (dialogFrame)
            note(where, Layout.outsideFindings(item, dialogFrame))
    }

    function checkWindow(win, where) {
        note(where, Checks.frameFindings(win))
        blackAreaFindings(win.contentItem, where)
        note(where, textChecks(win.contentItem, win, where))
        layoutChecks(win.contentItem, where)
        var stop = findChild(mainItem, "urgentButton")
        if (stop && stop.visible) {
            var s = stop.mapToGlobal(0, 0)
            if (win.x < s.x + stop.width && s.x < win.x + win.width && win.y < s.y + stop.height && s.y < win.y + win.height)
                findings.push(where + ": covers the emergency stop")
        }
    }
    // The cancel button of one of Qt Quick's own dialogs (the folder dialog): its button box's,
    // which names none.
    function qtDialogCancel(item) {
        if (typeof item.standardButton === "function" && item.standardButtons !== undefined)
            return item.standardButton(DialogButtonBox.Cancel)
        for (var i = 0; i < item.children.length; ++i) {
            var found = qtDialogCancel(item.children[i])
            if (found)
                return found
        }
        return null
    }
    // A dialog of the main window, or of the tool window `win` when given.
    function checkDialog(item, where, win) {
        var area = win ? { x: 0, y: 0, width: win.width, height: win.height } : windowArea()
        var p = item.mapToItem(null, 0, 0)
        if (!Checks.inside({ x: p.x, y: p.y, width: item.width, height: item.height }, area))
            findings.push(where + ": " + JSON.stringify([p.x, p.y, item.width, item.height]) + " leaves the window")
        // A confirmation has no title bar: its cancel button is its close; a notice's (a message
        // box, a confirmation without cancel) is its one button.
        var close = Checks.findByName(item, "headerClose") || Checks.findByName(item, "btnCancel")
                || Checks.findByName(item, "btn_cancel") || Checks.findByName(item, "btn_ok")
                || Checks.findByName(item, "btnConfirm")
                || qtDialogCancel(item)
        if (!close)
            findings.push(where + ": no close button")
        else if (!Checks.inside(close.mapToItem(null, 0, 0), area))
            findings.push(where + ": its close button is outside the window")
        // The title bar beside the close button shows the dialog's own background, also after a
        // theme switch (a fill left from the other theme drew it as a black band).
        if (close && close.objectName === "headerClose" && item.background && item.background.color !== undefined) {
            var shown = ControlProbe.colourAt(close, -4, 4)
            if (!Qt.colorEqual(shown, item.background.color))
                findings.push(where + ": its title bar shows " + shown + " over the background " + item.background.color)
        }
        blackAreaFindings(item.background || item.contentItem, where)
        note(where, Checks.dimFindings(win || mainWindowOf))
        note(where, textChecks(item, win || mainWindowOf, where))
        layoutChecks(item, where, { x: p.x, y: p.y, width: item.width, height: item.height })
    }

    function grabName(label, tag) {
        return "walk_" + label.replace(/[\/ ]/g, "_") + "_" + tag.replace(/ /g, "_") + ".png"
    }

    // Checks, grabs and closes with Escape what `open()` opened; `name` names the way it was
    // opened. `inside(window or dialog, where)`, when given, runs on each opened one before it is
    // closed (to open what it opens in turn). Gives what was opened.
    function walkOpened(open, name, tag, inside) {
        var before = shownWindows()
        var dialogsBefore = shownDialogsAnywhere()
        var widgetsBefore = widgetDialogs()
        open()
        var fresh = []
        var widgets = []
        // Dialogs first: a window's own dialog lies over it, and Escape closes the topmost.
        var findFresh = function () {
            fresh = shownWindows().filter(function (w) { return before.indexOf(w) < 0 })
            var d = shownDialogsAnywhere().filter(function (w) { return dialogsBefore.indexOf(w) < 0 })
            fresh = d.concat(fresh)
            widgets = widgetDialogs().filter(function (w) { return widgetsBefore.indexOf(w) < 0 })
            return fresh.length + widgets.length > 0
        }
        tryVerify(findFresh, 5000, name + " opens a window or a dialog")
        wait(100) // the placement after the window's own opened() handler
        findFresh() // and what the window opened over itself meanwhile
        walkWidgetDialogs(widgets, name, tag)
        for (var i = 0; i < fresh.length; ++i) {
            var w = fresh[i]
            var isWindow = w.contentItem !== undefined && w.screen !== undefined
            var host = isWindow ? w : w.Window.window
            var hostName = String(host).split("_QML")[0].split("(")[0]
            var label = name + "/" + (isWindow ? hostName : host === mainWindowOf ? "dialog" : "dialog in " + hostName)
            var where = tag + " " + label
            opened.push(where)
            ControlProbe.print("walk: " + where)
            if (isWindow) {
                waitForRendering(w.contentItem, 3000)
                checkWindow(w, where)
                verify(ControlProbe.grab(w.contentItem, grabName(label, tag)))
                if (inside)
                    inside(w, where)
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
                checkDialog(w, where, host === mainWindowOf ? undefined : host)
                verify(ControlProbe.grab(host === mainWindowOf ? mainItem : w, grabName(label, tag)))
                if (inside)
                    inside(w, where)
                verify(ControlProbe.keyClickIn(host, Qt.Key_Escape))
                tryVerify(function () { return !w.visible }, 3000, where + ": Escape closes the dialog")
            }
        }
        wait(50)
        return fresh
    }

    // The entry `name` of `menu`, popped up at (x, y) over `over`, clicked; what it opened walked
    // (and `inside` run in it, as walkOpened has it).
    function walkEntry(menu, over, name, x, y, tag, inside) {
        return walkOpened(function () { clickEntry(menu, over, name, x, y, tag + " " + name) }, name, tag, inside)
    }
    // The button clicked with the pointer; what it opened walked.
    function walkButton(button, tag) {
        verify(button !== null, "the button is there")
        tryVerify(function () { return placed(button) && button.enabled }, 3000,
                  button.objectName + " is shown and enabled")
        return walkOpened(function () { mouseClick(button) }, button.objectName, tag)
    }

    // The widget dialogs (Qt's file dialog behind the platform one, a message box): the walk
    // reaches them through the probe of the runner, as its checks cannot read widgets.
    function widgetDialogs() {
        return WidgetDialogs.shown().map(function (d) { return d.widget })
    }
    // Where each file dialog the walk opens must start: its menu entry or button, the folder and
    // the proposed name (a pattern; "" for none). Set by a walk.
    property var fileDialogStarts: ({})
    property var fileDialogsReached: []

    // Checks the widget dialogs `widgets` as the QML windows are checked (the frame on the main
    // window's screen with its title bar, no label or button text cut or in its background's
    // colour, the theme's background), a file dialog's folder and name against fileDialogStarts, then closes each with
    // Escape: it must go, and no popup of it (the name completer's list) may stay.
    function walkWidgetDialogs(widgets, name, tag) {
        for (var i = 0; i < widgets.length; ++i) {
            var d = widgets[i]
            var entry = WidgetDialogs.shown().filter(function (s) { return s.widget === d })[0]
            var where = tag + " " + name + "/" + (entry ? entry.type : "widget")
            opened.push(where)
            ControlProbe.print("walk: " + where + (entry ? " \"" + entry.title + "\"" : ""))
            note(where, WidgetDialogs.findings(d, mainWindowOf, widgetBackground()))
            if (english)
                note(where, WidgetDialogs.untranslated(d, keptTexts(where)))
            verify(WidgetDialogs.grab(d, grabName(name + "/" + (entry ? entry.type : "widget"), tag)))
            var start = fileDialogStarts[name]
            if (start !== undefined) {
                fileDialogsReached.push(tag + " " + name)
                var folder = WidgetDialogs.shownFolder(d)
                if (folder !== start.folder)
                    findings.push(where + ": opens in " + folder + ", not in " + start.folder)
                var proposed = WidgetDialogs.fileNameField(d)
                if (!new RegExp(start.name).test(proposed))
                    findings.push(where + ": proposes \"" + proposed + "\", not " + start.name)
            }
            if (entry && !entry.dialog)
                verify(WidgetDialogs.closeWindow(d), where + ": closes")
            else if (!WidgetDialogs.closeWithEscape(d))
                findings.push(where + ": Escape leaves it or a popup on the screen: " + WidgetDialogs.popups().join(", "))
        }
    }
    // The button at `buttonPath` ("field/browseLink": a button inside a named item) of `win` (a
    // window or dialog the walk has open) clicked with the pointer, and the widget dialogs it opens
    // walked; fileDialogStarts is keyed by `key`, the path where none is given.
    // False when `win` has no such button (the window was another that the same entry opened).
    function walkWidgetDialogOf(win, buttonPath, tag, key) {
        var button = win.contentItem !== undefined && win.screen !== undefined ? win.contentItem : win
        var names = buttonPath.split("/")
        for (var n = 0; n < names.length && button; ++n)
            button = Checks.findByName(button, names[n])
        if (!button)
            return false
        tryVerify(function () { return placed(button) && button.enabled }, 3000, buttonPath + " is shown and enabled")
        var before = widgetDialogs()
        mouseClick(button)
        var fresh = []
        tryVerify(function () {
            fresh = widgetDialogs().filter(function (w) { return before.indexOf(w) < 0 })
            return fresh.length > 0
        }, 5000, buttonPath + " opens its dialog")
        walkWidgetDialogs(fresh, key || buttonPath, tag)
        return true
    }

    // Every text of `item` (a page) checked as a window's are.
    function checkPage(item, name, tag) {
        waitForRendering(item, 3000)
        var where = tag + " " + name
        opened.push(where)
        ControlProbe.print("walk: " + where)
        note(where, textChecks(item, mainWindowOf, where))
        blackAreaFindings(item, where)
        layoutChecks(item, where)
        verify(ControlProbe.grab(item, grabName(name, tag)))
    }

    // Starts the pass `tag` (the theme and language it shows, "dark zh").
    function beginPass(tag) {
        passes.push(tag)
        english = / en$/.test(tag)
    }

    // Lists what was opened, pass by pass, and fails on the findings the known list lacks and on
    // its entries that held no finding.
    function finish() {
        ControlProbe.print("Opened " + opened.length + ":\n  " + opened.join("\n  "))
        for (var p = 0; p < passes.length; ++p) {
            var inPass = opened.filter(function (o) { return o.indexOf(passes[p] + " ") === 0 }).length
            ControlProbe.print("Pass " + passes[p] + ": " + inPass + " opened")
        }
        for (var q = 0; q < passes.length; ++q) {
            for (var key in fileDialogStarts) {
                if (fileDialogsReached.indexOf(passes[q] + " " + key) < 0)
                    findings.push(passes[q] + " " + key + ": its file dialog was not reached")
            }
        }
        var sifted = Known.sift(findings, passes, name)
        if (findings.length > sifted.open.length)
            ControlProbe.print("Known (" + (findings.length - sifted.open.length) + "), being mended elsewhere")
        if (sifted.open.length > 0)
            ControlProbe.print("Findings:\n  " + sifted.open.join("\n  "))
        if (sifted.stale.length > 0)
            ControlProbe.print("Known entries that held no finding:\n  " + sifted.stale.join("\n  "))
        // The whole lists are printed above; the failure messages are cut to what Qt's test
        // library can take.
        compare(sifted.open.length, 0, Known.fitMessage(sifted.open.slice(0, 20).join("\n")))
        compare(sifted.stale.length, 0, Known.fitMessage("known entries to drop: " + sifted.stale.join("; ")))
    }
}
