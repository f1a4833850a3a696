import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../components/basic"
import "../components/udf"
import "../dialogs/robot"
import "../UserDef"

// The custom-robot workspace: the 3D scene under the mode views, the workspace file, and the
// state the views, menus and windows share through this page's ids.
CPage {
    id: userDefinedPage

    readonly property int pageMargin: 12
    // Open tool windows; each CWindow counts itself once while open.
    property int globalWindowCnt: 0
    property string currentModel: ""
    property alias originPoint: view3d.originPoint
    property alias listModel_3dmodel: view3d.listModel_3dmodel
    property alias repeater_3dmodel: view3d.repeater_3dmodel

    signal pageSwitch(bool enter)
    signal preModelUpdata()

    // A row of the preset model list chosen: the first does nothing, the last rebuilds the list.
    function choosePreModel(index) {
        if (index <= 0 || index >= listModel_preModel.count)
            return
        if (index === listModel_preModel.count - 1) {
            listModel_preModel.updata()
            return
        }
        var row = listModel_preModel.get(index)
        if (item_SaveLoad.itemLoad(row.source) === 0) {
            currentModel = row.key
            preModelUpdata()
        }
    }

    background: Rectangle {
        border.color: gConfig.rectSplitLineColor
        border.width: 2
        radius: 10
        color: gConfig.pageBackgroundColor
    }

    ModelView {
        id: view3d
        objectName: "modelView3D"
        anchors.fill: parent
        linkenable: comboBox_Mode.currentIndex === 0
        mouseMainHoldFlag: assembleView.mouseMainHoldFlag
        repeaterIndicator: controlView.repeaterIndicator
    }

    // The camera brought onto every placed object, in the part of the scene the control view's
    // bars and panels leave free, with room for the labels under them.
    function frameSceneObjects() {
        var objects = new Array(listModel_3dmodel.count)
        for (var i = 0; i < objects.length; ++i)
            objects[i] = originPoint.get3dModelObj(i)
        var points = objects.filter(function (o) { return o }).map(function (o) { return o.scenePosition })
        return view3d.frameObjects(points, controlView.freeSceneRect(view3d), 50)
    }

    SaveLoad {
        id: item_SaveLoad
        objectName: "item_SaveLoad"
        repeaterIndicator: controlView.repeaterIndicator
        onLoaded: controlView.groupPannelUpdate()
    }

    ListModel {
        id: listModel_preModel
        objectName: "listModel_preModel"

        function updata() {
            var names = FileOper.getFileList()
            clear()
            append({ key: emptyText, source: "" })
            for (var i = 0; i < names.length; ++i)
                append({ key: qsTr("模型: ") + names[i], source: appDir + "/model/" + names[i] + ".json" })
            append({ key: qsTr("点击刷新模型"), source: "" })
            userDefinedPage.preModelUpdata()
        }
        Component.onCompleted: updata()
        // Its texts are made once: the list is made again when the language changes.
        readonly property string emptyText: qsTr("模型:空")
        onEmptyTextChanged: updata()
    }

    ListModel {
        id: remoteTargetListModel
        objectName: "remoteTargetListModel"

        function clearRemoteTargets() {
            for (var i = count - 1; i > 0; --i)
                remove(i)
        }
        Component.onCompleted: append({ key: qsTr(""), value: "", ip: "", localip: "", targetPort: 0, localPort: 0 })
    }

    DialogWarning {
        id: dialog_warning
        objectName: "dialog_warning"
        tipVisible: false
        z: 100
        WinVisibleCtrl { ctrlTarget: dialog_warning }
    }

    UdfComboBoxImage {
        id: comboBox_Mode
        objectName: "comboBox_Mode"
        x: userDefinedPage.pageMargin
        y: userDefinedPage.pageMargin
        // Wide enough for the longer mode's name in the chosen language.
        width: Math.max(150, fitWidth)
        height: 40
        z: 2
        currentIndex: 1
        model: ListModel {
            ListElement { key: qsTr("构建模式"); imageOn: "qrc:/imgs/DiyImgs/assembleOn.png"; imageOff: "qrc:/imgs/DiyImgs/assembleOff.png" }
            ListElement { key: qsTr("控制模式"); imageOn: "qrc:/imgs/DiyImgs/controlOn.png"; imageOff: "qrc:/imgs/DiyImgs/controlOff.png" }
        }
        onCurrentIndexChanged: {
            // Both views are null while the page is still being made.
            if (assembleView)
                assembleView.foucsClear()
            if (controlView)
                controlView.foucsClear()
        }
    }

    StackLayout {
        id: modeStack
        x: userDefinedPage.pageMargin
        y: userDefinedPage.pageMargin
        width: userDefinedPage.width - userDefinedPage.pageMargin * 2
        height: userDefinedPage.height - userDefinedPage.pageMargin * 2
        currentIndex: comboBox_Mode.currentIndex

        AssembleView {
            id: assembleView
            objectName: "assembleView"
        }
        ControlView {
            id: controlView
            objectName: "controlView"
        }
    }

    QtObject {
        id: cameraSetting
        objectName: "cameraSetting"
        property bool orbitCamera: false
        onOrbitCameraChanged: ConfigFile.updateCameraOrbitCamera(orbitCamera)
        Component.onCompleted: orbitCamera = ConfigFile.readCameraOrbitCamera()
    }

    Item {
        id: infoSetting
        objectName: "infoSetting"

        readonly property int checkName: 0
        readonly property int checkSubtype: 1
        readonly property int checkCommu: 2
        readonly property int checkReduceRatio: 3
        readonly property int checkAngle: 4
        readonly property int checkAngleLimit: 5
        readonly property int checkSpeedLimit: 6
        readonly property int checkTemperature: 7
        readonly property int checkPosition: 8
        readonly property int checkRotation: 9
        readonly property int comboBoxAngelUnit: 0
        readonly property int comboBoxSpeedUnit: 1
        property bool flag: false
        property alias infoSettingModel_checkbox: infoSettingModel_checkbox
        property alias infoSettingModel_combobox: infoSettingModel_combobox

        signal updateInfoSetting()
        signal checkboxValueChanged()
        signal comboboxValueChanged()

        // Each row under the key of its own name ("减速比" under DisplayReduceRatio).
        readonly property var checkKeys: ["DisplayName", "DisplaySubtype", "DisplayCommu", "DisplayReduceRatio",
                                          "DisplayAngle", "DisplayAngleLimit", "DisplaySpeedLimit",
                                          "DisplayTemperature", "DisplayPosition", "DisplayRotation"]

        function setCheckboxValue(index, newValue) {
            infoSettingModel_checkbox.setProperty(index, "value", newValue)
            checkboxValueChanged()
        }
        function setComboboxValue(index, newValue) {
            infoSettingModel_combobox.setProperty(index, "value", newValue)
            comboboxValueChanged()
        }

        onCheckboxValueChanged: {
            if (!flag)
                return
            for (var i = 0; i < checkKeys.length; ++i)
                ConfigFile["updateSetting" + checkKeys[i]](infoSettingModel_checkbox.get(i).value)
        }
        onComboboxValueChanged: {
            if (!flag)
                return
            ConfigFile.updateSettingAngelUnit(infoSettingModel_combobox.get(0).value)
            ConfigFile.updateSettingSpeedUnit(infoSettingModel_combobox.get(1).value)
        }

        ListModel {
            id: infoSettingModel_checkbox
            ListElement { name: "checkName"; text: qsTr("名称"); value: true }
            ListElement { name: "checkSubtype"; text: qsTr("型号"); value: false }
            ListElement { name: "checkCommu"; text: qsTr("通信配置"); value: false }
            ListElement { name: "checkReduceRatio"; text: qsTr("减速比"); value: false }
            ListElement { name: "checkAngle"; text: qsTr("角度"); value: true }
            ListElement { name: "checkAngleLimit"; text: qsTr("角度限制"); value: false }
            ListElement { name: "checkSpeedLimit"; text: qsTr("速度限制"); value: false }
            ListElement { name: "checkTemperature"; text: qsTr("温度"); value: false }
            ListElement { name: "checkPosition"; text: qsTr("位置"); value: false }
            ListElement { name: "checkRotation"; text: qsTr("旋转"); value: false }
        }

        ListModel {
            id: infoSettingModel_combobox
            ListElement { name: "comboBoxAngelUnit"; text: qsTr("角度单位"); value: 0
                          subModel: "['角度(°)','弧度(rad)','脉冲值(cnt)']" }
            ListElement { name: "comboBoxSpeedUnit"; text: qsTr("速度单位"); value: 0
                          subModel: "['度/秒(°/s)','弧度/秒(rad/s)','RPM','赫兹(Hz)']" }
        }

        Component.onCompleted: {
            for (var i = 0; i < checkKeys.length; ++i)
                setCheckboxValue(i, ConfigFile["readSetting" + checkKeys[i]]())
            setComboboxValue(0, ConfigFile.readSettingAngelUnit())
            setComboboxValue(1, ConfigFile.readSettingSpeedUnit())
            updateInfoSetting()
            flag = true
        }
    }
}
