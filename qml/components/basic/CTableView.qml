import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import Qt.labs.qmlmodels
import DesignCode 1.0

// Table with a row of column titles; the texts of the current row turn red.
Rectangle {
    id: root
    width: 200
    height: 600

    property alias titleModel: header.model
    property alias model: tableView.model
    readonly property alias currentRow: tableView.currentRow
    property alias columnWidthProvider: tableView.columnWidthProvider
    property int modelCount: 3

    HorizontalHeaderView {
        id: header
        objectName: "header"
        width: root.width
        height: 40
        syncView: tableView
        delegate: Rectangle {
            implicitWidth: header.width / root.modelCount
            implicitHeight: 40
            color: gConfig.tableRectangleColor
            CText {
                anchors.centerIn: parent
                text: modelData
                type: DesignCode.SmallTitle
                color: gConfig.rectTextColor
            }
        }
    }

    TableView {
        id: tableView
        objectName: "tableView"
        anchors.top: header.bottom
        anchors.topMargin: 8
        anchors.bottom: root.bottom
        anchors.left: root.left
        anchors.right: root.right
        clip: false
        rowSpacing: 8
        selectionModel: ItemSelectionModel { id: itemSelection; model: tableView.model }
        ScrollBar.horizontal: ScrollBar {}
        ScrollBar.vertical: ScrollBar {}

        delegate: Rectangle {
            id: cell
            required property int row
            required property var display
            implicitWidth: tableView.width / Math.max(1, tableView.columns)
            implicitHeight: 40
            color: gConfig.tableRectangleColor
            CText {
                anchors.centerIn: parent
                text: cell.display === undefined ? "" : cell.display
                type: DesignCode.SmallTitle
                color: cell.row === tableView.currentRow ? gConfig.rectTextSelectColor : gConfig.rectTextColor
            }
            TapHandler {
                onTapped: itemSelection.setCurrentIndex(tableView.modelIndex(cell.column, cell.row),
                                                        ItemSelectionModel.NoUpdate)
            }
            required property int column
        }
    }
}
