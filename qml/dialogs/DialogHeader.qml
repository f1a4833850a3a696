import QtQuick
import QtQuick.Controls

// Title bar of CDialog and of the tool windows: title with its underline, minimise, maximise and
// close glyphs, and a drag that reports the pointer's offset from the press point.
Rectangle {
    id: header

    property alias title: titleText.text
    property alias tcolor: titleText.color
    property bool tbold: false
    property alias miniMizeVisible: btnMin.visible
    property alias maxiMizeVisible: btnMax.visible

    signal close()
    signal miniMize()
    signal maxiMize()
    signal moveX(int value)
    signal moveY(int value)

    // A dialog lays out its header by the implicit height: without it, its content starts under
    // the bar and the dialog comes out 40 too short for what it holds.
    implicitHeight: 40
    height: 40
    radius: 8
    color: gConfig.dialogBackgroundColor

    MouseArea {
        id: dragArea
        property point pressPoint: Qt.point(0, 0)
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        preventStealing: true
        onPressed: function (mouse) { pressPoint = Qt.point(mouse.x, mouse.y) }
        onPositionChanged: function (mouse) {
            if (!(mouse.buttons & Qt.LeftButton))
                return
            header.moveX(Math.trunc(mouse.x - pressPoint.x))
            header.moveY(Math.trunc(mouse.y - pressPoint.y))
        }
    }

    Row {
        anchors.fill: parent
        anchors.leftMargin: 10

        Text {
            id: titleText
            width: parent.width - (btnMin.visible ? btnMin.width : 0)
                   - (btnMax.visible ? btnMax.width : 0) - btnClose.width
            height: parent.height
            color: gConfig.rectTextColor
            font.pixelSize: 16
            font.bold: header.tbold
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            // A title longer than a narrow window shows whole under the pointer.
            ToolTip.visible: titleHover.hovered && truncated
            ToolTip.text: text
            HoverHandler { id: titleHover }
        }

        HeaderGlyph { id: btnMin; visible: false; glyph: "\u2013"; onPressed: header.miniMize() }
        HeaderGlyph { id: btnMax; visible: false; glyph: "\u25A1"; onPressed: header.maxiMize() }
        HeaderGlyph { id: btnClose; objectName: "headerClose"; glyph: "\u00D7"; onPressed: header.close() }
    }

    Rectangle {
        x: 10
        y: 38
        width: header.width - 20
        height: 1
        color: gConfig.dialogSplitLineColor
        Rectangle {
            width: Math.min(titleText.contentWidth, parent.width)
            height: 1
            color: gConfig.rectTitleBoderColor
        }
    }

    component HeaderGlyph: Item {
        property string glyph
        signal pressed()
        width: header.height
        height: header.height
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: parent.glyph
            font.pixelSize: 20
            font.bold: true
            color: gConfig.rectTextColor
        }
        MouseArea {
            anchors.fill: parent
            onPressed: parent.pressed()
        }
    }
}
