// Kept as a described component: nothing in the app creates it.
import QtQuick
import "../components/basic/hand"

// Number inputs for trying out the pose of a base and a part while building a 3D assembly; a
// host binds its nodes to the values.
Rectangle {
    id: assembleController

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

    width: 300
    height: 400
    y: 200
    color: "transparent"

    Column {
        id: column1
        y: 5
        spacing: 5
        visible: assembleController.isDebug
        HandText { text: "Basic" }
        HandText { text: "angle" }
        Row {
            spacing: 4
            HandSpinBox { id: spBox1; objectName: "spBox1"; width: 100; height: 20; from: 0; to: 360; stepSize: assembleController.step
                          onValueChanged: if (slider1.value !== value) slider1.value = value }
            HandSlider { id: slider1; objectName: "slider1"; width: 100; height: 20; from: 0; to: 360; value: 0
                         onValueChanged: if (spBox1.value !== value) spBox1.value = value }
        }
        Row {
            spacing: 4
            HandSpinBox { id: spBox2; objectName: "spBox2"; width: 100; height: 20; from: 0; to: 360; stepSize: assembleController.step
                          onValueChanged: if (slider2.value !== value) slider2.value = value }
            HandSlider { id: slider2; objectName: "slider2"; width: 100; height: 20; from: 0; to: 360; value: 0
                         onValueChanged: if (spBox2.value !== value) spBox2.value = value }
        }
        Row {
            spacing: 4
            HandSpinBox { id: spBox3; objectName: "spBox3"; width: 100; height: 20; from: 0; to: 360; stepSize: assembleController.step
                          onValueChanged: if (slider3.value !== value) slider3.value = value }
            HandSlider { id: slider3; objectName: "slider3"; width: 100; height: 20; from: 0; to: 360; value: 0
                         onValueChanged: if (spBox3.value !== value) spBox3.value = value }
        }
        HandText { text: "position" }
        HandSpinBox { id: spBox4; objectName: "spBox4"; width: 100; height: 20; from: -1000; to: 1000; stepSize: assembleController.step }
        HandSpinBox { id: spBox5; objectName: "spBox5"; width: 100; height: 20; from: -1000; to: 1000; stepSize: assembleController.step }
        HandSpinBox { id: spBox6; objectName: "spBox6"; width: 100; height: 20; from: -1000; to: 1000; stepSize: assembleController.step }
        HandText { text: "radius" }
        HandSpinBox { id: spBox7; objectName: "spBox7"; width: 100; height: 20; from: -1000; to: 1000; stepSize: assembleController.step }
        HandButtonGrey {
            objectName: "visibleButton"
            width: 80
            height: 20
            text: "visible"
            onClicked: assembleController.hide = !assembleController.hide
        }
    }

    Column {
        id: column2
        anchors.left: column1.right
        anchors.leftMargin: 3
        anchors.top: column1.top
        spacing: 5
        visible: assembleController.isDebug
        HandText { text: "Part" }
        HandText { text: "angle" }
        Row {
            spacing: 4
            HandSpinBox { id: spBox11; objectName: "spBox11"; width: 100; height: 20; from: 0; to: 360; stepSize: assembleController.step
                          onValueChanged: if (slider11.value !== value) slider11.value = value }
            HandSlider { id: slider11; objectName: "slider11"; width: 100; height: 20; from: 0; to: 360; value: 0
                         onValueChanged: if (spBox11.value !== value) spBox11.value = value }
        }
        Row {
            spacing: 4
            HandSpinBox { id: spBox22; objectName: "spBox22"; width: 100; height: 20; from: 0; to: 360; stepSize: assembleController.step
                          onValueChanged: if (slider22.value !== value) slider22.value = value }
            HandSlider { id: slider22; objectName: "slider22"; width: 100; height: 20; from: 0; to: 360; value: 0
                         onValueChanged: if (spBox22.value !== value) spBox22.value = value }
        }
        Row {
            spacing: 4
            HandSpinBox { id: spBox33; objectName: "spBox33"; width: 100; height: 20; from: 0; to: 360; stepSize: assembleController.step
                          onValueChanged: if (slider33.value !== value) slider33.value = value }
            HandSlider { id: slider33; objectName: "slider33"; width: 100; height: 20; from: 0; to: 360; value: 0
                         onValueChanged: if (spBox33.value !== value) spBox33.value = value }
        }
        HandText { text: "position" }
        HandSpinBox { id: spBox44; objectName: "spBox44"; width: 100; height: 20; from: -1000; to: 1000; stepSize: assembleController.step }
        HandSpinBox { id: spBox55; objectName: "spBox55"; width: 100; height: 20; from: -1000; to: 1000; stepSize: assembleController.step }
        HandSpinBox { id: spBox66; objectName: "spBox66"; width: 100; height: 20; from: -1000; to: 1000; stepSize: assembleController.step }
        HandText { text: "radius" }
        HandSpinBox { id: spBox77; objectName: "spBox77"; width: 100; height: 20; from: -1000; to: 1000; stepSize: assembleController.step }
    }
}
