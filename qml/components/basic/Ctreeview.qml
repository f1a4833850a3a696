// Kept as a described component: nothing in the app creates it.
import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import TreeModel 1.0
import "../../js/QmlLog.js" as QmlLog

// Tree view over the device-configuration model; each node is drawn and edited by its node type.
TreeView {
    id: treeView
    clip: true
    selectionModel: ItemSelectionModel { model: treeView.treeModel }

    property var treeModel: null
    property int paramFontSize: 14
    property int paramHeight: 35
    property int paramWidth: 150

    // Qt 6.4 names the cell lookup modelIndex(column, row).
    function cellIndex(row, column) { return treeView.modelIndex(column, row) }

    // The index of the first option whose value is strictly the node's value, -1 when none is.
    function optionIndex(options, value) {
        if (!options)
            return -1
        for (var i = 0; i < options.length; ++i) {
            if (options[i] && options[i].value === value)
                return i
        }
        return -1
    }

    onTreeModelChanged: {
        if (treeModel) {
            model = treeModel
            console.log(QmlLog.category, "TreeModel set, row count:", treeModel.rowCount())
        }
    }
    Component.onCompleted: {
        if (treeModel) {
            model = treeModel
            console.log(QmlLog.category, "TreeModel set on completed, row count:", treeModel.rowCount())
        }
    }

    delegate: Item {
        id: delegateRoot

        readonly property real indentation: 20
        readonly property real padding: 5

        required property var treeView
        required property bool isTreeNode
        required property bool expanded
        required property bool hasChildren
        required property int depth
        required property int row
        required property int column
        required property bool current
        required property var model

        function attr(role, fallback) {
            // touch row, column and the model so the binding is re-read when they change
            var r = row, c = column, m = treeView.treeModel
            if (!m)
                return fallback
            return m.data(treeView.cellIndex(r, c), role)
        }

        readonly property string nodeType: { var v = attr(TreeModel.NodeTypeRole, "text"); return v === undefined ? "text" : v }
        readonly property bool nodeChecked: !!attr(TreeModel.NodeCheckedRole, false)
        readonly property var nodeOptions: { var v = attr(TreeModel.NodeOptionsRole, []); return v ? v : [] }
        readonly property string nodePlaceholder: { var v = attr(TreeModel.NodePlaceholderRole, ""); return v === undefined ? "" : v }
        readonly property bool itemHasChildren: !!attr(TreeModel.HasChildrenRole, false)
        readonly property int itemDepth: { var v = attr(TreeModel.DepthRole, 0); return v === undefined ? 0 : v }
        readonly property bool nodeParentChecked: !!attr(TreeModel.ParentCheckedRole, false)
        readonly property var nodeValue: attr(TreeModel.NodeValueRole, undefined)

        readonly property bool isParam: nodeType === "combobox" || nodeType === "input"
        readonly property real checkX: padding + (itemHasChildren ? itemDepth + 1 : itemDepth) * indentation

        function write(value, role) {
            if (treeView.treeModel)
                treeView.treeModel.setData(treeView.cellIndex(row, column), value, role)
        }

        implicitWidth: padding + label.x + label.implicitWidth + padding
        implicitHeight: isParam ? treeView.paramHeight + 12
                                : Math.max(1.5 * label.implicitHeight, treeView.paramHeight)

        Component.onCompleted: {
            var opts = attr(TreeModel.NodeOptionsRole, [])
            console.log(QmlLog.category, "typeof model.get:", typeof (opts ? opts.get : undefined))
            console.log(QmlLog.category, "model:", model)
            console.log(QmlLog.category, TreeModel.NodeTypeRole, TreeModel.NodeValueRole, "Delegate created for row:", row,
                        "display:", model.display, "nodeType:", nodeType, "hasChildren:", itemHasChildren,
                        "nodeParentChecked", nodeParentChecked)
        }

        TableView.onPooled: rotationAnimation.complete()
        TableView.onReused: if (current) rotationAnimation.start()

        Rectangle {
            anchors.fill: parent
            radius: 3
            color: delegateRoot.row === treeView.currentRow ? palette.highlight : "transparent"
            opacity: (treeView.alternatingRows && delegateRoot.row % 2 !== 0) ? 0.1 : 0.05
        }

        Text {
            id: indicator
            objectName: "indicator"
            textFormat: Text.PlainText
            text: "▶"
            width: 18
            height: 18
            font.family: "Arial"
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            anchors.verticalCenter: parent.verticalCenter
            x: delegateRoot.padding + delegateRoot.depth * delegateRoot.indentation
            color: delegateRoot.hasChildren ? gConfig.rectTextColor : "transparent"
            rotation: delegateRoot.expanded ? 90 : 0
            Behavior on rotation { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }

            NumberAnimation {
                id: rotationAnimation
                target: indicator
                property: "rotation"
                from: delegateRoot.expanded ? 0 : 90
                to: delegateRoot.expanded ? 90 : 0
                duration: 200
                easing.type: Easing.OutQuart
            }

            TapHandler {
                enabled: delegateRoot.hasChildren
                onSingleTapped: treeView.toggleExpanded(delegateRoot.row)
            }
        }

        CCheckBox {
            id: checkbox
            visible: delegateRoot.nodeType === "checkbox"
            text: delegateRoot.model.display === undefined ? "" : delegateRoot.model.display
            checked: delegateRoot.nodeChecked
            font.pixelSize: treeView.paramFontSize
            height: treeView.paramHeight
            enabled: delegateRoot.nodeParentChecked
            anchors.verticalCenter: parent.verticalCenter
            x: delegateRoot.checkX
            onToggled: delegateRoot.write(checked, TreeModel.NodeCheckedRole)
        }

        Column {
            visible: delegateRoot.isParam
            x: delegateRoot.padding + delegateRoot.depth * delegateRoot.indentation
            spacing: 8
            Item { width: 1; height: 2 }
            Row {
                spacing: 10
                width: 2.5 * treeView.paramWidth
                height: treeView.paramHeight
                Label {
                    textFormat: Text.PlainText
                    width: treeView.paramWidth
                    height: treeView.paramHeight
                    text: delegateRoot.model.display + ":"
                    color: gConfig.rectTextColor
                    font.pixelSize: treeView.paramFontSize
                    font.family: "Microsoft YaHei"
                    verticalAlignment: Text.AlignVCenter
                }
                Loader {
                    active: delegateRoot.nodeType === "combobox"
                    visible: active
                    sourceComponent: CComboBox {
                        id: combobox
                        objectName: "combobox"
                        width: treeView.paramWidth
                        height: treeView.paramHeight
                        font.pixelSize: treeView.paramFontSize
                        model: delegateRoot.nodeOptions
                        listmodelFlag: true
                        textRole: "key"
                        valueRole: "value"
                        // A value that matches no option shows no choice and is left as it is.
                        currentIndex: treeView.optionIndex(delegateRoot.nodeOptions, delegateRoot.nodeValue)
                        onActivated: function(i) {
                            if (i < 0 || i >= delegateRoot.nodeOptions.length)
                                return
                            var v = delegateRoot.nodeOptions[i].value
                            delegateRoot.write(v === null || v === undefined ? "" : v, TreeModel.NodeValueRole)
                        }
                    }
                }
                Loader {
                    active: delegateRoot.nodeType === "input"
                    visible: active
                    sourceComponent: CTextField {
                        id: textfield
                        objectName: "textfield"
                        width: treeView.paramWidth
                        height: treeView.paramHeight
                        font.pixelSize: treeView.paramFontSize
                        text: String(delegateRoot.nodeValue)
                        placeholderText: delegateRoot.nodePlaceholder
                        onEditingFinished: delegateRoot.write(text, TreeModel.NodeValueRole)
                    }
                }
            }
            Item { width: 1; height: 2 }
        }

        Label {
            id: label
            objectName: "label"
            textFormat: Text.PlainText
            visible: delegateRoot.nodeType !== "checkbox" && !delegateRoot.isParam
            x: delegateRoot.checkX
            anchors.verticalCenter: parent.verticalCenter
            width: delegateRoot.width - delegateRoot.padding - x
            clip: true
            text: delegateRoot.model.display === undefined ? "" : delegateRoot.model.display
            color: gConfig.rectTextColor
            font.pixelSize: treeView.paramFontSize
            font.family: "Microsoft YaHei"
            wrapMode: Text.Wrap
        }
    }
}
