import QtQuick
import QtTest
import "WindowTestSupport.js" as Support

// The test standard import dialog against the real quality test and the standard files it
// writes: model codes to model pair, ratio and expected file or the prompt on confirmation, per
// protocol; standards chosen by hand; the typing cost with the whole catalogue.
Item {
    id: mainWindow
    width: 1280
    height: 720

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    readonly property string url: "qrc:/qml/UserDef/Dialog/WinAutoQualityTest.qml"
    FakeFacade { id: fake }

    TestCase {
        id: testCase
        name: "ImportStandard"
        when: windowShown && config.status === Loader.Ready

        property var win: null
        property var dialog: null

        function open(connectType) {
            fake.clear()
            TestController.setAcuType("")
            win = Support.make(testCase, mainWindow.url, { dialogCtrlId: 9, dialogCtrlName: "J9",
                                                           dialogConnectType: connectType === undefined ? 0 : connectType }, fake, null)
            win.opened()
            dialog = win.importDialog
            tryVerify(function () { return dialog.opened }, 2000)
            wait(0)
            return dialog
        }
        function field(name) { return Support.findByName(testCase, dialog.contentItem, name) }
        function configFile(name) { return TestController.getApplicationDirPath() + "/config/" + name }
        function prompts() {
            var found = findChild(dialog.contentItem, "dialogPrompt")
            return found ? found.text : ""
        }
        function setProtocol(index) {
            field("comboBoxProtocolType").currentIndex = index
        }
        function cleanup() {
            if (win)
                win.destroy()
            win = null
            dialog = null
            wait(0)
        }

        // (protocol, model code) -> stored code, ratio, expected file, confirmation prompt.
        function test_modelCodes_data() {
            var example = "KPL-WJ50-60-PRO-2-101-2E-EC"
            return [
                { tag: "example under CAN", protocol: 0, code: example, acu: example, ratio: 101, file: "CAN_50_60_101.xml" },
                { tag: "lower case", protocol: 0, code: "  kpl-wj50-60-pro-2-101-2e-ec ", acu: example, ratio: 101, file: "CAN_50_60_101.xml" },
                { tag: "example under EC", protocol: 1, code: example, acu: example, ratio: 101, file: "EC_50_60_101.xml" },
                { tag: "ratio from the pair's second number", protocol: 0, code: "KPL-WJ40-51-PRO-101", acu: "KPL-WJ40-51-PRO-101", ratio: 51, file: "",
                  prompt: "未匹配到可预览的配置文件，请检查型号输入。" },
                { tag: "valid code, no standard", protocol: 0, code: "KPL-WJ50-60-PRO-2-121", acu: "KPL-WJ50-60-PRO-2-121", ratio: 121, file: "",
                  prompt: "未匹配到可预览的配置文件，请检查型号输入。" },
                { tag: "-101E is no ratio", protocol: 0, code: "KPL-WJ50-60-PRO-2-101E", acu: "", file: "",
                  prompt: "型号中未识别到减速比（51/81/101/121）" },
                { tag: "61 is no ratio", protocol: 0, code: "KPL-WJ50-60-PRO-2-61", acu: "", file: "",
                  prompt: "型号中未识别到减速比（51/81/101/121）" },
                { tag: "no pair", protocol: 0, code: "KPL-50-60-101", acu: "", file: "",
                  prompt: "型号格式无法识别，需包含 WJxx-yy" },
                { tag: "empty", protocol: 0, code: "", acu: "", file: "", prompt: "请先输入型号串" }
            ]
        }
        function test_modelCodes(data) {
            open()
            setProtocol(data.protocol)
            field("fieldModelRaw").text = data.code
            compare(TestController.acuType, data.acu)
            if (data.ratio)
                compare(TestController.reduceRatio, data.ratio)
            compare(field("appFilePathField").value, data.file === "" ? "" : configFile(data.file))
            field("fieldSerialNum").text = " SN-1 "
            mouseClick(Support.findByName(testCase, dialog.contentItem, "btn_confirmImport"))
            if (data.prompt) {
                compare(prompts(), data.prompt)
                verify(dialog.visible, "the dialog stays open")
            } else {
                tryVerify(function () { return !dialog.visible })
                compare(TestController.serialNumber, " SN-1 ", "the serial number as typed")
                var ids = TestController.testItems.map(function (g) { return g.id })
                verify(ids.length > 0)
                compare(ids.indexOf(5) >= 0, data.protocol === 0, "items 5 and 10 only under CAN")
                compare(ids.indexOf(10) >= 0, data.protocol === 0)
                compare(findChild(win.contentItem, "inputType").text, data.acu)
            }
        }

        // The preview follows the typing: a failure clears the path and the standards but
        // keeps the items loaded before.
        function test_previewFollowsTyping() {
            open()
            field("fieldModelRaw").text = "KPL-WJ50-60-PRO-2-101"
            compare(field("preview_startCurrent").text, "100-600")
            verify(field("preview_ratedSpeed").text !== "0")
            var loaded = TestController.testItems.length
            field("fieldModelRaw").text = "KPL-WJ50-60-PRO"
            compare(field("appFilePathField").value, "")
            compare(field("preview_startCurrent").text, "")
            compare(field("preview_ratedSpeed").text, "0")
            compare(TestController.testItems.length, loaded)
            compare(TestController.acuType, "KPL-WJ50-60-PRO-2-101", "a failed parse keeps the code")
        }

        // A joint over EtherCAT opens the dialog on "EC"; switching the protocol re-previews
        // the other protocol's file.
        function test_protocolFollowsTheJoint() {
            open(1)
            compare(field("comboBoxProtocolType").currentIndex, 1)
            field("fieldModelRaw").text = "KPL-WJ60-70-PRO-81"
            compare(field("appFilePathField").value, configFile("EC_60_70_81.xml"))
            setProtocol(0)
            compare(field("appFilePathField").value, configFile("CAN_60_70_81.xml"))
            dialog.close()
            tryVerify(function () { return !dialog.visible })
            dialog.open()
            tryCompare(field("comboBoxProtocolType"), "currentIndex", 1, 2000, "reopening returns to the joint's protocol")
        }

        // By hand: under CAN the chosen file is previewed and shown; under EC the expected one
        // is imported instead; confirmation loads the expected one either way.
        function test_browsePerProtocol() {
            open()
            var own = TestController.getApplicationDirPath() + "/own.xml"
            var standard = WindowHost.readFile(configFile("CAN_50_60_101.xml"))
            verify(standard.length > 0)
            verify(WindowHost.writeFile(own, standard.replace(/<TestItem>\s*<id>11<\/id>[\s\S]*?<\/TestItem>/, "")))
            field("fieldModelRaw").text = "KPL-WJ50-60-PRO-2-101"
            dialog.acceptXml("file://" + own)
            compare(field("appFilePathField").value, own)
            compare(TestController.testItems.map(function (g) { return g.id }).indexOf(11), -1, "the chosen file is loaded")
            setProtocol(1)
            var expected = field("appFilePathField").value
            compare(expected, configFile("EC_50_60_101.xml"))
            dialog.acceptXml("file://" + own)
            compare(field("appFilePathField").value, expected, "under EC the choice is not used")
            verify(TestController.testItems.map(function (g) { return g.id }).indexOf(11) >= 0)
        }

        // Typing never rewrites a standard the operator edited; the time per keystroke with the
        // whole catalogue is printed for the record.
        function test_typingKeepsEditedStandardsAndItsCost() {
            open()
            var path = configFile("CAN_50_60_101.xml")
            var edited = WindowHost.readFile(path).replace("<standard>01010C01</standard>", "<standard>EDITED</standard>")
            verify(edited !== WindowHost.readFile(path))
            verify(WindowHost.writeFile(path, edited))
            var code = "KPL-WJ50-60-PRO-2-101-2E-EC"
            var started = Date.now()
            var rounds = 3
            for (var r = 0; r < rounds; ++r)
                for (var i = 1; i <= code.length; ++i)
                    field("fieldModelRaw").text = code.substring(0, i)
            var perKey = (Date.now() - started) / (rounds * code.length)
            console.log("import dialog: " + perKey.toFixed(2) + " ms per keystroke over " + rounds * code.length
                        + " keystrokes (full catalogue, standard files present)")
            compare(WindowHost.readFile(path), edited)
            verify(perKey < 100, "a keystroke stays well below a tenth of a second: " + perKey)
        }
    }
}
