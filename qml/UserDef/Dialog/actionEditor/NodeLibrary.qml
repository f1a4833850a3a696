// Kept as a described component: nothing in the app creates it.
import QtQuick
import QtQuick.Controls
import "../../../components/basic"

// A palette of one action file's actions plus a delay entry, each a drag source. No screen
// shows it.
Rectangle {
    id: nodeLibrary

    readonly property alias fileNames: listModel_actionFileName
    readonly property alias actionNames: listModel_actionName
    readonly property alias fileBox: comboBox_fileNames
    readonly property alias actionList: actionListView

    signal nodeSelected(var nodeData)

    color: gConfig.dialogRectangleColor
    border.width: 1
    border.color: gConfig.borderDefaultColor
    radius: 5

    function updateFileNamesListModel() {
        listModel_actionFileName.clear()
        var names = CompositeSys.readAllFileNames()
        for (var i = 0; i < names.length; ++i)
            listModel_actionFileName.append({ key: names[i] })
        if (listModel_actionFileName.count > 0) {
            comboBox_fileNames.currentIndex = -1
            comboBox_fileNames.currentIndex = 0
        }
    }

    function selectedFile() {
        var i = comboBox_fileNames.currentIndex
        return i >= 0 && i < listModel_actionFileName.count ? listModel_actionFileName.get(i).key : ""
    }

    function updateListModelActionName() {
        listModel_actionName.clear()
        var names = CompositeSys.readAllActionNames(selectedFile())
        for (var i = 0; i < names.length; ++i)
            listModel_actionName.append({ type: "action", name: names[i] })
        listModel_actionName.append({ type: "delay", name: "延时" })
    }

    ListModel { id: listModel_actionFileName }
    ListModel { id: listModel_actionName }

    Column {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        CComboBox {
            id: comboBox_fileNames
            objectName: "comboBox_fileNames"
            width: parent.width
            height: 28
            model: listModel_actionFileName
            onCurrentIndexChanged: {
                if (currentIndex >= 0 && currentIndex < listModel_actionFileName.count)
                    nodeLibrary.updateListModelActionName()
            }
            Component.onCompleted: nodeLibrary.updateFileNamesListModel()
        }

        ListView {
            id: actionListView
            objectName: "actionList"
            width: parent.width
            height: parent.height - comboBox_fileNames.height - parent.spacing
            clip: true
            spacing: 5
            model: listModel_actionName
            delegate: Rectangle {
                id: row
                required property string type
                required property string name
                width: actionListView.width
                height: 28
                radius: 3
                color: gConfig.backgroundDefaultColor
                border.width: 1
                border.color: gConfig.borderDefaultColor
                Text {
                    anchors.centerIn: parent
                    text: row.name
                    textFormat: Text.PlainText
                    color: gConfig.contentDefaultTextColor
                }
                MouseArea {
                    id: rowMouse
                    anchors.fill: parent
                    property var proxy: null
                    drag.target: proxy
                    onPressed: function (mouse) {
                        var layer = Overlay.overlay ? Overlay.overlay : nodeLibrary
                        var p = row.mapToItem(layer, 0, 0)
                        proxy = dragProxy.createObject(layer, { x: p.x, y: p.y, width: row.width,
                                                                height: row.height, rowType: row.type,
                                                                rowName: row.name })
                        proxy.Drag.active = true
                    }
                    onReleased: {
                        if (proxy) {
                            proxy.Drag.drop()
                            proxy.destroy()
                            proxy = null
                        }
                    }
                    onCanceled: {
                        if (proxy) {
                            proxy.Drag.cancel()
                            proxy.destroy()
                            proxy = null
                        }
                    }
                }
            }
        }
    }

    Component {
        id: dragProxy
        Rectangle {
            id: proxyItem
            property string rowType: ""
            property string rowName: ""
            opacity: 0.7
            radius: 3
            color: gConfig.backgroundDefaultColor
            border.width: 1
            border.color: gConfig.borderDefaultColor
            Drag.keys: [rowType]
            Drag.hotSpot.x: width / 2
            Drag.hotSpot.y: height / 2
            Drag.mimeData: ({ "type": rowType, "name": rowName })
            Text {
                anchors.centerIn: parent
                text: proxyItem.rowName
                textFormat: Text.PlainText
                color: gConfig.contentDefaultTextColor
            }
        }
    }
}
