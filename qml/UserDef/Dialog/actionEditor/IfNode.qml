import QtQuick
import GraphNodeRows 1.0
import "../../../js/QmlLog.js" as QmlLog

// A condition on the script variables; the joint it reads can be picked in the 3D view.
I_Node {
    id: node

    property string targetObject: ""
    // Set by a double-click on the joint field, cleared by the next pick in the 3D view.
    property bool isPicking: false

    nodeType: I_Node.NodeType.ConditionNode
    title: qsTr("条件判断")
    width: 150
    height: 90
    titleBarColor: gConfig.nodeIfTitleColor
    titleIcon: "qrc:/icons/actionEditor/nodeIcon/ConditionalStatement.png"

    nodeAttributes: [{ xmlTag: "condition", isCDATA: true }]

    // The sequence editor hides while the user clicks in the 3D view; without it nothing hides.
    function sequenceEditorWindow() {
        return typeof dialog_actionSequenceEditor !== "undefined" ? dialog_actionSequenceEditor : null
    }

    function toast(text, isWarn) {
        if (typeof dialog_warning !== "undefined" && dialog_warning)
            dialog_warning.popUp(text, isWarn, 3000)
    }

    contentComponent: GraphNodeRows {
        id: content
        captions: ["if:", qsTr("关节:")]
        captionColor: gConfig.handTextColor
        pixelSize: 12
        padding: 6
        rowHeight: 24
        rowSpacing: 4
        spacing: 4
        fieldHeight: 24

        function handlePick(obj3d) {
            if (!node.isPicking)
                return
            node.isPicking = false
            var win = node.sequenceEditorWindow()
            if (win)
                win.visible = true
            var hit = obj3d && obj3d.objectHit ? obj3d.objectHit : null
            var root = hit && hit.root ? hit.root : null
            if (root && root.type === "Joint") {
                var name = root.objName === undefined || root.objName === null ? "" : String(root.objName)
                if (name === "")
                    console.warn(QmlLog.category, "Property 'objName' not found in selected 3D model")
                targetObjTextField.text = name
                node.targetObject = name
                node.toast(qsTr("选中3D模型: ") + name, false)
            } else {
                node.toast(qsTr("未选中3D模型!"), true)
                targetObjTextField.text = qsTr("请输入或选择模型")
            }
        }

        Connections {
            target: typeof controlView !== "undefined" ? controlView : null
            ignoreUnknownSignals: true
            function onSig3DObjSelected(obj3d) { content.handlePick(obj3d) }
        }

        NodeTextField {
            id: conditionTextEdit
            objectName: "conditionTextEdit"
            padding: 3
            boxColor: gConfig.borderDefaultColor
            value: node.cmdText
            multiLine: true
            color: gConfig.handTextColor
            pixelSize: 12
            onEditingFinished: function (text) { node.cmdText = text }
        }
        NodeTextField {
            id: targetObjTextField
            objectName: "targetObjTextField"
            value: node.targetObject
            placeholderText: qsTr("双击此处选择")
            placeholderTextColor: gConfig.contentUnenabledTextColor
            color: gConfig.handTextColor
            pixelSize: 12
            padding: 2
            editOnPress: false
            onEditingFinished: function (text) { node.targetObject = text }
            // Takes the presses: a single one puts the cursor into the field for
            // typing, a double one starts picking in the 3D view.
            MouseArea {
                id: pickMouseArea
                objectName: "pickMouseArea"
                anchors.fill: parent
                z: 1
                onPressed: function (mouse) { targetObjTextField.startEditing(mouse.x, mouse.y) }
                onDoubleClicked: {
                    node.isPicking = true
                    var win = node.sequenceEditorWindow()
                    if (win)
                        win.visible = false
                }
            }
        }
    }

    NodeInPort { objectName: "in0"; parentNode: node }
    NodeOutPort { objectName: "outTrue"; portId: "outTrue"; label: "true"; parentNode: node }
    NodeOutPort {
        objectName: "outFalse"
        portId: "outFalse"
        label: "false"
        parentNode: node
        edgePlaced: false
        x: (node.width - width) / 2
        y: -height / 2
    }
}
