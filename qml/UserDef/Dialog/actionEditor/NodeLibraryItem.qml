// Kept as a described component: nothing in the app creates it.
import QtQuick

// A tile describing one node and its ports. No screen shows it.
Rectangle {
    id: nodeLibraryItem

    property string title: qsTr("节点")
    property string description: qsTr("节点描述")
    property var ports: []

    signal selected(var nodeData)

    width: parent ? parent.width : 200
    height: 80
    radius: 5
    color: hover.hovered ? gConfig.tableRectangleSelectedColor : gConfig.backgroundDefaultColor
    border.color: gConfig.tableSelectedBorderColor
    border.width: hover.hovered ? 1 : 0

    function markerColor(dataType) {
        var kinds = gConfig.portDataTypeColors
        return kinds[dataType] !== undefined ? kinds[dataType] : kinds.other
    }

    HoverHandler { id: hover }
    TapHandler {
        onTapped: nodeLibraryItem.selected({ title: nodeLibraryItem.title, ports: nodeLibraryItem.ports })
    }

    Column {
        anchors.fill: parent
        anchors.margins: 5
        spacing: 3
        Text {
            text: nodeLibraryItem.title
            textFormat: Text.PlainText
            font.bold: true
            color: gConfig.contentDefaultTextColor
        }
        Text {
            text: nodeLibraryItem.description
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: gConfig.tipTextColor
        }
        Flow {
            objectName: "portMarkers"
            width: parent.width
            spacing: 3
            Repeater {
                model: nodeLibraryItem.ports
                delegate: Rectangle {
                    required property var modelData
                    width: 20
                    height: 20
                    radius: 10
                    border.width: 1
                    border.color: gConfig.portBorderColor
                    color: nodeLibraryItem.markerColor(modelData.dataType)
                    Text {
                        anchors.centerIn: parent
                        text: parent.modelData.type === "input" ? "→" : "←"
                        font.pixelSize: 10
                        color: gConfig.portMarkerTextColor
                    }
                }
            }
        }
    }
}
