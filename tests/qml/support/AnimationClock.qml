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

    function start() { animation.restart() }
    function stop() { animation.stop() }

    readonly property NumberAnimation animation: NumberAnimation {
        target: clock
        property: "ms"
        from: 0
        to: 3600000
        duration: 3600000
    }
}
