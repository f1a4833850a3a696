import QtQuick
import QtQuick.Controls
import "../../components"

// The Cartesian jog step in whole millimetres: a slider from 0 to 90 and a minus and a plus step
// beside it. The host follows xyzStep as it changes; OK confirms and hides the panel.
RectModule {
    id: root

    property double xyzStep: 5

    signal sigXyzStep(double xyzStep)

    parent: Overlay.overlay
    rectTxt: qsTr("步长")

    Column {
        id: col
        width: root.width
        height: root.height
        topPadding: 50
        leftPadding: 3
        rightPadding: 3
        spacing: 5

        Row {
            id: firstline
            width: col.width - 2 * col.leftPadding
            height: (col.height - col.topPadding) / 4
            Text {
                width: 100
                height: firstline.height
                text: qsTr("X-Y-Z")
                color: gConfig.titleIconColor
                font.pixelSize: 12 * gConfig.sizeRate
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            Text {
                objectName: "valueText"
                width: 100
                height: firstline.height
                text: root.xyzStep + qsTr("mm")
                color: gConfig.handTextHightlightColor
                font.pixelSize: 12 * gConfig.sizeRate
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
            }
        }
        Row {
            id: sliderRow
            width: firstline.width
            height: firstline.height
            spacing: 5
            StepButton {
                id: btn_binus
                objectName: "btn_binus"
                width: sliderRow.height
                height: sliderRow.height
                picture: "qrc:/icons/ui/dark/X_RX_Reduction of.png"
                onClicked: root.xyzStep = root.xyzStep - 1
            }
            Slider {
                id: slider
                objectName: "slider"
                y: 20
                width: sliderRow.width - 2 * btn_binus.width - 15
                height: 5 * gConfig.sizeRate
                from: 0
                to: 90
                value: 5
                stepSize: 1
                onValueChanged: root.xyzStep = Number(value)
                background: Rectangle {
                    x: slider.leftPadding
                    y: slider.topPadding + slider.availableHeight / 2 - height / 2
                    implicitWidth: slider.horizontal ? 200 : 6
                    implicitHeight: slider.horizontal ? 6 : 200
                    width: slider.horizontal ? slider.availableWidth : implicitWidth
                    height: slider.horizontal ? implicitHeight : slider.availableHeight
                    radius: 3
                    color: gConfig.handSliderBackgroundColor
                    scale: slider.horizontal && slider.mirrored ? -1 : 1
                    Rectangle {
                        y: slider.horizontal ? 0 : slider.visualPosition * parent.height
                        width: slider.horizontal ? slider.position * parent.width : 6
                        height: slider.horizontal ? 6 : slider.position * parent.height
                        radius: 3
                        color: gConfig.handSliderHighlightColor
                    }
                }
                handle: Rectangle {
                    x: (slider.width - width) / (slider.to - slider.from) * (slider.value - slider.from)
                    y: -4
                    width: 16 * gConfig.sizeRate
                    height: width
                    radius: width / 2
                    color: gConfig.handSliderHandleColor
                    Rectangle {
                        x: parent.width / 4 / 2
                        y: x
                        width: parent.width * 3 / 4
                        height: width
                        radius: width / 2
                        color: gConfig.handSliderHandleColor2
                    }
                }
            }
            StepButton {
                id: btn_add
                objectName: "btn_add"
                width: btn_binus.height
                height: btn_binus.height
                topPadding: -5
                picture: "qrc:/icons/ui/dark/X_RX_add.png"
                onClicked: root.xyzStep = root.xyzStep + 1
            }
        }
        Item {
            id: name
            height: 3
            width: firstline.width
        }
        Rectangle {
            id: bottom_line
            height: 1
            width: firstline.width
            color: gConfig.handSpinBoxBackgroundColor
        }
        Rectangle {
            width: col.width
            height: col.height - bottom_line.height - name.height - 2 * firstline.height - col.topPadding - 5 * col.spacing
            color: gConfig.armJawBackback
            Row {
                id: okrow
                width: parent.width
                height: parent.height
                leftPadding: (width - btn_ok.width) * 0.5
                bottomPadding: 5
                topPadding: 3
                Button {
                    id: btn_ok
                    objectName: "btn_ok"
                    width: 2 * okrow.height
                    height: okrow.height - 4 * okrow.topPadding
                    text: ""
                    padding: 0
                    contentItem: Item {
                        Text {
                            y: 4
                            width: btn_ok.width
                            height: btn_ok.height
                            text: qsTr("确定")
                            color: gConfig.armtitleTextColor
                            font.pixelSize: 12 * gConfig.sizeRate
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                    background: Rectangle {
                        implicitWidth: btn_ok.width
                        implicitHeight: btn_ok.height
                        color: gConfig.armokback
                        radius: 45
                        border.width: 1
                        border.color: btn_ok.down ? gConfig.armStepBorderDownColor : gConfig.armJawBorder
                    }
                    onClicked: {
                        root.sigXyzStep(root.xyzStep)
                        root.visible = false
                    }
                }
            }
        }
    }

    component StepButton: Button {
        id: stepButton
        property string picture
        text: ""
        padding: 0
        background: Rectangle {
            implicitWidth: stepButton.width
            implicitHeight: stepButton.height
            color: gConfig.armPosColor
            radius: 45
            border.width: 2
            border.color: stepButton.down ? gConfig.armPosBorderDownColor : gConfig.armNoColor
            Image {
                anchors.fill: parent
                source: stepButton.picture
                fillMode: Image.PreserveAspectFit
            }
        }
    }
}
