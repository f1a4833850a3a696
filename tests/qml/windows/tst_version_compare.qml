import QtQuick
import QtTest
import MotorTypeHelper 1.0
import "WindowTestSupport.js" as Support

// The version comparison window: references, colours and result texts over the workspace's
// connected joints, the second query filling what the first lacked, and a run over simulated
// joints through the real facade.
Item {
    id: mainWindow
    width: 1280
    height: 720

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    readonly property string url: "qrc:/qml/UserDef/Pannel/PannelVersionCompare.qml"
    FakeFacade { id: fake }

    // The workspace: objects in order and the menu of each, as the window reads them.
    ListModel { id: workspace }
    QtObject {
        id: menus
        property var entries: []
        function itemAt(i) { return i < entries.length ? { item: entries[i] } : null }
    }

    TestCase {
        id: testCase
        name: "VersionCompare"
        when: windowShown && config.status === Loader.Ready

        property var win: null
        property var replies: ({})

        // joints: [{name, appId, ctrlId, connected, reply}]; a reply of null stays silent.
        function open(joints) {
            workspace.clear()
            var entries = []
            var r = {}
            for (var j of joints) {
                workspace.append({ type: j.type === undefined ? "Joint" : j.type, name: j.name, appId: j.appId })
                entries.push({ ctrlId: j.ctrlId, isConnected: j.connected !== false })
                r[j.ctrlId] = j.reply
            }
            menus.entries = entries
            replies = r
            fake.clear()
            fake.results = {
                getVersionParameter: function (ctrlId) {
                    if (testCase.replies[ctrlId])
                        fake.sigGetVersionToDialog(ctrlId, testCase.replies[ctrlId])
                    return 0
                }
            }
            win = make(mainWindow.url, fake)
            verify(win !== null)
            win.opened()
            return win
        }
        function make(url, facade) {
            return WindowHost.create(url, testCase, { CompositeSys: facade, listModel_3dmodel: workspace, repeater_menu: menus }, { dialogCtrlId: 1 })
        }
        function reply(hw, sw, kp, kd, ratio) {
            return { GET_HARDWARE_VERSION: hw, GET_SOFTWARE_VERSION: sw, GET_FORCE_KP_MAX: kp, GET_FORCE_KD_MAX: kd, GET_REDUC_RATIO: ratio }
        }
        function rows() {
            var model = findChild(win, "versionTableModel")
            var out = []
            for (var i = 0; i < model.count; ++i)
                out.push(model.get(i))
            return out
        }
        function result(name) {
            var box = Support.findByName(testCase, win.contentItem, name)
            return findChild(box, "resultText")
        }
        function checkAll() {
            win.compareHardware = true
            win.compareKpMax = true
            win.compareKdMax = true
            win.compareReducRatio = true
        }
        function cleanup() {
            if (win)
                win.destroy()
            win = null
            wait(0)
        }

        // Joints (A, A, B), ratios 101/51/51 and one silent joint -> references, colours, texts.
        function test_majority_data() {
            var A = "01010c01", B = "01010c02"
            return [
                { tag: "all agree", joints: [
                        { name: "J1", appId: 1, ctrlId: 11, reply: reply(A, A, "50000000", "500000", "101") },
                        { name: "J2", appId: 2, ctrlId: 12, reply: reply(A, A, "50000000", "500000", "101") }],
                  sw: A, ratio: "101", version: "✅ 所有电机版本一致", ratioText: "✅ 减速比一致", red: [] },
                { tag: "A A B", joints: [
                        { name: "J1", appId: 1, ctrlId: 11, reply: reply(A, A, "50000000", "500000", "101") },
                        { name: "J2", appId: 2, ctrlId: 12, reply: reply(A, A, "50000000", "500000", "101") },
                        { name: "J3", appId: 3, ctrlId: 13, reply: reply(A, B, "50000000", "500000", "101") }],
                  sw: A, ratio: "101", version: "❌ 发现版本不一致：\n软件版本不一致：J3(3)", ratioText: "✅ 减速比一致",
                  red: [["J3", "swColor"]] },
                { tag: "two versions: first met wins", joints: [
                        { name: "J1", appId: 1, ctrlId: 11, reply: reply(B, B, "0", "0", "101") },
                        { name: "J2", appId: 2, ctrlId: 12, reply: reply(A, A, "0", "0", "51") }],
                  sw: B, ratio: "51", version: "❌ 发现版本不一致：\n硬件版本不一致：J2(2)\n软件版本不一致：J2(2)",
                  ratioText: "❌ 减速比不一致：J1(1)",
                  red: [["J1", "reducRatioColor"], ["J2", "hwColor"], ["J2", "swColor"]] },
                { tag: "ratios 101 51 101 51", joints: [
                        { name: "J1", appId: 1, ctrlId: 11, reply: reply(A, A, "0", "0", "101") },
                        { name: "J2", appId: 2, ctrlId: 12, reply: reply(A, A, "0", "0", "51") },
                        { name: "J3", appId: 3, ctrlId: 13, reply: reply(A, A, "0", "0", "101") },
                        { name: "J4", appId: 4, ctrlId: 14, reply: reply(A, A, "0", "0", "51") }],
                  sw: A, ratio: "51", version: "✅ 所有电机版本一致", ratioText: "❌ 减速比不一致：J1(1), J3(3)",
                  red: [["J1", "reducRatioColor"], ["J3", "reducRatioColor"]] },
                { tag: "all 无 hardware", joints: [
                        { name: "J1", appId: 1, ctrlId: 11, reply: reply("无", A, "0", "0", "101") },
                        { name: "J2", appId: 2, ctrlId: 12, reply: reply("无", A, "0", "0", "101") }],
                  sw: A, ratio: "101", version: "❌ 发现版本不一致：\n硬件版本不一致：J1(1), J2(2)\n",
                  ratioText: "✅ 减速比一致", red: [["J1", "hwColor"], ["J2", "hwColor"]] }
            ]
        }
        function test_majority(data) {
            open(data.joints)
            checkAll()
            compare(win.majoritySoftware, data.sw)
            compare(win.majorityReducRatio, data.ratio)
            compare(result("result_version").text, data.version)
            compare(result("result_ratio").text, data.ratioText)
            compare(result("result_version").color, data.version.indexOf("✅") >= 0 ? gConfig.passTextColor : gConfig.failTextColor)
            var red = []
            for (var row of rows())
                for (var key of ["hwColor", "swColor", "kpMaxColor", "kdMaxColor", "reducRatioColor"])
                    if (row[key] === "red")
                        red.push([row.name, key])
            compare(red, data.red)
        }

        // A silent joint keeps empty values, so the table stays as the answers before its record
        // left it until a switch forces an analysis; then it is listed and red. Kp and Kd show as
        // three-decimal numbers.
        function test_silentJointAndFormats() {
            open([{ name: "J1", appId: 1, ctrlId: 11, reply: reply("a", "b", "50000000", "500000", "101") },
                  { name: "J2", appId: 2, ctrlId: 12, reply: null }])
            compare(rows().length, 1, "analysed when J1 answered, before J2 had a record")
            win.compareKpMax = true
            compare(rows().length, 2)
            compare(rows()[0].kpMax, "500.000")
            compare(rows()[0].kdMax, "5.000")
            compare(rows()[1].kpMax, "")
            compare(rows()[1].kpMaxColor, "red")
            compare(result("result_kpmax").text, "❌ Kp最大值不一致：J2(2)")
            compare(result("result_version").text, "❌ 软件版本不一致：J2(2)")
        }

        // The first report carries what the cache held; the second, a second later, fills what
        // was "无" and leaves answered values alone.
        function test_secondQueryFillsOnlyGaps() {
            open([{ name: "J1", appId: 1, ctrlId: 11, reply: reply("无", "无", "无", "无", "无") },
                  { name: "J2", appId: 2, ctrlId: 12, reply: reply("h", "s", "100000", "100000", "51") }])
            win.compareHardware = true
            compare(result("result_version").text, "❌ 发现版本不一致：\n硬件版本不一致：J1(1)\n软件版本不一致：J1(1)")
            replies = { 11: reply("h", "s", "100000", "100000", "51"), 12: reply("x", "y", "0", "0", "101") }
            tryVerify(function () { return fake.named("getVersionParameter").length === 4 }, 2000)
            compare(result("result_version").text, "✅ 所有电机版本一致")
            compare(rows()[1].hardwareVersion, "h", "an answered value is not replaced")
            compare(fake.named("getParameter").length, 2, "the second query only reads the cache")
            compare(fake.named("getParameter")[0], ["getParameter", 11, [MotorTypeHelper.GET_HARDWARE_VERSION,
                    MotorTypeHelper.GET_SOFTWARE_VERSION, MotorTypeHelper.GET_FORCE_KP_MAX,
                    MotorTypeHelper.GET_FORCE_KD_MAX, MotorTypeHelper.GET_REDUC_RATIO]])
        }

        // Only connected joints count; none gives the warning and leaves the table as it was;
        // replies of joints without a record are ignored.
        function test_onlyConnectedJoints() {
            open([{ name: "J1", appId: 1, ctrlId: 11, connected: false, reply: reply("a", "b", "0", "0", "1") },
                  { name: "H1", appId: 9, ctrlId: 19, type: "Hand", reply: reply("a", "b", "0", "0", "1") }])
            compare(fake.named("getVersionParameter").length, 0)
            compare(rows().length, 0)
            fake.sigGetVersionToDialog(19, reply("a", "b", "0", "0", "1"))
            compare(rows().length, 0)
        }

        // Two simulated joints and an EtherCAT drive (which reports only its versions) through
        // the real facade: every joint gets a row, and the comparison completes.
        function test_simulatedJointsComplete() {
            var a = Support.connectJoint(testCase, 3, 0, "VJ3")
            var b = Support.connectJoint(testCase, 5, 0, "VJ5")
            var e = CompositeSys.createMotor()
            CompositeSys.setName(e, "VE0")
            CompositeSys.appendCtrlId(e)
            compare(CompositeSys.connectMotor(e, 0, 1, 1000000, 0), 0, "connect the EtherCAT drive")
            workspace.clear()
            workspace.append({ type: "Joint", name: "VJ3", appId: 3 })
            workspace.append({ type: "Joint", name: "VJ5", appId: 5 })
            workspace.append({ type: "Joint", name: "VE0", appId: 0 })
            menus.entries = [{ ctrlId: a, isConnected: true }, { ctrlId: b, isConnected: true }, { ctrlId: e, isConnected: true }]
            win = WindowHost.create(mainWindow.url, testCase, { listModel_3dmodel: workspace, repeater_menu: menus }, {})
            win.opened()
            checkAll()
            tryVerify(function () { return rows().length === 3 }, 3000, "the analysis ran over all three")
            tryVerify(function () { return rows()[0].reducRatio !== "无" && rows()[1].reducRatio !== "无" }, 3000)
            compare(rows()[0].reducRatio, String(CompositeSys.getLocalPara(a, MotorTypeHelper.GET_REDUC_RATIO)))
            compare(rows()[0].hardwareVersion, "01020003")
            compare(rows()[2].reducRatio, "无", "the drive reports no ratio")
            compare(rows()[2].reducRatioColor, "red")
            verify(win.compareReducRatioResult.indexOf("VE0(0)") >= 0, win.compareReducRatioResult)
            CompositeSys.remove(e)
        }
    }
}
