import QtQuick
import QtTest
import MotorTypeHelper 1.0
import "ControlSupport.js" as S

// The joint menu against the facade and simulated modules: which entries a joint offers before and
// after a real connect (per adapter type), what each entry opens or sends, connect failures, the
// controller's life, motion reports and the recording's limit question.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: hostComponent; MenuHost {} }

    TestCase {
        id: testCase
        name: "JointMenu"
        when: windowShown

        property var host: null

        function init() {
            SimJoints.reset()
            host = createTemporaryObject(hostComponent, root)
        }
        function cleanup() {
            host.list.clear()
            wait(0)
        }
        function joint(given) {
            var g = { name: "Joint0", appId: 3, canType: 4, deviceIndex: 0, canIndex: 0, baudRate: 1000 }
            for (var k in given)
                g[k] = given[k]
            return host.add("Joint", g)
        }
        function connected(given) {
            var m = joint(given)
            compare(m.connectDevice(), 0, "the simulated module answers")
            verify(m.isConnected)
            return m
        }

        // The module's working offset becomes `value` and the facade has read it and the position
        // (a zero writes offset + position and saves, so the saved offset shows that it ran).
        function primeOffset(m, moduleId, value) {
            verify(SimJoints.writeParam(moduleId, MotorTypeHelper.GET_POSITION_OFFSET, value))
            CompositeSys.getParameter(m.ctrlId, [MotorTypeHelper.GET_POSITION_OFFSET, MotorTypeHelper.GET_CURRENT_POSITION])
            // Asked again until both answers are in: a read still pending from the connection's
            // cache fill would answer with the values from before.
            tryVerify(function () {
                CompositeSys.getParameter(m.ctrlId, [MotorTypeHelper.GET_POSITION_OFFSET, MotorTypeHelper.GET_CURRENT_POSITION])
                return CompositeSys.getLocalPara(m.ctrlId, MotorTypeHelper.GET_POSITION_OFFSET) === value
                                           && CompositeSys.getLocalPara(m.ctrlId, MotorTypeHelper.GET_CURRENT_POSITION)
                                              === SimJoints.param(moduleId, MotorTypeHelper.GET_CURRENT_POSITION) },
                      5000, "the facade has the module's offset and position")
        }

        readonly property var offline: ["itemCommuSettings", "itemConnect", "menuFirmware", "itemStLink",
                                        "itemFirmwareEncrypt"]
        readonly property var online: ["itemDisconnect", "itemWave", "itemMotorParameter", "itemWorkMode",
                                       "itemMotion", "menuDebug", "itemSetZero", "itemDev3Calib", "itemPtTest",
                                       "itemVersionCompare", "itemResponseTime", "itemElectricalAngle",
                                       "itemQualityTest", "itemFirmwareDownload", "menuFirmware",
                                       "itemFirmwareEncrypt"]
        readonly property var allEntries: ["itemCommuSettings", "itemConnect", "itemDisconnect", "itemWave",
                                           "itemMotorParameter", "itemWorkMode", "itemMotion", "menuDebug",
                                           "itemSetZero", "itemDev3Calib", "itemPtTest", "itemPiecewisePid",
                                           "itemVersionCompare", "itemResponseTime", "itemElectricalAngle",
                                           "itemQualityTest", "menuFirmware", "itemStLink",
                                           "itemFirmwareDownload", "itemFirmwareEncrypt"]

        function test_entries_follow_the_connection_data() {
            return [
                { tag: "not connected", connect: false, canType: 0, enabled: offline },
                { tag: "connected, canType 0", connect: true, canType: 0, enabled: online.concat(["itemPiecewisePid"]) },
                { tag: "connected, canType 4", connect: true, canType: 4, enabled: online },
                { tag: "connected, canType 2", connect: true, canType: 2, enabled: online },
                { tag: "connected, canType 5", connect: true, canType: 5, enabled: online }
            ]
        }
        function test_entries_follow_the_connection(data) {
            // Types 2 and 5 have no simulated module here: the record changes after the connect.
            var m = data.connect ? connected({ canType: data.canType === 0 ? 0 : 4 }) : joint({ canType: data.canType })
            host.list.setProperty(0, "canType", data.canType)
            allEntries.forEach(function (name) {
                var e = S.entry(m.ensureOperateMenu(), name)
                verify(e !== null, name + " exists")
                compare(e.enabled, data.enabled.indexOf(name) >= 0, name)
            })
            compare(S.entry(m.ensureOperateMenu(), "itemConnect").iconSource.indexOf("connectD.png") >= 0, data.connect,
                    "a disabled entry shows the dimmed icon")
        }

        // Each entry of a connected joint: the window of its controller it opens, placed beside the
        // control view where the menu places it.
        function test_entries_open_their_windows_data() {
            return [
                { tag: "波形展示", entry: "itemWave", window: "WinChartViews", placed: false },
                { tag: "电机参数设置", entry: "itemMotorParameter", window: "WinParameter", placed: true },
                { tag: "工作模式", entry: "itemWorkMode", window: "WinWorkMode", placed: true },
                { tag: "DEV3编码器标定", entry: "itemDev3Calib", window: "WinDev3EncoderCalib", placed: true },
                { tag: "力位混合测试", entry: "itemPtTest", window: "PTMode", placed: true },
                { tag: "分段式PID", entry: "itemPiecewisePid", window: "WinPiecewisePid", placed: false },
                { tag: "版本一致性校验", entry: "itemVersionCompare", window: "PannelVersionCompare", placed: true },
                { tag: "响应时间测试", entry: "itemResponseTime", window: "WinResponseTimeAnalysis", placed: true },
                { tag: "电角度对齐", entry: "itemElectricalAngle", window: "WinElectricalAngleAlignment", placed: false },
                { tag: "质量检测自动化", entry: "itemQualityTest", window: "WinAutoQualityTest", placed: false,
                  also: "WinChartViews" }
            ]
        }
        function test_entries_open_their_windows(data) {
            var m = connected({ canType: 0 })
            var marker = { name: "scene object" }
            m.obj3D = marker
            S.entry(m.ensureOperateMenu(), data.entry).triggered()
            var wins = S.windowsOf(ControlProbe, data.window, m.ctrlId)
            compare(wins.length, 1, data.window + " of the joint's controller")
            var w = wins[0]
            compare(w.dialogCtrlName, "Joint0")
            if (data.also)
                compare(S.windowsOf(ControlProbe, data.also, m.ctrlId).length, 1, data.also + " too")
            if (data.window === "WinResponseTimeAnalysis")
                compare(w.obj3D, marker, "the response-time window gets the joint's 3D object")
            if (data.placed) {
                compare(w.height, host.view.height - 126 - 12)
                compare(w.x, host.x + host.view.width - w.width + 12 + 60)
                compare(w.y, host.y + 12 + 50)
            }
            // The joint's row goes: its windows go with it.
            host.list.remove(0)
            wait(0)
            compare(S.windowsOf(ControlProbe, data.window).length, 0, "destroyed with the joint's menu")
        }

        function test_the_shared_windows_get_the_joint() {
            var m = connected({ canType: 4 })
            host.list.setProperty(0, "connectType", 0)
            S.entry(m.ensureOperateMenu(), "itemMotion").triggered()
            compare(host.motion.ctrlId, m.ctrlId)
            verify(host.motion.visible, "the motion window opens on opened()")
            host.motion.close()
            S.entry(m.ensureOperateMenu(), "itemFirmwareDownload").triggered()
            compare(host.firmwareDl.opens, 1)
            compare(host.firmwareDl.ctrlId, m.ctrlId)
            m.disConnDevice()
            S.entry(m.ensureOperateMenu(), "itemCommuSettings").triggered()
            compare(host.commu.opens, 1)
            compare(host.commu.name, "Joint0")
            S.entry(m.ensureOperateMenu(), "itemStLink").triggered()
            S.entry(m.ensureOperateMenu(), "itemFirmwareEncrypt").triggered()
            compare([host.stLink.opens, host.firmwareEncrypt.opens], [1, 1])
        }

        function test_ethercat_joint_opens_the_ethercat_parameter_window() {
            var m = joint({ connectType: 1, devType: 1, masterIndex: 0, slvId: 0, cycleTime: 1000000, encoderNum: 1 })
            S.entry(m.ensureOperateMenu(), "itemConnect").triggered()
            verify(m.isConnected, "the simulated drive behind the PCIe card")
            compare(host.list.get(0).encoderNum, 2, "EtherCAT joints count as two-encoder joints")
            compare(m.jointRptData.connectType, 1)
            S.entry(m.ensureOperateMenu(), "itemMotorParameter").triggered()
            compare(S.windowsOf(ControlProbe, "DialogMotorECATParameter", m.ctrlId).length, 1)
            compare(S.windowsOf(ControlProbe, "WinParameter", m.ctrlId).length, 0)
        }

        function test_failed_can_connect_says_why() {
            var m = joint({ deviceIndex: 6 })
            verify(m.connectDevice() !== 0)
            verify(!m.isConnected)
            var t = S.lastToast(host)
            verify(t.text.indexOf("设备被占用，请检查是否已连接USB-CAN设备") === 0, t.text)
            verify(/状态码 -?\d+/.test(t.text), "with the status code: " + t.text)
            compare([t.isWarn, t.time], [true, 3000])
            compare(host.view.labelStates[m.ctrlId], false)
            verify(S.entry(m.ensureOperateMenu(), "itemConnect").enabled, "may be connected again")
        }

        function test_disconnect_replaces_the_controller() {
            var m = connected({})
            compare(host.view.labelStates[m.ctrlId], true)
            m.jointRptData.curAngle = 12.5
            S.entry(m.ensureOperateMenu(), "itemWave").triggered()
            S.entry(m.ensureOperateMenu(), "itemDisconnect").triggered()
            verify(!m.isConnected)
            verify(m.ctrlId >= 0)
            compare(CompositeSys.getName(m.ctrlId), "Joint0", "the fresh controller carries the record's name")
            compare(CompositeSys.getCtrlId("Joint0"), m.ctrlId)
            compare(host.view.labelStates[m.ctrlId], false)
            compare(m.jointRptData.curAngle, 12.5, "the last report stays")
            verify(S.entry(m.ensureOperateMenu(), "itemConnect").enabled)
            compare(m.connectDevice(), 0, "and connects again")
        }

        SignalSpy { id: linkSpy; target: CompositeSys; signalName: "sigConnectStateChg" }

        function test_can_id_change_reconnects_at_the_new_id() {
            var m = connected({ appId: 3 })
            linkSpy.clear()
            m.chgCanAppId(5)
            compare(host.list.get(0).appId, 5)
            verify(m.isConnected)
            compare(CompositeSys.getName(m.ctrlId), "Joint0")
            tryVerify(function () {
                for (var i = 0; i < linkSpy.count; ++i)
                    if (linkSpy.signalArguments[i][0] === m.ctrlId && linkSpy.signalArguments[i][1] === true)
                        return true
                return false
            }, 8000, "module 5 answers the new connection")
            m.chgCanBaudRate(500)
            compare(host.list.get(0).baudRate, 500)
            compare(host.view.labelStates[m.ctrlId], m.isConnected)
        }

        function test_cnt_to_angle_data() {
            return [
                { tag: "output encoder", cnt: 262144, ratio: 101, enc: 2, angle: 360 },
                { tag: "motor encoder", cnt: 65536 * 101, ratio: 101, enc: 1, angle: 360 },
                // The output encoder needs no ratio; a motor encoder without one gives no angle.
                { tag: "no ratio, output encoder", cnt: 1000, ratio: 0, enc: 2, angle: 1000 * 360 / 262144 },
                { tag: "no ratio, motor encoder", cnt: 1000, ratio: 0, enc: 1, angle: 0 },
                { tag: "negative", cnt: -131072, ratio: 51, enc: 2, angle: -180 }
            ]
        }
        function test_cnt_to_angle(data) {
            var m = joint({})
            fuzzyCompare(m.cntToAngle(data.cnt, data.ratio, data.enc), data.angle, 1e-9)
        }

        function test_motion_report_reads_the_facade_cache() {
            var m = connected({})
            primeOffset(m, 3, 131072)
            m.updateMotionPara({ "ANGLE_OFFSET": 999, "ENCODER_NUM": 2 })
            compare(m.jointRptData.positionOffset, 131072)
            compare(m.jointRptData.angleOffset, 180, "from the cached count, not the reported angle")
            m.updateMotionPara({ "ENCODER_NUM": 1, "REDUCE_RATIO": 50 })
            m.updateMotionPara({ "ANGLE_OFFSET": 0 })
            fuzzyCompare(m.jointRptData.angleOffset, Math.round(131072 / 65536 * 360 / 50 * 100000) / 100000, 1e-9,
                         "one encoder: motor counts through the ratio")
        }

        function test_recording_outside_the_limits_asks_by_the_exceeded_limit_data() {
            return [
                { tag: "above the maximum", angle: 50, word: "最大", key: MotorTypeHelper.GET_MAX_APP_POSITION, widened: 51 },
                { tag: "below the minimum", angle: -50, word: "最小", key: MotorTypeHelper.GET_MIN_APP_POSITION, widened: -51 },
                { tag: "cancelled", angle: 50, word: "最大", key: MotorTypeHelper.GET_MAX_APP_POSITION, cancel: true }
            ]
        }
        function test_recording_outside_the_limits_asks_by_the_exceeded_limit(data) {
            var m = connected({})
            var d = m.jointRptData
            d.maxAngle = 10
            d.minAngle = -10
            d.curAngle = data.angle
            var pose = m.getCurrentAngleAndName()
            compare(pose, { name: "Joint0", angle: data.angle }, "the pose comes back at once")
            verify(m.limitQuestion.visible)
            verify(m.limitQuestion.text.indexOf(data.word) >= 0, m.limitQuestion.text)
            compare(m.limitQuestion.title, "Joint0", "titled with the joint's name")
            if (data.cancel) {
                var before = SimJoints.param(3, data.key)
                m.limitQuestion.reject()
                wait(300)
                compare(SimJoints.param(3, data.key), before, "cancel leaves the limit")
                return
            }
            m.limitQuestion.accept()
            var counts = data.widened / 360 * 262144
            tryVerify(function () { return Math.abs(SimJoints.param(3, data.key) - counts) <= 2 }, 5000,
                      "the module's limit widened to the angle ± 1°")
        }

        function test_zero_of_a_can_joint_reaches_the_module() {
            var m = connected({})
            // The module reports 8192 - 4096: the zero's offset is the old one plus that report.
            SimJoints.placeAt(3, 8192)
            primeOffset(m, 3, 4096)
            compare(SimJoints.savedParam(3, MotorTypeHelper.GET_POSITION_OFFSET), 0)
            S.entry(m.ensureOperateMenu(), "itemSetZero").triggered()
            tryVerify(function () { return SimJoints.savedParam(3, MotorTypeHelper.GET_POSITION_OFFSET) === 8192 }, 5000,
                      "offset written and saved")
            tryVerify(function () { return SimJoints.param(3, MotorTypeHelper.GET_CURRENT_POSITION) === 0 }, 5000,
                      "the joint now stands at its zero")
            compare(host.view.zeroChecks, 0, "a CAN joint is zeroed without the angle check")
        }

        function test_zero_of_an_ethercat_joint_waits_for_angles_in_range() {
            var m = joint({ connectType: 1, devType: 1 })
            verify(m.connectECATDevice() === 0)
            host.view.anglesInRange = false
            compare(m.setAngleAsZero(0), -1, "refused while a joint is beyond ±180°")
            compare(host.view.zeroChecks, 1)
            host.view.anglesInRange = true
            // Past the angle check the zero goes to the joint's road; neither EtherCAT master can
            // write the drive's home offset, which the road says in words instead of a success.
            zeroRefusalSpy.clear()
            var r = m.setAngleAsZero(0)
            compare(host.view.zeroChecks, 2, "the angles were checked again")
            compare(r, -1)
            compare(zeroRefusalSpy.count, 1, "the joint's road said why")
            verify(String(zeroRefusalSpy.signalArguments[0][0]).indexOf("原点偏移") >= 0, zeroRefusalSpy.signalArguments[0][0])
        }
        SignalSpy { id: zeroRefusalSpy; target: CompositeSys; signalName: "needUserAction" }

        function test_errors_open_the_error_dialog_once() {
            var m = connected({})
            m.noticeAlarm("10:00:00", "10:00:01", [2, 2])
            verify(m.alarmDialog.visible)
            compare(m.alarmDialog.compositeSysCtrl, m.ctrlId)
            host.view.sigCloseAllErrorDialogs()
            verify(!m.alarmDialog.visible, "closed with all error dialogs")
            m.alarmDialog.isNoShowError = true
            m.noticeAlarm("10:00:02", "10:00:03", [2, 2])
            verify(!m.alarmDialog.visible, "不再提示 holds it back")
            m.disConnDevice()
            compare(m.connectDevice(), 0)
            compare(m.alarmDialog.isNoShowError, false, "a new connect shows errors again")
        }

        function test_controller_life() {
            var m = joint({ reduceRatio: 51, encoderNum: 1 })
            var id = m.ctrlId
            verify(id >= 0)
            compare(CompositeSys.getName(id), "Joint0")
            compare([m.jointRptData.reduceRatio, m.jointRptData.encoderNum], [51, 1],
                    "angles are converted as the controller was told")
            host.list.remove(0)
            wait(0)
            compare(CompositeSys.getName(id), "", "the row's controller goes with it")
            compare(CompositeSys.getCtrlId("Joint0"), -1)
        }
    }
}
