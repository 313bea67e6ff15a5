import QtQuick 2.1
import QtQuick.Controls 1.4
import "qrc:/qml/components"

// A game with nothing of its own: Start and Practice on the intro, a button that
// completes the run in the way the test chooses, and a log of the hooks called.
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

    introContent: Row {
        spacing: 8

        Button {
            objectName: "startButton"
            text: "Start"
            onClicked: scene.startPlaying()
        }

        Button {
            objectName: "practiceButton"
            text: "Practice"
            onClicked: scene.startPractice()
        }
    }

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
