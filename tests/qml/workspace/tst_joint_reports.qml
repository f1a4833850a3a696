import QtQuick
import QtTest
import "qrc:/qml/js/ModelFields.js" as ModelFields
import "WorkspaceSupport.js" as W
import "../control/ControlSupport.js" as S

// What a placed joint shows of its module: a joint with an output encoder (its position loop
// counts 262144 an output turn) turned a quarter of an output turn reads 90° on its label, in the
// motion window and in a recorded action; the label follows later moves and keeps the last angle
// after "断开"; a joint that never answers after connecting says why.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: hostComponent; WorkspaceHost {} }

    TestCase {
        id: testCase
        name: "JointReports"
        when: windowShown

        readonly property string file: "quarter.xml"
        property var host: null
        property var page: null
        property var control: null
        property var scene: null

        function filePath(name) { return WorkspaceProbe.folder() + "/xml/" + name }
        function init() {
            SimJoints.reset()
            SimJoints.addJoint(15, 2)
            WorkspaceProbe.removeFile(filePath(file))
            host = createTemporaryObject(hostComponent, root)
            page = host.page
            control = findChild(page, "controlView")
            scene = control.operateMenu_blank
            waitForRendering(control)
        }
        function cleanup() {
            var info = findChild(page, "infoSetting")
            info.setCheckboxValue(info.checkReduceRatio, false)
            if (scene.actionRecordWindow)
                scene.actionRecordWindow.visible = false
            if (control.dialogMotion)
                control.dialogMotion.visible = false
            SimJoints.reset()
        }

        // Joint 15 as a search places it: two encoders, no ratio of its own.
        function placeJoint(ratio) {
            var row = ModelFields.completeRow("Joint", { addMethod: "read", type: "Joint", subtype: "KPL-WJ50-60",
                                                        name: "Joint15", group: "arm", appId: 15, canType: 4,
                                                        deviceIndex: 0, canIndex: 0, baudRate: 1000, encoderNum: 2,
                                                        reduceRatio: ratio })
            W.place(page, findChild(page, "item_SaveLoad"), row, "originnode")
            var index = page.listModel_3dmodel.count - 1
            var m = null
            tryVerify(function () { m = control.menuAt(index); return m !== null }, 3000)
            compare(m.connectDevice(), 0)
            tryVerify(function () { return m.jointRptData.ctrlEnable }, 5000, "motion data reported")
            return { menu: m, label: control.repeaterIndicator.itemAt(index), obj: page.originPoint.get3dModelObj(index) }
        }
        function angleLine(label) {
            var lines = String(label.labelText).split("<br>")
            for (var i = 0; i < lines.length; ++i) {
                if (lines[i].indexOf("°") > 0 && lines[i].indexOf("°/s") < 0)
                    return lines[i]
            }
            return ""
        }

        function test_aQuarterOutputTurnIs90DegreesEverywhere() {
            var j = placeJoint()
            // No ratio is assumed for a record without one: the joint takes the module's own.
            tryCompare(j.menu.jointRptData, "reduceRatio", SimJoints.param(15, 63), 5000, "the module's ratio")

            // Freed for teaching, then its output turned a quarter turn.
            verify(CompositeSys.createActionFile(file))
            S.entry(scene, "itemActionRecord").triggered()
            var rec = scene.actionRecordWindow
            tryCompare(rec, "visible", true)
            tryCompare(rec.fileBox, "currentIndex", 0)
            var box = null
            tryVerify(function () { box = findChild(rec.contentItem, "group_arm"); return box !== null }, 3000)
            waitForRendering(rec.contentItem)
            mouseClick(box, 10, box.height / 2)
            mouseClick(findChild(rec.contentItem, "btnStart"))
            tryVerify(function () { return SimJoints.runModeIndex(15) === 0 }, 3000, "freed")
            verify(SimJoints.moveByHand(15, 90))
            tryVerify(function () { return Math.abs(SimJoints.loopPosition(15) - 65536) < 1 }, 2000)

            // The label.
            tryVerify(function () { return angleLine(j.label) === "90.00°" }, 5000, "label: " + j.label.labelText)
            // The motion window.
            j.menu.openMotionWindow()
            var current = findChild(control.dialogMotion.contentItem, "text_current")
            tryCompare(current, "text", "90.00", 5000)
            // The recorded action.
            rec.nameField.value = "Quarter"
            mouseClick(findChild(rec.contentItem, "btnRecord"))
            var text = WorkspaceProbe.readFile(filePath(file))
            verify(text.indexOf('OBJECT="Joint15", PARATYPE="ANGLE", Angle=90;') >= 0, text)
            mouseClick(findChild(rec.contentItem, "btnStop"))
            tryVerify(function () { return SimJoints.runModeIndex(15) === 5 }, 3000)
        }

        function test_theLabelFollowsCommandsAndKeepsItsAngleAfterDisconnect() {
            var info = findChild(page, "infoSetting")
            info.setCheckboxValue(info.checkReduceRatio, true)
            var j = placeJoint(51)
            // The ratio the module reports (101) replaces the record's on the label.
            tryVerify(function () { return String(j.label.labelText).indexOf("reduce:101") >= 0 }, 5000,
                      "label: " + j.label.labelText)
            // A command: the model turns, and the label follows the module's reports to the angle.
            compare(CompositeSys.modMotionAngle(j.menu.ctrlId, -20), 0)
            tryVerify(function () { return Math.abs(SimJoints.loopPosition(15) + 14563) < 3 }, 10000,
                      "the module at " + SimJoints.loopPosition(15))
            tryVerify(function () { return angleLine(j.label) === "-20.00°" }, 5000, "label: " + j.label.labelText)
            // A played action line.
            CompositeSys.executeCommandList('SET MOTIONPARA: OBJECT="Joint15", PARATYPE="ANGLE", Angle=45;', 0, "play")
            tryVerify(function () { return angleLine(j.label) === "45.00°" }, 10000, "label: " + j.label.labelText)
            // "断开": the last angle stays.
            j.menu.disconnectByType()
            verify(!j.menu.isConnected)
            wait(300)
            compare(angleLine(j.label), "45.00°")
        }

        // (record fields) -> what the toast says once the freshly connected joint stays silent.
        function test_aSilentJointSaysWhy_data() {
            return [
                { tag: "no communication settings (as dropped)", fields: {}, says: "未设置通信参数" },
                { tag: "settings of an absent module", fields: { canType: 4, appId: 9 }, says: "无应答（dev0_cha0_id9）" },
            ]
        }
        function test_aSilentJointSaysWhy(data) {
            var given = { addMethod: "drag", type: "Joint", subtype: "KPL-WJ50-60", name: "Silent" }
            for (var k in data.fields)
                given[k] = data.fields[k]
            W.place(page, findChild(page, "item_SaveLoad"), ModelFields.completeRow("Joint", given), "originnode")
            var m = null
            tryVerify(function () { m = control.menuAt(page.listModel_3dmodel.count - 1); return m !== null }, 3000)
            m.silenceMs = 1500
            var toast = findChild(page, "dialog_warning")
            compare(m.connectDevice(), 0, "the adapter opens")
            tryVerify(function () { return toast.visible && String(toast.handTxt).indexOf(data.says) >= 0 }, 5000,
                      "the toast: " + toast.handTxt)
            verify(String(toast.handTxt).indexOf("Silent") >= 0, "names the joint")
            m.disConnDevice()
        }

        function test_anAnsweringJointSaysNothing() {
            var j = placeJoint()
            j.menu.silenceMs = 1500
            j.menu.disConnDevice()
            compare(j.menu.connectDevice(), 0)
            var toast = findChild(page, "dialog_warning")
            wait(2500)
            verify(!toast.visible || String(toast.handTxt).indexOf("Joint15") < 0, "no word about an answering joint")
        }
    }
}
