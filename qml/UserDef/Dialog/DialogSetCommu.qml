import QtQuick
import CanOptionModel 1.0
import QtQuick.Controls
import QtQuick.Layouts
import "../../components/basic"
import "../../components/basic/hand"
import "../../components/udf"
import "../../js/PromptDialog.js" as PromptDialog
import WorkspaceRules 1.0
import "../../js/QmlLog.js" as QmlLog

// How one joint of the workspace is reached: CAN or EtherCAT, directly or through a remote agent
// target. It edits its own values only: the opener fills them from the joint's record as it
// opens and writes them back on `accepted`; the controls show them once every handler of
// `opened` has run. What a field takes is the workspace rules' (WorkspaceRules).
DialogBasic {
    id: dialogCommu

    property string name: ""
    property int connectType: 0
    property int deviceIndex: 0
    property int canType: 0
    property int canIndex: 0
    property int baudRate: 1000
    property int appId: 0
    property alias matchSwitchIndex: switch_match.index
    property int devType: 0
    property int cycleTime: 1000000
    property int masterIndex: 0
    property int slvId: 0
    property string remote_target: ""
    property string remote_target_ip: ""
    property string remote_local_ip: ""
    property int remote_target_port: 0
    property int remote_local_port: 0
    property int comboboxHeight: 35
    property int comboboxWidth: 200

    // The row of `list` (a model with `value`) whose value is `v`; `fallback` when none.
    function rowOf(list, v, fallback) {
        for (var i = 0; i < list.count; ++i) {
            if (list.get(i).value === v)
                return i
        }
        return fallback
    }

    function remoteRowOf(target) {
        if (target === "" || typeof globalRemoteParamsListModel === "undefined")
            return 0
        return rowOf(globalRemoteParamsListModel, target, 0)
    }

    function takeRemote(row) {
        var r = (row >= 0 && typeof globalRemoteParamsListModel !== "undefined"
                 && row < globalRemoteParamsListModel.count) ? globalRemoteParamsListModel.get(row) : null
        remote_target = r ? r.value : ""
        remote_target_ip = r ? r.ip : ""
        remote_local_ip = r ? r.localip : ""
        remote_target_port = r ? r.targetPort : 0
        remote_local_port = r ? r.localPort : 0
    }

    // Every control shows the dialog's values.
    function showValues() {
        switch_Dev.index = connectType === 1 ? 1 : 0
        input_deviceIndex.value = String(deviceIndex)
        comboBox_canType.currentIndex = rowOf(canTypeModel, canType, 0)
        input_channel.value = String(canIndex)
        comboBox_baduRate.currentIndex = rowOf(baudRateModel, baudRate, 0)
        inputAppId.value = String(appId)
        comboBox_remoteTarget.currentIndex = remoteRowOf(remote_target)
        como_masterIndex.currentIndex = 0
        como_devType.currentIndex = devType >= 0 && devType < devTypeModel.count ? devType : 0
        como_cycleTime.currentIndex = rowOf(cycleTimeModel, cycleTime, 0)
        spinBox_slvId.value = String(slvId)
        eccomboBox_remoteTarget.currentIndex = remoteRowOf(remote_target)
    }

    WorkspaceRules { id: rules }

    // The number typed in `input` for the record's `field`, or null (with the reason) when the
    // text is not one the field takes.
    function typedNumber(input, field) {
        var checked = rules.commuNumber(field, input.value, como_devType.getValue())
        if (checked.ok)
            return checked.value
        PromptDialog.openPrompt(mainWindow, checked.error, "warning")
        input.forceActiveFocus()
        return null
    }

    function applyCan() {
        var device = typedNumber(input_deviceIndex, "deviceIndex")
        if (device === null)
            return false
        var channel = typedNumber(input_channel, "canIndex")
        if (channel === null)
            return false
        var id = typedNumber(inputAppId, "appId")
        if (id === null)
            return false
        deviceIndex = device
        canIndex = channel
        appId = id
        canType = comboBox_canType.getValue()
        baudRate = comboBox_baduRate.getValue()
        connectType = 0
        takeRemote(comboBox_remoteTarget.currentIndex)
        accept()
        return true
    }

    function applyEcat() {
        var slave = typedNumber(spinBox_slvId, "slvId")
        if (slave === null)
            return false
        masterIndex = como_masterIndex.getValue()
        devType = como_devType.getValue()
        cycleTime = como_cycleTime.getValue()
        slvId = slave
        connectType = 1
        console.log(QmlLog.category, "设置： masterIndex =", masterIndex, "connect type =", connectType, "devType =", devType,
                    "slvID = 从站", slvId, "cycleTime =", cycleTime)
        takeRemote(eccomboBox_remoteTarget.currentIndex)
        accept()
        return true
    }

    width: 670
    height: 500
    backgroundBottomVisible: true
    backgroundBottomHeight: 80
    title: qsTr("设置通信参数") + " " + name

    onOpened: showLater.start()

    // The next event-loop turn: after every handler of `opened`.
    Timer { id: showLater; interval: 0; onTriggered: dialogCommu.showValues() }

    CanOptionModel { id: canTypeModel; list: CanOptionModel.CommuCanTypes }
    CanOptionModel { id: baudRateModel; list: CanOptionModel.JointBitRates }
    ListModel {
        id: devTypeModel
        ListElement { key: "USB"; value: 0 }
        ListElement { key: "XFU-PCIE"; value: 1 }
        ListElement { key: "XFU-USB"; value: 2 }
    }
    ListModel {
        id: cycleTimeModel
        ListElement { key: "0.25ms"; value: 250000 }
        ListElement { key: "0.5ms"; value: 500000 }
        ListElement { key: "1ms"; value: 1000000 }
        ListElement { key: "2ms"; value: 2000000 }
        ListElement { key: "4ms"; value: 4000000 }
    }
    ListModel {
        id: masterIndexModel
        ListElement { key: "0"; value: 0 }
    }

    contentItem: Item {
        HandSwitch {
            id: switch_Dev
            objectName: "switch_Dev"
            width: 200
            height: 40
            y: 10
            anchors.horizontalCenter: parent.horizontalCenter
            Component.onCompleted: {
                setText(0, " CAN ")
                setText(1, " ECAT ")
            }
        }

        StackLayout {
            id: pages
            y: switch_Dev.y + switch_Dev.height
            width: parent.width
            height: parent.height - y - 10
            currentIndex: switch_Dev.index

            Item {
                id: canPage
                Grid {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 500
                    columns: 2
                    rowSpacing: 20
                    columnSpacing: 100
                    topPadding: 20

                    CmdInput {
                        id: input_deviceIndex
                        objectName: "input_deviceIndex"
                        title: qsTr("设备号")
                        toolTipText: qsTr("CAN设备号")
                        inputWidth: dialogCommu.comboboxWidth
                        inputHeight: dialogCommu.comboboxHeight
                    }
                    CmdComboBox {
                        id: comboBox_canType
                        objectName: "comboBox_canType"
                        title: qsTr("通讯方式")
                        model: canTypeModel
                        comboboxWidth: dialogCommu.comboboxWidth
                        comboboxHeight: dialogCommu.comboboxHeight
                    }
                    CmdInput {
                        id: input_channel
                        objectName: "input_channel"
                        title: qsTr("通道选择")
                        toolTipText: qsTr("CAN通道号")
                        inputWidth: dialogCommu.comboboxWidth
                        inputHeight: dialogCommu.comboboxHeight
                    }
                    CmdComboBox {
                        id: comboBox_baduRate
                        objectName: "comboBox_baduRate"
                        title: qsTr("波特率")
                        model: baudRateModel
                        comboboxWidth: dialogCommu.comboboxWidth
                        comboboxHeight: dialogCommu.comboboxHeight
                    }
                    CmdInput {
                        id: inputAppId
                        objectName: "inputAppId"
                        title: qsTr("CAN ID")
                        toolTipText: "1~127"
                        inputWidth: dialogCommu.comboboxWidth
                        inputHeight: dialogCommu.comboboxHeight
                    }
                    Column {
                        spacing: 8
                        HandText {
                            text: qsTr("自动匹配CAN ID")
                            font.pixelSize: 12
                            color: gConfig.cmdTitleColor
                        }
                        HandSwitch {
                            id: switch_match
                            objectName: "switch_match"
                            width: 200
                            height: 35
                            textSize: 12
                            // Retitled with the rest of the dialog when the language changes.
                            readonly property var captions: [qsTr("开启"), qsTr("关闭")]
                            function retitle() {
                                setText(0, captions[0])
                                setText(1, captions[1])
                            }
                            onCaptionsChanged: retitle()
                            Component.onCompleted: retitle()
                        }
                    }
                    CmdComboBox {
                        id: comboBox_remoteTarget
                        objectName: "comboBox_remoteTarget"
                        title: qsTr("远端连接")
                        model: typeof globalRemoteParamsListModel !== "undefined" ? globalRemoteParamsListModel : null
                        comboboxWidth: dialogCommu.comboboxWidth
                        comboboxHeight: dialogCommu.comboboxHeight
                    }
                }
                HandButtonGrey {
                    id: btn_search
                    objectName: "btn_search"
                    width: 216
                    height: 48
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 16
                    text: qsTr("设置")
                    onClicked: dialogCommu.applyCan()
                }
            }

            Item {
                id: ecatPage
                Grid {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 500
                    columns: 2
                    rowSpacing: 20
                    columnSpacing: 100
                    topPadding: 20

                    CmdComboBox {
                        id: como_masterIndex
                        objectName: "como_masterIndex"
                        title: qsTr("主站设备号")
                        model: masterIndexModel
                        comboboxWidth: dialogCommu.comboboxWidth
                        comboboxHeight: dialogCommu.comboboxHeight
                    }
                    CmdComboBox {
                        id: como_devType
                        objectName: "como_devType"
                        title: qsTr("主站设备类型")
                        model: devTypeModel
                        comboboxWidth: dialogCommu.comboboxWidth
                        comboboxHeight: dialogCommu.comboboxHeight
                    }
                    CmdComboBox {
                        id: como_cycleTime
                        objectName: "como_cycleTime"
                        title: qsTr("周期时间")
                        model: cycleTimeModel
                        comboboxWidth: dialogCommu.comboboxWidth
                        comboboxHeight: dialogCommu.comboboxHeight
                    }
                    CmdInput {
                        id: spinBox_slvId
                        objectName: "spinBox_slvId"
                        title: qsTr("从站地址")
                        toolTipText: como_devType.currentIndex === 0 ? "0~40" : "0~127"
                        inputWidth: dialogCommu.comboboxWidth
                        inputHeight: dialogCommu.comboboxHeight
                    }
                    CmdComboBox {
                        id: eccomboBox_remoteTarget
                        objectName: "eccomboBox_remoteTarget"
                        title: qsTr("远端连接")
                        model: typeof globalRemoteParamsListModel !== "undefined" ? globalRemoteParamsListModel : null
                        comboboxWidth: dialogCommu.comboboxWidth
                        comboboxHeight: dialogCommu.comboboxHeight
                    }
                }
                HandButtonGrey {
                    id: btn_setting
                    objectName: "btn_setting"
                    width: 216
                    height: 48
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 16
                    text: qsTr("设置")
                    onClicked: dialogCommu.applyEcat()
                }
            }
        }
    }
}
