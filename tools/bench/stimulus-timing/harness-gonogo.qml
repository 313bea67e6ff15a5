import QtQuick 2.1
import EBComponents 1.0
import "qrc:/qml/components"

// The Go or No Go presenter wired to the shell as the game screen wires it while
// playing, with the probe's time stamps around each call. Touches aim at the corner
// the picture stands on.
Rectangle {
    property alias presenter: presenter

    // Where stimulus `index` of the sequence stands, in window coordinates.
    function pointFor(index) {
        var point = presenter.center
        if (presenter.positions && index < presenter.positions.length) {
            switch (presenter.positions[index]) {
            case Settings.TopLeftCorner: point = presenter.topLeft; break
            case Settings.TopRightCorner: point = presenter.topRight; break
            case Settings.BottomLeftCorner: point = presenter.bottomLeft; break
            case Settings.BottomRightCorner: point = presenter.bottomRight; break
            }
        }
        return presenter.mapToItem(null, point.x, point.y)
    }

    width: 1024
    height: 710
    color: "white"

    GoNoGoStimulusPresenter {
        id: presenter

        anchors.fill: parent
        onStimulusPresented: {
            probe.onsetReached(sequenceNum, currentStimulus.mapToItem(null, 0, 0),
                               pointFor(sequenceNum + 1))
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
