import QtQuick
import QtQuick.Controls
import "../../components/basic"

// Stand-in for the arm point-queue dialog until it lands: the members the arm page writes.
CDialog {
    property real val_j1: 0
    property real val_j2: 0
    property real val_j3: 0
    property real val_j4: 0
    property real val_j5: 0
    property real val_j6: 0
    property real val_p1: 0
    property real val_p2: 0
    property real val_p3: 0
    property real val_p4: 0
    property real val_p5: 0
    property real val_p6: 0
}
