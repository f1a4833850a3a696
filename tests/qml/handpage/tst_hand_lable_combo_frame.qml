import QtQuick
import QtTest
import "qrc:/qml/components/hand"

// The titled drop-down: what getValue()/getText() give for each chosen row and for a missing
// one, the first row chosen once rows arrive, the shown role, and the title-over-box layout.
Item {
    id: mainWindow
    width: 600
    height: 400

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    ListModel {
        id: bauds
        ListElement { key: "9600"; value: 9600 }
        ListElement { key: "115200"; value: 115200 }
        ListElement { key: "Channel2"; value: 1 }
        ListElement { key: "none"; value: 0 }
    }
    ListModel { id: laterRows }

    Component {
        id: frameComponent
        Item {
            width: 200
            height: 50
            property alias frame: f
            HandLableComboFrame { id: f; width: 200; title: "Baudrate" }
        }
    }

    TestCase {
        name: "HandLableComboFrame"
        when: windowShown && config.status === Loader.Ready

        function cleanup() {
            gConfig.currentTheme = 0
            laterRows.clear()
        }
        function make(props) {
            var frame = createTemporaryObject(frameComponent, mainWindow).frame
            for (var k in props)
                frame[k] = props[k]
            return frame
        }

        function test_chosenRow_data() {
            return [
                { tag: "first row", index: 0, value: 9600, text: "9600" },
                { tag: "second row", index: 1, value: 115200, text: "115200" },
                { tag: "value differs from the text", index: 2, value: 1, text: "Channel2" },
                { tag: "value 0 is a value", index: 3, value: 0, text: "none" }
            ]
        }
        function test_chosenRow(data) {
            var frame = make({ model: bauds })
            frame.currentIndex = data.index
            compare(frame.getValue(), data.value)
            compare(frame.getText(), data.text)
            compare(frame.currentText, data.text)
        }

        function test_noRowGivesNoValue() {
            var frame = make({})
            compare(frame.getValue(), undefined, "no model")
            frame.model = laterRows
            compare(frame.getValue(), undefined, "an empty model")
            compare(frame.getText(), "")
            laterRows.append({ key: "/dev/ttyUSB0", value: "/dev/ttyUSB0" })
            laterRows.append({ key: "/dev/ttyUSB1", value: "/dev/ttyUSB1" })
            compare(frame.currentIndex, 0, "the first row is chosen once rows arrive")
            compare(frame.getValue(), "/dev/ttyUSB0")
            frame.currentIndex = 1
            laterRows.clear()
            compare(frame.getValue(), undefined, "the rows went: nothing is chosen")
        }

        function test_shownRole() {
            var frame = make({ model: bauds })
            compare(frame.textRole, "key")
            frame.currentIndex = 2
            compare(frame.comboBox.displayText, "Channel2")
            frame.textRole = "value"
            compare(frame.comboBox.displayText, "1")
            compare(frame.getValue(), 1, "the passed-on role does not change with the shown one")
        }

        function test_layout() {
            var frame = make({ model: bauds })
            var title = findChild(frame, "frameTitle")
            var box = findChild(frame, "frameComboBox")
            compare(frame.height, 50, "the parent's height")
            compare(title.text, "Baudrate")
            compare(frame.titleWidth, title.implicitWidth)
            compare(box.width, frame.width)
            compare(box.height, 32)
            var boxTop = box.mapToItem(frame, 0, 0).y
            compare(boxTop, title.height + 5, "the box 5 below the title")
            frame.titleWidth = 150
            compare(title.width, 150)
        }

        function test_titleColourFollowsTheTheme() {
            var frame = make({ model: bauds })
            var title = findChild(frame, "frameTitle")
            compare(title.color, gConfig.handTextColor)
            var dark = String(title.color) // a copy: a read colour follows its property
            gConfig.currentTheme = 1
            compare(title.color, gConfig.handTextColor)
            verify(!Qt.colorEqual(title.color, dark))
            frame.titleColor = "#00ff00"
            compare(title.color, Qt.color("#00ff00"))
        }
    }
}
