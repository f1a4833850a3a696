import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic

// Real-valued spin box: the inner integer spin box counts in units of 10^-decimals.
Item {
    id: root

    property color backgroundColor: "transparent"
    property color rectangleBackgroundColor: gConfig.handSpinBoxBackgroundColor
    property color rectangleBorderColor: gConfig.handSpinBoxBorderColor
    property color selectColor: gConfig.handSpinBoxBackgroundColor
    property alias textSize: input.font.pixelSize
    property alias textColor: input.color
    property bool textVisible: true
    property string btnColor: ""
    property real from: 0
    property real to: 100
    property real value: 0
    property real stepSize: 1
    property alias decimals: spinbox.decimals

    // false: Enter hands on the typed text (enterText) for a road that checks it, instead of
    // turning it into a number here (where an empty field would read 0 and the range would clamp).
    property bool textCommits: true

    signal enterPressed()
    signal userChgValue(double val)
    signal enterText(string text)

    function plusImage() {
        switch (btnColor) {
        case "red": return "qrc:/icons/ui/dark/X_RX_add.png"
        case "green": return "qrc:/icons/ui/dark/Y_RY_add.png"
        case "blue": return "qrc:/icons/ui/dark/Z_RZ_add.png"
        default: return "qrc:/imgs/add.svg"
        }
    }
    function minusImage() {
        switch (btnColor) {
        case "red": return "qrc:/icons/ui/dark/X_RX_Reduction of.png"
        case "green": return "qrc:/icons/ui/dark/Y_RY_Reduction of.png"
        case "blue": return "qrc:/icons/ui/dark/Z_RZ_Reduction of.png"
        default: return "qrc:/imgs/counter.svg"
        }
    }

    // Puts the field back to the value (after a commit the typed text may differ from it).
    function refreshText() {
        input.text = Qt.binding(function() { return String(root.value) })
    }

    onValueChanged: spinbox.syncFromValue()

    Rectangle {
        anchors.fill: parent
        color: root.backgroundColor
    }

    SpinBox {
        id: spinbox
        anchors.fill: parent
        // The field below commits by itself; the inner box must not parse "1.5" as an integer.
        editable: false
        // The text gets all the room between the two round buttons, not the style's 6 px less.
        padding: 0

        property int decimals: getDigit(root.stepSize)
        readonly property int decimalFactor: Math.pow(10, decimals)
        readonly property real realValue: value / decimalFactor
        property bool upRing: false
        property bool downRing: false

        from: decimalToInt(root.from)
        to: decimalToInt(root.to)
        stepSize: decimalToInt(root.stepSize)

        // Digits after the point of the number's shortest text form.
        function getDigit(num) {
            var s = String(num)
            var dot = s.indexOf(".")
            return dot < 0 ? 0 : s.length - dot - 1
        }
        // Rounded, not truncated: 0.29 * 100 is 28.999... in double precision.
        function decimalToInt(decimal) {
            return Math.round(decimal * decimalFactor)
        }
        function syncFromValue() {
            value = decimalToInt(root.value)
        }
        function valueUpdata(v) {
            value = v
            var r = realValue
            root.userChgValue(r)
            root.value = r
            root.refreshText()
        }
        function stepFrom(delta) {
            var base = (value === 0 && root.value !== 0) ? decimalToInt(root.value) : value
            valueUpdata(base + delta)
        }

        // The bounds or the scale changed: keep the inner value in step with `value`.
        onDecimalFactorChanged: syncFromValue()
        onFromChanged: syncFromValue()
        onToChanged: syncFromValue()
        Component.onCompleted: {
            syncFromValue()
            input.selectByMouse = true
        }

        onValueChanged: {
            input.selectWord()
            if (value === from || value === to)
                limitTimer.restart()
        }
        // Arrow keys step the inner box; treat that like a button press.
        onValueModified: {
            var r = realValue
            root.userChgValue(r)
            root.value = r
            root.refreshText()
        }

        Timer {
            id: limitTimer
            interval: 100
            onTriggered: {
                spinbox.upRing = false
                spinbox.downRing = false
            }
        }

        contentItem: TextInput {
            id: input
            text: String(root.value)
            font.bold: true
            color: gConfig.handTextColor
            selectionColor: root.selectColor
            horizontalAlignment: Qt.AlignHCenter
            verticalAlignment: Qt.AlignVCenter
            inputMethodHints: Qt.ImhDigitsOnly
            visible: root.textVisible
            readOnly: false
            // A number wider than the field would scroll to its end ("2000" read as "000"): while
            // not editing, the whole number shows, shrunk to the field if need be.
            autoScroll: activeFocus
            scale: activeFocus || contentWidth <= width ? 1 : width / contentWidth

            function commit() {
                if (!root.textCommits) {
                    root.enterText(text)
                    return
                }
                var n = Number(text)
                if (isNaN(n)) {
                    // not a number: keep the value, show it again
                    root.refreshText()
                    return
                }
                spinbox.valueUpdata(spinbox.decimalToInt(n))
                root.enterPressed()
            }
            Keys.onReturnPressed: commit()
            Keys.onEnterPressed: commit()
        }

        up.indicator: Rectangle {
            objectName: "plusButton"
            x: spinbox.mirrored ? 0 : spinbox.width - width
            height: spinbox.height
            width: height
            radius: height / 2 + 1
            color: root.rectangleBackgroundColor
            Image {
                anchors.fill: parent
                source: root.plusImage()
                sourceSize.width: Math.round(width * 2)
                sourceSize.height: Math.round(height * 2)
            }
            Rectangle {
                objectName: "plusRing"
                anchors.fill: parent
                radius: parent.radius
                color: "transparent"
                border.width: 2
                border.color: root.rectangleBorderColor
                visible: spinbox.upRing
            }
        }

        down.indicator: Rectangle {
            objectName: "minusButton"
            x: spinbox.mirrored ? spinbox.width - width : 0
            height: spinbox.height
            width: height
            radius: height / 2 + 1
            color: root.rectangleBackgroundColor
            Image {
                anchors.fill: parent
                source: root.minusImage()
                sourceSize.width: Math.round(width * 2)
                sourceSize.height: Math.round(height * 2)
            }
            Rectangle {
                objectName: "minusRing"
                anchors.fill: parent
                radius: parent.radius
                color: "transparent"
                border.width: 2
                border.color: root.rectangleBorderColor
                visible: spinbox.downRing
            }
        }

        background: Item {}
    }

    // The presses are taken above the indicators: the inner box disables its plus at `to` and
    // its minus at `from`, but a press there still reports the (unchanged) value.
    MouseArea {
        objectName: "plusArea"
        x: spinbox.up.indicator.x
        y: spinbox.up.indicator.y
        width: spinbox.up.indicator.width
        height: spinbox.up.indicator.height
        onPressed: {
            spinbox.upRing = true
            spinbox.stepFrom(spinbox.stepSize)
        }
        onReleased: spinbox.upRing = false
        onCanceled: spinbox.upRing = false
    }
    MouseArea {
        objectName: "minusArea"
        x: spinbox.down.indicator.x
        y: spinbox.down.indicator.y
        width: spinbox.down.indicator.width
        height: spinbox.down.indicator.height
        onPressed: {
            spinbox.downRing = true
            spinbox.stepFrom(-spinbox.stepSize)
        }
        onReleased: spinbox.downRing = false
        onCanceled: spinbox.downRing = false
    }
}
