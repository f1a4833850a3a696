import QtQuick
import QtTest
import "qrc:/qml/components/basic/hand"

// The combo-box slider row: sizes from the parent and boxes that show the role `name`.
Item {
    id: mainWindow
    width: 1280
    height: 400

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    ListModel {
        id: speeds
        ListElement { name: "slow"; key: "slow (500)" }
        ListElement { name: "fast"; key: "fast (3000)" }
    }

    Component { id: hostComponent; Item { width: 650; height: 40; property alias row: row; HandSliderComboBox { id: row } } }

    TestCase {
        name: "HandSliderComboBox"
        when: windowShown && config.status === Loader.Ready

        function test_sizes() {
            var row = createTemporaryObject(hostComponent, mainWindow).row
            compare(row.height, 16)
            compare(findChild(row, "box4").width, 100)
            compare(findChild(row, "checkBox").width, 60)
        }

        function test_boxesShowTheNameRole() {
            var row = createTemporaryObject(hostComponent, mainWindow).row
            row.comboboxmodel1 = speeds
            compare(row.comboboxCurrentText1, "slow")
            findChild(row, "box1").currentIndex = 1
            compare(row.comboboxCurrentText1, "fast")
            compare(row.comboboxCurrentText2, "")
            row.slidervalue = 30
            compare(row.slidervalue, 30)
            verify(!row.checkboxcheck, "nothing is coupled")
        }
    }
}
