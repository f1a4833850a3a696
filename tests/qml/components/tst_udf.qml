import QtQuick
import QtTest
import "qrc:/qml/components"
import "qrc:/qml/components/udf"

// Workspace widgets: image combo box, switch list, progress bar, foldable sections and forms.
Item {
    id: host
    width: 800
    height: 900

    GlobalConfig { id: gConfig }

    // stands in for the joint monitor window's list holder
    Item { id: item_switch; property int initWidth: 150; width: initWidth; height: 10 }

    Component {
        id: modeCombo
        UdfComboBoxImage {
            x: 10; y: 10; width: 150; height: 40
            currentIndex: 1
            model: ListModel {
                ListElement { key: "构建模式"; imageOn: "qrc:/imgs/DiyImgs/assembleOn.png"; imageOff: "qrc:/imgs/DiyImgs/assembleOff.png" }
                ListElement { key: "控制模式"; imageOn: "qrc:/imgs/DiyImgs/controlOn.png"; imageOff: "qrc:/imgs/DiyImgs/controlOff.png" }
            }
        }
    }
    Component { id: switchList; UdfSwitch { x: 200; y: 10; width: 120 } }
    Component { id: names; ListModel { } }
    Component { id: progress; UdfProgressBar { x: 10; y: 250; width: 300; height: 16 } }
    Component {
        id: folding
        Column {
            y: 300
            width: 330
            property alias first: first
            property alias second: second
            FoldingRec {
                id: first
                title: "视角切换"
                content: body
                Rectangle { id: body; width: 330; height: 80; color: "transparent" }
            }
            FoldingRecLittle { id: second; title: "角度" }
        }
    }
    Component { id: inputDir; LabInputDir { x: 10; y: 500; width: 300; title: "固件路径" } }
    Component { id: inputSlider; LabInputSlider { x: 350; y: 500 } }
    Component { id: labSpin; LabLabSpin { x: 350; y: 560 } }
    Component {
        id: fieldFrame
        UdfTextFieldFrame {
            x: 10; y: 620; height: 36; title: "速度"
            property var events: []
            onSigEnterPressed: events.push("enter")
            onSigEditingFinished: events.push("finished")
        }
    }
    Component {
        id: cmdCombo
        CmdComboBox {
            x: 10; y: 680
            model: ListModel {
                ListElement { key: "30-40"; value: "3040" }
                ListElement { key: "40-52"; value: "4052" }
            }
        }
    }
    Component { id: cmdInput; CmdInput { x: 200; y: 680 } }
    Component { id: coordinates; CoordinatePanel { x: 400; y: 680; width: 290; height: 90 } }
    Component {
        id: node
        QtObject {
            property vector3d position: Qt.vector3d(12.34, -5, 0)
            property vector3d eulerRotation: Qt.vector3d(0, 90, 0.04)
        }
    }

    TestCase {
        name: "WorkspaceWidgets"
        when: windowShown

        function init() { gConfig.currentTheme = 0 }
        function cleanup() { gConfig.currentTheme = 0 }

        function test_themeImageRule_data() {
            return [
                { tag: "dark keeps", theme: 0, path: "qrc:/imgs/DiyImgs/assembleOn.png", want: "qrc:/imgs/DiyImgs/assembleOn.png" },
                { tag: "light inserts", theme: 1, path: "qrc:/imgs/DiyImgs/assembleOn.png", want: "qrc:/imgs/DiyImgs/assembleOnLight.png" },
                { tag: "last dot only", theme: 1, path: "qrc:/a.b/c.d.png", want: "qrc:/a.b/c.dLight.png" },
                { tag: "no dot in last segment", theme: 1, path: "qrc:/imgs.x/plain", want: "qrc:/imgs.x/plain" }
            ]
        }

        function test_themeImageRule(data) {
            var c = createTemporaryObject(modeCombo, host)
            gConfig.currentTheme = data.theme
            compare(c.getImage(data.path), data.want)
        }

        function test_modeComboImagesInLightTheme() {
            var c = createTemporaryObject(modeCombo, host)
            compare(c.displayText, "控制模式")
            gConfig.currentTheme = 1
            var image = c.background.children[0]
            compare(image.source.toString(), "qrc:/imgs/DiyImgs/controlOnLight.png")
            tryCompare(image, "status", Image.Ready)
            c.forceActiveFocus()
            c.popup.open()
            tryCompare(c.popup, "opened", true)
            var list = c.popup.contentItem
            var other = list.itemAtIndex(0)
            var otherImage = findChild(other, "rowImage")
            compare(otherImage.source.toString(), "qrc:/imgs/DiyImgs/assembleOffLight.png")
            keyClick(Qt.Key_Up)
            tryCompare(c, "highlightedIndex", 0)
            compare(otherImage.source.toString(), "qrc:/imgs/DiyImgs/assembleOnLight.png")
            verify(Qt.colorEqual(other.background.children[0].color, gConfig.comboBoxSelectedBackgroundColor))
            tryCompare(c.indicator, "rotation", 180, 1000)
            c.popup.close()
            c.enabled = false
            verify(Qt.colorEqual(c.background.color, gConfig.comboBoxUnenabledBackgroundColor))
            verify(Qt.colorEqual(c.contentItem.color, gConfig.contentUnenabledTextColor))
        }

        function test_switchListTexts() {
            var s = createTemporaryObject(switchList, host)
            var column = s.children[0].contentItem.children[1]
            compare(column.children[0].shown, "文本0")
            compare(column.children[1].shown, "文本1")
            s.setText(1, "关节 3")
            compare(column.children[1].shown, "关节 3")
            s.setText(7, "none") // no such row: nothing changes
            var m = createTemporaryObject(names, host)
            m.append({ ctrlName: "Joint-1" })
            m.append({ ctrlName: "" })
            s.model = m
            compare(column.children[0].shown, "Joint-1")
            compare(column.children[1].shown, "文本1")
        }

        function test_switchListSelection() {
            var s = createTemporaryObject(switchList, host, { model: 5 })
            var flick = s.children[0]
            compare(flick.contentHeight, 160)
            var column = flick.contentItem.children[1]
            mouseClick(column.children[3])
            compare(s.index, 3)
            var highlight = flick.contentItem.children[0]
            tryCompare(highlight, "y", 95, 500)
            s.index = 0
            tryCompare(highlight, "y", 5, 500)
            s.model = 0
            compare(highlight.y, 5)
        }

        function test_switchListScrolls() {
            var s = createTemporaryObject(switchList, host, { model: 12 })
            var flick = s.children[0]
            verify(flick.contentHeight > flick.height)
            flick.flick(0, -3000)
            tryCompare(flick, "moving", false, 3000)
            compare(flick.contentY, flick.contentHeight - flick.height)
        }

        function test_switchListWidensHost() {
            item_switch.width = item_switch.initWidth
            var s = createTemporaryObject(switchList, host, { textSize: 14 })
            var column = s.children[0].contentItem.children[1]
            var metrics = findChild(column.children[0], "metrics")
            var longName = "KPL-WJ60-70-PRO-101-B 关节"
            s.setText(0, longName)
            var wide = metrics.boundingRect.width
            verify(wide + 50 > 150)
            compare(item_switch.width, Math.max(150, wide + 50))
            s.setText(0, "J")
            compare(item_switch.width, Math.max(150, wide + 50)) // never shrinks
        }

        function test_progressGeometry_data() {
            return [
                { tag: "0", value: 0, fill: false, mask: 300, text: "0%" },
                { tag: "50", value: 50, fill: true, mask: 150, text: "50%" },
                { tag: "120", value: 120, fill: true, mask: 0, text: "120%" },
                { tag: "-5", value: -5, fill: false, mask: 300, text: "-5%" }
            ]
        }

        function test_progressGeometry(data) {
            var p = createTemporaryObject(progress, host, { value: data.value })
            var fill = p.children[0], mask = p.children[1], knob = p.children[2]
            compare(fill.visible, data.fill)
            compare(knob.visible, data.fill)
            compare(mask.width, data.mask)
            compare(knob.x + knob.width / 2, 300 - data.mask)
            compare(knob.children[0].text, data.text)
            compare(knob.height, 22)
        }

        function test_progressStripeStates() {
            var p = createTemporaryObject(progress, host, { value: 50 })
            var timer = findChild(p, "stripeTimer")
            compare(p.state, "VeryHigh")
            compare(timer.interval, 200)
            verify(timer.running)
            p.state = "Medium"
            verify(!timer.running)
            var offset = timer.offset
            wait(300)
            compare(timer.offset, offset)
            p.state = "High"
            compare(timer.interval, 1000)
            verify(timer.running)
            tryCompare(timer, "offset", (offset + 4) % 16, 1500)
        }

        function test_foldingSections() {
            var holder = createTemporaryObject(folding, host)
            var first = holder.first, second = holder.second
            var arrow = first.children[0].children[0].children[0]
            compare(arrow.rotation, 180)
            var secondY = second.y
            mouseClick(first.children[0])
            verify(!first.content.visible)
            tryCompare(arrow, "rotation", 0, 500)
            holder.forceLayout()
            compare(second.y, secondY - 80)
            mouseClick(first.children[0])
            verify(first.content.visible)
            tryCompare(arrow, "rotation", 180, 500)

            // no content: a click does nothing
            mouseClick(second.children[0])
            compare(second.content, null)

            gConfig.currentTheme = 1
            compare(arrow.source.toString(), "qrc:/imgs/DiyImgs/pannel/unfoldLight.png")
            tryCompare(arrow, "status", Image.Ready)
        }

        function test_foldingLittleRule() {
            var holder = createTemporaryObject(folding, host)
            var second = holder.second
            var rule = findChild(second, "rule")
            var titleText = second.children[0].children[0].children[1]
            compare(rule.width, 330 - titleText.contentWidth - 20 - 36 - 24)
            compare(second.titleHeight, 30)
        }

        // The chosen folder becomes a local path through the file utilities, on any system.
        function test_inputDirFolderChoice_data() {
            return [
                { tag: "linux", url: "file:///tmp/work/fw", path: "/tmp/work/fw" },
                { tag: "spaces", url: "file:///tmp/my%20fw", path: "/tmp/my fw" }
            ]
        }

        function test_inputDirFolderChoice(data) {
            var d = createTemporaryObject(inputDir, host)
            var accepted = 0
            d.accepted.connect(function() { accepted++ })
            var dialog = d.children[2] !== undefined && d.children[2].currentFolder !== undefined ? d.children[2] : null
            for (var i = 0; !dialog && i < d.data.length; ++i)
                if (d.data[i].currentFolder !== undefined)
                    dialog = d.data[i]
            verify(dialog !== null)
            dialog.currentFolder = data.url
            dialog.accepted()
            compare(d.value, data.path)
            compare(accepted, 1)
        }

        function test_inputDirLinkOnlyReports() {
            var d = createTemporaryObject(inputDir, host)
            var clicks = 0, accepted = 0
            d.clicked.connect(function() { clicks++ })
            d.accepted.connect(function() { accepted++ })
            mouseClick(findChild(d, "browseLink"))
            compare(clicks, 1)
            compare(accepted, 0)
            compare(d.value, "")
            compare(d.textRightPadding, 60)
            // the dialog starts in the program's folder, as a well-formed local URL
            var dialog = null
            for (var i = 0; !dialog && i < d.data.length; ++i)
                if (d.data[i].currentFolder !== undefined)
                    dialog = d.data[i]
            compare(dialog.currentFolder.toString(), "file://" + FileOper.getAppDirPath())
        }

        function test_inputSlider() {
            var s = createTemporaryObject(inputSlider, host)
            var box = s.children[1].children[0]
            box.forceActiveFocus()
            box.selectAll()
            keyClick("2"); keyClick("0"); keyClick("0")
            keyClick(Qt.Key_Return) // 200 is out of range: no commit
            compare(s.value, 0)
            box.selectAll()
            keyClick(Qt.Key_A) // letters are refused
            compare(box.text, "200")
            keyClick(Qt.Key_Minus); keyClick("4"); keyClick("5")
            keyClick(Qt.Key_Return)
            compare(s.value, -45)
            s.value = 30
            compare(box.text, "30")
            compare(s.children[2].width, 330 - s.children[0].contentWidth - 66 - 36 - 16)
        }

        function test_labLabSpinSpacer() {
            var r = createTemporaryObject(labSpin, host)
            var first = r.children[0], second = r.children[1]
            r.forceLayout()
            compare(findChild(r, "spacer").width, 330 - first.contentWidth - second.contentWidth - 130 - 36 - 24)
            var spin = r.children[3]
            compare(spin.x + spin.width, 330 - 18)
            r.btnColor = "red"
            compare(spin.btnColor, "red")
            compare(r.to, 10000)
        }

        // Return reports Enter only; leaving the field reports the edit.
        function test_textFieldFrameKeys() {
            var f = createTemporaryObject(fieldFrame, host)
            var field = f.children[2]
            field.forceActiveFocus()
            keyClick("5")
            keyClick(Qt.Key_Return)
            compare(f.events, ["enter"])
            keyClick(Qt.Key_Enter)
            compare(f.events, ["enter", "enter"])
            verify(f.inputActiveFocus)
            host.forceActiveFocus() // focus leaves the field
            compare(f.events, ["enter", "enter", "finished"])
            compare(f.value, "5")
        }

        function test_cmdComboValueAndHeights() {
            var c = createTemporaryObject(cmdCombo, host)
            var box = c.children[1]
            compare(box.contentHeight, 28)
            c.comboboxHeight = 48
            compare(box.contentHeight, 43)
            c.currentIndex = 1
            compare(c.getValue(), "4052")
            c.showTitle = false
            c.forceLayout()
            compare(box.y, 0)
        }

        function test_cmdInputToolTip() {
            var c = createTemporaryObject(cmdInput, host)
            var tip = findChild(c, "tip")
            mouseMove(c.children[1], 10, 10)
            verify(c.hovered)
            verify(!tip.visible)
            c.toolTipText = "1~127"
            tryCompare(tip, "visible", true)
            compare(tip.text, "1~127")
        }

        function test_coordinatePanelWithoutTarget() {
            var p = createTemporaryObject(coordinates, host)
            verify(findChild(p, "coord_X").text.indexOf("123.0mm") > 0)
            verify(findChild(p, "coord_RZ").text.indexOf("180.0°") > 0)
            p.target = createTemporaryObject(node, host)
            verify(findChild(p, "coord_X").text.indexOf("12.3mm") > 0)
        }

        function test_coordinatePanel() {
            var target = createTemporaryObject(node, host)
            var p = createTemporaryObject(coordinates, host, { target: target })
            var want = { X: "12.3mm", Y: "-5.0mm", Z: "0.0mm", RX: "0.0°", RY: "90.0°", RZ: "0.0°" }
            for (var k in want) {
                var t = findChild(p, "coord_" + k)
                verify(t.text.indexOf(k + ":</font>") > 0, t.text)
                verify(t.text.indexOf(want[k] + "</font>") > 0, k + " " + t.text)
            }
            target.position = Qt.vector3d(1, 2, 3.06)
            verify(findChild(p, "coord_Z").text.indexOf("3.1mm") > 0)
            verify(findChild(p, "coord_X").text.toUpperCase().indexOf("#FD5252") > 0)
            verify(Qt.colorEqual(p.color, "#292929"))
            gConfig.currentTheme = 1 // black values on a light panel
            verify(Qt.colorEqual(p.color, gConfig.foldTitleColor))
        }
    }
}
