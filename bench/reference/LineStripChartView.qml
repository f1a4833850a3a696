import QtQuick
import BenchProbe

// The line strip probe in the chart view's place inside the real wave chart window: the same
// window, feeding, legends and series shown as with the chart view (value, filtered value and
// target, each shown when the chart view shows it), each curve a bare scene-graph line strip of
// its newest 2000 points over the chart's background, the legend one Text. No axes, no grid, no
// labels: what the window costs with the least any chart could draw.
Rectangle {
    id: root
    width: parent ? parent.width : 400
    height: parent ? parent.height : 230
    color: gConfig.chartColor

    property string lineName
    property alias lineColor: value.color
    property bool lineVisible: true
    property string lineName1
    property alias lineColor1: value1.color
    property bool lineVisible1: false
    property string lineNameTar
    property alias lineColorTar: target.color
    property bool lineVisibleTar: true
    // The chart view shows its target series only once its check box is ticked, which no one
    // does here.
    property bool checkTarVisible: false
    property bool targetChecked: false
    property real axisMin: 0
    property real axisMax: 0
    property bool axisXVisible: false
    property bool axisYVisible: true
    property double currentPlotX: 0
    property double stepSizeX: 0.04

    function init() {}
    function addValue(v) {
        value.add(currentPlotX, v)
        currentPlotX += stepSizeX
    }
    function addValue1(v) { value1.add(currentPlotX, v) }
    function addValueTar(v) { target.add(currentPlotX, v) }
    function addValueMul(values) {
        for (var i = 0; i < values.length; ++i)
            addValue(values[i])
    }
    function addValueTarMul(values, type) {
        for (var i = 0; i < values.length; ++i)
            target.add(currentPlotX + i * stepSizeX, values[i][0] === type ? values[i][1] : 0)
    }
    function clearData() { currentPlotX = 0 }
    function setVisibleAll(v) { lineVisible = v }

    LineStripProbe { id: target; x: 60; y: 50; width: parent.width - 80; height: parent.height - 80; visible: root.lineVisibleTar && root.targetChecked }
    LineStripProbe { id: value1; x: 60; y: 50; width: parent.width - 80; height: parent.height - 80; visible: root.lineVisible1 }
    LineStripProbe { id: value; x: 60; y: 50; width: parent.width - 80; height: parent.height - 80; visible: root.lineVisible }
    Text {
        x: 400; y: 20
        color: gConfig.rectTextColor
        text: root.lineName
    }
}
