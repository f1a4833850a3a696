.pragma library
// The one-step parameter table: its columns, their checks and command lines, and how a cell is
// read. Pure functions; the dialog keeps the texts and the calls.

// Checked in this order.
var checkedColumns = [
    { header: "位置环比例", rule: "pid" }, { header: "位置环微分", rule: "pid" },
    { header: "速度环比例", rule: "pid" }, { header: "速度环积分", rule: "pid" },
    { header: "电流环比例", rule: "pid" }, { header: "电流环积分", rule: "pid" },
    { header: "最大速度", rule: "positive" }, { header: "最小速度", rule: "negative" },
    { header: "最大位置", rule: "positive" }, { header: "最小位置", rule: "negative" },
    { header: "最大电流", rule: "positive" }, { header: "最小电流", rule: "negative" }
]

// Written in this order; the position-loop derivative is written on its own after the batch.
var commandColumns = [
    { header: "位置环比例", command: "SET POSITIONPARA", type: "PROPORTIONAL", key: "Proportional" },
    { header: "位置环微分", derivative: true },
    { header: "速度环比例", command: "SET SPEEDPARA", type: "PROPORTIONAL", key: "Proportional" },
    { header: "速度环积分", command: "SET SPEEDPARA", type: "INTEGRAL", key: "Integral" },
    { header: "电流环比例", command: "SET CURRENTPARA", type: "PROPORTIONAL", key: "Proportional" },
    { header: "电流环积分", command: "SET CURRENTPARA", type: "INTEGRAL", key: "Integral" },
    { header: "最大速度", command: "SET SPEEDPARA", type: "MAX_SPEED", key: "MaxSpeed" },
    { header: "最小速度", command: "SET SPEEDPARA", type: "MIN_SPEED", key: "MinSpeed" },
    { header: "最大位置", command: "SET POSITIONPARA", type: "MAX_POS", key: "MaxPosition" },
    { header: "最小位置", command: "SET POSITIONPARA", type: "MIN_POS", key: "MinPosition" },
    { header: "最大电流", command: "SET CURRENTPARA", type: "MAX_CURRENT", key: "MaxCurrent" },
    { header: "最小电流", command: "SET CURRENTPARA", type: "MIN_CURRENT", key: "MinCurrent" }
]

// The cell's trimmed text; "" for a missing cell and for "无".
function cell(row, column) {
    if (column < 0 || !row || column >= row.length)
        return ""
    var text = String(row[column]).trim()
    return text === "无" ? "" : text
}

// The longest decimal number at the start of the text (sign, fraction, exponent), else NaN:
// "12abc" is 12, "1e3" is 1000, "1e" is 1.
function readNumber(text) {
    var m = /^[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?/.exec(String(text))
    return m ? Number(m[0]) : NaN
}

// The number as a command line and a message write it: its shortest decimal form.
function numberText(value) {
    return String(value)
}

function columnIndex(headers, header) {
    return headers ? headers.indexOf(header) : -1
}

// [{joint, header, kind, value}] for every bad cell of the named rows, in row and check order;
// kind is "invalid", "positive", "max" or "negative".
function findErrors(headers, rows) {
    var nameColumn = columnIndex(headers, "关节名")
    var errors = []
    for (var r = 0; r < rows.length; ++r) {
        var joint = cell(rows[r], nameColumn)
        if (joint === "")
            continue
        for (var c = 0; c < checkedColumns.length; ++c) {
            var col = checkedColumns[c]
            var text = cell(rows[r], columnIndex(headers, col.header))
            if (text === "")
                continue
            var v = readNumber(text)
            if (isNaN(v))
                errors.push({ joint: joint, header: col.header, kind: "invalid", value: v })
            else if ((col.rule === "positive" || col.rule === "pid") && v <= 0)
                errors.push({ joint: joint, header: col.header, kind: "positive", value: v })
            else if (col.rule === "negative" && v >= 0)
                errors.push({ joint: joint, header: col.header, kind: "negative", value: v })
            else if (col.rule === "pid" && v > 10000)
                errors.push({ joint: joint, header: col.header, kind: "max", value: v })
        }
    }
    return errors
}
