import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import "../support/WindowChecks.js" as Checks
import "../support/LayoutChecks.js" as Layout
import "../windowwalk/KnownFindings.js" as Known

// The rules the window walk holds every window to, against a small scene of each fault and of
// its sound form: a cut or overflowing text, texts over each other, a text in its background's
// colour or too faint on it to read, a text partly under a picture, a frame above the screen, an
// elided text without its whole text in a tool tip, a text left in Chinese; a text on a picture
// that holds it whole, an elided text whose tool tip gives it all, a text scrolled out of a
// clipped view, a faint disabled text and a control's label on its own background pass. The
// layout checks beside them: a text cut by a frame that gives no way to the rest, a caption under
// a field, a number off its bubble, a button below its dialog's edge; a view whose bar is in
// sight, a ground drawn in two fills and a notice opened over a text pass. A modal dim drawn solid
// is found; one see-through by its colour passes.
Item {
    id: root
    width: 800
    height: 300

    Rectangle {
        id: scene
        width: 400
        height: 300
        color: "#202020"

        Text { objectName: "fine"; x: 10; y: 10; text: "fine"; color: "white" }
        Text { objectName: "overflowing"; x: 10; y: 40; width: 30; text: "a label far too long"; color: "white" }
        Text { objectName: "elided"; x: 10; y: 70; width: 30; text: "a label far too long"; elide: Text.ElideRight; color: "white" }
        Text { objectName: "cutHeight"; x: 10; y: 100; width: 60; height: 12; text: "one\ntwo\nthree"; clip: true
               maximumLineCount: 1; color: "white" }
        Text { objectName: "first"; x: 200; y: 10; text: "first"; color: "white" }
        Text { objectName: "second"; x: 205; y: 12; text: "second"; color: "white" }
        Text { objectName: "invisibleInk"; x: 200; y: 60; text: "dark"; color: "#222222" }
        Rectangle {
            x: 200; y: 90; width: 120; height: 30; color: "white"
            Text { objectName: "onOwnFill"; anchors.centerIn: parent; text: "on white"; color: "black" }
        }
        Rectangle {
            x: 200; y: 130; width: 120; height: 30; color: "white"
            Text { objectName: "whiteOnWhite"; anchors.centerIn: parent; text: "white"; color: "white" }
        }
        Flickable {
            x: 10; y: 150; width: 100; height: 40; clip: true
            contentHeight: 200
            Text { objectName: "scrolledOut"; y: 120; text: "below the fold"; color: "white" }
            Text { objectName: "cutAtTheSide"; x: 60; y: 5; text: "past the edge"; color: "white" }
        }
        Flickable {
            x: 10; y: 200; width: 100; height: 40; clip: true
            contentWidth: 300
            Text { objectName: "scrollsIntoView"; x: 60; y: 5; text: "past the edge"; color: "white" }
        }
        Text {
            objectName: "elidedWithTip"; x: 130; y: 200; width: 40; text: "a label far too long"
            elide: Text.ElideRight; color: "white"
            ToolTip.visible: tipArea.containsMouse
            ToolTip.text: text
            MouseArea { id: tipArea; anchors.fill: parent; hoverEnabled: true }
        }
        Text {
            objectName: "elidedOtherTip"; x: 130; y: 230; width: 40; text: "another long label"
            elide: Text.ElideRight; color: "white"
            ToolTip.visible: otherTipArea.containsMouse
            ToolTip.text: "help"
            MouseArea { id: otherTipArea; anchors.fill: parent; hoverEnabled: true }
        }
        Image { x: 250; y: 170; width: 20; height: 20; source: "qrc:/imgs/arm_check.svg" }
        Text { objectName: "underPicture"; x: 262; y: 172; text: "under"; color: "white" }
        Image {
            x: 300; y: 165; width: 90; height: 30; source: "qrc:/imgs/arm_check.svg"; fillMode: Image.Stretch
            Text { objectName: "onPicture"; anchors.centerIn: parent; text: "face"; color: "white" }
        }
        Image { x: 250; y: 210; width: 20; height: 20; source: "qrc:/imgs/arm_check.svg" }
        Text { objectName: "paddedBesidePicture"; x: 250; y: 210; height: 20; leftPadding: 24; text: "label"
               verticalAlignment: Text.AlignVCenter; color: "white" }
        Text { objectName: "elidedButWhole"; x: 230; y: 260; width: 100; text: "fits"
               elide: Text.ElideRight; color: "white" }
        // A dialog's question given no height by its layout is still drawn, over what lies above it.
        Text { objectName: "noRoom"; x: 340; y: 260; width: 50; height: -26; text: "asked"; color: "white" }
        // Grey hints: a light theme's grey on the dark ground, a dark theme's on white, and the
        // sound pairs; a disabled text may be faint.
        Text { objectName: "faintOnDark"; x: 10; y: 250; text: "faint"; color: "#555555" }
        Text { objectName: "disabledFaint"; x: 10; y: 275; text: "off"; enabled: false; color: "#555555" }
        Text { objectName: "hintOnDark"; x: 340; y: 140; text: "hint"; color: "#acacac" }
        Rectangle {
            x: 330; y: 60; width: 65; height: 30; color: "white"
            Text { objectName: "paleOnWhite"; anchors.centerIn: parent; text: "pale"; color: "#acacac" }
        }
        Rectangle {
            x: 130; y: 118; width: 60; height: 26; color: "white"
            Text { objectName: "redOnWhite"; anchors.centerIn: parent; text: "0"; color: "#ff6465" }
        }
        Rectangle {
            x: 330; y: 100; width: 65; height: 30; color: "white"
            Text { objectName: "greyOnWhite"; anchors.centerIn: parent; text: "grey"; color: "#999999" }
        }
    }

    // Where things lie against each other: cut by a frame with no way to the rest, under a
    // field drawn after them, off the fill they are written on, outside their dialog; and the
    // sound forms beside each.
    Rectangle {
        id: layoutScene
        x: 400
        width: 400
        height: 300
        color: "#202020"

        Item {
            x: 10; y: 10; width: 120; height: 14; clip: true
            Text { objectName: "cutAtTheBottom"; y: 4; text: "half a line"; color: "white" }
        }
        Flickable {
            x: 10; y: 40; width: 100; height: 24; clip: true
            contentWidth: 300
            Text { objectName: "noBarAtTheSide"; x: 60; y: 4; text: "past the edge"; color: "white" }
        }
        Flickable {
            x: 10; y: 70; width: 100; height: 34; clip: true
            contentWidth: 300
            ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AlwaysOn }
            Text { objectName: "barAtTheSide"; x: 60; y: 4; text: "past the edge"; color: "white" }
        }
        Flickable {
            x: 10; y: 110; width: 100; height: 20; clip: true
            contentHeight: 100
            Text { objectName: "wheelBringsItUp"; y: 10; text: "the next row"; color: "white" }
        }
        Text { objectName: "underAField"; x: 10; y: 150; text: "a long caption"; color: "white" }
        TextField { x: 60; y: 145; width: 80; height: 26 }
        Text { objectName: "besideAField"; x: 10; y: 190; text: "short"; color: "white" }
        TextField { x: 60; y: 185; width: 80; height: 26 }
        Rectangle {
            x: 200; y: 10; width: 22; height: 30; radius: 11; color: "#ffc3c4"
            Text { objectName: "offItsBubble"; anchors.centerIn: parent; text: "2500"; font.pixelSize: 14; color: "#352f2f" }
        }
        Rectangle {
            x: 250; y: 10; width: Math.max(22, wholeBubble.implicitWidth + 12); height: 30; radius: 11; color: "#ffc3c4"
            Text { id: wholeBubble; objectName: "onItsBubble"; anchors.centerIn: parent; text: "2500"; font.pixelSize: 14; color: "#352f2f" }
        }
        Item {
            x: 200; y: 60; width: 150; height: 28
            Rectangle { anchors.fill: parent; radius: 6; color: "#3a3a3a" }
            Rectangle { width: parent.width; height: parent.height / 2; y: parent.height / 2; color: "#3a3a3a" }
            Text { objectName: "onATabInTwoFills"; x: 8; anchors.verticalCenter: parent.verticalCenter; text: "Open action"; color: "white" }
        }
        Text { objectName: "underANotice"; x: 200; y: 110; text: "covered on purpose"; color: "white" }
        Button {
            // Its own padding and insets: the style's differ between runs of the whole folder.
            x: 200; y: 150; width: 80; height: 24; padding: 4; topInset: 0; bottomInset: 0; leftInset: 0; rightInset: 0
            background: Rectangle { color: "#3a3a3a"; radius: 12 }
            contentItem: Item {
                Image { objectName: "iconBelowItsButton"; y: 8; width: 20; height: 20; source: "qrc:/imgs/arm_check.svg" }
            }
        }
        Rectangle {
            x: 300; y: 150; width: 60; height: 40; color: "#3a3a3a"
            Image { objectName: "handleOnTheEdge"; x: 45; y: 10; width: 20; height: 20; source: "qrc:/imgs/arm_check.svg" }
        }
    }

    Popup {
        id: notice
        parent: layoutScene
        x: 190; y: 100; width: 160; height: 40
        closePolicy: Popup.NoAutoClose
        background: Rectangle { color: "#fff7e0" }
        Text { objectName: "noticeText"; x: 10; y: 10; text: "No motor found"; color: "black" }
    }
    Popup {
        id: shortDialog
        parent: layoutScene
        x: 20; y: 220; width: 160; height: 60
        padding: 0
        closePolicy: Popup.NoAutoClose
        background: Rectangle { color: "#303030" }
        Item {
            Button { objectName: "insideTheDialog"; x: 10; y: 10; width: 60; height: 26; text: "Cancel" }
            Button { objectName: "belowTheDialog"; x: 80; y: 50; width: 60; height: 26; text: "OK" }
        }
    }

    // Two modal dims: one made see-through by its opacity (which the popup sets to 1 while shown),
    // one by its colour's alpha.
    Popup {
        id: dimmedByOpacity
        parent: Overlay.overlay
        modal: true
        width: 60; height: 40
        closePolicy: Popup.NoAutoClose
        Overlay.modal: Rectangle { color: "#000000"; opacity: 0.4 }
    }
    Popup {
        id: dimmedByColour
        parent: Overlay.overlay
        modal: true
        width: 60; height: 40
        closePolicy: Popup.NoAutoClose
        Overlay.modal: Rectangle { color: "#66000000" }
    }

    Window {
        id: aboveTheScreen
        x: 20
        y: -40
        width: 200
        height: 100
        Rectangle { objectName: "headerClose"; x: 170; y: 0; width: 30; height: 30 }
    }
    Window {
        id: onTheScreen
        x: 20
        y: 20
        width: 200
        height: 100
        Rectangle { objectName: "headerClose"; x: 170; y: 0; width: 30; height: 30 }
    }
    Window {
        id: withoutClose
        x: 20
        y: 20
        width: 200
        height: 100
    }

    TestCase {
        name: "WindowChecks"
        when: windowShown

        property var sceneFindings: null

        function findingsAbout(list, name) {
            return list.filter(function (f) { return f.indexOf("(" + name + ")") >= 0 })
        }

        function test_texts_data() {
            return [
                { tag: "a text in its box", name: "fine", found: 0 },
                { tag: "a text wider than its box", name: "overflowing", found: 1, says: "wider" },
                { tag: "an elided text without a tool tip", name: "elided", found: 1, says: "tool tip" },
                { tag: "an elided text with its whole text in a tool tip", name: "elidedWithTip", found: 0 },
                { tag: "an elided text whose tool tip says something else", name: "elidedOtherTip", found: 1,
                  says: "without its whole text" },
                { tag: "an elided text that lost nothing", name: "elidedButWhole", found: 0 },
                { tag: "a text cut without an ellipsis", name: "cutHeight", found: 1, says: "is cut" },
                { tag: "a text over another", name: "first", found: 1, says: "overlaps" },
                { tag: "a text in its background's colour", name: "invisibleInk", found: 1, says: "on #202020" },
                { tag: "a label on its own fill", name: "onOwnFill", found: 0 },
                { tag: "white on a white fill", name: "whiteOnWhite", found: 1, says: "on #ffffff" },
                { tag: "a dim grey on the dark ground", name: "faintOnDark", found: 1, says: "reads poorly" },
                { tag: "a pale grey on white", name: "paleOnWhite", found: 1, says: "reads poorly" },
                { tag: "a disabled text in a dim grey", name: "disabledFaint", found: 0 },
                { tag: "a light grey on the dark ground", name: "hintOnDark", found: 0 },
                { tag: "a mid grey on white", name: "greyOnWhite", found: 0 },
                { tag: "the accent red on white", name: "redOnWhite", found: 0 },
                { tag: "a text partly under a picture", name: "underPicture", found: 1, says: "under the picture arm_check.svg" },
                { tag: "a text on a picture that holds it whole", name: "onPicture", found: 0 },
                { tag: "a label whose padding leaves room for a picture", name: "paddedBesidePicture", found: 0 },
                { tag: "a text scrolled out of its view", name: "scrolledOut", found: 0 },
                { tag: "a text cut by a view that cannot scroll to it", name: "cutAtTheSide", found: 1, says: "cut off" },
                { tag: "a text partly out of a view that scrolls sideways", name: "scrollsIntoView", found: 0 },
                { tag: "a text drawn in a box of no height", name: "noRoom", found: 1, says: "no room" }
            ]
        }
        function test_texts(data) {
            // The scene is checked once: each elided text makes the check rest the pointer on it.
            if (sceneFindings === null)
                sceneFindings = Checks.textFindings(scene, root.Window.window, Checks.pointerTips(this))
            var found = findingsAbout(sceneFindings, data.name)
            compare(found.length, data.found, JSON.stringify(found))
            if (data.says)
                verify(found[0].indexOf(data.says) >= 0, found[0])
        }

        function test_untranslated_texts() {
            var found = Checks.untranslatedFindings(scene, [])
            compare(found.length, 0, "the scene is in English: " + JSON.stringify(found))
            var chinese = Qt.createQmlObject('import QtQuick; Text { objectName: "leftInChinese"; x: 300; y: 200; '
                                             + 'text: "模型:空"; color: "white" }', scene)
            found = Checks.untranslatedFindings(scene, [])
            compare(found.length, 1, JSON.stringify(found))
            verify(found[0].indexOf("(leftInChinese) is not translated") >= 0, found[0])
            compare(Checks.untranslatedFindings(scene, ["模型:空"]), [], "a name of the user's own is left alone")
            chinese.destroy()
        }

        // The walk's known list lets its own findings pass and names the entries that held none.
        function test_known_findings() {
            var list = [["Walk", "WinA", "is cut"],
                        ["Walk", "WinB", "overlaps"],
                        ["Walk", "WinC", "is cut", "light en"],
                        ["OtherWalk", "WinD", "is cut"]]
            var findings = ["dark zh WinA: \"x\" is cut", "dark zh WinA: \"x\" overlaps \"y\"",
                            "dark zh WinD: \"z\" is cut"]
            var sifted = Known.sift(findings, ["dark zh"], "Walk", list)
            compare(sifted.open, ["dark zh WinA: \"x\" overlaps \"y\"", "dark zh WinD: \"z\" is cut"],
                    "only the window and words of an entry of this walk pass")
            compare(sifted.stale, ["WinB: overlaps"], "an entry of a pass that did not run is not stale")
            sifted = Known.sift(findings, ["dark zh", "light en"], "Walk", list)
            compare(sifted.stale, ["WinB: overlaps", "WinC: is cut"])
        }

        // A failing walk's message stays within what Qt's test library takes, in UTF-8 bytes:
        // 600 characters of Chinese findings are 1800 bytes, and the runner died of them.
        function test_failure_message_fits_data() {
            var chinese = "当前工作模式下无法设置目标位置".repeat(40)
            return [
                { tag: "short stays whole", text: "dark zh WinA: \"x\" is cut", bytes: 900, kept: 24 },
                { tag: "ASCII cut at the limit", text: "x".repeat(2000), bytes: 900, kept: 900 },
                { tag: "Chinese cut at a whole character", text: chinese, bytes: 900, kept: 300 },
                { tag: "a character that would cross the limit goes", text: "ab" + chinese, bytes: 7, kept: 3 },
                { tag: "a pair of surrogates is one character", text: "a\ud83d\ude00b", bytes: 4, kept: 1 },
                { tag: "the default limit", text: chinese, kept: 300 }
            ]
        }
        function test_failure_message_fits(data) {
            var fitted = Known.fitMessage(data.text, data.bytes)
            compare(fitted.length, data.kept)
            compare(data.text.indexOf(fitted), 0, "the start of the message")
            verify(unescape(encodeURIComponent(fitted)).length <= (data.bytes || 900), "within the limit in UTF-8")
        }

        function test_frames() {
            aboveTheScreen.visible = true
            onTheScreen.visible = true
            withoutClose.visible = true
            tryVerify(function () { return aboveTheScreen.screen !== null && onTheScreen.screen !== null })
            var above = Checks.frameFindings(aboveTheScreen)
            verify(above.length === 2 && above[0].indexOf("leaves the screen") >= 0
                   && above[1].indexOf("off the screen") >= 0, JSON.stringify(above))
            compare(Checks.frameFindings(onTheScreen), [])
            compare(Checks.frameFindings(withoutClose), ["no close button"])
            aboveTheScreen.visible = false
            onTheScreen.visible = false
            withoutClose.visible = false
        }

        function layoutFindingsAbout(list, name) {
            return list.filter(function (f) { return f.indexOf("(" + name + ")") >= 0 })
        }

        function test_layout_data() {
            return [
                { tag: "a text cut by a frame that does not scroll", name: "cutAtTheBottom", says: "cut at the top or bottom" },
                { tag: "a text cut by a view that scrolls sideways with no bar in sight", name: "noBarAtTheSide",
                  says: "shows no way to the rest" },
                { tag: "a text cut by a view whose bar is in sight", name: "barAtTheSide" },
                { tag: "a text cut by a view the wheel scrolls", name: "wheelBringsItUp" },
                { tag: "a caption under the field drawn after it", name: "underAField", says: "lies partly under" },
                { tag: "a caption beside its field", name: "besideAField" },
                { tag: "a number wider than its bubble", name: "offItsBubble", says: "off the fill it is written on" },
                { tag: "a number on a bubble as wide as it needs", name: "onItsBubble" },
                { tag: "a text on a ground drawn in two fills", name: "onATabInTwoFills" },
                { tag: "a text under a notice opened over it", name: "underANotice" },
                { tag: "an icon below its button's edge", name: "iconBelowItsButton", says: "px off the fill it is drawn on" },
                { tag: "a handle laid over a panel's edge", name: "handleOnTheEdge" }
            ]
        }
        function test_layout(data) {
            notice.open()
            tryVerify(function () { return notice.opened })
            // The scene's controls lay themselves out after it is shown: wait for what they show.
            var found = []
            tryVerify(function () {
                found = layoutFindingsAbout(Layout.layoutFindings(layoutScene.Window.window.contentItem), data.name)
                return found.length === (data.says ? 1 : 0)
            }, 2000)
            notice.close()
            compare(found.length, data.says ? 1 : 0, JSON.stringify(found))
            if (data.says)
                verify(found[0].indexOf(data.says) >= 0, found[0])
        }

        // A notice's text over a window's text is no overlap of the window's own.
        function test_notice_over_texts() {
            notice.open()
            tryVerify(function () { return notice.opened })
            var found = Checks.textFindings(root.Window.window.contentItem, root.Window.window)
            notice.close()
            compare(found.filter(function (f) { return f.indexOf("overlaps") >= 0 && f.indexOf("noticeText") >= 0 }), [])
        }

        function test_modal_dim_data() {
            return [
                { tag: "opacity", popup: dimmedByOpacity, solid: true },
                { tag: "colour with alpha", popup: dimmedByColour, solid: false }
            ]
        }
        function test_modal_dim(data) {
            data.popup.open()
            tryVerify(function () { return data.popup.opened })
            var found = Checks.dimFindings(root.Window.window)
            data.popup.close()
            tryVerify(function () { return !data.popup.visible })
            compare(found.length, data.solid ? 1 : 0, JSON.stringify(found))
        }

        // A dialog's button below its lower edge is found; the one inside is not.
        function test_outside_the_dialog() {
            shortDialog.open()
            tryVerify(function () { return shortDialog.opened })
            var item = shortDialog.contentItem.parent
            var p = item.mapToItem(null, 0, 0)
            var found = Layout.outsideFindings(item, { x: p.x, y: p.y, width: item.width, height: item.height })
            shortDialog.close()
            compare(layoutFindingsAbout(found, "insideTheDialog"), [])
            var below = layoutFindingsAbout(found, "belowTheDialog")
            compare(below.length, 1, JSON.stringify(found))
            verify(below[0].indexOf("lies outside the dialog") >= 0, below[0])
        }
    }
}
