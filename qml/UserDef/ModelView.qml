import QtQuick
import QtQuick3D
import QtQuick3D.Helpers
import "../js/ModelFields.js" as ModelFields
import "../js/QmlLog.js" as QmlLog

// The workspace's 3D scene: lights, grid, the free and the orbit camera, the named camera views,
// and the placed objects, one 3D model per row of listModel_3dmodel.
View3D {
    id: view3d
    objectName: "view3d_udf"

    property alias originPoint: originPoint
    property alias repeater_3dmodel: repeater_3dmodel
    property alias listModel_3dmodel: listModel_3dmodel
    property alias listModel_camera: listModel_camera
    property alias camera_info_node: camera_info_node
    property alias testnode: node_camera_oribit
    property bool mouseMainHoldFlag: false
    property bool linkenable: true
    property var repeaterIndicator: null

    signal cleared()

    anchors.fill: parent
    camera: camera
    state: "wasdCamera"

    // Looked up by the system facade (through the object named "modelView3D"): the value of a
    // row's field, by the row's name.
    function getListmodelValue(name, field) {
        for (var i = 0; i < listModel_3dmodel.count; ++i) {
            var row = listModel_3dmodel.get(i)
            if (row.name === name)
                return row[field]
        }
        console.log(QmlLog.category, "[ModelView]getListmodelValue 查询失败，未找到 name: " + name + " 的项，field: " + field)
        return null
    }

    // The same over the placed 3D objects: a property of the object named `name`.
    function getRepeaterModelValue(name, field) {
        for (var i = 0; i < repeater_3dmodel.count; ++i) {
            var obj = originPoint.get3dModelObj(i)
            if (obj && obj.objName === name)
                return obj[field]
        }
        console.log(QmlLog.category, "[ModelView]getRepeaterModelValue 查询失败，未找到 name: " + name + " 的项，field: " + field)
        return null
    }

    environment: SceneEnvironment {
        clearColor: gConfig.rectContentColor
        antialiasingQuality: view3d.visible ? view3dImageQuality.getAntialiasingQuality() : SceneEnvironment.Medium
        antialiasingMode: view3d.visible ? view3dImageQuality.getAntialiasingMode() : SceneEnvironment.NoAA
    }

    AxisHelper {
        enableXZGrid: view3dImageQuality.gridVisibleNum === 1
    }

    DirectionalLight { brightness: 0.7; eulerRotation.x: -90; eulerRotation.y: 0 }
    DirectionalLight { brightness: 0.7; eulerRotation.x: 10; eulerRotation.y: 45 }
    DirectionalLight { brightness: 0.7; eulerRotation.x: 10; eulerRotation.y: 135 }
    DirectionalLight { brightness: 0.7; eulerRotation.x: 10; eulerRotation.y: 225 }
    DirectionalLight { brightness: 0.7; eulerRotation.x: 10; eulerRotation.y: 315 }

    // Points the free camera down onto `points` (scene positions) from as near as it can while
    // every point, with `below` pixels under it for its label, projects into `free` (a rect of
    // this view): the objects a search placed stand clear of the panels over the scene. The
    // orbit camera is the user's own and is left alone.
    function frameObjects(points, free, below) {
        if (state !== "wasdCamera" || points.length === 0 || free.width <= 0 || free.height <= 0 || height <= 0)
            return false
        var pitch = 35 * Math.PI / 180
        var f = (height / 2) / Math.tan(camera.fieldOfView * Math.PI / 360)
        var lo = { x: Infinity, y: Infinity, z: Infinity }, hi = { x: -Infinity, y: -Infinity, z: -Infinity }
        for (var i = 0; i < points.length; ++i) {
            lo.x = Math.min(lo.x, points[i].x); hi.x = Math.max(hi.x, points[i].x)
            lo.y = Math.min(lo.y, points[i].y); hi.y = Math.max(hi.y, points[i].y)
            lo.z = Math.min(lo.z, points[i].z); hi.z = Math.max(hi.z, points[i].z)
        }
        var target = Qt.vector3d((lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2)
        // Looking toward +z (turned 180 degrees) and down by the pitch.
        var forward = Qt.vector3d(0, -Math.sin(pitch), Math.cos(pitch))
        var up = Qt.vector3d(0, Math.cos(pitch), Math.sin(pitch))
        var right = Qt.vector3d(-1, 0, 0)
        // The free area's centre lies above or below the view's: the camera moves to bring it there.
        var dx = free.x + free.width / 2 - width / 2
        var dy = (free.y + (free.height - below) / 2) - height / 2
        var place = function (distance) {
            return target.minus(forward.times(distance)).minus(right.times(dx * distance / f)).plus(up.times(dy * distance / f))
        }
        var fits = function (distance) {
            var c = place(distance)
            for (var k = 0; k < points.length; ++k) {
                var v = points[k].minus(c)
                var depth = v.dotProduct(forward)
                if (depth <= 1)
                    return false
                var sx = width / 2 + v.dotProduct(right) / depth * f
                var sy = height / 2 - v.dotProduct(up) / depth * f
                if (sx < free.x || sx > free.x + free.width || sy < free.y || sy + below > free.y + free.height)
                    return false
            }
            return true
        }
        var near = 100, far = 100
        while (!fits(far) && far < 1e6)
            far *= 2
        if (!fits(far))
            return false
        for (var step = 0; step < 30; ++step) {
            var mid = (near + far) / 2
            if (fits(mid))
                far = mid
            else
                near = mid
        }
        camera.position = place(far)
        camera.eulerRotation = Qt.vector3d(-35, 180, 0)
        return true
    }

    // Mirrors the active camera, so the panels and labels have one node to follow.
    Node { id: camera_info_node }

    Node {
        id: node_camera
        PerspectiveCamera {
            id: camera
            position: Qt.vector3d(10, 1200, -2000)
            eulerRotation: Qt.vector3d(-15, 180, 0)
        }
    }

    Node {
        id: node_camera_oribit
        eulerRotation: Qt.vector3d(-5, 0, 0)
        PerspectiveCamera {
            id: camera_oribit
            position: Qt.vector3d(0, 0, 2000)
            eulerRotation: Qt.vector3d(0, 0, 0)
        }
    }

    WasdController {
        id: wasd_control
        controlledObject: camera
        acceptedButtons: Qt.LeftButton
        mouseEnabled: !view3d.mouseMainHoldFlag
    }

    OrbitCameraController {
        id: orbit_ctrl
        origin: node_camera_oribit
        camera: camera_oribit
        xSpeed: 1
        ySpeed: 1
        mouseEnabled: !view3d.mouseMainHoldFlag
    }

    states: [
        State {
            name: "wasdCamera"
            PropertyChanges { target: view3d; camera: camera }
            PropertyChanges { target: camera_info_node; position: camera.position; eulerRotation: camera.eulerRotation }
            PropertyChanges { target: wasd_control; enabled: true }
            PropertyChanges { target: orbit_ctrl; enabled: false }
        },
        State {
            name: "orbitCamera"
            PropertyChanges { target: view3d; camera: camera_oribit }
            PropertyChanges { target: camera_info_node; position: camera_oribit.position
                              eulerRotation: node_camera_oribit.eulerRotation }
            PropertyChanges { target: orbit_ctrl; enabled: true }
            PropertyChanges { target: wasd_control; enabled: false }
        }
    ]

    ListModel {
        id: listModel_camera
        function init() {
            clear()
            append({ key: qsTr("正面视角"), x: 10, y: 1200, z: 2000, rx: -15, ry: 0, rz: 0 })
            append({ key: qsTr("背面视角"), x: 10, y: 1200, z: -2000, rx: -15, ry: 180, rz: 0 })
            append({ key: qsTr("左侧视角"), x: -1000, y: 1200, z: 10, rx: -15, ry: 270, rz: 0 })
            append({ key: qsTr("右侧视角"), x: 1000, y: 1200, z: 10, rx: -15, ry: 90, rz: 0 })
            append({ key: qsTr("俯视视角"), x: 0, y: 2000, z: 0, rx: -90, ry: 0, rz: 0 })
        }
        Component.onCompleted: init()
    }

    Node {
        id: originPoint
        objectName: "originPoint"

        property string type: "Node"
        property string objName: "originnode"
        property alias root: originPoint
        property alias repeater_3dmodel: repeater_3dmodel
        property alias listModel_3dmodel: listModel_3dmodel
        property var nameList: []
        property var grouplist: []
        property int jointCnt: 0
        property int handCnt: 0
        property int linkCnt: 0

        readonly property var sourceTable: ({
            "init": "LinkModel.qml", "HandLeft": "HandLeft.qml", "HandRight": "HandRight.qml",
            "KPL-WJ30-40": "Motor3040.qml", "KPL-WJ40-52": "Motor4052.qml", "KPL-WJ50-60": "Motor5060.qml",
            "KPL-WJ60-70": "Motor6070.qml", "KPL-WJ70-80": "Motor7080.qml", "KPL-WJ70-90": "Motor7090.qml",
            "KPL-WJ100-120": "Motor100120.qml", "LinkModel": "LinkModel.qml", "LinkLModel": "LinkLModel.qml",
            "LinkUModel": "LinkUModel.qml", "Transmission": "TransmissionModel.qml",
            "CylinderModel": "CylinderModel.qml"
        })
        // While a file loads, its loader notes each placed name (noteName) and has the list rebuilt
        // once at the end, instead of a rebuild over every row at every placed object.
        property bool nameSyncHeld: false

        function getSource(subtype) {
            return sourceTable.hasOwnProperty(subtype) ? "qrc:/qml/UserDef/model3D/" + sourceTable[subtype] : ""
        }

        function getName(type) {
            var key = type === "Joint" ? "jointCnt" : type === "Hand" ? "handCnt" : "linkCnt"
            var n = originPoint[key]
            var name
            do {
                name = type + n
                ++n
            } while (nameList.indexOf(name) >= 0)
            originPoint[key] = n
            return name
        }

        function itemClear() {
            listModel_3dmodel.clear()
            nameList = []
            view3d.cleared()
        }

        function get3dModelObj(index) {
            return loadedItem(repeater_3dmodel.objectAt(index))
        }
        // `loader` untyped: the repeater hands out its Loader3D delegates as plain objects.
        function loadedItem(loader) {
            return loader && loader.item ? loader.item : null
        }

        // One entry per placed model, in row order: rebuilt from the rows rather than appended
        // to, so a replace or a delete can never leave it out of step with the list. A row has a
        // model when its subtype is in the model table; "init" rows name nothing.
        function syncNameList() {
            var names = []
            for (var i = 0; i < listModel_3dmodel.count; ++i) {
                var row = listModel_3dmodel.get(i)
                // Qt 6.4's linter types this array literal as void* and doubts push (a false positive).
                if (row.subtype !== "init" && getSource(row.subtype) !== "")
                    names.push(row.name) // qmllint disable
            }
            nameList = names
        }
        // The name of row `index`, just appended, joins the list when the row has a model.
        function noteName(index) {
            var row = listModel_3dmodel.get(index)
            if (row.subtype !== "init" && getSource(row.subtype) !== "")
                nameList = nameList.concat([row.name])
        }

        ListModel {
            id: listModel_3dmodel
            objectName: "listModel_3dmodel"

            // Fixes every field's kind before anything is placed. As a binding it runs while the
            // page is being made, before the list's views complete, so none of them makes and drops
            // a row for it (a joint's menu would make a controller and the CAN workers for nothing).
            property bool fixingKinds: true
            readonly property bool kindsFixed: {
                var row = {}
                ModelFields.allFields().forEach(function (f) { row[f] = ModelFields.getDefaultValue(f) })
                for (var extra in ModelFields.jointExtraFields)
                    row[extra] = ModelFields.jointExtraFields[extra]
                listModel_3dmodel.append(row)
                listModel_3dmodel.remove(0)
                listModel_3dmodel.fixingKinds = false
                return true
            }
            onCountChanged: {
                if (count === 0 && !fixingKinds) {
                    originPoint.nameList = []
                    view3d.cleared()
                }
            }
            onRowsRemoved: if (!fixingKinds) originPoint.syncNameList()
        }

        Repeater3D {
            id: repeater_3dmodel
            model: listModel_3dmodel

            delegate: Loader3D {
                id: loader
                property int repeaterIndex: index
                source: originPoint.getSource(model.subtype)

                onLoaded: view3d.handleLoaded(loader, listModel_3dmodel.get(index), index)
            }
        }
    }

    function handleLoaded(loader, row, index) {
        var obj = loader.item
        obj.loaderObj = loader
        obj.modelObj = row
        if (row.addMethod === "drag") {
            obj.objName = row.name
            var p = view3d.mapTo3DScene(Qt.vector3d(row.x2d, row.y2d, 600))
            obj.parent = originPoint
            obj.position = Qt.vector3d(Math.trunc(p.x), Math.trunc(p.y), Math.trunc(p.z))
        } else if (row.addMethod === "read") {
            obj.objName = row.name
            if (row.type === "Joint") {
                var groups = originPoint.grouplist
                groups.push(row.group)
                originPoint.grouplist = groups
            } else if (row.type === "Link") {
                ["linkLength", "linkWidth", "linkHeight", "linkLength2", "linkWidth2", "linkHeight2",
                 "transRate", "materialIndex"].forEach(function (f) { obj[f] = row[f] })
            }
        }
        // Every load, also a replace of a "read" row, gives the row's label its object again.
        if (repeaterIndicator && row.addMethod !== "init") {
            var label = repeaterIndicator.itemAt(index)
            if (label)
                label.model3dObj = obj
        }
        if (!originPoint.nameSyncHeld)
            originPoint.syncNameList()
    }
}
