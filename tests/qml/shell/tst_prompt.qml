import QtQuick
import QtQuick.Window
import QtTest
import "qrc:/qml/components"
import "qrc:/qml/js/PromptDialog.js" as PromptDialog

// Prompts: short or long layout by length and options, colours by level, size and place, and
// their life times.
TestCase {
    id: testCase
    name: "Prompt"
    when: windowShown
    width: 1000
    height: 700

    GlobalConfig { id: gConfig }

    Component { id: host; Item { width: 1000; height: 700 } }

    function initTestCase() {
        PromptDialog.shortPromptLifeMs = 300
    }

    function show(text, level, options) {
        var parentItem = createTemporaryObject(host, testCase)
        PromptDialog.openPrompt(parentItem, text, level, options)
        var prompt = findChild(parentItem, "dialogPrompt")
        verify(prompt !== null, "prompt created")
        tryVerify(function () { return prompt.opened })
        return { host: parentItem, prompt: prompt, text: findChild(prompt.contentItem, "promptText") }
    }

    function repeat(n) { return new Array(n + 1).join("字") }

    function test_layoutAndLook_data() {
        return [
            { tag: "50 warning", text: repeat(50), level: "warning", options: undefined, long: false, dark: false },
            { tag: "51 warning", text: repeat(51), level: "warning", options: undefined, long: true, dark: true },
            { tag: "51 success", text: repeat(51), level: "success", options: undefined, long: true, dark: false },
            { tag: "line break", text: "a\nb", level: "success", options: undefined, long: true, dark: false },
            { tag: "autoSize false", text: repeat(60), level: "warning", options: { autoSize: false }, long: false, dark: false },
            { tag: "autoSize true", text: "hi", level: "success", options: { autoSize: true }, long: true, dark: false },
            { tag: "darkTheme", text: "hi", level: "success", options: { darkTheme: true }, long: false, dark: true }
        ]
    }
    function test_layoutAndLook(data) {
        var p = show(data.text, data.level, data.options)
        compare(p.prompt.autoSize, data.long)
        compare(p.prompt.darkTheme, data.dark)
        if (data.long) {
            compare(p.prompt.width, 560)
            compare(p.prompt.height, Math.min(700 - 100, Math.max(120, p.text.implicitHeight + 48)))
            compare(p.text.wrapMode, Text.WordWrap)
            compare(p.text.horizontalAlignment, Text.AlignLeft)
        } else {
            compare(p.prompt.width, Math.max(180, p.text.implicitWidth + 40))
            compare(p.prompt.height, Math.max(72, p.text.implicitHeight + 32))
            compare(p.text.wrapMode, Text.NoWrap)
        }
        compare(p.prompt.x, Math.round((1000 - p.prompt.width) / 2))
        compare(p.prompt.y, Math.round((700 - p.prompt.height) / 2))
        if (data.dark) {
            verify(Qt.colorEqual(p.prompt.background.color, "#201F1F"))
            verify(Qt.colorEqual(p.text.color, "#FFFFFF"))
        }
        p.prompt.close()
    }

    function test_levelColours_data() {
        return [
            { tag: "success", level: "success", fill: "#DEF0D8", edge: "#DEF0D8" },
            { tag: "prompt", level: "prompt", fill: "#D9EDF6", edge: "#7DA9BE" },
            { tag: "warning", level: "warning", fill: "#FDF8E4", edge: "#877551" },
            { tag: "error", level: "error", fill: "#F2DEDF", edge: "#BF7171" },
            { tag: "number 2", level: 2, fill: "white", edge: "black" },
            { tag: "name of the dark look", level: "dark", fill: "white", edge: "black" },
            { tag: "name of the plain look", level: "none", fill: "white", edge: "black" }
        ]
    }
    function test_levelColours(data) {
        var p = show("text", data.level)
        verify(Qt.colorEqual(p.prompt.background.color, data.fill), "fill " + p.prompt.background.color)
        verify(Qt.colorEqual(p.prompt.background.border.color, data.edge), "border " + p.prompt.background.border.color)
        verify(Qt.colorEqual(p.text.color, "black"))
        compare(p.text.textFormat, Text.PlainText)
        p.prompt.close()
    }

    function test_shortPromptLivesItsTimeEvenWhenClickedAway() {
        PromptDialog.shortPromptLifeMs = 2500
        var p = show("saved", "success")
        PromptDialog.shortPromptLifeMs = 300
        mouseClick(p.prompt.contentItem)
        tryVerify(function () { return !p.prompt.visible }, 500)
        verify(findChild(p.host, "dialogPrompt") !== null, "hidden, not yet destroyed")
        tryVerify(function () { return findChild(p.host, "dialogPrompt") === null }, 5000)
    }

    function test_longPromptsStayUntilClosedEachItsOwn() {
        var a = show(repeat(60), "warning")
        var b = show(repeat(70), "warning")
        wait(PromptDialog.shortPromptLifeMs + 200)
        verify(a.prompt.visible && b.prompt.visible)
        a.prompt.close()
        tryVerify(function () { return findChild(a.host, "dialogPrompt") === null }, 2000)
        verify(findChild(b.host, "dialogPrompt") !== null)
        verify(b.prompt.visible)
        b.prompt.close()
        tryVerify(function () { return findChild(b.host, "dialogPrompt") === null }, 2000)
    }

    function test_userTextIsShownAsPlainText() {
        var p = show("<b>J1</b>", "success")
        compare(p.text.text, "<b>J1</b>")
        compare(p.text.textFormat, Text.PlainText)
        p.prompt.close()
    }

    Component { id: hostWindow; Window { width: 900; height: 600; visible: true } }

    function test_promptOverAWindowCentresInItsContent() {
        var win = createTemporaryObject(hostWindow, testCase)
        waitForRendering(win.contentItem)
        PromptDialog.openPrompt(win, "saved", "success")
        var prompt = findChild(win, "dialogPrompt")
        verify(prompt !== null)
        tryVerify(function () { return prompt.opened })
        compare(prompt.x, Math.round((900 - prompt.width) / 2))
        compare(prompt.y, Math.round((600 - prompt.height) / 2))
        prompt.close()
    }
}
