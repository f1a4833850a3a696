import QtQuick

// The "in0" input of a node kind, centred on its left edge.
Port {
    id: port

    portId: "in0"
    label: "in"
    portType: Port.PortType.Input
    z: 999
    edgePlaced: true
}
