import QtQuick
import "../basic"

// A caption above the list of this PC's IPv4 addresses (up, not loopback); `content` is the
// chosen address. `anyAddressRow` adds "0.0.0.0" (every interface) as the last row, for the user
// to choose on purpose; with nothing listed `content` is `fallback`.
Column {
    id: control

    property string content: fallback
    property string title: qsTr("名称")
    property bool anyAddressRow: false
    property string fallback: "0.0.0.0"
    property alias combo: combo
    property alias model: addresses

    width: 200
    height: 100
    spacing: 5

    function refill() {
        addresses.clear()
        var list = AgentServerOper.getLocalIPv4Addresses()
        for (var i = 0; i < list.length; ++i)
            addresses.append({ key: list[i] })
        if (anyAddressRow)
            addresses.append({ key: "0.0.0.0" })
        combo.currentIndex = list.length > 0 ? 0 : -1
        content = list.length > 0 ? list[0] : fallback
    }

    Item {
        width: control.width
        height: control.height * 0.4
        LittleTitle {
            title: control.title
            font.pixelSize: 12
            color: gConfig.cmdTitleColor
        }
    }
    CComboBox {
        id: combo
        objectName: "combo"
        width: control.width
        height: control.height * 0.6
        radiusMain: 4
        // The style's insets would shrink the frame inside the cell.
        topInset: 0
        bottomInset: 0
        model: ListModel { id: addresses }
        background: Rectangle {
            color: gConfig.comboBoxDefaultBackgroundColor
            border.width: 1
            border.color: gConfig.handComboboxborderColor
            radius: 4
        }
        onCurrentIndexChanged: {
            if (currentIndex >= 0 && currentIndex < addresses.count)
                control.content = addresses.get(currentIndex).key
        }
    }

    Component.onCompleted: refill()
}
