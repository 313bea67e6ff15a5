import QtQuick 2.1

// Boys and Girls: a boy or a girl at the centre until the researcher records the
// child's answer with the boy's or the girl's key, which also ends the picture. Keys count whenever the
// presenter runs: in the start delay, on a picture and in the gap after it (the
// logger keeps the last one). The child does not touch anything.
StimulusPresenter {
    id: presenter

    // The researcher's keys; the game screen sets those of the language.
    property int boyKey: Qt.Key_B
    property int girlKey: Qt.Key_G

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
        if (event.key === boyKey || event.key === girlKey) {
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
