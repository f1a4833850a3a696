import QtQuick
import QtTest
import TreeModel 1.0

// Search, connect, move, as a user builds a workspace: the joints placed by the one-click search
// and by the search tree carry the ratio 101 and the names the windows give them, connect through
// their own menus and reach -20° when the motion window commands it; the bench's joints count
// their output, 262144 a turn, so -20° is count -14563 on every kind. A joint whose ratio is
// needed and unknown refuses the move and says why.
ControlToolsHost {
    id: host

    SignalSpy { id: refusalSpy; target: CompositeSys; signalName: "needUserAction" }
    // A played list tells its refused lines once, when it ends.
    SignalSpy { id: notRunSpy; target: CompositeSys; signalName: "sigCmdLinesNotRun" }

    TestCase {
        name: "SearchConnectMove"
        when: windowShown

        readonly property int minus20: -14563 // trunc(-20 * 262144 / 360)
        property var list: host.page.listModel_3dmodel
        property var control: findChild(host.page, "controlView")
        property var motion: control.dialogMotion

        function indexOf(name) {
            for (var i = 0; i < list.count; ++i) {
                if (list.get(i).name === name)
                    return i
            }
            return -1
        }
        function names() {
            var out = []
            for (var i = 0; i < list.count; ++i)
                out.push(list.get(i).name)
            return out
        }
        function menuOf(name) {
            var i = indexOf(name)
            verify(i >= 0, name + " placed: " + names())
            var m = null
            tryVerify(function () { m = control.menuAt(i); return m !== null }, 5000, "the menu of " + name)
            return m
        }
        function connect(name) {
            var m = menuOf(name)
            m.connectDevice()
            verify(m.isConnected, name + " connected")
            tryVerify(function () { return m.linkState === true || m.linkState === 1 }, 10000, name + " answers")
            return m
        }
        // The motion window pointed at the joint, its control angle set as the user sets it.
        function commandAngle(m, degrees) {
            m.openMotionWindow()
            tryVerify(function () { return motion.visible }, 3000)
            tryVerify(function () { return m.jointRptData.ctrlEnable }, 5000, "motion data reported")
            motion.ctrlEnable = true
            findChild(motion.contentItem, "spin_control").userChgValue(degrees)
        }
        function waitPosition(read, what) {
            tryVerify(function () { return Math.abs(read() - minus20) <= 2 }, 15000, what + " at " + read())
        }
        function oneClickSearch() {
            var win = host.page.search
            win.opened()
            tryVerify(function () { return win.visible })
            mouseClick(findChild(win.contentItem, "btn_ok"))
            tryVerify(function () { return win.dState === 2 }, 60000)
            tryVerify(function () { return !CompositeSys.autoSearchBusy }, 60000)
            win.finishClose()
        }
        function treeSearch(canType, endId) {
            var win = host.page.treeSearch
            var model = findChild(win.contentItem, "tree").treeModel
            var child = function (parent, label) {
                for (var i = 0; i < model.rowCount(parent); ++i) {
                    var index = model.index(i, 0, parent)
                    if (model.data(index, TreeModel.DisplayRole) === label)
                        return index
                }
                return null
            }
            var can = child(child(model.index(-1, -1), "电机"), "CAN协议")
            model.setData(child(can, "结束ID"), String(endId), TreeModel.NodeValueRole)
            model.setData(child(can, "超时时间"), "100", TreeModel.NodeValueRole)
            model.setData(child(can, "通讯方式"), String(canType), TreeModel.NodeValueRole)
            win.opened()
            win.startSearch("conditional")
            tryVerify(function () { return win.dState === 2 }, 30000)
        }

        function init() {
            SearchBench.setMasters(2, 2)
            refusalSpy.clear()
        }
        function cleanup() {
            if (motion)
                motion.visible = false
            host.page.search.finishClose()
            host.page.treeSearch.finishClose()
            host.page.originPoint.itemClear()
        }

        function test_oneClickSearchConnectMove() {
            oneClickSearch()
            var got = names()
            compare(got.slice(0, 4), ["Joint0", "Joint1", "Joint0_2", "Joint1_2"],
                    "EtherCAT slaves are Joint + index; a second master kind's repeats get a suffix")
            for (var i = 0; i < list.count; ++i)
                compare(list.get(i).reduceRatio, 101, got[i] + " carries the ratio")

            // The PCIe card's slave 0 (the second master kind: Joint0_2).
            var card = connect("Joint0_2")
            compare([list.get(indexOf("Joint0_2")).devType, list.get(indexOf("Joint0_2")).slvId], [1, 0])
            commandAngle(card, -20)
            waitPosition(function () { return SearchBench.cardDrivePosition(0) }, "the card's drive")
            tryVerify(function () { return Math.abs(card.jointRptData.curAngle + 20) < 0.01 }, 5000,
                      "the menu holds the reported angle: " + card.jointRptData.curAngle)
            compare(refusalSpy.count, 0)

            // A module of the own protocol on ControlCAN adapter 1.
            var can = connect("Joint_dev1_cha0_id5")
            tryVerify(function () { return can.jointRptData.reduceRatio === 101 }, 5000, "the module's ratio")
            commandAngle(can, -20)
            waitPosition(function () { return SearchBench.modulePosition(0, 1, 0, 5) }, "module 5")
            compare(refusalSpy.count, 0)
        }

        function test_treeSearchConnectMove() {
            // The own protocol on ControlCAN adapter 0, and the EtherCAT slaves.
            treeSearch(0, 6)
            compare(host.page.treeSearch.search_canType, 0)
            compare(names().filter(function (n) { return n.indexOf("Joint_dev") !== 0 }).sort(),
                    ["Joint0", "Joint0_2", "Joint1", "Joint1_2"])
            for (var i = 0; i < list.count; ++i)
                compare(list.get(i).reduceRatio, 101, names()[i] + " carries the ratio")
            var can = connect("Joint_dev0_cha1_id3")
            commandAngle(can, -20)
            waitPosition(function () { return SearchBench.modulePosition(0, 0, 1, 3) }, "module 3 on channel 1")
            var card = connect("Joint1_2")
            commandAngle(card, -20)
            waitPosition(function () { return SearchBench.cardDrivePosition(1) }, "the card's drive 1")

            // CANopen ("Canopen4-DOVE" in the tree): the drive on channel 1.
            cleanup()
            treeSearch(2, 10)
            compare(host.page.treeSearch.search_canType, 2)
            var row = list.get(indexOf("Joint_dev0_cha1_id9"))
            verify(row, "the CANopen drive placed: " + names())
            compare([row.canType, row.reduceRatio, row.encoderNum], [2, 101, 2])
            var open = connect("Joint_dev0_cha1_id9")
            commandAngle(open, -20)
            waitPosition(function () { return SearchBench.canOpenPosition() }, "the CANopen drive")
            compare(refusalSpy.count, 0)
        }

        // The ratio taken away: a joint with an output encoder still moves (its counts do not use
        // it), a joint counted at the motor refuses, sends nothing, turns no model and says why.
        function test_aMoveThatNeedsTheMissingRatioIsRefused() {
            oneClickSearch()
            var card = connect("Joint0_2")
            compare(CompositeSys.modMotionPara(card.ctrlId, { REDUCE_RATIO: 0 }), 0)
            // As an action plays it.
            CompositeSys.executeCommandList('SET MOTIONPARA: OBJECT="Joint0_2", PARATYPE="ANGLE", Angle=-20;', 0, "play")
            waitPosition(function () { return SearchBench.cardDrivePosition(0) }, "the card's drive without a ratio")

            var can = connect("Joint_dev1_cha0_id5")
            tryVerify(function () { return can.jointRptData.ctrlEnable }, 5000)
            var before = SearchBench.modulePosition(0, 1, 0, 5)
            var model = host.page.originPoint.get3dModelObj(indexOf("Joint_dev1_cha0_id5"))
            var modelAngle = model.motorAngle
            compare(CompositeSys.modMotionPara(can.ctrlId, { REDUCE_RATIO: 0, ENCODER_NUM: 1 }), 0)
            refusalSpy.clear()
            notRunSpy.clear()
            CompositeSys.executeCommandList('SET MOTIONPARA: OBJECT="Joint_dev1_cha0_id5", PARATYPE="ANGLE", Angle=-20;',
                                            0, "play")
            tryCompare(notRunSpy, "count", 1, 5000)
            compare(notRunSpy.signalArguments[0][0], "play")
            var told = String(notRunSpy.signalArguments[0][1])
            verify(told.indexOf("减速比") >= 0, told)
            verify(told.indexOf("Joint_dev1_cha0_id5") >= 0, "names the joint")
            compare(CompositeSys.modMotionAngle(can.ctrlId, -20), -1)
            compare(refusalSpy.count, 1)
            wait(500)
            compare(model.motorAngle, modelAngle, "the model did not turn")
            verify(Math.abs(SearchBench.modulePosition(0, 1, 0, 5) - before) < 50, "the module did not move")
        }
    }
}
