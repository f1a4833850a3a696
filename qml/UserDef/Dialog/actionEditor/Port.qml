// Kept as a described component: nothing in the app creates it.
import QtQuick
import GraphPortItem 1.0

// A connection point on a node's edge, 24 x 24. Drags start from outputs; the editor decides
// what a request does. The pointer handling, the snap target, the hit test and the dot's making
// are the C++ base's, so a port costs one item and no binding of its own.
GraphPortItem {
    enum PortType {
        Input,
        Output,
        Undefined
    }

    dotSource: "PortDot.qml"
    width: 24
    height: 24
}
