import QtQuick 2.1
import "qrc:/qml/components"

// The Farm Animals presenter wired to the shell as the game screen wires it while
// playing, with the probe's time stamps around each call.
Rectangle {
    property alias presenter: presenter

    width: 1024
    height: 710
    color: "white"

    CPTStimulusPresenter {
        id: presenter

        anchors.fill: parent
        onStimulusPresented: {
            probe.onsetReached(sequenceNum)
            shellInterface.logPresentStimulus(target, sequenceNum, identifier)
            probe.onsetLogged(sequenceNum)
        }
        onUserActivated: {
            probe.touchReached(currIndex)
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
