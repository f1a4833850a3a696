import QtQuick
import QtQuick.Controls
import "../../components/basic"
import "../../components/basic/hand"
import "../../components/udf"
import "../../components/udf/ThemeImage.js" as ThemeImage

// The control view's fold-out settings: named camera views and the camera mode, what the joint
// labels show and in which units, and the scene's image quality. It stores nothing itself. Folded
// away at start, its sections are made when it first opens and kept from then on.
Rectangle {
    id: controlPannel
    objectName: "controlPannel"

    readonly property int openWidth: 330

    width: 0
    anchors.top: parent ? parent.top : undefined
    anchors.right: parent ? parent.right : undefined
    radius: 10
    color: gConfig.dialogBackgroundColor

    Behavior on width { NumberAnimation { duration: 100; easing.type: Easing.Linear } }

    // The sections once made, else null.
    readonly property var body: bodyLoader.item

    function popUp() {
        bodyLoader.active = true
        width = openWidth
    }
    function toggle() {
        bodyLoader.active = true
        width = width === 0 ? openWidth : 0
    }

    // "['a','b']" -> [{key: "a"}, {key: "b"}]
    function parseStringArray(str) {
        var s = String(str)
        if (s.charAt(0) === "[")
            s = s.substring(1)
        if (s.charAt(s.length - 1) === "]")
            s = s.substring(0, s.length - 1)
        return s.split(",").map(function (piece) {
            var p = piece.trim()
            if (p.charAt(0) === "'" || p.charAt(0) === "\"")
                p = p.substring(1)
            if (p.charAt(p.length - 1) === "'" || p.charAt(p.length - 1) === "\"")
                p = p.substring(0, p.length - 1)
            return { key: p }
        })
    }

    function creatCamera(text) {
        if (text.trim() === "") {
            dialog_warning.popUp(qsTr("视角名称不能为空"), true)
            return false
        }
        var list = view3d.listModel_camera
        for (var i = 0; i < list.count; ++i) {
            if (list.get(i).key === text) {
                dialog_warning.popUp(text + " " + qsTr("视角名称已存在"), true)
                return false
            }
        }
        var cam = view3d.camera
        list.append({ key: text, x: cam.position.x, y: cam.position.y, z: cam.position.z,
                      rx: cam.eulerRotation.x, ry: cam.eulerRotation.y, rz: cam.eulerRotation.z })
        body.cameraBox.currentIndex = list.count - 1
        dialog_warning.popUp(text + " " + qsTr("视角添加成功"), false)
        return true
    }

    function chooseCamera(index) {
        var row = view3d.listModel_camera.get(index)
        if (!row)
            return
        view3d.camera.position = Qt.vector3d(row.x, row.y, row.z)
        view3d.camera.eulerRotation = Qt.vector3d(row.rx, row.ry, row.rz)
    }

    function setOrbit(on) {
        if (cameraSetting.orbitCamera !== on)
            cameraSetting.orbitCamera = on
        view3d.state = on ? "orbitCamera" : "wasdCamera"
    }

    // The sections, once made, show the settings as they are then and follow them from then on.
    function updateCheckBoxChecked() {
        if (!body)
            return
        for (var i = 0; i < body.checkRows.count; ++i) {
            var box = body.checkRows.itemAt(i)
            if (box)
                box.checked = infoSettingModel_checkbox.get(i).value
        }
    }
    function updateComboBoxCurrentIndex() {
        if (!body)
            return
        for (var i = 0; i < body.unitRows.count; ++i)
            setRowIndex(body.unitRows.itemAt(i), infoSettingModel_combobox.get(i).value)
    }
    // `row` untyped: the repeater hands out its delegates as plain items.
    function setRowIndex(row, value) {
        if (row)
            row.combo.currentIndex = value
    }

    Connections {
        target: infoSetting
        function onUpdateInfoSetting() { controlPannel.updateComboBoxCurrentIndex() }
        function onCheckboxValueChanged() { controlPannel.updateCheckBoxChecked() }
    }

    // The stored camera mode reaches the scene from the start, whether or not the panel was opened.
    Connections {
        target: cameraSetting
        function onOrbitCameraChanged() {
            if (controlPannel.body)
                controlPannel.body.orbitBox.checked = cameraSetting.orbitCamera
            else
                controlPannel.setOrbit(cameraSetting.orbitCamera)
        }
    }
    Component.onCompleted: if (cameraSetting.orbitCamera) setOrbit(true)

    Image {
        id: arrow
        objectName: "arrow"
        width: 44
        height: 44
        x: -48
        source: ThemeImage.themed(controlPannel.width === 0 ? "qrc:/imgs/DiyImgs/pannel/arrowL.png"
                                                            : "qrc:/imgs/DiyImgs/pannel/arrowR.png",
                                  gConfig.materialTheme)
        MouseArea {
            anchors.fill: parent
            onClicked: controlPannel.toggle()
        }
    }

    Loader {
        id: bodyLoader
        anchors.fill: parent
        active: false
        sourceComponent: panelBody
    }

    Component {
        id: panelBody

    Item {
        property alias cameraBox: combobox_camera
        property alias orbitBox: checkOrbitCamera
        property alias checkRows: repeater_checkbox
        property alias unitRows: repeater_combobox

        clip: true

        Item {
            id: titleBlock
            width: controlPannel.openWidth
            height: 70
            HandText {
                id: titleText
                x: 20
                y: 14
                text: qsTr("设置")
                font.bold: true
            }
            Rectangle {
                x: 20
                y: parent.height - 20
                width: parent.width - 40
                height: 2
                color: gConfig.foldTitleColor
                Rectangle { width: titleText.contentWidth; height: 2; color: gConfig.contentRedTextColor }
            }
        }

        Flickable {
            id: flick
            y: titleBlock.height
            width: controlPannel.openWidth
            height: Math.max(0, controlPannel.height - 90)
            contentWidth: width
            contentHeight: sections.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: flick.contentHeight > flick.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

            Column {
                id: sections
                width: controlPannel.openWidth
                spacing: 2

                FoldingRec {
                    id: foldCamera
                    objectName: "foldCamera"
                    title: qsTr("视角切换")
                    content: colCamera
                }
                Column {
                    id: colCamera
                    objectName: "colCamera"
                    visible: false
                    topPadding: 20
                    leftPadding: 20
                    spacing: 10

                    CComboBox {
                        id: combobox_camera
                        objectName: "combobox_camera"
                        width: 290
                        height: 56
                        contentHeight: 48
                        radiusMain: 8
                        txtsize: 14
                        textRole: "key"
                        enableDelete: true
                        enabled: !checkOrbitCamera.checked
                        model: view3d.listModel_camera
                        currentIndex: 1
                        onActivated: (index) => controlPannel.chooseCamera(index)
                    }
                    CoordinatePanel {
                        width: 290
                        height: 90
                        target: view3d.camera_info_node
                    }
                    Rectangle {
                        objectName: "cameraNameField"
                        width: 290
                        height: 56
                        color: gConfig.diybasicBgColor
                        border.width: 1
                        border.color: gConfig.comboBoxBorderColor
                        radius: 4
                        enabled: !checkOrbitCamera.checked

                        TextInput {
                            id: input_camera
                            objectName: "input_camera"
                            anchors.fill: parent
                            anchors.leftMargin: 12
                            anchors.rightMargin: 12
                            verticalAlignment: TextInput.AlignVCenter
                            font.pixelSize: 16
                            color: gConfig.handTextColor
                            selectByMouse: true
                            maximumLength: 30
                            clip: true
                            Keys.onReturnPressed: controlPannel.creatCamera(text)
                            Keys.onEnterPressed: controlPannel.creatCamera(text)
                        }
                        Text {
                            anchors.fill: input_camera
                            verticalAlignment: Text.AlignVCenter
                            visible: input_camera.text === ""
                            text: qsTr("输入并按下Enter以创建新视角")
                            font.pixelSize: 14
                            color: gConfig.tipTextColor
                        }
                    }
                    HandCheckBox {
                        id: checkOrbitCamera
                        objectName: "checkOrbitCamera"
                        text: qsTr("缩放模式")
                        textSize: 13
                        checkHeight: 22
                        isCircle: true
                        Component.onCompleted: checked = cameraSetting.orbitCamera
                        onCheckedChanged: controlPannel.setOrbit(checked)
                    }
                }

                FoldingRec {
                    id: foldInfo
                    objectName: "foldInfo"
                    title: qsTr("信息显示")
                    content: colInfo
                }
                Column {
                    id: colInfo
                    objectName: "colInfo"
                    visible: false
                    topPadding: 20
                    leftPadding: 20
                    spacing: 10

                    HandCheckBox {
                        id: checkAll
                        objectName: "checkAll"
                        text: qsTr("全部")
                        textSize: 13
                        checkHeight: 22
                        onCheckedChanged: {
                            for (var i = 0; i < infoSettingModel_checkbox.count; ++i)
                                infoSetting.setCheckboxValue(i, checked)
                        }
                    }
                    Repeater {
                        id: repeater_checkbox
                        model: infoSettingModel_checkbox
                        delegate: HandCheckBox {
                            id: infoCheck
                            property int rowIndex: index
                            objectName: "infoCheck_" + rowIndex
                            text: model.text
                            textSize: 13
                            checkHeight: 22
                            Component.onCompleted: checked = model.value
                            onCheckboxcheckChanged: infoSetting.setCheckboxValue(infoCheck.rowIndex, checked)
                        }
                    }
                    Repeater {
                        id: repeater_combobox
                        model: infoSettingModel_combobox
                        delegate: Row {
                            id: unitRow
                            property int rowIndex: index
                            property string rowText: model.text
                            property int rowValue: model.value
                            property string subModel: model.subModel
                            property alias combo: unitCombo
                            width: 330
                            height: 30
                            HandText {
                                id: unitText
                                height: 30
                                text: unitRow.rowText
                                font.pixelSize: 13
                            }
                            Item {
                                width: Math.max(0, 330 - unitText.contentWidth - 125 - 40)
                                height: 1
                            }
                            CComboBox {
                                id: unitCombo
                                objectName: "unitCombo_" + unitRow.rowIndex
                                width: 125
                                height: 30
                                radiusMain: 8
                                textRole: "key"
                                model: controlPannel.parseStringArray(unitRow.subModel)
                                listmodelFlag: true
                                Component.onCompleted: currentIndex = unitRow.rowValue
                                onActivated: (i) => infoSetting.setComboboxValue(unitRow.rowIndex, i)
                            }
                        }
                    }
                }

                FoldingRec {
                    id: foldQuality
                    objectName: "foldQuality"
                    title: qsTr("画质调整")
                    content: colQuality
                }
                Column {
                    id: colQuality
                    objectName: "colQuality"
                    visible: false
                    topPadding: 20
                    leftPadding: 20
                    spacing: 10

                    CComboBox {
                        objectName: "comboQuality"
                        width: 290
                        height: 56
                        contentHeight: 48
                        radiusMain: 8
                        model: ListModel {
                            ListElement { key: qsTr("Medium") }
                            ListElement { key: qsTr("High") }
                            ListElement { key: qsTr("VeryHigh") }
                        }
                        Component.onCompleted: currentIndex = view3dImageQuality.antiQualityNum
                        onActivated: (i) => { view3dImageQuality.antiQualityNum = i }
                    }
                    CComboBox {
                        objectName: "comboAntiMode"
                        width: 290
                        height: 56
                        contentHeight: 48
                        radiusMain: 8
                        model: ListModel {
                            ListElement { key: qsTr("NoAA") }
                            ListElement { key: qsTr("SSAA") }
                            ListElement { key: qsTr("MSAA") }
                        }
                        Component.onCompleted: currentIndex = view3dImageQuality.antiModeNum
                        onActivated: (i) => { view3dImageQuality.antiModeNum = i }
                    }
                    HandCheckBox {
                        id: checkGrid
                        objectName: "checkGrid"
                        text: qsTr("显示网格")
                        textSize: 13
                        checkHeight: 22
                        isCircle: true
                        Component.onCompleted: checked = view3dImageQuality.gridVisibleNum === 1
                        onCheckedChanged: view3dImageQuality.gridVisibleNum = checked ? 1 : 0
                    }
                }
            }
        }
    }
}
}
