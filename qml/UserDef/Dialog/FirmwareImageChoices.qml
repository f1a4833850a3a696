import QtQuick
import QtQuick.Layouts
import "../../components/udf"

// The five choices that name a firmware image below a BIN folder: driver type, motor model,
// encoder count and type, brake. Shared by the online upgrade and the ST-LINK programming.
GridLayout {
    id: choices
    columns: 2
    columnSpacing: 100
    rowSpacing: 20

    // "ota" for the online upgrade, "burn" for the ST-LINK programming.
    property string kind: "ota"
    // The ST-LINK dialog shows the encoder and brake entries translated, the upgrade dialog not.
    property bool translatedEntries: false
    property int comboWidth: 250
    // Bumped at every change, so a binding on imageName() follows the choices.
    property int revision: 0

    // BIN folder + "/" + driver + "/" + kind + "/" + model + "_" + count + type + "_" + brake + ".bin";
    // "" while a list has no entry.
    function imageName(folder) {
        void revision
        var lists = [comboBoxDriverType, comboBoxModelType, comboBoxEncoderNum, comboBoxEncoderType, comboBoxBrakeType]
        for (var i = 0; i < lists.length; ++i) {
            if (lists[i].currentIndex < 0 || lists[i].model.count === 0)
                return ""
        }
        return folder + "/" + comboBoxDriverType.getValue() + "/" + kind + "/" + comboBoxModelType.getValue() + "_"
                + comboBoxEncoderNum.getValue() + comboBoxEncoderType.getValue() + "_" + comboBoxBrakeType.getValue() + ".bin"
    }

    signal sigChanged()

    function changed() {
        revision += 1
        sigChanged()
    }

    ListModel {
        id: driverModel
        ListElement { key: "B6"; value: "B6" }
        ListElement { key: "C1"; value: "C1" }
        ListElement { key: "A5"; value: "A5" }
    }
    ListModel {
        id: motorModel
        ListElement { key: "30-40"; value: "3040" }
        ListElement { key: "40-52"; value: "4052" }
        ListElement { key: "50-60"; value: "5060" }
        ListElement { key: "50-70"; value: "5070" }
        ListElement { key: "60-70"; value: "6070" }
        ListElement { key: "60-80"; value: "6080" }
        ListElement { key: "70-80"; value: "7080" }
        ListElement { key: "70-90"; value: "7090" }
        ListElement { key: "80-97"; value: "8097" }
        ListElement { key: "80-110"; value: "80110" }
        ListElement { key: "100-120"; value: "100120" }
        ListElement { key: "100-142"; value: "100142" }
        ListElement { key: "110-145"; value: "110145" }
        ListElement { key: "110-170"; value: "110170" }
    }
    ListModel { id: encoderNumModel }
    ListModel { id: encoderTypeModel }
    ListModel { id: brakeModel }

    // The shown keys of the encoder count, encoder type and brake rows; translated ones follow a
    // change of language, as the rest of the dialog does.
    readonly property var entryKeys: translatedEntries
        ? [qsTr("单编码器"), qsTr("双编码器"), qsTr("青禾"), qsTr("澄舟"), qsTr("无"), qsTr("有")]
        : ["单编码器", "双编码器", "青禾", "澄舟", "无", "有"]
    onEntryKeysChanged: {
        var models = [encoderNumModel, encoderNumModel, encoderTypeModel, encoderTypeModel, brakeModel, brakeModel]
        for (var i = 0; i < models.length; ++i) {
            if (models[i].count > i % 2)
                models[i].setProperty(i % 2, "key", entryKeys[i])
        }
    }

    Component.onCompleted: {
        var k = entryKeys
        encoderNumModel.append({ key: k[0], value: "Single" })
        encoderNumModel.append({ key: k[1], value: "Double" })
        encoderTypeModel.append({ key: k[2], value: "MorVelt" })
        encoderTypeModel.append({ key: k[3], value: "PaxDorin" })
        brakeModel.append({ key: k[4], value: "B0" })
        brakeModel.append({ key: k[5], value: "B16" })
        comboBoxEncoderNum.currentIndex = 0
        comboBoxEncoderType.currentIndex = 0
        comboBoxBrakeType.currentIndex = 0
        changed()
    }

    CmdComboBox {
        id: comboBoxDriverType
        objectName: "comboBoxDriverType"
        title: qsTr("驱动器类型") + ":"
        comboboxWidth: choices.comboWidth
        comboboxHeight: 48
        titleSize: 14
        model: driverModel
        currentIndex: 0
        onCurrentIndexChanged: choices.changed()
    }
    CmdComboBox {
        id: comboBoxModelType
        objectName: "comboBoxModelType"
        title: qsTr("电机型号") + ":"
        comboboxWidth: choices.comboWidth
        comboboxHeight: 48
        titleSize: 14
        model: motorModel
        currentIndex: 0
        onCurrentIndexChanged: choices.changed()
    }
    CmdComboBox {
        id: comboBoxEncoderNum
        objectName: "comboBoxEncoderNum"
        title: qsTr("编码器数量") + ":"
        comboboxWidth: choices.comboWidth
        comboboxHeight: 48
        titleSize: 14
        model: encoderNumModel
        onCurrentIndexChanged: choices.changed()
    }
    CmdComboBox {
        id: comboBoxEncoderType
        objectName: "comboBoxEncoderType"
        title: qsTr("编码器类型") + ":"
        comboboxWidth: choices.comboWidth
        comboboxHeight: 48
        titleSize: 14
        model: encoderTypeModel
        onCurrentIndexChanged: choices.changed()
    }
    CmdComboBox {
        id: comboBoxBrakeType
        objectName: "comboBoxBrakeType"
        title: qsTr("刹车类型") + ":"
        comboboxWidth: choices.comboWidth
        comboboxHeight: 48
        titleSize: 14
        model: brakeModel
        onCurrentIndexChanged: choices.changed()
    }
}
