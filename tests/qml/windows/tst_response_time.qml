import QtQuick
import QtTest
import MotorTypeHelper 1.0
import "WindowTestSupport.js" as Support

// The response-time window: the run command and sampled parameter per mode, the band and the
// stall rule, reciprocating series, its own result rows, and the result panel.
Item {
    id: mainWindow
    width: 1280
    height: 720

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    readonly property string url: "qrc:/qml/UserDef/Pannel/WinResponseTimeAnalysis.qml"
    FakeFacade { id: fake }
    FakeFacade { id: fake2 }

    TestCase {
        id: testCase
        name: "ResponseTime"
        when: windowShown && config.status === Loader.Ready

        property var win: null
        property var win2: null
        property int simId: -1

        function open(facade, ctrlId, props) {
            var p = { dialogCtrlId: ctrlId, dialogCtrlName: "J" + ctrlId }
            for (var k in props)
                p[k] = props[k]
            var w = Support.make(testCase, mainWindow.url, p, facade, null)
            w.opened()
            return w
        }
        function item(w, name) { return Support.findByName(testCase, w.contentItem, name) }
        function setup(period) {
            fake.clear()
            fake.results = {}
            win = open(fake, 3, { obj3D: { objName: "joint_3" } })
            item(win, "spinbox_time").value = period === undefined ? 5 : period
            return win
        }
        // The joint follows its last run command at once.
        function followTarget(facade) {
            return function () {
                var runs = facade.named("setRunMode")
                return runs.length > 0 ? runs[runs.length - 1][3] : 0
            }
        }
        function idle(w) {
            return !w.isMoveBack && item(w, "text_duration").duration > 0
        }
        function cleanup() {
            for (var w of [win, win2])
                if (w)
                    w.destroy()
            win = null
            win2 = null
            wait(0)
        }

        // Each entry: the run command with the entry's own field, then the entry's feedback
        // asked and read; a target the joint is already at ends the run at the first sample.
        function test_modeCallTable_data() {
            var P = MotorTypeHelper
            return [
                { tag: "current", index: 0, field: "spinBox_current", value: 300, mode: P.MODE_CURRENT, type: P.GET_I_Q },
                { tag: "speed", index: 1, field: "spinBox_speed", value: -500, mode: P.MODE_SPEED, type: P.GET_SPEED },
                { tag: "position", index: 2, field: "spinBox_position", value: 100000, mode: P.MODE_POSITION, type: P.GET_CURRENT_POSITION },
                { tag: "output position", index: 3, field: "spinBox_position_out", value: 2000, mode: P.MODE_POSITION_OUT, type: P.GET_CURRENT_POSITION_OUT },
                { tag: "torque", index: 4, field: "spinBox_torque", value: 40, mode: P.MODE_TORQUE, type: P.GET_TORQUE }
            ]
        }
        function test_modeCallTable(data) {
            setup()
            item(win, "comboBox_runMode_can").currentIndex = data.index
            item(win, data.field).value = data.value
            fake.clear()
            fake.results = { getLocalPara: data.value }
            mouseClick(item(win, "button_run"))
            compare(fake.named("setRunMode")[0], ["setRunMode", 3, data.mode, data.value])
            tryVerify(function () { return item(win, "text_duration").duration > 0 }, 2000)
            compare(fake.named("getParameter")[0], ["getParameter", 3, [data.type]])
            compare(fake.named("getLocalPara")[0], ["getLocalPara", 3, data.type])
            compare(item(win, "text_duration").tarValue, data.value)
            compare(item(win, "text_duration").lastValue, data.value)
            compare(FileOper.csvRowCount(win.rowTable), 2, "the sample's row and the closing row")
            compare(fake.named("executeCommandList").length, 0, "no limit while 最大速度 stays 0")
        }

        // (samples, target, tolerance) -> whether the clock stops, on which sample.
        function test_bandRule_data() {
            return [
                { tag: "lower bound inclusive", samples: [970], tol: 30, stopsAt: 1 },
                { tag: "upper bound inclusive", samples: [1030], tol: 30, stopsAt: 1 },
                { tag: "just below", samples: [969, 1000], tol: 30, stopsAt: 2 },
                { tag: "just above", samples: [1031, 1000], tol: 30, stopsAt: 2 },
                { tag: "tolerance 0 needs the target", samples: [999, 1001, 1000], tol: 0, stopsAt: 3 }
            ]
        }
        function test_bandRule(data) {
            setup()
            item(win, "comboBox_runMode_can").currentIndex = 0
            item(win, "spinBox_current").value = 1000
            item(win, "spinbox_range").value = data.tol
            var n = 0
            fake.results = { getLocalPara: function () { return data.samples[Math.min(n++, data.samples.length - 1)] } }
            mouseClick(item(win, "button_run"))
            tryVerify(function () { return item(win, "text_duration").duration > 0 }, 2000)
            compare(fake.named("getLocalPara").length, data.stopsAt)
            compare(FileOper.csvRowCount(win.rowTable), data.stopsAt + 1)
        }

        // Stale samples far from the target re-send the command with the same target, and the
        // time still counts from the first command.
        function test_stallResendKeepsTheStartTime() {
            setup(10)
            item(win, "comboBox_runMode_can").currentIndex = 0
            item(win, "spinBox_current").value = 1000
            win.lastNum = 0
            var n = 0
            fake.results = { getLocalPara: function () { return n++ < 6 ? 2 : 1000 } }
            var started = Date.now()
            mouseClick(item(win, "button_run"))
            tryVerify(function () { return item(win, "text_duration").duration > 0 }, 3000)
            var elapsed = Date.now() - started
            var runs = fake.named("setRunMode")
            verify(runs.length >= 5, "re-sent on stalls: " + runs.length)
            for (var r of runs)
                compare(r, ["setRunMode", 3, MotorTypeHelper.MODE_CURRENT, 1000])
            // six stale samples of 10 ms before the good one
            verify(item(win, "text_duration").duration >= 55, "duration " + item(win, "text_duration").duration)
            verify(item(win, "text_duration").duration <= elapsed)
            compare(item(win, "text_duration").oriValue, 0)
        }

        // The cache holds the joint before the run until an answer comes after the command: that
        // value neither ends the run (it lies in the band from a run before) nor is it taken for
        // a stall (it lies far from the target and does not change). The first answer counts.
        function test_aValueFromBeforeTheRunNeitherEndsNorStallsIt_data() {
            return [
                { tag: "already in the band", cached: 1000, answered: 1000 },
                { tag: "far from the target, unchanged", cached: 0, answered: 1000 },
                { tag: "answered far and unchanged: a stall", cached: 0, answered: 0 }
            ]
        }
        function test_aValueFromBeforeTheRunNeitherEndsNorStallsIt(data) {
            setup(5)
            item(win, "comboBox_runMode_can").currentIndex = 0
            item(win, "spinBox_current").value = 1000
            item(win, "spinbox_range").value = 10
            win.lastNum = data.cached
            var answers = 7
            var value = data.cached
            fake.results = {
                getLocalPara: function () { return value },
                getLocalParaAnswers: function () { return answers }
            }
            mouseClick(item(win, "button_run"))
            tryVerify(function () { return FileOper.csvRowCount(win.rowTable) >= 5 }, 3000, "samples of the old value")
            compare(item(win, "text_duration").duration, 0, "the old value ends no run")
            compare(fake.named("setRunMode").length, 1, "the old value is no stall")
            value = data.answered
            answers = 8
            if (data.answered === 1000) {
                tryVerify(function () { return item(win, "text_duration").duration > 0 }, 2000, "the answer ends the run")
                compare(fake.named("setRunMode").length, 1)
            } else {
                tryVerify(function () { return fake.named("setRunMode").length >= 2 }, 2000,
                          "an answer that stays far from the target re-sends")
                compare(item(win, "text_duration").duration, 0)
            }
        }

        // "往复运动:" 0 to 3 -> the targets visited in order.
        function test_reciprocating_data() {
            return [
                { tag: "0", count: 0, targets: [] },
                { tag: "1", count: 1, targets: [500] },
                { tag: "2", count: 2, targets: [500, -500] },
                { tag: "3", count: 3, targets: [500, -500, 500] }
            ]
        }
        function test_reciprocating(data) {
            setup()
            item(win, "comboBox_runMode_can").currentIndex = 1
            item(win, "spinbox_tar1").value = 500
            item(win, "spinbox_tar2").value = -500
            item(win, "spinbox_stoptime1").value = 0
            item(win, "spinbox_stoptime2").value = 0
            item(win, "spinbox_repeat").value = data.count
            fake.clear()
            fake.results = { getLocalPara: followTarget(fake) }
            mouseClick(item(win, "button_satrt"))
            verify(win.isMoveBack || data.count === 0)
            tryVerify(function () { return !win.isMoveBack }, 3000)
            if (data.count > 0)
                tryVerify(function () { return item(win, "text_duration").duration > 0
                                               && item(win, "text_duration").tarValue === data.targets[data.targets.length - 1] }, 3000)
            wait(250)
            compare(fake.named("setRunMode").map(function (c) { return c[3] }), data.targets)
            compare(item(win, "spinbox_repeat").cnt, data.count)
        }

        // Position legs of a series send their own limits before every command; the speed entry
        // sends ±9999 each time it is chosen.
        function test_limitLines() {
            setup()
            item(win, "comboBox_runMode_can").currentIndex = 1
            compare(fake.named("executeCommandList").map(function (c) { return [c[1], c[2]] }),
                    [["SET SPEEDPARA: OBJECT=\"joint_3\", PARATYPE=\"MAX_SPEED\", MaxSpeed=9999;", 1],
                     ["SET SPEEDPARA: OBJECT=\"joint_3\", PARATYPE=\"MIN_SPEED\", MinSpeed=-9999;", 1]])
            item(win, "comboBox_runMode_can").currentIndex = 2
            item(win, "spinbox_maxspeed_tar1").value = 1500
            item(win, "spinbox_maxspeed_tar2").value = 0
            item(win, "spinbox_tar1").value = 1000
            item(win, "spinbox_tar2").value = 0
            item(win, "spinbox_stoptime1").value = 0
            item(win, "spinbox_stoptime2").value = 0
            item(win, "spinbox_repeat").value = 2
            fake.clear()
            fake.results = { getLocalPara: followTarget(fake) }
            mouseClick(item(win, "button_satrt"))
            tryVerify(function () { return fake.named("setRunMode").length === 2 && item(win, "text_duration").duration > 0 }, 3000)
            compare(fake.named("executeCommandList").map(function (c) { return c[1] }),
                    ["SET SPEEDPARA: OBJECT=\"joint_3\", PARATYPE=\"MAX_SPEED\", MaxSpeed=1500;",
                     "SET SPEEDPARA: OBJECT=\"joint_3\", PARATYPE=\"MIN_SPEED\", MinSpeed=-1500;",
                     "SET SPEEDPARA: OBJECT=\"joint_3\", PARATYPE=\"MAX_SPEED\", MaxSpeed=0;",
                     "SET SPEEDPARA: OBJECT=\"joint_3\", PARATYPE=\"MIN_SPEED\", MinSpeed=0;"])
        }

        // A joint name holding MML syntax never becomes a line; the run command still goes by id.
        function test_nameWithSyntaxSendsNoLine() {
            fake.clear()
            fake.results = {}
            win = open(fake, 3, { obj3D: { objName: "J3\", PARATYPE=\"STORE_FLASH" } })
            item(win, "comboBox_runMode_can").currentIndex = 1
            compare(fake.named("executeCommandList").length, 0)
        }

        // "停止电机" in speed mode times the run-out to 0; in other entries it only stops.
        function test_stopMotor_data() {
            return [
                { tag: "speed", index: 1, measures: true },
                { tag: "current", index: 0, measures: false }
            ]
        }
        function test_stopMotor(data) {
            setup()
            item(win, "comboBox_runMode_can").currentIndex = data.index
            item(win, "text_duration").lastValue = 700
            fake.clear()
            var n = 0
            fake.results = { getLocalPara: function () { return n++ < 2 ? 400 : 10 } }
            mouseClick(item(win, "button_stop"))
            compare(fake.named("setRunMode")[0], ["setRunMode", 3, MotorTypeHelper.MODE_STOP, 0])
            if (data.measures) {
                compare(item(win, "text_duration").oriValue, 700)
                compare(item(win, "text_duration").tarValue, 0)
                tryVerify(function () { return item(win, "text_duration").duration > 0 }, 2000)
                compare(item(win, "text_duration").lastValue, 10)
            } else {
                wait(100)
                compare(fake.named("getLocalPara").length, 0)
            }
            verify(win.isStoped === !data.measures)
        }

        // Two windows measuring at once: each exports and clears only its own rows; the save
        // dialog's URL becomes an absolute local path.
        function test_aFailedExportSaysWhy() {
            setup()
            function prompt() {
                var found = findChild(win, "dialogPrompt")
                return found && found.visible ? String(found.text) : ""
            }
            verify(!win.exportTo("file://" + testDataDir + "/rt_none.csv"), "nothing collected")
            tryVerify(function () { return prompt() === "没有可导出的数据" }, 2000, prompt())
            findChild(win, "dialogPrompt").destroy()
            tryVerify(function () { return findChild(win, "dialogPrompt") === null })
            FileOper.addDataToCSV(0, 1000, 1000, 5, win.rowTable)
            var path = testDataDir + "/no/such/folder/rt.csv"
            verify(!win.exportTo("file://" + path))
            tryVerify(function () { return prompt().indexOf("导出失败") === 0 }, 2000, prompt())
            verify(prompt().indexOf(path) > 0, "names the file")
            verify(win.exportTo("file://" + testDataDir + "/rt_ok.csv"))
        }

        // The save dialog opens in the data folder beside the program with "data.csv" proposed:
        // its URLs are local file URLs of that folder, on every platform.
        function test_saveDialogStartsInTheDataFolder() {
            setup()
            var dialog = null
            for (var i = 0; i < win.data.length; ++i) {
                if (win.data[i].objectName === "saveFileDialog")
                    dialog = win.data[i]
            }
            verify(dialog !== null)
            compare(FileOper.toLocalFilePath(String(dialog.folder)), FileOper.getAppDirPath() + "/data")
            compare(FileOper.toLocalFilePath(String(dialog.currentFile)), FileOper.getAppDirPath() + "/data/data.csv")
            compare(String(dialog.folder), String(FileOper.toLocalFileUrl(FileOper.getAppDirPath() + "/data")))
        }

        function test_rowsStayWithTheirWindow() {
            setup()
            fake2.clear()
            fake2.results = { getLocalPara: 77 }
            win2 = open(fake2, 4, {})
            item(win2, "spinbox_time").value = 5
            item(win2, "comboBox_runMode_can").currentIndex = 0
            item(win2, "spinBox_current").value = 77
            fake.results = { getLocalPara: 1000 }
            item(win, "comboBox_runMode_can").currentIndex = 0
            item(win, "spinBox_current").value = 1000
            mouseClick(item(win, "button_run"))
            mouseClick(item(win2, "button_run"))
            tryVerify(function () { return idle(win) && idle(win2) }, 2000)
            var path = testDataDir + "/rt_a.csv"
            win.exportTo("file://" + path)
            var lines = WindowHost.readFile(path).split("\n")
            compare(lines[0], "起始值,目标值,实际值,响应时间")
            compare(lines.length, 4, "header, two rows and the final line end")
            verify(lines[1].indexOf("0,1000,1000,") === 0, lines[1])
            mouseClick(item(win, "btn_clear"))
            compare(FileOper.csvRowCount(win.rowTable), 0)
            compare(FileOper.csvRowCount(win2.rowTable), 2)
            compare(item(win, "text_duration").tarValue, 1000, "clearing keeps the displays")
            var table = win2.rowTable
            win2.destroy()
            win2 = null
            wait(0)
            compare(FileOper.csvRowCount(table), 0, "a closed window's rows go with it")
        }

        // The CANopen column is never shown; each of its entries sends servo on, then its mode.
        function test_canOpenColumn_data() {
            var P = MotorTypeHelper
            return [
                { tag: "profile torque", name: "canopen_torque", first: true, call: ["setRunMode", 3, P.MODE_PROFILE_TORQUE, 120] },
                { tag: "profile speed", name: "canopen_speed", first: true, call: ["setRunMode", 3, P.MODE_PROFILE_SPEED, 120] },
                // The two-row frames hand on the typed text; the facade's road checks it.
                { tag: "profile position", name: "canopen_profile_position", first: true, call: ["setRunMode", 3, P.MODE_PROFILE_POSITION, "120", 100000, 0] },
                { tag: "cyclic position", name: "canopen_cyclic_position", first: false, call: ["setRunMode", 3, P.MODE_CYCLIC_SYNCHRONOUS_POSITION, 0, "120", 0] }
            ]
        }
        function test_canOpenColumn(data) {
            setup()
            verify(!item(win, "canOpenColumn").visible)
            fake.clear()
            var field = item(win, data.name)
            if (data.first)
                field.enterPressed(120)
            else
                field.enterPressed1(120)
            compare(fake.calls, [["sendControlCommand", 3, MotorTypeHelper.SERVO_POSER_ON], data.call])
        }

        function test_otherCanTypesShowOnlyTheStop() {
            fake.clear()
            win = open(fake, 3, { dialogCanType: 2 })
            verify(!item(win, "runColumn").visible)
            verify(item(win, "button_stop").visible)
            compare(win.title, "响应测试 J3")
        }

        // A speed step on a simulated joint through the real facade: the measured time is the
        // model's own settling time to within one sample period (plus the bus's answer), and the
        // export goes to an absolute path. The figures per period are printed for the record.
        function test_simulatedStepWithinOneSamplePeriod_data() {
            // P=0 reads at every pass of the event loop.
            return [{ tag: "P=20", period: 20 }, { tag: "P=5", period: 5 }, { tag: "P=0", period: 0 }]
        }
        function test_simulatedStepWithinOneSamplePeriod(data) {
            if (simId < 0)
                simId = Support.connectJoint(testCase, 4, 0, "RJ4")
            var id = simId
            win = WindowHost.create(mainWindow.url, testCase, {}, { dialogCtrlId: id, dialogCtrlName: "RJ4" })
            win.opened()
            item(win, "comboBox_runMode_can").currentIndex = 1
            item(win, "spinbox_time").value = data.period
            item(win, "spinbox_range").value = 5
            item(win, "spinBox_speed").value = 200
            tryVerify(function () { return Math.abs(SimJoints.speed(4)) < 1 }, 3000, "at rest")
            var reference = SimJoints.speedSettleMs(4, 200, 5)
            verify(reference > 0)
            var cpu0 = WindowHost.cpuMs()
            var wall0 = Date.now()
            mouseClick(item(win, "button_run"))
            tryVerify(function () { return item(win, "text_duration").duration > 0 }, 3000)
            var wall = Date.now() - wall0
            var cpu = WindowHost.cpuMs() - cpu0
            CompositeSys.setRunMode(id, MotorTypeHelper.MODE_STOP, 0)
            var measured = item(win, "text_duration").duration
            var rows = FileOper.csvRowCount(win.rowTable)
            var path = testDataDir + "/rt_sim_" + data.period + ".csv"
            win.exportTo("file://" + path)
            var lines = WindowHost.readFile(path).split("\n")
            compare(lines.length, rows + 2, "header, rows, final line end")
            verify(lines[rows].indexOf("0,200,") === 0, lines[rows])
            // the sample rows' times: the in-band one and the one before it
            var times = lines.slice(1, rows).map(function (l) { return Number(l.split(",")[3]) })
            var inBand = times[times.length - 1]
            var before = times.length > 1 ? times[times.length - 2] : 0
            var gaps = []
            for (var i = 1; i < times.length; ++i)
                gaps.push(times[i] - times[i - 1])
            gaps.sort(function (x, y) { return x - y })
            var gap = gaps.length > 0 ? gaps[Math.floor(gaps.length / 2)] : inBand
            console.log("response time P=" + data.period + " ms: measured " + measured + " ms, model " + reference.toFixed(1)
                        + " ms, " + times.length + " samples, median gap " + gap + " ms, CPU "
                        + Math.round(100 * cpu / Math.max(1, wall)) + " % of one core")
            compare(measured, Number(lines[rows].split(",")[3]))
            verify(measured >= inBand && measured - inBand <= 5, measured + " vs sample at " + inBand)
            // The band is not seen before the joint is in it, and the sample before read a value
            // taken at most one period, the 4 ms to the read and the command's and answer's way
            // over the bus and the module's tick (up to 50 ms on a loaded machine) earlier.
            verify(inBand >= reference - 2, inBand + " vs " + reference)
            verify(before - (data.period + 4 + 50) <= reference, "sample before at " + before + " vs " + reference)
            tryVerify(function () { return Math.abs(SimJoints.speed(4)) < 1 }, 3000, "stopped")
        }
    }
}
