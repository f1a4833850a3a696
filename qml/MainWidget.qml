import QtQuick
import QtQuick.Controls
import "components"
import "dialogs"
import "contents"
import "UserDef/Dialog"
import "components/basic"

// The main window's body: theme, title bar, tab bar, page stack and the two confirmations.
Rectangle {
    id: appMainWidget
    objectName: "appMainWidget"

    color: gConfig.titleBackground

    function openActionLimitConfirm(text, violationCount, onAccept, actionPlayWindow) {
        dialogActionLimitConfirm.violationCount = violationCount
        dialogActionLimitConfirm.text = text
        dialogActionLimitConfirm.onAcceptCallback = onAccept
        dialogActionLimitConfirm.actionPlayWindow = actionPlayWindow ? actionPlayWindow : null
        if (actionPlayWindow)
            actionPlayWindow.lower()
        mainWindow.raise()
        mainWindow.requestActivate()
        dialogActionLimitConfirm.open()
    }

    GlobalConfig {
        id: gConfig
        objectName: "gConfig"
    }

    CTitleBar {
        id: titleBar
        objectName: "titleBar"
        width: parent.width
        height: 50
        onSigSettingDialog: dialog_setting.open()
        onSigAboutDialog: dialog_about.open()
    }

    // Both are made when the title bar's menu first opens them.
    DialogOnDemand {
        id: dialog_about
        objectName: "dialog_about"
        parentItem: appMainWidget
        source: Qt.resolvedUrl("dialogs/DialogAbout.qml")
    }

    DialogOnDemand {
        id: dialog_setting
        objectName: "dialog_setting"
        parentItem: appMainWidget
        source: Qt.resolvedUrl("dialogs/DialogSetting.qml")
    }

    Row {
        y: titleBar.height
        width: parent.width
        height: parent.height - titleBar.height

        Column {
            id: tabBar
            width: 60
            spacing: 20
            padding: 5

            ImBtn {
                id: custom_btn
                objectName: "custom_btn"
                anchors.horizontalCenter: parent.horizontalCenter
                txt: qsTr("自定义")
                iconSource: down || page_content.pageIndex === 0 ? "qrc:/icons/ui/customSelect.png"
                          : gConfig.materialTheme ? "qrc:/icons/ui/customUnchecked_.png"
                                                  : "qrc:/icons/ui/customUncheckedLight.png"
                onClicked: page_content.pageIndex = 0
            }
            ImBtn {
                id: motor_btn
                objectName: "motor_btn"
                anchors.horizontalCenter: parent.horizontalCenter
                txt: qsTr("关节")
                iconSource: down || page_content.pageIndex === 1 ? "qrc:/icons/ui/motorSelect.png"
                          : gConfig.materialTheme ? "qrc:/icons/ui/motorUnchecked.png"
                                                  : "qrc:/icons/ui/motorUncheckedLight.png"
                onClicked: page_content.pageIndex = 1
            }
            ImBtn {
                id: hand_btn
                objectName: "hand_btn"
                anchors.horizontalCenter: parent.horizontalCenter
                txt: qsTr("机械手")
                iconSource: down || page_content.pageIndex === 2 ? "qrc:/icons/ui/handSelect.png"
                          : gConfig.materialTheme ? "qrc:/icons/ui/handUnchecked_.png"
                                                  : "qrc:/icons/ui/handUncheckedLight.png"
                onClicked: page_content.pageIndex = 2
            }
        }

        Item {
            width: parent.width - tabBar.width
            height: parent.height

            ContentPage {
                id: page_content
                objectName: "page_content"
                background: Rectangle {
                    radius: 10
                    border.width: 2
                    border.color: gConfig.rectSplitLineColor
                    color: gConfig.pageBackgroundColor
                }
            }
        }
    }

    DialogWarningRec {
        id: dialogNeedUserAction
        objectName: "dialogNeedUserAction"
        warnLevel: 1
        cancelVisible: false
        backgroundBottomVisible: false
        height: 280
    }

    // A configuration this run cannot use is said at start-up, not in the log only.
    DialogWarningRec {
        id: dialogConfigProblem
        objectName: "dialogConfigProblem"
        warnLevel: 1
        cancelVisible: false
        backgroundBottomVisible: false
        height: 280
    }
    Timer {
        // After the first frame: the dialog is centred on the window as it is shown.
        interval: 0
        running: typeof ConfigFile !== "undefined" && ConfigFile.loadProblem() !== ""
        onTriggered: {
            dialogConfigProblem.text = ConfigFile.loadProblem()
            dialogConfigProblem.open()
        }
    }

    Connections {
        target: typeof CompositeSys !== "undefined" ? CompositeSys : null
        ignoreUnknownSignals: true
        function onNeedUserAction(msg) {
            dialogNeedUserAction.text = msg
            dialogNeedUserAction.open()
        }
        // A command list's lines that could not run (the MML panel's, a tool window's); a played
        // graph's are shown by the window that played it.
        function onSigCmdLinesNotRun(actionName, message, graphRun) {
            if (!graphRun)
                dialogNotRunLines.show(message)
        }
    }

    DialogNotRunLines { id: dialogNotRunLines }

    DialogWarningRec {
        id: dialogActionLimitConfirm
        objectName: "dialogActionLimitConfirm"

        property int violationCount: 0
        property var onAcceptCallback: null
        property var actionPlayWindow: null

        warnLevel: 1
        height: Math.min(480, 240 + 36 * violationCount)

        onAccept: {
            var callback = onAcceptCallback
            if (callback)
                callback()
            onAcceptCallback = null
        }
        onCancel: onAcceptCallback = null
        onClosed: {
            if (actionPlayWindow) {
                actionPlayWindow.raise()
                actionPlayWindow.requestActivate()
            }
            actionPlayWindow = null
        }
    }
}
