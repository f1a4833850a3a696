import QtQuick
import QtQuick.Window
import QtTest
import "qrc:/qml/components"
import "qrc:/qml/js/PromptDialog.js" as PromptDialog
import "qrc:/qml/js/GlobalFunction.js" as GF

// The window factory: one window per ctrlId and kind, raised on reopen, recreated after close,
// the variants that replace hidden windows or always make new ones, and destruction by joint.
TestCase {
    id: testCase
    name: "WindowFactory"
    when: windowShown

    GlobalConfig { id: gConfig }
    Item { id: mainWindow; width: 1280; height: 720 }
    QtObject { id: factoryCaller; property string tag: "joint menu" }

    readonly property string fake: Qt.resolvedUrl("FakeToolWindow.qml")
    readonly property string fakeCanOpen: Qt.resolvedUrl("FakeToolWindowCanOpen.qml")

    function initTestCase() {
        var names = ["chartView", "motorParameter", "ptMode", "motorECATParameter", "piecewisePID",
                     "workMode", "responseTime", "versionCompare", "electricalAngle",
                     "dev3EncoderCalib", "autoQualityTest"]
        for (var i = 0; i < names.length; ++i)
            PromptDialog.windowUrls[names[i]] = fake
        PromptDialog.windowUrls.ptModeCanOpen = fakeCanOpen
    }

    function cleanup() {
        for (var id = 0; id < 8; ++id)
            PromptDialog.destroyWindowsByCtrlId(id)
        wait(0)
    }

    function test_oneWindowPerCtrlIdRaisedOnReopen() {
        var first = PromptDialog.openMotorWorkMode(testCase, 1, 0, "J1")
        verify(first)
        verify(first.visible)
        compare(first.dialogCtrlId, 1)
        compare(first.dialogCanType, 0)
        compare(first.dialogCtrlName, "J1")
        compare(first.ctrlIdAtCompletion, 1, "properties are set before completion")
        compare(first.callerTag, "joint menu", "names resolve through the caller's context")
        compare(PromptDialog.openMotorWorkMode(testCase, 1, 0, "J1"), first)
        var other = PromptDialog.openMotorWorkMode(testCase, 2, 0, "J2")
        verify(other !== first)
        // another kind for the same joint is another window
        var time = PromptDialog.openMotorGetTime(testCase, 1, 0, "J1")
        verify(time !== first)
        compare(PromptDialog.workModeWindows[1], first)
    }

    function test_closedWindowIsDestroyedAndReopenedAnew() {
        PromptDialog.openChartView(testCase, 3, "J3")
        var first = PromptDialog.chartViewWindows[3]
        verify(first)
        first.closeSafely()
        compare(PromptDialog.chartViewWindows[3], undefined)
        PromptDialog.openChartView(testCase, 3, "J3")
        var second = PromptDialog.chartViewWindows[3]
        verify(second && second !== first)
        verify(second.visible)
    }

    function test_parameterWindowsShareOneTable() {
        var can = PromptDialog.openMotorParameter(testCase, 4, 0, "J4")
        compare(PromptDialog.openMotorECATParameter(testCase, 4, 0, "J4"), can)
    }

    function test_forcePositionWindowByCanType_data() {
        return [
            { tag: "CANopen", canType: 2, kind: "canopen" },
            { tag: "CAN 0", canType: 0, kind: "can" },
            { tag: "CAN 4", canType: 4, kind: "can" },
            { tag: "CAN 5", canType: 5, kind: "can" }
        ]
    }
    function test_forcePositionWindowByCanType(data) {
        var win = PromptDialog.openPtTestMode(testCase, 5, data.canType, "J5")
        compare(win.kind, data.kind)
    }

    function test_hiddenWindowIsReplacedAndDestroyed() {
        var first = PromptDialog.openVersionCompare(testCase, 6, 0, "J6")
        compare(PromptDialog.openVersionCompare(testCase, 6, 0, "J6"), first)
        first.close()          // hides itself without closed()
        verify(!first.visible)
        var second = PromptDialog.openVersionCompare(testCase, 6, 0, "J6")
        verify(second !== first)
        compare(PromptDialog.versionCompareWindows[6], second)
        var firstGone = false
        first.Component.destruction.connect(function () { firstGone = true })
        tryVerify(function () { return firstGone }, 1000, "the hidden one is destroyed, not left untracked")
    }

    // Every request makes a new window, and every one of a joint goes when the joint leaves.
    function test_qualityTestMakesANewWindowEveryTime() {
        var older = PromptDialog.openMotorAutoQualityTest(testCase, 7, 0, "J7")
        var newer = PromptDialog.openMotorAutoQualityTest(testCase, 7, 0, "J7", 3)
        verify(older !== newer)
        compare(older.dialogConnectType, 0)
        compare(newer.dialogConnectType, 3)
        compare(PromptDialog.autoQualityTestWindows[7], [older, newer])
        var closing = PromptDialog.openMotorAutoQualityTest(testCase, 7, 0, "J7")
        closing.closeSafely()
        compare(PromptDialog.autoQualityTestWindows[7], [older, newer], "a closed window leaves the list")
        var gone = 0
        older.Component.destruction.connect(function () { ++gone })
        newer.Component.destruction.connect(function () { ++gone })
        PromptDialog.destroyWindowsByCtrlId(7)
        tryVerify(function () { return gone === 2 }, 1000, "both windows of the joint are destroyed")
        compare(PromptDialog.autoQualityTestWindows[7], undefined)
    }

    function test_destroyByCtrlIdTouchesOnlyThatJoint() {
        var mine = PromptDialog.openMotorWorkMode(testCase, 1, 0, "J1")
        var param = PromptDialog.openMotorParameter(testCase, 1, 0, "J1")
        var calib = PromptDialog.openMotorDev3EncoderCalib(testCase, 1, 0, "J1")
        compare(calib.dialogMotorId, 0)
        var others = PromptDialog.openMotorWorkMode(testCase, 2, 0, "J2")
        var closedSeen = false
        mine.closed.connect(function () { closedSeen = true })
        PromptDialog.destroyWindowsByCtrlId(1)
        compare(PromptDialog.workModeWindows[1], undefined)
        compare(PromptDialog.motorParameterWindows[1], undefined)
        compare(PromptDialog.dev3EncoderCalibWindows[1], undefined)
        compare(PromptDialog.workModeWindows[2], others)
        verify(!closedSeen, "destroyed without closing")
        PromptDialog.destroyWindowsByCtrlId(99)   // nothing there: nothing happens
    }

    function test_missingComponentGivesNoWindow() {
        var saved = PromptDialog.windowUrls.workMode
        PromptDialog.windowUrls.workMode = Qt.resolvedUrl("NoSuchWindow.qml")
        compare(PromptDialog.openMotorWorkMode(testCase, 1, 0, "J1"), undefined)
        compare(PromptDialog.workModeWindows[1], undefined)
        PromptDialog.windowUrls.dev3EncoderCalib = Qt.resolvedUrl("NoSuchWindow.qml")
        compare(PromptDialog.openMotorDev3EncoderCalib(testCase, 1, 0, "J1", 5), null)
        PromptDialog.windowUrls.workMode = saved
        PromptDialog.windowUrls.dev3EncoderCalib = fake
    }

    function test_globalFunctions_data() {
        return [
            { tag: "legal name", got: GF.getLegalName("Joint_1-左臂 #2"), want: "Joint_12" },
            { tag: "chinese only", got: GF.getLegalName("左臂"), want: "" },
            { tag: "disabled png", got: GF.getImageD("qrc:/imgs/DiyImgs/menu/wave.png", false), want: "qrc:/imgs/DiyImgs/menu/waveD.png" },
            { tag: "enabled", got: GF.getImageD("qrc:/imgs/DiyImgs/menu/wave.png", true), want: "qrc:/imgs/DiyImgs/menu/wave.png" },
            { tag: "upper case", got: GF.getImageD("qrc:/a/wave.PNG", false), want: "qrc:/a/wave.PNG" },
            { tag: "not png", got: GF.getImageD("qrc:/a/wave.svg", false), want: "qrc:/a/wave.svg" },
            { tag: "bare name", got: GF.getImageD("wave.png", false), want: "wave.png" },
            { tag: "empty file name", got: GF.getImageD("qrc:/a/.png", false), want: "qrc:/a/.png" }
        ]
    }
    function test_globalFunctions(data) {
        compare(data.got, data.want)
    }
}
