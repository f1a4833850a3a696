import QtQuick
import QtTest
import "qrc:/qml/components"

// Every kit component loads from the resources and builds inside a themed host, in both themes.
Item {
    id: host
    width: 800
    height: 600

    GlobalConfig { id: gConfig }

    TestCase {
        name: "KitLoad"
        when: windowShown

        function init() { gConfig.currentTheme = 0 }
        function cleanupTestCase() { gConfig.currentTheme = 0 }

        function test_components_data() {
            var files = [
                "basic/CButton", "basic/CBasicButton", "basic/CRedButton", "basic/CIconButton",
                "basic/button/RunBtn", "basic/button/WarnBtn", "basic/button/OtherBtn",
                "basic/BtnIcon", "basic/CTabButton",
                "basic/CText", "basic/text/DesignTxt", "basic/TxtDetail", "basic/UpdownTxt",
                "basic/LabLab", "basic/CSplitLine", "basic/rect/VSplitLine", "basic/rect/PinkModule",
                "basic/CSpinBox", "basic/CTextField", "basic/CCheckBox", "basic/CRCheckBox",
                "basic/CRadioButton", "basic/CSwitch", "basic/CComboBox",
                "basic/CTableView", "basic/Ctreeview",
                "basic/hand/HandButton", "basic/hand/HandButtonGrey", "basic/hand/HandCheckBox",
                "basic/hand/HandSwitch", "basic/hand/HandText", "basic/hand/HandSlider",
                "basic/hand/HandSpinBox",
                "SpinboxRow", "CTextFieldFrame", "CSwitchFrame", "FunBtn", "RSlider",
                "udf/UdfComboBoxImage", "udf/UdfSwitch", "udf/UdfProgressBar",
                "udf/FoldingRec", "udf/FoldingRecLittle", "udf/LabInputDir", "udf/LabInputSlider",
                "udf/LabLabSpin", "udf/UdfTextFieldFrame", "udf/CmdComboBox", "udf/CmdInput",
                "udf/CoordinatePanel"
            ]
            var rows = []
            for (var i = 0; i < files.length; ++i)
                rows.push({ tag: files[i], path: "qrc:/qml/components/" + files[i] + ".qml" })
            return rows
        }

        function test_components(data) {
            var component = Qt.createComponent(data.path)
            verify(component.status === Component.Ready, component.errorString())
            var object = component.createObject(host)
            verify(object !== null, data.tag + " was not created")
            gConfig.currentTheme = 1
            wait(0)
            gConfig.currentTheme = 0
            object.destroy()
        }
    }
}
