import QtQuick
import QtQuick.Window
import QtTest
import "qrc:/qml/UserDef/Dialog"
import "../host"
import "../host/ActionTestSupport.js" as Support

// Teaching a pose on the real stack: "启动" frees the chosen groups' simulated joints, the test
// turns them and bends the simulated hand's fingers, "录制" stores what the devices reported,
// "结束" stops every joint, and playing the stored action brings the devices back to the pose.
// Then the record and sequence editor windows in both themes, drawn for a look.
Item {
    id: mainWindow
    width: 1280
    height: 800

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    Item { id: controlView; width: 1200; height: 700 }

    Component { id: recordComponent; DialogActionRecord { } }
    Component { id: sequenceComponent; DialogActionSequenceEditor { } }
    ActionWindowHost { id: host }
    property var recordWindow: null
    property var sequenceWindow: null

    TestCase {
        id: testCase
        name: "ActionRecordEndToEnd"
        when: windowShown && config.status === Loader.Ready

        readonly property string file: "teach.xml"
        property var ids: ({})
        property int handId: -1

        function connectJoint(name, moduleId, group) {
            var id = CompositeSys.createMotor()
            CompositeSys.setName(id, name)
            CompositeSys.appendCtrlId(id)
            compare(CompositeSys.connectMotor(id, 0, 0, 0, 1000, moduleId), 0, "connect " + name)
            tryVerify(function () { return CompositeSys.getLocalPara(id, 63) > 0 }, 5000, name + " cache filled")
            ids[name] = id
            host.addJoint(name, group, id, 0)
        }

        function initTestCase() {
            recordWindow = recordComponent.createObject(mainWindow)
            sequenceWindow = sequenceComponent.createObject(mainWindow)
            host.recordWindow = recordWindow
            SimJoints.addHand(7, 1)
            connectJoint("J5", 5, "arm")
            connectJoint("J3", 3, "leg")
            connectJoint("J4", 4, "spare")
            handId = CompositeSys.createHand()
            CompositeSys.setName(handId, "Hand1")
            compare(CompositeSys.connectHand(handId, 0, 1, 1000, 7), 0, "connect the hand")
            host.addHand("Hand1", "arm", handId)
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

        // A window shown a moment ago may not have made its list delegates yet: wait for the item.
        function waitForChild(name) {
            var item = null
            tryVerify(function () { item = findChild(recordWindow.contentItem, name); return item !== null }, 5000, name)
            return item
        }
        function click(name) {
            mouseClick(waitForChild(name))
        }
        function tick(group) {
            var box = waitForChild("group_" + group)
            // A window shown a moment ago may not be laid out yet, and a click there hits nothing.
            waitForRendering(recordWindow.contentItem)
            var before = recordWindow.selectedItems.indexOf(group) >= 0
            mouseClick(box, 10, box.height / 2)
            tryVerify(function () { return (recordWindow.selectedItems.indexOf(group) >= 0) !== before }, 2000,
                      "the group box took the click: " + group)
        }
        function outputDegrees(name) {
            var ratio = CompositeSys.getLocalPara(ids[name], 63)
            return SimJoints.position(name === "J5" ? 5 : name === "J3" ? 3 : 4) * 360 / 65536 / ratio
        }
        function reportedNear(name, degrees) {
            return Math.abs(host.jointAngle(ids[name]) - degrees) < 0.001
        }

        function test_teachAndPlayBack() {
            CompositeSys.setRunMode(ids["J4"], 1501, 0)
            tryVerify(function () { return SimJoints.runModeIndex(4) === 1 }, 3000, "J4 in speed mode")
            Support.showAndReload(testCase, recordWindow, function () { host.openRecordWindow() })
            compare(recordWindow.fileBox.getText(), file)
            verify(!SimJoints.moveByHand(5, 10), "a joint that was not freed holds")
            tick("arm"); tick("leg")
            click("btnStart")
            tryVerify(function () { return SimJoints.runModeIndex(5) === 0 && SimJoints.runModeIndex(3) === 0 }, 3000,
                      "the chosen groups' joints in current mode")
            compare(SimJoints.runModeIndex(4), 1, "the other group's joint is left alone")

            verify(SimJoints.moveByHand(5, 30.5))
            verify(SimJoints.moveByHand(3, -12.25))
            var fingers = [10, 25, 40, 55, 70, 85]
            for (var f = 0; f < 6; ++f)
                SimJoints.bendFinger(f + 1, fingers[f])
            tryVerify(function () { return reportedNear("J5", 30.5) && reportedNear("J3", -12.25) }, 5000,
                      "the joints reported their new angles")
            tryVerify(function () { return host.handText(handId) === fingers.join(",") }, 8000,
                      "the hand reported its fingers: " + host.handText(handId))

            recordWindow.nameField.value = "Reach"
            click("btnRecord")
            compare(Support.rowNames(recordWindow.actionModel), ["Reach"])
            compare(ActionFiles.read(file), ActionFiles.data("taught_pose.golden.xml"))

            click("btnStop")
            tryVerify(function () {
                return SimJoints.runModeIndex(5) === 5 && SimJoints.runModeIndex(3) === 5 && SimJoints.runModeIndex(4) === 5
            }, 3000, "every joint stopped, the untouched group's too")

            // Somewhere else, then the stored action plays the devices back to the pose.
            click("btnStart")
            tryVerify(function () { return SimJoints.runModeIndex(5) === 0 }, 3000)
            verify(SimJoints.moveByHand(5, 0))
            verify(SimJoints.moveByHand(3, 0))
            for (var g = 1; g <= 6; ++g)
                SimJoints.bendFinger(g, 0)
            var finished = []
            var onFinished = function (name) { finished.push(name) }
            CompositeSys.sigBatchCmdRunFinshed.connect(onFinished)
            CompositeSys.readActionToExecute2("Reach", file)
            tryVerify(function () { return finished.indexOf("Reach") >= 0 }, 10000, "the run ended")
            CompositeSys.sigBatchCmdRunFinshed.disconnect(onFinished)
            tryVerify(function () { return Math.abs(outputDegrees("J5") - 30.5) < 0.1 }, 10000,
                      "J5 back at 30.5: " + outputDegrees("J5"))
            tryVerify(function () { return Math.abs(outputDegrees("J3") + 12.25) < 0.1 }, 10000,
                      "J3 back at -12.25: " + outputDegrees("J3"))
            tryVerify(function () {
                for (var i = 0; i < 6; ++i) {
                    if (Math.abs(SimJoints.fingerPosition(i + 1) - fingers[i]) > 1)
                        return false
                }
                return true
            }, 5000, "the fingers back within one unit")
            click("btnStop")
        }

        function test_screenshots() {
            Support.writeFile(testCase, file, ["Wave", "Bow", "Reach"])
            Support.showAndReload(testCase, recordWindow, function () { host.openRecordWindow() })
            tick("arm")
            recordWindow.nameField.value = "Reach2"
            recordWindow.fileNameField.value = "poses"
            Support.showAndReload(testCase, sequenceWindow, function () { sequenceWindow.show() })
            var row = findChild(sequenceWindow.actionList, "row_Wave")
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
