import QtQuick

// Read-only position and rotation of a 3D node.
Rectangle {
    id: panel
    width: 300
    height: 200
    radius: 10
    // The dark theme's ground; in the light one the values (theme text colour) stay readable
    color: gConfig.foldTitleColor

    property var target: null
    property real xValue: 123.0
    property real yValue: 456.0
    property real zValue: 789.0
    property real rxValue: 45.0
    property real ryValue: 90.0
    property real rzValue: 180.0

    function line(label, labelColor, value, unit) {
        return "<font color='" + labelColor + "'>" + label + ":</font><font color='"
                + gConfig.handTextColor + "'>" + Number(value).toFixed(1) + unit + "</font>"
    }

    // From completion on the values follow the target node; until a target is set they keep
    // the values given before.
    Component.onCompleted: {
        var x0 = xValue, y0 = yValue, z0 = zValue, rx0 = rxValue, ry0 = ryValue, rz0 = rzValue
        xValue = Qt.binding(function() { return target ? target.position.x : x0 })
        yValue = Qt.binding(function() { return target ? target.position.y : y0 })
        zValue = Qt.binding(function() { return target ? target.position.z : z0 })
        rxValue = Qt.binding(function() { return target ? target.eulerRotation.x : rx0 })
        ryValue = Qt.binding(function() { return target ? target.eulerRotation.y : ry0 })
        rzValue = Qt.binding(function() { return target ? target.eulerRotation.z : rz0 })
    }

    Grid {
        anchors.centerIn: parent
        columns: 3
        rows: 2
        spacing: 10
        Repeater {
            model: [
                ["X", gConfig.axisXColor, "xValue", "mm"], ["Y", gConfig.axisYColor, "yValue", "mm"],
                ["Z", gConfig.axisZColor, "zValue", "mm"], ["RX", gConfig.axisXColor, "rxValue", "°"],
                ["RY", gConfig.axisYColor, "ryValue", "°"], ["RZ", gConfig.axisZColor, "rzValue", "°"]
            ]
            Text {
                objectName: "coord_" + modelData[0]
                textFormat: Text.RichText
                font.pixelSize: 14
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: panel.line(modelData[0], modelData[1], panel[modelData[2]], modelData[3])
            }
        }
    }
}
