import QtQuick
import QtQuick.Controls
import "../../components/basic"
import "../hand"

// The operator's question when a client address that is not on the agent server's allowed list
// asks for this PC's devices: it names the address and what it asks. Shown while the server holds
// such a request, wherever the user is; "允许" puts the address on the list and serves the
// request, "拒绝" refuses it.
CDialog {
    id: admission

    // The request on show (AgentServerOper.admissionRequest): requestId, address, asks.
    property var request: AgentServerOper.admissionRequest
    readonly property int requestId: request && request.requestId !== undefined ? request.requestId : 0

    width: 460
    height: 260
    padding: 0
    modal: true
    // Escape does what the close button does: the request waits, unanswered.
    closePolicy: Popup.CloseOnEscape
    visible: false
    title: qsTr("远程客户端请求")

    onRequestIdChanged: {
        if (requestId > 0)
            open()
        else
            close()
    }
    onVisibleChanged: {
        if (visible && parent) {
            x = Math.round((parent.width - width) * 0.5)
            y = Math.round((parent.height - height) * 0.5)
        }
    }

    header: DialogHeaderHand {
        title: admission.title
        // Closing without an answer leaves the request waiting; it is asked again later.
        onClose: admission.close()
        onMoveX: function (value) { admission.x += value }
        onMoveY: function (value) { admission.y += value }
    }

    contentItem: Item {
        Column {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 8
            CText {
                objectName: "admissionText"
                width: parent.width
                wrapMode: Text.Wrap
                color: gConfig.contentDefaultTextColor
                text: admission.requestId > 0
                      ? qsTr("不在允许列表中的地址 %1 请求：").arg(admission.request.address) : ""
            }
            CText {
                objectName: "admissionAsks"
                width: parent.width
                wrapMode: Text.Wrap
                color: gConfig.contentDefaultTextColor
                text: admission.requestId > 0 ? admission.request.asks : ""
            }
            CText {
                width: parent.width
                wrapMode: Text.Wrap
                color: gConfig.contentDefaultTextColor
                text: qsTr("允许后，该地址将加入允许列表，可以控制本机的设备。")
            }
        }
        CBasicButton {
            objectName: "btnAllow"
            width: 80
            height: 24
            text: qsTr("允许")
            anchors.right: parent.right
            anchors.rightMargin: 106
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 13
            onClicked: AgentServerOper.answerAdmission(admission.requestId, true)
        }
        CBasicButton {
            objectName: "btnRefuse"
            width: 80
            height: 24
            text: qsTr("拒绝")
            anchors.right: parent.right
            anchors.rightMargin: 13
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 13
            onClicked: AgentServerOper.answerAdmission(admission.requestId, false)
        }
    }
}
