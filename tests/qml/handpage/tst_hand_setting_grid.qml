import QtQuick
import QtTest
import "qrc:/qml/components/hand"

// The six-finger grid: labels and cells in the fixed finger order, boxes following the start
// value until the user or a write changes them, the range, the change signal, and its place.
Item {
    id: mainWindow
    width: 600
    height: 600

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    Component {
        id: gridComponent
        Item {
            width: 317
            height: 320
            property alias grid: g
            HandSettingGrid {
                id: g
                myFrom: 0
                myTo: 2000
                myValue: 1000
                property int changes: 0
                onValueChanged: changes++
            }
        }
    }

    TestCase {
        name: "HandSettingGrid"
        when: windowShown && config.status === Loader.Ready

        function cell(grid, n) { return findChild(grid, "cell" + n) }
        function spin(grid, n) { return findChild(cell(grid, n), "cellSpin") }
        function values(grid) {
            return [grid.spinValue1, grid.spinValue2, grid.spinValue3, grid.spinValue4, grid.spinValue5,
                    grid.spinValue6]
        }

        function test_cells_data() {
            return [
                { tag: "1", n: 1, label: "拇指上段", row: 0, column: 0 },
                { tag: "2", n: 2, label: "拇指下段", row: 0, column: 1 },
                { tag: "3", n: 3, label: "食指", row: 1, column: 0 },
                { tag: "4", n: 4, label: "中指", row: 1, column: 1 },
                { tag: "5", n: 5, label: "无名指", row: 2, column: 0 },
                { tag: "6", n: 6, label: "小指", row: 2, column: 1 }
            ]
        }
        function test_cells(data) {
            var grid = createTemporaryObject(gridComponent, mainWindow).grid
            waitForRendering(grid)
            var c = cell(grid, data.n)
            compare(c.label, data.label)
            compare(c.width, 100)
            compare(c.x, data.column * (100 + 42))
            compare(c.y, data.row * (c.height + 10))
            var box = spin(grid, data.n)
            compare(box.width, 100)
            compare(box.height, 28)
            compare(box.y, findChild(c, "cellLabel").height + 5, "the box 5 below its label")
            // Each value alias reaches its own cell.
            grid["spinValue" + data.n] = 7
            compare(c.value, 7)
            for (var n = 1; n <= 6; ++n)
                if (n !== data.n)
                    compare(cell(grid, n).value, 1000, "cell " + n + " untouched")
        }

        function test_placedCentredBelowTheTop() {
            var host = createTemporaryObject(gridComponent, mainWindow)
            waitForRendering(host.grid)
            compare(host.grid.y, 100)
            fuzzyCompare(host.grid.x, (host.width - host.grid.width) / 2, 0.5) // whole pixels
            compare(host.grid.width, 100 + 42 + 100)
        }

        function test_boxesFollowTheStartValueUntilChanged() {
            var grid = createTemporaryObject(gridComponent, mainWindow).grid
            compare(values(grid), [1000, 1000, 1000, 1000, 1000, 1000])
            mouseClick(findChild(spin(grid, 2), "plusArea"))
            grid.spinValue5 = 300
            grid.myValue = 500
            compare(values(grid), [500, 1001, 500, 500, 300, 500], "the user's and the written value stay")
        }

        function test_rangeHoldsAtBothEnds() {
            var grid = createTemporaryObject(gridComponent, mainWindow).grid
            grid.myFrom = 0
            grid.myTo = 90
            grid.myValue = 90
            mouseClick(findChild(spin(grid, 1), "plusArea"))
            compare(grid.spinValue1, 90)
            grid.spinValue3 = 0
            mouseClick(findChild(spin(grid, 3), "minusArea"))
            compare(grid.spinValue3, 0)
        }

        function test_everyChangeIsSignalledOnce() {
            var grid = createTemporaryObject(gridComponent, mainWindow).grid
            grid.changes = 0
            grid.spinValue4 = 12
            compare(grid.changes, 1, "a write from outside")
            grid.spinValue4 = 12
            compare(grid.changes, 1, "the same value again")
            mouseClick(findChild(spin(grid, 6), "plusArea"))
            compare(grid.changes, 2, "a user's step")
            grid.myValue = 20
            // Boxes 1, 2, 3 and 5 still follow the start value; 4 and 6 were changed.
            compare(grid.changes, 6)
        }
    }
}
