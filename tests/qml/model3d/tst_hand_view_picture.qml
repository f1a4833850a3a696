import QtQuick
import QtQuick3D
import QtTest
import "qrc:/qml/UserDef"

// The hand page's 3D hand as it is drawn (Mesa's software GL under Xvfb): from the open hand,
// each finger bent to 90 changes the picture where that finger stands, and a fist stands lower
// than the open hand. The pictures are saved beside the test (hand_view_open.png, ..._fist.png).
Item {
    id: mainWindow
    width: 800
    height: 600

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    Item {
        id: view3dImageQuality
        function getAntialiasingQuality() { return SceneEnvironment.High }
        function getAntialiasingMode() { return SceneEnvironment.NoAA }
    }

    Rectangle {
        id: stage
        width: 600
        height: 500
        color: "black"
        HandView { id: hand }
    }

    TestCase {
        name: "HandViewPicture"
        when: windowShown && config.status === Loader.Ready

        readonly property var fingers: ["littlePos", "ringPos", "midPos", "indexPos", "thumbdownPos", "thumbupPos"]
        readonly property var durations: ["littlePosAnimatDuration", "ringPosAnimatDuration", "midPosAnimatDuration",
            "indexPosAnimatDuration", "thumbDownPosAnimatDuration", "thumbUpPosAnimatDuration"]

        function pose(values) {
            for (var i = 0; i < fingers.length; ++i) {
                hand.handModel[durations[i]] = 0
                hand[fingers[i]] = values[i]
            }
            wait(100)
            waitForRendering(stage)
            return grabImage(stage)
        }
        // Pixels of the hand or plate: anything not the black stage.
        function lit(image, x, y) {
            var c = image.pixel(x, y)
            return c.r + c.g + c.b > 0.12
        }
        // The topmost lit row, the number of lit pixels and their mean column, on a 2-px grid.
        function shape(image) {
            var top = image.height, count = 0, sumX = 0
            for (var y = 0; y < image.height; y += 2)
                for (var x = 0; x < image.width; x += 2)
                    if (lit(image, x, y)) {
                        top = Math.min(top, y)
                        ++count
                        sumX += x
                    }
            return { top: top, count: count, meanX: count ? sumX / count : 0 }
        }
        // Pixels that differ between two pictures, and their mean column.
        function difference(a, b) {
            var n = 0, sumX = 0
            for (var y = 0; y < a.height; y += 2)
                for (var x = 0; x < a.width; x += 2)
                    if (lit(a, x, y) !== lit(b, x, y)) {
                        ++n
                        sumX += x
                    }
            return { count: n, meanX: n ? sumX / n : 0 }
        }

        function test_fingersBendInThePicture() {
            var open = pose([0, 0, 0, 0, 0, 0])
            open.save("hand_view_open.png")
            var openShape = shape(open)
            verify(openShape.count > 500, "the hand is drawn: " + openShape.count + " lit samples")

            var changes = []
            for (var f = 0; f < 4; ++f) {
                var values = [0, 0, 0, 0, 0, 0]
                values[f] = 90
                var bent = pose(values)
                bent.save("hand_view_" + fingers[f] + ".png")
                var d = difference(open, bent)
                verify(d.count > 40, fingers[f] + " bent changes the picture: " + d.count + " samples")
                changes.push(d)
            }
            // Little, ring, middle and index stand side by side: their changes lie in order across
            // the picture (one way or the other, as the camera sees the hand).
            var increasing = changes[0].meanX < changes[1].meanX && changes[1].meanX < changes[2].meanX
                             && changes[2].meanX < changes[3].meanX
            var decreasing = changes[0].meanX > changes[1].meanX && changes[1].meanX > changes[2].meanX
                             && changes[2].meanX > changes[3].meanX
            verify(increasing || decreasing, "each finger's change lies at its own place: "
                   + changes.map(function (c) { return Math.round(c.meanX) }).join(", "))

            var fist = pose([90, 90, 90, 90, 90, 40])
            fist.save("hand_view_fist.png")
            var fistShape = shape(fist)
            verify(fistShape.top > openShape.top + 20, "a fist stands lower: top " + fistShape.top + " against "
                   + openShape.top)
            verify(fistShape.count < openShape.count, "and covers less of the picture")
            pose([0, 0, 0, 0, 0, 0])
        }
    }
}
