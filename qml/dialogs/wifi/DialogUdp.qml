import QtQuick
import QtQuick.Controls
import "../../components/basic"
import "../../components/wifi"
import "../hand"
import "../../js/PromptDialog.js" as PromptDialog

// Starts and stops this PC's agent server on a chosen local address and port. The button shows
// what the server really did: a start that cannot bind stays at "启动". A listed interface is
// bound by default; every interface ("0.0.0.0") only when the user picks that row.
CDialog {
    id: dialogudp

    property color contentDefaultTextColor: "#ACACAC"
    property color fontdarkColor: "#666666"
    property bool darkMode: true
    property bool openstate: false

    signal sigLocalConnectChange(bool state)

    function pressButton() {
        if (openstate) {
            var closeflag = AgentServerOper.serverDis()
            openstate = false
            sigLocalConnectChange(!closeflag)
            return
        }
        var ip = device_ip_txt.content
        var port = AgentServerOper.portNumber(deviceport_txt.content)
        if (ip === "" || !AgentServerOper.isIPv4Address(ip)) {
            PromptDialog.openPrompt(mainWindow, qsTr("请选择本地主机地址"), "warning")
            return
        }
        if (port < 0) {
            PromptDialog.openPrompt(mainWindow, qsTr("端口须为1到65535之间的整数"), "warning")
            return
        }
        var flag = AgentServerOper.openServer(ip, port)
        openstate = flag
        sigLocalConnectChange(flag)
        if (!flag)
            PromptDialog.openPrompt(mainWindow, qsTr("服务端启动失败：无法绑定 %1:%2").arg(ip).arg(port), "warning")
    }

    width: 427
    height: 320
    padding: 0
    parent: Overlay.overlay
    visible: false
    title: qsTr("服务端设置")

    onVisibleChanged: {
        if (visible) {
            x = Math.round((mainWindow.width - width) * 0.5)
            y = Math.round((mainWindow.height - height) * 0.5)
        }
    }

    header: DialogHeaderHand {
        title: dialogudp.title
        onClose: dialogudp.close()
        onMoveX: function (value) { dialogudp.x += value }
        onMoveY: function (value) { dialogudp.y += value }
    }

    contentItem: Item {
        Column {
            x: (parent.width - 209) / 2
            y: (parent.height - 50 - 13 - 160) / 2
            width: 209
            spacing: 13

            ComboxWithTitle {
                id: device_ip_txt
                objectName: "device_ip_txt"
                width: parent.width
                height: 80
                title: qsTr("本地主机地址")
                anyAddressRow: true
                fallback: ""
            }
            CFieldWithTitle {
                id: deviceport_txt
                objectName: "deviceport_txt"
                width: parent.width
                height: 80
                title: qsTr("本地主机端口")
                content: "2222"
            }
        }

        Rectangle {
            width: parent.width
            height: 50
            anchors.bottom: parent.bottom
            color: gConfig.armJawBackback
            radius: 8

            OkBtn {
                id: btn_set
                objectName: "btn_set"
                width: 144
                height: 34
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -8
                txt: dialogudp.openstate ? qsTr("关闭") : qsTr("启动")
                onClicked: dialogudp.pressButton()
            }
        }
    }
}
