import QtQuick 2.1
import QtMultimedia 5.0
import "../components"

// Jack in the Box: find Jack in every box, one box after another, remembering where he
// has been. Intro with the song, an optional practice run, the ten scored tasks and
// "Congratulations!" when the researcher stops early.
GameScreen {
    id: screen

    readonly property alias gameLoader: gameLoader
    readonly property var game: gameLoader.item

    gameId: "boxes"
    endText: qsTr("Congratulations!")
    endImage: "qrc:/boxes/images/boxes_win.png"
    endSound: "qrc:/monkeytowers/sounds/applause.wav"
    onActive: song.play()
    // Read by the game item when it starts the run.
    onRunStarting: boxesController.practiceMode = practice
    onRunEnded: {
        if (gameLoader.item)
            gameLoader.item.stop()
    }

    introButtonsBelow: true
    introSpacing: visuals.smallSpace
    introGap: visuals.buttonWidth
    introContent: Image {
        source: "qrc:/boxes/images/boxes_intro.png"
        smooth: true
    }

    Visuals {
        id: visuals
    }

    SoundEffect {
        id: song

        source: "qrc:/boxes/sounds/boxes_song.wav"
    }

    // A fresh game item for every run; it stays under the end dialog, stopped.
    Loader {
        id: gameLoader

        objectName: "gameLoader"
        anchors.fill: parent
        anchors.margins: screen.frameWidth
        active: screen.state !== "intro"
        source: "../components/BoxesGame.qml"
    }

    Connections {
        target: gameLoader.item

        function onGameComplete() {
            screen.completeRun(false)
        }
    }
}
