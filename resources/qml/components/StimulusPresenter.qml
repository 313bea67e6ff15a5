import QtQuick 2.1
import EBComponents 1.0

// Runs one sequence of stimuli: row k of `stimuli` is shown for each sequence value k,
// timed by stimTimer. A game declares its stimuli as a table; each row gives the
// identifier and the picture, and may give a sound and a size.
Item {
    id: presenter

    property bool active: false
    property bool visual: true
    property bool auditory: true
    property int startDelay: 1000
    property bool onlyHideStimOnClick: false
    // A touch anywhere on the presenter during a presentation counts as the response
    // to it; for conditions without a picture to touch.
    property bool respondAnywhere: false
    // False for a game in which nobody touches the pictures (the researcher answers
    // with keys): a touch then neither ends nor hides one.
    property bool touchable: true
    property alias stimTimer: stimTimer
    property var sequence: null
    property var positions: null
    property int currIndex: 0
    property bool isCurrentTarget: false
    property rect stimRect: Qt.rect((width - 550) / 2, (height - 310) / 2, 550, 310)
    property point center: Qt.point(width / 2, height / 2)
    property point topLeft: Qt.point(stimRect.x, stimRect.y)
    property point topRight: Qt.point(stimRect.x + stimRect.width, stimRect.y)
    property point bottomRight: Qt.point(stimRect.x + stimRect.width, stimRect.y + stimRect.height)
    property point bottomLeft: Qt.point(stimRect.x, stimRect.y + stimRect.height)
    // Rows of { identifier, picture, sound, width, height }; row 0 is the target. Without
    // a sound nothing is played; without a size the picture keeps its natural size.
    // Pictures show only while `visual` is true, sounds play only while `auditory` is.
    property var stimuli: []
    // The stimulus being presented, or null.
    property Item currentStimulus: null
    // Set when the last stimulus has ended: the clock runs on until the screen
    // switches the presenter off, and must not end the sequence a second time.
    property bool sequenceEnded: false
    // When pictures reach the screen and inputs happened (the shell's presentation
    // clock; anything with its pictureShown, inputBeforePicture and timeSincePicture).
    property var presentationClock: shellInterface.presentationClock

    signal userActivated()
    signal stimulusPresented(bool target, int sequenceNum, string identifier)
    signal sequenceComplete()

    // The Stimulus item drawn for row `index` of the table.
    // The presentation and inter-stimulus times of the settings, as the screen is made
    // (a calibration in between holds from the next screen on).
    function timeBySettings() {
        console.log("Setting the ISI and Pres intervals " + settings.isInterval + " "
                    + settings.presInterval)
        stimTimer.setPresInterval(settings.presInterval)
        stimTimer.setISInterval(settings.isInterval)
    }

    function stimulusAt(index) {
        return stimulusRepeater.itemAt(index)
    }

    function getStimulus() {
        var child = stimulusAt(sequence[currIndex])
        if (positions) {
            var point = center
            switch (positions[currIndex]) {
            case Settings.TopLeftCorner: point = topLeft; break
            case Settings.TopRightCorner: point = topRight; break
            case Settings.BottomLeftCorner: point = bottomLeft; break
            case Settings.BottomRightCorner: point = bottomRight; break
            }
            child.x = point.x
            child.y = point.y
        }
        isCurrentTarget = sequence[currIndex] === 0
        return child
    }

    // Whether the input being handled came before the current picture reached the
    // screen: the child cannot have seen it, so it neither answers nor ends it.
    function inputBeforeCurrentPicture() {
        return state === "stimulus" && presentationClock.inputBeforePicture()
    }

    function handleMousePress() {
        console.log("Stimulus  clicked")
        if (inputBeforeCurrentPicture()) {
            console.log("Touched before the picture was on the screen: ignored")
            return
        }
        if (state === "stimulus") {
            if (onlyHideStimOnClick) {
                if (currentStimulus)
                    currentStimulus.present = false
            } else {
                stimTimer.goToInterstimulus()
            }
        }
        userActivated()
    }

    function hideCurrentStimulus() {
        if (currentStimulus) {
            currentStimulus.present = false
            currentStimulus = null
        }
    }

    function enterOff() {
        startDelayTimer.stop()
        endDelayTimer.stop()
        stimTimer.active = false
        hideCurrentStimulus()
        state = "off"
        console.log("** OFF STATE")
    }

    function enterStart() {
        hideCurrentStimulus()
        state = "start"
        console.log("** START STATE")
        currIndex = 0
        sequenceEnded = false
        startDelayTimer.start()
    }

    function enterStimulus() {
        var child = getStimulus()
        state = "stimulus"
        currentStimulus = child
        child.present = true
        presentationClock.pictureShown(stimTimer.phaseGridStart)
        stimulusPresented(isCurrentTarget, currIndex, child.identifier)
    }

    function enterNoStimulus() {
        hideCurrentStimulus()
        state = "nostimulus"
        console.log("** NOSTIM STATE")
        currIndex = currIndex + 1
    }

    state: "off"

    onActiveChanged: active ? enterStart() : enterOff()

    // A picture whose first frame came late is shown for its whole time from that frame.
    Connections {
        target: presenter.presentationClock

        function onPictureHeldUp(shownFrom) {
            if (presenter.state === "stimulus")
                stimTimer.presTimer.confirmStartAt(shownFrom)
        }
    }

    Timer {
        id: startDelayTimer

        interval: presenter.startDelay
        // The clock's first showStim puts the first stimulus on screen, so the
        // schedule of the whole sequence starts from that moment.
        onTriggered: stimTimer.active = true
    }

    Timer {
        id: endDelayTimer

        interval: 1
        onTriggered: presenter.sequenceComplete()
    }

    StimulusTimer {
        id: stimTimer

        onShowStim: {
            if (presenter.state === "start" || presenter.state === "nostimulus")
                presenter.enterStimulus()
        }
        onHideStim: {
            console.log("OnHideStim.  CurrIndex: " + presenter.currIndex)
            if (presenter.state !== "stimulus" || presenter.sequenceEnded)
                return
            if (presenter.currIndex < presenter.sequence.length - 1) {
                presenter.enterNoStimulus()
            } else {
                presenter.sequenceEnded = true
                endDelayTimer.start()
            }
        }
    }

    MouseArea {
        id: anywhereArea

        anchors.fill: parent
        enabled: presenter.respondAnywhere && presenter.state === "stimulus"
                 && presenter.currentStimulus !== null && presenter.currentStimulus.present
        onPressed: presenter.handleMousePress()
    }

    Repeater {
        id: stimulusRepeater

        model: presenter.stimuli

        Stimulus {
            x: presenter.center.x
            y: presenter.center.y
            identifier: modelData.identifier
            imageSource: presenter.visual && modelData.picture ? modelData.picture : ""
            soundSource: modelData.sound ? modelData.sound : ""
            muted: !presenter.auditory
            imageWidth: modelData.width ? modelData.width : 0
            imageHeight: modelData.height ? modelData.height : 0
            onPressed: {
                if (presenter.touchable)
                    presenter.handleMousePress()
            }
        }
    }

    states: [
        State { name: "off" },
        State { name: "start" },
        State { name: "stimulus" },
        State { name: "nostimulus" }
    ]
}
