.pragma library
// The static friction test's arithmetic and its record as CSV text: pure functions, so the page
// keeps only its procedure.

// Model size key -> torque constant (Nm/A), output torque range (Nm), motor current range (A).
// Walked in this order; the first key found in the model text wins.
var motorParamsRows = [
    ["30-40", 0.024, 3.3, 2.0], ["40-52", 0.050, 8.3, 3.0], ["50-60", 0.089, 13.2, 9.0],
    ["50-70", 0.089, 23.0, 5.0], ["60-70", 0.096, 39.6, 20.0], ["60-80", 0.096, 42.0, 6.7],
    ["70-80", 0.118, 69.0, 8.4], ["70-90", 0.118, 64.0, 22.0], ["80-97", 0.143, 121.0, 11.1],
    ["80-110", 0.143, 121.0, 10.4], ["100-120", 0.175, 188.0, 40.0], ["100-142", 0.175, 267.0, 16.9],
    ["110-145", 0.175, 267.0, 16.9], ["110-170", 0.175, 497.0, 30.2], ["170-170", 0.293, 497.0, 30.2]
]

// The row for a model text; `fallback` is true when no size key occurs in it.
function motorParamsByModel(model) {
    var text = String(model)
    for (var i = 0; i < motorParamsRows.length; ++i) {
        var r = motorParamsRows[i]
        if (text.indexOf(r[0]) >= 0)
            return { kt: r[1], minTorque: -r[2], maxTorque: r[2], minCurrent: -r[3], maxCurrent: r[3], fallback: false }
    }
    return { kt: 1.0, minTorque: -10.0, maxTorque: 10.0, minCurrent: -10.0, maxCurrent: 10.0, fallback: true }
}

// A start position is taken when it is exactly 0 or clearly off 0 (a reply came); a forward
// start also has to lie within 6 rad.
function startPositionValid(position, forward) {
    var magnitude = Math.abs(position)
    if (forward && magnitude > 6.0)
        return false
    return position === 0.0 || magnitude > 0.0001
}

// A direction that measured nothing (NaN) does not count.
function groupAverage(forward, reverse) {
    var f = isNaN(forward) ? 0 : forward, r = isNaN(reverse) ? 0 : reverse
    if (isNaN(forward) && isNaN(reverse))
        return NaN
    if (isNaN(forward))
        return r
    if (isNaN(reverse))
        return f
    if (f > 0.05 && r > 0.05)
        return (f + r) / 2
    if (f > 0.05)
        return f
    if (r > 0.05)
        return r
    return Math.max(f, r)
}

function pad(n, width) {
    var s = String(n)
    while (s.length < width)
        s = "0" + s
    return s
}

// 2025-03-07T09:05:02.045, local time.
function timeStamp(date) {
    return date.getFullYear() + "-" + pad(date.getMonth() + 1, 2) + "-" + pad(date.getDate(), 2) + "T"
            + pad(date.getHours(), 2) + ":" + pad(date.getMinutes(), 2) + ":" + pad(date.getSeconds(), 2)
            + "." + pad(date.getMilliseconds(), 3)
}

// 2025-03-07-09-05-02, local time.
function fileStamp(date) {
    return date.getFullYear() + "-" + pad(date.getMonth() + 1, 2) + "-" + pad(date.getDate(), 2) + "-"
            + pad(date.getHours(), 2) + "-" + pad(date.getMinutes(), 2) + "-" + pad(date.getSeconds(), 2)
}

// Fixed point with 4 decimals; a value not measured is an empty field.
function fixed4(value) {
    if (value === undefined || value === null || isNaN(value))
        return ""
    return Number(value).toFixed(4)
}

// The record as CSV text (every line ended by a line feed). `end` is null for a run that did not
// finish: its overall row has empty fields and "未完成" for the end time.
// `row` turns a list of cell texts into one CSV line (the application's CSV writer, which
// quotes a model name holding a comma and guards one a spreadsheet would run as a formula).
function csvText(params, groupCount, groups, end, samples, unknownModel, row) {
    var lines = []
    lines.push("测试参数")
    lines.push("电机型号,KT值,减速比,最小扭矩,最大扭矩,最小电流,最大电流,移动阈值,扭矩步长,下发间隔,测试组数,测试开始时间")
    lines.push(row([params.motorModel === "" ? unknownModel : params.motorModel, fixed4(params.motorKT),
                fixed4(params.redecRatio), fixed4(params.minTorque), fixed4(params.maxTorque),
                fixed4(params.minCurrent), fixed4(params.maxCurrent), fixed4(params.moveThreshold),
                fixed4(params.torqueStep), String(Math.round(params.sendInterval)), String(groupCount),
                params.testStartTime]))
    lines.push("")
    lines.push("各组测试结果")
    lines.push("组号,正向摩擦力,反向摩擦力,平均摩擦力,测试时间")
    for (var i = 0; i < groups.length; ++i) {
        var g = groups[i]
        lines.push(row([String(g.groupNumber), fixed4(g.frictionPositive), fixed4(g.frictionNegative),
                        fixed4(g.avgFriction), g.testTime]))
    }
    lines.push("")
    lines.push("总体测试结果")
    lines.push("平均正向摩擦力,平均反向摩擦力,总体平均摩擦力,总体平均电流(A),总正向摩擦力,总反向摩擦力,测试结束时间,数据点总数")
    if (end)
        lines.push(row([fixed4(end.avgPositiveFriction), fixed4(end.avgNegativeFriction), fixed4(end.overallAvgFriction),
                        fixed4(end.overallAvgCurrent), fixed4(end.totalPositiveFriction),
                        fixed4(end.totalNegativeFriction), end.testEndTime, String(end.totalDataPoints)]))
    else
        lines.push(",,,,,,未完成," + samples.length)
    lines.push("")
    lines.push("过程数据")
    lines.push("时间戳,当前扭矩,实际扭矩,当前位置,初始位置,位置变化,当前速度,测试方向,是否测试中")
    for (var k = 0; k < samples.length; ++k) {
        var s = samples[k]
        lines.push(row([s.timestamp, fixed4(s.currentTorque), fixed4(s.actualTorque), fixed4(s.currentPosition),
                        fixed4(s.initialPosition), fixed4(s.positionChange), fixed4(s.currentSpeed),
                        String(s.testDirection), s.isTesting ? "true" : "false"]))
    }
    return lines.join("\n") + "\n"
}
