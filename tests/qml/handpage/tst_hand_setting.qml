import QtQuick
import QtTest
import "qrc:/qml/dialogs/hand"
import "qrc:/qml/components/basic/hand"

// The settings card on its own, with the names an opener provides: start values, clamping,
// the mode blocks, the Location grid writing the rows, and opening and closing.
Item {
    id: mainWindow
    width: 1280
    height: 800

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    Item { id: sliderthumbup; property real value: -1 }
    Item { id: sliderthumbdown; property real value: -1 }
    Item { id: sliderindex; property real value: -1 }
    Item { id: slidermid; property real value: -1 }
    Item { id: sliderring; property real value: -1 }
    Item { id: sliderlittle; property real value: -1 }
    HandButton { id: buttonSetting; x: 20; y: 700; width: 43; height: 32; isHold: true }

    Component { id: cardComponent; DialogHandSetting { parent: buttonSetting; x: 0; y: -height; width: 0; height: 0 } }

    TestCase {
        name: "HandSettingPanel"
        when: windowShown && config.status === Loader.Ready

        property var card: null
        function init() { card = createTemporaryObject(cardComponent, mainWindow) }

        function gridValues(grid) {
            var out = []
            for (var i = 1; i <= 6; ++i)
                out.push(grid["spinValue" + i])
            return out
        }
        function typeInto(spin, text) {
            var field = spin.children[1].contentItem
            field.forceActiveFocus()
            field.text = text
            keyClick(Qt.Key_Return)
        }

        function test_startValues() {
            compare(card.width, 0)
            compare(card.height, 0)
            compare(card.settingMode, 0)
            compare([card.speedValue, card.accelerateValue, card.torqueValue], [2000, 150, 1000])
            compare(gridValues(card.gridLocation), [0, 0, 0, 0, 0, 0])
            compare(gridValues(card.gridAccelerate), [150, 150, 150, 150, 150, 150])
            compare(gridValues(card.gridSpeed), [2000, 2000, 2000, 2000, 2000, 2000])
            compare(gridValues(card.gridTorque), [1000, 1000, 1000, 1000, 1000, 1000])
        }

        function test_typedValuesStayInRange_data() {
            return [
                { tag: "speed above", spin: "speedSpin", typed: "6000", value: 5000 },
                { tag: "speed negative", spin: "speedSpin", typed: "-3", value: 0 },
                { tag: "acceleration above", spin: "accelerateSpin", typed: "250", value: 200 },
                { tag: "torque inside", spin: "torqueSpin", typed: "1500", value: 1500 }
            ]
        }
        function test_typedValuesStayInRange(data) {
            card.aniopen()
            var spin = findChild(card, data.spin)
            typeInto(spin, data.typed)
            compare(spin.value, data.value)
        }

        function test_modeShowsOneBlockAndKeepsTheOthers() {
            card.aniopen()
            card.gridSpeed.spinValue2 = 1234
            var blocks = ["fingerBlock", "gridLocation", "gridAccelerate", "gridSpeed", "gridTorque"]
            for (var mode = 0; mode < 5; ++mode) {
                card.settingMode = mode
                for (var b = 0; b < 5; ++b)
                    compare(findChild(card, blocks[b]).visible, b === mode, "mode " + mode + ", " + blocks[b])
            }
            card.settingMode = 0
            compare(card.gridSpeed.spinValue2, 1234)
        }

        function test_locationGridWritesTheRows() {
            card.gridLocation.spinValue4 = 40
            compare([sliderthumbup.value, sliderthumbdown.value, sliderindex.value, slidermid.value,
                     sliderring.value, sliderlittle.value], [0, 0, 0, 40, 0, 0])
            card.aniopen()
            var plus = findChild(findChild(card.gridLocation, "cell1"), "plusArea")
            card.gridLocation.spinValue1 = 90
            mouseClick(plus)
            compare(card.gridLocation.spinValue1, 90)
        }

        function test_openCloseAndOk() {
            card.aniopen()
            tryCompare(card, "height", 320, 1000)
            compare(card.width, 317)
            verify(findChild(card, "settingContent").visible)
            mouseClick(findChild(card, "buttonOk"))
            verify(!findChild(card, "settingContent").visible)
            verify(!buttonSetting.isHold)
            tryCompare(card, "height", 0, 1000)
            // Closing a closed card runs the shrink from the full size again.
            card.aniclose()
            verify(card.height > 0)
            tryCompare(card, "width", 0, 1000)
        }
    }
}
