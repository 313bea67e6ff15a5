import QtQuick 2.1
import QtQuick.Controls 1.4
import "../components"

// Farm Animals: touch the sheep, leave the other animals alone. Intro with the choice
// of condition, an optional practice run, the scored 200-animal game and "All done!".
GameScreen {
    id: screen

    property alias presenter: presenter
    readonly property string condition: visualRadio.checked ? "Visual"
                                        : auditoryRadio.checked ? "Auditory" : "AudioVisual"

    function startPlaying() {
        // The data file's Condition line must name the condition actually played,
        // whatever an earlier visit left in the setting.
        settings.cptCondition = condition
        shellInterface.startGame("cpt")
        presenter.sequence = cptController.getGameSequence()
        enterActive("playing")
    }

    function startPractice() {
        presenter.sequence = cptController.getPracticeSequence()
        enterActive("practice")
    }

    function enterActive(newState) {
        presenter.auditory = auditoryRadio.checked || pairedRadio.checked
        presenter.visual = visualRadio.checked || pairedRadio.checked
        state = newState
        mainApplicationWindow.showFullScreen()
        gameManager.state = "instructions"
    }

    function finish() {
        gameManager.state = ""
        state = "gamedone"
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
            finish()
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
            source: "qrc:/cpt/images/cpt_intro.png"
            smooth: true
        }

        Column {
            id: controls

            anchors.verticalCenter: parent.verticalCenter
            width: 220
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

            GroupBox {
                width: parent.width
                title: qsTr("Stimulus Type")

                ExclusiveGroup {
                    id: conditionGroup
                }

                Column {
                    spacing: visuals.smallSpace

                    RadioButton {
                        id: pairedRadio

                        objectName: "pairedRadio"
                        text: qsTr("Paired Visual Auditory")
                        checked: true
                        exclusiveGroup: conditionGroup
                        onClicked: settings.cptCondition = "AudioVisual"
                    }

                    RadioButton {
                        id: visualRadio

                        objectName: "visualRadio"
                        text: qsTr("Visual")
                        exclusiveGroup: conditionGroup
                        onClicked: settings.cptCondition = "Visual"
                    }

                    RadioButton {
                        id: auditoryRadio

                        objectName: "auditoryRadio"
                        text: qsTr("Auditory")
                        exclusiveGroup: conditionGroup
                        onClicked: settings.cptCondition = "Auditory"
                    }
                }
            }

            Button {
                objectName: "animalSoundsButton"
                width: parent.width
                height: visuals.buttonHeight
                text: qsTr("Animal Sounds")
                onClicked: stackView.push(Qt.resolvedUrl("animalsounds.qml"))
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

    CPTStimulusPresenter {
        id: presenter

        objectName: "presenter"
        anchors.fill: parent
        anchors.margins: frame.border.width
        visible: false
        Component.onCompleted: {
            console.log("Setting the ISI and Pres intervals " + settings.isInterval + " "
                        + settings.presInterval)
            stimTimer.setPresInterval(settings.presInterval)
            stimTimer.setISInterval(settings.isInterval)
        }
        onStimulusPresented: {
            if (screen.state === "playing")
                shellInterface.logPresentStimulus(target, sequenceNum, identifier)
        }
        onUserActivated: {
            if (screen.state === "playing")
                shellInterface.logUserActivated()
        }
        onSequenceComplete: {
            if (screen.state === "playing")
                shellInterface.stopGame()
            screen.finish()
        }
    }

    Item {
        id: gameManager

        anchors.fill: parent
        visible: state !== ""

        FullScreenDialog {
            id: instructions

            objectName: "instructionsDialog"
            text: qsTr("Touch the sheep as fast as you can!")
            imageSource: "qrc:/cpt/images/sheep.png"
            bottomText: qsTr("Do not touch the other animals!")
            fontSize: visuals.largeFontSize
            onOkClicked: gameManager.state = "ingame"
        }

        states: [
            State {
                name: "instructions"
                PropertyChanges { target: instructions; show: true }
            },
            State {
                name: "ingame"
                PropertyChanges { target: presenter; active: true }
            }
        ]
    }

    FullScreenDialog {
        id: doneDialog

        objectName: "doneDialog"
        text: qsTr("All done!")
        fontSize: visuals.largeFontSize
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
            PropertyChanges { target: presenter; visible: true }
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
