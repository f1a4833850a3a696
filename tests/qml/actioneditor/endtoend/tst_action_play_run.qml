import QtQuick
import QtQuick.Window
import QtTest
import "qrc:/qml/UserDef/Dialog"
import "qrc:/qml/UserDef"

// Playing stored actions from the play window through the real facade against a simulated joint
// and a simulated hand: a recorded pose drives both back to it, a repeated action counts its
// repetitions, "全部停止" ends the run and stops the joint, and the window's text editor saves,
// resets and reports a failed save on the real file. Then the windows in both themes, for a look.
Item {
    id: mainWindow
    width: 1400
    height: 900

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    QtObject {
        id: appMainWidget
        property int asked: 0
        function openActionLimitConfirm(text, violationCount, onAccept, window) { ++asked }
    }

    // The control menu's handling of the window's stop: every joint into stop mode.
    function stopEveryJoint() {
        CompositeSys.setRunMode(testCase.jointId, 1505, 0)
    }

    QtObject {
        id: controlView
        property real width: 900
        property ListModel models: ListModel {
            ListElement { type: "Joint"; name: "J1" }
            ListElement { type: "Hand"; name: "H1" }
        }
        function get3DModelList() { return models }
    }

    DialogActionPlay {
        id: player
        onSigStop: mainWindow.stopEveryJoint()
    }

    Window {
        id: panelWindow
        width: 1400
        height: 126
        visible: true
        color: gConfig ? gConfig.dialogBackgroundColor : "black"
        MmlCommandView { id: panel; anchors.fill: parent }
    }

    TestCase {
        id: testCase
        name: "ActionPlayRun"
        when: windowShown && config.status === Loader.Ready

        readonly property string file: "pose.xml"
        property int jointId: -1
        property int handId: -1

        function initTestCase() {
            jointId = CompositeSys.createMotor()
            CompositeSys.setName(jointId, "J1")
            CompositeSys.appendCtrlId(jointId)
            compare(CompositeSys.connectMotor(jointId, 0, 0, 0, 1000, 5), 0, "connect J1")
            tryVerify(function () { return CompositeSys.getLocalPara(jointId, 63) > 0 }, 5000, "cache filled")
            verify(SimHand.portName !== "", "the bench published the hand's port")
            handId = CompositeSys.createHand()
            CompositeSys.setName(handId, "H1")
            var linked = false
            CompositeSys.sigConnectStateChg.connect(function (id, up) { if (id === testCase.handId) linked = up })
            compare(CompositeSys.connectHand(handId, SimHand.portName, 115200, 8, 1, false), 0, "connect H1")
            tryVerify(function () { return linked }, 5000, "H1 answers")
            ActionFiles.remove(file)
            verify(CompositeSys.createActionFile(file))
        }

        function jointDegrees() { return SimJoints.pt(5).outputPosition * 180 / Math.PI }

        function openOn(fileName) {
            player.opened()
            tryCompare(player, "visible", true)
            player.refresh()
            var i = -1
            for (var k = 0; k < player.listModel_actionFileName.count; ++k)
                if (player.listModel_actionFileName.get(k).key === fileName)
                    i = k
            verify(i >= 0, "file listed: " + fileName)
            player.comboBox_fileNames.currentIndex = i
        }
        function row(name) {
            for (var i = 0; i < player.listModel_action.count; ++i) {
                if (player.listModel_action.get(i).name === name) {
                    var item = null
                    tryVerify(function () { item = findChild(player.contentItem, "actionRow_" + i); return item !== null })
                    return item
                }
            }
            fail("no row " + name)
        }

        // A pose written by the actions library as the record window stores it, played back.
        function test_1_playDrivesTheDevicesToThePose() {
            verify(CompositeSys.writeAction("Pose", { J1: 30.25 }, { H1: "10,20,30,40,50,60" }, file))
            ActionFiles.keep("pose.actual.xml", ActionFiles.read(file))
            compare(ActionFiles.read(file), ActionFiles.data("pose.golden.xml"), "the stored pose")
            openOn(file)
            mouseClick(row("Pose"))
            compare(appMainWidget.asked, 0, "no limit to confirm")
            verify(player.isRunning)
            tryCompare(player, "isRunning", false, 10000)
            tryVerify(function () { return Math.abs(jointDegrees() - 30.25) < 0.1 }, 10000,
                      "J1 at the pose: " + jointDegrees())
            var expected = [10, 20, 30, 40, 50, 60]
            for (var f = 1; f <= 6; ++f) {
                var finger = f
                tryVerify(function () { return Math.abs(SimHand.position(finger) - expected[finger - 1]) <= 1 }, 8000,
                          "finger " + finger + " at " + SimHand.position(finger))
            }
        }

        function test_2_repeatedActionCountsItsRepetitions() {
            verify(CompositeSys.updateAction("Rep", "<action><command>"
                + "SET SUSPENDTIME: OBJECT=\"J1\", PARATYPE=\"BY_TIME\", StayTime=300;\n"
                + "SET SUSPENDTIME: OBJECT=\"J1\", PARATYPE=\"BY_TIME\";\n</command><repeat>3</repeat></action>", file))
            openOn(file)
            var button = row("Rep")
            var captions = [button.text]
            button.textChanged.connect(function () {
                if (captions[captions.length - 1] !== button.text)
                    captions.push(button.text)
            })
            mouseClick(button)
            tryCompare(player, "isRunning", false, 10000)
            compare(captions, ["Rep", "Rep(停止)--(1/3)", "Rep(停止)--(2/3)", "Rep(停止)--(3/3)", "Rep"])
        }

        function test_3_stopAllStopsTheRunAndTheJoint() {
            verify(CompositeSys.updateAction("Spin", "<action><command>"
                + "SET RUNMODE: OBJECT=\"J1\", RUNMODE=\"SPEED\", SPEED=2000, StayTime=8000;\n"
                + "SET MOTIONPARA: OBJECT=\"J1\", PARATYPE=\"ANGLE\", Angle=-45;\n</command></action>", file))
            openOn(file)
            mouseClick(row("Spin"))
            tryVerify(function () { return SimJoints.runModeIndex(5) === 1 }, 5000, "J1 turning")
            mouseClick(findChild(player.contentItem, "stopAllButton"))
            verify(!player.isRunning)
            compare(row("Spin").text, "Spin")
            tryVerify(function () { return SimJoints.runModeIndex(5) === 5 }, 3000, "J1 in stop mode")
            wait(8500)
            compare(SimJoints.runModeIndex(5), 5, "the rest of the action never ran")
        }

        // The editor the play window owns, on the real file: save, reset, a refused save.
        function test_4_textEditorOnTheRealFile() {
            verify(CompositeSys.writeAction("Edit", { J1: 5 }, {}, file))
            openOn(file)
            var button = row("Edit")
            var menu = findChild(button, "rowMenu")
            mouseClick(button, 10, 10, Qt.RightButton)
            tryVerify(function () { return menu.opened })
            mouseClick(findChild(menu.contentItem, "editItem"))
            var editor = player.dialog_actionEditor
            tryCompare(editor, "visible", true)
            verify(editor.cmdShowArea.text.indexOf("Angle=5;") >= 0, editor.cmdShowArea.text)
            editor.cmdShowArea.text = editor.cmdShowArea.text.replace("Angle=5;", "Angle=7;")
            mouseClick(findChild(editor.contentItem, "save_btn"))
            verify(CompositeSys.readAction("Edit", file).indexOf("Angle=7;") >= 0, "saved into the file")
            editor.cmdShowArea.text = "typed over"
            mouseClick(findChild(editor.contentItem, "reset_btn"))
            verify(editor.cmdShowArea.text.indexOf("Angle=7;") >= 0, "reset shows the stored text")

            // The file broken underneath: the save fails, says so and leaves the file.
            var good = ActionFiles.read(file)
            var broken = good.substring(0, good.length - 10)
            verify(ActionFiles.write(file, broken))
            mouseClick(findChild(editor.contentItem, "save_btn"))
            var prompt = null
            tryVerify(function () { prompt = findChild(editor.contentItem, "dialogPrompt"); return prompt !== null })
            compare(findChild(prompt, "promptText").text, "保存失败!")
            compare(ActionFiles.read(file), broken)
            verify(ActionFiles.write(file, good))
            prompt.destroy()
            mouseClick(findChild(editor.contentItem, "close_btn"))
            tryCompare(editor, "visible", false)
        }

        function test_5_screenshots() {
            openOn(file)
            mouseClick(row("Rep"))
            CompositeSys.sigBatchProgress("Rep", 2, 3)
            panel.rectCmdView.stayTimeInput.value = "500"
            player.dialog_actionEditor.updateCmdShowArea("Pose", file)
            player.dialog_actionEditor.show()
            var themes = ["dark", "light"]
            for (var i = 0; i < themes.length; ++i) {
                gConfig.currentTheme = i
                wait(700)
                waitForRendering(player.contentItem)
                verify(ActionFiles.grab(player, "action_play_" + themes[i] + ".png"))
                verify(ActionFiles.grab(panelWindow, "mml_panel_" + themes[i] + ".png"))
                verify(ActionFiles.grab(player.dialog_actionEditor, "action_text_editor_" + themes[i] + ".png"))
            }
            gConfig.currentTheme = 0
            player.dialog_actionEditor.close()
            player.stopAll()
        }

        function playAndWait(name) {
            openOn(file)
            mouseClick(row(name))
            tryCompare(player, "isRunning", false, 15000)
        }
        function atDegrees(target) {
            tryVerify(function () { return Math.abs(jointDegrees() - target) < 0.1 }, 10000,
                      "J1 at " + target + ": " + jointDegrees())
        }
        function closeNotRun() {
            var dialog = player.notRunDialog
            if (dialog.opened)
                mouseClick(findChild(dialog.contentItem, "btnConfirm"))
            tryCompare(dialog, "opened", false)
        }

        // The pose is sent again whatever happened to the joint since: moved by another road and
        // stopped, or freed and turned by hand.
        function test_6_replayedPoseComesBackAfterTheJointWasMovedStoppedOrFreed() {
            verify(CompositeSys.writeAction("Home", { J1: 10 }, {}, file))
            playAndWait("Home")
            atDegrees(10)

            CompositeSys.setRunMode(jointId, 1501, 800)
            tryVerify(function () { return jointDegrees() > 25 }, 10000, "turned away: " + jointDegrees())
            CompositeSys.setRunMode(jointId, 1505, 0)
            tryVerify(function () { return SimJoints.runModeIndex(5) === 5 }, 3000, "stopped")
            playAndWait("Home")
            atDegrees(10)

            CompositeSys.setRunMode(jointId, 1500, 0)
            tryVerify(function () { return SimJoints.moveByHand(5, 70) }, 3000, "freed")
            tryVerify(function () { return Math.abs(jointDegrees() - 70) < 0.5 }, 3000)
            playAndWait("Home")
            atDegrees(10)
            compare(player.notRunDialog.opened, false, "every line ran")
        }

        // A line whose value is no number the field carries moves nothing: the joint stays where
        // the good line put it, and the one message names every refused line.
        function test_7_lineValuesThatAreNoNumbersMoveNothing() {
            verify(CompositeSys.updateAction("Good", "<action><command>"
                + "SET MOTIONPARA: OBJECT=\"J1\", PARATYPE=\"ANGLE\", Angle=25;\n</command></action>", file))
            playAndWait("Good")
            atDegrees(25)
            var bad = ["", "abc", "12,5", "1e5", "-"]
            var text = ""
            for (var i = 0; i < bad.length; ++i)
                text += "SET MOTIONPARA: OBJECT=\"J1\", PARATYPE=\"ANGLE\", Angle=" + bad[i] + ", StayTime=250;\n"
            verify(CompositeSys.updateAction("Bad", "<action><command>" + text + "</command></action>", file))
            var furthest = 0
            var sampler = Qt.createQmlObject("import QtQuick; Timer { interval: 20; repeat: true }", testCase)
            sampler.triggered.connect(function () { furthest = Math.max(furthest, Math.abs(jointDegrees() - 25)) })
            sampler.start()
            var started = Date.now()
            playAndWait("Bad")
            verify(Date.now() - started >= 5 * 250 - 100, "the refused lines kept their waits")
            wait(300)
            sampler.stop()
            sampler.destroy()
            verify(furthest < 0.1, "J1 never left 25°: " + furthest)
            var dialog = player.notRunDialog
            tryCompare(dialog, "opened", true)
            var shown = findChild(dialog.contentItem, "warningMessage").text
            verify(shown.indexOf("以下 5 行") >= 0, shown)
            verify(shown.indexOf("Angle=abc") >= 0 && shown.indexOf("Angle=12,5") >= 0 && shown.indexOf("Angle=1e5") >= 0, shown)
            verify(shown.indexOf("不是数字") >= 0 && shown.indexOf("为空") >= 0 && shown.indexOf("超出") >= 0, shown)
            closeNotRun()
        }

        // A play over a joint that no joint bears, one never connected and one unplugged: the
        // user is told of those three in one message, and the joint and the hand still move.
        function test_8_playOverMissingUnconnectedAndUnpluggedJoints() {
            var j2 = CompositeSys.createMotor()
            CompositeSys.setName(j2, "J2")
            CompositeSys.appendCtrlId(j2)
            var j3 = CompositeSys.createMotor()
            CompositeSys.setName(j3, "J3")
            CompositeSys.appendCtrlId(j3)
            var j3Linked = false
            CompositeSys.sigConnectStateChg.connect(function (id, up) { if (id === j3) j3Linked = up })
            compare(CompositeSys.connectMotor(j3, 0, 0, 0, 1000, 3), 0, "connect J3")
            tryVerify(function () { return j3Linked }, 5000, "J3 answers")
            SimJoints.unplug(3)
            tryVerify(function () { return !j3Linked }, 15000, "J3's loss shows")

            verify(CompositeSys.updateAction("Mixed", "<action><command>"
                + "SET MOTIONPARA: OBJECT=\"ghost\", PARATYPE=\"ANGLE\", Angle=5;\n"
                + "SET MOTIONPARA: OBJECT=\"J2\", PARATYPE=\"ANGLE\", Angle=5;\n"
                + "SET MOTIONPARA: OBJECT=\"J3\", PARATYPE=\"ANGLE\", Angle=5;\n"
                + "SET MOTIONPARA: OBJECT=\"J1\", PARATYPE=\"ANGLE\", Angle=-20;\n"
                + "SET HANDPOS: OBJECT=\"H1\", TYPE=\"ALLPOS\", LittleFinger=70, RingFinger=60, MiddleFinger=50, "
                + "IndexFinger=40, ThumbUpFinger=30, ThumbDownFinger=20;\n</command></action>", file))
            playAndWait("Mixed")
            atDegrees(-20)
            var expected = [70, 60, 50, 40, 30, 20]
            for (var f = 1; f <= 6; ++f) {
                var finger = f
                tryVerify(function () { return Math.abs(SimHand.position(finger) - expected[finger - 1]) <= 1 }, 8000,
                          "finger " + finger + " at " + SimHand.position(finger))
            }
            var dialog = player.notRunDialog
            tryCompare(dialog, "opened", true)
            var shown = findChild(dialog.contentItem, "warningMessage").text
            verify(shown.indexOf("以下 3 行") >= 0, shown)
            verify(shown.indexOf("“ghost”") >= 0, shown)
            verify(shown.indexOf("关节“J2”未连接") >= 0, shown)
            verify(shown.indexOf("关节“J3”未连接") >= 0, shown)
            verify(shown.indexOf("OBJECT=\"J1\"") < 0 && shown.indexOf("H1") < 0, "what ran is not listed: " + shown)
            closeNotRun()
            SimJoints.plug(3)
            CompositeSys.remove(j2)
            CompositeSys.remove(j3)
        }
    }
}
