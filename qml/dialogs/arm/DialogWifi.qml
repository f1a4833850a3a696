import QtQuick
import QtQuick.Controls
import "../../components/basic"

// Stand-in for the arm connection dialog until it lands: the members the arm page reads.
CDialog {
    property int kgValue: 1
}
