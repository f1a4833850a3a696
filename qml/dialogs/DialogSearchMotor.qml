import QtQuick
import CanOptionModel 1.0
import QtQuick.Controls
import "../components"
import "../components/basic"
import "../js/PromptDialog.js" as PromptDialog

// Settings of a joint search: adapter, protocol, channel, bit rate, time-out and id range.
// It only checks the range and hands the settings to the page through sigSearch.
CDialog {
    id: dialog
    width: 620
    height: 480
    padding: 0
    modal: true
    parent: Overlay.overlay
    visible: false
    title: qsTr("搜索电机")

    property bool searching: false

    signal sigSearch(int deviceIndex, int channel, int type, int baudRate, int timeOut, int startID, int endID)

    function requestSearch() {
        if (searching)
            return
        var startId = spinBox_start_id.value
        var endId = spinBox_end_id.value
        if (startId < 0 || endId > 127 || startId > endId) {
            PromptDialog.openPrompt(mainWindow, qsTr("ID在0~127之间，且开始ID不允许大于结束ID!"), "warning")
            return
        }
        sigSearch(comboBox_deviceIndex.getValue(), comboBox_channel.getValue(), comboBox_canType.getValue(),
                  comboBox_baduRate.getValue(), spinBox_timeOut.value, startId, endId)
    }

    onVisibleChanged: {
        if (!visible)
            return
        x = Math.round((mainWindow.width - width) * 0.5)
        y = Math.round((mainWindow.height - height) * 0.5)
    }

    ListModel {
        id: deviceModel
        ListElement { key: "0"; value: 0 }
        ListElement { key: "1"; value: 1 }
        ListElement { key: "2"; value: 2 }
        ListElement { key: "3"; value: 3 }
        ListElement { key: "4"; value: 4 }
        ListElement { key: "5"; value: 5 }
    }
    CanOptionModel { id: canTypeModel; list: CanOptionModel.SearchCanTypes }
    ListModel {
        id: channelModel
        ListElement { key: qsTr("通道1"); value: 0 }
        ListElement { key: qsTr("通道2"); value: 1 }
    }
    CanOptionModel { id: baudModel; list: CanOptionModel.JointBitRates }

    Item {
        id: content
        anchors.fill: parent

        Column {
            width: 240
            anchors.centerIn: parent
            spacing: 10

            Item {
                width: 240; height: 32
                CComboBoxFrame { id: comboBox_deviceIndex; objectName: "comboBox_deviceIndex"; anchors.fill: parent
                                 title: qsTr("设备号"); titleWidth: 110; model: deviceModel }
            }
            Item {
                width: 240; height: 32
                CComboBoxFrame { id: comboBox_canType; objectName: "comboBox_canType"; anchors.fill: parent
                                 title: qsTr("通讯方式"); titleWidth: 110; model: canTypeModel }
            }
            Item {
                width: 240; height: 32
                CComboBoxFrame { id: comboBox_channel; objectName: "comboBox_channel"; anchors.fill: parent
                                 title: qsTr("通道选择"); titleWidth: 110; model: channelModel }
            }
            Item {
                width: 240; height: 32
                CComboBoxFrame { id: comboBox_baduRate; objectName: "comboBox_baduRate"; anchors.fill: parent
                                 title: qsTr("波特率"); titleWidth: 110; model: baudModel }
            }
            Item {
                width: 240; height: 32
                SpinBoxFrame { id: spinBox_timeOut; objectName: "spinBox_timeOut"; anchors.fill: parent
                               title: qsTr("超时时间"); titleWidth: 110; editable: true
                               from: 10; to: 9000; stepSize: 10; value: 100 }
            }
            CText {
                width: 240; height: 32
                text: qsTr("搜索ID范围")
                color: gConfig.contentDefaultTextColor
            }
            Item {
                width: 240; height: 32
                SpinBoxFrame { id: spinBox_start_id; objectName: "spinBox_start_id"; anchors.fill: parent
                               title: qsTr("开始") + "ID"; titleWidth: 110; editable: true
                               from: 0; to: 127; stepSize: 1; value: 0 }
            }
            Item {
                width: 240; height: 32
                SpinBoxFrame { id: spinBox_end_id; objectName: "spinBox_end_id"; anchors.fill: parent
                               title: qsTr("结束") + "ID"; titleWidth: 110; editable: true
                               from: 1; to: 127; stepSize: 10; value: 10 }
            }
            CBasicButton {
                id: btn_search
                objectName: "btn_search"
                width: 240
                height: 32
                text: dialog.searching ? qsTr("搜索中") : qsTr("搜索")
                onClicked: dialog.requestSearch()
            }
        }

        CBasicButton {
            id: btn_submit
            objectName: "btn_submit"
            width: 120
            height: 24
            text: qsTr("确定")
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            onClicked: dialog.close()
        }
    }
}
