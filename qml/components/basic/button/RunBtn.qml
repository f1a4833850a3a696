import QtQuick

CaptionButton {
    txt: qsTr("导出数据")
}
