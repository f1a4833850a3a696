import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic

// Integer spin box with image buttons; reports Enter, commits and each button press once.
SpinBox {
    id: control

    property bool isUpPressed: up.pressed
    property bool isDownPressed: down.pressed
    property alias textSize: control.font.pixelSize

    signal enterPressed(int val)
    // Enter with the field's text as it stands, for a road that checks it (an empty field, "-"
    // or a number the field's int cannot hold is refused there, not turned into a number here).
    signal enterText(string text)
    signal upPressed(int val)
    signal downPressed(int val)
    signal editFinished()

    // The number as typed, as an integer; empty or no number gives 0.
    function shownInt() {
        var n = Number(content.text)
        return isNaN(n) ? 0 : Math.trunc(n)
    }

    readonly property alias shownText: content.text

    // The text a step button sends: the shown number moved by `step`, in full (never wrapped to
    // the int range); a text that is no number is handed on as it is, to be refused.
    function steppedText(step) {
        var t = content.text.trim()
        var n = Number(t)
        return t === "" || isNaN(n) ? content.text : String(n + step)
    }

    textFromValue: function(value, locale) { return value }
    // The spin box reads its text back when the field loses the focus: a text it cannot hold
    // (empty, "-", out of range) keeps the value as it is, so that the text stays as typed for
    // the road that refuses it, instead of becoming a clamped or old number unseen.
    valueFromText: function(text, locale) {
        var t = String(text).trim()
        var n = Number(t)
        return t === "" || isNaN(n) || n < from || n > to ? value : Math.trunc(n)
    }

    onIsUpPressedChanged: if (isUpPressed) upPressed(shownInt())
    onIsDownPressedChanged: if (isDownPressed) downPressed(shownInt())
    onValueChanged: content.selectWord()

    Keys.onReturnPressed: { enterText(content.text); enterPressed(shownInt()) }
    Keys.onEnterPressed: { enterText(content.text); enterPressed(shownInt()) }

    Component.onCompleted: content.selectByMouse = true

    contentItem: TextInput {
        id: content
        text: control.textFromValue(control.value, control.locale) // qmllint disable type
        font: control.font
        color: control.enabled ? gConfig.contentDefaultTextColor : gConfig.contentUnenabledTextColor
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        readOnly: !control.editable
        validator: control.validator
        inputMethodHints: Qt.ImhDigitsOnly
        onEditingFinished: {
            control.value = Number(text)
            control.editFinished()
        }
    }

    up.indicator: Image {
        id: upIndicator
        x: control.mirrored ? 0 : control.width - width
        height: control.height
        width: height
        fillMode: Image.Stretch
        source: !control.enabled ? gConfig.spinBoxAddNot
              : control.up.pressed ? gConfig.spinBoxAddSelect : gConfig.spinBoxAdd
    }

    down.indicator: Image {
        id: downIndicator
        x: control.mirrored ? control.width - width : 0
        height: control.height
        width: height
        fillMode: Image.Stretch
        source: !control.enabled ? gConfig.spinBoxSubNot
              : control.down.pressed ? gConfig.spinBoxSubSelect : gConfig.spinBoxSub
    }

    background: Rectangle {
        color: "transparent"
        radius: 57
    }
}
