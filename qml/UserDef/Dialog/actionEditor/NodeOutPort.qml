import QtQuick

// An output of a node kind, centred on its right edge ("out0" unless the kind says otherwise).
Port {
    id: port

    portId: "out0"
    label: "out"
    portType: Port.PortType.Output
    z: 999
    edgePlaced: true
}
