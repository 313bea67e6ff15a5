import QtQuick 2.1

// Boys and Girls: a boy or a girl at the centre until the researcher records the
// child's answer with B or G, which also ends the picture. Keys count whenever the
// presenter runs: in the start delay, on a picture and in the gap after it (the
// logger keeps the last one). The child does not touch anything.
StimulusPresenter {
    id: presenter

    signal keyPressed(int key)

    onlyHideStimOnClick: false
    touchable: false
    focus: active
    onFocusChanged: {
        // Within the scene's focus scopes, plain focus is not yet active focus.
        if (focus)
            forceActiveFocus()
    }
    Keys.onPressed: {
        console.log("StroopStimulusPresenter::Keys.onPressed() - " + event.key)
        if (event.key === Qt.Key_B || event.key === Qt.Key_G) {
            event.accepted = true
            // A key from before the picture was on the screen neither ends it nor
            // answers it.
            if (inputBeforeCurrentPicture())
                return
            keyPressed(event.key)
            stimTimer.goToInterstimulus()
        }
    }

    stimuli: [
        { identifier: "boy", picture: "qrc:/stroop/images/boy.png" },
        { identifier: "girl", picture: "qrc:/stroop/images/girl.png" }
    ]
}
