import QtQuick
import QtTest
import "qrc:/qml/components"
import "qrc:/qml/UserDef"
import "qrc:/qml/UserDef/Dialog"

// The palette tile, the preset picker, the real-valued spin box and the debug panel.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: hostComponent; WorkspaceHost {} }
    Component { id: tileComponent; DiyBasic {} }
    Component { id: spinComponent; DoubleSpinBox { width: 130; height: 30 } }
    Component { id: debugComponent; AssembleController {} }
    SignalSpy { id: clickSpy; signalName: "clicked" }
    SignalSpy { id: userSpy; signalName: "userChgValue" }

    TestCase {
        name: "WorkspaceSmallParts"
        when: windowShown

        function test_tile_clicks_only_when_available() {
            var host = createTemporaryObject(hostComponent, root)
            var tile = createTemporaryObject(tileComponent, host, { textdown: "x" })
            clickSpy.target = tile
            clickSpy.clear()
            mouseClick(tile)
            compare(clickSpy.count, 0)
            tile.isMouseAvailable = true
            mouseClick(tile)
            compare(clickSpy.count, 1)
            compare([tile.width, tile.height, tile.radius], [88, 88, 15])
            compare(tile.objType, "not_specified_objType")
        }

        function test_preset_picker_data() {
            return [
                { tag: "load without a click", tile: -1, loads: true },
                { tag: "first tile", tile: 0, loads: true },
                { tag: "second tile", tile: 1, loads: false },
                { tag: "third tile", tile: 2, loads: false }
            ]
        }
        function test_preset_picker(d) {
            var host = createTemporaryObject(hostComponent, root)
            var page = host.page
            var saveLoad = findChild(page, "item_SaveLoad")
            var comp = Qt.createComponent("qrc:/qml/UserDef/Dialog/DialogPreset.qml")
            var dialog = comp.createObject(page, { slHandle: saveLoad })
            dialog.open()
            tryVerify(function () { return dialog.opened })
            if (d.tile >= 0) {
                var t = findChild(dialog.contentItem.parent, "presetTile" + d.tile) || findChild(dialog, "presetTile" + d.tile)
                mouseClick(t)
                verify(t.isHighlight)
                compare(dialog.selectIndex, d.tile)
            }
            var load = findChild(dialog.contentItem.parent, "presetLoadButton") || findChild(dialog, "presetLoadButton")
            mouseClick(load)
            tryVerify(function () { return !dialog.visible })
            if (d.loads) {
                var names = []
                for (var i = 0; i < page.listModel_3dmodel.count; ++i)
                    names.push(page.listModel_3dmodel.get(i).name)
                compare(names, ["Joint0", "Hand0", "Link0"])
                var op = page.originPoint
                compare(op.get3dModelObj(2).parent, op.get3dModelObj(0).interFace)
                compare(op.get3dModelObj(1).parent, op.get3dModelObj(2).interFace)
            } else {
                compare(page.listModel_3dmodel.count, 0)
            }
            dialog.destroy()
        }

        function test_double_spin_box_steps_in_its_decimals() {
            var spin = createTemporaryObject(spinComponent, root, { stepSize: 0.05, value: 1 })
            compare(spin.decimals, 2)
            userSpy.target = spin
            userSpy.clear()
            mouseClick(findChild(spin, "plusArea"))
            compare(spin.value, 1.05)
            compare(userSpy.count, 1)
            compare(userSpy.signalArguments[0][0], 1.05)
        }

        function test_debug_panel_keeps_angle_pairs_together() {
            var panel = createTemporaryObject(debugComponent, root)
            compare([panel.width, panel.height, panel.y], [300, 400, 200])
            findChild(panel, "slider2").value = 120
            compare(panel.spValue2, 120)
            findChild(panel, "spBox33").value = 45
            compare(findChild(panel, "slider33").value, 45)
            compare(panel.spValue33, 45)
            findChild(panel, "spBox55").value = -250
            compare(panel.spValue55, -250)
            compare(findChild(panel, "spBox5").to, 1000)
            compare(findChild(panel, "spBox1").to, 360)
            verify(panel.hide)
            mouseClick(findChild(panel, "visibleButton"))
            verify(!panel.hide)
        }
    }
}
