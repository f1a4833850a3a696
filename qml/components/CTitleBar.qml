import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import QtQuick.Controls.impl

// The main window's own title bar: logo, title, drag to move, double-click to maximise, and the
// menu, minimise, maximise and close buttons.
ToolBar {
    id: titleBar

    property color titleIconColor: gConfig.titleIconColor
    // The window it moves; the main window unless a test gives another.
    property var hostWindow: typeof mainWindow !== "undefined" ? mainWindow : null

    signal sigSettingDialog()
    signal sigAboutDialog()

    // Drag limits: exclusive at -1000 and -100, inclusive at the virtual desktop's size.
    function moveAllowed(targetX, targetY) {
        return targetX > -1000 && targetX <= Screen.desktopAvailableWidth
                && targetY > -100 && targetY <= Screen.desktopAvailableHeight
    }

    function toggleMaximized() {
        if (hostWindow.visibility === Window.Maximized)
            hostWindow.showNormal()
        else
            hostWindow.visibility = Window.Maximized
    }

    function helpManualUrl() {
        var dir = typeof appDir !== "undefined" ? appDir : ""
        if (ConfigFile.readLanguage() === 1)
            return "file:" + dir + "/help/ZemHubConsoleHelpManner.pdf"
        return "file:" + dir + "/help/泽蒙上位机枢工台使用说明.pdf"
    }

    width: 1024
    height: 50
    background: Rectangle { color: gConfig.titleBackground }

    MouseArea {
        id: dragArea
        objectName: "titleDragArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        property point pressPoint: Qt.point(0, 0)
        onPressed: function (mouse) { pressPoint = Qt.point(mouse.x, mouse.y) }
        onPositionChanged: function (mouse) {
            if (!titleBar.hostWindow || titleBar.hostWindow.visibility === Window.Maximized)
                return
            var targetX = titleBar.hostWindow.x + mouse.x - pressPoint.x
            var targetY = titleBar.hostWindow.y + mouse.y - pressPoint.y
            if (titleBar.moveAllowed(targetX, targetY)) {
                titleBar.hostWindow.x = targetX
                titleBar.hostWindow.y = targetY
            }
        }
        onDoubleClicked: titleBar.toggleMaximized()
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 15
        anchors.rightMargin: 15
        anchors.topMargin: 5
        anchors.bottomMargin: 5
        spacing: 10

        Item {
            Layout.preferredWidth: 120
            Layout.preferredHeight: 45
            Image {
                anchors.fill: parent
                source: "qrc:/icons/zem_logo.png"
                fillMode: Image.PreserveAspectFit
            }
        }
        Item {
            Layout.preferredWidth: 120
            Layout.fillHeight: true
            Text {
                objectName: "windowTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: titleBar.hostWindow ? titleBar.hostWindow.title : ""
                font.pixelSize: 18
                font.bold: true
                color: gConfig.handTextColor
                textFormat: Text.PlainText
                clip: false
            }
        }
        Item { Layout.preferredWidth: 100 }
        Item { Layout.fillWidth: true }

        Row {
            id: buttonRow
            Layout.preferredWidth: 156
            Layout.alignment: Qt.AlignVCenter
            spacing: 0

            TitleButton {
                id: btnMenu
                objectName: "btn_menu"
                iconPath: "qrc:/icons/magic/32x32/menu.png"
                onClicked: menu.popup(buttonRow, 15, buttonRow.height + 10)
            }
            TitleButton {
                objectName: "btn_min"
                iconPath: "qrc:/icons/magic/32x32/min.png"
                onClicked: titleBar.hostWindow.visibility = Window.Minimized
            }
            TitleButton {
                objectName: "btn_max"
                iconPath: titleBar.hostWindow && titleBar.hostWindow.visibility === Window.Maximized
                          ? "qrc:/icons/magic/32x32/max_off.png" : "qrc:/icons/magic/32x32/max.png"
                onClicked: titleBar.toggleMaximized()
            }
            TitleButton {
                objectName: "btn_close"
                iconPath: "qrc:/icons/magic/32x32/close.png"
                onClicked: Qt.quit()
            }
        }
    }

    Menu {
        id: menu
        objectName: "titleMenu"
        width: 120
        MenuItem {
            objectName: "menuSetting"
            text: qsTr("设置")
            icon.source: "qrc:/icons/magic/32x32/setting.png"
            icon.width: 20
            icon.height: 20
            onTriggered: titleBar.sigSettingDialog()
        }
        MenuItem {
            objectName: "menuAbout"
            text: qsTr("关于")
            icon.source: "qrc:/icons/magic/32x32/about.png"
            icon.width: 20
            icon.height: 20
            onTriggered: titleBar.sigAboutDialog()
        }
        MenuItem {
            objectName: "menuHelp"
            text: qsTr("帮助手册")
            icon.source: "qrc:/icons/magic/32x32/help.png"
            icon.width: 20
            icon.height: 20
            onTriggered: Qt.openUrlExternally(titleBar.helpManualUrl())
        }
    }

    component TitleButton: Button {
        id: tb
        property string iconPath
        flat: true
        width: 40
        height: 40
        bottomPadding: 4
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        background: Item { }
        // The icon recoloured once per colour, not by a shader pass every frame.
        contentItem: Item {
            ColorImage {
                anchors.centerIn: parent
                width: 24
                height: 24
                source: tb.iconPath
                color: tb.hovered ? gConfig.titleIconHoverColor : titleBar.titleIconColor
            }
        }
    }
}
