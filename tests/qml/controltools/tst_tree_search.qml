import QtQuick
import QtTest
import TreeModel 1.0

// The search configuration window no screen opens: a search by the tree's settings over the
// bench (ControlCAN adapter 0: ids 3 and 4 on channel 0, id 3 on channel 1; two drives each on
// the USB EtherCAT master box and the PCIe card), matching, a refused channel, one finish.
ControlToolsHost {
    id: host

    SignalSpy { id: matchSpy; signalName: "matchFinished" }

    TestCase {
        name: "TreeSearch"
        when: windowShown

        property var win: host.page.treeSearch
        property var list: host.page.listModel_3dmodel
        property var model: findChild(win.contentItem, "tree").treeModel

        function child(parentIndex, label) {
            if (parentIndex === null)
                parentIndex = model.index(-1, -1)
            for (var i = 0; i < model.rowCount(parentIndex); ++i) {
                var index = model.index(i, 0, parentIndex)
                if (model.data(index, TreeModel.DisplayRole) === label)
                    return index
            }
            return null
        }
        // The joints' CAN rows: a short id range keeps each channel's scan short.
        function setCanRange(endId) {
            var can = child(child(null, "电机"), "CAN协议")
            model.setData(child(can, "结束ID"), String(endId), TreeModel.NodeValueRole)
            model.setData(child(can, "超时时间"), "100", TreeModel.NodeValueRole)
        }
        function names() {
            var out = []
            for (var i = 0; i < list.count; ++i)
                out.push(list.get(i).name)
            return out
        }

        function init() {
            matchSpy.target = win
            matchSpy.clear()
            SearchBench.setMasters(2, 2)
            SearchBench.setControlCanOpenFails(false)
            setCanRange(6)
        }
        function cleanup() {
            win.finishClose()
            host.page.originPoint.itemClear()
            while (host.remoteTargets.count > 1)
                host.remoteTargets.remove(1)
        }

        function test_searchByTheTreePlacesEachDeviceOnce() {
            win.opened()
            win.startSearch("conditional")
            tryVerify(function () { return win.dState === 2 }, 30000)
            compare(names().slice().sort(), ["Joint0", "Joint0_2", "Joint1", "Joint1_2", "Joint_dev0_cha0_id3",
                                            "Joint_dev0_cha0_id4", "Joint_dev0_cha1_id3"])
            var row = list.get(names().indexOf("Joint_dev0_cha1_id3"))
            compare([row.deviceIndex, row.canIndex, row.appId, row.baudRate], [0, 1, 3, 1000])
            compare(win.motorCnt, 7)
            compare(win.searchStage, 2)
        }

        function test_matchingFinishesOnceAndALateCountStartsNothing() {
            win.startSearch("conditional", true)
            tryVerify(function () { return matchSpy.count > 0 }, 30000)
            var map = win.searchedDevicesMap
            compare(Object.keys(map).sort(), ["3", "4"])
            compare([map[3].deviceIndex, map[3].canIndex], [0, 1], "the later find of id 3 wins")
            compare([map[4].deviceIndex, map[4].canIndex], [0, 0])
            win.finishSearch()
            CompositeSys.emitTargetSearchNum(1, 0, 0, 0)
            wait(400)
            compare(matchSpy.count, 1)
            compare(win.searchStage, 2)
        }

        function test_aRefusedChannelIsSkipped() {
            SearchBench.setControlCanOpenFails(true)
            win.startSearch("conditional", true)
            tryVerify(function () { return matchSpy.count > 0 }, 15000)
            compare(Object.keys(win.searchedDevicesMap), [], "no channel could be searched")
            wait(300)
            compare(matchSpy.count, 1)
        }

        function test_remoteRowsOfferTheTargetsWithAnAddress() {
            host.remoteTargets.append({ key: "R1", value: "R1", ip: "127.0.0.5", localip: "127.0.0.2",
                                        targetPort: 2222, localPort: 9999 })
            host.remoteTargets.append({ key: "R2", value: "R2", ip: "", localip: "", targetPort: 0, localPort: 0 })
            win.refreshRemoteOptions()
            var remote = child(child(child(null, "电机"), "CAN协议"), "远端连接")
            var options = model.data(remote, TreeModel.NodeOptionsRole)
            compare(options.map(function (o) { return o.key }), ["本地", "R1"])
        }
    }
}
