import QtQuick 2.1
import QtMultimedia 5.0
import "../components"

// Jack in the Box: find Jack in every box, one box after another, remembering where he
// has been. Intro with the song, an optional practice run, the ten scored tasks and
// "Congratulations!" when the researcher stops early.
GameScreen {
    id: screen

    gameId: "boxes"
    endText: qsTr("Congratulations!")
    endImage: "qrc:/boxes/images/boxes_win.png"
    endSound: "qrc:/monkeytowers/sounds/applause.wav"
    onActive: song.play()
    // Read by the game item when it starts the run.
    onRunStarting: boxesController.practiceMode = practice
    playField: "../components/BoxesGame.qml"

    introButtonsBelow: true
    introSpacing: visuals.smallSpace
    introGap: visuals.buttonWidth
    introContent: Image {
        source: "qrc:/boxes/images/boxes_intro.png"
        smooth: true

        PictureWords {
            objectName: "introTitle"
            box: Qt.rect(20, 10, 376, 54)
            title: true
            text: qsTr("Jack in the Box")
        }
    }

    Visuals {
        id: visuals
    }

    SoundEffect {
        id: song

        source: "qrc:/boxes/sounds/boxes_song.wav"
    }
}
