import QtQuick
import "basic"
import "basic/button"
import "basic/rect"
import "basic/text"

// Read-out of one response measurement: start, target, latest sample and duration, with the
// buttons that empty or export the window's result rows. The window writes the numbers.
PinkModule {
    id: base

    property int oriValue: 0
    property int tarValue: 0
    property int lastValue: 0
    property int duration: 0

    signal sigClear()
    signal sigOutput()

    readonly property real displayWidth: width * 0.2
    // what is left after the four displays, the three lines and "ms", between the eight items
    readonly property real gap: Math.max(0, (width - 20 - 4 * displayWidth - 3 - 20) / 7)

    Column {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 5

        Row {
            width: parent.width
            height: (base.height - 20) / 2 - 5
            spacing: base.gap

            UpdownTxt { objectName: "txt_ori"; width: base.displayWidth; numtxt: String(base.oriValue); detailtxt: qsTr("起始值") }
            VSplitLine {}
            UpdownTxt { objectName: "txt_tar"; width: base.displayWidth; numtxt: String(base.tarValue); detailtxt: qsTr("目标值") }
            VSplitLine {}
            UpdownTxt { objectName: "txt_last"; width: base.displayWidth; numtxt: String(base.lastValue); detailtxt: qsTr("实际值") }
            VSplitLine {}
            UpdownTxt { objectName: "txt_duration"; width: base.displayWidth; numtxt: String(base.duration); detailtxt: qsTr("持续时间") }
            DesignTxt {
                width: 20
                fontLevel: 6
                text: qsTr("ms")
                color: gConfig.ptdark
            }
        }
        Row {
            height: (base.height - 20) / 2 - 5
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20

            WarnBtn {
                objectName: "btn_clear"
                width: 100
                height: parent.height - 10
                txt: qsTr("清空数据")
                onClicked: base.sigClear()
            }
            RunBtn {
                objectName: "btn_output"
                width: 100
                height: parent.height - 10
                txt: qsTr("导出数据")
                onClicked: base.sigOutput()
            }
        }
    }
}
