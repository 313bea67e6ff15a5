import QtQuick 2.1
import "qrc:/qml/stats.js" as Stats

// The sheep-touching run of response-time calibration. A touch ends the picture at
// once; only touches of a sheep are timed.
StimulusPresenter {
    id: presenter

    property var calibrationSequence: [2, 0, 0, 2, 1, 0, 2, 0, 1, 0, 2, 1, 0, 0, 1,
                                                0, 0, 2, 1, 0, 0, 2, 0, 1, 0, 0, 1, 2, 0]
    property var responseTimes: []
    // The picture presented last; "" before the first.
    property string lastStimPresentedId: ""

    function resetResponseTimes() {
        responseTimes = []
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

    onStimulusPresented: lastStimPresentedId = identifier

    // From the frame that showed the sheep to the touch's own time; a touch from before
    // the picture was on the screen never gets here.
    onUserActivated: {
        var rt = presentationClock.timeSincePicture()
        if (lastStimPresentedId === "sheep" && rt >= 0) {
            console.log("RT: " + rt)
            var times = responseTimes.slice()
            times.push(rt)
            responseTimes = times
        }
    }
}
