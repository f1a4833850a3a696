import QtQuick
import QtTest
import "qrc:/qml/components"
import "qrc:/qml/components/basic"
import "qrc:/qml/components/basic/text"
import "qrc:/qml/components/basic/rect"

// Font selection of the texts, the value blocks' defaults and the separators' colours.
Item {
    id: host
    width: 400
    height: 300

    GlobalConfig { id: gConfig }

    Component { id: cText; CText { text: "文字" } }
    Component { id: designTxt; DesignTxt { text: "12" } }
    Component { id: txtDetail; TxtDetail { } }
    Component { id: updownTxt; Item { width: 100; height: 100; UpdownTxt { } } }
    Component { id: splitLine; CSplitLine { } }
    Component { id: pinkModule; Item { width: 50; height: 50; PinkModule { } } }

    TestCase {
        name: "TextsAndFrames"
        when: windowShown

        function init() { gConfig.currentTheme = 0 }
        function cleanup() { gConfig.currentTheme = 0 }

        function test_cTextType_data() {
            return [
                { tag: "none", type: -1, size: 14 },
                { tag: "Title", type: 0, size: 16 },
                { tag: "SmallTitle", type: 1, size: 12 },
                { tag: "Content", type: 2, size: 14 },
                { tag: "About", type: 3, size: 9 },
                { tag: "unknown 4", type: 4, size: 14 },
                { tag: "unknown 7", type: 7, size: 14 }
            ]
        }

        function test_cTextType(data) {
            var t = createTemporaryObject(cText, host, { type: data.type })
            compare(t.font.pixelSize, data.size)
            compare(t.font.bold, false)
            compare(t.verticalAlignment, Text.AlignVCenter)
        }

        function test_cTextBackToNoType() {
            var t = createTemporaryObject(cText, host, { type: 0 })
            compare(t.font.pixelSize, 16)
            t.type = -1
            compare(t.font.pixelSize, 14)
        }

        // Without a colour of its own the text follows the theme instead of staying black.
        function test_cTextDefaultColourFollowsTheme() {
            var t = createTemporaryObject(cText, host)
            verify(Qt.colorEqual(t.color, "#FFFFFF"))
            gConfig.currentTheme = 1
            verify(Qt.colorEqual(t.color, "#211B1B"))
        }

        function test_designTxtLevels_data() {
            return [
                { tag: "level 1", level: 1, rate: 1, size: 32 },
                { tag: "level 2", level: 2, rate: 1, size: 24 },
                { tag: "level 4", level: 4, rate: 1, size: 16 },
                { tag: "level 5", level: 5, rate: 1, size: 14 },
                { tag: "level 6 rate 0.9", level: 6, rate: 0.9, size: 10 },
                { tag: "level 0", level: 0, rate: 1.5, size: 27 },
                { tag: "level 7", level: 7, rate: 1, size: 18 }
            ]
        }

        function test_designTxtLevels(data) {
            var t = createTemporaryObject(designTxt, host, { rate: data.rate })
            t.fontLevel = data.level
            compare(t.font.pixelSize, data.size)
        }

        function test_designTxtRateAfterLevelChange() {
            var kept = createTemporaryObject(designTxt, host)
            kept.fontLevel = 1
            kept.rate = 2
            compare(kept.font.pixelSize, 32)

            var following = createTemporaryObject(designTxt, host)
            following.rate = 0.5
            compare(following.font.pixelSize, 9)

            var direct = createTemporaryObject(designTxt, host, { txsize: 15 })
            compare(direct.font.pixelSize, 15)
            direct.txsize = 18.9
            compare(direct.font.pixelSize, 18)
        }

        function test_txtDetailDefaults() {
            var b = createTemporaryObject(txtDetail, host)
            compare(b.width, 140)
            compare(b.height, 66)
            var value = b.children[0], unit = b.children[1], caption = b.children[2]
            compare(value.text, "0")
            compare(value.font.pixelSize, 15)
            verify(value.font.bold)
            compare(unit.text, "°")
            compare(unit.font.pixelSize, 12)
            compare(caption.text, "角度")
            compare(caption.font.pixelSize, 10)
            // the unit stands raised just right of the value box, its whole text in its box
            verify(unit.x >= value.x + value.width && unit.x <= 63.5 - unit.contentWidth / 2 + 0.5, unit.x)
            verify(unit.width >= unit.contentWidth)
            // a long unit and caption (English) stay in their boxes, the caption within the block
            b.unittxt = "rad/s"
            b.detailtxt = "Board temperature"
            compare(unit.x, value.x + value.width + 1)
            verify(unit.width >= unit.contentWidth)
            verify(caption.x >= 0 && caption.x + caption.width <= b.width, caption.x + " " + caption.width)
            b.unittxt = "°"
            b.detailtxt = "角度"
            compare(unit.y + unit.height / 2, 16)
            compare(value.y + value.height / 2, 23)
            verify(Qt.colorEqual(caption.color, gConfig.ptdark))
        }

        function test_updownTxtDefaults() {
            var holder = createTemporaryObject(updownTxt, host)
            var column = holder.children[0]
            var value = column.children[0], caption = column.children[1]
            compare(value.text, "0")
            compare(value.font.pixelSize, 18)
            verify(value.font.bold)
            compare(caption.text, "起使值")
            compare(caption.font.pixelSize, 14)
        }

        function test_separatorsAndFrames() {
            var line = createTemporaryObject(splitLine, host)
            compare(line.width, 0)
            compare(line.height, 2)
            verify(Qt.colorEqual(line.color, "#5f5f5f"))

            var holder = createTemporaryObject(pinkModule, host)
            var frame = holder.children[0]
            compare(frame.width, 50)
            compare(frame.radius, 8)
            verify(Qt.colorEqual(frame.color, "#302d2d"))
            gConfig.currentTheme = 1
            verify(Qt.colorEqual(frame.color, "#fff9f9"))
            verify(Qt.colorEqual(frame.border.color, gConfig.motorModeSetRectangleBorderColor))
            gConfig.currentTheme = 0
            verify(Qt.colorEqual(line.color, "#5f5f5f"))
        }
    }
}
