import QtQuick
import QtQuick3D
import QtTest
import "qrc:/qml/components"
import "qrc:/qml/UserDef/model3D"

// Every 3D model at 0 and at 90 degrees (a joint's angle, all of a hand's fingers, a
// transmission's driving joint) in the dark and the light theme, saved beside the test
// ("model3d_contact_dark.png", "model3d_contact_light.png") for a look.
Item {
    id: host
    width: 1400
    height: 1000

    GlobalConfig { id: gConfig }

    // Links take picks in build mode; the sheet shows them as the workspace builds.
    Node {
        id: view3d
        property bool linkenable: true
    }

    readonly property var cells: [
        { name: "Motor3040", comp: c3040, size: 90 }, { name: "Motor4052", comp: c4052, size: 90 },
        { name: "Motor5060", comp: c5060, size: 100 }, { name: "Motor6070", comp: c6070, size: 110 },
        { name: "Motor7080", comp: c7080, size: 120 }, { name: "Motor7090", comp: c7090, size: 130 },
        { name: "Motor100120", comp: c100120, size: 170 }, { name: "HandLeft", comp: cLeft, size: 260 },
        { name: "HandRight", comp: cRight, size: 260 }, { name: "LinkModel", comp: cLink, size: 340 },
        { name: "CylinderModel", comp: cCylinder, size: 150 }, { name: "LinkLModel", comp: cLinkL, size: 150 },
        { name: "LinkUModel", comp: cLinkU, size: 150 }, { name: "Transmission", comp: cTrans, size: 220 }
    ]

    Component { id: c3040; Motor3040 {} }
    Component { id: c4052; Motor4052 {} }
    Component { id: c5060; Motor5060 {} }
    Component { id: c6070; Motor6070 {} }
    Component { id: c7080; Motor7080 {} }
    Component { id: c7090; Motor7090 {} }
    Component { id: c100120; Motor100120 {} }
    Component { id: cLeft; HandLeft {} }
    Component { id: cRight; HandRight {} }
    Component { id: cLink; LinkModel {} }
    Component { id: cCylinder; CylinderModel {} }
    Component { id: cLinkL; LinkLModel {} }
    Component { id: cLinkU; LinkUModel {} }
    // A transmission on the joint that drives it, as the workspace hangs it.
    Component {
        id: cTrans
        Motor5060 {
            id: driver
            property alias link: link
            TransmissionModel {
                id: link
                parent: driver.interFace
                motorObj: driver
                transRate: 2
            }
        }
    }

    Rectangle {
        id: sheet
        anchors.fill: parent
        color: gConfig.pageBackgroundColor

        Grid {
            id: grid
            anchors.fill: parent
            anchors.margins: 8
            columns: 8
            spacing: 6

            Repeater {
                model: host.cells.length * 2
                delegate: Rectangle {
                    id: cell
                    readonly property var entry: host.cells[Math.floor(index / 2)]
                    readonly property int angle: index % 2 === 0 ? 0 : 90
                    property var model3d: null
                    width: 166
                    height: 236
                    color: gConfig.rectBackGroundColor
                    border.color: gConfig.borderDefaultColor

                    View3D {
                        id: view
                        anchors.fill: parent
                        anchors.bottomMargin: 22
                        environment: SceneEnvironment {
                            clearColor: gConfig.rectContentColor
                            backgroundMode: SceneEnvironment.Color
                        }
                        PerspectiveCamera {
                            position: Qt.vector3d(cell.entry.size * 0.5, cell.entry.size * 0.75, cell.entry.size)
                            eulerRotation: Qt.vector3d(-25, 30, 0)
                        }
                        DirectionalLight { eulerRotation: Qt.vector3d(-40, 30, 0); brightness: 1.2 }
                        DirectionalLight { eulerRotation: Qt.vector3d(-20, -150, 0); brightness: 0.5 }
                        Node { id: holder; y: -cell.entry.size * 0.3 }
                        Component.onCompleted: {
                            var m = cell.entry.comp.createObject(holder)
                            if (m.motorAngle !== undefined && m.animationDuration !== undefined) {
                                m.animationDuration = 0
                                m.motorAngle = cell.angle
                            }
                            if (m.littlePos !== undefined) {
                                ["littlePosAnimatDuration", "ringPosAnimatDuration", "midPosAnimatDuration",
                                 "indexPosAnimatDuration", "thumbDownPosAnimatDuration", "thumbUpPosAnimatDuration"]
                                    .forEach(function (d) { m[d] = 0 })
                                ;["littlePos", "ringPos", "midPos", "indexPos", "thumbdownPos", "thumbupPos"]
                                    .forEach(function (p) { m[p] = cell.angle })
                            }
                            cell.model3d = m
                        }
                    }
                    Text {
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottomMargin: 4
                        color: gConfig.contentDefaultTextColor
                        font.pixelSize: 12
                        text: cell.entry.name + " " + cell.angle + "°"
                    }
                }
            }
        }
    }

    TestCase {
        name: "ModelContactSheet"
        when: windowShown

        function cleanupTestCase() { gConfig.currentTheme = 0 }

        function test_sheets_data() {
            return [
                { tag: "dark", theme: 0, file: "model3d_contact_dark.png" },
                { tag: "light", theme: 1, file: "model3d_contact_light.png" }
            ]
        }
        function test_sheets(d) {
            gConfig.currentTheme = d.theme
            wait(300)
            waitForRendering(sheet, 5000)
            var image = grabImage(host.Window.window.contentItem)
            image.save(d.file)
            // The page follows the theme, and every cell shows a model (not only its background).
            verify(Qt.colorEqual(image.pixel(host.width - 3, host.height - 3), gConfig.pageBackgroundColor))
            for (var i = 0; i < grid.children.length; ++i) {
                var cell = grid.children[i]
                if (cell.entry === undefined)
                    continue
                var drawn = 0
                for (var x = cell.x + grid.x + 10; x < cell.x + grid.x + cell.width - 10; x += 3)
                    for (var y = cell.y + grid.y + 10; y < cell.y + grid.y + cell.height - 30; y += 3)
                        if (!Qt.colorEqual(image.pixel(x, y), gConfig.rectContentColor))
                            ++drawn
                verify(drawn > 20, cell.entry.name + " at " + cell.angle + " draws " + drawn + " samples")
            }
        }
    }
}
