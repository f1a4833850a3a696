import QtQuick
import QtQuick.Controls
import "../../components/basic"
import "../../components/wifi"
import "../hand"
import "../../js/PromptDialog.js" as PromptDialog

// Starts and stops this PC's agent server on a chosen local address and port. The button shows
// what the server really did: a start that cannot bind stays at "启动". A listed interface is
// bound by default; every interface ("0.0.0.0") only when the user picks that row. Below, the
// server's live links, each with a button that ends it, and the client addresses it lets in;
// what another address asks is put to the operator in an AgentAdmissionDialog.
CDialog {
    id: dialogudp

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
    height: 600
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

    // Asks the operator about clients not on the list, also while this dialog is closed.
    property AgentAdmissionDialog admissionDialog: AgentAdmissionDialog {
        objectName: "agentAdmissionDialog"
        parent: dialogudp.parent
    }

    contentItem: Item {
        Column {
            x: (parent.width - 209) / 2
            y: 16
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
            CText {
                objectName: "anyAddressNote"
                width: parent.width
                wrapMode: Text.Wrap
                font.pixelSize: 11
                color: gConfig.tipTextColor
                text: qsTr("0.0.0.0 表示本机的所有网络接口：任何网络上的客户端都可以请求连接。")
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

        Column {
            id: linkColumn
            x: 24
            y: 16 + 80 + 13 + 40 + 13 + 80 + 16
            width: parent.width - 48
            spacing: 6

            Item {
                width: parent.width
                height: 20
                LittleTitle { title: qsTr("已连接的客户端") }
            }
            CText {
                visible: AgentServerOper.links.length === 0
                width: parent.width
                font.pixelSize: 11
                color: gConfig.tipTextColor
                text: qsTr("无")
            }
            Repeater {
                model: AgentServerOper.links
                delegate: Item {
                    required property var modelData
                    objectName: "link_" + modelData.linkId
                    width: linkColumn.width
                    height: 36
                    Column {
                        width: parent.width - 70
                        anchors.verticalCenter: parent.verticalCenter
                        CText {
                            width: parent.width
                            elide: Text.ElideRight
                            font.pixelSize: 12
                            color: gConfig.armtitleTextColor
                            text: modelData.client
                        }
                        CText {
                            width: parent.width
                            elide: Text.ElideRight
                            font.pixelSize: 11
                            color: gConfig.tipTextColor
                            text: modelData.device
                        }
                    }
                    CBasicButton {
                        objectName: "endLink"
                        width: 60
                        height: 24
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("断开")
                        onClicked: AgentServerOper.endLink(modelData.linkId)
                    }
                }
            }

            Item {
                width: parent.width
                height: 20
                LittleTitle { title: qsTr("允许的客户端地址") }
            }
            CText {
                visible: AgentServerOper.allowedClients.length === 0
                width: parent.width
                wrapMode: Text.Wrap
                font.pixelSize: 11
                color: gConfig.tipTextColor
                text: qsTr("无：每个请求连接的地址都会先询问您")
            }
            Repeater {
                model: AgentServerOper.allowedClients
                delegate: Item {
                    required property string modelData
                    objectName: "allowed_" + modelData
                    width: linkColumn.width
                    height: 28
                    CText {
                        width: parent.width - 70
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: 12
                        color: gConfig.armtitleTextColor
                        text: modelData
                    }
                    CBasicButton {
                        objectName: "removeAllowed"
                        width: 60
                        height: 24
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("移除")
                        onClicked: AgentServerOper.removeAllowedClient(modelData)
                    }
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
                txt: dialogudp.openstate ? qsTr("关闭") : qsTr("启动")
                onClicked: dialogudp.pressButton()
            }
        }
    }
}
