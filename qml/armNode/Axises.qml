import QtQuick
import QtQuick3D

// The flange's triad: Y green, X red, Z blue.
Node {
    Axis { id: axis_y; objectName: "axis_y"; materColor: gConfig.flangeAxisYColor }
    Axis { id: axis_x; objectName: "axis_x"; materColor: gConfig.flangeAxisXColor; eulerRotation.x: 90 }
    Axis { id: axis_z; objectName: "axis_z"; materColor: gConfig.flangeAxisZColor; eulerRotation.z: 90 }
}
