import QtQuick 2.1
import QtQuick.Controls 1.4
import "qrc:/qml/components"

// A game with nothing of its own: the base's intro buttons, a button that completes
// the run in the way the test chooses, and a log of the hooks called.
GameScreen {
    id: scene

    property var events: []
    // How "Finish" ends the run: "dialog", "intro" (no end dialog) or "own" (the data file
    // is closed and the game would show its own closing dialog).
    property string finishWith: "dialog"

    gameId: "cpt"
    onRunStarting: events.push("starting " + (practice ? "practice" : "playing") + (dataFileOpen ? " open" : ""))
    onRunStarted: events.push("started " + state + (dataFileOpen ? " open" : ""))
    onRunEnded: events.push("ended")

    Button {
        objectName: "finishButton"
        anchors.centerIn: parent
        visible: scene.running
        text: "Finish"
        onClicked: {
            if (scene.finishWith === "own")
                scene.closeDataFile()
            else
                scene.completeRun(scene.finishWith === "dialog")
        }
    }
}
