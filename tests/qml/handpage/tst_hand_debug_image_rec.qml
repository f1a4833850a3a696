import QtQuick
import QtTest
import "qrc:/qml/components/hand"

// The value tile: its start texts and look, the icon-title-value layout for any margin and icon
// size, and the colours following the theme unless the user sets their own.
Item {
    id: mainWindow
    width: 400
    height: 300

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    Component { id: tileComponent; HandDebugImageRec {} }

    TestCase {
        name: "HandDebugImageRec"
        when: windowShown && config.status === Loader.Ready

        function cleanup() { gConfig.currentTheme = 0 }
        function part(tile, name) { return findChild(tile, name) }

        function test_startState() {
            var tile = createTemporaryObject(tileComponent, mainWindow)
            compare(tile.width, 100)
            compare(tile.height, 65)
            compare(tile.radius, 10)
            compare(tile.color, Qt.rgba(0, 0, 0, 0))
            compare(part(tile, "tileTitle").text, "文本")
            compare(part(tile, "tileValue").text, "0")
            compare(part(tile, "tileTitle").font.pixelSize, 12)
            compare(part(tile, "tileValue").font.pixelSize, 16)
            verify(part(tile, "tileValue").font.bold)
            verify(!part(tile, "tileTitle").font.bold)
            compare(String(part(tile, "tileIcon").source), "qrc:/imgs/ID_black.svg")
            compare(part(tile, "tileIcon").status, Image.Ready, "the start icon exists")
        }

        function test_layout_data() {
            return [
                { tag: "defaults", props: {}, margin: 5, iw: 40, ih: 40 },
                { tag: "panel tile", props: { width: 170, height: 50, recMargin: 5, imageWidth: 30, imageHeight: 30,
                                              textTittleSize: 9, textValueSize: 14 }, margin: 5, iw: 30, ih: 30 },
                { tag: "wide margin, flat icon", props: { recMargin: 12, imageWidth: 50, imageHeight: 20 },
                  margin: 12, iw: 50, ih: 20 }
            ]
        }
        function test_layout(data) {
            var tile = createTemporaryObject(tileComponent, mainWindow, data.props)
            var icon = part(tile, "tileIcon")
            var title = part(tile, "tileTitle")
            var value = part(tile, "tileValue")
            compare(icon.x, data.margin)
            compare(icon.width, data.iw)
            compare(icon.height, data.ih)
            compare(icon.fillMode, Image.Stretch)
            // centring anchors keep to whole pixels
            fuzzyCompare(icon.y + icon.height / 2, tile.height / 2, 0.5, "icon centred vertically")
            compare(title.x, data.margin + data.iw + data.margin)
            compare(value.x, title.x)
            compare(title.y, icon.y, "title top on the icon's top")
            // The value stands on the icon's foot where the two lines fit beside the icon, else
            // right under the title: it never runs into the title.
            verify(value.y >= title.y + title.height, "value clear of the title")
            if (title.height + value.height <= icon.height)
                compare(value.y + value.height, icon.y + icon.height, "value bottom on the icon's bottom")
            else
                compare(value.y, title.y + title.height, "value right under the title")
            if (data.props.textTittleSize !== undefined) {
                compare(title.font.pixelSize, data.props.textTittleSize)
                compare(value.font.pixelSize, data.props.textValueSize)
            }
        }

        function test_colours() {
            var tile = createTemporaryObject(tileComponent, mainWindow)
            compare(part(tile, "tileTitle").color, gConfig.handTextColor)
            compare(part(tile, "tileValue").color, gConfig.handTextHightlightColor)
            var dark = String(part(tile, "tileTitle").color) // a copy: a read colour follows its property
            gConfig.currentTheme = 1
            compare(part(tile, "tileTitle").color, gConfig.handTextColor)
            verify(!Qt.colorEqual(part(tile, "tileTitle").color, dark), "the title follows the theme")

            var own = createTemporaryObject(tileComponent, mainWindow, { textColor: "#123456", textHighlightColor: "#abcdef",
                                                                         backgroundColor: "#010203" })
            compare(part(own, "tileTitle").color, Qt.color("#123456"))
            compare(part(own, "tileValue").color, Qt.color("#abcdef"))
            compare(own.color, Qt.color("#010203"))
        }
    }
}
