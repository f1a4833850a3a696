// Kept as a described component: nothing in the app creates it.
import QtQuick
import "../../components/basic/hand"

// A tuning panel for fitting the model's parts together: two sets of Euler angles, a position and
// a radius, read by the holder through the four functions.
Rectangle {
    id: assemble

    property bool isDebug: true
    property int step: 1
    property bool hide: true
    property alias spValue1: spBox1.value
    property alias spValue2: spBox2.value
    property alias spValue3: spBox3.value
    property alias spValue4: spBox4.value
    property alias spValue5: spBox5.value
    property alias spValue6: spBox6.value
    property alias spValue7: spBox7.value
    property alias spValue11: spBox11.value
    property alias spValue22: spBox22.value
    property alias spValue33: spBox33.value
    property alias spValue44: spBox44.value
    property alias spValue55: spBox55.value
    property alias spValue66: spBox66.value
    property alias spValue77: spBox77.value

    function getEul() { return Qt.vector3d(spValue1, spValue2, spValue3) }
    function getPos() { return Qt.vector3d(spValue4, spValue5, spValue6) }
    function getEul2() { return Qt.vector3d(spValue11, spValue22, spValue33) }
    function getPos2() { return Qt.vector3d(spValue44, spValue55, spValue66) }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: "transparent"

    Column {
        id: column1
        objectName: "column1"
        topPadding: 5
        spacing: 5
        visible: assemble.isDebug

        Text {
            width: 100
            height: 20
            text: "Basic"
        }
        Text {
            width: 100
            height: 20
            text: "angle"
        }
        HandSpinBox {
            id: spBox1
            objectName: "spBox1"
            width: 100
            height: 20
            from: 0
            to: 360
            stepSize: assemble.step
            value: slider1.value
            onValueChanged: if (slider1.value !== value) slider1.value = value
        }
        HandSlider {
            id: slider1
            objectName: "slider1"
            width: 100
            height: 20
            orientation: Qt.Horizontal
            from: 0
            to: 360
            value: 0
            visible: true
            onValueChanged: if (spBox1.value !== value) spBox1.value = value
        }
        HandSpinBox {
            id: spBox2
            objectName: "spBox2"
            width: 100
            height: 20
            from: 0
            to: 360
            stepSize: assemble.step
            value: slider2.value
            onValueChanged: if (slider2.value !== value) slider2.value = value
        }
        HandSlider {
            id: slider2
            objectName: "slider2"
            width: 100
            height: 20
            orientation: Qt.Horizontal
            from: 0
            to: 360
            value: 0
            visible: true
            onValueChanged: if (spBox2.value !== value) spBox2.value = value
        }
        HandSpinBox {
            id: spBox3
            objectName: "spBox3"
            width: 100
            height: 20
            from: 0
            to: 360
            stepSize: assemble.step
            value: slider3.value
            onValueChanged: if (slider3.value !== value) slider3.value = value
        }
        HandSlider {
            id: slider3
            objectName: "slider3"
            width: 100
            height: 20
            orientation: Qt.Horizontal
            from: 0
            to: 360
            value: 0
            visible: true
            onValueChanged: if (spBox3.value !== value) spBox3.value = value
        }
        Text {
            width: 100
            height: 20
            text: "position"
        }
        HandSpinBox {
            id: spBox4
            objectName: "spBox4"
            width: 100
            height: 20
            from: -10000
            to: 10000
            value: 0
            stepSize: assemble.step
        }
        HandSpinBox {
            id: spBox5
            objectName: "spBox5"
            width: 100
            height: 20
            from: -10000
            to: 10000
            value: 0
            stepSize: assemble.step
        }
        HandSpinBox {
            id: spBox6
            objectName: "spBox6"
            width: 100
            height: 20
            from: -10000
            to: 10000
            value: 0
            stepSize: assemble.step
        }
        Text {
            width: 100
            height: 20
            text: "radius"
        }
        HandSpinBox {
            id: spBox7
            objectName: "spBox7"
            width: 100
            height: 20
            from: -10000
            to: 10000
            value: 0
            stepSize: assemble.step
        }
        HandButtonGrey {
            objectName: "btnVisible"
            width: 80
            height: 20
            text: "visible"
            onClicked: assemble.hide = !assemble.hide
        }
    }

    Column {
        id: column2
        objectName: "column2"
        anchors.left: column1.right
        anchors.leftMargin: 3
        anchors.top: column1.top
        topPadding: 5
        spacing: 5
        visible: assemble.isDebug

        Text {
            width: 100
            height: 20
            text: "Part"
        }
        Text {
            width: 100
            height: 20
            text: "angle"
        }
        HandSpinBox {
            id: spBox11
            objectName: "spBox11"
            width: 100
            height: 20
            from: 0
            to: 360
            stepSize: assemble.step
            value: slider11.value
            onValueChanged: if (slider11.value !== value) slider11.value = value
        }
        HandSlider {
            id: slider11
            objectName: "slider11"
            width: 100
            height: 20
            orientation: Qt.Horizontal
            from: 0
            to: 360
            value: 0
            visible: true
            onValueChanged: if (spBox11.value !== value) spBox11.value = value
        }
        HandSpinBox {
            id: spBox22
            objectName: "spBox22"
            width: 100
            height: 20
            from: 0
            to: 360
            stepSize: assemble.step
            value: slider22.value
            onValueChanged: if (slider22.value !== value) slider22.value = value
        }
        HandSlider {
            id: slider22
            objectName: "slider22"
            width: 100
            height: 20
            orientation: Qt.Horizontal
            from: 0
            to: 360
            value: 0
            visible: true
            onValueChanged: if (spBox22.value !== value) spBox22.value = value
        }
        HandSpinBox {
            id: spBox33
            objectName: "spBox33"
            width: 100
            height: 20
            from: 0
            to: 360
            stepSize: assemble.step
            value: slider33.value
            onValueChanged: if (slider33.value !== value) slider33.value = value
        }
        HandSlider {
            id: slider33
            objectName: "slider33"
            width: 100
            height: 20
            orientation: Qt.Horizontal
            from: 0
            to: 360
            value: 0
            visible: true
            onValueChanged: if (spBox33.value !== value) spBox33.value = value
        }
        Text {
            width: 100
            height: 20
            text: "position"
        }
        HandSpinBox {
            id: spBox44
            objectName: "spBox44"
            width: 100
            height: 20
            from: -10000
            to: 10000
            value: 0
            stepSize: assemble.step
        }
        HandSpinBox {
            id: spBox55
            objectName: "spBox55"
            width: 100
            height: 20
            from: -10000
            to: 10000
            value: 0
            stepSize: assemble.step
        }
        HandSpinBox {
            id: spBox66
            objectName: "spBox66"
            width: 100
            height: 20
            from: -10000
            to: 10000
            value: 0
            stepSize: assemble.step
        }
        Text {
            width: 100
            height: 20
            text: "radius"
        }
        HandSpinBox {
            id: spBox77
            objectName: "spBox77"
            width: 100
            height: 20
            from: -10000
            to: 10000
            value: 0
            stepSize: assemble.step
        }
    }
}
