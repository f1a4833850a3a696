import QtQuick
import QtTest
import "../windows/WindowTestSupport.js" as Support

// The wave chart window fed at the joint's sample rate draws a frame a sample: nothing it shows
// between two samples (the legends' readings included) asks for a frame of its own.
Item {
    id: mainWindow
    width: 1280
    height: 720

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item
    property var model: ({ connectType: 0, canType: 0, name: "J3", appId: 3 })
    Loader { id: fakeLoader; source: "../windows/FakeFacade.qml" }
    readonly property var fake: fakeLoader.item

    property int fed: 0
    property int toFeed: 0
    Timer {
        id: feeder
        interval: 40 // the joint's sample period
        repeat: true
        onTriggered: {
            var n = ++mainWindow.fed
            mainWindow.fake.sigMotorDataRspToDialog(5, {
                current: Math.round(800 * Math.sin(n * 0.3)), currentKalman: Math.round(780 * Math.sin(n * 0.3)),
                speed: 500 + (n % 7), position: 1000 * (n % 40), torque: n % 5, motorTemp: 30 + n % 3, driveTemp: 31,
                busVoltage: 48, runModePara: [2, 500 + n % 11, 0] })
            if (mainWindow.fed >= mainWindow.toFeed)
                stop()
        }
    }

    TestCase {
        id: testCase
        name: "ChartFrames"
        when: windowShown && config.status === Loader.Ready && fakeLoader.status === Loader.Ready

        function test_aFramePerSample_data() {
            return [ { tag: "torque off", torque: false }, { tag: "torque and filtered current", torque: true } ]
        }
        function test_aFramePerSample(data) {
            var win = Support.make(testCase, "qrc:/qml/UserDef/Dialog/WinChartViews.qml",
                                   { dialogCtrlId: 5, dialogCtrlName: "J5" }, mainWindow.fake, mainWindow.model)
            win.opened()
            win.visible = true
            Support.findByName(testCase, win.contentItem, "check_showTorque").checked = data.torque
            Support.findByName(testCase, win.contentItem, "check_i_kalman").checked = data.torque
            waitForRendering(win.contentItem, 2000)
            // Filled first with every value the count sees, so that the ranges and the top row have
            // settled: a value that widens a range lays its chart out again (and the basic render
            // loop draws a second frame after it).
            mainWindow.fed = 0
            mainWindow.toFeed = 45
            feeder.start()
            tryCompare(mainWindow, "fed", 45, 5000)
            wait(300)

            var frames = 0
            var count = function () { ++frames }
            win.frameSwapped.connect(count)
            var firstFed = mainWindow.fed
            mainWindow.toFeed = firstFed + 75 // 3 s
            feeder.start()
            tryCompare(mainWindow, "fed", mainWindow.toFeed, 10000)
            var samples = mainWindow.fed - firstFed
            win.frameSwapped.disconnect(count)
            // One frame a sample at most, and one for the frame of the sample before the count.
            verify(frames <= samples + 1, frames + " frames for " + samples + " samples")
            // The legends still end on the newest sample.
            tryCompare(win.chartView_position, "lineName", "位置 =" + 1000 * (mainWindow.fed % 40) + "  cnt")
            win.destroy()
            wait(0)
        }
    }
}
