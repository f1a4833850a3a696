import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/qml/components"
import "qrc:/qml/components/basic"
import "qrc:/qml/UserDef/Dialog"
import "qrc:/qml/dialogs"
import "qrc:/qml/dialogs/robot"

// Dialog frames: the confirmation's signal order on every way out, its layout variants, dragging
// by the headers, re-centring, presses outside, the timed toast and the collection question.
TestCase {
    id: testCase
    name: "DialogFrames"
    when: windowShown
    width: 1280
    height: 720

    GlobalConfig { id: gConfig }
    Item { id: mainWindow; width: 1280; height: 720 }

    Component { id: warningRec; DialogWarningRec { } }
    Component { id: basicDialog; DialogBasic { width: 400; height: 300 } }
    Component { id: plainDialog; CDialog { width: 300; height: 200; x: 100; y: 100; title: "J1 <b>x</b>" } }
    Component { id: toastComponent; DialogWarning { } }
    Component { id: stopCollect; DialogStopCollectPrompt { } }
    Component { id: jointErrorDialog; DialogMotorErrorInfo { closeAllBtnVisible: true } }
    Component { id: workspaceErrorDialog; ErrorDialogInWorkspace { } }
    Component { id: spyComponent; SignalSpy { } }

    function openAndRecord(dialog) {
        var events = []
        dialog.accept.connect(function () { events.push("accept:" + (dialog.visible ? "open" : "closed")) })
        dialog.cancel.connect(function () { events.push("cancel") })
        dialog.rejected.connect(function () { events.push("rejected") })
        dialog.accepted.connect(function () { events.push("accepted") })
        dialog.closed.connect(function () { events.push("closed") })
        dialog.open()
        tryVerify(function () { return dialog.opened })
        return events
    }

    function test_warningSignalOrder_data() {
        return [
            { tag: "confirm", way: "btnConfirm", want: ["accept:open", "closed"] },
            { tag: "cancel", way: "btnCancel", want: ["cancel", "closed"] },
            { tag: "escape", way: "escape", want: ["rejected", "closed"] }
        ]
    }
    function test_warningSignalOrder(data) {
        var dialog = createTemporaryObject(warningRec, testCase)
        var events = openAndRecord(dialog)
        if (data.way === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(findChild(dialog.contentItem, data.way))
        tryVerify(function () { return !dialog.visible })
        tryCompare(events, "length", data.want.length)
        compare(events, data.want)
    }

    function test_acceptCalledInCodeOnlyEmits() {
        var dialog = createTemporaryObject(warningRec, testCase)
        var events = openAndRecord(dialog)
        dialog.accept()
        compare(events, ["accept:open"])
        verify(dialog.visible)
        dialog.close()
    }

    function test_warningLayout_data() {
        return [
            { tag: "level 1", level: 1, icon: "qrc:/imgs/DiyImgs/warn1.png", cancel: true, band: true },
            { tag: "level 2", level: 2, icon: "qrc:/imgs/DiyImgs/warn2.png", cancel: true, band: true },
            { tag: "level 3 no icon", level: 3, icon: "", cancel: true, band: true },
            { tag: "confirm alone", level: 1, icon: "qrc:/imgs/DiyImgs/warn1.png", cancel: false, band: true },
            { tag: "no band", level: 1, icon: "qrc:/imgs/DiyImgs/warn1.png", cancel: false, band: false }
        ]
    }
    function test_warningLayout(data) {
        var dialog = createTemporaryObject(warningRec, testCase, {
            warnLevel: data.level, cancelVisible: data.cancel, backgroundBottomVisible: data.band,
            height: data.band ? 240 : 280, text: "<i>Joint 1</i> will move" })
        dialog.open()
        tryVerify(function () { return dialog.opened })
        compare(dialog.x, Math.round((testCase.width - dialog.width) / 2), "centred in the overlay")
        var message = findChild(dialog.contentItem, "warningMessage")
        compare(message.y, 88, "the message starts under the icon's place")
        compare(message.y + message.height, dialog.height - (data.band ? 70 : 62))
        compare(message.textFormat, Text.PlainText)
        var ok = findChild(dialog.contentItem, "btnConfirm")
        var cancel = findChild(dialog.contentItem, "btnCancel")
        compare(cancel.visible, data.cancel)
        var okCentre = ok.mapToItem(dialog.contentItem, ok.width / 2, 0).x
        if (!data.cancel)
            compare(okCentre, dialog.width / 2)
        dialog.close()
    }

    function test_headerDragMovesByTheDelta() {
        var dialog = createTemporaryObject(plainDialog, testCase)
        dialog.open()
        tryVerify(function () { return dialog.opened })
        var header = dialog.header
        mousePress(header, 60, 20)
        mouseMove(header, 60 + 37, 20 + 15)
        mouseRelease(header, 60 + 37, 20 + 15)
        compare(dialog.x, 137)
        compare(dialog.y, 115)
        // dragging past the window's right edge is allowed (Qt keeps a popup's left edge at 0 or more)
        mousePress(header, 60, 20)
        mouseMove(header, 60 + 1100, 20)
        mouseRelease(header, 60 + 1100, 20)
        compare(dialog.x, 137 + 1100)
        dialog.close()
    }

    function test_pressOutsideDoesNotClose() {
        var dialog = createTemporaryObject(plainDialog, testCase)
        var rejected = 0
        dialog.rejected.connect(function () { rejected++ })
        dialog.open()
        tryVerify(function () { return dialog.opened })
        mouseClick(testCase, 1200, 700)
        verify(dialog.visible)
        compare(rejected, 0)
        compare(dialog.header.title, "J1 <b>x</b>")
        keyClick(Qt.Key_Escape)
        tryVerify(function () { return !dialog.visible })
        compare(rejected, 1)
    }

    function test_basicDialogRecentres_data() {
        return [ { tag: "reset", reset: true }, { tag: "keep place", reset: false } ]
    }
    function test_basicDialogRecentres(data) {
        var dialog = createTemporaryObject(basicDialog, testCase, { reset: data.reset })
        var cx = Math.round((1280 - 400) * 0.5), cy = Math.round((720 - 300) * 0.5)
        dialog.open()
        tryVerify(function () { return dialog.opened })
        compare(dialog.x, cx)
        compare(dialog.y, cy)
        mousePress(dialog.header, 100, 20)
        mouseMove(dialog.header, 150, 40)
        mouseRelease(dialog.header, 150, 40)
        compare(dialog.x, cx + 50)
        // no limits, also past the window's left and top edges
        mousePress(dialog.header, 100, 20)
        mouseMove(dialog.header, 100 - cx - 250, 20 - cy - 120)
        mouseRelease(dialog.header, 100 - cx - 250, 20 - cy - 120)
        compare(dialog.x, -200)
        compare(dialog.y, -100)
        compare(dialog.width, 400)
        dialog.x = cx + 50
        dialog.y = cy + 20
        dialog.close()
        tryVerify(function () { return !dialog.visible })
        dialog.open()
        tryVerify(function () { return dialog.opened })
        compare(dialog.x, data.reset ? cx : cx + 50)
        compare(dialog.y, data.reset ? cy : cy + 20)
        dialog.close()
    }

    function test_toastDefaultsAndTime() {
        var toast = createTemporaryObject(toastComponent, testCase)
        toast.popUp()
        verify(toast.visible)
        compare(toast.handTxt, "提醒")
        compare(toast.warn, true)
        compare(findChild(toast, "secondsNote").text, "2秒后消失")
        compare(toast.x, Math.round((1280 - 539) * 0.5) * 0.7)
        compare(toast.y, 44 * 2.3)
        verify(Qt.colorEqual(toast.color, gConfig.robotWarnColor))
        toast.popUp("saved", false, 4500)
        compare(findChild(toast, "secondsNote").text, "4.5秒后消失")
        verify(Qt.colorEqual(toast.color, gConfig.armtipColor))
        toast.popUp("short", false, 150)
        tryVerify(function () { return !toast.visible }, 1000)
    }

    function test_toastShownAgainLastsItsWholeTime() {
        var toast = createTemporaryObject(toastComponent, testCase)
        toast.popUp("a", true, 1000)
        wait(600)
        mouseClick(findChild(toast, "toastClose"))
        verify(!toast.visible)
        toast.popUp("a", true, 1000)
        wait(600)
        verify(toast.visible, "the old countdown was discarded")
        tryVerify(function () { return !toast.visible }, 2000)
    }

    function test_toastCloseButtonStaysWhenNoteHides() {
        var toast = createTemporaryObject(toastComponent, testCase)
        toast.popUp("a")
        var close = findChild(toast, "toastClose")
        waitForRendering(toast)
        var before = close.mapToItem(toast, 0, 0).x
        toast.tipVisible = false
        waitForRendering(toast)
        compare(close.mapToItem(toast, 0, 0).x, before)
    }

    // A long message: the bubble widens up to the window and then wraps; the text stays inside
    // the bubble and clear of the close button, with the note shown or hidden.
    function test_toastHoldsALongMessage_data() {
        return [
            { tag: "short", text: "saved", note: true },
            { tag: "long", text: "设备被占用，请检查是否已连接USB-CAN设备 (状态码 768) The device is busy: check the USB-CAN adapter", note: true },
            { tag: "very long, note hidden", text: new Array(12).join("A joint did not answer the search; check it. "), note: false }
        ]
    }
    function test_toastHoldsALongMessage(data) {
        var toast = createTemporaryObject(toastComponent, testCase)
        toast.tipVisible = data.note
        toast.popUp(data.text, true, 5000)
        waitForRendering(toast)
        var text = findChild(toast, "toastText")
        var close = findChild(toast, "toastClose")
        var t = text.mapToItem(toast, 0, 0)
        var c = close.mapToItem(toast, 0, 0)
        verify(toast.width <= 1280 - 40 + 0.5, toast.width)
        verify(t.x + text.contentWidth <= c.x, "the text ends before the close button")
        verify(c.x + close.width <= toast.width + 0.5, "the close button lies in the bubble")
        verify(t.y >= 0 && t.y + text.contentHeight <= toast.height + 0.5, "the text lies in the bubble")
        verify(!text.truncated)
    }

    function test_stopCollectQuestion() {
        var dialog = createTemporaryObject(stopCollect, testCase)
        var closes = 0
        dialog.sigClose.connect(function () { closes++ })
        dialog.open()
        tryVerify(function () { return dialog.opened })
        mouseClick(findChild(dialog.contentItem, "btnCancel"))
        tryVerify(function () { return !dialog.visible })
        compare(closes, 0)
        dialog.open()
        tryVerify(function () { return dialog.opened })
        mouseClick(findChild(dialog.contentItem, "btnOk"))
        tryVerify(function () { return !dialog.visible })
        compare(closes, 1)
    }

    // "关闭所有" asks the workspace's control view to close every error dialog; the joint page has
    // no control view, and there the button must neither throw nor reach anything.
    function test_closeAllErrorDialogsReachesOnlyAControlView() {
        failOnWarning(/controlView/)
        var alone = createTemporaryObject(jointErrorDialog, testCase)
        findChild(alone, "btn_closeAll").clicked()

        var host = createTemporaryObject(workspaceErrorDialog, testCase)
        var spy = createTemporaryObject(spyComponent, testCase,
                                        { target: host, signalName: "sigCloseAllErrorDialogs" })
        findChild(host.dialog, "btn_closeAll").clicked()
        compare(spy.count, 1)
    }
}
