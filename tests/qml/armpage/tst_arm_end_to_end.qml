import QtQuick
import QtTest

// The arm page end to end: the real RobotArm over TCP to a simulated arm on 127.0.0.4, at the
// run's arm port.
// Connect through the dialog, watch the reported pose, jog with steps that must arrive as chosen,
// go to the origin, teach, save, play, import and delete tracks, and set the speed.
Item {
    id: root
    width: 1280
    height: 720

    Component { id: hostComponent; ArmHost {} }

    SignalSpy { id: trackEnd; signalName: "sigTrackEnd" }

    TestCase {
        id: testCase
        name: "ArmEndToEnd"
        when: windowShown

        readonly property string address: "127.0.0.4"
        property var host: null
        property var page: null

        function initTestCase() {
            verify(ArmBench.listen(address, 100), "the simulated arm listens on " + address + ":" + RobotArm.armPort())
            host = hostComponent.createObject(root)
            page = host.page
            waitForRendering(host) // the positioners lay out before the first frame
            trackEnd.target = RobotArm
            connectThroughTheDialog(2)
        }
        function cleanupTestCase() {
            RobotArm.disconnectArm()
            ArmBench.close()
        }

        function connectThroughTheDialog(row) {
            mouseClick(findChild(page, "btn_connect"))
            var dialog = host.wifi
            verify(dialog.visible)
            findChild(dialog, "ip_txt").text = address
            findChild(dialog, "port_txt").text = String(RobotArm.armPort())
            findChild(dialog, "combobox_kg").currentIndex = row
            mouseClick(findChild(dialog, "btn_ok"))
            tryCompare(page, "connectstate", true, 5000)
        }
        function near(a, b, tol) { return Math.abs(a - b) <= tol }

        function test_1_connectedPageShowsTheArm() {
            var connect = findChild(page, "btn_connect")
            verify(Qt.colorEqual(connect.imgColor, "green"))
            compare(findChild(connect, "root_txt").text, "断开连接")
            tryVerify(function () { return ArmBench.load() === 3 }, 3000)
        }

        function test_2_loadSpeedAndReportedPose() {
            compare(ArmBench.load(), 3)
            compare(ArmBench.loadChannel(), 0)
            compare(ArmBench.speed(), 2500, "the slider's speed went out on link-up")
            compare(page.kgTXT, "三公斤")
            verify(findChild(page, "kgBadge").visible)

            var want = [30, -20, 45, 10, -15, 60]
            ArmBench.setJointsDegrees(want)
            // The arm pushes its joints; the page shows them at its next tick, rounded to 0.01.
            for (var j = 1; j <= 6; ++j) {
                var row = findChild(page, "jbtn_" + j)
                tryVerify(function () { return near(row.boxValue, want[j - 1], 0.06) }, 3000, "joint " + j)
                compare(row.boxValue, page.roundJoint(row.boxValue), "two decimals at most")
            }
            var node = findChild(page, "node_3d")
            compare(node.a11, findChild(page, "jbtn_1").boxValue)
            compare(node.a66, findChild(page, "jbtn_6").boxValue)
            var arm = findChild(node, "robotArm")
            tryVerify(function () { return near(arm.rotation1, node.a11, 0.01) && near(arm.rotation6, node.a66, 0.01) },
                      5000, "the model follows the rows")
            // Quick 3D ignores a new angle fuzzily equal to the old one, so the animation's last
            // step can stay in place a hair short of the target.
            verify(near(findChild(arm, "arm2").eulerRotation.z, arm.rotation2 + 180, 0.01),
                   "arm2 turns with joint 2: " + findChild(arm, "arm2").eulerRotation.z + " vs " + (arm.rotation2 + 180))
            tryVerify(function () { return near(findChild(page, "lab_x").lab_mm, ArmBench.pose()[0], 0.11) }, 3000)
            compare(findChild(page, "lab_x").lab_mm, page.roundPos(findChild(page, "lab_x").lab_mm))
        }

        // The steps the page offers arrive as the same numbers.
        function test_3_jogStepsArriveExactly_data() {
            return [
                { tag: "joint 6.05", joint: true, step: 6.05, button: "btn_add", row: 2, code: 3, count: 605 },
                { tag: "joint 0.3", joint: true, step: 0.3, button: "btn_binus", row: 5, code: 10, count: 30 },
                { tag: "5 mm", joint: false, step: 5, button: "btn_yadd", code: 3, count: 500, ypr: 1000 },
                { tag: "90 mm", joint: false, step: 90, button: "btn_zbinus", code: 6, count: 9000, ypr: 1000 },
                { tag: "attitude 1", joint: false, step: 1, button: "btn_rxadd", code: 11, count: 100, ypr: 1000 },
            ]
        }
        function test_3_jogStepsArriveExactly(data) {
            var before = ArmBench.joints()
            if (data.joint) {
                page.jStep = data.step
                mouseClick(findChild(page, "tab_joint"))
                mouseClick(findChild(findChild(page, "jbtn_" + data.row), data.button))
            } else {
                page.posStep = data.step
                mouseClick(findChild(page, "tab_pos"))
                mouseClick(findChild(page, data.button))
            }
            tryVerify(function () { return ArmBench.lastJog().code === data.code }, 3000)
            var jog = ArmBench.lastJog()
            compare(jog.joint, data.joint)
            compare(jog.count, data.count)
            if (!data.joint)
                compare(jog.yprCount, data.ypr)
            else
                tryVerify(function () {
                    // The step is in radians, as the picker "步进(RAD)" says; the arm stops at ±170°.
                    var sign = data.button === "btn_add" ? 1 : -1
                    var b = before[data.row - 1]
                    var want = Math.max(-170, Math.min(170, b + sign * data.step * 180 / Math.PI)) - b
                    var d = ArmBench.joints()[data.row - 1] - b
                    return near(d, want, 0.01)
                }, 3000, "the arm turned by the step in radians")
        }

        function test_4_originBringsTheArmHome() {
            ArmBench.setJointsDegrees([20, 20, 20, 20, 20, 20])
            tryVerify(function () { return near(findChild(page, "jbtn_1").boxValue, 20, 0.06) }, 3000)
            mouseClick(findChild(page, "btn_orgin"))
            compare(findChild(page, "jbtn_1").boxValue, page.roundJoint(RobotArm.getJointAngle(1)),
                    "the rows hold the last report until the arm reports anew")
            for (var j = 1; j <= 6; ++j) {
                var row = findChild(page, "jbtn_" + j)
                tryVerify(function () { return near(row.boxValue, 0, 0.01) }, 8000, "joint " + j + " home")
            }
        }

        function test_5_teachSavePlayImportDelete() {
            var stored = ArmBench.storedTrackCount() // the simulated arm comes with two
            var g = findChild(page, "gcheck_track1")
            mouseClick(findChild(g, "btn_drag"))
            mouseClick(findChild(page, "tab_joint"))
            page.jStep = 0.5
            var plus = findChild(findChild(page, "jbtn_1"), "btn_add")
            for (var i = 0; i < 5; ++i) {
                mouseClick(plus)
                wait(80)
            }
            mouseClick(findChild(g, "btn_drag"))
            compare(findChild(findChild(g, "btn_drag"), "caption").text, "拖动")
            mouseClick(findChild(g, "btn_3"))
            tryVerify(function () { return ArmBench.storedTrackCount() === stored + 1 }, 3000)

            trackEnd.clear()
            mouseClick(findChild(g, "btn_2"))
            trackEnd.wait(8000) // the replay ran to its end

            // The arm lists its stored tracks by their dates; one more, then import.
            ArmBench.addStoredTrack(2024, 10, 16, 9, 5)
            mouseClick(findChild(page, "tab_importTrack"))
            mouseClick(findChild(page, "btn_import"))
            var list = findChild(page, "listView_local")
            tryCompare(list, "count", stored + 2, 3000)
            var names = []
            for (var k = 0; k < list.count; ++k) {
                names.push(list.model.get(k).txtname)
                compare(list.model.get(k).localid, k)
            }
            verify(names.indexOf("20241016_0905.txt") >= 0, names)
            verify(names.indexOf("20241016_1530.txt") >= 0, names)
            waitForRendering(list)
            // The threaded loop may draw before the view has made its first row.
            tryVerify(function () { return list.itemAtIndex(0) !== null }, 3000, "the first row is made")

            var ask = findChild(page, "pagedel_track")
            mouseClick(findChild(list.itemAtIndex(0), "btn_del"))
            mouseClick(findChild(ask, "btn_ok"))
            tryVerify(function () { return ArmBench.storedTrackCount() === stored + 1 }, 3000)
            compare(list.count, stored + 1)
            compare(list.model.get(0).localid, 0, "the arm closed the gap")
            compare(list.model.get(0).txtname, names[1])

            mouseClick(findChild(page, "btn_delall"))
            mouseClick(findChild(ask, "btn_ok"))
            tryVerify(function () { return ArmBench.storedTrackCount() === 0 }, 3000)
            compare(list.count, 0)
            mouseClick(findChild(page, "btn_import"))
            wait(300)
            compare(list.count, 0, "an arm with no tracks reports none, and no old name comes back")
        }

        // Five tracks, two pairs of them saved in the same minute: every one has its row, and a
        // row's delete and play reach the track it shows.
        function test_5b_tracksOfOneMinuteKeepARowEach() {
            ArmBench.addStoredTrack(2024, 10, 1, 9, 5, 5)
            ArmBench.addStoredTrack(2024, 10, 16, 9, 5, 10)
            ArmBench.addStoredTrack(2024, 10, 16, 9, 5, 15)
            ArmBench.addStoredTrack(2025, 1, 2, 8, 4, 20)
            ArmBench.addStoredTrack(2025, 1, 2, 8, 4, 25)
            mouseClick(findChild(page, "tab_importTrack"))
            mouseClick(findChild(page, "btn_import"))
            var list = findChild(page, "listView_local")
            tryCompare(list, "count", 5, 3000)
            compare(list.model.get(4).txtname, "2025012_0804.txt")
            compare(list.model.get(3).txtname, "2025012_0804.txt")
            // The import dialog's OK for a track the list holds (its row 1) adds no second row.
            findChild(page, "page_import").trackIDSig(1, list.model.get(1).txtname)
            compare(list.count, 5)
            tryVerify(function () { return list.itemAtIndex(4) !== null }, 2000)
            waitForRendering(list)
            // The threaded loop may draw before the view has made its first row.
            tryVerify(function () { return list.itemAtIndex(0) !== null }, 3000, "the first row is made")

            var ask = findChild(page, "pagedel_track")
            mouseClick(findChild(list.itemAtIndex(4), "btn_del"))
            mouseClick(findChild(ask, "btn_ok"))
            tryVerify(function () { return ArmBench.storedTrackCount() === 4 }, 3000)
            var ends = ArmBench.storedTrackEnds()
            for (var i = 0; i < 4; ++i)
                verify(near(ends[i], 5 * (i + 1), 0.01), "the arm lost its fifth track and no other: " + ends)
            compare(list.count, 4)

            // The list in both themes, for the eye: names, captions and buttons apart.
            var save = function (name) { host.grabToImage(function (r) { r.saveToFile(name) }) }
            host.theme.currentTheme = 1
            wait(300)
            save("local_tracks_light.png")
            wait(300)
            host.theme.currentTheme = 0
            wait(300)
            save("local_tracks_dark.png")
            wait(300)
            waitForRendering(list)
            mouseClick(findChild(list.itemAtIndex(3), "btn_2"))
            tryVerify(function () { return near(ArmBench.joints()[0], 20, 0.05) && !ArmBench.isMoving() }, 8000,
                      "the fourth track played, the first of the two of 2025-01-02 08:04")
            mouseClick(findChild(list.itemAtIndex(1), "btn_2"))
            tryVerify(function () { return near(ArmBench.joints()[0], 10, 0.05) && !ArmBench.isMoving() }, 8000,
                      "the second track played, the first of the two of 2024-10-16 09:05")

            mouseClick(findChild(page, "btn_delall"))
            mouseClick(findChild(ask, "btn_ok"))
            tryVerify(function () { return ArmBench.storedTrackCount() === 0 }, 3000)
            compare(list.count, 0)
        }

        function test_6_speedSliderDraggedToTheTop() {
            var slider = findChild(page, "control_slider")
            slider.value = 0
            tryVerify(function () { return ArmBench.speed() === 0 }, 2000)
            var seen = []
            var track = function () { seen.push(slider.value) }
            slider.valueChanged.connect(track)
            var handle = slider.handle
            mousePress(slider, slider.width / 2, slider.height - 2)
            for (var y = slider.height - 2; y >= 0; y -= 7)
                mouseMove(slider, slider.width / 2, y)
            mouseMove(slider, slider.width / 2, -20)
            mouseRelease(slider, slider.width / 2, -20)
            slider.valueChanged.disconnect(track)
            verify(seen.length > 5)
            for (var i = 0; i < seen.length; ++i) {
                compare(seen[i] % 50, 0)
                if (i > 0)
                    verify(seen[i] > seen[i - 1])
            }
            compare(seen[seen.length - 1], 5000)
            tryVerify(function () { return ArmBench.speed() === 5000 }, 2000)
        }

        function test_7_screenshotsInBothThemes() {
            mouseClick(findChild(page, "tab_pos"))
            ArmBench.setJointsDegrees([25, -30, 50, 15, -40, 30])
            var node = findChild(page, "node_3d")
            var arm = findChild(node, "robotArm")
            tryVerify(function () { return near(arm.rotation3, 50, 0.2) }, 8000)
            wait(300)
            host.theme.currentTheme = 0
            wait(200)
            host.grabToImage(function (r) { r.saveToFile("arm_page_dark.png") })
            wait(300)
            host.theme.currentTheme = 1
            wait(300)
            host.grabToImage(function (r) { r.saveToFile("arm_page_light.png") })
            wait(300)
            host.theme.currentTheme = 0
            mouseClick(findChild(page, "tab_joint"))
            wait(200)
            host.grabToImage(function (r) { r.saveToFile("arm_page_joint_dark.png") })
            wait(300)
        }

        function test_8_disconnectTurnsTheButtonRed() {
            mouseClick(findChild(page, "btn_connect"))
            tryCompare(page, "connectstate", false, 3000)
            verify(Qt.colorEqual(findChild(page, "btn_connect").imgColor, "red"))
            compare(page.connectTip, "未连接")
        }
    }
}
