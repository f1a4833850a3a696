import QtQuick
import QtQuick.Controls
import "../../components/basic"
import "../../components/wifi"
import "../hand"
import "../../js/PromptDialog.js" as PromptDialog

// Names a remote agent server (a remote target) with its addresses and ports. "设置" hands the
// target on only when the name is given, both addresses are dotted IPv4 and both ports lie in
// 1-65535; otherwise it says which field is wrong and stays open.
CDialog {
    id: dialogparaset

    property bool darkMode: true

    signal sigRemoteNameAdded(string name, string ip, string localip, int targetPort, int localPort)

    // The first wrong field's message, or "" when every field may be sent.
    function fieldError() {
        if (remote_name_txt.content.trim() === "")
            return qsTr("名称不能为空")
        if (!AgentServerOper.isIPv4Address(target_ip_txt.content))
            return qsTr("目标主机地址须为IPv4地址，如 192.168.1.10")
        if (!AgentServerOper.isIPv4Address(local_ip_txt.content))
            return qsTr("本地主机地址须为IPv4地址")
        if (AgentServerOper.portNumber(port_txt.content) < 0)
            return qsTr("本地主机端口须为1到65535之间的整数")
        if (AgentServerOper.portNumber(targetport_txt.content) < 0)
            return qsTr("目标主机端口须为1到65535之间的整数")
        return ""
    }

    function apply() {
        var error = fieldError()
        if (error !== "") {
            PromptDialog.openPrompt(mainWindow, error, "warning")
            return false
        }
        sigRemoteNameAdded(remote_name_txt.content.trim(), target_ip_txt.content, local_ip_txt.content,
                           AgentServerOper.portNumber(targetport_txt.content),
                           AgentServerOper.portNumber(port_txt.content))
        close()
        return true
    }

    width: 640
    height: 424
    padding: 0
    parent: Overlay.overlay
    visible: false
    title: qsTr("客户端设置")

    onVisibleChanged: {
        if (visible) {
            x = Math.round((mainWindow.width - width) * 0.5)
            y = Math.round((mainWindow.height - height) * 0.5)
        }
    }

    header: DialogHeaderHand {
        title: dialogparaset.title
        onClose: dialogparaset.close()
        onMoveX: function (value) { dialogparaset.x += value }
        onMoveY: function (value) { dialogparaset.y += value }
    }

    contentItem: Item {
        Column {
            id: column
            width: parent.width - 26
            height: parent.height - 80
            spacing: 5

            Item { width: 1; height: 50 }

            Grid {
                id: grid
                x: 76
                columns: 2
                columnSpacing: 69
                rowSpacing: 20
                width: column.width - 152
                height: column.height * 0.7

                readonly property real cellWidth: (width - 69) / 2
                readonly property real cellHeight: (column.height - 26) / 6

                CFieldWithTitle {
                    id: remote_name_txt
                    objectName: "remote_name_txt"
                    width: grid.cellWidth
                    height: grid.cellHeight
                    title: qsTr("名称")
                    content: "Line1-Control"
                }
                ComboxWithTitle {
                    id: local_ip_txt
                    objectName: "local_ip_txt"
                    width: grid.cellWidth
                    height: grid.cellHeight
                    title: qsTr("本地主机地址")
                }
                CFieldWithTitle {
                    id: target_ip_txt
                    objectName: "target_ip_txt"
                    width: grid.cellWidth
                    height: grid.cellHeight
                    title: qsTr("目标主机地址")
                    content: "192.168.1.100"
                }
                CFieldWithTitle {
                    id: port_txt
                    objectName: "port_txt"
                    width: grid.cellWidth
                    height: grid.cellHeight
                    title: qsTr("本地主机端口")
                    content: "9999"
                }
                CFieldWithTitle {
                    id: targetport_txt
                    objectName: "targetport_txt"
                    width: grid.cellWidth
                    height: grid.cellHeight
                    title: qsTr("目标主机端口")
                    content: "2222"
                }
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
                txt: qsTr("设置")
                onClicked: dialogparaset.apply()
            }
        }
    }
}
