import QtQuick
import QtQuick.Controls
import ".."

// The four charts of one joint (current, speed, position, torque) in a column. The hosting
// document provides `check_axis` and `check_i_kalman` (items with a bool `checked`).
Flickable {
    id: flickable_chart
    interactive: false
    clip: true
    contentWidth: parent ? parent.width : width
    contentHeight: (chartViewHeight + 2) * 4
    // The wheel zooms the charts, so the bar is how the lower charts are reached: it stays in
    // sight whenever they do not all fit.
    ScrollBar.vertical: ScrollBar {
        policy: flickable_chart.contentHeight > flickable_chart.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
    }

    property int chartViewHeight: 230
    property alias chartView_current: chartView_current
    property alias chartView_speed: chartView_speed
    property alias chartView_position: chartView_position
    property alias chartView_torque: chartView_torque

    function setVisibleAll(value) {
        chartView_current.setVisibleAll(value)
        chartView_speed.setVisibleAll(value)
        chartView_position.setVisibleAll(value)
        chartView_torque.setVisibleAll(value)
    }

    Column {
        id: column_chartView
        width: flickable_chart.width
        spacing: 2
        CChartView {
            id: chartView_current
            objectName: "chartView_current"
            width: column_chartView.width
            height: flickable_chart.chartViewHeight
            lineName: qsTr("电流")
            lineColor: gConfig.chartCurrentColor
            axisMin: -9000
            axisMax: 9000
            lineName1: qsTr("滤波电流")
            lineColor1: gConfig.chartCurrentFilteredColor
            lineVisible1: check_i_kalman.checked
            lineNameTar: qsTr("目标电流")
            lineColorTar: gConfig.chartCurrentTargetColor
            checkTarVisible: true
            axisXVisible: check_axis.checked
            axisYVisible: true
        }
        CChartView {
            id: chartView_speed
            objectName: "chartView_speed"
            width: column_chartView.width
            height: flickable_chart.chartViewHeight
            lineName: qsTr("速度")
            lineColor: gConfig.chartSpeedColor
            axisMin: -9000
            axisMax: 9000
            lineNameTar: qsTr("目标速度")
            lineColorTar: gConfig.chartSpeedTargetColor
            checkTarVisible: true
            axisXVisible: check_axis.checked
            axisYVisible: true
        }
        CChartView {
            id: chartView_position
            objectName: "chartView_position"
            width: column_chartView.width
            height: flickable_chart.chartViewHeight
            lineName: qsTr("位置")
            lineColor: gConfig.chartPositionColor
            axisMin: -60000000
            axisMax: 60000000
            lineNameTar: qsTr("目标位置")
            lineColorTar: gConfig.chartPositionTargetColor
            checkTarVisible: true
            axisXVisible: check_axis.checked
            axisYVisible: true
        }
        CChartView {
            id: chartView_torque
            objectName: "chartView_torque"
            width: column_chartView.width
            height: flickable_chart.chartViewHeight
            lineName: qsTr("扭矩")
            lineColor: gConfig.chartTorqueColor
            axisMin: -1000
            axisMax: 1000
            lineVisibleTar: false
            checkTarVisible: false
            axisXVisible: check_axis.checked
            axisYVisible: true
        }
    }
}
