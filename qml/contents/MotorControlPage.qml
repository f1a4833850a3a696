import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import Qt.labs.platform as Platform
import DesignCode 1.0
import MotorTypeHelper 1.0
import "../components"
import "../components/basic"
import "../components/udf"
import "../dialogs"
import "../js/PromptDialog.js" as PromptDialog
import "../js/MotorTypeTable.js" as MotorTypes

// The joint-module page: search a CAN adapter, pick a module (which connects it), edit its
// parameters, run it in a mode, watch, clear and export its live data.
CPage {
    id: page_motorContrl
    objectName: "page_motorContrl"
    background: Rectangle { color: gConfig.pageBackgroundColor }
    state: "default"

    readonly property int pageMargin: 13
    property int updateValueCount: 0
    property int search_devIndex: 0
    property int search_canType: 0
    property int search_canIndex: 0
    property int search_baudRate: 1000
    property int search_timeOut: 20
    property int search_startID: 1
    property int search_endID: 10
    property bool saveParam: false
    property int saveParamCanID: 1
    property bool isExportFile: false
    property int search_ethDevType: 0
    property double search_ethCycleTime: 0
    property int maxSpeed: 0
    property int minSpeed: 0
    property int adaptationPid: 0
    property alias chartView_current: wChart.chartView_current
    property alias chartView_speed: wChart.chartView_speed
    property alias chartView_position: wChart.chartView_position
    property alias chartView_torque: wChart.chartView_torque

    // The shared motor-type table (model text and speed-limit class by actuator type).
    property var actTypeDescripeMap: MotorTypes.jointTable
    // Speed rows of a module whose actuator type is unknown or not read yet: the widest range,
    // marked as unknown, so that the rest of the tree is still built.
    readonly property var unknownActuatorType: ({ description: "", value: 10000, typeMax: "number40",
                                                  rangeMax: qsTr("未知型号") + " 0~9999", typeMin: "number-40",
                                                  rangeMin: qsTr("未知型号") + " -9999~0" })

    function getCtrlId() { return tableView_motorSelect.getCtrlId() }

    function searchFailureText(result) {
        switch (result) {
        case -4: return qsTr("启动失败")
        case -3: return qsTr("读取设备信息失败")
        case -2: return qsTr("初始化失败")
        case -1: return qsTr("USB-CAN设备不存在或USB掉线")
        case 0: return qsTr("设备被占用，请检查是否已连接其它主站或者是否已连接USB-CAN设备")
        case -5: return qsTr("搜索或波特率侦测正在进行，请稍后再试")
        }
        return qsTr("搜索启动失败，错误码：") + result
    }

    function search() {
        tableModel_motor.clear()
        isExportFile = false
        MotorOperMng.rmvAll()
        var result = MotorSearch.startSearch(search_devIndex, search_canType, search_canIndex, search_baudRate,
                                             search_timeOut, search_startID, search_endID)
        if (result === 1) {
            page_motorContrl.state = "search_device"
            dialog_search_motor.searching = true
        } else {
            PromptDialog.openPrompt(mainWindow, searchFailureText(result), "warning")
        }
    }

    function connectMotor(canID) {
        var ctrlId = MotorOperMng.getCtrlIdByAppId(canID)
        if (ctrlId < 0)
            ctrlId = MotorOperMng.createMotor()
        if (ctrlId < 0) {
            PromptDialog.openPrompt(mainWindow, qsTr("连接失败：没有空闲的控制器"), "warning")
            return -1
        }
        var result = MotorOperMng.connectMotor(ctrlId, search_devIndex, search_canType, search_canIndex,
                                               search_baudRate, canID)
        if (result !== 0)
            PromptDialog.openPrompt(mainWindow, qsTr("电机") + " " + canID + " " + qsTr("连接失败，错误码：") + result,
                                    "warning")
        return result
    }

    function addTarValue(type, value) {
        switch (type) {
        case 1: case 11: case 14:
            chartView_current.addValueTar(value); chartView_speed.addValueTar(0); chartView_position.addValueTar(0)
            break
        case 2: case 10: case 13:
            chartView_current.addValueTar(0); chartView_speed.addValueTar(value); chartView_position.addValueTar(0)
            break
        case 3: case 8: case 9: case 12:
            chartView_current.addValueTar(0); chartView_speed.addValueTar(0); chartView_position.addValueTar(value)
            break
        }
    }

    function hasValue(object, member) {
        return object[member] !== undefined && object[member] !== "无"
    }

    function addCanRows(object) {
        var t = treeView_setting
        var record = actTypeDescripeMap[object["MOTOR_ACTUATOR_TYPE"]]
        if (record === undefined)
            record = unknownActuatorType
        var hw = String(object["GET_HARDWARE_VERSION"] === undefined ? "" : object["GET_HARDWARE_VERSION"]).toLowerCase()
        var piecewise = hw.slice(-4) === "0a05"
        var P = MotorTypeHelper
        var pid = gConfig.treeGroupIconPid
        function edit(group, icon, title, setType, getType, member, validator, prompt) {
            t.addModelData(group, icon, title, setType, getType, member, "textField", object[member], validator, prompt)
        }
        function text(group, icon, title, getType, member, shown) {
            t.addModelData(group, icon, title, getType, getType, member, "text", 1, "", shown)
        }
        edit("PID", pid, QT_TR_NOOP("位置环比例"), P.SET_POSITION_KP, P.GET_POSITION_KP, "GET_POSITION_KP", "number50", "0~10000")
        edit("PID", pid, QT_TR_NOOP("位置环微分"), P.SET_POSITION_KD, P.GET_POSITION_KD, "GET_POSITION_KD", "number50", "0~10000")
        if (!piecewise) {
            edit("PID", pid, QT_TR_NOOP("速度环比例"), P.SET_SPEED_KP, P.GET_SPEED_KP, "GET_SPEED_KP", "number41", "1~9999")
            edit("PID", pid, QT_TR_NOOP("速度环积分"), P.SET_SPEED_KI, P.GET_SPEED_KI, "GET_SPEED_KI", "number50", "0~10000")
        }
        adaptationPid = piecewise ? 1 : 0
        if (hasValue(object, "GET_CURRENT_KP")) {
            edit("PID", pid, QT_TR_NOOP("电流环比例"), P.SET_CURRENT_KP, P.GET_CURRENT_KP, "GET_CURRENT_KP", "number50", "0~10000")
            edit("PID", pid, QT_TR_NOOP("电流环积分"), P.SET_CURRENT_KI, P.GET_CURRENT_KI, "GET_CURRENT_KI", "number50", "0~10000")
        }
        if (hasValue(object, "GET_TORQUE_KP")) {
            edit("PID", pid, QT_TR_NOOP("扭矩环比例"), P.SET_TORQUE_KP, P.GET_TORQUE_KP, "GET_TORQUE_KP", "number50", "0~10000")
            edit("PID", pid, QT_TR_NOOP("扭矩环积分"), P.SET_TORQUE_KI, P.GET_TORQUE_KI, "GET_TORQUE_KI", "number50", "0~10000")
            edit("PID", pid, QT_TR_NOOP("扭矩环微分"), P.SET_TORQUE_KD, P.GET_TORQUE_KD, "GET_TORQUE_KD", "number50", "0~10000")
        }
        var temp = gConfig.treeGroupIconTemp
        if (hasValue(object, "GET_CIRCUIT_TEMP_PROTECTION")) {
            edit(QT_TR_NOOP("温度保护"), temp, QT_TR_NOOP("板温度保护值(℃)"), P.SET_CIRCUIT_TEMP_PROTECTION,
                 P.GET_CIRCUIT_TEMP_PROTECTION, "GET_CIRCUIT_TEMP_PROTECTION", "number100", "0~100")
            edit(QT_TR_NOOP("温度保护"), temp, QT_TR_NOOP("电机温度保护值(℃)"), P.SET_MOTOR_TEMP_PROTECTION,
                 P.GET_MOTOR_TEMP_PROTECTION, "GET_MOTOR_TEMP_PROTECTION", "number100", "0~100")
        }
        var volt = gConfig.treeGroupIconVoltage
        if (hasValue(object, "GET_MAX_VOLTAGE")) {
            edit(QT_TR_NOOP("电压"), volt, QT_TR_NOOP("最大电压(V)"), P.SET_MAX_VOLTAGE, P.GET_MAX_VOLTAGE, "GET_MAX_VOLTAGE", "number100", "20~60")
            edit(QT_TR_NOOP("电压"), volt, QT_TR_NOOP("最小电压(V)"), P.SET_MIN_VOLTAGE, P.GET_MIN_VOLTAGE, "GET_MIN_VOLTAGE", "number100", "20~60")
        }
        var accel = gConfig.treeGroupIconAccel
        edit(QT_TR_NOOP("加速度"), accel, QT_TR_NOOP("最大正向加速度(0.01Hz/ms)"), P.SET_MAX_APP_ACCEL, P.GET_MAX_APP_ACCEL,
             "GET_MAX_APP_ACCEL", "number100", "0~100")
        edit(QT_TR_NOOP("加速度"), accel, QT_TR_NOOP("最大反向加速度(0.01Hz/ms)"), P.SET_MIN_APP_ACCEL, P.GET_MIN_APP_ACCEL,
             "GET_MIN_APP_ACCEL", "number-100", "-100~0")
        if (hasValue(object, "GET_CONTOUR_ACCEL"))
            edit(QT_TR_NOOP("加速度"), accel, QT_TR_NOOP("轮廓加速度(cnt/s/s)"), P.SET_CONTOUR_ACCEL, P.GET_CONTOUR_ACCEL,
                 "GET_CONTOUR_ACCEL", "number80", "0~1310720(cnt/s^2)")
        if (hasValue(object, "GET_CONTOUR_ACCEL_ACCEL"))
            edit(QT_TR_NOOP("加速度"), accel, QT_TR_NOOP("轮廓加加速度(cnt/s/s)"), P.SET_CONTOUR_ACCEL_ACCEL,
                 P.GET_CONTOUR_ACCEL_ACCEL, "GET_CONTOUR_ACCEL_ACCEL", "number80", "0~1310720(cnt/s^3)")
        var cur = gConfig.treeGroupIconCurrent
        edit(QT_TR_NOOP("电流"), cur, QT_TR_NOOP("最大正电流(mA)"), P.SET_MAX_CURR_VALUE, P.GET_MAX_CURR_VALUE, "GET_MAX_CURR_VALUE",
             "number60", "0~100000")
        edit(QT_TR_NOOP("电流"), cur, QT_TR_NOOP("最小负电流(mA)"), P.SET_MIN_CURR_VALUE, P.GET_MIN_CURR_VALUE, "GET_MIN_CURR_VALUE",
             "number-60", "-100000~0")
        t.addModelData(QT_TR_NOOP("电流"), cur, QT_TR_NOOP("最大电流绝对值(mA)"), P.GET_MAX_CURR_ABSOLUTE, P.GET_MAX_CURR_ABSOLUTE,
                       "GET_MAX_CURR_ABSOLUTE", "text", 1, "number50", object["GET_MAX_CURR_ABSOLUTE"])
        var spd = gConfig.treeGroupIconSpeed
        edit(QT_TR_NOOP("速度"), spd, QT_TR_NOOP("最大正向允许速度(0.01Hz)"), P.SET_MAX_APP_SPEED, P.GET_MAX_APP_SPEED,
             "GET_MAX_APP_SPEED", record.typeMax, record.rangeMax)
        edit(QT_TR_NOOP("速度"), spd, QT_TR_NOOP("最大反向允许速度(0.01Hz)"), P.SET_MIN_APP_SPEED, P.GET_MIN_APP_SPEED,
             "GET_MIN_APP_SPEED", record.typeMin, record.rangeMin)
        var pos = gConfig.treeGroupIconPosition
        edit(QT_TR_NOOP("位置"), pos, QT_TR_NOOP("位置偏移(cnt)"), P.SET_POSITION_OFFSET, P.GET_POSITION_OFFSET, "GET_POSITION_OFFSET",
             "yi10", "+/-2147483647")
        edit(QT_TR_NOOP("位置"), pos, QT_TR_NOOP("最大正向位置(cnt)"), P.SET_MAX_APP_POSITION, P.GET_MAX_APP_POSITION,
             "GET_MAX_APP_POSITION", "yi10", "+/-2147483647")
        edit(QT_TR_NOOP("位置"), pos, QT_TR_NOOP("最大反向位置(cnt)"), P.SET_MIN_APP_POSITION, P.GET_MIN_APP_POSITION,
             "GET_MIN_APP_POSITION", "yi10", "+/-2147483647")
        text(QT_TR_NOOP("位置"), pos, QT_TR_NOOP("编码偏移"), P.GET_ENCODER_OFFSET, "GET_ENCODER_OFFSET", object["GET_ENCODER_OFFSET"])
        if (hasValue(object, "GET_OUT_POSITION_OFFSET"))
            edit(QT_TR_NOOP("位置"), pos, QT_TR_NOOP("输出端位置偏移(cnt)"), P.SET_OUT_POSITION_OFFSET, P.GET_OUT_POSITION_OFFSET,
                 "GET_OUT_POSITION_OFFSET", "yi10", "+/-2147483647")
        if (hasValue(object, "GET_OUT_MAX_APP_POSITION")) {
            edit(QT_TR_NOOP("位置"), pos, QT_TR_NOOP("输出端最大正向位置(cnt)"), P.SET_OUT_MAX_APP_POSITION, P.GET_OUT_MAX_APP_POSITION,
                 "GET_OUT_MAX_APP_POSITION", "yi10", "+/-2147483647")
            edit(QT_TR_NOOP("位置"), pos, QT_TR_NOOP("输出端最大反向位置(cnt)"), P.SET_OUT_MIN_APP_POSITION, P.GET_OUT_MIN_APP_POSITION,
                 "GET_OUT_MIN_APP_POSITION", "yi10", "+/-2147483647")
        }
        addCommonTail(object)
        var basic = gConfig.treeGroupIconBasic
        if (hasValue(object, "GET_NTC_TYPE"))
            edit(QT_TR_NOOP("基本"), basic, QT_TR_NOOP("温度传感器类型"), P.SET_NTC_TYPE, P.GET_NTC_TYPE, "GET_NTC_TYPE", "number40", "0~9999")
        if (hasValue(object, "GET_HARDWARE_VERSION"))
            text(QT_TR_NOOP("基本"), basic, QT_TR_NOOP("硬件版本号"), P.GET_HARDWARE_VERSION, "GET_HARDWARE_VERSION", object["GET_HARDWARE_VERSION"])
        text(QT_TR_NOOP("基本"), basic, QT_TR_NOOP("软件版本号"), P.GET_SOFTWARE_VERSION, "GET_SOFTWARE_VERSION", object["GET_SOFTWARE_VERSION"])
        if (hasValue(object, "GET_BATTERY_VOLTAGE"))
            text(QT_TR_NOOP("基本"), basic, QT_TR_NOOP("电池电压"), P.GET_BATTERY_VOLTAGE, "GET_BATTERY_VOLTAGE", object["GET_BATTERY_VOLTAGE"])
        if (hasValue(object, "GET_REDUC_RATIO"))
            edit(QT_TR_NOOP("基本"), basic, QT_TR_NOOP("减速比"), P.SET_REDUC_RATIO, P.GET_REDUC_RATIO, "GET_REDUC_RATIO", "number40", "0~9999")
        if (hasValue(object, "GET_ENCODER_WORK_MODE"))
            edit(QT_TR_NOOP("基本"), basic, QT_TR_NOOP("编码器工作模式"), P.SET_ENCODER_WORK_MODE, P.GET_ENCODER_WORK_MODE,
                 "GET_ENCODER_WORK_MODE", "number40", "0/1")
        edit(QT_TR_NOOP("基本"), basic, QT_TR_NOOP("8字节指令控制模式"), P.SET_ENCODER_COMMAND_MODE, P.GET_ENCODER_COMMAND_MODE,
             "GET_ENCODER_COMMAND_MODE", "number40", "0/1")
        if (hasValue(object, "MOTOR_POLE_PAIR")) {
            text(QT_TR_NOOP("基本"), basic, QT_TR_NOOP("刹车类型"), P.GET_MOTOR_MODEL, "", object["MOTOR_BRAKE_TYPE"])
            text(QT_TR_NOOP("基本"), basic, QT_TR_NOOP("电机极对数"), P.GET_MOTOR_MODEL, "", object["MOTOR_POLE_PAIR"])
            text(QT_TR_NOOP("基本"), basic, QT_TR_NOOP("采样电阻"), P.GET_MOTOR_MODEL, "", object["MOTOR_RESISTOR"])
        }
        maxSpeed = Number(object["GET_MAX_APP_SPEED"]) || 0
        minSpeed = Number(object["GET_MIN_APP_SPEED"]) || 0
    }

    // The bit-rate and CAN-id rows, shared by both protocols.
    function addCommonTail(object) {
        var P = MotorTypeHelper
        treeView_setting.addModelData(QT_TR_NOOP("波特率"), gConfig.treeGroupIconBaudRate, QT_TR_NOOP("波特率"), P.SET_BAUD_RATE,
                                      P.SET_BAUD_RATE, "", "comboBox", search_baudRate, "yi10", "")
        treeView_setting.addModelData(QT_TR_NOOP("基本"), gConfig.treeGroupIconBasic, QT_TR_NOOP("CAN ID"), P.SET_CAN_ID, P.SET_CAN_ID,
                                      "", "textField", qsTr("%1").arg(tableView_motorSelect.getCurrentID()), "canid", "1-127")
    }

    function addCanOpenRows(object) {
        var t = treeView_setting
        var P = MotorTypeHelper
        function edit(group, icon, title, setType, getType, member, validator, prompt) {
            t.addModelData(group, icon, title, setType, getType, member, "textField", object[member], validator, prompt)
        }
        var pid = gConfig.treeGroupIconPid
        edit("PID", pid, QT_TR_NOOP("位置环比例"), P.SET_POSITION_KP, P.GET_POSITION_KP, "GET_POSITION_KP", "number50", "0-10000")
        edit("PID", pid, QT_TR_NOOP("位置环微分"), P.SET_POSITION_KD, P.GET_POSITION_KD, "GET_POSITION_KD", "number50", "0-10000")
        edit("PID", pid, QT_TR_NOOP("速度环比例"), P.SET_SPEED_KP, P.GET_SPEED_KP, "GET_SPEED_KP", "number41", "1-9999")
        edit("PID", pid, QT_TR_NOOP("速度环积分"), P.SET_SPEED_KI, P.GET_SPEED_KI, "GET_SPEED_KI", "number50", "0-10000")
        var temp = gConfig.treeGroupIconTemp
        edit(QT_TR_NOOP("温度保护"), temp, QT_TR_NOOP("板温度保护值"), P.SET_CIRCUIT_TEMP_PROTECTION, P.GET_CIRCUIT_TEMP_PROTECTION,
             "GET_CIRCUIT_TEMP_PROTECTION", "number100", "0~100")
        edit(QT_TR_NOOP("温度保护"), temp, QT_TR_NOOP("电机温度保护值"), P.SET_MOTOR_TEMP_PROTECTION, P.GET_MOTOR_TEMP_PROTECTION,
             "GET_MOTOR_TEMP_PROTECTION", "number100", "0~100")
        var spd = gConfig.treeGroupIconSpeed
        edit(QT_TR_NOOP("轮廓速度"), spd, QT_TR_NOOP("轮廓加速度"), P.SET_MAX_APP_ACCEL, P.GET_MAX_APP_ACCEL, "GET_MAX_APP_ACCEL",
             "number50", "0~10000")
        edit(QT_TR_NOOP("轮廓速度"), spd, QT_TR_NOOP("轮廓减速度"), P.SET_MIN_APP_ACCEL, P.GET_MIN_APP_ACCEL, "GET_MIN_APP_ACCEL",
             "number50", "0~10000")
        var cur = gConfig.treeGroupIconCurrent
        edit(QT_TR_NOOP("电流"), cur, QT_TR_NOOP("最大正电流"), P.SET_MAX_CURR_VALUE, P.GET_MAX_CURR_VALUE, "GET_MAX_CURR_VALUE",
             "number60", "0~100000")
        edit(QT_TR_NOOP("电流"), cur, QT_TR_NOOP("最小负电流"), P.SET_MIN_CURR_VALUE, P.GET_MIN_CURR_VALUE, "GET_MIN_CURR_VALUE",
             "number-60", "-100000~0")
        t.addModelData(QT_TR_NOOP("电流"), cur, QT_TR_NOOP("最大电流绝对值"), P.GET_MAX_CURR_ABSOLUTE, P.GET_MAX_CURR_ABSOLUTE,
                       "GET_MAX_CURR_ABSOLUTE", "text", 1, "number50", object["GET_MAX_CURR_ABSOLUTE"])
        var tq = gConfig.treeGroupIconTorque
        edit(QT_TR_NOOP("扭矩"), tq, QT_TR_NOOP("最大扭矩"), P.SET_MAX_TORQUE, P.GET_MAX_TORQUE, "GET_MAX_TORQUE", "number60", "0~100000")
        edit(QT_TR_NOOP("扭矩"), tq, QT_TR_NOOP("扭矩斜率"), P.SET_TORQUE_SLOPE, P.GET_TORQUE_SLOPE, "GET_TORQUE_SLOPE", "number60", "0~100000")
        edit(QT_TR_NOOP("速度"), spd, QT_TR_NOOP("最大速度"), P.SET_MAX_APP_SPEED, P.GET_MAX_APP_SPEED, "GET_MAX_APP_SPEED", "number5", "+/-10000")
        var pos = gConfig.treeGroupIconPosition
        edit(QT_TR_NOOP("位置"), pos, QT_TR_NOOP("位置偏移"), P.SET_POSITION_OFFSET, P.GET_POSITION_OFFSET, "GET_POSITION_OFFSET",
             "yi10", "+/-2147483647")
        edit(QT_TR_NOOP("位置"), pos, QT_TR_NOOP("最大正向位置"), P.SET_MAX_APP_POSITION, P.GET_MAX_APP_POSITION,
             "GET_MAX_APP_POSITION", "yi10", "+/-2147483647")
        edit(QT_TR_NOOP("位置"), pos, QT_TR_NOOP("最大反向位置"), P.SET_MIN_APP_POSITION, P.GET_MIN_APP_POSITION,
             "GET_MIN_APP_POSITION", "yi10", "+/-2147483647")
        addCommonTail(object)
    }

    function initTreeViewSettings() {
        if (!refreshTimer.running)
            treeRefreshes = 0
        var ctrlId = tableView_motorSelect.getCtrlId()
        treeView_setting.treeViewCtrlId = ctrlId
        MotorOperMng.getTreeViewLocalParameter(ctrlId, search_canType)
        refreshTimer.start()
    }

    function clickMotorControl() {
        if (tableView_motorSelect.currentRow < 0) {
            PromptDialog.openPrompt(mainWindow, qsTr("请选择机器！"), "warning")
            return
        }
        if (checkBox_all_can.checked || checkBox_all_canopen.checked)
            startAll()
        else
            start()
    }

    function start() {
        if (page_motorContrl.state === "run_idle") {
            page_motorContrl.state = "run"
            isExportFile = false
            tableView_motorSelect.enabled = false
            text_recording.value = ""
            MotorOperMng.startCollectData(getCtrlId())
        } else if (page_motorContrl.state === "run") {
            page_motorContrl.state = "run_idle"
            isExportFile = true
            MotorOperMng.stopCollectData(getCtrlId())
            tableView_motorSelect.enabled = true
        }
        treeView_setting.setSubmitState(page_motorContrl.state === "run_idle")
    }

    function startAll() {
        var rows = tableModel_motor.rows
        if (page_motorContrl.state === "run_idle") {
            page_motorContrl.state = "run"
            isExportFile = false
            text_recording.value = ""
            for (var i = 0; i < rows.length; ++i)
                MotorOperMng.startCollectData(MotorOperMng.getCtrlIdByAppId(rows[i].ID))
        } else if (page_motorContrl.state === "run") {
            page_motorContrl.state = "run_idle"
            isExportFile = true
            for (var j = 0; j < rows.length; ++j)
                MotorOperMng.stopCollectData(MotorOperMng.getCtrlIdByAppId(rows[j].ID))
        }
        treeView_setting.setSubmitState(page_motorContrl.state === "run_idle")
    }

    // A target from a value frame: to every listed module or to the selected one.
    function sendTarget(allBox, canOpen, stopOnRefusal, send) {
        var targets = []
        if (allBox.checked) {
            for (var i = 0; i < tableModel_motor.rowCount; ++i)
                targets.push(MotorOperMng.getCtrlIdByAppId(tableModel_motor.getRow(i).ID))
        } else {
            targets.push(tableView_motorSelect.getCtrlId())
        }
        for (var j = 0; j < targets.length; ++j) {
            if (canOpen)
                MotorOperMng.sendControlCommand(targets[j], MotorTypeHelper.SERVO_POSER_ON)
            var result = send(targets[j])
            if (stopOnRefusal && result < 0)
                break
        }
    }
    function sendCanTarget(mode, val) {
        if (page_motorContrl.state !== "run")
            return
        sendTarget(checkBox_all_can, false, false, function (ctrlId) { return MotorOperMng.setRunMode(ctrlId, mode, val) })
    }
    function sendCanOpenTarget(mode, val, val1, option, onlyIdle) {
        if (onlyIdle ? page_motorContrl.state === "run" : page_motorContrl.state !== "run")
            return
        sendTarget(checkBox_all_canopen, true, false, function (ctrlId) {
            return val1 === undefined ? MotorOperMng.setRunMode(ctrlId, mode, val)
                                      : MotorOperMng.setRunMode(ctrlId, mode, val, val1, option)
        })
    }
    function sendProfilePosition8(position, speed) {
        if (page_motorContrl.state !== "run")
            return
        var option = spinBox_profile_position.modeIndex
        sendTarget(checkBox_all_can, false, true, function (ctrlId) {
            return MotorOperMng.setRunMode(ctrlId, MotorTypeHelper.MODE_PROFILE_POSITION_8BIT, position, speed, option)
        })
    }

    function onMotorData(ctrlId, motorData) {
        if (ctrlId !== getCtrlId())
            return
        if (check_i_kalman.checked)
            chartView_current.addValue1(motorData.currentKalman)
        chartView_current.addValue(motorData.current)
        chartView_speed.addValue(motorData.speed)
        chartView_position.addValue(motorData.position)
        chartView_torque.addValue(motorData.torque)
        var para = motorData.runModePara
        if (para && para.length >= 2)
            addTarValue(para[0], para[1])
        if (updateValueCount >= 5) {
            motorData_current.value = String(motorData.current)
            motorData_speed.value = String(motorData.speed)
            motorData_position.value = String(motorData.position)
            motorData_driveTemp.value = String(motorData.driveTemp)
            motorData_busVoltage.value = String(motorData.busVoltage)
            motorData_kalmanCurrent.value = String(motorData.currentKalman)
            motorData_torque.value = String(motorData.torque)
            motorData_positionOut.value = String(motorData.positionOut)
            motorData_motorTemp.value = String(motorData.motorTemp)
            updateValueCount = 0
        } else {
            updateValueCount += 1
        }
    }

    function exportTo(fileUrl) {
        var dstPath = FileOper.toLocalFilePath(String(fileUrl))
        var result = MotorOperMng.exportFile(tableView_motorSelect.getCtrlId(), dstPath,
                                             tableView_motorSelect.getCurrentName())
        if (result !== 1)
            PromptDialog.openPrompt(mainWindow, qsTr("导出数据失败") + ": " + dstPath, "warning")
    }

    function clearCollectedData() {
        chartView_current.clearData()
        chartView_speed.clearData()
        chartView_position.clearData()
        chartView_torque.clearData()
        MotorOperMng.clearData(getCtrlId())
    }

    TableModel {
        id: tableModel_motor
        objectName: "tableModel_motor"
        TableModelColumn { display: "ID" }
        TableModelColumn { display: "Name" }
        TableModelColumn { display: "TypeName" }
    }

    // The cache is filled by the reads that follow a connection; on a busy bus some answers
    // come after the first refresh, so the tree is refreshed again (at most three more times)
    // while values it always shows are still missing.
    property bool lastTreeIncomplete: false
    property int treeRefreshes: 0
    Timer {
        id: refreshTimer
        interval: 1000
        repeat: false
        running: false
        onTriggered: {
            treeView_setting.clearListModel()
            var ctrlId = tableView_motorSelect.getCtrlId()
            treeView_setting.treeViewCtrlId = ctrlId
            MotorOperMng.getTreeViewLocalParameter(ctrlId, search_canType)
            page_motorContrl.treeRefreshes += 1
            if (page_motorContrl.lastTreeIncomplete && page_motorContrl.treeRefreshes < 4 && ctrlId >= 0)
                refreshTimer.start()
        }
    }

    Connections {
        target: typeof MotorSearch !== "undefined" ? MotorSearch : null
        function onSigAddDevice(deviceObj) { tableModel_motor.appendRow(deviceObj) }
        function onSigSearchFinished() {
            if (page_motorContrl.state !== "search_device" && !page_motorContrl.saveParam) {
                dialog_search_motor.searching = false
                return
            }
            if (tableModel_motor.rowCount > 0) {
                page_motorContrl.state = "run_idle"
                if (page_motorContrl.saveParam) {
                    page_motorContrl.connectMotor(page_motorContrl.saveParamCanID)
                    MotorOperMng.sendControlCommand(MotorOperMng.getCtrlIdByAppId(page_motorContrl.saveParamCanID),
                                                    MotorTypeHelper.SAVE_PARAMETER)
                    page_motorContrl.saveParam = false
                }
            } else {
                page_motorContrl.state = "default"
                page_motorContrl.saveParam = false
                PromptDialog.openNotFoundMotor(mainWindow)
            }
            dialog_search_motor.searching = false
        }
    }

    Connections {
        target: typeof MotorOperMng !== "undefined" ? MotorOperMng : null
        function onSigGetParameterRsp(ctrlId, object) {
            if (ctrlId !== page_motorContrl.getCtrlId())
                return
            var always = page_motorContrl.search_canType === 0
                    ? ["GET_POSITION_KP", "GET_MAX_APP_SPEED", "GET_REDUC_RATIO", "GET_SOFTWARE_VERSION", "MOTOR_ACTUATOR_TYPE"]
                    : ["GET_POSITION_KP", "GET_MAX_APP_SPEED"]
            page_motorContrl.lastTreeIncomplete = always.some(function (m) { return object[m] === "无" }) // qmllint disable type
            if (page_motorContrl.search_canType === 0)
                page_motorContrl.addCanRows(object)
            else
                page_motorContrl.addCanOpenRows(object)
        }
        function onSigMotorDataRsp(ctrlId, motorData) { page_motorContrl.onMotorData(ctrlId, motorData) }
        function onSigErrorInfos(ctrlId, startTime, errorTime, errors) {
            dialog_motor_error.reportCtrlId = ctrlId
            dialog_motor_error.updateError(errors)
            if (!dialog_motor_error.visible) {
                dialog_motor_error.updateTime(startTime, errorTime)
                dialog_motor_error.open()
            }
        }
        function onSigExportFinished(ctrlId) { PromptDialog.openPrompt(mainWindow, qsTr("导出数据完成"), "success") }
        function onSigSetParaAuditRslt(ctrlId, setParaReqType, auditRslt, rsltParaValue) {
            treeView_setting.updateSetResult(setParaReqType, auditRslt, rsltParaValue)
        }
        function onSigTime(time) { text_startTime.value = time }
        function onSigConnLost(ctrlId, reason) {
            PromptDialog.openPrompt(mainWindow, qsTr("关节通信已断开") + ": " + reason, "warning")
        }
        function onSigLostFramesChg(ctrlId, total) {
            if (ctrlId === page_motorContrl.getCtrlId())
                text_lostFrames.value = String(total)
        }
        function onSigRecordingError(ctrlId, message) {
            text_recording.value = qsTr("写入失败")
            PromptDialog.openPrompt(mainWindow, message, "warning")
        }
    }

    // Header row
    Row {
        id: row_header
        x: pageMargin
        y: pageMargin
        width: page_motorContrl.width - 2 * pageMargin
        height: 32
        spacing: 11
        CIconButton {
            objectName: "btn_search_device"
            width: 107
            height: 32
            text: qsTr("设备搜索")
            icon.source: gConfig.motorDevice
            onClicked: dialog_search_motor.open()
        }
        CIconButton {
            objectName: "btn_baud_detection"
            width: 107
            height: 32
            text: qsTr("波特率侦测")
            icon.source: gConfig.motorBaudRate
            onClicked: dialog_baudRate_detection.open()
        }
    }

    Row {
        id: row_body
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: pageMargin
        anchors.bottomMargin: pageMargin
        width: page_motorContrl.width - 2 * pageMargin
        height: page_motorContrl.height - 32 - 26 - 13
        spacing: 13

        Column {
            id: column_left
            width: 287
            height: row_body.height
            spacing: 13

            Rectangle {
                id: rect_motorStatus
                width: parent.width
                height: 260
                radius: 8
                color: gConfig.rectContentColor
                RectangleTitleFrame { x: 13; y: 7; width: 48; height: 21; text: qsTr("状态显示") }
                Rectangle { y: 28; width: parent.width; height: 1; color: gConfig.rectSplitLineColor }
                CMotorDataFrame { id: motorData_current; objectName: "motorData_current"; x: 13; y: 35
                                  source: gConfig.motorDataCurrent; title: qsTr("电流(mA)") }
                CMotorDataFrame { id: motorData_speed; objectName: "motorData_speed"; x: 13; y: 80
                                  source: gConfig.motorDataSpeed; title: qsTr("速度(0.01Hz)") }
                CMotorDataFrame { id: motorData_position; objectName: "motorData_position"; x: 13; y: 125
                                  source: gConfig.motorDataPosition; title: qsTr("位置(cnt)") }
                CMotorDataFrame { id: motorData_driveTemp; objectName: "motorData_driveTemp"; x: 13; y: 170
                                  source: gConfig.motorDataDrivingTemp; title: qsTr("驱动温度(℃)") }
                CMotorDataFrame { id: motorData_busVoltage; objectName: "motorData_busVoltage"; x: 13; y: 215
                                  source: gConfig.motorDataBusVoltage; title: qsTr("母线电压(V)") }
                CMotorDataFrame { id: motorData_kalmanCurrent; objectName: "motorData_kalmanCurrent"; x: 153; y: 35
                                  source: gConfig.motorDataFilterCurrent; title: qsTr("滤波电流(mA)") }
                CMotorDataFrame { id: motorData_torque; objectName: "motorData_torque"; x: 153; y: 80
                                  source: gConfig.motorDataTorque; title: qsTr("扭矩") }
                CMotorDataFrame { id: motorData_positionOut; objectName: "motorData_positionOut"; x: 153; y: 125
                                  source: gConfig.motorDataPositionOut; title: qsTr("输出端位置(cnt)") }
                CMotorDataFrame { id: motorData_motorTemp; objectName: "motorData_motorTemp"; x: 153; y: 170
                                  source: gConfig.motorDataMotorTemp; title: qsTr("电机温度(℃)") }
            }

            Rectangle {
                id: rect_motorSelect
                width: parent.width
                height: column_left.height - rect_motorStatus.height - column_left.spacing
                radius: 8
                color: gConfig.rectContentColor
                RectangleTitleFrame { id: title_select; x: 13; y: 7; width: 48; height: 21; text: qsTr("设备选择") }
                Rectangle { y: 28; width: parent.width; height: 1; color: gConfig.rectSplitLineColor }
                CTableView {
                    id: tableView_motorSelect
                    objectName: "tableView_motorSelect"
                    x: 16
                    y: 28 + 16
                    width: rect_motorSelect.width - 27
                    height: rect_motorSelect.height - 28 - 29
                    color: "transparent"
                    titleModel: [qsTr("ID"), qsTr("型号"), qsTr("协议")]
                    model: tableModel_motor
                    columnWidthProvider: function (column) {
                        return column === 0 ? rect_motorSelect.width / 10
                             : column === 1 ? rect_motorSelect.width * 3 / 5 : rect_motorSelect.width / 5
                    }

                    function rowOrNull() {
                        return currentRow >= 0 && currentRow < tableModel_motor.rowCount
                                ? tableModel_motor.getRow(currentRow) : null
                    }
                    function getCurrentID() { var r = rowOrNull(); return r ? r.ID : -1 }
                    function getCurrentName() { var r = rowOrNull(); return r ? r.Name : "" }
                    function getCurrentType() { var r = rowOrNull(); return r ? r.TypeName : "" }
                    function getCtrlId() { return MotorOperMng.getCtrlIdByAppId(getCurrentID()) }
                    function setCurrentID(id) {
                        if (currentRow >= 0)
                            tableModel_motor.setData(tableModel_motor.index(currentRow, 0), "display", Number(id))
                    }

                    onCurrentRowChanged: {
                        treeView_setting.clearListModel()
                        if (currentRow >= 0) {
                            page_motorContrl.connectMotor(getCurrentID())
                            page_motorContrl.initTreeViewSettings()
                        }
                    }
                }
            }
        }

        Rectangle {
            id: rect_chart
            width: row_body.width - column_left.width - column_right.width - 2 * row_body.spacing
            height: row_body.height
            color: gConfig.rectBackGroundColor

            Item {
                id: row_tools
                x: 13
                width: parent.width - 26
                height: 53
                CTextFrame {
                    id: text_startTime
                    objectName: "text_startTime"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 150
                    height: 32
                    titleWidth: 70
                    title: qsTr("启动时间") + ":"
                    value: "00:00:00"
                }
                // Frames for the joint that never reached its bus: shown once there are any.
                CTextFrame {
                    id: text_lostFrames
                    objectName: "text_lostFrames"
                    anchors.left: text_startTime.right
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 150
                    height: 32
                    titleWidth: 70
                    title: qsTr("丢帧") + ":"
                    value: "0"
                    visible: value !== "0"
                }
                // The recording file could not be written: stays until the next run.
                CTextFrame {
                    id: text_recording
                    objectName: "text_recording"
                    anchors.left: text_lostFrames.visible ? text_lostFrames.right : text_startTime.right
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 150
                    height: 32
                    titleWidth: 70
                    title: qsTr("记录") + ":"
                    value: ""
                    visible: value !== ""
                }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    layoutDirection: Qt.RightToLeft
                    spacing: 8
                    height: 32
                    CRedButton {
                        objectName: "btn_clearData"
                        width: 107
                        height: 32
                        text: qsTr("清除数据")
                        enabled: page_motorContrl.isExportFile
                        onClicked: page_motorContrl.clearCollectedData()
                    }
                    CBasicButton {
                        id: button_exportData
                        objectName: "button_exportData"
                        width: 107
                        height: 32
                        text: qsTr("导出数据")
                        enabled: page_motorContrl.isExportFile
                        onClicked: dialog_export.open()
                    }
                    CCheckBox {
                        id: check_axis
                        objectName: "check_axis"
                        width: 80
                        height: 32
                        text: "Axis"
                    }
                    CCheckBox {
                        id: check_i_kalman
                        objectName: "check_i_kalman"
                        width: 80
                        height: 32
                        text: qsTr("滤波电流")
                        visible: page_motorContrl.search_canType === 0
                    }
                    CBasicButton {
                        id: btn_pid
                        objectName: "btn_pid"
                        width: 80
                        height: 32
                        text: qsTr("分段式PID")
                        visible: page_motorContrl.adaptationPid === 1
                        onClicked: dialog_piecewise_pid.open()
                    }
                }
            }

            UdfWaveChartView {
                id: wChart
                objectName: "wChart"
                anchors.top: row_tools.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
            }
        }

        Column {
            id: column_right
            width: 320
            height: row_body.height
            spacing: 13
            property int titleWidth: 125

            Rectangle {
                id: rect_motorParam
                width: parent.width
                height: 260
                radius: 5
                color: gConfig.rectContentColor
                RectangleTitleFrame { id: title_param; x: 13; y: 7; width: 48; height: 21; text: qsTr("参数设置") }
                CTreeView {
                    id: treeView_setting
                    objectName: "treeView_setting"
                    translationContext: "MotorControlPage"
                    x: 6.5
                    y: 28
                    width: rect_motorParam.width
                    height: rect_motorParam.height - 28 - 7
                    onUpdateCanID: function (canID) {
                        var oldCtrlId = tableView_motorSelect.getCtrlId()
                        tableView_motorSelect.setCurrentID(canID)
                        page_motorContrl.connectMotor(Number(canID))
                        MotorOperMng.sendControlCommand(tableView_motorSelect.getCtrlId(), MotorTypeHelper.SAVE_PARAMETER)
                        // The module answers under its new id only: the object of the old id goes.
                        var newCtrlId = tableView_motorSelect.getCtrlId()
                        if (oldCtrlId >= 0 && oldCtrlId !== newCtrlId)
                            MotorOperMng.rmvMotor(oldCtrlId)
                        treeView_setting.treeViewCtrlId = newCtrlId
                    }
                    onUpdateBaudRate: function (baudRate) {
                        page_motorContrl.search_baudRate = baudRate
                        page_motorContrl.saveParam = true
                        page_motorContrl.saveParamCanID = tableView_motorSelect.getCurrentID()
                        page_motorContrl.search()
                    }
                    onOpenPrompt: function (ret, type) { PromptDialog.openPrompt(mainWindow, ret, type) }
                }
            }

            Rectangle {
                id: rect_mode
                width: parent.width
                height: column_right.height - 273
                radius: 5
                color: gConfig.rectContentColor
                RectangleTitleFrame { id: title_mode; x: 13; y: 7; width: 48; height: 21; text: qsTr("基本模式") }

                Column {
                    id: column_workMode_can
                    objectName: "column_workMode_can"
                    visible: page_motorContrl.search_canType === 0
                    x: 12
                    y: 28 + 6
                    width: rect_mode.width - 24
                    height: rect_mode.height - 28 - 32 - 18
                    spacing: 13
                    CComboBox {
                        id: comboBox_runMode_can
                        objectName: "comboBox_runMode_can"
                        width: parent.width
                        height: 40
                        enabled: page_motorContrl.state !== "run"
                        model: ListModel {
                            id: runModeCanModel
                            ListElement { key: qsTr("电流模式"); value: 0 }
                            ListElement { key: qsTr("速度模式"); value: 1 }
                            ListElement { key: qsTr("位置模式"); value: 2 }
                            ListElement { key: qsTr("输出端位置模式"); value: 3 }
                            ListElement { key: qsTr("扭矩模式"); value: 4 }
                            ListElement { key: qsTr("轮廓位置模式"); value: 5 }
                            ListElement { key: qsTr("力位混合模式"); value: 6 }
                        }
                    }
                    Flickable {
                        width: parent.width
                        height: parent.height - 40 - parent.spacing
                        contentHeight: height
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: ScrollBar {}
                        Column {
                            width: parent.width
                            spacing: 8
                            CSpinBoxFrame { id: spinBox_current; objectName: "spinBox_current"; width: parent.width
                                titleWidth: column_right.titleWidth; editable: true; visible: comboBox_runMode_can.currentIndex === 0
                                title: qsTr("电流(mA):"); from: -100000; to: 100000; value: 0; stepSize: 20
                                onEnterPressed: function (val) { page_motorContrl.sendCanTarget(MotorTypeHelper.MODE_CURRENT, val) } }
                            CSpinBoxFrame { id: spinBox_speed; objectName: "spinBox_speed"; width: parent.width
                                titleWidth: column_right.titleWidth; editable: true; visible: comboBox_runMode_can.currentIndex === 1
                                title: qsTr("速度(0.01Hz):"); from: -100000; to: 100000; value: 0; stepSize: 20
                                onEnterPressed: function (val) { page_motorContrl.sendCanTarget(MotorTypeHelper.MODE_SPEED, val) } }
                            CSpinBoxFrame { id: spinBox_position; objectName: "spinBox_position"; width: parent.width
                                titleWidth: column_right.titleWidth; editable: true; visible: comboBox_runMode_can.currentIndex === 2
                                title: qsTr("位置(cnt):"); from: -2147483647; to: 2147483647; value: 100000; stepSize: 1000
                                onEnterPressed: function (val) { page_motorContrl.sendCanTarget(MotorTypeHelper.MODE_POSITION, val) } }
                            CSpinBoxFrame { id: spinBox_position_out; objectName: "spinBox_position_out"; width: parent.width
                                titleWidth: column_right.titleWidth; editable: true; visible: comboBox_runMode_can.currentIndex === 3
                                title: qsTr("输出端位置(cnt):"); from: -2147483647; to: 2147483647; value: 100000; stepSize: 1000
                                onEnterPressed: function (val) { page_motorContrl.sendCanTarget(MotorTypeHelper.MODE_POSITION_OUT, val) } }
                            CSpinBoxFrame { id: spinBox_torque; objectName: "spinBox_torque"; width: parent.width
                                titleWidth: column_right.titleWidth; editable: true; visible: comboBox_runMode_can.currentIndex === 4
                                title: qsTr("扭矩:"); from: -100000; to: 100000; value: 0; stepSize: 20
                                onEnterPressed: function (val) { page_motorContrl.sendCanTarget(MotorTypeHelper.MODE_TORQUE, val) } }
                            CComoMultSpinBoxFrame { id: spinBox_profile_position; objectName: "spinBox_profile_position"
                                width: parent.width; visible: comboBox_runMode_can.currentIndex === 5
                                titleWidth: column_right.titleWidth; titleWidth1: column_right.titleWidth
                                editable: true; editable1: true
                                title: qsTr("速度(0.01Hz):"); from: -10000; to: 10000; value: 15; stepSize: 1
                                title1: qsTr("位置(cnt):"); from1: -2147483647; to1: 2147483647; value1: 100000; stepSize1: 10000
                                onEnterPressed: function (val) { page_motorContrl.sendProfilePosition8(value1, val) }
                                onEnterPressed1: function (val) { page_motorContrl.sendProfilePosition8(val, value) } }
                            CCheckBoxFrame { id: checkBox_all_can; objectName: "checkBox_all_can"; width: parent.width
                                text: qsTr("全部开关") }
                        }
                    }
                }

                Column {
                    id: column_canopen_control
                    objectName: "column_canopen_control"
                    visible: page_motorContrl.search_canType === 2
                    x: 12
                    y: 28 + 6
                    width: rect_mode.width - 24
                    height: rect_mode.height - 28 - 32 - 18
                    spacing: 13
                    CComboBox {
                        id: comboBox_runMode_canopen
                        objectName: "comboBox_runMode_canopen"
                        width: parent.width
                        height: 40
                        enabled: page_motorContrl.state !== "run"
                        model: ListModel {
                            ListElement { key: qsTr("轮廓转矩模式"); value: 0 }
                            ListElement { key: qsTr("轮廓速度模式"); value: 1 }
                            ListElement { key: qsTr("轮廓位置模式"); value: 2 }
                            ListElement { key: qsTr("力位混合模式"); value: 3 }
                        }
                    }
                    Flickable {
                        width: parent.width
                        height: parent.height - 40 - parent.spacing
                        contentHeight: height
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        Column {
                            width: parent.width
                            spacing: 13
                            CSpinBoxFrame { id: spinBox_torque_canopen; objectName: "spinBox_torque_canopen"; width: parent.width
                                titleWidth: column_right.titleWidth; editable: true; visible: comboBox_runMode_canopen.currentIndex === 0
                                title: qsTr("电流(mA):"); from: -100000; to: 100000; value: 0; stepSize: 20
                                onEnterPressed: function (val) { page_motorContrl.sendCanOpenTarget(MotorTypeHelper.MODE_PROFILE_TORQUE, val) } }
                            CSpinBoxFrame { id: spinBox_speed_canopen; objectName: "spinBox_speed_canopen"; width: parent.width
                                titleWidth: column_right.titleWidth; editable: true; visible: comboBox_runMode_canopen.currentIndex === 1
                                title: qsTr("速度(0.01Hz):"); from: -100000; to: 100000; value: 0; stepSize: 20
                                onEnterPressed: function (val) { page_motorContrl.sendCanOpenTarget(MotorTypeHelper.MODE_PROFILE_SPEED, val) } }
                            CMultSpinBoxFrame { id: spinBox_profile_position_canopen; objectName: "spinBox_profile_position_canopen"
                                width: parent.width; visible: comboBox_runMode_canopen.currentIndex === 2
                                titleWidth: column_right.titleWidth; titleWidth1: column_right.titleWidth
                                editable: true; editable1: true
                                title: qsTr("速度(0.01Hz):"); from: -100000; to: 100000; value: 1000; stepSize: 20
                                title1: qsTr("位置(cnt):"); from1: -2147483647; to1: 2147483647; value1: 100000; stepSize1: 10000
                                onEnterPressed: function (val) { page_motorContrl.sendCanOpenTarget(MotorTypeHelper.MODE_PROFILE_POSITION, value1, val, checked ? 1 : 0) }
                                onEnterPressed1: function (val) { page_motorContrl.sendCanOpenTarget(MotorTypeHelper.MODE_PROFILE_POSITION, val, value, checked ? 1 : 0) } }
                            CMultSpinBoxFrame { id: spinBox_cyclic_position_canopen; objectName: "spinBox_cyclic_position_canopen"
                                width: parent.width; visible: comboBox_runMode_canopen.currentIndex === 3
                                titleWidth: column_right.titleWidth; titleWidth1: column_right.titleWidth
                                editable: true; editable1: true
                                title: qsTr("速度(0.01Hz):"); from: -100000; to: 100000; value: 0; stepSize: 20
                                title1: qsTr("位置(cnt):"); from1: -2147483647; to1: 2147483647; value1: 100000; stepSize1: 10000
                                onEnterPressed: function (val) { page_motorContrl.sendCanOpenTarget(MotorTypeHelper.MODE_CYCLIC_SYNCHRONOUS_POSITION, val, value1, checked ? 1 : 0, true) }
                                onEnterPressed1: function (val) { page_motorContrl.sendCanOpenTarget(MotorTypeHelper.MODE_CYCLIC_SYNCHRONOUS_POSITION, value, val, checked ? 1 : 0, true) } }
                            CCheckBoxFrame { id: checkBox_all_canopen; objectName: "checkBox_all_canopen"; width: parent.width
                                text: qsTr("全部开关") }
                        }
                    }
                }

                CBasicButton {
                    id: btn_motor_control
                    objectName: "btn_motor_control"
                    x: 12
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 11
                    width: rect_mode.width - 24
                    height: 32
                    text: page_motorContrl.state === "run" ? qsTr("停止电机") : qsTr("启动电机")
                    enabled: page_motorContrl.state === "run_idle" || page_motorContrl.state === "run"
                    onClicked: page_motorContrl.clickMotorControl()
                }
            }
        }
    }

    BusyIndicator {
        id: busy
        objectName: "busy"
        anchors.centerIn: parent
        z: 10
        visible: page_motorContrl.state === "search_device" || page_motorContrl.state === "export_file"
        running: visible
    }

    DialogSearchMotor {
        id: dialog_search_motor
        objectName: "dialog_search_motor"
        onSigSearch: function (deviceIndex, channel, type, baudRate, timeOut, startID, endID) {
            if (page_motorContrl.state === "search_device")
                return
            page_motorContrl.search_devIndex = deviceIndex
            page_motorContrl.search_canIndex = channel
            page_motorContrl.search_canType = type
            page_motorContrl.search_baudRate = baudRate
            page_motorContrl.search_timeOut = timeOut
            page_motorContrl.search_startID = startID
            page_motorContrl.search_endID = endID
            page_motorContrl.search()
        }
    }
    DialogBaudRateDetection {
        id: dialog_baudRate_detection
        objectName: "dialog_baudRate_detection"
        onSigDetectionTrigger: tableModel_motor.clear()
    }
    DialogMotorErrorInfo {
        id: dialog_motor_error
        objectName: "dialog_motor_error"
        onSigStop: if (page_motorContrl.state === "run") btn_motor_control.clicked()
    }
    DialogPiecewisePID {
        id: dialog_piecewise_pid
        objectName: "dialog_piecewise_pid"
    }
    Platform.FileDialog {
        id: dialog_export
        objectName: "dialog_export"
        title: qsTr("导出文件")
        fileMode: Platform.FileDialog.SaveFile
        nameFilters: ["csv files (*.csv)"]
        folder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.DesktopLocation)
        onAccepted: page_motorContrl.exportTo(dialog_export.currentFile)
    }
}
