.pragma library
// The motor-type table, keyed by the actuator type a joint reports (MOTOR_ACTUATOR_TYPE): the
// model text and the speed-limit class of the parameter trees. One table; the PT test windows
// carry a variant of it, kept here as data.

var speedClassA = { value: 10000, typeMax: "number40", rangeMax: "0~9999", typeMin: "number-40", rangeMin: "-9999~0" }
var speedClassB = { value: 7000, typeMax: "number0-7000", rangeMax: "0~7000", typeMin: "number-7000", rangeMin: "-7000~0" }
var speedClassC = { value: 5000, typeMax: "number0-5000", rangeMax: "0~5000", typeMin: "number-5000", rangeMin: "-5000~0" }

function entry(description, speedClass) {
    return { description: description, value: speedClass.value, typeMax: speedClass.typeMax,
             rangeMax: speedClass.rangeMax, typeMin: speedClass.typeMin, rangeMin: speedClass.rangeMin }
}

// The joint page's and the parameter window's table.
var jointTable = {
    13: entry("KPL-WJ30-40", speedClassA), 11: entry("KPL-WJ40-52", speedClassA),
    9: entry("KPL-WJ50-60", speedClassA), 19: entry("KPL-WJ50-70", speedClassA),
    5: entry("KPL-WJ60-70", speedClassB), 25: entry("KPL-WJ60-80", speedClassB),
    26: entry("KPL-WJ60-70", speedClassB), 27: entry("KPL-WJ60-80", speedClassB),
    6: entry("KPL-WJ70-90", speedClassB), 20: entry("KPL-WJ70-80", speedClassB),
    21: entry("KPL-WJ70-90", speedClassB), 7: entry("KPL-WJ80-110", speedClassB),
    17: entry("KPL-WJ80-110", speedClassB), 18: entry("KPL-WJ80-97", speedClassB),
    8: entry("KPL-WJ100-142", speedClassC), 14: entry("KPL-WJ132-170", speedClassC),
    30: entry("KPL-WJ100-170", speedClassC), 31: entry("KPL-WJ80-110", speedClassB),
    65: entry("KPL-WJ100-120", speedClassB)
}

// The PT test windows' rows: descriptions only, four rows fewer, one read differently, four more.
var ptVariant = {
    dropped: [25, 6, 7, 17],
    changed: { 65: "KPL-WJ100-180" },
    added: { 66: "KPL-WJ100-142", 67: "KPL-WJ110-145", 68: "KPL-WJ110-170", 69: "KPL-WJ170-170" }
}

function ptTable() {
    var table = {}
    for (var key in jointTable) {
        if (ptVariant.dropped.indexOf(Number(key)) < 0)
            table[key] = { description: jointTable[key].description }
    }
    for (key in ptVariant.changed)
        table[key] = { description: ptVariant.changed[key] }
    for (key in ptVariant.added)
        table[key] = { description: ptVariant.added[key] }
    return table
}

// The friction test's rows: the PT rows, with type 65 read as in the joint table.
function frictionTable() {
    var table = ptTable()
    table[65] = { description: jointTable[65].description }
    return table
}
