import QtQuick 2.1
import Stimulus 1.0
import "qrc:/qml/stats.js" as Stats

// The sheep-touching run of response-time calibration. A touch ends the picture at
// once; only touches of a sheep are timed.
StimulusPresenter {
    id: presenter

    property var calibrationSequence: [2, 0, 0, 2, 1, 0, 2, 0, 1, 0, 2, 1, 0, 0, 1,
                                                0, 0, 2, 1, 0, 0, 2, 0, 1, 0, 0, 1, 2, 0]
    property var responseTimes: []
    // Wall-clock time (ms since the epoch) of the last presentation; 0 when none.
    property real lastStimPresented: 0
    property string lastStimPresentedId: ""
    // The same moment on a monotonic clock: response times are taken from it, so a
    // clock adjustment during the run cannot distort them. Any object with now() in
    // milliseconds serves.
    property var clock: monotonicClock
    property real lastStimPresentedClock: 0

    function currentClock() {
        return clock.now()
    }

    function resetResponseTimes() {
        responseTimes = []
        lastStimPresented = 0
        lastStimPresentedId = ""
    }

    function getResponseTime() {
        return { mean: Stats.getArithmeticMean(responseTimes),
                 stddev: Stats.getStandardDeviation(responseTimes) }
    }

    onlyHideStimOnClick: false
    stimuli: [
        { identifier: "sheep", picture: "qrc:/cpt/images/sheep.png" },
        { identifier: "cat", picture: "qrc:/cpt/images/cat.png" },
        { identifier: "dog", picture: "qrc:/cpt/images/dog.png" }
    ]

    onStimulusPresented: {
        lastStimPresented = Date.now()
        lastStimPresentedClock = currentClock()
        lastStimPresentedId = identifier
    }

    onUserActivated: {
        if (lastStimPresented !== 0 && lastStimPresentedId === "sheep") {
            var rt = currentClock() - lastStimPresentedClock
            console.log("RT: " + rt)
            var times = responseTimes.slice()
            times.push(rt)
            responseTimes = times
        }
    }

    PreciseTimer {
        id: monotonicClock
    }
}
