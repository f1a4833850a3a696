// Kept as a described component: nothing in the app creates it.
import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

// Integer spin box in the Material look, with its minus and plus indicators counted in the
// paddings. Qt 6.4's Material style has no outlined text-field container or text-field metrics:
// the frame is an outlined rectangle with the same colours, the metrics the 6.4 text field's.
T.SpinBox {
    id: control

    readonly property int fieldVerticalPadding: 8
    readonly property int fieldHorizontalPadding: 16

    spacing: 6
    topPadding: fieldVerticalPadding
    bottomPadding: fieldVerticalPadding
    leftPadding: control.mirrored ? (up.indicator ? up.indicator.width : 0) : (down.indicator ? down.indicator.width : 0)
    rightPadding: control.mirrored ? (down.indicator ? down.indicator.width : 0) : (up.indicator ? up.indicator.width : 0)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             up.implicitIndicatorHeight, down.implicitIndicatorHeight)

    validator: IntValidator {
        // qmllint disable type
        // Qt 6.4 exposes no QLocale type to qmllint; the binding works at run time.
        locale: control.locale.name
        // qmllint enable type
        bottom: Math.min(control.from, control.to)
        top: Math.max(control.from, control.to)
    }

    contentItem: TextInput {
        text: control.displayText
        font: control.font
        color: control.enabled ? control.Material.foreground : control.Material.hintTextColor
        selectionColor: control.Material.textSelectionColor
        selectedTextColor: control.Material.foreground
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        cursorDelegate: CursorDelegate {}
        readOnly: !control.editable
        validator: control.validator
        inputMethodHints: control.inputMethodHints
        clip: width < implicitWidth
    }

    up.indicator: Indicator {
        x: control.mirrored ? 0 : control.width - width
        pressed: control.up.pressed
        hovered: control.up.hovered
        Bar { width: Math.min(parent.width / 3, parent.height / 3); height: 2 }
        Bar { width: 2; height: Math.min(parent.width / 3, parent.height / 3) }
    }
    down.indicator: Indicator {
        x: control.mirrored ? control.width - width : 0
        pressed: control.down.pressed
        hovered: control.down.hovered
        Bar { width: parent.width / 3; height: 2 }
    }

    background: Rectangle {
        implicitWidth: 140
        implicitHeight: control.Material.touchTarget
        color: "transparent"
        radius: 4
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? control.Material.accentColor
                                          : (control.enabled && control.hovered ? control.Material.primaryTextColor
                                                                                : control.Material.hintTextColor)
    }

    component Indicator: Item {
        property bool pressed
        property bool hovered
        implicitWidth: control.Material.touchTarget
        implicitHeight: control.Material.touchTarget
        height: control.height
        width: height
        Ripple {
            x: control.spacing
            y: control.spacing
            width: parent.width - 2 * control.spacing
            height: parent.height - 2 * control.spacing
            clipRadius: 2
            pressed: parent.pressed
            active: parent.pressed || parent.hovered || control.visualFocus
            color: control.Material.rippleColor
        }
    }
    component Bar: Rectangle {
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        color: control.enabled ? control.Material.foreground : control.Material.spinBoxDisabledIconColor
    }
}
