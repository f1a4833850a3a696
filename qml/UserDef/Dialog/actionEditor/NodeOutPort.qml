import QtQuick
import GraphPortItem 1.0

// An output of a node kind, centred on its right edge ("out0" unless the kind says otherwise): a
// port as Port.qml draws it, made straight on the C++ port so that a node's ports add no document
// level of their own.
GraphPortItem {
    portId: "out0"
    label: "out"
    portType: 1 // Port.PortType.Output, as a literal: an enum lookup costs each port a binding
    z: 999
    edgePlaced: true
    dotSource: "PortDot.qml"
    width: 24
    height: 24
}
