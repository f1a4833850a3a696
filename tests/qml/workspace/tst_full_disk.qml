import QtQuick
import QtTest
import "WorkspaceSupport.js" as W

// "另存为" onto a filesystem that really fills: the old workspace file stays byte for byte and
// the page says the save failed. Skipped where no small filesystem may be mounted.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: hostComponent; WorkspaceHost {} }

    TestCase {
        name: "WorkspaceFullDisk"
        when: windowShown

        function cleanup() { FullDisk.unmount() }

        function test_save_as_keeps_the_old_file_data() {
            return [{ tag: "full", leave: 0 }, { tag: "8 KB left", leave: 8192 }]
        }
        function test_save_as_keeps_the_old_file(data) {
            var folder = FullDisk.mount(256)
            if (folder === "")
                skip(FullDisk.skipReason())
            var host = createTemporaryObject(hostComponent, root)
            var page = host.page
            var saveLoad = findChild(page, "item_SaveLoad")
            // A workspace whose text is larger than the room left.
            for (var i = 0; i < 60; ++i)
                W.place(page, saveLoad, { type: "Link", subtype: "LinkModel", name: "L" + i }, "originnode",
                        [i * 0.01, 0, 0, 0, 0, 0])
            var file = folder + "/model.json"
            verify(WorkspaceProbe.writeFile(file, '[{"type":"Link","name":"old"}]'))
            var old = WorkspaceProbe.readBytes(file)
            verify(FullDisk.fill(data.leave))

            verify(!saveLoad.itemSave(file))
            compare(WorkspaceProbe.readBytes(file), old, "the old file byte for byte")
            compare(FullDisk.entries(), ["model.json"], "no temporary file left")
            var toast = findChild(page, "dialog_warning")
            verify(toast.visible, "the user is told")
            verify(toast.warn)
            verify(String(toast.handTxt).indexOf("保存失败") === 0, toast.handTxt)
        }
    }
}
