import QtQuick
import QtQuick3D
import QtTest
import "qrc:/qml/UserDef/model3D"
import "qrc:/qml/UserDef/model3D/meshes/Motor60_70"
import "ModelTestSupport.js" as S

// Every generated mesh, loaded by Qt Quick 3D from the resources, has the bounds of its manifest
// entry after the first frame; and every mesh the models name loads (a wrong path, case or
// writer would leave a part empty).
Item {
    width: 320
    height: 240

    View3D {
        id: view
        anchors.fill: parent
        PerspectiveCamera { position: Qt.vector3d(0, 100, 600) }
        Node { id: scene }
    }

    Component { id: meshModel; Model { materials: [DefaultMaterial {}] } }
    Component { id: c3040; Motor3040 {} }
    Component { id: c4052; Motor4052 {} }
    Component { id: c5060; Motor5060 {} }
    Component { id: c6070; Motor6070 {} }
    Component { id: c7080; Motor7080 {} }
    Component { id: c7090; Motor7090 {} }
    Component { id: c100120; Motor100120 {} }
    Component { id: cLeft; HandLeft {} }
    Component { id: cRight; HandRight {} }
    Component { id: cBearing; Node61704_2Z_TELVUN {} }

    TestCase {
        name: "MeshFiles"
        when: windowShown

        function boundsMatch(b, e) {
            return S.vecNear(b.minimum, Qt.vector3d(e.min[0], e.min[1], e.min[2]), 0.01)
                && S.vecNear(b.maximum, Qt.vector3d(e.max[0], e.max[1], e.max[2]), 0.01)
        }
        function entryFor(url) {
            for (var i = 0; i < testMeshManifest.length; ++i)
                if (testMeshManifest[i].url === url)
                    return testMeshManifest[i]
            return null
        }

        function test_every_manifest_mesh_loads() {
            verify(testMeshManifest.length > 0)
            var models = testMeshManifest.map(function (e) {
                return createTemporaryObject(meshModel, scene, { source: e.url })
            })
            for (var i = 0; i < models.length; ++i) {
                var e = testMeshManifest[i], m = models[i]
                tryVerify(function () { return boundsMatch(m.bounds, e) }, 5000,
                          e.path + ": " + S.vecText(m.bounds.minimum) + " " + S.vecText(m.bounds.maximum))
            }
        }

        function test_models_name_existing_meshes_data() {
            return [
                { tag: "Motor3040", comp: c3040, parts: 5 }, { tag: "Motor4052", comp: c4052, parts: 7 },
                { tag: "Motor5060", comp: c5060, parts: 7 }, { tag: "Motor6070", comp: c6070, parts: 6 },
                { tag: "Motor7080", comp: c7080, parts: 8 }, { tag: "Motor7090", comp: c7090, parts: 5 },
                { tag: "Motor100120", comp: c100120, parts: 9 }, { tag: "HandLeft", comp: cLeft, parts: 17 },
                { tag: "HandRight", comp: cRight, parts: 17 }, { tag: "Node61704_2Z_TELVUN", comp: cBearing, parts: 1 }
            ]
        }
        function test_models_name_existing_meshes(d) {
            var model = createTemporaryObject(d.comp, scene)
            var parts = S.meshParts(model)
            compare(parts.length, d.parts)
            parts.forEach(function (p) {
                // Sources stay relative to the file that names them: the models' folder, or the
                // 60-70 mesh part components' own folder.
                var src = String(p.source)
                var base = src.startsWith("meshes/") ? "qrc:/qml/UserDef/model3D/"
                                                     : "qrc:/qml/UserDef/model3D/meshes/Motor60_70/"
                var e = entryFor(base + src)
                verify(e, "no such generated mesh: " + p.source)
                tryVerify(function () { return boundsMatch(p.bounds, e) }, 5000, String(p.source))
            })
        }
    }
}
