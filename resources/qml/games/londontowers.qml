import QtQuick 2.1
import QtQuick.Controls 1.4
import "../components"

// Sleepy Squirrels: move the squirrels one at a time until the trees look like the
// picture, in as few moves as possible. Intro, an optional practice, the fourteen
// puzzles, and the sleeping squirrel when the researcher stops early.
GameScreen {
    id: screen

    readonly property var game: gameLoader.item

    gameId: "londontowers"
    endDialog: Component {
        ImageDialog {
            color: "#CC000000"
            imageSource: "qrc:/londontowers/images/squirrel_win.png"
            soundSource: "qrc:/monkeytowers/sounds/applause.wav"
        }
    }
    onRunStarting: {
        if (practice)
            londonTowersController.startPractice()
        else
            londonTowersController.startGame()
    }
    onRunEnded: {
        if (gameLoader.item)
            gameLoader.item.stop()
    }

    introContent: Row {
        spacing: visuals.largeSpace

        Image {
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/londontowers/images/londontowers_intro.png"
            smooth: true
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: visuals.smallSpace

            Button {
                objectName: "startButton"
                width: visuals.buttonWidth
                height: visuals.buttonHeight
                text: qsTr("Start")
                onClicked: screen.startPlaying()
            }

            Button {
                objectName: "practiceButton"
                width: visuals.buttonWidth
                height: visuals.buttonHeight
                text: qsTr("Practice")
                onClicked: screen.startPractice()
            }

            Item {
                width: visuals.buttonWidth
                height: visuals.buttonHeight
            }

            Button {
                objectName: "closeButton"
                width: visuals.buttonWidth
                height: visuals.buttonHeight
                text: qsTr("Close")
                onClicked: stackView.pop()
            }
        }
    }

    Visuals {
        id: visuals
    }

    // A fresh game item for every run; after an interruption it stays, stopped, under
    // the end dialog.
    Loader {
        id: gameLoader

        objectName: "gameLoader"
        anchors.fill: parent
        anchors.margins: screen.frameWidth
        active: screen.state !== "intro"
        source: "../components/LondonTowersGame.qml"
    }

    Connections {
        target: gameLoader.item

        function onGameComplete() {
            screen.completeRun(false)
        }

        function onClosePracticeClicked() {
            screen.returnToIntro()
        }
    }
}
