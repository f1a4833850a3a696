// The placed-object record of the workspace: field names per object type, their defaults, and
// how each field is read back from a placed 3D object. The scene, the workspace file and the
// assembly views all go through these lists, so a field added here is saved, loaded and defaulted
// everywhere at once.
.pragma library

var baseFields = ["addMethod", "type", "subtype", "name", "parentName", "x", "y", "z", "rx", "ry", "rz",
                  "x2d", "y2d"]

var typeFields = {
    "Joint": ["deviceIndex", "canType", "canIndex", "baudRate", "appId", "encoderNum", "group", "isMatch",
              "connectType", "devType", "cycleTime", "masterIndex", "slvId", "remote_target"],
    "Hand": ["rs485PortName", "rs485BaudRate", "rs485DataBit", "rs485StopBit", "rs485CheckBit", "group",
             "isMatch", "remote_target"],
    "Link": ["linkLength", "linkWidth", "linkHeight", "linkLength2", "linkWidth2", "linkHeight2", "transRate",
             "materialIndex"],
    "RemoteParams": ["remote_target", "remote_local_ip", "remote_target_ip", "remote_target_port",
                     "remote_local_port"]
}

var defaults = {
    "addMethod": "init", "type": "init", "subtype": "init", "name": "init", "parentName": "originnode",
    "x": 0, "y": 0, "z": 0, "rx": 0, "ry": 0, "rz": 0, "x2d": 0, "y2d": 0,
    "deviceIndex": 0, "canType": 0, "canIndex": 0, "baudRate": 1000, "appId": 1, "encoderNum": 2,
    "group": "nogroup", "isMatch": false, "connectType": 0, "devType": 1, "cycleTime": 1000000,
    "masterIndex": 0, "slvId": 0, "remote_target": "",
    "rs485PortName": "COM", "rs485BaudRate": 115200, "rs485DataBit": 8, "rs485StopBit": 1,
    "rs485CheckBit": false,
    "linkLength": 0, "linkWidth": 0, "linkHeight": 0, "linkLength2": 0, "linkWidth2": 0, "linkHeight2": 0,
    "transRate": 1, "materialIndex": 0,
    "remote_local_ip": "", "remote_target_ip": "", "remote_target_port": 0, "remote_local_port": 0
}

// Joint fields kept beside the record (the motion window and paste set them, the workspace file
// holds them); the placed-object list must know them from the start, or views made before the
// first joint never see them.
var jointExtraFields = { "reduceRatio": 0, "maxAngle": 0.0, "minAngle": 0.0 }

// Where each field is read on a placed 3D object ("" = no mapping); Joint and Hand fields come
// from the object's own row.
var rowPrefix = "modelObj."
var mapping = (function () {
    var m = { "type": "type", "subtype": "subtype", "name": "objName", "parentName": "parentName",
              "x": "position.x", "y": "position.y", "z": "position.z",
              "rx": "eulerRotation.x", "ry": "eulerRotation.y", "rz": "eulerRotation.z",
              "x2d": "x2d", "y2d": "y2d" }
    typeFields.Joint.concat(typeFields.Hand).forEach(function (f) { m[f] = rowPrefix + f })
    typeFields.Link.forEach(function (f) { m[f] = f })
    return m
})()

// Every field once, in the order the placed-object list learns them.
function allFields() {
    var seen = {}
    var out = []
    baseFields.concat(typeFields.Joint, typeFields.Hand, typeFields.Link, typeFields.RemoteParams)
        .forEach(function (f) { if (!seen[f]) { seen[f] = true; out.push(f) } })
    return out
}

// Own entries only: "constructor", "toString" or "__proto__" must not pass as a type.
function hasFields(type) {
    return typeof type === "string" && Object.prototype.hasOwnProperty.call(typeFields, type)
}

function getFields(type) {
    if (!hasFields(type))
        throw new TypeError("ModelFields: no field list for type " + type)
    return baseFields.concat(typeFields[type])
}

function getDefaultValue(field) {
    return Object.prototype.hasOwnProperty.call(defaults, field) ? defaults[field] : null
}

function createDefaultData(type) {
    var data = {}
    getFields(type).forEach(function (f) { data[f] = getDefaultValue(f) })
    return data
}

function getFieldValue(obj, field) {
    var path = Object.prototype.hasOwnProperty.call(mapping, field) ? mapping[field] : undefined
    if (!path || obj === null || obj === undefined)
        return undefined
    var v = obj
    var steps = path.split(".")
    for (var i = 0; i < steps.length; ++i) {
        if (v === null || v === undefined)
            return undefined
        v = v[steps[i]]
    }
    return v
}

function extractFields(obj, type) {
    var data = {}
    getFields(type).forEach(function (f) {
        var v = getFieldValue(obj, f)
        data[f] = (v === undefined || v === null) ? getDefaultValue(f) : v
    })
    return data
}

// A row for the placed-object list: every field of the type (and the remote address fields of
// joints and hands) at its default unless `given` holds it, so no row enters with baud rate 0.
// A joint's ratio is the caller's: CompositeSys.usableReduceRatio is its one rule.
function completeRow(type, given) {
    var row = {}
    var fields = hasFields(type) ? getFields(type) : baseFields
    if (type === "Joint" || type === "Hand")
        fields = fields.concat(typeFields.RemoteParams)
    fields.forEach(function (f) { row[f] = getDefaultValue(f) })
    for (var k in given)
        if (given[k] !== undefined && given[k] !== null)
            row[k] = given[k]
    return row
}

// The model a transmission hung on `parentNode` takes its angle from: the owner of that attach
// node whatever its kind, so one transmission on another passes the first one's joint angle on;
// none on the scene origin (whose `root` is itself).
function transmissionDriver(parentNode) {
    var owner = parentNode ? parentNode.root : null
    return owner && owner !== parentNode ? owner : null
}
