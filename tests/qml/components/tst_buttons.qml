import QtQuick
import QtTest
import "qrc:/qml/components"
import "qrc:/qml/components/basic"
import "qrc:/qml/components/basic/button"

// Fills, captions and borders of the themed buttons by state, and their geometry.
Item {
    id: host
    width: 600
    height: 400

    GlobalConfig { id: gConfig }

    Item { id: slot; x: 10; y: 10; width: 120; height: 40 }

    Component { id: cButton; CButton { } }
    Component { id: basicButton; CBasicButton { } }
    Component { id: redButton; CRedButton { } }
    Component { id: iconButton; CIconButton { } }
    Component { id: otherButton; OtherBtn { width: 100 } }
    Component { id: runButton; RunBtn { width: 100 } }
    Component { id: warnButton; WarnBtn { width: 100 } }
    Component { id: tabButton; CTabButton { text: "T" } }

    TestCase {
        name: "ThemedButtons"
        when: windowShown

        function init() { gConfig.currentTheme = 0 }
        function cleanup() { gConfig.currentTheme = 0 }

        function fillOf(b) { return b.background.color }

        function test_cButtonStates_data() {
            return [
                { tag: "disabled", enabled: false, down: false, select: true, fill: "unenabled", caption: "grey" },
                { tag: "disabled unselected", enabled: false, down: false, select: false, fill: "unenabled", caption: "grey" },
                { tag: "pressed selected", enabled: true, down: true, select: true, fill: "pressed", caption: "default" },
                { tag: "pressed unselected", enabled: true, down: true, select: false, fill: "pressed", caption: "grey" },
                { tag: "released selected", enabled: true, down: false, select: true, fill: "default", caption: "default" },
                { tag: "released unselected", enabled: true, down: false, select: false, fill: "unselect", caption: "grey" }
            ]
        }

        function test_cButtonStates(data) {
            var b = createTemporaryObject(cButton, slot, { enabled: data.enabled, isSelect: data.select })
            var base = gConfig.backgroundDefaultColor
            var fills = {
                "unenabled": Qt.darker(base, 1.3), "pressed": Qt.darker(base, 1.3),
                "default": base, "unselect": Qt.darker(base, 1.2)
            }
            var captions = { "default": gConfig.contentDefaultTextColor, "grey": gConfig.contentUnenabledTextColor }
            if (data.down)
                mousePress(b)
            compare(b.down, data.down && data.enabled)
            verify(Qt.colorEqual(fillOf(b), fills[data.fill]), "fill " + fillOf(b))
            verify(Qt.colorEqual(b.contentItem.color, captions[data.caption]), "caption " + b.contentItem.color)
            if (data.down)
                mouseRelease(b)
        }

        function test_cButtonDerivedFillsFollowDefault() {
            var b = createTemporaryObject(cButton, slot, { backgroundDefaultColor: "#336699" })
            verify(Qt.colorEqual(b.backgroundPressedColor, Qt.darker("#336699", 1.3)))
            verify(Qt.colorEqual(b.backgroundUnenabledColor, Qt.darker("#336699", 1.3)))
            verify(Qt.colorEqual(b.backgroundUnSelectColor, Qt.darker("#336699", 1.2)))
            b.backgroundPressedColor = "#112233"
            verify(Qt.colorEqual(b.backgroundUnenabledColor, Qt.darker("#336699", 1.3)))
            mousePress(b)
            verify(Qt.colorEqual(fillOf(b), "#112233"))
            mouseRelease(b)
        }

        function test_cButtonFillsParentAndFollowsTheme() {
            var b = createTemporaryObject(cButton, slot)
            compare(b.width, slot.width)
            compare(b.height, slot.height)
            compare(b.text, "Button")
            verify(Qt.colorEqual(fillOf(b), "#242424"))
            gConfig.currentTheme = 1
            verify(Qt.colorEqual(fillOf(b), "#FFFFFF"))
            verify(Qt.colorEqual(b.contentItem.color, "#211B1B"))
        }

        function test_pillButtons_data() {
            return [
                { tag: "CBasicButton", component: basicButton, caption: "contentDefaultTextColor" },
                { tag: "CRedButton", component: redButton, caption: "contentRedTextColor" },
                { tag: "CIconButton", component: iconButton, caption: "contentDefaultTextColor" }
            ]
        }

        function test_pillButtons(data) {
            var b = createTemporaryObject(data.component, host, { text: "删除" })
            compare(b.width, 107)
            compare(b.height, 32)
            var caption = data.tag === "CIconButton" ? b.contentItem.children[1] : b.contentItem
            verify(Qt.colorEqual(caption.color, gConfig[data.caption]))
            verify(Qt.colorEqual(b.background.border.color, gConfig.borderDefaultColor))
            mousePress(b)
            verify(Qt.colorEqual(b.background.border.color, gConfig.borderDownColor))
            mouseRelease(b)
            verify(Qt.colorEqual(b.background.border.color, gConfig.borderDefaultColor))

            // disabled: same fill and border, grey caption only
            b.enabled = false
            verify(Qt.colorEqual(caption.color, gConfig.contentUnenabledTextColor))
            verify(Qt.colorEqual(b.background.color, gConfig.backgroundDefaultColor))
            verify(Qt.colorEqual(b.background.border.color, gConfig.borderDefaultColor))
        }

        function test_iconButtonGeometry() {
            var b = createTemporaryObject(iconButton, host, { text: "搜索设备" })
            var content = b.contentItem
            var icon = content.children[0]
            var caption = content.children[1]
            compare(caption.x, 29)
            compare(caption.width, content.width - 29)
            compare(b.width, 107, "a short caption keeps the usual width")
            compare(icon.x, 6)
            compare(icon.width, 16)
            b.imageSize = 24
            compare(icon.width, 24)
            compare(icon.height, 24)
            compare(icon.x, 6)
            compare(icon.y, (content.height - 24) / 2)
        }

        function test_iconButtonWidensForItsCaption() {
            var b = createTemporaryObject(iconButton, host, { text: "Baud rate detection" })
            var caption = b.contentItem.children[1]
            verify(b.width > 107, "wider than the usual width: " + b.width)
            verify(caption.contentWidth <= caption.width, caption.contentWidth + " in " + caption.width)
        }

        function test_captionButtons_data() {
            return [
                { tag: "RunBtn", component: runButton, text: "导出数据", fill: "armStepColor", rest: "armStepBorderColor", caption: "armtitleTextColor" },
                { tag: "WarnBtn", component: warnButton, text: "清空数据", fill: "armStepColor", rest: "armStepBorderColor", caption: "redtxtColor" },
                { tag: "OtherBtn", component: otherButton, text: "回到原点", fill: "armrectBackgroundColor", rest: "armrectBackgroundColor", caption: "armtitleTextColor" }
            ]
        }

        function test_captionButtons(data) {
            var b = createTemporaryObject(data.component, slot)
            compare(b.height, slot.height)
            compare(b.txt, data.text)
            var caption = findChild(b, "caption")
            compare(caption.text, data.text)
            compare(caption.font.pixelSize, 12)
            verify(Qt.colorEqual(caption.color, gConfig[data.caption]))
            verify(Qt.colorEqual(b.background.color, gConfig[data.fill]))
            verify(Qt.colorEqual(b.background.border.color, gConfig[data.rest]))
            mousePress(b)
            verify(Qt.colorEqual(b.background.border.color, gConfig.armStepBorderDownColor))
            mouseRelease(b)
            b.flevel = 5
            compare(caption.font.pixelSize, 14)
        }

        function test_tabButtonCheckedColours() {
            var t = createTemporaryObject(tabButton, slot)
            verify(Qt.colorEqual(t.background.color, Qt.darker(gConfig.backgroundDefaultColor, 1.3)))
            verify(Qt.colorEqual(t.contentItem.color, gConfig.contentUnenabledTextColor))
            t.checked = true
            verify(Qt.colorEqual(t.background.color, gConfig.backgroundDefaultColor))
            verify(Qt.colorEqual(t.contentItem.color, gConfig.contentDefaultTextColor))
        }
    }
}
