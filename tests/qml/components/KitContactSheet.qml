import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import TreeModel 1.0
import "qrc:/qml/components"
import "qrc:/qml/components/basic"
import "qrc:/qml/components/basic/button"
import "qrc:/qml/components/basic/text"
import "qrc:/qml/components/basic/rect"
import "qrc:/qml/components/basic/hand"
import "qrc:/qml/components/udf"

// Every kit control on one page, for looking at both themes.
Rectangle {
    id: sheet
    width: 1280
    height: 1000
    color: gConfig.pageBackgroundColor

    property alias combo: openCombo

    component Caption: Text {
        color: gConfig.cmdTitleColor
        font.pixelSize: 11
    }

    Item { id: item_switch; property int initWidth: 150; width: initWidth; height: 1 }

    // column 1: buttons, texts, inputs
    Column {
        x: 16; y: 12
        width: 300
        spacing: 8

        Caption { text: "CButton / BtnIcon / CTabButton" }
        Row {
            spacing: 10
            Item { width: 83; height: 28; CButton { text: qsTr("确定") } }
            Item { width: 83; height: 28; CButton { text: qsTr("未选") ; isSelect: false } }
            Item { width: 83; height: 28; CButton { text: qsTr("禁用"); enabled: false } }
        }
        Row {
            spacing: 10
            Item { width: 60; height: 50; BtnIcon { } }
            Row { height: 30; CTabButton { width: 70; text: qsTr("电机"); checked: true } CTabButton { width: 70; text: qsTr("手") } }
        }
        Caption { text: "CBasicButton / CRedButton / CIconButton" }
        Row {
            spacing: 8
            CBasicButton { width: 90; text: qsTr("连接") }
            CRedButton { width: 90; text: qsTr("清空数据") }
            CBasicButton { width: 90; text: qsTr("禁用"); enabled: false }
        }
        CIconButton { text: qsTr("设备搜索"); icon.source: gConfig.motorDevice }
        Caption { text: "RunBtn / WarnBtn / OtherBtn" }
        Row {
            spacing: 8
            height: 32
            RunBtn { width: 90 }
            WarnBtn { width: 90 }
            OtherBtn { width: 90; flevel: 5 }
        }
        Caption { text: "CText Title/SmallTitle/Content/About, DesignTxt" }
        Row {
            spacing: 10
            CText { text: qsTr("标题"); type: 0 }
            CText { text: qsTr("小标题"); type: 1 }
            CText { text: qsTr("内容"); type: 2 }
            CText { text: qsTr("备注"); type: 3 }
            Item { width: 60; height: 24; DesignTxt { text: "12.5"; fontLevel: 4; color: gConfig.ptmodeTitle } }
        }
        Caption { text: "PinkModule, TxtDetail, UpdownTxt, VSplitLine, CSplitLine" }
        Item {
            width: 300; height: 90
            PinkModule { }
            Row {
                anchors.fill: parent
                TxtDetail { numtxt: "12.34" }
                VSplitLine { }
                Item { width: 80; height: 80; UpdownTxt { numtxt: "90" } }
            }
        }
        CSplitLine { width: 300; height: 1; color: gConfig.rectSplitLineColor }
        LabLab { labtext1: "Lab1"; labtext2: "Lab2" }
        Caption { text: "CSpinBox / CTextField" }
        CSpinBox { width: 160; height: 30; from: -100000; to: 100000; value: 10000; editable: true; textSize: 14 }
        CTextField { width: 200; height: 30; type: "canid"; text: "127"; backgroundColor: gConfig.treeInputColor }
        Caption { text: "CCheckBox / CRCheckBox / CRadioButton / CSwitch" }
        Row {
            spacing: 6
            CCheckBox { text: qsTr("选中"); checked: true }
            CCheckBox { text: qsTr("未选") }
            CRCheckBox { text: qsTr("圆框"); checked: true }
        }
        Row {
            spacing: 6
            CRadioButton { text: qsTr("单选"); checked: true }
            CRadioButton { text: qsTr("禁用"); enabled: false }
            Item { width: 120; height: 30; CSwitch { text: qsTr("开"); checked: true } }
        }
    }

    // column 2: combo, table, tree
    Column {
        x: 336; y: 12
        width: 300
        spacing: 8

        Caption { text: "CTableView" }
        CTableView {
            width: 300; height: 190
            color: gConfig.dialogRectangleColor
            titleModel: ["ID", "型号", "协议"]
            columnWidthProvider: function(c) { return [0.2, 0.55, 0.25][c] * 300 }
            model: TableModel {
                TableModelColumn { display: "ID" }
                TableModelColumn { display: "Name" }
                TableModelColumn { display: "TypeName" }
                rows: [
                    { ID: 1, Name: "KPL-WJ60-70-PRO-101", TypeName: "CAN" },
                    { ID: 2, Name: "KPL-WJ80-90-PRO-121", TypeName: "EC" },
                    { ID: 3, Name: "KPL-WJ40-52-PRO-51", TypeName: "CAN" }
                ]
            }
        }
        Caption { text: "Ctreeview" }
        Ctreeview {
            id: tree
            width: 300; height: 330
            paramWidth: 110
            treeModel: TreeModel { }
            Component.onCompleted: { expand(0); forceLayout(); expand(1) }
        }
        Caption { text: "CComboBox (open), CmdComboBox" }
        Item {
            width: 150; height: 32
            CComboBox {
                id: openCombo
                enableDelete: true
                model: ListModel {
                    ListElement { key: "位置模式"; value: 0 }
                    ListElement { key: "速度模式"; value: 1 }
                    ListElement { key: "电流模式"; value: 2 }
                }
            }
        }
    }

    // column 3: hand-style family
    Column {
        x: 656; y: 12
        width: 290
        spacing: 8

        Caption { text: "HandButton / HandButtonGrey" }
        Row {
            spacing: 8
            HandButton { width: 90; text: qsTr("Start") }
            HandButton { width: 90; text: qsTr("N/A"); available: false }
            HandButtonGrey { width: 90 }
        }
        Caption { text: "HandCheckBox / HandText" }
        Row {
            spacing: 12
            HandCheckBox { text: "Thumb"; checked: true }
            HandCheckBox { text: "Index"; isCircle: true; checked: true }
            HandCheckBox { text: "Ring" }
            HandText { text: qsTr("手指") }
        }
        Caption { text: "HandSwitch" }
        HandSwitch { width: 240; height: 40; num: 3; index: 1; Component.onCompleted: { setText(0, "RS485"); setText(1, "CAN"); setText(2, "UDP") } }
        Caption { text: "HandSlider / HandSpinBox" }
        HandSlider { width: 240; height: 20; from: 0; to: 100; value: 40 }
        HandSpinBox { width: 160; height: 30; stepSize: 0.5; value: 12.5; textSize: 16 }
        Row {
            spacing: 8
            HandSpinBox { width: 90; height: 24; btnColor: "red"; value: 1 }
            HandSpinBox { width: 90; height: 24; btnColor: "green"; value: 2 }
            HandSpinBox { width: 90; height: 24; btnColor: "blue"; value: 3 }
        }
        Caption { text: "SpinboxRow / CTextFieldFrame / CSwitchFrame / FunBtn" }
        SpinboxRow { title: qsTr("目标位置"); value: 100; to: 1000; cnt: 3; cntTxtVisible: true }
        CTextFieldFrame { width: 280; title: qsTr("动作名称"); value: "wave_01" }
        Item { width: 280; height: 30; CSwitchFrame { title: qsTr("使能"); checked: true } }
        FunBtn { }
        Caption { text: "UdfComboBoxImage / UdfProgressBar" }
        Item { width: 150; height: 40; UdfComboBoxImage {
                currentIndex: 1
                model: ListModel {
                    ListElement { key: "构建模式"; imageOn: "qrc:/imgs/DiyImgs/assembleOn.png"; imageOff: "qrc:/imgs/DiyImgs/assembleOff.png" }
                    ListElement { key: "控制模式"; imageOn: "qrc:/imgs/DiyImgs/controlOn.png"; imageOff: "qrc:/imgs/DiyImgs/controlOff.png" }
                } } }
        UdfProgressBar { width: 260; height: 16; value: 50; recMoveWidth: 50; state: "Medium" }
    }

    // column 4: workspace forms
    Column {
        x: 960; y: 12
        width: 310
        spacing: 6

        Caption { text: "UdfSwitch" }
        UdfSwitch { width: 150; height: 110; model: 3; index: 1; Component.onCompleted: setText(0, "KPL-WJ60-70") }
        Caption { text: "FoldingRec / FoldingRecLittle / LabInputSlider / LabLabSpin" }
        FoldingRec {
            width: 310
            title: qsTr("姿态调整")
            content: foldBody
            Column {
                id: foldBody
                width: 310
                FoldingRecLittle { width: 310; title: qsTr("角度") }
                LabInputSlider { width: 310; text: "RX"; value: -45 }
                LabLabSpin { width: 310; text: qsTr("位置"); text2: "X"; btnColor: "red"; value: 120 }
            }
        }
        Caption { text: "LabInputDir / UdfTextFieldFrame / CmdComboBox / CmdInput" }
        LabInputDir { width: 300; title: qsTr("固件路径"); value: "/opt/zemhub/upgrade" }
        UdfTextFieldFrame { width: 310; height: 32; title: qsTr("速度"); value: "120" }
        Row {
            spacing: 8
            CmdComboBox {
                title: qsTr("尺寸")
                model: ListModel {
                    ListElement { key: "30-40"; value: "3040" }
                    ListElement { key: "40-52"; value: "4052" }
                }
            }
            CmdInput { title: qsTr("ID"); value: "1"; inputWidth: 140 }
        }
        Caption { text: "CoordinatePanel" }
        CoordinatePanel { width: 290; height: 90; target: QtObject {
                property vector3d position: Qt.vector3d(12.34, -5, 0)
                property vector3d eulerRotation: Qt.vector3d(0, 90, 0.04) } }
    }
}
