import QtQuick
import QtQuick.Controls
import "../../components/basic/hand"
import "../../components/udf"
import "../../components/udf/ThemeImage.js" as ThemeImage
import "../../js/ModelFields.js" as ModelFields
import ".."
import "../../js/QmlLog.js" as QmlLog

// The assembly view's side panel: the palette of joint, hand and link to drag into the scene,
// and the name, pose and link sizes of the selected object. Its palette and fields are made when
// it is first shown (the assembly mode is not the start's) and kept from then on.
Rectangle {
    id: controlPannel
    objectName: "controlPannel"

    property bool initFinished: false
    property string modelName: ""
    property string modelParentName: ""
    property string objType: ""
    property string objSubType: ""
    readonly property int openWidth: 330
    readonly property int titleBlockHeight: 70
    // The palette and fields once made, else null.
    readonly property var body: bodyLoader.item
    // An init() before the fields were made fills them once they are.
    property bool fillWhenMade: false
    // The spin boxes' step icons by axis: names of icon sets, not colours.
    readonly property var stepIcons: ({ x: "red", y: "green", z: "blue" })

    signal updata()

    width: openWidth
    height: parent ? parent.height : 0
    anchors.top: parent ? parent.top : undefined
    anchors.right: parent ? parent.right : undefined
    radius: 10
    color: gConfig.dialogBackgroundColor

    Behavior on width { NumberAnimation { duration: 100; easing.type: Easing.Linear } }

    function popUp() { width = openWidth }

    // Whether a tile dropped with its top left at (x, y) of the palette area lies wholly in the
    // scene left of the panel.
    function dropCounts(x, y, viewWidth, viewHeight, panelWidth) {
        var top = titleBlockHeight + 48
        return x > -(viewWidth - panelWidth) && y > -top && x + 88 < 0 && y + 88 < viewHeight - top
    }

    // Appends the row of a tile dropped at (x, y); gives true when something was placed.
    function dropTile(type, subtype, x, y) {
        var W = assembleView.width, H = assembleView.height, P = controlPannel.width
        if (!dropCounts(x, y, W, H, P))
            return false
        var given = { addMethod: "drag", type: type, subtype: subtype, name: originPoint.getName(type),
                      x2d: x + W - P + 44, y2d: y + titleBlockHeight + (type === "Link" ? 88 : 132) }
        if (type === "Joint")
            given.reduceRatio = CompositeSys.usableReduceRatio(undefined)
        listModel_3dmodel.append(ModelFields.completeRow(type, given))
        return true
    }

    // Shows the picked object's name, pose and sizes.
    function init() {
        initFinished = false
        var pick = mouseMain.pickResult
        var b = body
        if (mouseMain.pickcheck(pick)) {
            var o = pick.objectHit.root
            modelName = o.objName
            modelParentName = o.parent && o.parent.root ? o.parent.root.objName : "originnode"
            if (b) {
                b.rx.value = o.eulerRotation.x
                b.ry.value = o.eulerRotation.y
                b.rz.value = o.eulerRotation.z
                b.px.value = o.position.x
                b.py.value = o.position.y
                b.pz.value = o.position.z
                if (o.type === "Link") {
                    b.len1.value = o.linkLength
                    b.wid1.value = o.linkWidth
                    b.hei1.value = o.linkHeight
                    b.len2.value = o.linkLength2
                    b.wid2.value = o.linkWidth2
                    b.hei2.value = o.linkHeight2
                    b.rate.value = o.transRate
                }
                b.postureColumn.visible = true
            }
        } else {
            modelName = ""
            modelParentName = ""
            if (b) {
                b.rx.value = 0
                b.ry.value = 0
                b.rz.value = 0
                b.px.value = 0
                b.py.value = 0
                b.pz.value = 0
                b.postureColumn.visible = false
            }
        }
        initFinished = b !== null
        fillWhenMade = b === null
    }

    onUpdata: {
        var b = body
        if (!initFinished || !b || !mouseMain.pickcheck(mouseMain.pickResultLast))
            return
        var o = mouseMain.pickResultLast.objectHit.root
        o.position = Qt.vector3d(b.px.value, b.py.value, b.pz.value)
        o.eulerRotation = Qt.vector3d(b.rx.value, b.ry.value, b.rz.value)
        if (o.type === "Link") {
            o.linkLength = b.len1.value
            o.linkWidth = b.wid1.value
            o.linkHeight = b.hei1.value
            o.linkLength2 = b.len2.value
            o.linkWidth2 = b.wid2.value
            o.linkHeight2 = b.hei2.value
            o.transRate = b.rate.value
        }
    }

    // Made while no edit can land: the new fields' first values reach no object.
    function makeBody() {
        if (bodyLoader.active)
            return
        var finished = initFinished
        initFinished = false
        bodyLoader.active = true
        if (fillWhenMade)
            init()
        else
            initFinished = finished
    }
    onVisibleChanged: if (visible) makeBody()
    Component.onCompleted: if (visible) makeBody()

    function checkName(text) {
        return /^[a-zA-Z0-9_-]+$/.test(text) && text !== "init" && text !== "ALL"
                && originPoint.nameList.indexOf(text) < 0
    }

    function reName(text) {
        if (!checkName(text)) {
            dialog_warning.popUp(qsTr("名称 '") + text + qsTr("' 已存在，请避免重复"), true, 3000)
            return false
        }
        if (!mouseMain.pickcheck(mouseMain.pickResult))
            return false
        var o = mouseMain.pickResult.objectHit.root
        var oldName = o.objName
        var ctrlId = CompositeSys.getCtrlId(oldName)
        o.objName = text
        if (o.modelObj)
            o.modelObj.name = text
        CompositeSys.setName(ctrlId, text)
        var names = originPoint.nameList
        var at = names.indexOf(oldName)
        if (at >= 0) {
            names[at] = text
            originPoint.nameList = names
        } else {
            console.warn(QmlLog.category, "未找到旧名称在nameList中:" + oldName)
        }
        modelName = text
        dialog_warning.popUp(qsTr("名称 '") + text + qsTr("' 修改成功"), false, 2000)
        return true
    }

    Image {
        id: arrow
        objectName: "arrow"
        width: 44
        height: 44
        x: -width - 4
        source: ThemeImage.themed(controlPannel.width === 0 ? "qrc:/imgs/DiyImgs/pannel/arrowL.png"
                                                            : "qrc:/imgs/DiyImgs/pannel/arrowR.png",
                                  gConfig.materialTheme)
        MouseArea {
            anchors.fill: parent
            onClicked: {
                if (controlPannel.width === controlPannel.openWidth)
                    controlPannel.width = 0
                else if (controlPannel.width === 0)
                    controlPannel.width = controlPannel.openWidth
            }
        }
    }

    Loader {
        id: bodyLoader
        anchors.fill: parent
        active: false
        sourceComponent: panelBody
    }

    // Not clipped, so a tile dragged out of the palette stays in sight over the scene; while the
    // panel folds, its content slides out past the view's right edge, which the view clips.
    Component {
        id: panelBody

        Item {
            property alias rx: slider_rx
            property alias ry: slider_ry
            property alias rz: slider_rz
            property alias px: labspin_x
            property alias py: labspin_y
            property alias pz: labspin_z
            property alias len1: spBox_len1
            property alias wid1: spBox_wid1
            property alias hei1: spBox_hei1
            property alias len2: spBox_len2
            property alias wid2: spBox_wid2
            property alias hei2: spBox_hei2
            property alias rate: spBox_rate
            property alias postureColumn: col_postureAdjust

            Item {
                id: titleBlock
                width: controlPannel.openWidth
                height: controlPannel.titleBlockHeight
                HandText {
                    id: titleText
                    x: 20
                    y: 14
                    text: qsTr("控制栏")
                    font.bold: true
                }
                Rectangle {
                    x: 20
                    y: parent.height - 20
                    width: parent.width - 40
                    height: 2
                    color: gConfig.foldTitleColor
                    Rectangle { width: titleText.contentWidth; height: 2; color: gConfig.contentRedTextColor }
                }
            }

            Column {
                y: titleBlock.height
                width: controlPannel.openWidth

                FoldingRec {
                    id: foldPalette
                    title: qsTr("模型选择")
                    content: dragRec
                }

                Item {
                    id: dragRec
                    objectName: "dragRec"
                    width: controlPannel.openWidth
                    height: 88 + 40

                    Grid {
                        id: paletteGrid
                        columns: 3
                        spacing: 12
                        x: 20
                        y: 20

                        DiyBasic { id: scr_motor; objectName: "scr_motor"; textdown: qsTr("关节"); imgSource: "qrc:/imgs/DiyImgs/jointBig.png"; border.width: 1; border.color: gConfig.diybasicBorColor }
                        DiyBasic { id: scr_hand; objectName: "scr_hand"; textdown: qsTr("机械手"); imgSource: "qrc:/imgs/DiyImgs/handBig.png"; border.width: 1; border.color: gConfig.diybasicBorColor }
                        DiyBasic { id: scr_link; objectName: "scr_link"; textdown: qsTr("连杆"); imgSource: "qrc:/imgs/DiyImgs/linkBig.png"; border.width: 1; border.color: gConfig.diybasicBorColor }
                    }

                    Repeater {
                        model: [
                            { tile: scr_motor, name: "scr_motor_shadow", type: "Joint", subtype: "KPL-WJ50-60" },
                            { tile: scr_hand, name: "scr_hand_shadow", type: "Hand", subtype: "HandRight" },
                            { tile: scr_link, name: "scr_link_shadow", type: "Link", subtype: "LinkModel" }
                        ]
                        delegate: DiyBasic {
                            id: shadow
                            required property var modelData
                            objectName: modelData.name
                            color: "transparent"
                            textdown: ""
                            imgSource: modelData.tile.imgSource
                            x: paletteGrid.x + modelData.tile.x
                            y: paletteGrid.y + modelData.tile.y
                            z: 1

                            function home() {
                                x = Qt.binding(function () { return paletteGrid.x + shadow.modelData.tile.x })
                                y = Qt.binding(function () { return paletteGrid.y + shadow.modelData.tile.y })
                            }

                            DragHandler {
                                id: dragHandler
                                onActiveChanged: {
                                    if (active)
                                        return
                                    controlPannel.dropTile(shadow.modelData.type, shadow.modelData.subtype,
                                                           shadow.x, shadow.y)
                                    shadow.home()
                                }
                            }
                        }
                    }
                }

                FoldingRec {
                    id: foldPose
                    title: qsTr("姿态调整")
                    content: poseArea
                }

                ScrollView {
                    id: poseArea
                    width: controlPannel.openWidth
                    height: Math.max(0, controlPannel.height - controlPannel.titleBlockHeight
                                        - (dragRec.visible ? dragRec.height : 0) - 48 * 2 - 20)
                    contentWidth: availableWidth
                    clip: true
                    ScrollBar.vertical.policy: ScrollBar.AsNeeded

                    Column {
                        id: col_postureAdjust
                        objectName: "col_postureAdjust"
                        width: controlPannel.openWidth
                        spacing: 6
                        topPadding: 10

                        Rectangle {
                            x: 20
                            width: parent.width - 40
                            height: 56
                            radius: 4
                            color: "transparent"
                            border.width: 1
                            border.color: gConfig.diybasicBorColor
                            TextInput {
                                id: nameInput
                                objectName: "nameInput"
                                anchors.fill: parent
                                anchors.margins: 8
                                verticalAlignment: TextInput.AlignVCenter
                                font.pixelSize: 16
                                color: gConfig.handTextColor
                                maximumLength: 30
                                selectByMouse: true
                                text: controlPannel.modelName
                                onAccepted: controlPannel.reName(text)
                            }
                        }
                        HandText {
                            x: 20
                            text: "parent:" + controlPannel.modelParentName
                            color: gConfig.tipTextColor
                        }

                        FoldingRecLittle { title: qsTr("角度"); content: angleRows }
                        Column {
                            id: angleRows
                            LabInputSlider {
                                id: slider_rx; objectName: "slider_rx"; text: "RX"; textColor: gConfig.axisXColor
                                bgDarkColor: gConfig.handSliderBackgroundColor; bgHiLiColor: gConfig.handTextHightlightColor
                                handleOutColor: gConfig.handSliderHandleColor; handleInColor: gConfig.handSliderHandleColor2
                                onValueChanged: controlPannel.updata()
                            }
                            LabInputSlider {
                                id: slider_ry; objectName: "slider_ry"; text: "RY"; textColor: gConfig.axisYColor
                                bgDarkColor: gConfig.sliderRyTrackColor; bgHiLiColor: gConfig.axisYColor
                                handleOutColor: gConfig.sliderRyRingColor; handleInColor: gConfig.sliderRyKnobColor
                                onValueChanged: controlPannel.updata()
                            }
                            LabInputSlider {
                                id: slider_rz; objectName: "slider_rz"; text: "RZ"; textColor: gConfig.axisZColor
                                bgDarkColor: gConfig.sliderRzTrackColor; bgHiLiColor: gConfig.axisZColor
                                handleOutColor: gConfig.sliderRzRingColor; handleInColor: gConfig.sliderRzKnobColor
                                onValueChanged: controlPannel.updata()
                            }
                        }

                        FoldingRecLittle { title: qsTr("位置"); content: positionRows }
                        Column {
                            id: positionRows
                            LabLabSpin { id: labspin_x; objectName: "labspin_x"; text: "X"; text2: ""; textColor: gConfig.axisXColor; form: -10000; to: 10000; btnColor: controlPannel.stepIcons.x; onValueChanged: controlPannel.updata() }
                            LabLabSpin { id: labspin_y; objectName: "labspin_y"; text: "Y"; text2: ""; textColor: gConfig.axisYColor; form: -10000; to: 10000; btnColor: controlPannel.stepIcons.y; onValueChanged: controlPannel.updata() }
                            LabLabSpin { id: labspin_z; objectName: "labspin_z"; text: "Z"; text2: ""; textColor: gConfig.axisZColor; form: -10000; to: 10000; btnColor: controlPannel.stepIcons.z; onValueChanged: controlPannel.updata() }
                        }

                        FoldingRecLittle { visible: controlPannel.objType === "Link"; title: qsTr("尺寸"); content: sizeRows }
                        Column {
                            id: sizeRows
                            objectName: "sizeRows"
                            visible: controlPannel.objType === "Link"
                            readonly property string firstLabel: controlPannel.objSubType === "CylinderModel" ? qsTr("圆柱") : qsTr("横杆")
                            readonly property bool secondShown: controlPannel.objSubType !== "LinkModel"
                                                                 && controlPannel.objSubType !== "CylinderModel"
                            LabLabSpin { id: spBox_len1; objectName: "spBox_len1"; text: sizeRows.firstLabel; text2: qsTr("长"); onValueChanged: controlPannel.updata() }
                            LabLabSpin { id: spBox_wid1; objectName: "spBox_wid1"; text: sizeRows.firstLabel; text2: qsTr("宽"); onValueChanged: controlPannel.updata() }
                            LabLabSpin { id: spBox_hei1; objectName: "spBox_hei1"; text: sizeRows.firstLabel; text2: qsTr("高"); onValueChanged: controlPannel.updata() }
                            Rectangle {
                                objectName: "sizeSeparator"
                                x: 18
                                width: controlPannel.openWidth - 36
                                height: 2
                                color: gConfig.foldTitleColor
                                visible: controlPannel.objSubType !== "LinkModel"
                            }
                            LabLabSpin { id: spBox_len2; objectName: "spBox_len2"; visible: sizeRows.secondShown; text: qsTr("竖杆"); text2: qsTr("长"); onValueChanged: controlPannel.updata() }
                            LabLabSpin { id: spBox_wid2; objectName: "spBox_wid2"; visible: sizeRows.secondShown; text: qsTr("竖杆"); text2: qsTr("宽"); onValueChanged: controlPannel.updata() }
                            LabLabSpin { id: spBox_hei2; objectName: "spBox_hei2"; visible: sizeRows.secondShown; text: qsTr("竖杆"); text2: qsTr("高"); onValueChanged: controlPannel.updata() }
                        }

                        FoldingRecLittle { visible: controlPannel.objSubType === "Transmission"; title: qsTr("转换比"); content: rateRow }
                        Row {
                            id: rateRow
                            objectName: "rateRow"
                            visible: controlPannel.objSubType === "Transmission"
                            leftPadding: 18
                            spacing: 12
                            HandText { text: qsTr("角度转换比率"); font.bold: true; anchors.verticalCenter: parent.verticalCenter }
                            HandSpinBox {
                                id: spBox_rate
                                objectName: "spBox_rate"
                                width: 130
                                height: 30
                                textSize: 18
                                from: -10
                                to: 10
                                stepSize: 0.1
                                onValueChanged: controlPannel.updata()
                            }
                        }
                    }
                }
            }
        }
    }
}
