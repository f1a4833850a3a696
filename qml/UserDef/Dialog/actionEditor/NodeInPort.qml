import QtQuick
import GraphPortItem 1.0

// The "in0" input of a node kind, centred on its left edge: a port as Port.qml draws it, made
// straight on the C++ port so that a node's ports add no document level of their own.
GraphPortItem {
    portId: "in0"
    label: "in"
    portType: 0 // Port.PortType.Input, as a literal: an enum lookup costs each port a binding
    z: 999
    edgePlaced: true
    dotSource: "PortDot.qml"
    width: 24
    height: 24
}
