import QtQuick
import QtQuick.Window
import QtTest
import "StoredSettings.js" as StoredSettings
import "qrc:/qml/components"
import "qrc:/qml/dialogs"

// Title bar drag limits, maximise toggling, the help manual per language, and the settings and
// About dialogs against the stored configuration.
TestCase {
    id: testCase
    name: "TitleBarAndSettings"
    when: windowShown
    width: 1280
    height: 720

    GlobalConfig { id: gConfig }
    Item { id: mainWindow; width: 1280; height: 720; property string title: "泽蒙上位机枢工台-V2.1.8" }

    Component {
        id: hostWindow
        Window {
            width: 900
            height: 600
            visible: true
            property alias bar: bar
            CTitleBar { id: bar; width: parent.width; height: 50; hostWindow: bar.Window.window }
        }
    }
    Component { id: settingDialog; DialogSetting { } }
    Component { id: aboutDialog; DialogAbout { } }

    function init() {
        StoredSettings.reset(ConfigFile)
        CTranslator.updateLanguage(0)      // a test that chose English leaves Chinese again
        testUrlRecorder.clear()
        gConfig.currentTheme = 0
    }

    function test_dragLimits_data() {
        var w = Screen.desktopAvailableWidth
        var h = Screen.desktopAvailableHeight
        return [
            { tag: "x -1000 refused", x: -1000, y: 0, ok: false },
            { tag: "x -999 allowed", x: -999, y: 0, ok: true },
            { tag: "x desktop width allowed", x: w, y: 0, ok: true },
            { tag: "x past desktop refused", x: w + 1, y: 0, ok: false },
            { tag: "y -100 refused", x: 0, y: -100, ok: false },
            { tag: "y -99 allowed", x: 0, y: -99, ok: true },
            { tag: "y desktop height allowed", x: 0, y: h, ok: true },
            { tag: "y past desktop refused", x: 0, y: h + 1, ok: false }
        ]
    }
    function test_dragLimits(data) {
        var win = createTemporaryObject(hostWindow, testCase)
        compare(win.bar.moveAllowed(data.x, data.y), data.ok)
    }

    function test_dragMovesTheWindowWithinLimits() {
        var win = createTemporaryObject(hostWindow, testCase)
        waitForRendering(win.contentItem)
        win.x = 100
        win.y = 100
        var area = findChild(win.bar, "titleDragArea")
        mousePress(area, 300, 20)
        mouseMove(area, 340, 30)
        compare(win.x, 140)
        compare(win.y, 110)
        // a move whose target would pass y -100 is dropped whole: neither coordinate changes
        mouseMove(area, 360, 20 - 300)
        compare(win.x, 140)
        compare(win.y, 110)
        mouseRelease(area, 360, 20 - 300)
    }

    function test_doubleClickToggleAndNoDragWhileMaximised() {
        var win = createTemporaryObject(hostWindow, testCase)
        waitForRendering(win.contentItem)
        var area = findChild(win.bar, "titleDragArea")
        mouseDoubleClickSequence(area, 300, 20)
        tryCompare(win, "visibility", Window.Maximized)
        var x = win.x, y = win.y
        mousePress(area, 300, 20)
        mouseMove(area, 380, 60)
        mouseRelease(area, 380, 60)
        compare(win.x, x)
        compare(win.y, y)
        mouseDoubleClickSequence(area, 300, 20)
        tryVerify(function () { return win.visibility !== Window.Maximized })
    }

    function test_helpManualByLanguage_data() {
        return [
            { tag: "English", language: 1, file: "/help/ZemHubConsoleHelpManner.pdf" },
            { tag: "Chinese", language: 0, file: "/help/泽蒙上位机枢工台使用说明.pdf" },
            { tag: "system locale", language: -1, file: "/help/泽蒙上位机枢工台使用说明.pdf" }
        ]
    }
    function test_helpManualByLanguage(data) {
        var win = createTemporaryObject(hostWindow, testCase)
        StoredSettings.store(ConfigFile, "Config/Language", data.language)
        findChild(win.bar, "menuHelp").triggered()
        tryVerify(function () { return testUrlRecorder.lastUrl !== "" })
        compare(decodeURIComponent(testUrlRecorder.lastUrl), "file://" + appDir + data.file)
    }

    function test_settingsLanguageFromStoredValue_data() {
        return [
            { tag: "English stored", stored: 1, index: 1, calls: 1 },
            { tag: "Chinese stored", stored: 0, index: 0, calls: 0 },
            { tag: "system locale stored", stored: -1, index: 0, calls: 0 }
        ]
    }
    function test_settingsLanguageFromStoredValue(data) {
        StoredSettings.store(ConfigFile, "Config/Language", data.stored)
        var dialog = createTemporaryObject(settingDialog, testCase)
        var changes = []
        dialog.languageChanged.connect(function (language) { changes.push(language) })
        dialog.open()
        tryVerify(function () { return dialog.opened })
        compare(dialog.x, Math.round((1280 - 320) * 0.5))
        compare(dialog.y, Math.round((720 - 200) * 0.5))
        var language = findChild(dialog.contentItem, "input_language")
        compare(language.currentIndex, data.index)
        compare(changes.length, data.calls, "the translator is asked only for a changed row")
        compare(ConfigFile.readLanguage(), data.stored, "-1 stays until the user picks")
        dialog.close()
    }

    function test_choosingALanguageStoresAndReportsIt() {
        var dialog = createTemporaryObject(settingDialog, testCase)
        var changes = []
        dialog.languageChanged.connect(function (language) { changes.push(language) })
        dialog.open()
        tryVerify(function () { return dialog.opened })
        findChild(dialog.contentItem, "input_language").currentIndex = 1
        compare(ConfigFile.readLanguage(), 1)
        compare(changes, ["English"])
        // the open dialog is retranslated at once, the theme names with it
        compare(dialog.header.title, "Settings")
        compare(findChild(dialog.contentItem, "input_theme").currentText, "Dark")
        findChild(dialog.contentItem, "input_language").currentIndex = 0
        compare(dialog.header.title, "设置")
        compare(findChild(dialog.contentItem, "input_theme").currentText, "深色")
        dialog.close()
    }

    function test_choosingLightStoresBeforeTheThemeChanges() {
        var dialog = createTemporaryObject(settingDialog, testCase)
        var storedWhenApplied = -1
        var handler = function () { storedWhenApplied = ConfigFile.readTheme() }
        gConfig.currentThemeChanged.connect(handler)
        dialog.open()
        tryVerify(function () { return dialog.opened })
        var theme = findChild(dialog.contentItem, "input_theme")
        compare(theme.currentIndex, 0)
        theme.currentIndex = 1
        gConfig.currentThemeChanged.disconnect(handler)
        compare(storedWhenApplied, 1)
        compare(gConfig.currentTheme, 1)
        compare(gConfig.titleBackground, "#e0e0e0")
        dialog.close()
        tryVerify(function () { return !dialog.visible })
        dialog.open()
        tryVerify(function () { return dialog.opened })
        compare(theme.currentText, "浅色")
        dialog.close()
    }

    function test_themeRowSetOnceAtCreation_data() {
        return [ { tag: "light", stored: 1, index: 1 }, { tag: "dark", stored: 0, index: 0 },
                 { tag: "no such row", stored: 4, index: 0 } ]
    }
    function test_themeRowSetOnceAtCreation(data) {
        StoredSettings.store(ConfigFile, "Config/Theme", data.stored)
        var dialog = createTemporaryObject(settingDialog, testCase)
        compare(findChild(dialog.contentItem, "input_theme").currentIndex, data.index)
        compare(ConfigFile.readTheme(), data.stored, "not written while closed")
    }

    function test_aboutShowsTheVersionAndCentres() {
        var dialog = createTemporaryObject(aboutDialog, testCase)
        dialog.open()
        tryVerify(function () { return dialog.opened })
        compare(dialog.x, Math.round((1280 - 480) * 0.5))
        compare(dialog.y, Math.round((720 - 360) * 0.5))
        var texts = []
        var collect = function (item) {
            for (var i = 0; i < item.children.length; ++i) {
                if (item.children[i].text !== undefined)
                    texts.push(item.children[i].text)
                collect(item.children[i])
            }
        }
        collect(dialog.contentItem)
        verify(texts.indexOf("版本：" + ConfigFile.getVersion(Qt.application.version)) >= 0, texts.join("|"))
        verify(texts.indexOf("软件名称：泽蒙上位机枢工台") >= 0)
        verify(texts.indexOf("发布日期：2026年06月16日") >= 0)
        mouseClick(findChild(dialog.contentItem, "btnAboutOk"))
        tryVerify(function () { return !dialog.visible })
    }

    function test_versionText_data() {
        return [ { tag: "three", v: "2.1.8", want: "2.1.8" }, { tag: "two", v: "2.1", want: "2.1.8" },
                 { tag: "five", v: "1.2.3.4.5", want: "1.2.3.4" }, { tag: "empty", v: "", want: "2.1.8" } ]
    }
    function test_versionText(data) {
        compare(ConfigFile.getVersion(data.v), data.want)
    }
}
