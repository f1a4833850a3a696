import QtQuick
import QtTest

// The main window started over a config.ini it cannot parse, as a user has one that was cut off
// in the middle of a line, on a 1280 x 720 screen: the notice it shows at start
// (dialogConfigProblem) held to the rules of WalkCase, in Chinese on the dark theme and in English
// on the light one. Each pass starts the window again with the language and theme of the pass
// chosen, as a user starts the program again after choosing them.
Item {
    id: root
    width: 1280
    height: 720

    WalkCase {
        id: walkCase
        name: "ConfigProblemWalk"

        property var win: null

        function cleanupTestCase() {
            CTranslator.updateLanguage(0)
            ConfigFile.updateTheme(0)
        }

        // The main window as the program starts it, and the notice it opens over itself.
        function start(tag) {
            var component = Qt.createComponent("qrc:/qml/main.qml")
            verify(component.status === Component.Ready, component.errorString())
            win = component.createObject(null)
            verify(win !== null)
            waitForRendering(win.contentItem, 5000)
            mainItem = findChild(win.contentItem, "appMainWidget")
            var notice = findChild(mainItem, "dialogConfigProblem")
            tryVerify(function () { return notice.opened }, 5000, tag + ": the start tells of the configuration")
            wait(100) // the placement after the dialog's own opened() handler
            return notice
        }

        function test_the_start_tells_of_a_config_it_cannot_use() {
            verify(ConfigFile.loadProblem() !== "", "the runner's config.ini cannot be parsed")
            var passes = ControlProbe.env("ZEM_WINDOW_WALK") === "full"
                    ? [["zh", 0, "dark", 0], ["zh", 0, "light", 1], ["en", 1, "dark", 0], ["en", 1, "light", 1]]
                    : [["zh", 0, "dark", 0], ["en", 1, "light", 1]]
            for (var p = 0; p < passes.length; ++p) {
                CTranslator.updateLanguage(passes[p][1])
                ConfigFile.updateTheme(passes[p][3])
                var tag = passes[p][2] + " " + passes[p][0]
                beginPass(tag)
                var notice = start(tag)
                var where = tag + " start/dialog"
                opened.push(where)
                ControlProbe.print("walk: " + where)
                compare(findChild(mainItem, "gConfig").currentTheme, passes[p][3], "the window starts in the chosen theme")
                var shown = shownDialogs()
                verify(shown.length === 1, where + ": one dialog is open")
                checkDialog(shown[0], where)
                verify(ControlProbe.grab(mainItem, grabName("start/dialog", tag)))
                verify(ControlProbe.keyClickIn(win, Qt.Key_Escape))
                tryVerify(function () { return !notice.visible }, 3000, where + ": Escape closes the dialog")
                win.visible = false
                win.destroy()
                win = null
                wait(50)
            }
            finish()
        }
    }
}
