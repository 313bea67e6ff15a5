import QtQuick 2.1
import "qrc:/qml/components"

// The Boys and Girls presenter wired to the shell as the game screen wires it while
// playing, with the probe's time stamps around each call. The probe's keys reach it
// through the X server and the window, as the researcher's do.
Rectangle {
    property alias presenter: presenter

    width: 1024
    height: 710
    color: "white"

    StroopStimulusPresenter {
        id: presenter

        anchors.fill: parent
        onStimulusPresented: {
            var here = currentStimulus.mapToItem(null, 0, 0)
            probe.onsetReached(sequenceNum, here, here)
            shellInterface.logPresentStimulus(target, sequenceNum, identifier)
            probe.onsetLogged(sequenceNum)
        }
        onKeyPressed: {
            probe.inputReached(currIndex, false)
            shellInterface.logResearcherActivated(key)
        }
        onSequenceComplete: {
            shellInterface.stopGame()
            presenter.active = false
            probe.finish()
        }
    }

    Connections {
        target: presenter.stimTimer

        function onHideStim() {
            probe.presentationEnded(presenter.currIndex)
        }
    }
}
