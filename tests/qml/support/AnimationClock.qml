import QtQuick

// Time as the window's animations see it. Every animation of a window advances by one clock,
// which the threaded render loop steps once a frame (frames Xvfb does not pace), so that clock
// drifts from Date.now(); an animation's progress is read against this instead.
// start() it just before the animations it times: animations started together join the running
// ones together and, within a frame, step in the order they started, so `ms` is then their time
// and, in a handler of theirs, already the frame's.
QtObject {
    id: clock
    // Milliseconds of animation time since start().
    property real ms: 0
    readonly property bool running: animation.running
    // The longest single step of `ms` since start(). A timer on this clock fires on its steps, so
    // each fire may come up to a step late; on a loaded machine, where the basic loop's clock
    // follows the wall clock in long steps, a timer whose interval is shorter than a step misses
    // fires. A test's upper bound on a timer's times allows for it.
    property real longestStepMs: 0
    property real previousMs: 0
    onMsChanged: {
        longestStepMs = Math.max(longestStepMs, ms - previousMs)
        previousMs = ms
    }

    function start() {
        longestStepMs = 0
        previousMs = 0
        animation.restart()
    }
    function stop() { animation.stop() }

    readonly property NumberAnimation animation: NumberAnimation {
        target: clock
        property: "ms"
        from: 0
        to: 3600000
        duration: 3600000
    }
}
