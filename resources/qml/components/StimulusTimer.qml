import QtQuick 2.1
import Stimulus 1.0

// The presentation / inter-stimulus clock. Every phase is timed from the moment it
// was due, not from when its timer event happened to run, so a late event never
// delays the stimuli after it. Only an early end of a presentation
// (goToInterstimulus) starts the gap from the actual moment.
Item {
    id: stimulusTimer

    property bool active: false
    property int lowPresRange: 1000
    property int highPresRange: 1000
    property int lowISRange: 10
    property int highISRange: 10
    // Clock time (PreciseTimer.now()) at which the current phase began as scheduled.
    property real phaseStart: 0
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

    function beginStimulus(at) {
        var interval = getPresInterval()
        var lateness = presTimer.now() - at
        // After a stall of the whole program (more than half a presentation, and more
        // than a few frames), keeping the schedule would flash the next stimuli for a
        // fraction of their time; the schedule starts over from now instead.
        if (lateness > Math.max(interval / 2, 100)) {
            console.log("StimulusTimer: stimulus " + lateness.toFixed(1)
                        + " ms late, schedule restarted")
            at = presTimer.now()
        }
        state = "stimulus"
        phaseStart = at
        presTimer.interval = interval
        presTimer.startAt(at)
        showStim()
    }

    function beginInterstimulus(at) {
        presTimer.stop()
        state = "interstimulus"
        phaseStart = at
        isTimer.interval = getISInterval()
        isTimer.startAt(at)
        hideStim()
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

        onTriggered: stimulusTimer.beginInterstimulus(dueTime)
    }

    PreciseTimer {
        id: isTimer

        onTriggered: stimulusTimer.beginStimulus(dueTime)
    }

    states: [
        State { name: "off" },
        State { name: "stimulus" },
        State { name: "interstimulus" }
    ]
}
