import QtQuick
import QtQuick.Window
import WindowCornerMask 1.0
import "../../dialogs"
import "../../UserDef/Dialog"

// Frameless tool window: shared header (drag, minimise, maximise, close), resize grip, optional
// bottom band and the guarded close. Whoever opens it emits opened(); a close that really happens
// emits closed(); factory-made windows emit sigDelete() from their closed() handler.
Window {
    id: window

    property color backgroundColor: gConfig.dialogBackgroundColor
    property int radius: 10
    property alias tcolor: header.tcolor
    property bool tbold: false
    property bool havePrompt: false
    property bool isRun: false
    property alias headHandle: header
    property bool isMinimized: false
    property alias miniMizeVisible: header.miniMizeVisible
    property alias maxiMizeVisible: header.maxiMizeVisible
    property alias backgroundBottomHeight: bottomBand.height
    property alias backgroundBottomVisible: bottomBand.visible

    // Whether this window is counted in the workspace page's open-window count.
    property bool countedOpen: false

    signal opened()
    signal closed()
    signal sigDelete()

    function closeSafely() {
        if (havePrompt && isRun) {
            closeConfirm.open()
            return
        }
        finishClose()
    }

    function finishClose() {
        if (visibility === Window.Maximized)
            visibility = Window.Windowed
        close()
        closed()
    }

    // The one placement rule of every tool window, applied each time it is shown, after its own
    // opened() handler placed it: a window nobody placed is centred on the main window; then the
    // frame is kept inside the screen that holds the main window (title bar and close reachable)
    // and off the workspace's emergency stop, which must stay in sight.
    function keepOnScreen() {
        if (!visible || visibility === Window.Maximized)
            return
        var host = (typeof mainWindow !== "undefined" && mainWindow) ? mainWindow : null
        var s = host && host.screen ? host.screen : window.screen
        if (!s)
            return
        var area = Qt.rect(s.virtualX, s.virtualY, s.width, s.height)
        if (width > area.width)
            width = area.width
        if (height > area.height)
            height = area.height
        if (host && x === 0 && y === 0) {
            x = host.x + Math.round((host.width - width) * 0.5)
            y = host.y + Math.round((host.height - height) * 0.5)
        }
        x = Math.max(area.x, Math.min(x, area.x + area.width - width))
        y = Math.max(area.y, Math.min(y, area.y + area.height - height))
        var stop = safetyControlRect()
        if (stop && x < stop.x + stop.width && stop.x < x + width && y < stop.y + stop.height && stop.y < y + height) {
            var gap = 6
            y = Math.max(area.y, Math.min(y, stop.y - gap - height))
            if (y + height > stop.y - gap)
                height = stop.y - gap - y
        }
    }

    // The emergency stop of the workspace the window was opened from, in screen coordinates.
    function safetyControlRect() {
        if (typeof mmlView === "undefined" || !mmlView || !mmlView.safetyControl)
            return null
        var c = mmlView.safetyControl
        if (!c.visible || !c.Window.window || !c.Window.window.visible)
            return null
        var p = c.mapToGlobal(0, 0)
        return Qt.rect(p.x, p.y, c.width, c.height)
    }

    function workspaceCounter() {
        return (typeof userDefinedPage !== "undefined" && userDefinedPage
                && userDefinedPage.globalWindowCnt !== undefined) ? userDefinedPage : null
    }

    function countOpen(open) {
        var page = workspaceCounter()
        if (!page || open === countedOpen)
            return
        page.globalWindowCnt += open ? 1 : -1
        countedOpen = open
    }

    // An opaque inside is the window's clear colour, rather than a window-sized rectangle that a
    // software renderer fills again every frame; the rim is drawn along the edges only.
    readonly property bool insideCleared: backgroundColor.a === 1

    flags: Qt.Window | Qt.FramelessWindowHint
    color: insideCleared ? backgroundColor : "transparent"
    title: ""

    onOpened: {
        visible = true
        countOpen(true)
    }
    // After the handlers of opened() that place the window, which run once it is visible.
    onVisibleChanged: if (visible) placeTimer.restart()
    Timer {
        id: placeTimer
        interval: 0
        onTriggered: window.keepOnScreen()
    }
    onClosed: {
        visible = false
        countOpen(false)
    }
    // A window destroyed while open (with its joint) leaves the count as it found it.
    Component.onDestruction: countOpen(false)

    WindowCornerMask {
        anchors.fill: parent
        radius: window.radius
        visible: window.insideCleared
    }
    // The body's rectangle within four bands along the edges (top, bottom, left, right), which
    // hold its rounding, border and edge shading; the bands do not overlap.
    Repeater {
        model: window.insideCleared ? 4 : 0
        Item {
            readonly property int band: Math.ceil(window.radius) + 2
            x: index === 3 ? window.width - band : 0
            y: index === 1 ? window.height - band : (index >= 2 ? band : 0)
            width: index >= 2 ? band : window.width
            height: index >= 2 ? window.height - 2 * band : band
            clip: true
            Rectangle {
                x: -parent.x
                y: -parent.y
                width: window.width
                height: window.height
                radius: window.radius
                color: window.backgroundColor
                border.width: 1
                border.color: gConfig.dialogBorderColor
            }
        }
    }
    Rectangle {
        id: body
        anchors.fill: parent
        radius: window.radius
        color: window.insideCleared ? "transparent" : window.backgroundColor
        border.width: window.insideCleared ? 0 : 1
        border.color: gConfig.dialogBorderColor

        // Escape closes the window as its close button does.
        Shortcut {
            sequence: StandardKey.Cancel
            context: Qt.WindowShortcut
            enabled: window.visible && !closeConfirm.opened
            onActivated: window.closeSafely()
        }

        Rectangle {
            id: bottomBand
            visible: false
            width: parent.width
            height: 50
            anchors.bottom: parent.bottom
            radius: window.radius
            color: gConfig.dialogBottomColor
            Rectangle {
                width: parent.width
                height: window.radius
                color: parent.color
            }
        }
    }

    DialogHeader {
        id: header
        z: 999
        width: parent.width
        anchors.top: parent.top
        title: window.title
        tbold: window.tbold
        onMoveX: function (value) { window.x += value }
        onMoveY: function (value) { window.y += value }
        onMiniMize: {
            window.isMinimized = true
            window.visibility = Window.Hidden
        }
        onMaxiMize: {
            window.visibility = window.visibility === Window.Maximized ? Window.Windowed
                                                                        : Window.Maximized
        }
        onClose: window.closeSafely()
    }

    MouseArea {
        id: grip
        z: 1000
        width: 10
        height: 10
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        acceptedButtons: Qt.LeftButton
        cursorShape: Qt.SizeFDiagCursor
        property point pressPoint: Qt.point(0, 0)
        onPressed: function (mouse) { pressPoint = Qt.point(mouse.x, mouse.y) }
        onPositionChanged: function (mouse) {
            if (!(mouse.buttons & Qt.LeftButton))
                return
            window.width += Math.trunc(mouse.x - pressPoint.x)
            window.height += Math.trunc(mouse.y - pressPoint.y)
        }
    }

    DialogWarningRec {
        id: closeConfirm
        objectName: "closeConfirm"
        warnLevel: 2
        text: qsTr("关闭后数据采集将会停止并且清空，请确定是否关闭!")
        onAccept: window.finishClose()
    }
}
