import QtQuick 2.1
import Stimulus 1.0

// The presentation / inter-stimulus clock. Phases follow a grid: each is due where the
// one before was due to end, not where its timer event happened to run, so the event
// loop's lateness never adds up to drift. A phase that begins late (the program was
// stalled) still lasts its whole time less at most a millisecond (PreciseTimer.startAt),
// so a late run catches up with its grid by a millisecond a phase and no presentation
// or gap is cut short. An early end of a presentation (goToInterstimulus) starts the
// gap, and a new grid, from the actual moment.
Item {
    id: stimulusTimer

    property bool active: false
    property int lowPresRange: 1000
    property int highPresRange: 1000
    property int lowISRange: 10
    property int highISRange: 10
    // Clock time (PreciseTimer.now()) the current phase is timed from.
    property real phaseStart: 0
    // Clock time the current phase was due to start on the grid.
    property real phaseGridStart: 0
    property alias presTimer: presTimer
    property alias isTimer: isTimer

    signal showStim()
    signal hideStim()

    function setPresInterval(low, high) {
        lowPresRange = low
        highPresRange = (high === undefined || high === 0) ? low : high
    }

    function setISInterval(low, high) {
        lowISRange = low
        highISRange = (high === undefined || high === 0) ? low : high
    }

    function drawInterval(low, high) {
        return low + Math.floor(Math.random() * (high - low))
    }

    function getPresInterval() {
        return drawInterval(lowPresRange, highPresRange)
    }

    function getISInterval() {
        return drawInterval(lowISRange, highISRange)
    }

    function goToInterstimulus() {
        if (state === "stimulus")
            beginInterstimulus(presTimer.now())
    }

    // Starts `timer` for the phase due to begin at `at` and notes where it is timed from.
    function beginPhase(timer, interval, at) {
        timer.interval = interval
        timer.startAt(at)
        phaseStart = timer.startTime
        phaseGridStart = at
    }

    // The phase's picture is up (or down): if showing it held the program up, the phase
    // is timed from now, so it still gets its whole time.
    function phaseShown(timer, at) {
        if (!timer.running)
            return
        var before = timer.startTime
        timer.confirmStart()
        phaseStart = timer.startTime
        if (phaseStart !== before)
            console.log("StimulusTimer: " + state + " held up, " + (phaseStart - at).toFixed(1)
                        + " ms behind the grid")
    }

    function beginStimulus(at) {
        state = "stimulus"
        beginPhase(presTimer, getPresInterval(), at)
        showStim()
        phaseShown(presTimer, at)
    }

    function beginInterstimulus(at) {
        presTimer.stop()
        state = "interstimulus"
        beginPhase(isTimer, getISInterval(), at)
        hideStim()
        phaseShown(isTimer, at)
    }

    state: "off"

    onActiveChanged: {
        if (active) {
            beginStimulus(presTimer.now())
        } else {
            presTimer.stop()
            isTimer.stop()
            state = "off"
        }
    }

    PreciseTimer {
        id: presTimer

        onTriggered: stimulusTimer.beginInterstimulus(gridDue)
    }

    PreciseTimer {
        id: isTimer

        onTriggered: stimulusTimer.beginStimulus(gridDue)
    }

    states: [
        State { name: "off" },
        State { name: "stimulus" },
        State { name: "interstimulus" }
    ]
}
