import QtQuick
import QtQuick.Layouts
import QtQuick.Dialogs
import "../../components"
import "../../components/basic"
import "../../components/basic/hand"
import "../../components/udf"
import "../../js/QmlLog.js" as QmlLog

// The joint monitor: one chart page per workspace joint, a list to pick the shown page, and a
// floating panel to start, stop and export all joints at once.
CWindow {
    id: window_mulchart
    minimumWidth: 960
    minimumHeight: 600
    // Wide enough for a page's whole top row with its readings.
    width: 1160
    height: 600
    visible: false
    havePrompt: true
    // Qt's own folder dialog below draws its chosen row in the highlighted text colour over a
    // faint tint of the highlight, white on near white; the row keeps its text colour instead
    // (set once: a binding to the palette's own colour loops).
    Component.onCompleted: palette.highlightedText = palette.text
    miniMizeVisible: true
    maxiMizeVisible: true
    title: qsTr("关节监控")
    tcolor: gConfig.armtitleTextColor

    property var idSet: ({})
    property int isRunInt: 0
    isRun: isRunInt !== 0
    property alias listModel: listModel
    property bool allStarted: false
    readonly property int handleHomeX: 141 + (item_switch.width - 150)
    readonly property int handleHomeY: 328

    function addPage(ctrlId, ctrlName) {
        if (idSet[ctrlId] !== undefined)
            return
        var set = idSet
        set[ctrlId] = true
        idSet = set
        listModel.append({ ctrlId: ctrlId, ctrlName: String(ctrlName) })
    }
    function pageAt(i) { return repeater_pages.itemAt(i) }
    function forEachPage(f) {
        for (var i = 0; i < repeater_pages.count; ++i) {
            var page = pageAt(i)
            if (page)
                f(page, i)
        }
    }
    function showPage(index) {
        stackPage.currentIndex = index
        forEachPage(function (page, i) {
            page.isShow = (i === index)
            if (i === index)
                page.onChgShowToEnable()
        })
    }
    function startAll() {
        allStarted = true
        text_startTime.value = "00:00:00"
        forEachPage(function (page) { page.startCollect() })
    }
    function stopAll() {
        allStarted = false
        forEachPage(function (page) { page.stopCollect() })
    }
    function timeStamp() { return Qt.formatDateTime(new Date(), "yyyy_MM_dd_hh_mm_ss") }
    // Every joint with samples into `folder`, one file each; joints of the same name get files
    // of their own. Gives the paths written.
    function exportAllJointsToDir(folder) {
        if (listModel.count === 0) {
            console.warn(QmlLog.category, "关节监控：无关节可导出")
            return []
        }
        var stamp = timeStamp()
        var written = []
        var taken = []
        for (var i = 0; i < listModel.count; ++i) {
            var entry = listModel.get(i)
            if (CompositeSys.getCollectDataCount(entry.ctrlId) <= 0)
                continue
            var path = FileOper.uniqueFilePath(folder, entry.ctrlName + "_" + stamp, ".csv", taken)
            taken.push(path)
            var result = CompositeSys.exportFile(entry.ctrlId, path, entry.ctrlName)
            console.log(QmlLog.category, "关节监控导出", entry.ctrlName, path, result)
            if (result === 1)
                written.push(path)
        }
        if (written.length === 0)
            console.warn(QmlLog.category, "关节监控批量导出：无可用数据，请先开始采集并结束采集后再导出")
        return written
    }

    onClosed: {
        for (var id in idSet)
            CompositeSys.stopCollectData(Number(id))
        idSet = ({})
        listModel.clear()
        stackPage.currentIndex = 0
        switcher.index = 0
        isRunInt = 0
        allStarted = false
        isMinimized = false
    }

    WinVisibleCtrl { ctrlTarget: window_mulchart }

    Connections {
        target: CompositeSys
        function onSigTime(time) { text_startTime.value = time }
    }

    ListModel { id: listModel }

    FolderDialog {
        id: folder_export_all
        title: qsTr("选择导出目录")
        currentFolder: FileOper.toLocalFileUrl(FileOper.getAppDirPath() + "/data")
        onAccepted: window_mulchart.exportAllJointsToDir(FileOper.toLocalFilePath(String(selectedFolder)))
    }

    Item {
        id: item_switch
        objectName: "item_switch"
        readonly property int initWidth: 150
        y: 40
        width: 150
        height: window_mulchart.height - 40
        UdfSwitch {
            id: switcher
            objectName: "switcher"
            x: 12
            y: 12
            width: parent.width - 24
            height: parent.height - 24
            model: listModel
            onIndexChanged: window_mulchart.showPage(index)
        }
    }

    StackLayout {
        id: stackPage
        objectName: "stackPage"
        x: item_switch.width
        y: 40
        width: window_mulchart.width - item_switch.width
        height: window_mulchart.height - 40
        onCurrentIndexChanged: window_mulchart.showPage(currentIndex)
        Repeater {
            id: repeater_pages
            model: listModel
            delegate: PageChartView {
                required property int index
                required property int ctrlId
                required property string ctrlName
                dialogCtrlId: ctrlId
                dialogCtrlName: ctrlName
                isShow: index === stackPage.currentIndex
                onSigRunCountChanged: function (delta) { window_mulchart.isRunInt += delta }
            }
        }
    }

    Image {
        id: rec_centralControlHandle
        objectName: "rec_centralControlHandle"
        width: 40
        height: 40
        x: window_mulchart.handleHomeX
        y: window_mulchart.handleHomeY
        source: gConfig.currentTheme === 0 ? "qrc:/imgs/DiyImgs/boXing.png" : "qrc:/imgs/DiyImgs/boXingLight.png"
        MouseArea {
            anchors.fill: parent
            drag.target: parent
            onClicked: rec_centralControlPanel.visible = !rec_centralControlPanel.visible
            onReleased: {
                var h = rec_centralControlHandle
                if (h.x < 0 || h.x > window_mulchart.width - 40 || h.y < 0 || h.y > window_mulchart.height - 40) {
                    h.x = Qt.binding(function () { return window_mulchart.handleHomeX })
                    h.y = window_mulchart.handleHomeY
                }
            }
        }
    }

    Rectangle {
        id: rec_centralControlPanel
        objectName: "rec_centralControlPanel"
        visible: false
        width: 240
        height: 205
        radius: 8
        border.width: 1
        border.color: gConfig.dialogBorderColor
        color: gConfig.dialogRectangleColor
        x: rec_centralControlHandle.x + 40 + 5
        y: rec_centralControlHandle.y + 20 - height / 2
        Column {
            x: 15
            y: 15
            width: parent.width - 30
            spacing: 15
            Row {
                spacing: 10
                HandButtonGrey {
                    objectName: "btnStartCollect"
                    width: (240 - 30 - 10) / 2; height: 35; textSize: 14
                    text: qsTr("开始所有采集")
                    available: !window_mulchart.allStarted
                    onClicked: if (available) window_mulchart.startAll()
                }
                HandButtonGrey {
                    objectName: "btnStopCollect"
                    width: (240 - 30 - 10) / 2; height: 35; textSize: 14
                    text: qsTr("停止所有采集")
                    available: window_mulchart.allStarted
                    onClicked: if (available) window_mulchart.stopAll()
                }
            }
            HandButtonGrey {
                objectName: "btnExportAllJoints"
                width: 240 - 30; height: 35; textSize: 14
                text: qsTr("一键导出所有关节")
                available: listModel.count > 0
                onClicked: if (available) folder_export_all.open()
            }
            HandCheckBox {
                objectName: "chkShowCurve"
                text: qsTr("显示曲线"); isCircle: true; textSize: 13; checkHeight: 22; checked: true
                onCheckedChanged: window_mulchart.forEachPage(function (page) { page.setVisibleAll(checked) })
            }
            HandCheckBox {
                objectName: "chkPureMode"
                text: qsTr("纯净模式"); isCircle: true; textSize: 13; checkHeight: 22; checked: false
                onCheckedChanged: window_mulchart.forEachPage(function (page) { page.pureMode = checked })
            }
            CTextFrame {
                id: text_startTime
                objectName: "text_startTime"
                width: 170; height: 20
                title: qsTr("启动时间") + ":"
                titleWidth: 80 // "Run time:" in English
                value: "00:00:00"
            }
        }
    }
}
