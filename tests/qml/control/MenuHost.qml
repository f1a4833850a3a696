import QtQuick
import QtQuick.Controls
import "qrc:/qml/components"
import "qrc:/qml/UserDef/Menu"
import "qrc:/qml/UserDef/Dialog"
import "qrc:/qml/UserDef/Pannel"
import "qrc:/qml/js/ModelFields.js" as ModelFields
import "qrc:/qml/js/PromptDialog.js" as PromptDialog

// What the object and scene menus reach by id in the control view and the workspace page: the
// placed-object list with one menu loader per record, the shared joint windows (the real ones),
// and recorders for the view's calls, its toast and the dialogs the menus only open.
Item {
    id: mainWindow

    property alias theme: gConfig
    property alias list: listModel_3dmodel
    property alias menus: repeater_menu
    property alias sceneMenu: operateMenu_blank
    property alias toasts: dialog_warning
    property alias view: controlView
    property alias commu: dialogCommu
    property alias motion: dialogMotion
    property alias charts: dialogMulChartView
    property alias friction: dialogFrictionTest
    property alias compare: dialogCompare
    property alias autoSetPara: dialogAutoSetPara
    property alias remoteTargets: remoteTargetListModel
    property alias stLink: dialogStLinkProg
    property alias firmwareDl: dialogFirmwareDl
    property alias firmwareEncrypt: dialogFirmwareEncrypt
    property alias simLoad: mujocoSimLoad
    property alias autoCreate: dialogAutoCreta
    property alias saveLoad: item_SaveLoad
    property alias groups: pannel_group
    property alias labelSettings: infoSetting

    width: 1280
    height: 800

    function add(type, given) {
        var row = ModelFields.completeRow(type, given)
        row.addMethod = "read"
        row.type = type
        listModel_3dmodel.append(row)
        return repeater_menu.itemAt(listModel_3dmodel.count - 1).item
    }
    function menuAt(i) { return repeater_menu.itemAt(i).item }

    GlobalConfig { id: gConfig }

    ListModel {
        id: globalRemoteParamsListModel
        Component.onCompleted: append({ key: "", value: "", ip: "", localip: "", targetPort: 0, localPort: 0 })
    }
    ListModel { id: remoteTargetListModel }
    ListModel { id: listModel_3dmodel }

    Item {
        id: controlView
        objectName: "controlView"
        width: 1280
        height: 800
        property var labelStates: ({})
        property bool anglesInRange: true
        property int zeroChecks: 0
        property var remoteAdded: []
        signal sigCloseAllErrorDialogs()
        // The menus open their prompts and windows through the view's copy of the prompt script.
        function promptDialog() { return PromptDialog }

        // The view makes its shared windows on first opening; here they all stand from the start.
        function toolWindow(name) {
            return ({ dialogMotion: dialogMotion, dialogMulChartView: dialogMulChartView,
                      dialogFrictionTest: dialogFrictionTest, dialogCompare: dialogCompare,
                      dialogAutoSetPara: dialogAutoSetPara, dialogCommu: dialogCommu,
                      dialogFirmwareDl: dialogFirmwareDl, dialogStLinkProg: dialogStLinkProg,
                      dialogFirmwareEncrypt: dialogFirmwareEncrypt, dialogAutoCreta: dialogAutoCreta })[name] || null
        }

        function updateNodeIndByState(ctrlId, connected) {
            var s = labelStates
            s[ctrlId] = connected
            labelStates = s
        }
        function checkAnglesBeforeSetZero() {
            ++zeroChecks
            return anglesInRange
        }
        function addGlobalRemoteParam(name, ip, localip, targetPort, localPort) {
            remoteAdded = remoteAdded.concat([[name, ip, localip, targetPort, localPort]])
            var row = { key: name, value: name, ip: ip, localip: localip, targetPort: targetPort,
                        localPort: localPort }
            for (var i = 0; i < globalRemoteParamsListModel.count; ++i) {
                if (globalRemoteParamsListModel.get(i).value === name) {
                    globalRemoteParamsListModel.set(i, row)
                    return
                }
            }
            globalRemoteParamsListModel.append(row)
        }
    }
    Item { id: mmlView; height: 126 }

    Item {
        id: dialog_warning
        property var shown: []
        function popUp(text, isWarn, time) { shown = shown.concat([{ text: text, isWarn: isWarn, time: time }]) }
    }

    // The dialogs the menus only open; each records that it was.
    component Opened: QtObject {
        property string tag
        property bool visible: false
        property int opens: 0
        property string folder: ""
        function open() { visible = true; ++opens }
        function openIn(path) { folder = path; open() }
        function close() { visible = false }
    }
    Opened { id: dialogCommu; tag: "dialogCommu"; property string name: "" }
    Opened { id: dialogStLinkProg; tag: "dialogStLinkProg" }
    Opened { id: dialogFirmwareDl; tag: "dialogFirmwareDl"; property int ctrlId: -1 }
    Opened { id: dialogFirmwareEncrypt; tag: "dialogFirmwareEncrypt" }
    Opened { id: mujocoSimLoad; tag: "mujocoSimLoad" }
    QtObject {
        id: dialogAutoCreta
        property var searchedDevicesMap: ({})
        property int searches: 0
        property int opens: 0
        signal matchFinished()
        signal matchCancelled()
        signal opened()
        onOpened: ++opens
        function startSearch(matching) { ++searches }
        function addRemoteTarget(name, ip, localip, targetPort, localPort) { }
    }
    QtObject {
        id: item_SaveLoad
        property int saves: 0
        property int loads: 0
        function saveDialogOpen() { ++saves }
        function loadDialogOpen() { ++loads }
    }
    Item { id: pannel_group; visible: false }
    ListModel {
        id: infoSettingModel_checkbox
        ListElement { value: true }
        ListElement { value: true }
    }
    QtObject {
        id: infoSetting
        property int checkSubtype: 1
        property var writes: []
        function setCheckboxValue(index, value) {
            writes = writes.concat([[index, value]])
            infoSettingModel_checkbox.setProperty(index, "value", value)
        }
    }

    WinSetJointMotion { id: dialogMotion }
    WinMulChartView { id: dialogMulChartView }
    DialogFrictionTest { id: dialogFrictionTest }
    PannelVersionCompare { id: dialogCompare }
    DialogAutoSetPara { id: dialogAutoSetPara }

    Repeater {
        id: repeater_menu
        model: listModel_3dmodel
        delegate: Loader {
            source: model.type === "Hand" ? "qrc:/qml/UserDef/Menu/HandMenu.qml"
                                          : "qrc:/qml/UserDef/Menu/MotorMenu.qml"
        }
    }

    ControlMenu {
        id: operateMenu_blank
        dialogFrictionTest: dialogFrictionTest
    }
}
