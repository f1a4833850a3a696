import QtQuick

// The bordered grey hand-style button, the standard button of dialogs and tool windows.
HandButton {
    id: control
    text: qsTr("Open")
    textSize: 16
    textColor: !enabled || !available ? gConfig.handButtonTextNotavailableColor : gConfig.handTextColor
    borderWidth: 1
    borderColor: isSelect ? gConfig.handTittlLineColor : gConfig.handButtonBorderReleaseColor
    backgroundReleaseColor: gConfig.currentTheme === 0 ? gConfig.handButtonBackgroundPressColor
                                                        : gConfig.handButtonBackgroundReleaseColor
    backgroundPressColor: gConfig.handButtonBackgroundPressColor2
}
