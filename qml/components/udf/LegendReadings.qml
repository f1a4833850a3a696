import QtQuick
import ChartLegendTexts 1.0

// Writes the chart legends' live readings at most once an interval: each legend text that
// changes lays its chart out and draws it again, which at 25 samples a second costs more than
// drawing the curves. The first reading after a quiet interval is written at once. Once the
// interval is over, the next sample writes its readings in its own frame; a reading left waiting
// is written by itself only when no sample follows soon, so the legends always end on the newest
// sample without a frame of their own between samples.
Timer {
    id: readings
    interval: 200
    property var pending: null // writes the newest readings not yet shown
    readonly property ChartLegendTexts composer: ChartLegendTexts {}

    function show(write) {
        if (running) {
            pending = write
            return
        }
        pending = null
        lateWrite.stop()
        write()
        start()
    }
    // Sets a legend name only when its text differs.
    function setName(chart, property, text) {
        if (chart[property] !== text)
            chart[property] = text
    }

    // Writes one sample's readings into the legends of `view`'s charts (its chartView_* aliases);
    // `targets` is what the sample added to the target series, or null.
    function writeSample(view, motorData, torqueShown, targets) {
        var entries = composer.texts(motorData.current, motorData.speed, motorData.position, motorData.torque,
                                     torqueShown, targets)
        for (var i = 0; i < entries.length; ++i)
            setName(view[entries[i].chart], entries[i].property, entries[i].text)
    }

    onTriggered: {
        if (pending)
            lateWrite.start()
    }
    // Longer than two sample periods (40 ms), so that a joint that keeps sampling writes first.
    readonly property Timer lateWrite: Timer {
        interval: 100
        onTriggered: {
            if (!readings.pending)
                return
            var write = readings.pending
            readings.pending = null
            write()
            readings.start()
        }
    }
}
