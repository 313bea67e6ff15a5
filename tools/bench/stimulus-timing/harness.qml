import QtQuick 2.1
import "qrc:/qml/components"

// The Farm Animals presenter wired to the shell as the game screen wires it while
// playing, with the probe's time stamps around each call. Touches aim at the picture.
Rectangle {
    property alias presenter: presenter

    width: 1024
    height: 710
    color: "white"

    CPTStimulusPresenter {
        id: presenter

        anchors.fill: parent
        onStimulusPresented: {
            var here = currentStimulus.mapToItem(null, 0, 0)
            probe.onsetReached(sequenceNum, here, here)
            shellInterface.logPresentStimulus(target, sequenceNum, identifier)
            probe.onsetLogged(sequenceNum)
        }
        onUserActivated: {
            probe.inputReached(currIndex, true)
            shellInterface.logUserActivated()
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
