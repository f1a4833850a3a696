import QtQuick
import QtTest
import "../windows/WindowTestSupport.js" as Support

// Every tool window drawn in the dark and the light theme (win_<name>_<theme>.png in the working
// folder), filled as a user would see it, for a look at them.
Item {
    id: mainWindow
    width: 1280
    height: 720

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item
    property var model: ({ connectType: 0, canType: 0, name: "J3", appId: 3 })

    ListModel {
        id: infoSettingModel_combobox
        ListElement { key: "angle"; value: 0 }
        ListElement { key: "speed"; value: 0 }
    }
    Loader { id: fakeLoader; source: "../windows/FakeFacade.qml" }
    readonly property var fake: fakeLoader.item

    TestCase {
        id: testCase
        name: "WindowShots"
        when: windowShown && config.status === Loader.Ready && fakeLoader.status === Loader.Ready

        function shoot(url, props, name, fill) {
            var themes = ["dark", "light"]
            for (var t = 0; t < 2; ++t) {
                gConfig.currentTheme = t
                var win = Support.make(testCase, url, props, mainWindow.fake, mainWindow.model)
                win.opened()
                win.visible = true
                if (fill)
                    fill(win)
                waitForRendering(win.contentItem, 2000)
                wait(150)
                verify(WindowHost.grab(win, "win_" + name + "_" + themes[t] + ".png"), name)
                // Closed as a user closes it, then deleted; the second one deleted while shown.
                if (t === 0)
                    win.close()
                win.destroy()
                wait(0)
            }
            gConfig.currentTheme = 0
        }

        function test_shots() {
            var f = mainWindow.fake
            shoot("qrc:/qml/UserDef/Pannel/WinWorkMode.qml", { dialogCtrlId: 1, dialogCtrlName: "J3" }, "work_mode")
            shoot("qrc:/qml/UserDef/Pannel/PTMode.qml", { dialogCtrlId: 1, dialogCtrlName: "J3" }, "pt_can", function (w) {
                f.sigPtiDataChg(1, { GET_FORCE_KT: "50000", GET_FORCE_KP_MAX: "50000000", GET_FORCE_KD_MAX: "500000",
                                     GET_REDUC_RATIO: "101", GET_PTTORQUE_MIN: "-3000000", GET_PTTORQUE_MAX: "3000000",
                                     GET_PTINTENSITY_MIN: "-1000000", GET_PTINTENSITY_MAX: "1000000", MOTOR_ACTUATOR_TYPE: "9" })
                f.sigPTModeChg(1, { pos: 0.25, speed: 1.5, current: 0.8, Coil_Temp: 31, Board_Temp: 33, motor_error: 0 })
            })
            shoot("qrc:/qml/UserDef/Pannel/PTModeCanOpen.qml", { dialogCtrlId: 1, dialogCanType: 2, dialogCtrlName: "D7" }, "pt_canopen")
            shoot("qrc:/qml/UserDef/Pannel/WinParameter.qml", { dialogCtrlId: 1, dialogCtrlName: "J3" }, "parameter", function (w) {
                f.sigParameterRspToRequester(1, "WinParameter", { GET_POSITION_KP: "100", GET_POSITION_KD: "10", GET_SPEED_KP: "200",
                    GET_SPEED_KI: "20", GET_MAX_APP_ACCEL: "50", GET_MIN_APP_ACCEL: "-50", GET_MAX_CURR_VALUE: "10000",
                    GET_MIN_CURR_VALUE: "-10000", GET_MAX_CURR_ABSOLUTE: "15000", GET_MAX_APP_SPEED: "5000",
                    GET_MIN_APP_SPEED: "-5000", GET_POSITION_OFFSET: "0", GET_MAX_APP_POSITION: "100000",
                    GET_MIN_APP_POSITION: "-100000", GET_ENCODER_OFFSET: "12", GET_ENCODER_COMMAND_MODE: "1",
                    GET_SOFTWARE_VERSION: "00020108", MOTOR_ACTUATOR_TYPE: "9", MOTOR_POLE_PAIR: "14",
                    MOTOR_RESISTOR: "2", MOTOR_BRAKE_TYPE: "24V" })
                var tree = findChild(w.contentItem, "treeView_setting")
                var header = null
                tryVerify(function () {
                    var g = findChild(tree, "group_PID")
                    header = g ? findChild(g, "header") : null
                    return header !== null
                }, 2000, "PID group")
                mouseClick(header)
            })
            shoot("qrc:/qml/UserDef/Pannel/WinSetJointMotion.qml", {}, "joint_motion")
            shoot("qrc:/qml/UserDef/Dialog/WinPiecewisePid.qml", { dialogCtrlId: 1, dialogCtrlName: "J3" }, "piecewise_pid")
            var sample = function (i) {
                return { current: 800 * Math.sin(i / 10), currentKalman: 700 * Math.sin(i / 10), speed: 2000 * Math.cos(i / 15),
                         position: 1000 * i, torque: 5, motorTemp: 30, driveTemp: 31, busVoltage: 48, runModePara: [3, 100000, 0] }
            }
            shoot("qrc:/qml/UserDef/Dialog/WinChartViews.qml", { dialogCtrlId: 1, dialogCtrlName: "J3" }, "wave_chart", function (w) {
                for (var i = 0; i < 150; ++i)
                    f.sigMotorDataRspToDialog(1, sample(i))
            })
            shoot("qrc:/qml/UserDef/Dialog/WinMulChartView.qml", {}, "monitor", function (w) {
                w.addPage(1, "J3")
                w.addPage(2, "J4-left-elbow")
                wait(50)
                for (var i = 0; i < 150; ++i)
                    f.sigMotorDataRspToDialog(1, sample(i))
                findChild(w.contentItem, "rec_centralControlPanel").visible = true
            })
        }

        // The wave chart window's charts as a user works them: the X grid and the filtered current
        // on, the targets shown, the speed chart zoomed in by the wheel and the current chart's
        // read-out opened by a click on a point; then the finger chart.
        // A chart that gets its samples right after it opens draws them: the monitor's current
        // curve (its own colour) fills many pixels in the frame after the samples, on both loops.
        function test_samplesRightAfterOpeningAreDrawn() {
            var f = mainWindow.fake
            var win = Support.make(testCase, "qrc:/qml/UserDef/Dialog/WinMulChartView.qml", {}, f, mainWindow.model)
            win.opened()
            win.visible = true
            win.addPage(1, "J3")
            win.addPage(2, "J4")
            wait(50)
            for (var i = 0; i < 150; ++i)
                f.sigMotorDataRspToDialog(1, { current: 800 * Math.sin(i / 10), currentKalman: 0, speed: 5, position: i, torque: 5,
                                               motorTemp: 30, driveTemp: 31, busVoltage: 48, runModePara: [3, 100000, 0] })
            // A fixed wait, not a retry: a later change elsewhere in the window can bring a curve
            // that was left out back, and the frames right after the samples are what is checked.
            waitForRendering(win.contentItem, 2000)
            wait(150)
            compare(win.pageAt(0).chartView_current.valueSeries.count, 150)
            // The legend's marker alone is some 50 pixels of the colour.
            var drawn = WindowHost.pixelsOfColour(win, "#05ACFF")
            verify(drawn > 300, drawn + " pixels of the current curve")
            win.destroy()
            wait(0)
        }

        function test_chartShots() {
            var f = mainWindow.fake
            var sample = function (i) {
                return { current: 800 * Math.sin(i / 10), currentKalman: 700 * Math.sin(i / 10), speed: 2000 * Math.cos(i / 15),
                         position: 1000 * i, torque: 5, motorTemp: 30, driveTemp: 31, busVoltage: 48, runModePara: [2, 1500, 0] }
            }
            shoot("qrc:/qml/UserDef/Dialog/WinChartViews.qml", { dialogCtrlId: 1, dialogCtrlName: "J3" }, "wave_chart_worked", function (w) {
                mouseClick(findChild(w.contentItem, "check_axis"))
                mouseClick(findChild(w.contentItem, "check_i_kalman"))
                for (var i = 0; i < 300; ++i)
                    f.sigMotorDataRspToDialog(1, sample(i))
                var cur = w.chartView_current, spd = w.chartView_speed
                waitForRendering(w.contentItem, 2000)
                tryVerify(function () { return cur.valueSeries.count >= 300 }, 2000)
                mouseClick(spd, spd.width - 40 - 20, 20)
                for (var k = 0; k < 5; ++k)
                    mouseWheel(spd, spd.width / 2, spd.height / 2, 0, 120)
                var p = cur.mapToPosition(cur.valueSeries.at(100), cur.valueSeries)
                mouseClick(cur, p.x, p.y)
                tryVerify(function () { return cur.showPointInfo }, 2000, "read-out shown")
                wait(300) // the legends' readings are written at most every 200 ms
            })
            var themes = ["dark", "light"]
            for (var t = 0; t < 2; ++t) {
                gConfig.currentTheme = t
                var win = Support.make(testCase, Qt.resolvedUrl("HandChartWindow.qml"), {}, null, null)
                win.visible = true
                waitForRendering(win.contentItem, 2000)
                for (var i = 0; i < 1200; ++i)
                    win.chart.addValue(45 + 40 * Math.sin(i / 40), 30 + 20 * Math.cos(i / 30), i % 90, 60, 20 + (i % 50), 95)
                tryVerify(function () { return win.chart.horizontalAxis.min > 0 }, 2000, "scrolled")
                waitForRendering(win.contentItem, 2000)
                wait(150)
                verify(WindowHost.grab(win, "win_hand_chart_" + themes[t] + ".png"))
                win.destroy()
                wait(0)
            }
            gConfig.currentTheme = 0
        }

        // The friction, one-step parameter and encoder calibration windows.
        function test_shotsOfTheTestWindows() {
            var f = mainWindow.fake
            shoot("qrc:/qml/UserDef/Dialog/DialogFrictionTest.qml", {}, "friction", function (w) {
                w.addPage(1, "J3-left-knee")
                w.addPage(2, "J4")
                f.sigGetParameterRspToDialog(1, { MOTOR_ACTUATOR_TYPE: "9", GET_REDUC_RATIO: "101" })
                wait(20)
                var p = w.pageAt(0)
                p.startFrictionTest()
                f.sigPTModeChg(1, { pos: 0.1234, speed: 0 })
                p.onStartWaitExpired()
                for (var i = 0; i < 4; ++i)
                    p.updateTest()
                findChild(w.contentItem, "panel").visible = true
            })
            shoot("qrc:/qml/UserDef/Dialog/WinDev3EncoderCalib.qml", { dialogCtrlId: 1, dialogCtrlName: "J3" }, "encoder_calib", function (w) {
                f.sigDev3FocMode(1, 3)
                f.sigDev3Ips2550Status(1, 1)
                f.sigDev3Ips2550Gain(1, 1, 1010)
                f.sigDev3Ips2550Gain(1, 2, 1020)
                f.sigDev3C3Value(1, 2, 2080)
                f.sigDev3C4Value(1, 0, 0)
            })
            var themes = ["dark", "light"]
            for (var t = 0; t < 2; ++t) {
                gConfig.currentTheme = t
                f.results = { ctrlIds: { J3: 3, J4: 4 } }
                var dlg = Support.make(testCase, "qrc:/qml/UserDef/Dialog/DialogAutoSetPara.qml", {}, f, null)
                dlg.parent = mainWindow
                dlg.csvData = { success: true, headers: ["关节名", "CANID", "位置环比例", "位置环微分", "速度环比例", "最大速度", "最小速度"],
                                rows: [["J3", "3", "100", "10", "200", "5000", "-5000"], ["J4", "4", "120", "无", "220", "4000", "-4000"]] }
                dlg.open()
                dlg.trySetPara()
                waitForRendering(mainWindow, 2000)
                wait(300)
                verify(WindowHost.grab(mainWindow.Window.window, "win_auto_set_para_" + themes[t] + ".png"))
                dlg.close()
                dlg.destroy()
                f.results = {}
                wait(100)
            }
            gConfig.currentTheme = 0
        }

        // The firmware dialogs mid-way: a transfer at block 3 of 7, a finished programming run,
        // the encryption's fields, the message box with its bar.
        function test_firmwareDialogShots() {
            var f = mainWindow.fake
            var themes = ["dark", "light"]
            var dialogs = [
                { url: "qrc:/qml/UserDef/Dialog/DialogFirmwareDownload.qml", name: "firmware_download", fill: function (d) {
                    d.ctrlId = 1
                    findChild(d.contentItem, "pwdField").text = "secret"
                    f.sigFileDlEvent(1, 0, 0, 0)
                    f.sigFileDlEvent(1, 2, 1, 0)
                    for (var b = 1; b <= 3; ++b) {
                        f.sigFileDlEvent(1, 4, 7, b)
                        f.sigFileDlEvent(1, 5, 7, b)
                    }
                    findChild(d, "dlgAlert").close()
                    d.contentItem.contentItem.contentY = d.contentItem.contentHeight - d.contentItem.height
                } },
                { url: "qrc:/qml/UserDef/Dialog/DialogStLinkProgram.qml", name: "stlink_program", fill: function (d) {
                    d.burn()
                    f.sigBurnStatus(1)
                    f.sigBurnProcessMsg("ST-LINK command line programmer (stand-in)\nConnected via SWD.\nFlash memory erased.\n"
                                        + "Flash Programming:\n  Size: 65536 Bytes\nProgramming Complete.\n")
                    findChild(d, "dlgAlert").close()
                    d.contentItem.contentItem.contentY = d.contentItem.contentHeight - d.contentItem.height
                } },
                { url: "qrc:/qml/UserDef/Dialog/DialogFirmwareEncrypt.qml", name: "firmware_encrypt", fill: function (d) {
                    findChild(d.contentItem, "pwdField").text = "secret"
                } },
                { url: "qrc:/qml/UserDef/Dialog/DialogMessageProgressBar.qml", name: "progress_dialog", fill: function (d) {
                    d.text = "正在升级，请勿断电"
                    d.progressBarValue = 60
                } }
            ]
            for (var i = 0; i < dialogs.length; ++i) {
                for (var t = 0; t < 2; ++t) {
                    gConfig.currentTheme = t
                    f.results = {}
                    var dlg = Support.make(testCase, dialogs[i].url, {}, f, null)
                    dlg.parent = mainWindow
                    dlg.open()
                    dialogs[i].fill(dlg)
                    waitForRendering(mainWindow, 2000)
                    wait(600) // the closed message box's fade-out
                    verify(WindowHost.grab(mainWindow.Window.window, "win_" + dialogs[i].name + "_" + themes[t] + ".png"))
                    dlg.close()
                    dlg.destroy()
                    wait(100)
                }
            }
            gConfig.currentTheme = 0
        }

        // The motor test windows, each in the state a user sees mid-way.
        function test_testWindowShots() {
            var f = mainWindow.fake
            f.results = {}
            shoot("qrc:/qml/UserDef/Dialog/WinElectricalAngleAlignment.qml", { dialogCtrlId: 1, dialogCtrlName: "J3" }, "electrical_angle", function (w) {
                w.current1 = 1500
                w.current2 = -1400
                findChild(w.contentItem, "progressBar").value = 100
                findChild(w.contentItem, "text_status").text = w.verdictText(1500, -1400)
            })
            shoot("qrc:/qml/UserDef/Pannel/WinResponseTimeAnalysis.qml", { dialogCtrlId: 1, dialogCtrlName: "J3" }, "response_time", function (w) {
                findChild(w.contentItem, "comboBox_runMode_can").currentIndex = 2
                var panel = findChild(w.contentItem, "text_duration")
                panel.oriValue = 0
                panel.tarValue = 100000
                panel.lastValue = 99985
                panel.duration = 412
                findChild(w.contentItem, "spinbox_repeat").cnt = 2
            })
            shoot("qrc:/qml/UserDef/Pannel/PannelVersionCompare.qml", {}, "version_compare", function (w) {
                // Opened without a workspace it says so; the rows below stand for a finished query.
                var prompt = findChild(w, "dialogPrompt")
                verify(prompt !== null, "the prompt about no joints")
                prompt.close()
                tryVerify(function () { return !prompt.visible }, 2000)
                w.versionData = [
                    { name: "J3", ctrlId: 1, appId: 3, hardwareVersion: "01020003", softwareVersion: "00020108", kpMax: "500.000", kdMax: "5.000", reducRatio: "101", isConnected: true },
                    { name: "J4", ctrlId: 2, appId: 4, hardwareVersion: "01020003", softwareVersion: "00020108", kpMax: "500.000", kdMax: "5.000", reducRatio: "101", isConnected: true },
                    { name: "J5", ctrlId: 3, appId: 5, hardwareVersion: "01020003", softwareVersion: "00020109", kpMax: "无", kdMax: "5.000", reducRatio: "51", isConnected: true }]
                w.compareHardware = true
                w.compareKpMax = true
                w.compareReducRatio = true
            })
            shoot("qrc:/qml/UserDef/Dialog/WinAutoQualityTest.qml", { dialogCtrlId: 1, dialogCtrlName: "J3" }, "quality_test", function (w) {
                tryVerify(function () { return w.importDialog.opened }, 2000)
                findChild(w.importDialog.contentItem, "fieldModelRaw").text = "KPL-WJ50-60-PRO-2-101"
                findChild(w.importDialog.contentItem, "fieldSerialNum").text = "SN-0001"
                mouseClick(findChild(w.importDialog.contentItem, "btn_confirmImport"))
                tryVerify(function () { return !w.importDialog.visible }, 2000)
                findChild(w.contentItem, "progressBar").value = 60
                w.isExportFile = true
                var stamp = findChild(w.contentItem, "backgroundImage")
                stamp.source = "qrc:/imgs/btn_NG.png"
                stamp.visible = true
            })
            shoot("qrc:/qml/UserDef/Dialog/WinAutoQualityTest.qml", { dialogCtrlId: 1, dialogCtrlName: "J3" }, "import_standard", function (w) {
                tryVerify(function () { return w.importDialog.opened }, 2000)
                findChild(w.importDialog.contentItem, "fieldModelRaw").text = "KPL-WJ50-60-PRO-2-101-2E-EC"
                findChild(w.importDialog.contentItem, "fieldSerialNum").text = "KPL-JN5060-2E-2EG120057"
            })
        }
    }
}
