import QtQuick
import QtQuick3D

Node {
    id: handLeft

    property string type: "Hand"
    property string subtype: "HandLeft"
    property string modelName: "HandLeft"
    property string objName: "noName"
    property var loaderObj: null
    property var modelObj: null
    property alias oriPosition: cubeBase.scenePosition
    property alias oriRotation: cubeBase.sceneRotation
    property int offset: 100

    // Finger positions in degrees, little to thumb, as callers number them 1 to 6.
    property int littlePos: 0
    property int ringPos: 0
    property int midPos: 0
    property int indexPos: 0
    property int thumbdownPos: 0
    property int thumbupPos: 0

    property int littlePosAnimatDuration: 500
    property int ringPosAnimatDuration: 500
    property int midPosAnimatDuration: 500
    property int indexPosAnimatDuration: 500
    property int thumbDownPosAnimatDuration: 500
    property int thumbUpPosAnimatDuration: 500

    Model {
        id: cubeBase
        property bool isSelect: false
        property bool isPoint: false
        property alias root: handLeft
        objectName: "HandLeftCube"
        source: "#Cube"
        position: Qt.vector3d(-2, 103, -1)
        scale: Qt.vector3d(0.8, 2, 0.5)
        pickable: true
        materials: [
            DefaultMaterial {
                diffuseColor: cubeBase.isPoint ? "green" : "#4169E1"
                opacity: cubeBase.isSelect ? 0.15 : 0
            }
        ]
    }

    MyModel {
        id: handbacknode
        source: "meshes/HandModel/HandLeft/lefthandback.mesh"
        position: Qt.vector3d(0, -110.5, 5)
        materials: [material_white]

        Node {
            id: handlittle
            position: Qt.vector3d(25.8, 210.5, -6.5)
            eulerRotation: Qt.vector3d(handLeft.littlePos+1, 0, -180)

            MyModel {
                id: handlittledownnode
                source: "meshes/HandModel/littledown.mesh"
                position: Qt.vector3d(-10, 28, -9)
                eulerRotation: Qt.vector3d(180, -90, 0)
                materials: [material_white]

                Node {
                    position: Qt.vector3d(10, 72, 1)
                    eulerRotation: Qt.vector3d(0, 2, -handLeft.littlePos*0.9)

                    MyModel {
                        id: handlittlemidnode
                        source: "meshes/HandModel/littlemid.mesh"
                        position: Qt.vector3d(-7, -5, 0)
                        eulerRotation: Qt.vector3d(0, 0, 0)
                        materials: [material_black]

                        Node {
                            position: Qt.vector3d(7, 29, 17.5)
                            eulerRotation: Qt.vector3d(0, 180, handLeft.littlePos*8/9)

                            MyModel {
                                id: handlittleupnode
                                source: "meshes/HandModel/littleup.mesh"
                                position: Qt.vector3d(-16, -4, 1)
                                eulerRotation: Qt.vector3d(0, 0, 0)
                                materials: [material_black]
                            }
                        }
                    }
                }
            }
        }

        Node {
            id: handring
            position: Qt.vector3d(7.5, 215, -6)
            eulerRotation: Qt.vector3d(handLeft.ringPos, 0, -180)

            MyModel {
                id: handringdownnode
                source: "meshes/HandModel/indexdown.mesh"
                position: Qt.vector3d(-10, 28, -10)
                eulerRotation: Qt.vector3d(180, -90, 0)
                materials: [material_white]

                Node {
                    position: Qt.vector3d(11, 74, 1)
                    eulerRotation: Qt.vector3d(0, 1, -handLeft.ringPos*0.9)

                    MyModel {
                        id: handringmidnode
                        source: "meshes/HandModel/indexmid.mesh"
                        position: Qt.vector3d(-9, -7, 0)
                        eulerRotation: Qt.vector3d(0, 1, 0)
                        materials: [material_black]

                        Node {
                            position: Qt.vector3d(7, 29, 16.5)
                            eulerRotation: Qt.vector3d(0, 180, handLeft.ringPos*8/9)

                            MyModel {
                                id: handringupnode
                                source: "meshes/HandModel/indexup.mesh"
                                position: Qt.vector3d(-14, -4, 0)
                                eulerRotation: Qt.vector3d(0, 0, 0)
                                materials: [material_black]
                            }
                        }
                    }
                }
            }
        }

        Node {
            id: handmid
            position: Qt.vector3d(-11.3, 217, -8.5)
            eulerRotation: Qt.vector3d(handLeft.midPos, 0, -180)

            MyModel {
                id: handmiddownnode
                source: "meshes/HandModel/indexdown.mesh"
                position: Qt.vector3d(-10, 28, -10)
                eulerRotation: Qt.vector3d(180, -90, 0)
                materials: [material_white]

                Node {
                    position: Qt.vector3d(11, 74, 1)
                    eulerRotation: Qt.vector3d(0, 1, -handLeft.midPos*0.9)

                    MyModel {
                        id: handmidmidnode
                        source: "meshes/HandModel/indexmid.mesh"
                        position: Qt.vector3d(-9, -7, 0)
                        eulerRotation: Qt.vector3d(0, 1, 0)
                        materials: [material_black]

                        Node {
                            position: Qt.vector3d(7, 29, 16.5)
                            eulerRotation: Qt.vector3d(0, 180, handLeft.midPos*8/9)

                            MyModel {
                                id: handmidupnode
                                source: "meshes/HandModel/indexup.mesh"
                                position: Qt.vector3d(-14, -4, 0)
                                eulerRotation: Qt.vector3d(0, 0, 0)
                                materials: [material_black]
                            }
                        }
                    }
                }
            }
        }

        Node {
            id: handindex
            position: Qt.vector3d(-30, 214, -8.5)
            eulerRotation: Qt.vector3d(handLeft.indexPos, 0, -180)

            MyModel {
                id: handindexdownnode
                source: "meshes/HandModel/indexdown.mesh"
                position: Qt.vector3d(-10, 30 - 3, -9)
                eulerRotation: Qt.vector3d(180, -90, 0)
                materials: [material_white]

                Node {
                    position: Qt.vector3d(11, 74, 1)
                    eulerRotation: Qt.vector3d(0, 1, -handLeft.indexPos*0.9)

                    MyModel {
                        id: handindexmidnode
                        source: "meshes/HandModel/indexmid.mesh"
                        position: Qt.vector3d(-9, -7, 0)
                        eulerRotation: Qt.vector3d(0, 1, 0)
                        materials: [material_black]

                        Node {
                            position: Qt.vector3d(7, 29, 16.5)
                            eulerRotation: Qt.vector3d(0, 180, handLeft.indexPos*8/9)

                            MyModel {
                                id: handindexupnode
                                source: "meshes/HandModel/indexup.mesh"
                                position: Qt.vector3d(-14, -4, 0)
                                eulerRotation: Qt.vector3d(0, 0, 0)
                                materials: [material_black]
                            }
                        }
                    }
                }
            }
        }

        Node {
            id: handthumb
            position: Qt.vector3d(-24.6, 0, 3.6)
            eulerRotation: Qt.vector3d(0, handLeft.thumbdownPos*8/9 - 10, 0)

            MyModel {
                id: handthumbdownnode
                source: "meshes/HandModel/HandLeft/leftthumbdown.mesh"
                position: Qt.vector3d(22.9, 0, -10.4)
                eulerRotation: Qt.vector3d(0, 16, 0)
                materials: [material_black]

                // Thumb swing node
                Node {
                    position: Qt.vector3d(-75.5, 184, 14.5)
                    eulerRotation: Qt.vector3d(-handLeft.thumbupPos - 6, -23 - 66, -2 - 180)

                    // Thumb offset node
                    Node {
                        position: Qt.vector3d(25, 0, -12)
                        eulerRotation: Qt.vector3d(0, 24, 0)

                        MyModel {
                            id: handthumbmidnode
                            source: "meshes/HandModel/thumbmid.mesh"
                            position: Qt.vector3d(0, 40, -5)
                            eulerRotation: Qt.vector3d(0, -110, -138)
                            materials: [material_white]

                            // Thumb tip joint node
                            Node {
                                position: Qt.vector3d(12 + 1.2, 75 - 3 - 0.1, 20.5)
                                eulerRotation: Qt.vector3d(0, 0, -10 - handLeft.thumbupPos/3)

                                MyModel {
                                    id: handthumbupnode
                                    source: "meshes/HandModel/thumbup.mesh"
                                    position: Qt.vector3d(22 - 4.2, -10 + 4 + 0.1, 0)
                                    eulerRotation: Qt.vector3d(0, 180, 0)
                                    materials: [material_black]
                                }
                            }
                        }
                    }
                }
            }
        }

        MyModel {
            id: handfrontnode
            source: "meshes/HandModel/HandLeft/lefthandfront.mesh"
            position: Qt.vector3d(0, 221.5, -0.3)
            eulerRotation: Qt.vector3d(180, 0, 0)
            materials: [material_black]
        }
    }

    PrincipledMaterial {
        id: material_white
        baseColor: "#E8E8E8"
        metalness: 0.5
        roughness: 0.4
    }
    PrincipledMaterial {
        id: material_black
        baseColor: "#242424"
        metalness: 0.7
        roughness: 0.5
    }

    Behavior on littlePos {
        PropertyAnimation {
            duration: handLeft.littlePosAnimatDuration
            easing.type: Easing.Linear
        }
    }

    Behavior on ringPos {
        PropertyAnimation {
            duration: handLeft.ringPosAnimatDuration
            easing.type: Easing.Linear
        }
    }

    Behavior on midPos {
        PropertyAnimation {
            duration: handLeft.midPosAnimatDuration
            easing.type: Easing.Linear
        }
    }

    Behavior on indexPos {
        PropertyAnimation {
            duration: handLeft.indexPosAnimatDuration
            easing.type: Easing.Linear
        }
    }

    Behavior on thumbdownPos {
        PropertyAnimation {
            duration: handLeft.thumbDownPosAnimatDuration
            easing.type: Easing.Linear
        }
    }

    Behavior on thumbupPos {
        PropertyAnimation {
            duration: handLeft.thumbUpPosAnimatDuration
            easing.type: Easing.Linear
        }
    }
}
