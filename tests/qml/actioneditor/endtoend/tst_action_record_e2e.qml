import QtQuick
import QtQuick.Window
import QtTest
import "qrc:/qml/UserDef/Dialog"
import "../host/ActionTestSupport.js" as Support

// The record and sequence editor windows in both themes, drawn for a look. Teaching a pose on the
// simulated devices through the scene menu is tested in the workspace's tests.
Item {
    id: mainWindow
    width: 1280
    height: 800

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    Item { id: controlView; width: 1200; height: 700 }

    Component { id: recordComponent; DialogActionRecord { } }
    Component { id: sequenceComponent; DialogActionSequenceEditor { } }
    property var recordWindow: null
    property var sequenceWindow: null

    TestCase {
        id: testCase
        name: "ActionRecordEndToEnd"
        when: windowShown && config.status === Loader.Ready

        readonly property string file: "teach.xml"

        function initTestCase() {
            recordWindow = recordComponent.createObject(mainWindow)
            sequenceWindow = sequenceComponent.createObject(mainWindow)
        }

        function init() {
            Support.removeAllFiles()
            verify(CompositeSys.createActionFile(file))
            Support.clearPrompts(testCase, mainWindow)
        }

        function cleanup() {
            recordWindow.visible = false
            sequenceWindow.visible = false
        }

        function tick(group) {
            var box = null
            tryVerify(function () { box = findChild(recordWindow.contentItem, "group_" + group); return box !== null },
                      5000, group)
            waitForRendering(recordWindow.contentItem)
            mouseClick(box, 10, box.height / 2)
        }

        function test_screenshots() {
            Support.writeFile(testCase, file, ["Wave", "Bow", "Reach"])
            Support.showAndReload(testCase, recordWindow, function () {
                recordWindow.appendGroupListModel("arm")
                recordWindow.show()
            })
            tick("arm")
            recordWindow.nameField.value = "Reach2"
            recordWindow.fileNameField.value = "poses"
            Support.showAndReload(testCase, sequenceWindow, function () { sequenceWindow.show() })
            // The list makes its rows at its next layout, which a loaded machine may not have reached.
            var row = null
            tryVerify(function () { row = findChild(sequenceWindow.actionList, "row_Wave"); return row !== null },
                      5000, "row_Wave")
            mouseDoubleClickSequence(row)
            sequenceWindow.dropReference({ nodeType: 3, name: "Bow", refAction: "Bow" }, 420, 140)
            var themes = ["dark", "light"]
            for (var t = 0; t < 2; ++t) {
                gConfig.currentTheme = t
                wait(500)
                waitForRendering(recordWindow.contentItem)
                waitForRendering(sequenceWindow.contentItem)
                verify(ActionFiles.grab(recordWindow, "action_record_" + themes[t] + ".png"))
                verify(ActionFiles.grab(sequenceWindow, "action_sequence_" + themes[t] + ".png"))
            }
            gConfig.currentTheme = 0
            sequenceWindow.closeGraph()
            sequenceWindow.visible = false
            Support.showAndReload(testCase, sequenceWindow, function () { sequenceWindow.show() })
            waitForRendering(sequenceWindow.contentItem, 1000)
            verify(ActionFiles.grab(sequenceWindow, "action_sequence_empty_dark.png"))
        }
    }
}
