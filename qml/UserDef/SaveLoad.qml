import QtQuick
import Qt.labs.platform as Platform
import "../dialogs"
import "../js/ModelFields.js" as ModelFields
import WorkspaceRules 1.0
import "../js/QmlLog.js" as QmlLog

// Writes the workspace to a JSON workspace file and rebuilds it from one: the placed objects with
// their settings and poses, the camera views and the remote targets.
Item {
    id: saveLoad

    property var repeaterIndicator: null
    property var savedList: []
    property var saveData: []
    property var cameraData: []
    property var remoteParamsMap: ({})

    signal loaded()

    WorkspaceRules { id: names }

    readonly property var remoteAddressFields: ["remote_local_ip", "remote_target_ip", "remote_target_port",
                                                "remote_local_port"]

    readonly property alias dialogSave: saveDialog
    readonly property alias dialogLoad: loadDialog
    // Both open in the workspace files' folder, made first when it is missing (a folder that does
    // not exist leaves a dialog in the working folder with no name proposed).
    function saveDialogOpen() { saveDialog.openIn(FileOper.modelFolder(), ["model"], "json") }
    function loadDialogOpen() { loadDialog.openIn(FileOper.modelFolder()) }

    // The control view owns the window's shared remote target list; until it is there the list
    // is reached directly.
    function hasControlView(fn) {
        return typeof controlView !== "undefined" && controlView && typeof controlView[fn] === "function"
    }
    function sharedRemoteList() {
        if (hasControlView("getGlobalRemoteParams"))
            return controlView.getGlobalRemoteParams()
        return typeof globalRemoteParamsListModel !== "undefined" ? globalRemoteParamsListModel : null
    }
    function sharedRemoteFind(name) {
        if (hasControlView("findGlobalRemoteParam"))
            return controlView.findGlobalRemoteParam(name)
        var list = sharedRemoteList()
        for (var i = 0; list && i < list.count; ++i) {
            var r = list.get(i)
            if (r.value === name && name !== "")
                return r
        }
        return null
    }
    function sharedRemoteAdd(name, ip, localip, targetPort, localPort) {
        if (hasControlView("addGlobalRemoteParam")) {
            controlView.addGlobalRemoteParam(name, ip, localip, targetPort, localPort)
            return
        }
        var list = sharedRemoteList()
        if (!list || name === "")
            return
        var row = { key: name, value: name, ip: ip, localip: localip, targetPort: targetPort, localPort: localPort }
        for (var i = 0; i < list.count; ++i) {
            if (list.get(i).value === name) {
                list.set(i, row)
                return
            }
        }
        list.append(row)
    }

    function getGroup(name) { return name ? name : "nogroup" }

    function getObj(name, interFaces) {
        if (name === "originnode")
            return originPoint
        if (interFaces)
            return (typeof name === "string" && interFaces.get(name)) || originPoint
        for (var i = 0; i < listModel_3dmodel.count; ++i) {
            var m = originPoint.get3dModelObj(i)
            if (m && m.objName === name && m.interFace)
                return m.interFace
        }
        return originPoint
    }

    function addData(saveData, savedList, item) {
        var fields = ModelFields.extractFields(item, item.type)
        var data = {}
        // Key order is the file's: type first, then the rest of the type's list.
        data.type = fields.type
        for (var k in fields) {
            if (k !== "type")
                data[k] = fields[k]
        }
        var owner = item.parent && item.parent.root ? item.parent.root : originPoint
        data.parentName = owner.objName
        data.x = item.position.x
        data.y = item.position.y
        data.z = item.position.z
        data.rx = item.eulerRotation.x
        data.ry = item.eulerRotation.y
        data.rz = item.eulerRotation.z
        delete data.addMethod
        delete data.x2d
        delete data.y2d
        if (item.type === "Joint") {
            // Not in the original field list: without it a reloaded joint hands ratio 0 on.
            data.reduceRatio = CompositeSys.usableReduceRatio(item.modelObj ? item.modelObj.reduceRatio : undefined)
        }
        saveData.push(data)
        savedList.push(item.objName)
        return data
    }

    // The workspace's records, as the file holds them (the file's order and form are the
    // writer's, WorkspaceFileWriter).
    function workspaceRecords() {
        var records = []
        var names = []
        for (var i = 0; i < listModel_3dmodel.count; ++i) {
            var obj = originPoint.get3dModelObj(i)
            if (obj && (obj.type === "Joint" || obj.type === "Hand" || obj.type === "Link"))
                addData(records, names, obj)
        }
        var shared = sharedRemoteList()
        console.log(QmlLog.category, "SaveLoad: remote targets in the shared list:", shared ? shared.count : 0)
        for (var r = 0; shared && r < shared.count; ++r) {
            var t = shared.get(r)
            records.push({ type: "RemoteParams", remote_target: t.value, remote_target_ip: t.ip,
                           remote_local_ip: t.localip, remote_target_port: t.targetPort,
                           remote_local_port: t.localPort })
        }
        for (var c = 0; c < view3d.listModel_camera.count; ++c) {
            var cam = view3d.listModel_camera.get(c)
            records.push({ type: "Camera", key: cam.key, x: cam.x, y: cam.y, z: cam.z,
                           rx: cam.rx, ry: cam.ry, rz: cam.rz })
        }
        savedList = names
        return records
    }

    // True when the file was written; a failed write leaves any old file whole and says so.
    function itemSave(fileName) {
        var records = workspaceRecords()
        if (!FileOper.writeWorkspaceFile(fileName, records)) {
            console.warn(QmlLog.category, "SaveLoad: could not write", fileName)
            dialog_warning.popUp(qsTr("保存失败: ") + fileName, true, 3000)
            return false
        }
        saveData = records
        console.log(QmlLog.category, "save finished total:", saveData.length)
        return true
    }

    function findRemoteParams(remoteTarget) {
        return remoteParamsMap.hasOwnProperty(remoteTarget) ? remoteParamsMap[remoteTarget] : null
    }

    function findRemoteParamsFromListModel(remoteTarget) {
        try {
            var r = sharedRemoteFind(remoteTarget)
            if (!r && typeof remoteTargetListModel !== "undefined") {
                for (var i = 0; i < remoteTargetListModel.count; ++i) {
                    if (remoteTargetListModel.get(i).value === remoteTarget) {
                        r = remoteTargetListModel.get(i)
                        break
                    }
                }
            }
            if (!r)
                return null
            return { remote_target_ip: r.ip, remote_local_ip: r.localip, remote_target_port: r.targetPort,
                     remote_local_port: r.localPort }
        } catch (e) {
            console.warn(QmlLog.category, "SaveLoad: remote target lookup failed:", e)
            return null
        }
    }

    // The name a record loads under: letters, digits, "_" and "-" (the rename rule), unique.
    function loadName(type, raw) {
        var name = names.cleanName(String(raw))
        if (name === "") {
            var given = originPoint.getName(type)
            console.warn(QmlLog.category, "SaveLoad: record name", JSON.stringify(raw), "has no usable character; loaded as", given)
            return given
        }
        var unique = names.uniqueName(name, listModel_3dmodel)
        if (unique !== name)
            console.warn(QmlLog.category, "SaveLoad: record name", name, "is taken; loaded as", unique)
        return unique
    }

    // One record of a file being loaded; gives the row index of the object it placed, or -1.
    function addDataLoad(data) {
        var type = data.type
        if (type === "Camera") {
            var cams = cameraData
            cams.push({ key: String(data.key), x: Number(data.x), y: Number(data.y), z: Number(data.z),
                        rx: Number(data.rx), ry: Number(data.ry), rz: Number(data.rz) })
            cameraData = cams
            return -1
        }
        if (type === "RemoteParams") {
            try {
                sharedRemoteAdd(data.remote_target, data.remote_target_ip, data.remote_local_ip,
                                data.remote_target_port, data.remote_local_port)
                if (data.remote_target)
                    remoteTargetListModel.append({ key: data.remote_target, value: data.remote_target,
                                                   ip: data.remote_target_ip, localip: data.remote_local_ip,
                                                   targetPort: data.remote_target_port,
                                                   localPort: data.remote_local_port })
            } catch (e) {
                if (e instanceof ReferenceError)
                    console.warn(QmlLog.category, "写入RemoteParams失败 - 组件未定义")
                else
                    console.warn(QmlLog.category, "写入RemoteParams失败 - 其他错误:", e)
            }
            return -1
        }
        if (type === "VersionInfo") {
            console.log(QmlLog.category, "VersionInfo", JSON.stringify(data))
            return -1
        }

        var remoteTarget = data.remote_target
        var isDevice = type === "Joint" || type === "Hand"
        if (isDevice && remoteTarget) {
            var found = findRemoteParams(remoteTarget) || findRemoteParamsFromListModel(remoteTarget)
            if (found) {
                console.log(QmlLog.category, "检测到UDP配置，自动设置UDP模式:", remoteTarget, found.remote_target_ip)
                Qt.callLater(function () {
                    try {
                        if (hasControlView("onAddUdpSaveRemoteTarget")) {
                            controlView.onAddUdpSaveRemoteTarget(remoteTarget, found.remote_target_ip,
                                                                 found.remote_local_ip, found.remote_target_port,
                                                                 found.remote_local_port)
                            console.log(QmlLog.category, "UDP配置已自动添加到远程目标列表")
                        }
                    } catch (e) {
                        console.warn(QmlLog.category, "自动设置UDP模式失败:", e)
                    }
                })
            }
        }

        var row = ModelFields.createDefaultData(type) // throws TypeError for an unknown type
        ModelFields.getFields(type).forEach(function (f) {
            if (data.hasOwnProperty(f) && data[f] !== null && data[f] !== undefined)
                row[f] = data[f]
        })
        if (isDevice) {
            remoteAddressFields.forEach(function (f) { row[f] = ModelFields.getDefaultValue(f) })
            if (remoteTarget) {
                var addr = sharedRemoteFind(remoteTarget)
                addr = addr ? { remote_target_ip: addr.ip, remote_local_ip: addr.localip,
                                remote_target_port: addr.targetPort, remote_local_port: addr.localPort }
                            : findRemoteParamsFromListModel(remoteTarget)
                // The file's own targets come after its objects; without them a reloaded
                // joint would have a target name but no address.
                if (!addr)
                    addr = findRemoteParams(remoteTarget)
                if (addr)
                    remoteAddressFields.forEach(function (f) { row[f] = addr[f] })
            }
        }
        if (Number(row.canType) === 5) {
            console.log(QmlLog.category, "检测到canType为5，将deviceIndex从", row.deviceIndex, "强制设置为-1")
            row.deviceIndex = -1
        }
        row.addMethod = "read"
        if (data.name === undefined || data.name === null)
            throw new TypeError("record without a name")
        row.name = loadName(type, data.name)
        if (data.parentName !== undefined)
            row.parentName = String(data.parentName)
        if (data.hasOwnProperty("group"))
            row.group = getGroup(data.group)
        if (type === "Joint")
            row.reduceRatio = CompositeSys.usableReduceRatio(data.reduceRatio)
        ;["x", "y", "z", "rx", "ry", "rz"].forEach(function (f) { delete row[f] })
        listModel_3dmodel.append(row)
        return listModel_3dmodel.count - 1
    }

    // 0 when the file was read and held a workspace; -1 leaves the workspace as it was. The file
    // is read and bounded in C++: what reaches this point is a list of flat records of known
    // types, and the user is told why a file or a record was refused.
    function itemLoad(fileName) {
        var read = FileOper.readWorkspaceFile(fileName)
        if (!read.ok) {
            console.warn(QmlLog.category, "json文件加载失败 - SyntaxError", fileName, read.error)
            dialog_warning.popUp(qsTr("载入失败：") + read.error, true, 5000)
            return -1
        }
        var records = read.records
        console.log(QmlLog.category, "JSON解析成功，数据条数:", read.total)
        console.log(QmlLog.category, "load finished", read.total)
        read.refused.forEach(function (why) { console.warn(QmlLog.category, "SaveLoad: record not loaded:", why) })

        originPoint.itemClear()
        cameraData = []
        remoteParamsMap = ({})
        remoteTargetListModel.clearRemoteTargets()

        var map = {}
        records.forEach(function (d) {
            if (d && d.type === "RemoteParams")
                map[d.remote_target] = { remote_local_ip: d.remote_local_ip, remote_target_ip: d.remote_target_ip,
                                         remote_target_port: d.remote_target_port,
                                         remote_local_port: d.remote_local_port }
        })
        remoteParamsMap = map

        // Which row each record produced, so a skipped record shifts nobody's pose.
        var placed = []
        originPoint.nameSyncHeld = true
        records.forEach(function (d) {
            var type = d && typeof d === "object" ? d.type : undefined
            try {
                if (type === undefined)
                    throw new TypeError("not a record")
                var row = addDataLoad(d)
                if (row >= 0) {
                    placed.push({ data: d, row: row })
                    originPoint.noteName(row)
                }
            } catch (e) {
                if (e instanceof TypeError)
                    console.warn(QmlLog.category, "处理数据时出错 - 类型错误:", e.message, "数据类型:", type)
                else if (e instanceof ReferenceError)
                    console.warn(QmlLog.category, "处理数据时出错 - 引用错误:", e.message, "数据类型:", type)
                else
                    console.warn(QmlLog.category, "处理数据时出错 - 其他错误:", e, "数据类型:", type)
            }
        })
        originPoint.nameSyncHeld = false
        originPoint.syncNameList()

        view3d.listModel_camera.clear()
        if (cameraData.length > 0)
            cameraData.forEach(function (c) { view3d.listModel_camera.append(c) })
        else
            view3d.listModel_camera.init()

        // Each name's mount point, the first object of the name as a search from the top finds it,
        // looked up once per record rather than searched for.
        var objects = placed.map(function (p) { return originPoint.get3dModelObj(p.row) })
        var interFaces = new Map()
        objects.forEach(function (obj) {
            if (obj && obj.interFace && !interFaces.has(obj.objName))
                interFaces.set(obj.objName, obj.interFace)
        })
        placed.forEach(function (p, i) {
            if (objects[i])
                itemLoadInit(objects[i], p.data, p.row, interFaces)
        })

        console.log(QmlLog.category, "json文件加载成功")
        if (read.refused.length > 0)
            dialog_warning.popUp(qsTr("%1 条记录未载入：").arg(read.refused.length) + read.refused[0], true, 5000)
        loaded()
        return 0
    }

    function itemLoadInit(obj, data, index, interFaces) {
        var parentNode = getObj(data.parentName, interFaces)
        obj.parent = parentNode
        if (obj.subtype === "Transmission")
            obj.motorObj = ModelFields.transmissionDriver(parentNode)
        obj.position = Qt.vector3d(Number(data.x) || 0, Number(data.y) || 0, Number(data.z) || 0)
        obj.eulerRotation = Qt.vector3d(Number(data.rx) || 0, Number(data.ry) || 0, Number(data.rz) || 0)
        if (repeaterIndicator) {
            var label = repeaterIndicator.itemAt(index === undefined ? 0 : index)
            if (label)
                label.model3dObj = obj
        }
    }

    DialogFile {
        id: saveDialog
        objectName: "saveDialog"
        title: "Save File as"
        fileMode: Platform.FileDialog.SaveFile
        defaultSuffix: "json"
        nameFilters: ["JSON files(*.json)"]
        onAccepted: saveLoad.itemSave(FileOper.toLocalFilePath(String(file)))
        onRejected: console.log(QmlLog.category, "Save dialog was canceled")
    }

    DialogFile {
        id: loadDialog
        objectName: "loadDialog"
        title: "Load File"
        fileMode: Platform.FileDialog.OpenFile
        defaultSuffix: "json"
        nameFilters: ["JSON files(*.json)"]
        onAccepted: {
            var path = FileOper.toLocalFilePath(String(file))
            console.log(QmlLog.category, "SaveLoad: loading", path)
            saveLoad.itemLoad(path)
        }
        onRejected: console.log(QmlLog.category, "Save dialog was canceled")
    }
}
