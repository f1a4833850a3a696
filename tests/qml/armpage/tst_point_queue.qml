import QtQuick
import QtTest

// The point-queue dialog against the real RobotArm and a simulated arm on 127.0.0.37 at the run's
// arm port: what a play puts on the wire (read back from the arm's decoded log), ids, gripper
// codes, counts, editing, refusals, deleting and clearing. A fresh dialog per test; one link for the file.
Item {
    id: root
    width: 1280
    height: 720

    Component { id: hostComponent; QueueHost {} }

    SignalSpy { id: linkState; signalName: "sigTcpState" }

    TestCase {
        id: testCase
        name: "PointQueue"
        when: windowShown

        readonly property string address: "127.0.0.37"
        // The two initial joint rows in milliradians, as the arm must receive them.
        readonly property var row0: [175, 920, 1618, 863, 0, 0]
        readonly property var row1: [0, -70, -1745, -140, -593, 87]
        property var host: null
        property var dlg: null

        function initTestCase() {
            verify(ArmBench.listen(address, 0), "the simulated arm listens on " + address + ":" + RobotArm.armPort())
            linkState.target = RobotArm
            RobotArm.connectArm(address)
            tryVerify(function () { return linkState.count > 0 && linkState.signalArguments[0][0] === 0 }, 5000)
        }
        function cleanupTestCase() {
            RobotArm.disconnectArm()
            ArmBench.close()
        }
        function init() {
            host = hostComponent.createObject(root)
            dlg = host.queue
            dlg.visible = true
            waitForRendering(host)
            ArmBench.clearPlanMoves()
        }
        function cleanup() {
            host.destroy()
            host = null
            wait(0)
        }

        // Clicks closer than a double click on another button are taken as one double click.
        function click(item) {
            mouseClick(item)
            wait(Qt.styleHints.mouseDoubleClickInterval + 10)
        }
        function table(joint) { return findChild(dlg, joint ? "tableView" : "tableView_p") }
        // The table lays new rows out at its next polish.
        function cell(joint, row, column) {
            var t = table(joint)
            tryVerify(function () { return t.rows === t.model.rowCount })
            waitForItemPolished(t)
            return t.itemAtCell(Qt.point(column, row))
        }
        function cellText(joint, row, column) { return findChild(cell(joint, row, column), "cellText").text }
        function showQueue(joint) { click(findChild(dlg, joint ? "j_btn" : "pos_btn")) }
        function playButton(joint) { return findChild(dlg, joint ? "btn_play" : "btn_play_p") }
        function countField(joint) { return findChild(dlg, joint ? "loop_t" : "looptxt_p") }
        // The plan moves that reached the arm, once `n` have arrived.
        function arrived(n) {
            tryVerify(function () { return ArmBench.planMoveCount() >= n }, 10000, n + " plan moves")
            return ArmBench.planMoves()
        }
        // Nothing from the last play: a one-point play behind it is the first thing to arrive.
        function nothingArrived() {
            ArmBench.clearPlanMoves()
            RobotArm.planmoveJoint(7, [1, 1, 1, 1, 1, 1], 1, 0, 1)
            var moves = arrived(1)
            compare(moves.length, 1)
            compare(moves[0].loop, 7, "the sentinel, not a queued point, came first")
        }

        function test_freshDialog() {
            compare(dlg.jointState, true)
            verify(findChild(dlg.contentItem, "j_btn").selected)
            var titles = []
            for (var i = 0; i < 10; ++i)
                titles.push(findChild(dlg.contentItem, "title_" + i).text)
            compare(titles, ["角度", "关节1", "关节2", "关节3", "关节4", "关节5", "关节6", "速度(°/s)", "延迟(ms)", "  "])
            compare(countField(true).text, "1")
            compare(table(true).model.rowCount, 2)
            compare(cellText(true, 0, 0), "角度0")
            compare(cellText(true, 0, 2), "52.7", "a fraction survives a whole first row")
            compare(cellText(true, 1, 3), "-100")
            compare(table(false).model.rowCount, 0)
            showQueue(false)
            compare(findChild(dlg.contentItem, "title_0").text, "位置")
            compare(findChild(dlg.contentItem, "title_6").text, "RZ")
        }

        function test_ids() {
            compare(dlg.generateUniqueId(), 2)
            compare(dlg.generateUniqueId_p(), 1, "an empty queue starts at 1")
            click(findChild(dlg.contentItem, "btn_add"))
            click(findChild(dlg.contentItem, "btn_add"))
            compare(cellText(true, 3, 0), "角度3")
            j_remove(3)
            compare(dlg.generateUniqueId(), 3, "the highest id is given again")
            j_remove(0)
            compare(dlg.generateUniqueId(), 3, "a lower one is not")
        }
        function j_remove(row) {
            click(cell(true, row, 1))
            compare(table(true).currentRow, row)
            click(findChild(dlg.contentItem, "del_btn"))
        }

        function test_pointFromThePageWhileHidden() {
            dlg.visible = false
            dlg.val_j2 = 52.70
            dlg.val_j6 = -3
            dlg.val_p1 = 120.5
            host.pageSignals.addPointsig("ignored")
            compare(table(true).model.rowCount, 3)
            compare(table(false).model.rowCount, 1)
            var j = table(true).model.getRow(2)
            compare(j.id, 2)
            compare([j.j1, j.j2, j.j6, j.speed, j.delay, j.jaw], [0, 52.7, -3, 4000, 4, false])
            var p = table(false).model.getRow(0)
            compare(p.id, 1)
            compare(p.p1, 120.5)
            dlg.visible = true
            compare(findChild(dlg.contentItem, "j2_txt").text, "52.7", "shortest form")
        }

        function test_playSendsTheQueueInArmUnits_data() {
            return [
                { tag: "joint x1", joint: true, count: 1, loops: [1, 1] },
                { tag: "joint x3", joint: true, count: 3, loops: [3, 3, 3, 3, 3, 3] },
                { tag: "joint x255", joint: true, count: 255, calls: 510 },
                { tag: "position x3", joint: false, count: 3, loops: [3, 3] },
                { tag: "position x255", joint: false, count: 255, loops: [255, 255] },
            ]
        }
        function test_playSendsTheQueueInArmUnits(data) {
            if (!data.joint) {
                dlg.val_p1 = 100.25
                dlg.val_p2 = -40
                dlg.val_p3 = 3276.7
                dlg.val_p4 = 90
                dlg.val_p6 = -0.05
                host.pageSignals.addPointsig("")
                dlg.val_p1 = 1
                host.pageSignals.addPointsig("")
                showQueue(false)
                dlg.looptime_p = data.count
            } else {
                dlg.looptime = data.count
            }
            click(playButton(data.joint))
            var calls = data.calls || data.loops.length
            var moves = arrived(calls)
            compare(moves.length, calls)
            for (var i = 0; i < calls; ++i) {
                compare(moves[i].joint, data.joint)
                compare(moves[i].loop, data.count)
                compare(moves[i].speed, 4000)
                compare(moves[i].jaw, 0, "no gripper set")
            }
            if (data.joint) {
                for (i = 0; i < calls; ++i) {
                    compare(moves[i].counts, i % 2 === 0 ? row0 : row1, "call " + i)
                    compare(moves[i].pause, 2)
                }
            } else {
                compare(moves[0].counts, [1003, -400, 32767, 1571, 0, -1], "tenths of a mm, mrad")
                compare(moves[1].counts[0], 10)
                compare(moves[0].pause, 4)
            }
        }

        function test_countZeroPlaysNothing_data() {
            return [{ tag: "joint", joint: true }, { tag: "position", joint: false }]
        }
        function test_countZeroPlaysNothing(data) {
            if (!data.joint) {
                host.pageSignals.addPointsig("")
                showQueue(false)
            }
            click(findChild(dlg, data.joint ? "btn_playbinus" : "btn_playbinus_p"))
            click(findChild(dlg, data.joint ? "btn_playbinus" : "btn_playbinus_p"))
            compare(data.joint ? dlg.looptime : dlg.looptime_p, 0, "the count stops at 0")
            click(playButton(data.joint))
            nothingArrived()
        }

        function test_emptyQueuePlaysNothing() {
            showQueue(false)
            click(playButton(false))
            compare(dlg.refusal, "")
            nothingArrived()
        }

        function test_gripperCodes() {
            host.pageSignals.addJawsig(false)
            compare(dlg.handVisible, true)
            compare(findChild(dlg.contentItem, "title_9").text, "夹爪")
            compare(findChild(findChild(dlg.contentItem, "jaw_txt_j"), "badgeText").text, "合")
            click(findChild(dlg.contentItem, "btn_add")) // a closed-gripper point behind the two open ones
            click(playButton(true))
            var moves = arrived(3)
            compare([moves[0].jaw, moves[1].jaw, moves[2].jaw], [1, 1, 2])
        }

        function test_countField_data() {
            return [
                { tag: "fraction", typed: "2.6", count: 3, shown: "3" },
                // The field shows the count that will play.
                { tag: "letters", typed: "abc", count: 1, shown: "1" },
                { tag: "empty", typed: "", count: 1, shown: "" }, // still typing
                { tag: "beyond a byte", typed: "300", count: 255, shown: "255" },
                { tag: "negative", typed: "-1", count: 0, shown: "0" },
                { tag: "whole", typed: "255", count: 255, shown: "255" },
            ]
        }
        function test_countField(data) {
            var field = countField(true)
            mouseDoubleClickSequence(field)
            field.selectAll()
            if (data.typed === "")
                keyClick(Qt.Key_Delete)
            for (var i = 0; i < data.typed.length; ++i)
                keyClick(data.typed.charCodeAt(i) === 46 ? Qt.Key_Period : data.typed[i])
            compare(dlg.looptime, data.count)
            compare(field.text, data.shown)
            keyClick(Qt.Key_Return)
            compare(field.text, String(dlg.looptime), "once the typing ends the field shows the count")
            click(findChild(dlg.contentItem, "btn_playadd"))
            compare(dlg.looptime, Math.min(255, data.count + 1), "plus stops at 255")
        }

        function openEditor(row, column) {
            mouseDoubleClickSequence(cell(true, row, column))
            var editor = findChild(table(true), "editor")
            tryVerify(function () { return editor.visible && editor.activeFocus })
            return editor
        }
        function typeText(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i] === "." ? Qt.Key_Period : text[i] === "-" ? Qt.Key_Minus : text[i])
        }

        function test_editCommitsOnEnterOnly_data() {
            return [
                { tag: "enter", end: Qt.Key_Return, shown: "45", j3: 785 },
                { tag: "escape", end: Qt.Key_Escape, shown: "92.7", j3: 1618 },
                { tag: "tap elsewhere", end: -1, shown: "92.7", j3: 1618 },
            ]
        }
        function test_editCommitsOnEnterOnly(data) {
            var editor = openEditor(0, 3)
            compare(editor.text, "92.7")
            typeText("45")
            if (data.end < 0)
                click(findChild(dlg.contentItem, "speed_txt")) // a tap that takes the focus elsewhere
            else
                keyClick(data.end)
            verify(!editor.visible)
            compare(cellText(true, 0, 3), data.shown)
            verify(dlg.visible, "Escape ends the edit, not the dialog")
            click(playButton(true))
            compare(arrived(2)[0].counts[2], data.j3)
        }

        function test_enterOnTheCurrentCellOpensTheEditor() {
            click(cell(true, 1, 8))
            compare(table(true).currentRow, 1)
            keyClick(Qt.Key_Return)
            var editor = findChild(table(true), "editor")
            verify(editor.visible)
            typeText("25")
            keyClick(Qt.Key_Enter)
            compare(table(true).model.getRow(1).delay, 25)
            mouseDoubleClickSequence(cell(true, 1, 0))
            verify(!editor.visible, "the id cell is not edited")
            mouseDoubleClickSequence(cell(true, 1, 9))
            verify(!editor.visible, "nor the gripper cell")
        }

        function test_playRefusesAQueueItCannotSend_data() {
            return [
                { tag: "letters", row: 1, column: 2, typed: "abc", why: "角度1 的 关节2 不是数字，未播放" },
                { tag: "empty", row: 0, column: 6, typed: "", why: "角度0 的 关节6 不是数字，未播放" },
                { tag: "delay beyond a byte", row: 1, column: 8, typed: "300", why: "角度1 的 延迟(ms) 超出 0 到 255，未播放" },
                { tag: "speed beyond 16 bits", row: 0, column: 7, typed: "40000", why: "角度0 的 速度(°/s) 超出 -32768 到 32767，未播放" },
                // A value the row's good neighbours would have let through one by one.
                { tag: "joint angle of 2000 degrees", row: 1, column: 3, typed: "2000", why: "角度1 的 关节3 超出 -1877.4 到 1877.4，未播放" },
                { tag: "joint angle of -1900 degrees", row: 0, column: 6, typed: "-1900", why: "角度0 的 关节6 超出 -1877.4 到 1877.4，未播放" },
            ]
        }
        function test_playRefusesAQueueItCannotSend(data) {
            var editor = openEditor(data.row, data.column)
            editor.selectAll()
            keyClick(Qt.Key_Delete)
            typeText(data.typed)
            keyClick(Qt.Key_Return)
            compare(cellText(true, data.row, data.column), data.typed)
            dlg.looptime = 3
            click(playButton(true))
            compare(dlg.refusal, data.why)
            nothingArrived()
        }

        function test_oversizePlayIsRefused() {
            // 103 rows x 255 = 26265 commands fit; 206 rows x 255 = 52530 do not (52428 do).
            for (var i = 0; i < 204; ++i)
                dlg.appendCurrent(dlg.generateUniqueId(), true)
            compare(table(true).model.rowCount, 206)
            dlg.looptime = 255
            click(playButton(true))
            compare(dlg.refusal, "52530 条指令超出发送缓冲区的余量（还可排 52428 条），未播放")
            nothingArrived()
        }

        // Two large plays in one go: the second is refused whole and says so, the first arrives
        // whole. Counting only its own commands, the second used to fill what the first left of
        // the buffer and lose the rest without a word.
        function test_twoLargePlaysInARowLoseNothing() {
            for (var i = 0; i < 204; ++i)
                dlg.appendCurrent(dlg.generateUniqueId(), true)
            dlg.looptime = 247 // 206 x 247 = 50882 commands, which fit once
            dlg.play_j()
            dlg.play_j()
            verify(dlg.refusal !== "", "the second play says why it sent nothing")
            arrived(50882)
            wait(300)
            compare(ArmBench.planMoveCount(), 50882, "the first play whole, nothing of the second")
        }

        function test_deleteTheCurrentRowOfTheShownQueue() {
            host.pageSignals.addPointsig("")
            click(findChild(dlg.contentItem, "del_btn"))
            compare(table(true).model.rowCount, 3, "no current row: nothing goes")
            click(cell(true, 1, 4))
            verify(cell(true, 1, 4).current)
            verify(Qt.colorEqual(cell(true, 1, 4).color, host.theme.armDemoSelectColor))
            verify(Qt.colorEqual(cell(true, 1, 9).color, "transparent"), "the gripper cell shows no mark")
            click(findChild(dlg.contentItem, "del_btn"))
            compare(table(true).model.rowCount, 2)
            compare(table(true).model.getRow(1).id, 2)
            compare(table(false).model.rowCount, 1, "the position queue stays")
        }

        function test_clearAsksFirst_data() {
            return [
                { tag: "cancel", button: "btn_cancel", left: 1 },
                { tag: "confirm", button: "btn_ok", left: 0 },
            ]
        }
        function test_clearAsksFirst(data) {
            host.pageSignals.addPointsig("")
            showQueue(false)
            click(findChild(dlg.contentItem, "clear_btn"))
            var ask = findChild(dlg, "pageclear")
            tryVerify(function () { return ask.opened })
            compare(findChild(ask, "question").text, "确定全部删除 位置的所有队列 吗\n删除后无法找回！")
            click(findChild(ask, data.button))
            verify(!ask.visible)
            compare(table(false).model.rowCount, data.left)
            compare(table(true).model.rowCount, 3, "the joint queue stays")
        }

        function test_reopeningCentresOnTheWindow() {
            var header = dlg.header
            mousePress(header, 100, 20)
            mouseMove(header, 160, 50)
            mouseRelease(header, 160, 50)
            verify(dlg.x !== Math.round((host.width - dlg.width) / 2))
            dlg.close()
            tryVerify(function () { return !dlg.visible })
            dlg.visible = true
            compare(dlg.x, Math.round((host.width - dlg.width) / 2))
            compare(dlg.y, Math.round((host.height - dlg.height) / 2))
        }
    }
}
