import QtQuick
import QtTest
import "qrc:/qml/components/basic/hand"

// The finger row: slider and spin box in step, one change signal per change, clamping, and the
// check box reporting only the user's clicks.
Item {
    id: mainWindow
    width: 1280
    height: 400

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    Component {
        id: rowComponent
        HandSliderSpinRec {
            width: 360; height: 80
            property int valueSignals: 0
            property int checkSignals: 0
            onSliderValueChanged: valueSignals++
            onCheckboxValueChanged: checkSignals++
        }
    }

    TestCase {
        name: "HandSliderSpinRec"
        when: windowShown && config.status === Loader.Ready

        function spinOf(row) { return findChild(row, "rowSpinBox") }
        function readout(row) { return findChild(row, "readout").text }

        function test_valueByCode_data() {
            return [
                { tag: "inside", set: 45, value: 45, readout: " 45" },
                { tag: "above the travel", set: 120, value: 90, readout: " 90" },
                { tag: "below the travel", set: -5, value: 0, readout: " 0", signals: 0 }
            ]
        }
        function test_valueByCode(data) {
            var row = createTemporaryObject(rowComponent, mainWindow)
            row.value = data.set
            compare(row.value, data.value)
            compare(spinOf(row).value, data.value)
            compare(readout(row), data.readout)
            compare(row.valueSignals, data.signals === undefined ? 1 : data.signals)
            row.value = data.set
            compare(row.valueSignals, data.signals === undefined ? 1 : data.signals, "the same value again is silent")
        }

        function test_spinButtonsMoveTheSliderAndStopAtTheEnds() {
            var row = createTemporaryObject(rowComponent, mainWindow)
            mouseClick(findChild(spinOf(row), "minusArea"))
            compare(row.value, 0)
            compare(row.valueSignals, 0)
            mouseClick(findChild(spinOf(row), "plusArea"))
            compare(row.value, 1)
            compare(row.valueSignals, 1)
            row.value = 90
            mouseClick(findChild(spinOf(row), "plusArea"))
            compare(row.value, 90)
            compare(readout(row), " 90")
        }

        function test_checkBoxReportsClicksOnly() {
            var row = createTemporaryObject(rowComponent, mainWindow)
            row.checked = true
            compare(row.checkSignals, 0)
            mouseClick(findChild(row, "rowCheckBox"))
            verify(!row.checked)
            compare(row.checkSignals, 1)
        }

        function test_sizesFollowTheCorrection() {
            var row = createTemporaryObject(rowComponent, mainWindow, { correctWidth: -104 })
            compare(spinOf(row).width, 288 - 104)
            compare(findChild(row, "rowSlider").width, 211 - 104)
        }
    }
}
