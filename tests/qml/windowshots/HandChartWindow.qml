import QtQuick
import QtQuick.Window
import "qrc:/qml/components/basic/hand"

// The finger chart alone in a window, as the hand page draws it.
Window {
    width: 1000
    height: 420
    color: gConfig.handSplitviewColor
    property alias chart: chart
    HandChartView {
        id: chart
        anchors.fill: parent
        backgroundColor: "transparent"
        axisMin: -10
        axisMax: 120
        axisYVisible: true
        axisXVisible: true
        lineName_Stretch: qsTr("ThumbUp")
        lineName_Grip: qsTr("ThumbDown")
        lineName_Fore: qsTr("IndexFinger")
        lineName_Middle: qsTr("MiddleFinger")
        lineName_Ring: qsTr("RingFinger")
        lineName_Little: qsTr("LittleFinger")
        lineColor_Stretch: gConfig.handChartThumbUpColor
        lineColor_Grip: gConfig.handChartThumbDownColor
        lineColor_Fore: gConfig.handChartIndexColor
        lineColor_Middle: gConfig.handChartMiddleColor
        lineColor_Ring: gConfig.handChartRingColor
        lineColor_Little: gConfig.handChartLittleColor
    }
}
