import QtQuick
import QtQuick.Controls
import "../components"

// The joint jog step, one of six fixed radian steps: a choice is reported at once and the card
// hides. The host grows and shrinks it with aniopen() and aniclose().
Image {
    id: root

    property int preWidth: 0
    property int preHeight: 189
    property int choose: 0
    property double jStep: 0
    property color rectangleCharacterColor: gConfig.handTextHightlightColor
    property int aniTimeX: 100
    property int aniTimeY: 100

    signal sigJstep(double jStep)

    function aniopen() {
        aniSettingopen.start()
        aniSettingopen2.start()
    }
    function aniclose() {
        aniSettingclose.start()
        aniSettingclose2.start()
    }
    // The step sent is the number the button shows, so a translation keeps the numbers.
    function pick(index, shown) {
        choose = index
        jStep = Number(shown)
        sigJstep(jStep)
        root.visible = false
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    source: gConfig.darkMode ? "qrc:/icons/ui/dark/Dark - Fine handling - Card.png"
                             : "qrc:/icons/ui/light/Light - Fine handling - card.png"
    fillMode: Image.PreserveAspectFit

    RectModule {
        width: root.width
        height: root.height
        rectTxt: qsTr("步进(RAD)")

        Column {
            id: stepColumn
            width: parent.width
            height: parent.height
            topPadding: 50
            spacing: 5
            Row {
                id: rowstep
                width: stepColumn.width
                height: stepColumn.height / 4
                spacing: 5
                StepChoice { id: btn_1; objectName: "btn_1"; index: 0; shown: qsTr("0.3") }
                StepChoice { id: btn_2; objectName: "btn_2"; index: 1; shown: qsTr("0.1") }
                StepChoice { id: btn_3; objectName: "btn_3"; index: 2; shown: qsTr("0.15") }
            }
            Row {
                width: stepColumn.width
                height: stepColumn.height / 4
                spacing: 5
                StepChoice { id: btn_4; objectName: "btn_4"; index: 3; shown: qsTr("0.5") }
                StepChoice { id: btn_5; objectName: "btn_5"; index: 4; shown: qsTr("1.05") }
                StepChoice { id: btn_6; objectName: "btn_6"; index: 5; shown: qsTr("6.05") }
            }
        }
    }

    PropertyAnimation {
        id: aniSettingopen
        target: root
        properties: "height"
        from: 0
        to: root.preHeight
        duration: root.aniTimeY
        easing.type: Easing.Linear
    }
    PropertyAnimation {
        id: aniSettingopen2
        target: root
        properties: "width"
        from: 0
        to: root.preWidth
        duration: root.aniTimeX
        easing.type: Easing.Linear
    }
    PropertyAnimation {
        id: aniSettingclose
        target: root
        properties: "height"
        from: root.preHeight
        to: 0
        duration: root.aniTimeY
        easing.type: Easing.Linear
    }
    PropertyAnimation {
        id: aniSettingclose2
        target: root
        properties: "width"
        from: root.preWidth
        to: 0
        duration: root.aniTimeX
        easing.type: Easing.Linear
    }

    component StepChoice: Button {
        id: choice
        property int index
        property string shown
        readonly property bool marked: choice.down || root.choose === choice.index
        width: rowstep.width / 3 - rowstep.spacing
        height: rowstep.height
        text: ""
        padding: 0
        contentItem: Text {
            topPadding: 4
            text: choice.shown
            color: root.rectangleCharacterColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            implicitWidth: choice.width
            implicitHeight: choice.height
            radius: 25
            border.width: 1
            color: choice.marked ? gConfig.armRightStepDownColor : gConfig.armRightStepColor
            border.color: choice.marked ? gConfig.armStepBorderDownColor : gConfig.armStepBorderColor
        }
        onClicked: root.pick(choice.index, choice.shown)
    }
}
