import QtQuick

// Writes the chart legends' live readings at most once an interval: each legend text that
// changes lays its chart out and draws it again, which at 25 samples a second costs more than
// drawing the curves. The first reading after a quiet interval is written at once, the newest of
// the others when the interval ends, so the legends always end on the newest sample.
Timer {
    id: readings
    interval: 200
    property var pending: null // writes the newest readings not yet shown

    function show(write) {
        if (running) {
            pending = write
            return
        }
        write()
        start()
    }
    // Sets a legend name only when its text differs.
    function setName(chart, property, text) {
        if (chart[property] !== text)
            chart[property] = text
    }

    onTriggered: {
        if (!pending)
            return
        var write = pending
        pending = null
        write()
        start()
    }
}
