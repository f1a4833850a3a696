// The text of a placed object's label in the control mode: which lines it has and how angles and
// speeds are written in the chosen units.
.pragma library
.import "SceneMath.js" as SceneMath

// Angle unit 0 degrees, 1 radians, 2 encoder counts; `angle` in output degrees.
function angleText(angle, unit, reduceRatio, encoderNum) {
    switch (unit) {
    case 0:
        return Number(angle).toFixed(2) + "°"
    case 1:
        return (angle * Math.PI / 180).toFixed(2) + " rad"
    case 2: {
        // The inverse of the joint menu's count-to-degree conversion.
        var factor = encoderNum === 1 ? 65536 * reduceRatio / 360 : 262144 / 360
        return (angle * factor).toFixed(0) + " cnt"
    }
    }
    return "NULL"
}

// Speed unit 0 °/s, 1 rad/s, 2 rpm, 3 Hz; `count` in the module's units of 0.01 Hz.
// Speed unit 0 (°/s), 1 (rad/s), 2 (RPM) as the facade numbers them.
function facadeSpeedType(unit) { return unit === 0 ? 1 : unit === 1 ? 2 : 0 }

// The motion window's count-speed conversion, which the labels share whether or not the window was
// ever made: unit 3 (Hz) is the count speed itself.
function outputSpeed(facade, cntSpeed, ratio, unit) {
    if (unit === 3)
        return cntSpeed
    return Number(facade.cntSpeedToOutputSpeed(cntSpeed, ratio, facadeSpeedType(unit))).toFixed(5)
}

// `outputSpeed(count, ratio, unit)` is the motion window's conversion for units 0 to 2.
function speedText(count, unit, reduceRatio, outputSpeed) {
    switch (unit) {
    case 0:
        return Number(outputSpeed(count, reduceRatio, unit)).toFixed(2) + "°/s"
    case 1:
        return Number(outputSpeed(count, reduceRatio, unit)).toFixed(2) + " rad/s"
    case 2:
        return Number(outputSpeed(count, reduceRatio, unit)).toFixed(2) + " rpm"
    case 3:
        return (count / 100) + " Hz"
    }
    return "NULL"
}

function oneDecimal(v) { return Number(v).toFixed(1) }

// The label's rich text. `obj` is the placed 3D object (type, objName, modelObj = its record,
// oriPosition, oriRotation); `menu` its joint menu or null; `show` the display flags by setting
// name (checkName ... checkRotation); `units` {angle, speed}; `facade` gives typeText(ctrlId),
// temperature(ctrlId) and outputSpeed(count, ratio, unit). User-chosen names are escaped.
function compose(obj, menu, show, units, facade) {
    if (!obj)
        return ""
    var text = ""
    var add = function (line) { text += line + "<br>" }
    var record = obj.modelObj || {}
    if (obj.type === "Hand") {
        if (show.checkName)
            add(escaped(obj.objName))
        if (show.checkCommu)
            add("port_" + escaped(record.rs485PortName))
    } else if (obj.type === "Joint") {
        var remote = !!record.remote_target && String(record.remote_target) !== ""
        if (show.checkName)
            add((remote ? "Remote_" : "") + escaped(obj.objName))
        if (show.checkSubtype)
            add(menu && menu.ctrlId >= 0 ? escaped(facade.typeText(menu.ctrlId)) : "None")
        if (show.checkCommu)
            add((remote ? "Remote_dev" : "dev") + record.deviceIndex + "_cha" + record.canIndex + "_id" + record.appId)
        if (menu) {
            var d = menu.jointRptData || {}
            var ratio = d.reduceRatio
            var encoders = Number(record.encoderNum)
            if (show.checkReduceRatio)
                add("reduce:" + ratio)
            if (show.checkAngle)
                add(angleText(d.curAngle, units.angle, ratio, encoders))
            if (show.checkAngleLimit)
                add("[" + angleText(d.minAngle, units.angle, ratio, encoders) + ", "
                    + angleText(d.maxAngle, units.angle, ratio, encoders) + "]")
            if (show.checkSpeedLimit)
                add("[" + speedText(d.minSpeed, units.speed, ratio, facade.outputSpeed) + ", "
                    + speedText(d.maxSpeed, units.speed, ratio, facade.outputSpeed) + "]")
            if (show.checkTemperature)
                add(facade.temperature(menu.ctrlId) + "°C")
        }
    }
    if (obj.oriPosition !== undefined && obj.oriRotation !== undefined) {
        var p = obj.oriPosition
        if (show.checkPosition)
            add("XYZ:(" + oneDecimal(p.x) + "," + oneDecimal(p.y) + "," + oneDecimal(p.z) + ")")
        if (show.checkRotation) {
            var r = SceneMath.eulerFromQuaternion(obj.oriRotation)
            add("RPY:(" + oneDecimal(r.x) + "," + oneDecimal(r.y) + "," + oneDecimal(r.z) + ")")
        }
    }
    return text
}

// The value shown as plain text would show it: markup as characters, every space kept (the
// styled text folds runs of them and drops leading ones) and a line break as a break.
function escaped(s) {
    return String(s === undefined || s === null ? "" : s)
        .replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
        .replace(/ /g, "&nbsp;").replace(/\r\n|\r|\n/g, "<br>")
}
