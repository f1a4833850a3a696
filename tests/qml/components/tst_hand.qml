import QtQuick
import QtTest
import "qrc:/qml/components"
import "qrc:/qml/components/basic/hand"

// Hand-style button, check box, segmented switch and slider: input mapping and drawing.
Item {
    id: host
    width: 600
    height: 400

    GlobalConfig { id: gConfig }

    Component {
        id: button
        HandButton {
            x: 20; y: 20; width: 120; height: 40
            property int clicks: 0
            property var holdAtClick: []
            onClicked: { clicks++; holdAtClick.push(isHold) }
        }
    }
    Component { id: greyButton; HandButtonGrey { x: 20; y: 80; width: 100; height: 40 } }
    Component {
        id: checkBox
        HandCheckBox {
            x: 20; y: 140
            property int reports: 0
            property var checkedAtReport: []
            onCheckboxcheckChanged: { reports++; checkedAtReport.push(checked) }
        }
    }
    Component { id: segmented; HandSwitch { x: 0; y: 200 } }
    Component { id: slider; HandSlider { x: 0; y: 300; width: 200; height: 20 } }

    TestCase {
        name: "HandStyleControls"
        when: windowShown

        function init() { gConfig.currentTheme = 0 }
        function cleanup() { gConfig.currentTheme = 0 }

        function fill(b) { return b.children[0].color }

        function test_buttonPressHoldClick() {
            var b = createTemporaryObject(button, host)
            compare(b.text, "按钮")
            mousePress(b)
            verify(b.isSelect)
            verify(b.isHold)
            verify(Qt.colorEqual(fill(b), gConfig.handButtonBackgroundPressColor))
            mouseRelease(b)
            verify(!b.isSelect)
            compare(b.clicks, 1)
            compare(b.holdAtClick, [true]) // the press already flipped the toggle
            mouseClick(b)
            compare(b.clicks, 2)
            compare(b.holdAtClick, [true, false])
            verify(Qt.colorEqual(fill(b), gConfig.handButtonBackgroundReleaseColor))
        }

        function test_buttonDraggedOut() {
            var b = createTemporaryObject(button, host)
            mousePress(b, 10, 10)
            mouseMove(b, 300, 300)
            mouseRelease(b, 300, 300)
            verify(!b.isSelect)
            verify(b.isHold)
            compare(b.clicks, 0)
        }

        function test_buttonNotAvailable() {
            var b = createTemporaryObject(button, host, { available: false })
            verify(Qt.colorEqual(b.textColor, gConfig.handButtonTextNotavailableColor))
            mousePress(b)
            verify(!b.isSelect)
            verify(b.isHold)
            mouseRelease(b)
            compare(b.clicks, 0)
        }

        function test_buttonImageShiftsLabel() {
            var b = createTemporaryObject(button, host)
            var row = b.children[1]
            var label = row.children[1]
            var centred = label.mapToItem(b, 0, 0).x
            compare(centred, (b.width - label.width) / 2)
            b.isImg = true
            row.forceLayout()
            var shifted = label.mapToItem(b, 0, 0).x
            compare(shifted - centred, (row.height + 2) / 2)
            compare(b.imgHeight, row.height)
        }

        function test_greyButtonByTheme() {
            var b = createTemporaryObject(greyButton, host)
            compare(b.text, "打开")
            compare(b.textSize, 16)
            verify(Qt.colorEqual(fill(b), gConfig.handButtonBackgroundPressColor))
            verify(Qt.colorEqual(b.children[0].border.color, gConfig.handButtonBorderReleaseColor))
            gConfig.currentTheme = 1
            verify(Qt.colorEqual(fill(b), gConfig.handButtonBackgroundReleaseColor))
            mousePress(b)
            verify(Qt.colorEqual(fill(b), gConfig.handButtonBackgroundPressColor2))
            verify(Qt.colorEqual(b.children[0].border.color, gConfig.handTittlLineColor))
            mouseRelease(b)
            b.enabled = false
            verify(Qt.colorEqual(b.textColor, gConfig.handButtonTextNotavailableColor))
        }

        function test_checkBoxClicksAndSize() {
            var c = createTemporaryObject(checkBox, host)
            compare(c.text, "checkBox")
            mouseClick(c, 5, 10)
            compare(c.checkedAtReport, [true])
            mouseClick(c, 5, 10)
            compare(c.checkedAtReport, [true, false])
            c.checked = true
            compare(c.reports, 2) // an outside change is no user click
            // the 4 px gap is not counted, so the last 4 px of the label lie outside
            var w = c.width
            mouseClick(c.parent, c.x + w + 2, c.y + 10)
            compare(c.reports, 2)
            c.text = ""
            compare(c.width, c.checkWidth)
        }

        function test_checkBoxCircle() {
            var c = createTemporaryObject(checkBox, host, { isCircle: true, checkWidth: 20, checked: true })
            var box = c.children[0]
            compare(box.radius, 10)
            compare(box.children[0].source.toString(), "qrc:/imgs/checkbox_checked_circle.svg")
            c.isCircle = false
            compare(box.radius, 3)
            compare(box.children[0].source.toString(), "qrc:/imgs/checkbox-Select.svg")
        }

        function test_switchClickMapping_data() {
            return [
                { tag: "x 3 inside the edge", x: 3, index: 0 },
                { tag: "x 50", x: 50, index: 0 },
                { tag: "x 99", x: 99, index: 0 },
                { tag: "x 100 boundary", x: 100, index: 1 },
                { tag: "x 199", x: 199, index: 1 }
            ]
        }

        function test_switchClickMapping(data) {
            var s = createTemporaryObject(segmented, host)
            compare(s.segmentWidth, 95)
            mouseClick(s, data.x, 25)
            compare(s.index, data.index)
            tryCompare(s, "moveX", 5 + data.index * 95, 500)
        }

        function test_switchThreeSegmentsAndTexts() {
            var s = createTemporaryObject(segmented, host, { num: 3, width: 305 })
            mouseClick(s, 304, 25)
            compare(s.index, 2)
            s.setText(0, "CAN")
            s.setText(5, "none")
            s.index = 0 // from outside
            tryCompare(s, "moveX", 5, 500)
            var row = s.children[1]
            compare(row.children[0].text, "CAN")
            compare(row.children[1].text, "文本1")
            s.num = 2
            compare(s.children[1].children[0].text, "文本0")
        }

        function test_sliderHandle_data() {
            return [
                { tag: "middle", from: -1, to: 1, value: 0, d: 17, x: 91.5 },
                { tag: "at from", from: 0, to: 100, value: 0, d: 16, x: 0 },
                { tag: "at to", from: 0, to: 100, value: 100, d: 16, x: 184 }
            ]
        }

        function test_sliderHandle(data) {
            var s = createTemporaryObject(slider, host, { from: data.from, to: data.to, value: data.value })
            s.handleRadius = data.d
            compare(s.handle.x, data.x)
            compare(s.handle.children[0].width, data.d * 3 / 4)
            compare(s.background.height, 6)
            verify(Qt.colorEqual(s.bgDarkColor, gConfig.handSliderBackgroundColor))
        }
    }
}
