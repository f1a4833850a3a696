import QtQuick

// The add button's design with an icon tint of the user's choice (red or green link state).
RBtnAdd {
    property color imgColor: gConfig.linkBadTextColor
    iconTint: imgColor
}
