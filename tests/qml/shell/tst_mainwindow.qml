import QtQuick
import QtQuick.Window
import QtQuick3D
import QtTest
import "StoredSettings.js" as StoredSettings

// The main window: start size, tab bar and page stack, the tab icons per theme, the objects other
// parts reach by id, and the two confirmation overlays.
TestCase {
    id: testCase
    name: "MainWindow"
    when: windowShown

    property var window: null

    Component {
        id: actionPlayWindow
        Window {
            property int raised: 0
            property int lowered: 0
            property int activated: 0
            function raise() { raised++ }
            function lower() { lowered++ }
            function requestActivate() { activated++ }
        }
    }

    function init() {
        StoredSettings.reset(ConfigFile)
        StoredSettings.store(ConfigFile, "ImageQualitySetting/AntiQuality", 2)
        StoredSettings.store(ConfigFile, "ImageQualitySetting/AntiMode", 1)
        var component = Qt.createComponent("qrc:/qml/main.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window !== null)
        waitForRendering(window.contentItem)
    }

    function cleanup() {
        window.destroy()
        window = null
        wait(0)
    }

    function child(name) {
        var widget = findChild(window.contentItem, "appMainWidget")
        var found = name === "appMainWidget" ? widget : findChild(widget, name)
        verify(found !== null, "no " + name)
        return found
    }

    function test_startSize_data() {
        return [
            { tag: "2560x1440", w: 2560, h: 1440, ww: 1706, wh: 960 },
            { tag: "1920x1080", w: 1920, h: 1080, ww: 1280, wh: 720 },
            { tag: "1366x768", w: 1366, h: 768, ww: 1280, wh: 720 },
            { tag: "1921x1081", w: 1921, h: 1081, ww: 1280, wh: 720 },
            { tag: "1923x1200", w: 1923, h: 1200, ww: 1282, wh: 800 }
        ]
    }
    function test_startSize(data) {
        var size = window.startSize(data.w, data.h)
        compare(size.width, data.ww)
        compare(size.height, data.wh)
    }

    function test_windowAsDeclared() {
        compare(window.objectName, "window")
        compare(window.minimumWidth, 800)
        compare(window.minimumHeight, 800)
        verify(window.flags & Qt.FramelessWindowHint)
        compare(window.title, "泽蒙上位机枢工台-V" + ConfigFile.getVersion(Qt.application.version))
        verify(/-V\d+\.\d+\.\d+/.test(window.title))
        // the offscreen screen is narrower than 1920, so the window asks for 1280 wide
        compare(window.width, 1280)
        compare(child("titleBar").height, 50)
        compare(child("titleBar").width, window.width)
        // the scale follows the window's width
        compare(child("gConfig").sizeRate, 1.0)
        window.width = 1920
        tryCompare(window, "width", 1920)
        tryCompare(child("gConfig"), "sizeRate", 1.5)
        compare(child("titleBar").width, 1920)
    }

    function test_pageSwitching() {
        var pages = child("page_content")
        var stack = child("stackLayout")
        compare(stack.count, 4, "workspace, joint, hand and arm; no humanoid page")
        compare(pages.pageIndex, 0)
        var switches = []
        var workspace = child("pageUserDefinedPage")
        workspace.pageSwitch.connect(function (enter) { switches.push(enter) })
        compare(stack.children[0], workspace)

        mouseClick(child("motor_btn"))
        compare(pages.pageIndex, 1)
        compare(stack.currentIndex, 1)
        compare(stack.children[1].item, child("page_motorContrl"))
        // The joint page finishes its set-up from the event loop when first shown; between two
        // clicks of a user the loop runs, so the test lets it run too.
        wait(150)
        mouseClick(child("motor_btn"))        // the current tab: nothing happens
        mouseClick(child("hand_btn"))
        compare(pages.pageIndex, 2)
        compare(stack.children[2].item, child("handControlPage"))
        mouseClick(child("custom_btn"))
        compare(pages.pageIndex, 0)
        compare(switches, [false, false, true])
        compare(stack.children[3].item, null, "no tab shows the arm page")
        compare(pages.pagearm, null)
    }

    // Only the start page is made at start; each other page when it is first shown, once, at
    // its index in the stack, and what reaches it by name (the queue dialog's signal, the
    // dialog's width) finds it then.
    function test_pagesAreMadeWhenFirstShown() {
        var pages = child("page_content")
        var stack = child("stackLayout")
        var widget = child("appMainWidget")
        compare(findChild(widget, "page_motorContrl"), null)
        compare(findChild(widget, "handControlPage"), null)
        compare(findChild(widget, "pagearm"), null)

        pages.pageIndex = 1
        var joint = child("page_motorContrl")
        compare(stack.children[1].item, joint)
        compare([joint.width, joint.height], [stack.width, stack.height])
        wait(150)
        pages.pageIndex = 0
        pages.pageIndex = 1
        compare(child("page_motorContrl"), joint, "kept, not made again")

        pages.pageIndex = 3
        var arm = child("pagearm")
        compare(pages.pagearm, arm)
        compare(stack.children[3].item, arm)
        verify(arm.visible)
        compare(arm.connectstate, false)
        var queue = child("queue_page")
        compare(queue.width, arm.width * 0.75)
        compare(queue.handVisible, false)
        arm.addJawsig(true)
        compare(queue.handVisible, true, "the queue dialog hears the arm page made after it")
        compare(queue.openState, true)

        // Its tables and fields are made when it is first shown; a point added before that takes
        // the speed, delay and gripper the fields then show.
        compare(queue.body, null)
        compare(findChild(queue.contentItem, "tableView"), null)
        var joints = findChild(queue, "j_model")
        var rows = joints.rowCount
        queue.val_j3 = 12.5
        arm.addPointsig("")
        compare(joints.rowCount, rows + 1)
        var added = joints.getRow(rows)
        compare([added.j3, added.speed, added.delay, added.jaw], [12.5, 4000, 4, true])
        queue.open()
        tryCompare(queue, "opened", true)
        var table = findChild(queue.contentItem, "tableView")
        verify(table !== null)
        compare(findChild(queue.contentItem, "speed_txt").text, "4000")
        compare(findChild(queue.contentItem, "jaw_txt_j").openstate, true)
        queue.close()
        tryCompare(queue, "visible", false)
        queue.open()
        compare(findChild(queue.contentItem, "tableView"), table, "made once")
        queue.close()
    }

    // The title bar's menu makes the About and Settings dialogs on their first opening and opens
    // the same one again later.
    function test_titleBarDialogsAreMadeOnFirstOpening_data() {
        return [ { tag: "about", holder: "dialog_about", signal: "sigAboutDialog" },
                 { tag: "settings", holder: "dialog_setting", signal: "sigSettingDialog" } ]
    }
    function test_titleBarDialogsAreMadeOnFirstOpening(data) {
        var holder = child(data.holder)
        compare(holder.dialog, null)
        child("titleBar")[data.signal]()
        var dialog = holder.dialog
        verify(dialog !== null)
        tryCompare(dialog, "opened", true)
        compare(dialog.x, Math.round((window.width - dialog.width) * 0.5))
        dialog.close()
        tryCompare(dialog, "visible", false)
        child("titleBar")[data.signal]()
        compare(holder.dialog, dialog, "made once")
        tryCompare(dialog, "opened", true)
        dialog.close()
        tryCompare(dialog, "visible", false)
    }

    // About, opened from the title bar's menu as a user opens it, keeps its lines below the
    // logo's picture and inside the dialog in both languages.
    function test_aboutFromTheTitleMenuKeepsItsLinesClearOfTheLogo_data() {
        return [ { tag: "Chinese", language: 0, entry: "关于" }, { tag: "English", language: 1, entry: "About" } ]
    }
    function test_aboutFromTheTitleMenuKeepsItsLinesClearOfTheLogo(data) {
        CTranslator.updateLanguage(data.language)
        try {
            var menu = child("titleMenu")
            mouseClick(child("btn_menu"))
            tryCompare(menu, "opened", true)
            var entry = null
            for (var i = 0; i < menu.count; ++i) {
                if (menu.itemAt(i).text === data.entry)
                    entry = menu.itemAt(i)
            }
            verify(entry !== null, data.entry)
            tryVerify(function () { return entry.width > 0 && entry.visible })
            mouseClick(entry)
            tryVerify(function () { return child("dialog_about").dialog !== null })
            var dialog = child("dialog_about").dialog
            tryCompare(dialog, "opened", true)
            waitForRendering(window.contentItem)
            var logo = findChild(dialog.contentItem, "aboutLogo")
            var lines = findChild(dialog.contentItem, "aboutLines")
            verify(logo.status === Image.Ready)
            var pictureBottom = logo.mapToItem(dialog.contentItem, 0, (logo.height + logo.paintedHeight) / 2).y
            var linesTop = lines.mapToItem(dialog.contentItem, 0, 0).y
            verify(linesTop >= pictureBottom, "the first line at " + linesTop + " runs over the logo down to " + pictureBottom)
            var right = lines.mapToItem(dialog.contentItem, lines.width, lines.height)
            verify(lines.mapToItem(dialog.contentItem, 0, 0).x >= 0 && right.x <= dialog.contentItem.width
                   && right.y <= dialog.contentItem.height, "the lines lie inside the dialog")
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
        } finally {
            CTranslator.updateLanguage(0)
        }
    }

    // The arm's connection dialog lies on the window overlay and is centred in the window, not
    // in the page area below the title and tab bars. Its fields are made at its first show,
    // with the texts a new dialog shows, and kept.
    function test_armConnectionDialogIsCentredInTheWindow() {
        var dialog = child("wifi_page")
        compare(dialog.body, null, "no fields before the first show")
        compare(findChild(dialog.contentItem, "ip_txt"), null)
        dialog.open()
        tryCompare(dialog, "opened", true)
        compare([dialog.width, dialog.height], [427, 300])
        compare(dialog.x, Math.round((window.width - dialog.width) / 2))
        compare(dialog.y, Math.round((window.height - dialog.height) / 2))
        var ip = findChild(dialog.contentItem, "ip_txt")
        compare(ip.text, "192.168.")
        compare(findChild(dialog.contentItem, "port_txt").text, "9999")
        compare(findChild(dialog.contentItem, "combobox_kg").currentText, "一公斤")
        dialog.close()
        tryCompare(dialog, "visible", false)
        dialog.open()
        compare(findChild(dialog.contentItem, "ip_txt"), ip, "made once")
        dialog.close()
        tryCompare(dialog, "visible", false)
    }

    function test_tabIconsFollowTheTheme() {
        var custom = findChild(child("custom_btn"), "tabIcon")
        var motor = findChild(child("motor_btn"), "tabIcon")
        var hand = findChild(child("hand_btn"), "tabIcon")
        compare(custom.source, "qrc:/icons/ui/customSelect.png")
        compare(motor.source, "qrc:/icons/ui/motorUnchecked.png")
        compare(hand.source, "qrc:/icons/ui/handUnchecked_.png")
        var widget = child("appMainWidget")
        var gc = child("gConfig")
        gc.currentTheme = 1
        compare(motor.source, "qrc:/icons/ui/motorUncheckedLight.png")
        compare(custom.source, "qrc:/icons/ui/customSelect.png")
        compare(hand.source, "qrc:/icons/ui/handUncheckedLight.png")
        verify(Qt.colorEqual(widget.color, "#E0E0E0"))
        gc.currentTheme = 0
        compare(hand.source, "qrc:/icons/ui/handUnchecked_.png")
    }

    function test_sharedObjectsOfTheStack() {
        var remote = child("globalRemoteParamsListModel")
        var quality = child("view3dImageQuality")
        compare(remote.count, 1)
        var row = remote.get(0)
        compare(row.key, "")
        compare(row.value, "")
        compare(row.ip, "")
        compare(row.localip, "")
        compare(row.targetPort, 0)
        compare(row.localPort, 0)

        // stored values are read at start and every change is written back
        compare(quality.antiQualityNum, 2)
        compare(quality.antiModeNum, 1)
        compare(quality.gridVisibleNum, 1)
        compare(quality.getAntialiasingQuality(), SceneEnvironment.VeryHigh)
        compare(quality.getAntialiasingMode(), SceneEnvironment.SSAA)
        quality.antiQualityNum = 0
        quality.antiModeNum = 2
        quality.gridVisibleNum = 0
        compare(ConfigFile.readAntiQuality(), 0)
        compare(ConfigFile.readAntiMode(), 2)
        compare(ConfigFile.readGridVisible(), 0)
        compare(quality.getAntialiasingQuality(), SceneEnvironment.Medium)
        compare(quality.getAntialiasingMode(), SceneEnvironment.MSAA)
        quality.antiQualityNum = 5
        compare(quality.getAntialiasingQuality(), undefined)
    }

    function limitDialog() {
        return child("dialogActionLimitConfirm")
    }

    function test_actionLimitHeight_data() {
        return [ { tag: "0", n: 0, h: 240 }, { tag: "1", n: 1, h: 276 }, { tag: "3", n: 3, h: 348 },
                 { tag: "6", n: 6, h: 456 }, { tag: "7", n: 7, h: 480 }, { tag: "20", n: 20, h: 480 } ]
    }
    function test_actionLimitHeight(data) {
        var widget = child("appMainWidget")
        widget.openActionLimitConfirm("J1 over its limit", data.n, function () {})
        var dialog = limitDialog()
        tryVerify(function () { return dialog.opened })
        compare(dialog.height, data.h)
        keyClick(Qt.Key_Escape)
        tryVerify(function () { return !dialog.visible })
    }

    function test_actionLimitCallbackRunsOnceAndWindowComesBack() {
        var widget = child("appMainWidget")
        var player = createTemporaryObject(actionPlayWindow, testCase)
        var runs = 0
        widget.openActionLimitConfirm("J1 > 90", 1, function () { runs++ }, player)
        compare(player.lowered, 1)
        var dialog = limitDialog()
        tryVerify(function () { return dialog.opened })
        mouseClick(findChild(dialog.contentItem, "btnConfirm"))
        tryVerify(function () { return !dialog.visible })
        compare(runs, 1)
        compare(player.raised, 1)
        compare(player.activated, 1)
        compare(dialog.actionPlayWindow, null)

        // a later opening without a new callback calls nothing; without a window raises nothing
        widget.openActionLimitConfirm("again", 1, null)
        tryVerify(function () { return dialog.opened })
        mouseClick(findChild(dialog.contentItem, "btnConfirm"))
        tryVerify(function () { return !dialog.visible })
        compare(runs, 1)
        compare(player.raised, 1)
    }

    function test_actionLimitEscapeStartsNothing() {
        var widget = child("appMainWidget")
        var player = createTemporaryObject(actionPlayWindow, testCase)
        var runs = 0
        widget.openActionLimitConfirm("J2 > 90", 1, function () { runs++ }, player)
        var dialog = limitDialog()
        tryVerify(function () { return dialog.opened })
        keyClick(Qt.Key_Escape)
        tryVerify(function () { return !dialog.visible })
        compare(runs, 0)
        compare(player.raised, 1, "raised as after a button")
        verify(dialog.onAcceptCallback !== null, "kept until the next opening replaces it")
    }

    function test_needUserActionShowsEachMessage() {
        var dialog = child("dialogNeedUserAction")
        compare(dialog.height, 280)
        compare(dialog.cancelVisible, false)
        compare(dialog.backgroundBottomVisible, false)
        CompositeSys.emitNeedUserAction("PT 模式已开启")
        tryVerify(function () { return dialog.opened })
        compare(dialog.text, "PT 模式已开启")
        CompositeSys.emitNeedUserAction("second")
        compare(dialog.text, "second")
        mouseClick(findChild(dialog.contentItem, "btnConfirm"))
        tryVerify(function () { return !dialog.visible })
    }

    // A command list's lines that could not run are told in the main window; a played graph's
    // are left to the window that played it.
    function test_linesNotRunOfAListAreToldOnce() {
        var dialog = child("dialogNotRunLines")
        CompositeSys.emitCmdLinesNotRun("graph", "graph lines", true)
        wait(50)
        verify(!dialog.opened, "a graph's lines are its window's")
        CompositeSys.emitCmdLinesNotRun("list", "以下 1 行指令未能执行", false)
        tryVerify(function () { return dialog.opened })
        compare(findChild(dialog.contentItem, "warningMessage").text, "以下 1 行指令未能执行")
        mouseClick(findChild(dialog.contentItem, "btnConfirm"))
        tryVerify(function () { return !dialog.visible })
    }

    // What is drawn follows the theme: title bar, tab strip and page in both themes.
    function test_drawnColoursFollowTheTheme_data() {
        return [ { tag: "dark", theme: 0, title: "#242424", page: "#353333" },
                 { tag: "light", theme: 1, title: "#E0E0E0", page: "#F5F5F5" },
                 { tag: "dark again", theme: 0, title: "#242424", page: "#353333" } ]
    }
    function test_drawnColoursFollowTheTheme(data) {
        var gc = child("gConfig")
        gc.currentTheme = 1 - data.theme
        gc.currentTheme = data.theme
        waitForRendering(window.contentItem)
        var image = grabImage(window.contentItem)
        verify(Qt.colorEqual(image.pixel(700, 25), data.title), "title bar " + image.pixel(700, 25))
        verify(Qt.colorEqual(image.pixel(30, 600), data.title), "tab strip " + image.pixel(30, 600))
        verify(Qt.colorEqual(image.pixel(700, 400), data.page), "page " + image.pixel(700, 400))
    }
}
