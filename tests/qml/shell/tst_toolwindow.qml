import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtTest
import "qrc:/qml/components"
import "qrc:/qml/components/basic"
import "qrc:/qml/UserDef/Menu"
import "../support/WindowChecks.js" as Checks

// Tool window frame: the guarded close, minimise and maximise, the open-window count, the
// visibility follower of the workspace page, the minimised window's handle, and menu entries.
TestCase {
    id: testCase
    name: "ToolWindow"
    when: windowShown
    width: 800
    height: 600

    GlobalConfig { id: gConfig }
    Item { id: mainWindow; width: 800; height: 600 }
    Item {
        id: userDefinedPage
        property int globalWindowCnt: 0
        signal pageSwitch(bool enter)
    }

    Component {
        id: toolWindow
        CWindow {
            width: 300
            height: 200
            title: "monitor"
            property int closedCount: 0
            onClosed: closedCount++
        }
    }
    Component { id: follower; WinVisibleCtrl { } }
    Component { id: range; Item { width: 400; height: 300 } }
    Component { id: handleComponent; WinHandle { } }
    Component {
        id: menuComponent
        MenuBasic {
            MenuItemBasic { objectName: "plain"; text: "参数" }
            MenuItemBasic { objectName: "off"; text: "禁用"; enabled: false }
            MenuItemBasic { objectName: "big"; text: "大图标"; iconHeigh: 30 }
            MenuBasic { title: "子菜单" }
            MenuBasic { title: "禁用子菜单"; enabled: false }
        }
    }

    function init() {
        userDefinedPage.globalWindowCnt = 0
    }

    // TestCase itself is invisible; visual items go straight into its window.
    function stage() {
        return testCase.Window.window.contentItem
    }

    function closeButton(win) {
        return findChild(win.headHandle, "headerClose")
    }

    function test_closeWithoutCollectingClosesAtOnce() {
        var win = createTemporaryObject(toolWindow, testCase, { havePrompt: true, isRun: false })
        win.opened()
        verify(win.visible)
        compare(userDefinedPage.globalWindowCnt, 1)
        win.opened()                       // a visible window: nothing changes
        compare(userDefinedPage.globalWindowCnt, 1)
        mousePress(closeButton(win))
        verify(!win.visible)
        compare(win.closedCount, 1)
        compare(userDefinedPage.globalWindowCnt, 0)
        mouseRelease(closeButton(win))
    }

    function test_closeWhileCollectingAsksFirst_data() {
        return [ { tag: "cancel", button: "btnCancel", closes: false },
                 { tag: "confirm", button: "btnConfirm", closes: true } ]
    }
    function test_closeWhileCollectingAsksFirst(data) {
        var win = createTemporaryObject(toolWindow, testCase, { havePrompt: true, isRun: true })
        win.opened()
        waitForRendering(win.contentItem)
        win.closeSafely()
        var confirm = findChild(win.contentItem, "closeConfirm")
        tryVerify(function () { return confirm.opened })
        compare(confirm.warnLevel, 2)
        compare(confirm.text, "关闭后数据采集将会停止并且清空，请确定是否关闭!")
        verify(win.visible)
        mouseClick(findChild(confirm.contentItem, data.button))
        tryVerify(function () { return !confirm.visible })
        compare(win.visible, !data.closes)
        compare(win.closedCount, data.closes ? 1 : 0)
        compare(win.isRun, true, "the frame leaves isRun alone")
        compare(userDefinedPage.globalWindowCnt, data.closes ? 0 : 1)
    }

    function test_maximisedWindowClosesToWindowed() {
        var win = createTemporaryObject(toolWindow, testCase)
        win.opened()
        win.headHandle.maxiMize()
        compare(win.visibility, Window.Maximized)
        win.closeSafely()
        verify(!win.visible)
        win.opened()
        verify(win.visibility !== Window.Maximized)
    }

    function test_minimiseAndHandle() {
        var win = createTemporaryObject(toolWindow, testCase, { miniMizeVisible: true, maxiMizeVisible: true })
        var handle = createTemporaryObject(handleComponent, stage(), { window: win })
        win.opened()
        verify(!handle.visible)
        win.headHandle.miniMize()
        verify(win.isMinimized)
        compare(win.visibility, Window.Hidden)
        verify(handle.visible)
        win.opened()                         // shows it, the handle stays until restore or close
        verify(win.visible)
        verify(win.isMinimized)
        win.headHandle.miniMize()
        mousePress(findChild(handle, "handleRestore"))
        verify(!win.isMinimized)
        verify(win.visible)
        verify(!handle.visible)
        win.headHandle.miniMize()
        mousePress(findChild(handle, "handleClose"))
        verify(!win.isMinimized)
        verify(!win.visible)
        compare(win.closedCount, 1)
    }

    // The handle's wave icon stands out from the handle in both themes (the dark theme's light
    // strokes vanish on the light theme's white).
    function test_handleIconReadsInBothThemes_data() {
        return [ { tag: "dark", theme: 0 }, { tag: "light", theme: 1 } ]
    }
    function test_handleIconReadsInBothThemes(data) {
        gConfig.currentTheme = data.theme
        try {
            var win = createTemporaryObject(toolWindow, testCase, { miniMizeVisible: true })
            var handle = createTemporaryObject(handleComponent, stage(), { window: win })
            win.opened()
            win.headHandle.miniMize()
            verify(handle.visible)
            var icon = findChild(handle, "handleIcon")
            tryCompare(icon, "status", Image.Ready)
            waitForRendering(stage())
            var best = Checks.bestContrastIn(grabImage(stage()), icon, stage(), handle.color)
            verify(best >= 4.5, "the icon reaches " + best.toFixed(2) + " : 1")
        } finally {
            gConfig.currentTheme = 0
        }
    }

    function test_handleDropRange_data() {
        return [ { tag: "inside", x: 100, y: -100, stays: true },
                 { tag: "right of range", x: 300, y: -100, stays: false },
                 { tag: "below parent", x: 100, y: 40, stays: false },
                 { tag: "near the top", x: 20, y: -250, stays: true },
                 { tag: "above the range", x: 20, y: -320, stays: false } ]
    }
    function test_handleDropRange(data) {
        var area = createTemporaryObject(range, stage())
        var win = createTemporaryObject(toolWindow, testCase)
        var holder = createTemporaryObject(range, stage(), { y: 300, width: 0, height: 0 })
        var handle = handleComponent.createObject(holder, { window: win, rangeHandle: area })
        win.opened()
        win.headHandle.miniMize()
        mousePress(handle, 80, 15)
        for (var step = 1; step <= 10; ++step)
            mouseMove(handle, 80 + data.x * step / 10 - handle.x, 15 + data.y * step / 10 - handle.y)
        var dropX = handle.x, dropY = handle.y
        var inside = dropX >= 0 && dropX <= 400 - 160 && dropY >= -300 + 30 && dropY <= 0
        compare(inside, data.stays, "dropped at " + dropX + "," + dropY)
        mouseRelease(handle, 80 + data.x - handle.x, 15 + data.y - handle.y)
        compare(handle.x, data.stays ? dropX : 0)
        compare(handle.y, data.stays ? dropY : 0)
        handle.destroy()
    }

    function test_followerHidesAndRestores() {
        var win = createTemporaryObject(toolWindow, testCase)
        var idle = createTemporaryObject(toolWindow, testCase)
        var ctrl = createTemporaryObject(follower, testCase, { ctrlTarget: win })
        var idleCtrl = createTemporaryObject(follower, testCase, { ctrlTarget: idle })
        win.opened()
        userDefinedPage.pageSwitch(false)
        verify(!win.visible)
        verify(ctrl.isAlive)
        userDefinedPage.pageSwitch(false)    // between the other pages
        verify(!win.visible)
        verify(ctrl.isAlive)
        userDefinedPage.pageSwitch(true)
        verify(win.visible)
        verify(!ctrl.isAlive)
        verify(!idle.visible, "a window hidden before leaving stays hidden")
        verify(!idleCtrl.isAlive)
    }

    function test_destroyedOpenWindowLeavesTheCount() {
        var win = toolWindow.createObject(testCase)
        win.opened()
        compare(userDefinedPage.globalWindowCnt, 1)
        win.destroy()
        tryCompare(userDefinedPage, "globalWindowCnt", 0)
    }

    function test_headerTitleStyle() {
        var win = createTemporaryObject(toolWindow, testCase, { tbold: true, tcolor: gConfig.armtitleTextColor })
        win.title = "<b>J1</b>"
        compare(win.headHandle.title, "<b>J1</b>")
        compare(win.headHandle.tbold, true)
        verify(Qt.colorEqual(win.headHandle.tcolor, gConfig.armtitleTextColor))
        // an open window follows a theme switch at once
        win.opened()
        verify(Qt.colorEqual(win.headHandle.color, "#201f1f"))
        gConfig.currentTheme = 1
        verify(Qt.colorEqual(win.headHandle.color, "#ffffff"))
        verify(Qt.colorEqual(win.backgroundColor, "#ffffff"))
        gConfig.currentTheme = 0
        verify(Qt.colorEqual(win.headHandle.color, "#201f1f"))
    }

    function test_menuEntries() {
        var menu = createTemporaryObject(menuComponent, testCase)
        menu.popup(10, 10)
        tryVerify(function () { return menu.opened })
        compare(menu.width, 140)
        compare(menu.font.pixelSize, 12)
        var plain = menu.itemAt(0), off = menu.itemAt(1), big = menu.itemAt(2)
        var sub = menu.itemAt(3), offSub = menu.itemAt(4)
        compare(plain.height, 30)
        compare(plain.iconSource, "qrc:/imgs/DiyImgs/menu/save.png")
        verify(!plain.arrow.visible)
        verify(sub.arrow.visible)
        compare(sub.iconSource, "qrc:/imgs/DiyImgs/menu/save.png")
        compare(String(sub.arrow.source), "qrc:/imgs/DiyImgs/menu/indicator.png")
        compare(String(offSub.arrow.source), "qrc:/imgs/DiyImgs/menu/indicatorD.png")
        var offLabel = findChild(off.contentItem, "menuItemLabel")
        verify(Qt.colorEqual(offLabel.color, gConfig.handButtonTextNotavailableColor))
        mousePress(off)
        verify(Qt.colorEqual(offLabel.color, gConfig.handButtonTextNotavailableColor), "never red when disabled")
        mouseRelease(off)
        var plainLabel = findChild(plain.contentItem, "menuItemLabel")
        verify(Qt.colorEqual(plainLabel.color, gConfig.handTextColor))
        compare(big.iconHeigh, 30)
        compare(findChild(big.contentItem, "menuItemLabel").x, findChild(plain.contentItem, "menuItemLabel").x)
        menu.close()
    }
}
