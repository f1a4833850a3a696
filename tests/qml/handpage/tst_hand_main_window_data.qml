import QtQuick
import QtTest
import "qrc:/qml/components/hand"

// The per-finger data panel and its tiles: "0" until written, written texts shown as given, and
// the tile icons following the theme.
Item {
    id: mainWindow
    width: 1280
    height: 400

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    Component { id: panelComponent; Item { width: 200; height: 230; property alias panel: p; HandMainWindowData { id: p } } }

    TestCase {
        name: "HandMainWindowData"
        when: windowShown && config.status === Loader.Ready

        function cleanup() { gConfig.currentTheme = 0 }
        function tile(panel, name) { return findChild(panel, name + "Tile") }
        function shown(panel, name) { return findChild(tile(panel, name), "tileValue").text }

        function test_unwrittenTilesShowZero() {
            var panel = createTemporaryObject(panelComponent, mainWindow).panel
            var names = ["temValue", "posValue", "volValue", "loadValue"]
            for (var i = 0; i < names.length; ++i)
                compare(shown(panel, names[i]), "0")
            compare(panel.height, 210)
            compare(panel.y, 10)
        }

        function test_writtenTextsAndThemedIcons() {
            var panel = createTemporaryObject(panelComponent, mainWindow).panel
            panel.volValue = "12.3"
            panel.textTitle = "Ring finger"
            compare(shown(panel, "volValue"), "12.3")
            compare(String(tile(panel, "temValue").source), "qrc:/imgs/temperature_black.svg")
            gConfig.currentTheme = 1
            compare(String(tile(panel, "loadValue").source), "qrc:/imgs/load_light.svg")
            compare(findChild(tile(panel, "posValue"), "tileTitle").text, "位置")
        }
    }
}
