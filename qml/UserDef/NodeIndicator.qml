import QtQuick
import MotorTypeHelper 1.0
import NodeIndicatorItem 1.0
import "../js/JointLabel.js" as JointLabel
import "../js/QmlLog.js" as QmlLog

// The control mode's label of one placed object: a ring at the object's base and, under it, the
// facts the display settings ask for. The item follows the object, the camera and the view's size
// and draws the ring and the text; what the text says is composed here.
NodeIndicatorItem {
    id: root

    // A label that is not shown (a link's) composes nothing. The rule is written here rather
    // than in a function, which every label would carry as an object of its own.
    labelText: {
        if (!root.isShow)
            return ""
        var obj = root.model3dObj
        if (!obj)
            return ""
        if (obj.type === "Joint" && !root.menuItem)
            console.log(QmlLog.category, "menuItem is null!")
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
