import QtQuick
import "../../components/basic"
import "../../components/basic/hand"
import "../../js/GlobalFunction.js" as GF

// The joint groups of the control view: create a group, refresh the list from the loaded file's
// groups, put the joint under the latest press into the chosen group.
Rectangle {
    id: pannel_group

    property var namelist: ["nogroup"]
    property string jointName: ""
    property string groupName: ""
    property alias model_group: model_group
    property alias combo_group: combo_group
    property alias nameInput: input_name
    property alias nameWarning: warning

    width: 200
    height: 400
    color: gConfig.handSplitviewColor

    function pickedJoint() {
        var pick = mouseMain.pickResult
        if (!mouseMain.pickcheck(pick))
            return null
        var obj = pick.objectHit.root
        return obj && obj.type === "Joint" ? obj : null
    }

    function init() {
        var joint = pickedJoint()
        jointName = joint ? joint.objName : ""
        groupName = joint && joint.modelObj ? joint.modelObj.group : ""
    }

    function updata() {
        var merged = []
        namelist.concat(originPoint.grouplist).forEach(function (n) {
            if (merged.indexOf(n) < 0)
                merged.push(n)
        })
        namelist = merged
        model_group.clear()
        merged.forEach(function (n) { model_group.append({ key: n }) })
        if (model_group.count > 0)
            combo_group.currentIndex = model_group.count - 1
    }

    function createGroup(name) {
        if (!/^[a-zA-Z0-9_]+$/.test(name) || name === "nogroup" || namelist.indexOf(name) >= 0) {
            warning.visible = true
            return false
        }
        model_group.append({ key: name })
        combo_group.currentIndex = model_group.count - 1
        namelist = namelist.concat([name])
        warning.visible = false
        return true
    }

    function chooseGroup() {
        var joint = pickedJoint()
        if (!joint || !joint.modelObj || combo_group.currentIndex < 0)
            return false
        joint.modelObj.group = model_group.get(combo_group.currentIndex).key
        init()
        return true
    }

    ListModel {
        id: model_group
        ListElement { key: "nogroup" }
    }

    Column {
        x: 10
        y: 10
        spacing: 5

        HandText { text: qsTr("创建分组"); color: gConfig.handTextColor }
        Row {
            spacing: 5
            Rectangle {
                width: 100
                height: 40
                radius: 2
                border.width: 2
                border.color: gConfig.handButtonBackgroundPressColor2
                color: gConfig.handButtonBackgroundReleaseColor
                TextInput {
                    id: input_name
                    objectName: "groupNameInput"
                    x: 5
                    width: 90
                    height: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: "nogroup"
                    focus: true
                    clip: true
                    color: gConfig.handTextColor
                    onTextEdited: warning.visible = false
                }
                Text {
                    id: warning
                    objectName: "groupNameWarning"
                    anchors.right: parent.right
                    anchors.rightMargin: 2
                    anchors.bottom: parent.bottom
                    text: qsTr("名称不可用")
                    color: gConfig.failTextColor
                    font.pixelSize: 9
                    visible: false
                }
            }
            HandButtonGrey {
                objectName: "btnCreateGroup"
                width: 60
                height: 40
                text: qsTr("创建")
                textSize: 9
                onClicked: pannel_group.createGroup(input_name.text)
            }
        }
        Row {
            spacing: 5
            HandText { text: qsTr("选择分组"); color: gConfig.handTextColor; height: 20 }
            HandButtonGrey {
                objectName: "btnRefreshGroups"
                width: 40
                height: 20
                text: qsTr("刷新")
                textSize: 9
                onClicked: pannel_group.updata()
            }
        }
        Row {
            spacing: 5
            CComboBox {
                id: combo_group
                objectName: "combo_group"
                width: 100
                height: 40
                textRole: "key"
                model: model_group
                function keyText(key) {
                    return GF.groupText(key)
                }
            }
            HandButtonGrey {
                objectName: "btnChooseGroup"
                width: 60
                height: 40
                text: qsTr("选择")
                textSize: 9
                onClicked: pannel_group.chooseGroup()
            }
        }
        HandText { text: qsTr("当前电机: ") + pannel_group.jointName; color: gConfig.handTextColor }
        HandText { text: qsTr("当前分组: ") + (pannel_group.groupName ? GF.groupText(pannel_group.groupName) : ""); color: gConfig.handTextColor }
    }
}
