import QtQuick
import QtQuick.Controls
import "../../js/ModelFields.js" as ModelFields
import "../../js/SceneMath.js" as SceneMath

// The assembly scene's two context menus: copy, replace, delete and recolour an object; paste,
// save, load and clear on empty space.
Item {
    id: item_menu

    property alias operateMenu_model: operateMenu_model
    property alias operateMenu_blank: operateMenu_blank
    property var copyResult: null
    // The copied object itself: null once it is destroyed, so paste can tell it is gone.
    property var copyRoot: null
    property var replaceResult: null
    property var savedList: []
    property var saveData: []

    readonly property var replaceTable: [
        [{ text: "KPL-WJ30-40", img: "joint.png", qml: "Motor3040.qml" },
         { text: "KPL-WJ40-52", img: "joint.png", qml: "Motor4052.qml" },
         { text: "KPL-WJ50-60", img: "joint.png", qml: "Motor5060.qml" },
         { text: "KPL-WJ60-70", img: "joint.png", qml: "Motor6070.qml" },
         { text: "KPL-WJ70-80", img: "joint.png", qml: "Motor7080.qml" },
         { text: "KPL-WJ70-90", img: "joint.png", qml: "Motor7090.qml" },
         { text: "KPL-WJ100-120", img: "joint.png", qml: "Motor100120.qml" }],
        [{ text: qsTr("HandRight"), img: "handR.png", qml: "HandRight.qml" },
         { text: qsTr("HandLeft"), img: "handL.png", qml: "HandLeft.qml" }],
        [{ text: qsTr("Link"), img: "linkI.png", qml: "LinkModel.qml" },
         { text: qsTr("LinkL"), img: "linkL.png", qml: "LinkLModel.qml" },
         { text: qsTr("LinkU"), img: "linkU.png", qml: "LinkUModel.qml" },
         { text: qsTr("Transmission"), img: "Transmission.png", qml: "TransmissionModel.qml" },
         { text: qsTr("Cylinder"), img: "cylinder.png", qml: "CylinderModel.qml" }]
    ]

    // `entry` untyped: a submenu's entry is made by the menu's delegate, a MenuItemBasic.
    function setIcon(entry, source) {
        if (entry && entry.iconSource !== undefined)
            entry.iconSource = source
    }

    function getTypeIndex(type) { return type === "Joint" ? 0 : type === "Hand" ? 1 : type === "Link" ? 2 : -1 }
    function getSource(modeIndex, selectIndex) {
        return "qrc:/qml/UserDef/model3D/" + replaceTable[modeIndex][selectIndex].qml
    }
    function getText(modeIndex, selectIndex) { return replaceTable[modeIndex][selectIndex].text }
    function getImg(modeIndex, selectIndex) {
        return "qrc:/imgs/DiyImgs/menu/replace/" + replaceTable[modeIndex][selectIndex].img
    }

    // The placed objects hanging on `obj`'s attach node, in their order there.
    function attachedTo(obj) {
        var out = []
        if (!obj || !obj.interFace)
            return out
        var kids = obj.interFace.children
        for (var i = 0; i < kids.length; ++i) {
            if (kids[i].loaderObj !== undefined && kids[i].objName !== undefined)
                out.push(kids[i])
        }
        return out
    }

    function copyObj(obj) {
        copyResult = obj
        copyRoot = mouseMain.pickcheck(obj) ? obj.objectHit.root : null
    }
    function copyReObj(obj) { replaceResult = obj }

    function copiedStillPlaced() {
        if (!copyRoot)
            return false
        for (var i = 0; i < listModel_3dmodel.count; ++i) {
            if (originPoint.get3dModelObj(i) === copyRoot)
                return true
        }
        return false
    }

    function deleteObj(obj, single, first) {
        if (single === undefined) single = true
        if (first === undefined) first = true
        var o = first ? obj.root : obj
        var kids = attachedTo(o)
        for (var i = kids.length - 1; i >= 0; --i) {
            var k = kids[i]
            if (single) {
                var pos = k.scenePosition
                var rot = k.sceneRotation
                k.parent = originPoint
                k.position = pos
                k.rotation = rot
            } else {
                deleteObj(k, false, false)
            }
        }
        listModel_3dmodel.remove(o.loaderObj.repeaterIndex)
        mouseMain.pickInit()
    }

    function collect(o, single, data, names) {
        item_SaveLoad.addData(data, names, o)
        var d = data[data.length - 1]
        ;["addMethod", "x2d", "y2d", "remote_local_ip", "remote_target_ip", "remote_target_port",
          "remote_local_port"].forEach(function (f) { delete d[f] })
        if (!single) {
            var kids = attachedTo(o)
            for (var i = 0; i < kids.length; ++i)
                collect(kids[i], false, data, names)
        }
    }

    function pasteObj(obj, pos, single, first) {
        if (single === undefined) single = true
        var o = obj.root
        var data = []
        var names = []
        collect(o, single, data, names)
        savedList = names
        saveData = data
        var cnt = 1
        var taken = function (c) {
            return names.some(function (n) { return originPoint.nameList.indexOf(n + "_" + c) >= 0 })
        }
        while (taken(cnt))
            ++cnt
        var top = data[0]
        var e = SceneMath.eulerFromQuaternion(o.sceneRotation)
        top.x = pos.x
        top.y = pos.y
        top.z = pos.z
        top.rx = e.x
        top.ry = e.y
        top.rz = e.z
        for (var i = 0; i < data.length; ++i)
            addData_Paste(data[i], i === 0, cnt)
    }

    readonly property var pasteFields: ({
        "Joint": [["reduceRatio", "maxAngle", "minAngle", "encoderNum", "remote_target", "remote_local_ip",
                   "remote_target_ip", "remote_target_port", "remote_local_port"],
                  ["deviceIndex", "canType", "canIndex", "baudRate", "appId", "reduceRatio", "maxAngle",
                   "minAngle", "encoderNum"]],
        "Hand": [["rs485PortName", "rs485BaudRate", "rs485DataBit", "rs485StopBit", "rs485CheckBit", "remote_target",
                  "remote_local_ip", "remote_target_ip", "remote_target_port", "remote_local_port"],
                 ["rs485PortName", "rs485BaudRate", "rs485DataBit", "rs485StopBit", "rs485CheckBit"]],
        "Link": [["linkLength", "linkWidth", "linkHeight", "linkLength2", "linkWidth2", "linkHeight2", "transRate",
                  "materialIndex"],
                 ["linkLength", "linkWidth", "linkHeight", "linkLength2", "linkWidth2", "linkHeight2", "transRate",
                  "materialIndex"]]
    })

    function addData_Paste(data, first, cnt) {
        if (first === undefined) first = true
        if (cnt === undefined) cnt = 1
        var given = { addMethod: "read", type: data.type, subtype: data.subtype, name: data.name + "_" + cnt }
        var list = pasteFields[data.type] ? pasteFields[data.type][first ? 0 : 1] : []
        list.forEach(function (f) { if (data[f] !== undefined) given[f] = data[f] })
        if (data.type === "Joint")
            given.reduceRatio = CompositeSys.usableReduceRatio(given.reduceRatio)
        // Fields the copy does not carry take the record's defaults, never empty values.
        listModel_3dmodel.append(ModelFields.completeRow(data.type, given))
        data.parentName = first ? "originnode" : data.parentName + "_" + cnt
        var index = listModel_3dmodel.count - 1
        var obj = originPoint.get3dModelObj(index)
        if (obj)
            item_SaveLoad.itemLoadInit(obj, data, index)
    }

    function replaceObj(obj, typeIndex, subtypeIndex) {
        if (!mouseMain.pickcheck(obj))
            return
        var o = obj.objectHit.root
        var url = getSource(typeIndex, subtypeIndex)
        var parentNode = o.parent
        var position = o.position
        var rotation = o.eulerRotation
        var loader = o.loaderObj
        var kids = attachedTo(o)
        // Parked on the origin while the old model goes, so they never lose their parent node.
        kids.forEach(function (k) { k.parent = originPoint })
        loader.source = url
        var n = loader.item
        if (!n)
            return
        n.parent = parentNode
        n.position = position
        n.eulerRotation = rotation
        if (n.subtype === "Transmission")
            n.motorObj = ModelFields.transmissionDriver(parentNode)
        if (n.interFace) {
            for (var i = kids.length - 1; i >= 0; --i)
                kids[i].parent = n.interFace
        }
        mouseMain.pickInit()
    }

    // Both menus' entries once made, else null: see makeEntries().
    property var entries: null

    // Makes the two menus' entries once, on the first opening of either; code that reaches an
    // entry before a menu was ever opened calls it first.
    function makeEntries() {
        if (entries)
            return entries
        var made = entriesComponent.createObject(item_menu)
        for (var i = 0; i < made.modelItems.length; ++i) {
            var e = made.modelItems[i]
            if (e.addMenu !== undefined)
                operateMenu_model.addMenu(e)
            else
                operateMenu_model.addItem(e)
        }
        for (var k = 0; k < made.blankItems.length; ++k)
            operateMenu_blank.addItem(made.blankItems[k])
        entries = made
        // Laid out now, as entries made with a menu are: the opening menu has its height.
        operateMenu_model.contentItem.forceLayout()
        operateMenu_blank.contentItem.forceLayout()
        setIcon(operateMenu_model.itemAt(1), "qrc:/imgs/DiyImgs/menu/replace.png")
        return entries
    }

    MenuBasic {
        id: operateMenu_model
        objectName: "operateMenu_model"
        minimumWidth: 160
        onAboutToShow: item_menu.makeEntries()
    }

    MenuBasic {
        id: operateMenu_blank
        objectName: "operateMenu_blank"
        minimumWidth: 160
        property vector3d pastePos: Qt.vector3d(0, 0, 0)
        property bool pasteAvailable: false
        onAboutToShow: {
            item_menu.makeEntries()
            pasteAvailable = item_menu.copiedStillPlaced()
        }
    }

    // A scene nobody right-clicks in costs the entries nothing at start.
    Component {
        id: entriesComponent
        QtObject {
            property list<QtObject> modelItems: [
                MenuItemBasic {
                    text: qsTr("Copy")
                    iconSource: "qrc:/imgs/DiyImgs/menu/copy.png"
                    onTriggered: item_menu.copyObj(mouseMain.pickResult)
                },
                MenuBasic {
                    id: menu_replace
                    objectName: "menu_replace"
                    title: qsTr("Replace")
                    minimumWidth: 160
                    property int enableIndex: -1
                    onAboutToShow: {
                        item_menu.copyReObj(mouseMain.pickResult)
                        enableIndex = mouseMain.pickcheck(mouseMain.pickResult)
                                ? item_menu.getTypeIndex(mouseMain.pickResult.objectHit.root.type) : -1
                    }

                    Instantiator {
                        model: menu_replace.enableIndex >= 0 ? item_menu.replaceTable[menu_replace.enableIndex].length : 0
                        delegate: MenuItemBasic {
                            required property int index
                            text: item_menu.getText(menu_replace.enableIndex, index)
                            iconSource: item_menu.getImg(menu_replace.enableIndex, index)
                            onTriggered: item_menu.replaceObj(item_menu.replaceResult, menu_replace.enableIndex, index)
                        }
                        onObjectAdded: (index, object) => menu_replace.insertItem(index, object)
                        onObjectRemoved: (index, object) => menu_replace.removeItem(object)
                    }
                },
                MenuItemBasic {
                    text: qsTr("delete(only this)")
                    iconSource: "qrc:/imgs/DiyImgs/menu/delete.png"
                    onTriggered: item_menu.deleteObj(mouseMain.pickResult.objectHit, true)
                },
                MenuItemBasic {
                    text: qsTr("delete(with children)")
                    iconSource: "qrc:/imgs/DiyImgs/menu/delete.png"
                    onTriggered: item_menu.deleteObj(mouseMain.pickResult.objectHit, false)
                },
                MenuItemBasic {
                    objectName: "changeMaterialItem"
                    text: qsTr("change link material")
                    font.pixelSize: 9
                    iconSource: "qrc:/imgs/DiyImgs/menu/replace.png"
                    enabled: mouseMain.pickcheck(mouseMain.pickResult) && mouseMain.pickResult.objectHit.root.type === "Link"
                    onTriggered: mouseMain.pickResultLast.objectHit.root.changeMaterial()
                }
            ]
            property list<QtObject> blankItems: [
                MenuItemBasic {
                    text: qsTr("Paste(only this)")
                    iconSource: "qrc:/imgs/DiyImgs/menu/paste.png"
                    enabled: operateMenu_blank.pasteAvailable
                    onTriggered: item_menu.pasteObj(item_menu.copyResult.objectHit, operateMenu_blank.pastePos)
                },
                MenuItemBasic {
                    text: qsTr("Paste(with children)")
                    iconSource: "qrc:/imgs/DiyImgs/menu/paste.png"
                    enabled: operateMenu_blank.pasteAvailable
                    onTriggered: item_menu.pasteObj(item_menu.copyResult.objectHit, operateMenu_blank.pastePos, false)
                },
                MenuSeparator {},
                MenuItemBasic {
                    text: qsTr("Save as")
                    iconSource: "qrc:/imgs/DiyImgs/menu/save.png"
                    onTriggered: item_SaveLoad.saveDialogOpen()
                },
                MenuItemBasic {
                    text: qsTr("Load")
                    iconSource: "qrc:/imgs/DiyImgs/menu/load.png"
                    onTriggered: item_SaveLoad.loadDialogOpen()
                },
                MenuItemBasic {
                    text: qsTr("Clear All")
                    iconSource: "qrc:/imgs/DiyImgs/menu/delete.png"
                    onTriggered: originPoint.itemClear()
                }
            ]
        }
    }
}
