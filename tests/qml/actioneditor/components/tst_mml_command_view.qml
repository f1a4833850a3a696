import QtQuick
import QtTest
import "qrc:/qml/UserDef"

// The MML command panel on the real facade: the command table through the pickers into the
// composed line, names that would change the line refused, the run state following only the
// panel's own runner, and "强停" ending every runner and stopping the joints.
Item {
    id: mainWindow
    width: 1400
    height: 300

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    // The workspace's object list as the control view gives it: joints, hands and a link.
    QtObject {
        id: controlView
        property ListModel models: ListModel {
            ListElement { type: "Joint"; name: "J1" }
            ListElement { type: "Link"; name: "L1" }
            ListElement { type: "Hand"; name: "H1" }
            ListElement { type: "Joint"; name: "J2" }
        }
        function get3DModelList() { return models }
    }

    Component { id: panelComponent; MmlCommandView { width: 1400; height: 126 } }

    TestCase {
        id: testCase
        name: "MmlCommandView"
        when: windowShown && config.status === Loader.Ready

        property int jointId: -1

        function initTestCase() {
            jointId = CompositeSys.createMotor()
            CompositeSys.setName(jointId, "J1")
            CompositeSys.appendCtrlId(jointId)
            compare(CompositeSys.connectMotor(jointId, 0, 0, 0, 1000, 5), 0, "connect J1")
            tryVerify(function () { return CompositeSys.getLocalPara(jointId, 63) > 0 }, 5000, "cache filled")
        }
        function cleanup() {
            CompositeSys.urgentStop()
            wait(150)
            while (controlView.models.count > 4)
                controlView.models.remove(4)
        }

        function makePanel() {
            var panel = createTemporaryObject(panelComponent, mainWindow)
            verify(panel !== null)
            return panel.rectCmdView
        }
        function keys(model) {
            var out = []
            for (var i = 0; i < model.count; ++i)
                out.push(model.get(i).key)
            return out
        }
        function choose(view, cmd, subValue) {
            var i = keys(view.cmdNameListModel).indexOf(cmd)
            verify(i >= 0, "no command " + cmd)
            view.cmdBox.currentIndex = i
            if (subValue !== undefined) {
                var j = keys(view.subCmdEnumListModel).indexOf(subValue)
                verify(j >= 0, "no value " + subValue)
                view.subCmdBox.currentIndex = j
            }
        }
        function chooseObject(view, name) {
            var i = keys(view.listModelObj).indexOf(name)
            verify(i >= 0, "no object " + name)
            view.objBox.currentIndex = i
        }
        function paraInput(view, key) {
            for (var i = 0; i < view.paraInputs.count; ++i) {
                var input = view.paraInputs.itemAt(i)
                if (input.paraKey === key)
                    return input
            }
            fail("no input " + key)
        }

        function test_startShowsTheFirstCommand() {
            var view = makePanel()
            compare(keys(view.cmdNameListModel), ["SET MOTIONPARA", "SET RUNMODE", "SET DEVICEPARA", "SET CURRENTPARA",
                "SET SPEEDPARA", "SET POSITIONPARA", "SET SYSCMD", "SET COMMUPARA", "SET KPDPARA", "STR RUNMODETASK",
                "SET HANDACTION", "SET HANDPOS", "SET FINGERPOS", "SET SUSPENDTIME"])
            compare(view.cmdBox.currentIndex, 0)
            compare(view.subCmdName, "PARATYPE")
            compare(view.subCmdBox.title, "PARATYPE:")
            compare(view.cmdShowArea.text, "SET MOTIONPARA: OBJECT=\"ALL\", PARATYPE=\"ANGLE\", Angle=0, Speed=0, Duration=0;")
        }

        // Command and value -> objects offered, parameter inputs (key, input type, hint) and the line.
        function test_tableToPickers_data() {
            return [
                { tag: "angle", cmd: "SET MOTIONPARA", value: "ANGLE", objects: ["ALL", "J1", "J2"],
                  paras: [["Angle", "float", "-720~720"], ["Speed", "yi10", "0~9999"], ["Duration", "yi10", "0~4294967295"]],
                  line: "SET MOTIONPARA: OBJECT=\"ALL\", PARATYPE=\"ANGLE\", Angle=0, Speed=0, Duration=0;" },
                { tag: "PT keys by case", cmd: "SET MOTIONPARA", value: "RADIAN_PT", objects: ["ALL", "J1", "J2"],
                  paras: [["Radian", "float", "-12.5664~12.5664"], ["Speed", "yi10", "-18~18"], ["Torque", "yi10", ""],
                          ["KP", "yi10", "0~500"], ["KD", "float", "0.1~50.0"], ["KT", "float", "0.001~1.0"],
                          ["TMAX", "float", ""], ["IMAX", "float", ""], ["STEP", "float", "0.001~1.0(rad)"],
                          ["Interval", "yi10", "1~100(ms)"]] },
                { tag: "stop has no parameters", cmd: "SET RUNMODE", value: "STOP", objects: ["ALL", "J1", "J2"], paras: [],
                  line: "SET RUNMODE: OBJECT=\"ALL\", RUNMODE=\"STOP\";" },
                { tag: "mixed-case value", cmd: "SET POSITIONPARA", value: "Offset", paras: [["Offset", "yi10", "+/-2147483647"]],
                  line: "SET POSITIONPARA: OBJECT=\"ALL\", PARATYPE=\"Offset\", Offset=0;" },
                { tag: "reset fault", cmd: "SET SYSCMD", value: "RESET_FAULT", paras: [],
                  line: "SET SYSCMD: OBJECT=\"ALL\", PARATYPE=\"RESET_FAULT\";" },
                { tag: "hand command: hands only", cmd: "SET HANDACTION", value: "OPEN", objects: ["ALL", "H1"], paras: [],
                  line: "SET HANDACTION: OBJECT=\"ALL\", ACTION=\"OPEN\";" },
                { tag: "finger", cmd: "SET FINGERPOS", value: "THUMB_DOWN", objects: ["ALL", "H1"], paras: [["Position", "yi10", "0~90"]],
                  line: "SET FINGERPOS: OBJECT=\"ALL\", FINGER=\"THUMB_DOWN\", Position=0;" },
                { tag: "suspend: every joint and hand", cmd: "SET SUSPENDTIME", value: "BY_TIME", objects: ["ALL", "J1", "H1", "J2"],
                  paras: [], line: "SET SUSPENDTIME: OBJECT=\"ALL\", PARATYPE=\"BY_TIME\";" }
            ]
        }
        function test_tableToPickers(data) {
            var view = makePanel()
            choose(view, data.cmd, data.value)
            if (data.objects !== undefined)
                compare(keys(view.listModelObj), data.objects)
            compare(view.paraInputs.count, data.paras.length)
            for (var i = 0; i < data.paras.length; ++i) {
                var input = view.paraInputs.itemAt(i)
                compare(input.paraKey, data.paras[i][0])
                compare(input.title, data.paras[i][0] + ":")
                compare(input.type, data.paras[i][1], data.paras[i][0])
                compare(input.toolTipText, data.paras[i][2], data.paras[i][0])
                compare(input.value, "0")
            }
            if (data.line !== undefined)
                compare(view.cmdShowArea.text, data.line)
        }

        // What the fields hold against their hints: a line, or no line and the reason.
        function test_composedLine_data() {
            return [
                { tag: "pause 0 adds nothing", speed: "42", stay: "0", line: "SET MOTIONPARA: OBJECT=\"J1\", PARATYPE=\"ANGLE\", Angle=-12.5, Speed=42, Duration=0;" },
                { tag: "pause 00", speed: "42", stay: "00", line: "SET MOTIONPARA: OBJECT=\"J1\", PARATYPE=\"ANGLE\", Angle=-12.5, Speed=42, Duration=0, StayTime=00;" },
                { tag: "pause 500", speed: "42", stay: "500", line: "SET MOTIONPARA: OBJECT=\"J1\", PARATYPE=\"ANGLE\", Angle=-12.5, Speed=42, Duration=0, StayTime=500;" },
                { tag: "empty pause", speed: "42", stay: "", refused: "StayTime" },
                { tag: "speed below its hint", speed: "-42", stay: "0", refused: "0~9999" },
                { tag: "empty speed", speed: "", stay: "0", refused: "Speed" },
                { tag: "angle beyond its hint", speed: "42", stay: "0", angle: "720.5", refused: "-720~720" }
            ]
        }
        function test_composedLine(data) {
            var view = makePanel()
            choose(view, "SET MOTIONPARA", "ANGLE")
            chooseObject(view, "J1")
            paraInput(view, "Angle").value = data.angle === undefined ? "-12.5" : data.angle
            paraInput(view, "Speed").value = data.speed
            view.stayTimeInput.value = data.stay
            if (data.refused === undefined) {
                compare(view.cmdShowArea.text, data.line)
                compare(view.composeError, "")
            } else {
                compare(view.cmdShowArea.text, "", "no line to run")
                verify(view.composeError.indexOf(data.refused) >= 0, view.composeError)
                verify(findChild(view, "composeError").visible)
            }
        }

        function test_inputTypesRefuseWhatTheyDoNotTake() {
            var view = makePanel()
            choose(view, "SET MOTIONPARA", "ANGLE")
            var angleField = paraInput(view, "Angle").children[1]
            var speedField = paraInput(view, "Speed").children[1]
            var stayField = view.stayTimeInput.children[1]
            angleField.text = ""
            angleField.forceActiveFocus()
            keyClick("-"); keyClick("1"); keyClick("."); keyClick("5")
            compare(angleField.text, "-1.5", "a float input takes a real number")
            speedField.text = ""
            speedField.forceActiveFocus()
            keyClick("1"); keyClick("."); keyClick("5")
            compare(speedField.text, "15", "an integer input drops the point")
            stayField.text = ""
            stayField.forceActiveFocus()
            keyClick("-"); keyClick("3"); keyClick(";")
            compare(stayField.text, "3", "the pause takes digits only")
        }

        function test_sampleLines() {
            var view = makePanel()
            choose(view, "SET RUNMODE", "STOP")
            compare(view.cmdShowArea.text, "SET RUNMODE: OBJECT=\"ALL\", RUNMODE=\"STOP\";")
            choose(view, "SET SUSPENDTIME", "BY_TIME")
            view.stayTimeInput.value = "1000"
            compare(view.cmdShowArea.text, "SET SUSPENDTIME: OBJECT=\"ALL\", PARATYPE=\"BY_TIME\", StayTime=1000;")
        }

        // A workspace name holding MML syntax would address another object or command: refused.
        function test_nameWithSyntaxIsRefused() {
            controlView.models.append({ type: "Joint", name: "J1\", PARATYPE=\"MAX_ANGLE" })
            var view = makePanel()
            choose(view, "SET MOTIONPARA", "ANGLE")
            chooseObject(view, "J1\", PARATYPE=\"MAX_ANGLE")
            compare(view.cmdShowArea.text, "", "no line for that name")
            verify(view.composeError.indexOf("J1\", PARATYPE=\"MAX_ANGLE") >= 0, view.composeError)
            verify(findChild(view, "composeError").visible)
            chooseObject(view, "J2")
            compare(view.composeError, "")
            compare(view.cmdShowArea.text, "SET MOTIONPARA: OBJECT=\"J2\", PARATYPE=\"ANGLE\", Angle=0, Speed=0, Duration=0;")
        }

        function test_refreshRules() {
            var view = makePanel()
            choose(view, "SET MOTIONPARA", "ANGLE")
            paraInput(view, "Angle").value = "30"
            view.stayTimeInput.value = "250"
            view.cmdShowArea.text = "typed by hand\nsecond line"
            view.mmlRepeatCount = 4
            findChild(view, "repeatSpin").value = 5
            compare(view.cmdShowArea.text, "typed by hand\nsecond line", "the repeat count leaves the text")
            choose(view, "SET MOTIONPARA", "RADIAN")
            compare(paraInput(view, "Radian").value, "0", "new inputs start at 0")
            compare(view.stayTimeInput.value, "250", "the pause stays as typed")
            compare(view.cmdShowArea.text,
                    "SET MOTIONPARA: OBJECT=\"ALL\", PARATYPE=\"RADIAN\", Radian=0, Speed=0, Duration=0, StayTime=250;")
            // A new workspace object keeps the object picked.
            chooseObject(view, "J2")
            controlView.models.append({ type: "Joint", name: "J3" })
            view.updateObjList()
            compare(keys(view.listModelObj), ["ALL", "J1", "J2", "J3"])
            compare(view.objBox.currentIndex, 2)
        }

        // Objects placed one by one (a workspace loading) reach the picker row by row: each adds
        // its own row, the list is never emptied and refilled, and the object picked stays picked
        // when rows come before it.
        function test_objectListFollowsTheWorkspaceRowByRow() {
            var view = makePanel()
            choose(view, "SET SUSPENDTIME", "BY_TIME")
            chooseObject(view, "J2")
            var counts = []
            var spy = function () { counts.push(view.listModelObj.count) }
            view.listModelObj.countChanged.connect(spy)
            var placed = [{ type: "Joint", name: "J3" }, { type: "Link", name: "L2" }, { type: "Hand", name: "H2" }]
            placed.forEach(function (row) {
                controlView.models.append(row)
                view.updateObjList() // as the control view does when the object's menu has loaded
            })
            controlView.models.insert(0, { type: "Joint", name: "J0" })
            view.updateObjList()
            view.listModelObj.countChanged.disconnect(spy)
            controlView.models.remove(0)
            compare(counts, [5, 6, 7], "one new row per joint or hand, never an emptied list")
            compare(keys(view.listModelObj), ["ALL", "J1", "H1", "J2", "J3", "H2"])
            compare(view.listModelObj.get(view.objBox.currentIndex).key, "J2")
            verify(view.cmdShowArea.text.indexOf('OBJECT="J2"') >= 0, view.cmdShowArea.text)
        }

        function test_emptyTextRunsNothing() {
            var view = makePanel()
            view.cmdShowArea.text = ""
            mouseClick(findChild(view, "runButton"))
            verify(!view.batchRunning)
            compare(findChild(view, "runButton").text, "运行")
        }

        // Repeated with a pause, the button counts the repetitions; other runners move nothing.
        function test_runFollowsItsOwnName() {
            var view = makePanel()
            var button = findChild(view, "runButton")
            var captions = []
            button.textChanged.connect(function () {
                if (captions[captions.length - 1] !== button.text)
                    captions.push(button.text)
            })
            view.cmdShowArea.text = "SET SUSPENDTIME: OBJECT=\"J1\", PARATYPE=\"BY_TIME\", StayTime=400;\n"
                + "SET SUSPENDTIME: OBJECT=\"J1\", PARATYPE=\"BY_TIME\";"
            view.mmlRepeatCount = 3
            mouseClick(button)
            verify(view.batchRunning)
            verify(view.cmdShowArea.readOnly, "read-only while running")
            CompositeSys.sigBatchProgress("other", 7, 9)
            CompositeSys.sigBatchCmdRunFinshed("other")
            verify(view.batchRunning, "another runner's end leaves the panel running")
            tryCompare(view, "batchRunning", false, 8000)
            compare(captions.filter(function (c) { return c !== "停止" }),
                    ["停止--(1/3)", "停止--(2/3)", "停止--(3/3)", "运行"])
            verify(!view.cmdShowArea.readOnly)
        }

        function test_runWithoutPauseEndsAtOnce_data() {
            return [ { tag: "count 0", count: 0 }, { tag: "count 1", count: 1 },
                     { tag: "nothing the runner reads", count: 3, text: "not a command" } ]
        }
        function test_runWithoutPauseEndsAtOnce(data) {
            var view = makePanel()
            var button = findChild(view, "runButton")
            var counted = false
            button.textChanged.connect(function () { if (button.text.indexOf("--(") >= 0) counted = true })
            view.cmdShowArea.text = data.text !== undefined ? data.text : "SET RUNMODE: OBJECT=\"J1\", RUNMODE=\"STOP\";"
            view.mmlRepeatCount = data.count
            mouseClick(button)
            tryCompare(view, "batchRunning", false, 2000)
            if (data.text === undefined)
                verify(!counted, "one repetition shows no counter")
        }

        function test_stopButtonStopsTheList() {
            var view = makePanel()
            view.cmdShowArea.text = "SET SUSPENDTIME: OBJECT=\"J1\", PARATYPE=\"BY_TIME\", StayTime=5000;\n"
                + "SET RUNMODE: OBJECT=\"J1\", RUNMODE=\"SPEED\", SPEED=3000;"
            view.mmlRepeatCount = 2
            var button = findChild(view, "runButton")
            mouseClick(button)
            tryCompare(button, "text", "停止--(1/2)")
            mouseClick(button)
            verify(!view.batchRunning)
            compare(view.currentProgress, 1, "the counters keep their values")
            wait(5500)
            verify(SimJoints.runModeIndex(5) !== 1, "the line after the pause never ran")
        }

        // "强停" ends the panel's list, a played action and every joint's motion, from any state.
        function test_urgentStopStopsEverything() {
            var view = makePanel()
            verify(ActionFiles.write("urgent.xml", "<root><action name=\"Long\"><command>"
                + "SET SUSPENDTIME: OBJECT=\"ALL\", PARATYPE=\"BY_TIME\", StayTime=8000;\n</command></action></root>"))
            var ended = []
            var onEnd = function (name) { ended.push(name) }
            CompositeSys.sigBatchCmdRunFinshed.connect(onEnd)
            CompositeSys.readActionToExecute2("Long", "urgent.xml")
            view.cmdShowArea.text = "SET RUNMODE: OBJECT=\"J1\", RUNMODE=\"SPEED\", SPEED=2000, StayTime=8000;\n"
                + "SET RUNMODE: OBJECT=\"J1\", RUNMODE=\"STOP\";"
            mouseClick(findChild(view, "runButton"))
            tryVerify(function () { return SimJoints.runModeIndex(5) === 1 }, 3000, "J1 turning")
            verify(view.batchRunning)
            mouseClick(findChild(view, "urgentButton"))
            verify(!view.batchRunning)
            compare(view.currentProgress, 0)
            compare(view.totalProgress, 0)
            tryVerify(function () { return SimJoints.runModeIndex(5) === 5 }, 3000, "J1 stopped")
            tryVerify(function () { return ended.indexOf("Long") >= 0 }, 2000, "the played action ended")
            CompositeSys.sigBatchCmdRunFinshed.disconnect(onEnd)

            // From idle it still stops the joints.
            compare(CompositeSys.setRunMode(jointId, 1501, 1500), 0)
            tryVerify(function () { return SimJoints.runModeIndex(5) === 1 }, 3000)
            mouseClick(findChild(view, "urgentButton"))
            tryVerify(function () { return SimJoints.runModeIndex(5) === 5 }, 3000, "stopped from idle")
        }
    }
}
