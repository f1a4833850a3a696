import QtQuick
import QtQuick.Controls
import "../../components/basic"
import "../hand"
import "../../js/PromptDialog.js" as PromptDialog
import "../../js/QmlLog.js" as QmlLog

// The arm's address, port and load. OK connects when RobotArm takes the three fields (a dotted
// IPv4 address, the arm's own port, a load); otherwise it says why and stays open. The page
// sends the load once the link is up and says so when the attempt fails. Its fields are made
// when it is first shown and kept from then on.
CDialog {
    id: dialog_Wifi

    property int kgValue: 1
    // The fields once made, else null.
    readonly property var body: bodyLoader.item

    // The texts the page shows for loads 1 to 3.
    function kgText(kg) {
        switch (kg) {
        case 1: return qsTr("一公斤")
        case 2: return qsTr("两公斤")
        case 3: return qsTr("三公斤")
        }
        return ""
    }

    // Called by OK, which the body holds: the fields are there.
    function accept() {
        var address = body.ipField.text
        var port = body.portField.text
        var kgIndex = body.kgBox.currentIndex
        var why = RobotArm.connectRefusal(address, port, kgIndex)
        if (why !== "") {
            console.log(QmlLog.category, "connectArm refused:", address, port, kgIndex)
            PromptDialog.openPrompt(mainWindow, why, "warning")
            return
        }
        kgValue = kgIndex + 1
        console.log(QmlLog.category, "kgValue" + kgValue)
        RobotArm.connectArm(address)
        visible = false
    }

    width: 640
    height: 300
    padding: 0
    parent: Overlay.overlay
    visible: false
    title: qsTr("设置")

    onVisibleChanged: if (visible) bodyLoader.active = true

    background: Rectangle {
        color: gConfig.dialogBackgroundColor
        border.width: 1
        border.color: gConfig.dialogBorderColor
        radius: 8
    }
    header: DialogHeaderHand {
        title: qsTr("设置")
        onClose: dialog_Wifi.close()
        onMoveX: function (value) { dialog_Wifi.x += value }
        onMoveY: function (value) { dialog_Wifi.y += value }
    }

    // Filled at creation, so the box opens on "一公斤" (a model filled later left it empty).
    ListModel {
        id: kgModel
        ListElement { key: qsTr("一公斤"); value: 1 }
        ListElement { key: qsTr("两公斤"); value: 2 }
        ListElement { key: qsTr("三公斤"); value: 3 }
    }

    Loader {
        id: bodyLoader
        active: false
        sourceComponent: wifiBody
    }

    Component {
        id: wifiBody

        Column {
            id: content
            property alias ipField: ip_txt
            property alias portField: port_txt
            property alias kgBox: combobox_kg
            width: dialog_Wifi.availableWidth
            height: dialog_Wifi.contentItem.height
            topPadding: 2
            spacing: 5

            Caption { caption: qsTr("IP") }
            Rectangle {
                x: dialog_Wifi.width * 0.3
                width: dialog_Wifi.width * 0.5
                height: dialog_Wifi.height / 10
                color: gConfig.handComboboxbackgroundColor
                border.width: 1
                border.color: gConfig.armIpBorderColor
                radius: 4
                AddressField {
                    id: ip_txt
                    objectName: "ip_txt"
                    text: qsTr("192.168.")
                    font.pointSize: 12
                    verticalAlignment: TextInput.AlignTop
                }
            }
            Caption { caption: qsTr("端口") }
            Rectangle {
                x: dialog_Wifi.width * 0.3
                width: ip_txt.width
                height: ip_txt.height
                color: gConfig.handComboboxbackgroundColor
                border.width: 1
                border.color: gConfig.armIpBorderColor
                radius: 4
                AddressField {
                    id: port_txt
                    objectName: "port_txt"
                    text: qsTr("9999")
                    font.pointSize: 11
                    verticalAlignment: TextInput.AlignVCenter
                }
            }
            Caption { caption: qsTr("机械臂负载") }
            Item {
                x: dialog_Wifi.width * 0.3
                width: ip_txt.width
                height: ip_txt.height
                CComboBox {
                    id: combobox_kg
                    objectName: "combobox_kg"
                    textRole: "key"
                    model: kgModel
                    background: Rectangle {
                        color: gConfig.comboBoxDefaultBackgroundColor
                        border.width: 1
                        border.color: gConfig.handComboboxborderColor
                    }
                }
            }
            // The gap and the button bar take what the six rows leave of the body.
            Item {
                width: dialog_Wifi.width * 0.5
                height: 5
            }
            Rectangle {
                x: 0
                width: dialog_Wifi.width
                height: 1.2 * dialog_Wifi.height / 10
                color: gConfig.armJawBackback
                Row {
                    id: okrow
                    anchors.fill: parent
                    leftPadding: (width - btn_ok.width) * 0.5
                    bottomPadding: height / 6
                    Button {
                        id: btn_ok
                        objectName: "btn_ok"
                        width: 2 * okrow.height
                        height: okrow.height - 2 * okrow.bottomPadding
                        text: ""
                        contentItem: Text {
                            text: qsTr("确定")
                            color: gConfig.armtitleTextColor
                            font.pixelSize: 12 * gConfig.sizeRate
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        background: Rectangle {
                            implicitWidth: btn_ok.width
                            implicitHeight: btn_ok.height
                            color: gConfig.armokback
                            radius: 45
                            border.width: 1
                            border.color: btn_ok.down ? gConfig.armStepBorderDownColor : gConfig.armrectBackgroundColor
                        }
                        onClicked: dialog_Wifi.accept()
                    }
                }
            }
        }
    }

    component Caption: Label {
        property alias caption: captionText.text
        x: dialog_Wifi.width * 0.3
        width: dialog_Wifi.width * 0.5
        height: dialog_Wifi.height / 10
        Text {
            id: captionText
            anchors.fill: parent
            color: gConfig.cmdTitleColor
            font.pixelSize: 12 * gConfig.sizeRate
            font.bold: true
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
        }
    }
    component AddressField: TextField {
        width: dialog_Wifi.width * 0.5
        height: dialog_Wifi.height / 10
        implicitWidth: width
        implicitHeight: height
        topPadding: 6
        bottomPadding: 1
        color: gConfig.armtitleTextColor
        placeholderTextColor: gConfig.tipTextColor
        horizontalAlignment: TextInput.AlignLeft
        background: Rectangle {
            color: gConfig.comboBoxDefaultBackgroundColor
            border.width: 1
            border.color: gConfig.handComboboxborderColor
        }
    }
}
