import QtQuick
import QtQuick3D
import MotorTypeHelper 1.0
import "../js/JointLabel.js" as JointLabel

// The control mode's label of one placed object: a ring at the object's base and, under it, the
// facts the display settings ask for. It follows the object, the camera and the view's size.
Item {
    id: root

    property real size: 30
    property bool isFocused: true
    // The label always sits in a View3D; qmllint only knows parent as an Item.
    property View3D view3D: parent // qmllint disable type
    property var model3dObj: null
    // The object's joint menu (set by the control view once the menu has loaded).
    property var menuItem: null
    property vector3d scenePosition: model3dObj && model3dObj.oriPosition !== undefined
                                     ? model3dObj.oriPosition.minus(Qt.vector3d(0, model3dObj.offset || 0, 0))
                                     : Qt.vector3d(0, 0, 0)
    property vector3d screenPosition: {
        if (!root.view3D)
            return Qt.vector3d(0, 0, 0)
        // Read so that a resize or a camera move or turn projects the point again.
        void (root.view3D.width, root.view3D.height)
        // The workspace's view declares its camera; the View3D type does not know it.
        var cam = root.view3D.camera_info_node // qmllint disable type
        if (cam)
            void (cam.position, cam.eulerRotation)
        return root.view3D.mapFrom3DScene(root.scenePosition)
    }
    property alias labelColor: label.color
    property alias labelText: label.text
    property bool isShow: true
    property real jointAngle: 0
    property int angleUnit: 0
    // Frames for the joint that never reached its bus.
    property real lostFrames: 0
    // The ring's colours, read from the style once by the view for all of its labels.
    property color focusedRingColor: "transparent"
    property color ringColor: "transparent"
    // The line under the text that counts lost frames: made only while there is one to show.
    property Item lostFramesLine: null
    readonly property bool showsLostFrames: isShow && lostFrames > 0

    onShowsLostFramesChanged: {
        if (showsLostFrames && !lostFramesLine) {
            var component = Qt.createComponent("LostFramesLine.qml")
            lostFramesLine = component.createObject(root)
            if (!lostFramesLine)
                return
            lostFramesLine.color = Qt.binding(function () { return gConfig.contentRedTextColor })
            lostFramesLine.anchors.horizontalCenter = rect.horizontalCenter
            lostFramesLine.anchors.top = label.bottom
            lostFramesLine.text = Qt.binding(function () { return qsTr("丢帧") + ": " + root.lostFrames })
        } else if (!showsLostFrames && lostFramesLine) {
            lostFramesLine.destroy()
            lostFramesLine = null
        }
    }

    x: screenPosition.x
    y: screenPosition.y + 10
    visible: !!model3dObj && model3dObj.type !== "Link" && screenPosition.z > 0


    Rectangle {
        id: rect
        objectName: "rect"
        width: root.size
        height: root.size
        x: -width / 2
        y: -height / 2
        radius: root.size / 2
        color: "transparent"
        border.width: 2
        border.color: root.isFocused ? root.focusedRingColor : root.ringColor
    }

    Text {
        id: label
        objectName: "label"
        anchors.horizontalCenter: rect.horizontalCenter
        anchors.top: rect.bottom
        // Lines end in <br> and names are escaped: the light styled format shows them as rich text
        // would, without a text document per label.
        textFormat: Text.StyledText
        horizontalAlignment: Text.AlignHCenter
        enabled: root.isFocused
        visible: root.isShow
        font.pixelSize: 12
        color: gConfig.rectTextColor
        // A label that is not shown (a link's) composes nothing. The rule is written here rather
        // than in a function, which every label would carry as an object of its own.
        text: {
            if (!root.isShow)
                return ""
            var obj = root.model3dObj
            if (!obj)
                return ""
            if (obj.type === "Joint" && !root.menuItem)
                console.log("menuItem is null!")
            // Read here so that a change of any setting, unit or record field recomposes the text.
            var setting = function (key) { return infoSettingModel_checkbox.get(infoSetting[key]).value }
            var unit = function (key) { return infoSettingModel_combobox.get(infoSetting[key]).value }
            var show = {}
            var keys = ["checkName", "checkSubtype", "checkCommu", "checkReduceRatio", "checkAngle",
                        "checkAngleLimit", "checkSpeedLimit", "checkTemperature", "checkPosition", "checkRotation"]
            for (var i = 0; i < keys.length; ++i)
                show[keys[i]] = setting(keys[i])
            var units = { angle: unit("comboBoxAngelUnit"), speed: unit("comboBoxSpeedUnit") }
            var record = obj.modelObj
            if (record) {
                // Touch the fields the text uses, so the binding follows them.
                void (record.remote_target + record.deviceIndex + record.canIndex + record.appId
                      + record.encoderNum + record.rs485PortName)
            }
            void (obj.objName, obj.oriPosition, obj.oriRotation)
            var menu = obj.type === "Joint" ? root.menuItem : null
            if (menu)
                void (menu.ctrlId, menu.jointRptData)
            return JointLabel.compose(obj, menu, show, units, {
                typeText: function (id) { return CompositeSys.getMotorActuatorTypeDescription(id) },
                temperature: function (id) { return CompositeSys.getLocalPara(id, MotorTypeHelper.GET_TEMP) },
                outputSpeed: function (v, r, u) { return JointLabel.outputSpeed(CompositeSys, v, r, u) }
            })
        }
    }
}
