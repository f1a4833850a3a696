import QtQuick

// A caption above a text field; `content` follows every edit.
Column {
    id: control

    property string content: ""
    property string title: qsTr("名称")
    property alias field: txtField.field

    width: 200
    height: 100
    spacing: 5

    Item {
        width: control.width
        height: control.height * 0.4
        LittleTitle {
            title: control.title
            font.pixelSize: 12
            color: gConfig.cmdTitleColor
        }
    }
    TxtField {
        id: txtField
        width: control.width
        height: control.height * 0.6
        onTxtChanged: control.content = txt
    }

    onContentChanged: if (txtField.txt !== content) txtField.txt = content
    Component.onCompleted: txtField.txt = content
}
