import QtQuick
import QtQuick.Controls
import "../../UserDef/Dialog"
import "../../components"
import "../../components/basic/hand"
import "../../js/QmlLog.js" as QmlLog

// The humanoid's address dialog: the robot's WebSocket address and port, the search for it on the
// local network, and connect or disconnect. It drives the page's socket and search by their ids.
DialogBasic {
    id: dialog_URL

    // The port typed, or 0 while the text is no port (empty, not digits, out of 1..65535).
    function portOf(text) {
        var t = String(text).trim()
        if (!/^[0-9]{1,5}$/.test(t))
            return 0
        var n = Number(t)
        return n >= 1 && n <= 65535 ? n : 0
    }

    width: 427
    height: 188
    padding: 0
    parent: Overlay.overlay
    visible: false
    modal: true
    title: qsTr("URL设置")
    backgroundBottomVisible: true
    backgroundBottomHeight: okrow.height

    onVisibleChanged: {
        if (visible) {
            x = Math.round((mainWindow.width - width) * 0.5)
            y = Math.round((mainWindow.height - height) * 0.5)
        }
    }

    Connections {
        target: page_robot
        function onSigtipSearch(find) { tipsearch.visible = find }
    }
    Connections {
        target: page
        function onUpdateAvailableUrls(urlList) {
            dialog_URL.visible = true
            urlModel.clear()
            for (var i = 0; i < urlList.length; ++i)
                urlModel.append({ display: String(urlList[i]) })
            url_txt.currentIndex = 0
        }
    }

    ListModel {
        id: urlModel
        objectName: "urlModel"
    }

    Item {
        id: content
        anchors.fill: parent

        Column {
            spacing: 0

            Column {
                id: col_url
                width: content.width
                height: content.height * 0.8
                spacing: 5 * gConfig.sizeRate
                leftPadding: content.width * 0.25
                rightPadding: content.width * 0.25

                Label {
                    width: url_txt.width
                    height: url_txt.height
                    Text {
                        anchors.fill: parent
                        text: qsTr("URL")
                        color: gConfig.robotUrlcolor
                        font.pixelSize: 12 * gConfig.sizeRate
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignLeft
                    }
                }
                CComFieldBox {
                    id: url_txt
                    objectName: "url_txt"
                    width: dialog_URL.width * 0.5
                    height: col_url.height * 0.3 * 0.5
                    model: urlModel
                    textRole: "display"
                    currentIndex: 0
                }
                Label {
                    width: url_txt.width
                    height: url_txt.height
                    Text {
                        anchors.fill: parent
                        text: qsTr("端口号")
                        color: gConfig.robotUrlcolor
                        font.pixelSize: 12 * gConfig.sizeRate
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignLeft
                    }
                }
                TextField {
                    id: port_txt
                    objectName: "port_txt"
                    width: dialog_URL.width * 0.5
                    height: col_url.height * 0.3 * 0.5
                    text: "9090"
                    color: gConfig.armtitleTextColor
                    font.pixelSize: 12 * gConfig.sizeRate
                    topPadding: 2
                    bottomPadding: 2
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    enabled: !socket.active
                    background: Rectangle {
                        width: port_txt.width
                        height: port_txt.height
                        color: gConfig.comboBoxDefaultBackgroundColor
                        border.width: 1
                        border.color: gConfig.comboBoxBorderColor
                        radius: 4
                    }
                    // Only a whole port reaches the page; the next search builds its candidates from it.
                    onTextChanged: {
                        var p = dialog_URL.portOf(text)
                        if (p > 0)
                            page_robot.port = p
                    }
                }
            }
            Rectangle {
                id: band
                width: content.width
                height: content.height - col_url.height
                color: "transparent"

                Row {
                    id: okrow
                    width: band.width
                    height: band.height
                    bottomPadding: 0.2 * band.height
                    topPadding: bottomPadding
                    spacing: bottomPadding
                    leftPadding: (band.width - 2 * btn_search.width - spacing) * 0.5

                    HandButtonGrey {
                        id: btn_search
                        objectName: "btn_search"
                        width: 0.336 * content.width
                        height: band.height - 2 * okrow.bottomPadding
                        text: qsTr("搜索")
                        enabled: !socket.active
                        onClicked: page_robot.tryConnectWebSockets()
                    }
                    HandButtonGrey {
                        id: btn_ok
                        objectName: "btn_ok"
                        width: btn_search.width
                        height: btn_search.height
                        text: socket.active ? qsTr("断开连接") : qsTr("连接")
                        onClicked: {
                            page.urlChangedSig(url_txt.txt)
                            // Connect only to a ws address with a host; the dialog stays open to mend it.
                            if (!socket.active && !HumanHelp.isRobotUrl(url_txt.txt)) {
                                page.sigwebmsg(qsTr("地址无效：%1").arg(url_txt.txt), true)
                                return
                            }
                            socket.active = !socket.active
                            console.log(QmlLog.category, "istimerunning" + page_robot.istimerunning + url_txt.txt)
                            dialog_URL.visible = false
                        }
                    }
                }
            }
        }

        TipConnect {
            id: tipsearch
            objectName: "tipsearch"
            visible: false
            height: 0.34 * content.width
            onVisibleChanged: {
                if (visible) {
                    x = Math.round((dialog_URL.width - width) * 0.5)
                    y = Math.round((dialog_URL.height - height) * 0.5)
                }
            }
        }
    }
}
