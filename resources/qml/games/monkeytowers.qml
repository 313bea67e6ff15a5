import QtQuick 2.1
import QtQuick.Controls 1.4
import "../components"

// Monkey Towers: bring the monkey family onto the banana tree, one monkey at a time,
// never a monkey on a smaller one. Intro, practice towers, the fourteen scored
// puzzles, and the researcher's skip area in a scored run.
GameScreen {
    id: screen

    readonly property var game: gameLoader.item

    gameId: "monkeytowers"
    endDialog: Component {
        ImageDialog {
            imageSource: "qrc:/monkeytowers/images/monkey_win.png"
            soundSource: "qrc:/monkeytowers/sounds/applause.wav"
        }
    }
    // The puzzles are laid out before the game item exists, so it never shows the
    // last run's puzzle.
    onRunStarting: {
        if (practice)
            monkeyTowersController.startPractice()
        else
            monkeyTowersController.startGame()
    }
    onRunEnded: {
        if (gameLoader.item)
            gameLoader.item.stop()
    }

    introContent: Row {
        spacing: visuals.largeSpace

        Image {
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/monkeytowers/images/monkeytowers_intro.png"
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
                width: 1
                height: visuals.largeSpace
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
        source: "../components/MonkeyTowersGame.qml"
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

    // The researcher's skip: a double click ends the current puzzle as it stands.
    ButtonArea {
        objectName: "skipArea"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        z: 150
        visible: screen.state === "playing"
        onTriggered: monkeyTowersController.nextTrial(true)
    }
}
