import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import "../../components/basic"
import "../../components/basic/hand"
import "../../js/QmlLog.js" as QmlLog

// The static friction test of the workspace's connected joints: one page per joint, one shown at
// a time, and a floating panel that sets, starts, stops and exports all pages together.
CWindow {
    id: dialogFrictionTest
    width: 960
    height: 640
    minimumWidth: 960
    minimumHeight: 600
    title: qsTr("静摩擦力测试")
    tbold: true
    havePrompt: true
    isRun: isRunInt !== 0
    miniMizeVisible: true
    maxiMizeVisible: true

    property int isRunInt: 0
    property bool allMotorParametersRequested: false
    property bool isGlobalTesting: false
    property var idSet: ({})
    property alias listModel: listModel
    property alias currentIndex: stackPage.currentIndex
    property alias startAllEnabled: btnStartTest.enabled
    // Where the handle starts and returns to.
    readonly property point handleHome: Qt.point(141 + (jointList.width - 200), 328)

    function pageAt(i) { return repeaterPages.itemAt(i) }
    function pageCount() { return repeaterPages.count }

    function addPage(ctrlId, ctrlName) {
        if (idSet[ctrlId] !== undefined)
            return
        idSet[ctrlId] = true
        listModel.append({ ctrlId: ctrlId, ctrlName: ctrlName })
        addMotorTimer.ctrlId = ctrlId
        if (!addMotorTimer.running)
            addMotorTimer.start()
    }

    function requestAllMotorParameters() {
        if (allMotorParametersRequested)
            return
        for (var i = 0; i < listModel.count; ++i)
            CompositeSys.getTreeViewLocalParameter(listModel.get(i).ctrlId, 0)
        allMotorParametersRequested = true
    }

    function syncGlobalParameters() {
        var page = pageAt(0)
        if (!page)
            return
        txtGlobalMoveThreshold.text = String(page.moveThreshold)
        txtGlobalTorqueStep.text = String(page.torqueStep)
        txtGlobalSendInterval.text = String(page.sendInterval)
    }

    // All three fields to every page; a field that is not a positive number is refused whole.
    function updateAllMotorParameters() {
        var threshold = Number(txtGlobalMoveThreshold.text)
        var step = Number(txtGlobalTorqueStep.text)
        var period = parseInt(txtGlobalSendInterval.text, 10)
        if (!(threshold > 0) || !(step > 0) || !(period > 0)) {
            globalStatus.text = qsTr("全局参数必须为正数")
            return false
        }
        globalStatus.text = ""
        for (var i = 0; i < pageCount(); ++i) {
            var page = pageAt(i)
            page.moveThreshold = threshold
            page.torqueStep = step
            page.sendInterval = period
        }
        return true
    }

    function startAll() {
        requestAllMotorParameters()
        startTestTimer.start()
        checkAllTestsCompleteTimer.start()
        isGlobalTesting = true
    }
    function onStartTimer() {
        for (var i = 0; i < pageCount(); ++i)
            pageAt(i).startFrictionTest()
        if (!checkAllTestsCompleteTimer.running)
            checkAllTestsCompleteTimer.start()
    }
    function checkAllTestsComplete() {
        for (var i = 0; i < pageCount(); ++i) {
            if (pageAt(i).isTesting)
                return
        }
        checkAllTestsCompleteTimer.stop()
        isGlobalTesting = false
        for (i = 0; i < pageCount(); ++i)
            pageAt(i).stopFrictionTest()
    }
    function stopAll() {
        isGlobalTesting = false
        checkAllTestsCompleteTimer.stop()
        startTestTimer.stop()
        for (var i = 0; i < pageCount(); ++i)
            pageAt(i).stopFrictionTest()
    }
    // Gives the paths written.
    function exportAll() {
        var written = []
        for (var i = 0; i < pageCount(); ++i) {
            var page = pageAt(i)
            if (!page.isMotorModelRetrieved()) {
                console.log(QmlLog.category, "DialogFrictionTest: no model for", page.dialogCtrlName, "- not exported")
                continue
            }
            var path = page.exportAllDataToCSV()
            // Qt 6.4's linter types this array literal as void* and doubts push (a false positive);
            // an indexed store instead crashes its QML compiler.
            if (path !== "")
                written.push(path) // qmllint disable
        }
        return written
    }

    onOpened: {
        requestAllMotorParameters()
        syncGlobalParametersTimer.start()
    }
    // Closing stops every running page first: a destroyed page would leave its joint on the last
    // torque step with zero stiffness.
    onClosed: {
        startTestTimer.stop()
        checkAllTestsCompleteTimer.stop()
        for (var i = 0; i < pageCount(); ++i) {
            if (pageAt(i).isTesting)
                pageAt(i).stopFrictionTest()
        }
        idSet = {}
        listModel.clear()
        stackPage.currentIndex = 0
        isRunInt = 0
        isMinimized = false
        allMotorParametersRequested = false
        isGlobalTesting = false
    }

    WinVisibleCtrl { ctrlTarget: dialogFrictionTest }

    ListModel { id: listModel }

    Timer {
        id: addMotorTimer
        property int ctrlId: -1
        interval: 100
        onTriggered: CompositeSys.getTreeViewLocalParameter(ctrlId, 0)
    }
    Timer { id: startTestTimer; interval: 1000; onTriggered: dialogFrictionTest.onStartTimer() }
    Timer {
        id: checkAllTestsCompleteTimer
        interval: 2000
        repeat: true
        onTriggered: dialogFrictionTest.checkAllTestsComplete()
    }
    Timer { id: syncGlobalParametersTimer; interval: 1000; onTriggered: dialogFrictionTest.syncGlobalParameters() }

    Item {
        id: content
        anchors.fill: parent

        Rectangle {
            id: jointList
            y: 40
            width: 200
            height: parent.height - 40
            color: gConfig.dialogRectangleColor
            border.color: gConfig.dialogRectangleBorderColor

            Text {
                id: listTitle
                x: 12; y: 10
                text: qsTr("电机列表")
                font.pixelSize: 16
                font.bold: true
                color: gConfig.dialogTextColor
            }
            ListView {
                id: listView
                objectName: "jointList"
                anchors.fill: parent
                anchors.topMargin: 40
                clip: true
                model: listModel
                currentIndex: stackPage.currentIndex
                delegate: Rectangle {
                    id: row
                    required property int index
                    required property string ctrlName
                    width: ListView.view.width
                    height: 40
                    color: index === stackPage.currentIndex ? gConfig.tableRectangleSelectedColor : "transparent"
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 12
                        text: row.ctrlName
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: gConfig.dialogTextColor
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: stackPage.currentIndex = row.index
                    }
                }
            }
        }

        StackLayout {
            id: stackPage
            objectName: "stackPage"
            anchors.left: jointList.right
            anchors.right: parent.right
            y: 40
            height: parent.height - 40
            onCurrentIndexChanged: {
                var page = repeaterPages.itemAt(currentIndex)
                if (page) {
                    page.isShow = true
                    page.onChgShowToEnable()
                }
            }
            Repeater {
                id: repeaterPages
                model: listModel
                delegate: PageFrictionTest {
                    required property int index
                    required property int ctrlId
                    required property string ctrlName
                    dialogCtrlId: ctrlId
                    dialogCtrlName: ctrlName
                    isGlobalTesting: dialogFrictionTest.isGlobalTesting
                }
            }
        }

        Image {
            id: handle
            objectName: "handle"
            x: dialogFrictionTest.handleHome.x
            y: dialogFrictionTest.handleHome.y
            z: 10
            width: 40
            height: 40
            source: gConfig.currentTheme === 0 ? "qrc:/imgs/DiyImgs/boXing.png" : "qrc:/imgs/DiyImgs/boXingLight.png"
            MouseArea {
                anchors.fill: parent
                drag.target: handle
                onReleased: dialogFrictionTest.placeHandle()
                onClicked: panel.visible = !panel.visible
            }
        }

        Rectangle {
            id: panel
            objectName: "panel"
            visible: false
            z: 10
            x: handle.x + handle.width + 5
            y: handle.y + handle.height / 2 - height / 2
            width: 320
            height: 280
            radius: 8
            color: gConfig.dialogBackgroundColor
            border.color: gConfig.dialogBorderColor

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 12
                spacing: 8

                Text {
                    text: qsTr("全局参数设置")
                    font.pixelSize: 14
                    font.bold: true
                    color: gConfig.dialogTextColor
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 3 * 32 + 16
                    color: "transparent"
                    border.color: gConfig.dialogRectangleBorderColor
                    radius: 4
                    GridLayout {
                        anchors.fill: parent
                        anchors.margins: 8
                        columns: 2
                        rowSpacing: 0
                        component PanelLabel: Text {
                            Layout.preferredWidth: 120
                            Layout.preferredHeight: 32
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: 12
                            color: gConfig.dialogTextColor
                        }
                        component PanelField: CTextField {
                            Layout.preferredWidth: 80
                            Layout.preferredHeight: 28
                            font.pixelSize: 12
                            onEditingFinished: dialogFrictionTest.updateAllMotorParameters()
                        }
                        PanelLabel { text: qsTr("移动阈值(rad):") }
                        PanelField { id: txtGlobalMoveThreshold; objectName: "txtGlobalMoveThreshold"; text: "0.02" }
                        PanelLabel { text: qsTr("扭矩步长(Nm):") }
                        PanelField { id: txtGlobalTorqueStep; objectName: "txtGlobalTorqueStep"; text: "0.1" }
                        PanelLabel { text: qsTr("下发周期(ms):") }
                        PanelField { id: txtGlobalSendInterval; objectName: "txtGlobalSendInterval"; text: "500" }
                    }
                }
                Text {
                    id: globalStatus
                    objectName: "globalStatus"
                    visible: text !== ""
                    font.pixelSize: 12
                    color: gConfig.contentRedTextColor
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    HandButtonGrey {
                        id: btnStartTest
                        objectName: "btnStartTest"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 35
                        textSize: 14
                        text: "全部开始"
                        enabled: listModel.count > 0 && !dialogFrictionTest.isGlobalTesting
                        available: enabled
                        onClicked: dialogFrictionTest.startAll()
                    }
                    HandButtonGrey {
                        id: btnStopTest
                        objectName: "btnStopTest"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 35
                        textSize: 14
                        text: "全部停止"
                        enabled: dialogFrictionTest.isGlobalTesting
                        available: enabled
                        onClicked: dialogFrictionTest.stopAll()
                    }
                }
                HandButtonGrey {
                    id: btnExportAllData
                    objectName: "btnExportAllData"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 35
                    textSize: 14
                    text: "全部导出CSV"
                    onClicked: dialogFrictionTest.exportAll()
                }
            }
        }
    }

    // A handle dropped partly outside the window goes home.
    function placeHandle() {
        if (handle.x < 0 || handle.x > width - 40 || handle.y < 0 || handle.y > height - 40) {
            handle.x = handleHome.x
            handle.y = handleHome.y
        }
    }
}
