import QtQuick
import QtTest
import "qrc:/qml/components"

// Texts from a device, a peer or a file are shown as plain text by every kit control: a port name
// holding markup and an image link is drawn as its characters, never as markup (which would also
// fetch the image). One table: each control gets the markup through the property a page feeds
// it, and every text item that shows it must be plain.
Item {
    id: host
    width: 800
    height: 800

    GlobalConfig { id: gConfig }
    // What a page of the main window offers the controls it holds.
    Item { id: mainWindow; width: 800; height: 800 }

    readonly property string markup: "<b>ttyUSB0</b><img src=\"http://127.0.0.1:9/x.png\">"

    Component { id: entries; ListModel {} }

    TestCase {
        name: "PlainText"
        when: windowShown

        function rows() {
            var m = createTemporaryObject(entries, host)
            m.append({ key: host.markup, value: host.markup })
            return m
        }

        function test_markupIsShownAsText_data() {
            var m = host.markup
            return [
                { tag: "CComboBox", url: "basic/CComboBox.qml", props: { width: 200, height: 32 }, model: true },
                { tag: "CComboBoxFrame", url: "CComboBoxFrame.qml", props: { width: 300, height: 32, title: m }, model: true },
                { tag: "HandLableComboFrame", url: "hand/HandLableComboFrame.qml",
                  props: { width: 300, height: 32, title: m }, model: true },
                { tag: "CText", url: "basic/CText.qml", props: { text: m } },
                { tag: "DesignTxt", url: "basic/text/DesignTxt.qml", props: { text: m } },
                { tag: "HandText", url: "basic/hand/HandText.qml", props: { text: m } },
                { tag: "CTextFrame", url: "CTextFrame.qml", props: { width: 300, height: 32, title: m, value: m } },
                { tag: "RectangleTitleFrame", url: "RectangleTitleFrame.qml", props: { width: 300, height: 200, text: m } },
                { tag: "GroupCheckbox title", url: "GroupCheckbox.qml", props: { width: 300, titletxt: m } },
                { tag: "HandDebugRec", url: "hand/HandDebugRec.qml", props: { width: 176, textTittle: m, textValue: m } },
                { tag: "HandMainWindowData", url: "hand/HandMainWindowData.qml",
                  props: { textTitle: m, posValue: m, temValue: m, volValue: m, loadValue: m } },
                { tag: "TipAdd", url: "basic/TipAdd.qml", props: { handTxt: m } },
                { tag: "DialogWarning", url: "qrc:/qml/dialogs/robot/DialogWarning.qml", props: { width: 400, height: 40, handTxt: m } },
                { tag: "DialogPrompt", url: "qrc:/qml/dialogs/DialogPrompt.qml", props: { text: m } },
            ]
        }

        // Every text item below `item` (and in its popups) that shows the markup.
        function markupTexts(item, out) {
            if (!item)
                return out
            if (item.textFormat !== undefined && typeof item.text === "string" && item.text.indexOf("<b>") >= 0)
                out.push(item)
            if (item.popup && item.popup.contentItem)
                markupTexts(item.popup.contentItem, out)
            var kids = item.children || []
            var inKids = false
            for (var i = 0; i < kids.length; ++i) {
                inKids = inKids || kids[i] === item.contentItem
                markupTexts(kids[i], out)
            }
            if (item.contentItem && !inKids)
                markupTexts(item.contentItem, out)
            return out
        }
        function openPopups(item) {
            if (!item)
                return
            if (item.popup && typeof item.popup.open === "function")
                item.popup.open()
            var kids = item.children || []
            for (var i = 0; i < kids.length; ++i)
                openPopups(kids[i])
        }

        function test_markupIsShownAsText(data) {
            var url = data.url.indexOf("qrc:") === 0 ? data.url : "qrc:/qml/components/" + data.url
            var component = Qt.createComponent(url)
            compare(component.status, Component.Ready, component.errorString())
            var item = createTemporaryObject(component, host, data.props)
            verify(item, data.tag)
            if (data.model) {
                item.model = rows()
                item.currentIndex = 0
                openPopups(item)
            }
            if (item.open && item.visible === false)
                item.open()
            wait(50)
            var shown = markupTexts(item, [])
            verify(shown.length > 0, "the markup is shown somewhere")
            for (var i = 0; i < shown.length; ++i)
                compare(shown[i].textFormat, Text.PlainText, data.tag + ": " + shown[i])
        }
    }
}
