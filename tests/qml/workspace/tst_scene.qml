import QtQuick
import QtTest
import "qrc:/qml/js/ModelFields.js" as ModelFields
import "WorkspaceSupport.js" as W

// The workspace scene and its placed-object list: the record schema, names, the name list through
// add, delete and replace, the model table, and the two lookups the facade makes from C++.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: hostComponent; WorkspaceHost {} }
    // A view of the list made with the page, as the page's own views are.
    Component {
        id: watchedHostComponent
        Item {
            property alias host: watchedHost
            property alias rowsSeen: watcher.rowsSeen
            WorkspaceHost { id: watchedHost }
            Repeater {
                id: watcher
                property int rowsSeen: 0
                model: watchedHost.page.listModel_3dmodel
                delegate: Item {}
                onItemAdded: ++rowsSeen
            }
        }
    }
    SignalSpy { id: clearedSpy; signalName: "cleared" }

    TestCase {
        name: "WorkspaceScene"
        when: windowShown

        property var host: null
        property var page: null
        property var view: null
        property var saveLoad: null

        function init() {
            host = createTemporaryObject(hostComponent, root)
            page = host.page
            view = findChild(page, "modelView3D")
            saveLoad = findChild(page, "item_SaveLoad")
            clearedSpy.target = view
            clearedSpy.clear()
        }

        function test_schema_data() {
            // Per type: the fields it carries, and a few defaults with their kinds.
            return [
                { tag: "Joint", type: "Joint", count: 27,
                  defaults: { baudRate: 1000, appId: 1, encoderNum: 2, group: "nogroup", isMatch: false,
                              devType: 1, cycleTime: 1000000, remote_target: "", deviceIndex: 0 } },
                { tag: "Hand", type: "Hand", count: 21,
                  defaults: { rs485PortName: "COM", rs485BaudRate: 115200, rs485DataBit: 8, rs485StopBit: 1,
                              rs485CheckBit: false, group: "nogroup" } },
                { tag: "Link", type: "Link", count: 21,
                  defaults: { linkLength: 0, transRate: 1, materialIndex: 0, parentName: "originnode" } },
                { tag: "RemoteParams", type: "RemoteParams", count: 18,
                  defaults: { remote_local_ip: "", remote_target_port: 0, remote_local_port: 0 } }
            ]
        }
        function test_schema(d) {
            var fields = ModelFields.getFields(d.type)
            compare(fields.length, d.count)
            compare(fields.slice(0, 4), ["addMethod", "type", "subtype", "name"])
            var data = ModelFields.createDefaultData(d.type)
            compare(Object.keys(data), fields)
            for (var k in d.defaults) {
                compare(data[k], d.defaults[k], k)
                compare(typeof ModelFields.getDefaultValue(k), typeof d.defaults[k], k)
            }
        }

        function test_schema_whole_record() {
            var all = ModelFields.allFields()
            compare(all.length, 44)
            compare(new Set(all).size, 44)
            compare(ModelFields.getDefaultValue("noSuchField"), null)
            // Names every object inherits are no field lists either.
            ;["Camera", "constructor", "__proto__", "toString", "hasOwnProperty", "valueOf"].forEach(function (type) {
                var threw = false
                try { ModelFields.getFields(type) } catch (e) { threw = e instanceof TypeError }
                verify(threw, "a type without a field list is an error: " + type)
                compare(ModelFields.getDefaultValue(type), null, type)
            })
        }

        function test_row_kinds_fixed_before_first_object() {
            var list = page.listModel_3dmodel
            compare(list.count, 0)
            list.append({ addMethod: "read", type: "Joint", subtype: "KPL-WJ50-60", name: "J" })
            var row = list.get(0)
            compare(row.baudRate, 0)
            compare(row.isMatch, false)
            compare(row.group, "")
            compare(row.rs485PortName, "")
            // Kept beside the record, but known to the list before any view attaches.
            compare(row.reduceRatio, 0)
            compare(row.maxAngle, 0)
            compare(row.minAngle, 0)
        }

        // The row that fixes the kinds never reaches a view: at start no joint menu, controller or
        // label is made for it and dropped again.
        function test_no_view_sees_a_row_at_start() {
            var watched = createTemporaryObject(watchedHostComponent, root)
            compare(watched.host.page.listModel_3dmodel.count, 0)
            compare(watched.rowsSeen, 0)
            compare(findChild(watched.host.page, "controlView").repeater_menu.count, 0)
        }

        function test_extract_fields_from_a_placed_object() {
            var link = W.place(page, saveLoad, { type: "Link", subtype: "LinkLModel", name: "L7", linkLength: 60,
                                                 linkLength2: 80 },
                               "originnode", [1, 2, 3, 10, 20, 30])
            var joint = W.place(page, saveLoad, { type: "Joint", subtype: "KPL-WJ30-40", name: "J7", appId: 9,
                                                  group: "arm" }, "originnode", [0, 0, 0, 0, 0, 0])
            var l = ModelFields.extractFields(link, "Link")
            compare([l.name, l.subtype, l.linkLength, l.linkLength2, l.x, l.rz], ["L7", "LinkLModel", 60, 80, 1, 30])
            compare(l.addMethod, "init") // no mapping: the default
            var j = ModelFields.extractFields(joint, "Joint")
            compare([j.appId, j.group, j.baudRate], [9, "arm", 0])
            compare(ModelFields.getFieldValue({ position: null }, "x"), undefined)
        }

        function test_getName_numbering() {
            var op = page.originPoint
            compare(op.getName("Joint"), "Joint0")
            W.place(page, saveLoad, { type: "Joint", subtype: "KPL-WJ50-60", name: "Joint2" })
            compare(op.getName("Joint"), "Joint1")
            compare(op.getName("Joint"), "Joint3", "a placed name is skipped")
            compare(op.getName("Hand"), "Hand0")
            compare(op.getName("Link"), "Link0")
            op.itemClear()
            compare(op.getName("Joint"), "Joint4", "clearing does not reset the counters")
        }

        function test_nameList_follows_rows() {
            var op = page.originPoint
            var list = page.listModel_3dmodel
            W.place(page, saveLoad, { type: "Joint", subtype: "KPL-WJ50-60", name: "A" })
            W.place(page, saveLoad, { type: "Link", subtype: "init", name: "placeholder" })
            W.place(page, saveLoad, { type: "Hand", subtype: "HandLeft", name: "B" })
            W.place(page, saveLoad, { type: "Joint", subtype: "NoSuchModel", name: "ghost" })
            compare(op.nameList, ["A", "B"], "\"init\" rows and rows without a model add no name")
            verify(op.get3dModelObj(1) !== null, "an \"init\" row loads the plain link")
            compare(op.get3dModelObj(3), null)

            // Replace: the loader reloads the same row; the name stays once.
            var loader = op.get3dModelObj(0).loaderObj
            loader.source = "qrc:/qml/UserDef/model3D/Motor7090.qml"
            compare(op.nameList, ["A", "B"])
            compare(op.get3dModelObj(0).objName, "A")

            list.remove(0)
            compare(op.nameList, ["B"])
            compare(op.get3dModelObj(1).loaderObj.repeaterIndex, 1)
            list.remove(0, 3)
            compare(op.nameList, [])
            compare(clearedSpy.count, 1, "the last removal signals cleared")
        }

        function test_itemClear_signals_twice() {
            W.place(page, saveLoad, { type: "Joint", subtype: "KPL-WJ50-60", name: "A" })
            page.originPoint.itemClear()
            compare(page.listModel_3dmodel.count, 0)
            compare(clearedSpy.count, 2)
        }

        function test_getSource_table_data() {
            return [
                { tag: "init", subtype: "init", file: "LinkModel.qml" },
                { tag: "HandLeft", subtype: "HandLeft", file: "HandLeft.qml" },
                { tag: "30-40", subtype: "KPL-WJ30-40", file: "Motor3040.qml" },
                { tag: "100-120", subtype: "KPL-WJ100-120", file: "Motor100120.qml" },
                { tag: "Transmission", subtype: "Transmission", file: "TransmissionModel.qml" },
                { tag: "Cylinder", subtype: "CylinderModel", file: "CylinderModel.qml" },
                { tag: "unknown", subtype: "Motor5060", file: "" }
            ]
        }
        function test_getSource_table(d) {
            var url = page.originPoint.getSource(d.subtype)
            compare(url, d.file === "" ? "" : "qrc:/qml/UserDef/model3D/" + d.file)
        }

        function test_drag_row_lands_under_drop_point() {
            var list = page.listModel_3dmodel
            list.append({ addMethod: "drag", type: "Joint", subtype: "KPL-WJ50-60", name: "D", x2d: 640, y2d: 400 })
            var obj = page.originPoint.get3dModelObj(0)
            compare(obj.parent, page.originPoint)
            compare(obj.objName, "D")
            var p = view.mapTo3DScene(Qt.vector3d(640, 400, 600))
            compare(obj.position, Qt.vector3d(Math.trunc(p.x), Math.trunc(p.y), Math.trunc(p.z)))
            compare(obj.modelObj.name, "D")
        }

        function test_read_rows_keep_groups_and_link_sizes() {
            W.place(page, saveLoad, { type: "Joint", subtype: "KPL-WJ50-60", name: "A", group: "left" })
            W.place(page, saveLoad, { type: "Joint", subtype: "KPL-WJ50-60", name: "B", group: "nogroup" })
            var link = W.place(page, saveLoad, { type: "Link", subtype: "LinkUModel", name: "L", linkLength: 70,
                                                 linkHeight2: 9, transRate: 2.5, materialIndex: 1 })
            compare(page.originPoint.grouplist.slice(-2), ["left", "nogroup"])
            compare([link.linkLength, link.linkHeight2, link.transRate, link.materialIndex], [70, 9, 2.5, 1])
        }

        function test_facade_lookups_from_cpp() {
            W.place(page, saveLoad, { type: "Joint", subtype: "KPL-WJ50-60", name: "Joint5", appId: 7,
                                      reduceRatio: 51, encoderNum: 1 })
            page.originPoint.get3dModelObj(0).animationDuration = 0
            page.originPoint.get3dModelObj(0).motorAngle = 33.5
            compare(WorkspaceProbe.modelViewValue(page, "getListmodelValue", "Joint5", "appId"), 7)
            compare(WorkspaceProbe.modelViewValue(page, "getListmodelValue", "Joint5", "reduceRatio"), 51)
            compare(WorkspaceProbe.modelViewValue(page, "getListmodelValue", "Joint5", "encoderNum"), 1)
            tryVerify(function () {
                return WorkspaceProbe.modelViewValue(page, "getRepeaterModelValue", "Joint5", "motorAngle") === 33.5
            })
            compare(WorkspaceProbe.modelViewValue(page, "getListmodelValue", "Nobody", "appId"), null)
            compare(WorkspaceProbe.modelViewValue(page, "getRepeaterModelValue", "Nobody", "motorAngle"), null)
        }

        function test_camera_presets() {
            var cams = view.listModel_camera
            compare(cams.count, 5)
            var keys = []
            for (var i = 0; i < cams.count; ++i)
                keys.push(cams.get(i).key)
            compare(keys, ["正面视角", "背面视角", "左侧视角", "右侧视角", "俯视视角"])
            compare([cams.get(1).z, cams.get(1).ry, cams.get(4).rx], [-2000, 180, -90])
            compare(view.state, "wasdCamera")
        }
    }
}
