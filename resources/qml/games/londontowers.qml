import QtQuick 2.1
import QtQuick.Controls 1.4
import "../components"

// Sleepy Squirrels: the intro with Start and Practice, then the puzzles in full screen.
GameScreen {
    id: screen

    function startPlaying() {
        shellInterface.startGame("londontowers")
        londonTowersController.startGame()
        enterActive("playing")
    }

    function startPractice() {
        londonTowersController.startPractice()
        enterActive("practice")
    }

    function enterActive(newState) {
        state = newState
        mainApplicationWindow.showFullScreen()
    }

    function returnToIntro() {
        state = "intro"
        mainApplicationWindow.showNormal()
    }

    color: "white"
    state: "intro"

    Stack.onStatusChanged: {
        if (Stack.status === Stack.Activating) {
            mainApplicationWindow.toolBar.hide()
            mainApplicationWindow.statusBar.hide()
        }
    }
    Component.onCompleted: mainApplicationWindow.showNormal()
    onInterruptClicked: {
        if (state === "playing")
            shellInterface.interruptGame()
        if (state === "playing" || state === "practice")
            state = "gamedone"
    }

    Visuals {
        id: visuals
    }

    Row {
        id: intro

        objectName: "intro"
        anchors.centerIn: parent
        spacing: visuals.largeSpace

        Image {
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/londontowers/images/londontowers_intro.png"
            smooth: true
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: visuals.buttonWidth
            spacing: visuals.smallSpace

            Button {
                objectName: "startButton"
                width: parent.width
                height: visuals.buttonHeight
                text: qsTr("Start")
                onClicked: screen.startPlaying()
            }

            Button {
                objectName: "practiceButton"
                width: parent.width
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
                width: parent.width
                height: visuals.buttonHeight
                text: qsTr("Close")
                onClicked: stackView.pop()
            }
        }
    }

    Rectangle {
        id: frame

        anchors.fill: parent
        visible: false
        color: "transparent"
        border.color: "#00FF00"
        border.width: 5
    }

    Loader {
        id: gameLoader

        anchors.fill: parent
        anchors.margins: frame.border.width
        active: false
        sourceComponent: LondonTowersGame {
            objectName: "londonTowersGame"
            onGameComplete: {
                shellInterface.stopGame()
                screen.returnToIntro()
            }
            onClosePracticeClicked: screen.returnToIntro()
        }
    }

    ImageDialog {
        id: doneDialog

        objectName: "doneDialog"
        color: "#CC000000"
        imageSource: "qrc:/londontowers/images/squirrel_win.png"
        soundSource: "qrc:/monkeytowers/sounds/applause.wav"
        onOkClicked: {
            if (screen.state === "gamedone")
                screen.returnToIntro()
        }
    }

    states: [
        State {
            name: "intro"
        },
        State {
            name: "active"
            PropertyChanges { target: intro; visible: false }
            PropertyChanges { target: frame; visible: true }
            PropertyChanges { target: gameLoader; active: true }
            PropertyChanges { target: screen; showInterrupt: true }
        },
        State {
            name: "playing"
            extend: "active"
        },
        State {
            name: "practice"
            extend: "active"
        },
        State {
            name: "gamedone"
            PropertyChanges { target: intro; visible: false }
            PropertyChanges { target: doneDialog; show: true }
        }
    ]
}
