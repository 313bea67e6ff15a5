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

    gameId: "cpt"
    // Asked before any run in a condition with sound while no sound has been heard to
    // work: a silent run would look like any other in its file.
    soundProblem: soundWarning.needed && !soundWarning.soundWorks
                  ? qsTr("No sound output: the child will not hear the animals.") : ""
    onRunStarting: {
        if (!practice) {
            // The data file's Condition line must name the condition actually played,
            // whatever an earlier visit left in the setting.
            settings.cptCondition = condition
        }
        presenter.sequence = practice ? cptController.getPracticeSequence()
                                      : cptController.getGameSequence()
        presenter.auditory = auditoryRadio.checked || pairedRadio.checked
        presenter.visual = visualRadio.checked || pairedRadio.checked
    }
    onRunStarted: gameManager.state = "instructions"
    onRunEnded: gameManager.state = ""

    introButtonWidth: 220
    // The buttons are centred on the picture as if the warning's room were not there,
    // so Start stands where it always has; only what stands below the room moved once.
    introButtonsOverhang: warningRoom.height + visuals.smallSpace
    introContent: Image {
        source: "qrc:/cpt/images/cpt_intro.png"
        smooth: true

        PictureWords {
            objectName: "introTitle"
            box: Qt.rect(20, 12, 422, 56)
            title: true
            text: qsTr("Farm Animals")
        }

        PictureWords {
            box: Qt.rect(20, 316, 422, 40)
            text: qsTr("Touch the sheep!")
        }
    }
    introExtras: [
        GroupBox {
            width: screen.introButtonWidth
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
        },

        // The warning's room is kept whether it shows or not: it comes about two
        // seconds after the page and goes with the condition, and nothing the
        // researcher is about to click may move meanwhile.
        Item {
            id: warningRoom

            objectName: "soundWarningRoom"
            width: screen.introButtonWidth
            height: soundWarning.implicitHeight

            SoundWarning {
                id: soundWarning

                objectName: "soundWarning"
                width: parent.width
                source: "qrc:/cpt/sounds/sheep.wav"
                needed: pairedRadio.checked || auditoryRadio.checked
                text: qsTr("<b>No sound output.</b> The child will not hear the animals.")
            }
        },

        Button {
            objectName: "animalSoundsButton"
            width: screen.introButtonWidth
            height: visuals.buttonHeight
            text: qsTr("Animal Sounds")
            onClicked: stackView.push(Qt.resolvedUrl("animalsounds.qml"))
        }
    ]

    Visuals {
        id: visuals
    }

    CPTStimulusPresenter {
        id: presenter

        objectName: "presenter"
        anchors.fill: parent
        anchors.margins: screen.frameWidth
        visible: screen.running
        Component.onCompleted: timeBySettings()
        onStimulusPresented: screen.logWhilePlaying("logPresentStimulus", target, sequenceNum,
                                                     identifier)
        onUserActivated: screen.logWhilePlaying("logUserActivated")
        onSequenceComplete: screen.completeRun()
    }

    Item {
        id: gameManager

        anchors.fill: parent
        visible: state !== ""

        FullScreenDialog {
            id: instructions

            objectName: "instructionsDialog"
            // Without pictures the child listens for the sheep and touches the screen.
            text: presenter.visual ? qsTr("Touch the sheep as fast as you can!")
                                   : qsTr("When you hear the sheep, touch the screen as fast as you can!")
            imageSource: presenter.visual ? "qrc:/cpt/images/sheep.png" : ""
            bottomText: presenter.visual ? qsTr("Do not touch the other animals!")
                                         : qsTr("Do not touch it when you hear the other animals!")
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
}
