import QtQuick
import QtTest
import MotorTypeHelper 1.0
import "WindowTestSupport.js" as Support

// A quality test run through the window on a simulated joint, with a shortened standard: the
// standard imported by model code, the prompts answered as an operator would (power-cycling the
// joint when asked), the verdict, and both reports written.
Item {
    id: mainWindow
    width: 1280
    height: 720

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    readonly property string url: "qrc:/qml/UserDef/Dialog/WinAutoQualityTest.qml"
    // Module 5 (model 19, ratio 101) is a KPL-WJ50-70: its standard file is CAN_50_70_101.xml.
    readonly property string modelCode: "KPL-WJ50-70-PRO-101"
    readonly property string standard: '<?xml version="1.0" encoding="UTF-8"?>
<TestConfiguration>
    <Protocol><Type>CAN</Type><Name>CAN_Motor_Test</Name></Protocol>
    <GlobalParameters>
        <Parameter name="ratedSpeed">3000</Parameter>
        <Parameter name="batteryTestStableThreshold">3</Parameter>
        <Parameter name="batteryTestTimeoutMs">3000</Parameter>
    </GlobalParameters>
    <TestItems>
        <TestItem><id>4</id><item>版本检查</item>
            <SubTest><subId>1</subId><description>硬件版本检查</description><standard>01020003</standard></SubTest>
            <SubTest><subId>2</subId><description>软件版本检查</description><standard>00020108</standard></SubTest>
        </TestItem>
        <TestItem><id>5</id><item>硬件配置检查</item>
            <SubTest><subId>1</subId><description>极对数、减速比、采样电阻检查</description></SubTest>
        </TestItem>
        <TestItem><id>10</id><item>电池电压检测</item>
            <SubTest><subId>1</subId><description>断电位置保持检测</description></SubTest>
        </TestItem>
        <TestItem><id>11</id><item>参数保存检测</item>
            <SubTest><subId>1</subId><description>参数保存功能检测</description></SubTest>
        </TestItem>
    </TestItems>
</TestConfiguration>
'

    TestCase {
        id: testCase
        name: "QualityTestRun"
        when: windowShown && config.status === Loader.Ready

        property var win: null
        property int jointId: -1
        property var prompts: []

        function initTestCase() {
            jointId = Support.connectJoint(testCase, 5, 0, "QJ5")
            TestController.getConfigPath() // the default standards, which this one replaces
            verify(WindowHost.writeFile(TestController.getApplicationDirPath() + "/config/CAN_50_70_101.xml", mainWindow.standard))
        }
        function cleanup() {
            if (win)
                win.destroy()
            win = null
            wait(0)
        }

        // One run as an operator does it; gives the window when the verdict is in.
        function run(serial) {
            prompts = []
            win = Support.make(testCase, mainWindow.url, { dialogCtrlId: jointId, dialogCtrlName: "QJ5" }, null, null)
            win.opened()
            var dialog = win.importDialog
            tryVerify(function () { return dialog.opened }, 2000)
            findChild(dialog.contentItem, "fieldModelRaw").text = mainWindow.modelCode
            findChild(dialog.contentItem, "fieldSerialNum").text = serial
            mouseClick(findChild(dialog.contentItem, "btn_confirmImport"))
            tryVerify(function () { return !dialog.visible }, 2000)
            compare(TestController.testItems.length, 4)
            var start = findChild(win.contentItem, "btn_startStop")
            compare(start.text, "开始检测")
            mouseClick(start)
            var prompt = findChild(win, "dialogPowerOff")
            var deadline = Date.now() + 60000
            while (!win.completed && Date.now() < deadline) {
                if (prompt.opened) {
                    prompts.push(prompt.text)
                    if (prompt.text.indexOf("下电") >= 0)
                        SimJoints.powerCycle(5)
                    mouseClick(findChild(prompt.contentItem, "btnConfirm"))
                    tryVerify(function () { return !prompt.opened }, 2000)
                }
                wait(20)
            }
            verify(win.completed, "the run ends")
            return win
        }
        function verdicts() {
            var out = []
            for (var g of TestController.testItems)
                for (var t of g.test)
                    out.push(g.id + "." + t.subId + " " + t.result)
            return out
        }

        function test_1_healthyJointPassesAndTheReportsSaySo() {
            verify(SimJoints.writeParam(5, MotorTypeHelper.GET_ENCODER_OFFSET, 1234))
            SimJoints.save(5)
            run("SN-OK-1")
            compare(verdicts(), ["4.1 OK", "4.2 OK", "5.1 OK", "10.1 OK", "11.1 OK"])
            compare(prompts, ["即将开始测试，请调整好电机位置和电源连接，确保电机能够正常运转",
                              "请下电10秒后上电，并点击确认继续测试", "请下电10秒后上电，并点击确认继续测试"])
            verify(win.isOK)
            compare(String(findChild(win.contentItem, "backgroundImage").source), "qrc:/imgs/btn_OK.png")
            compare(findChild(win.contentItem, "btn_startStop").text, "重新测试")
            verify(findChild(win.contentItem, "btn_export").enabled)
            var csv = testDataDir + "/SN-OK-1.csv"
            var pdf = testDataDir + "/SN-OK-1.pdf"
            TestController.exportReport(FileOper.toLocalFilePath("file://" + csv))
            TestController.exportReportPDF(pdf)
            var text = WindowHost.readFile(csv)
            verify(text.indexOf("规格型号," + mainWindow.modelCode) >= 0, text)
            verify(text.indexOf("系列号,SN-OK-1") >= 0)
            verify(/判定,合格\s*$/.test(text), text.slice(-40))
            verify(WindowHost.readFile(pdf).indexOf("%PDF") === 0)
            WindowHost.keepCopy(pdf, "quality_report_ok.pdf")
        }

        // An encoder that was never calibrated fails the hardware item.
        function test_2_faultyJointFails() {
            verify(SimJoints.writeParam(5, MotorTypeHelper.GET_ENCODER_OFFSET, 0))
            SimJoints.save(5)
            run("SN-NG-1")
            compare(verdicts()[2], "5.1 NG")
            verify(!win.isOK)
            compare(String(findChild(win.contentItem, "backgroundImage").source), "qrc:/imgs/btn_NG.png")
            var csv = testDataDir + "/SN-NG-1.csv"
            TestController.exportReport(csv)
            verify(/判定,不合格\s*$/.test(WindowHost.readFile(csv)))
            verify(SimJoints.writeParam(5, MotorTypeHelper.GET_ENCODER_OFFSET, 1234))
            SimJoints.save(5)
        }
    }
}
