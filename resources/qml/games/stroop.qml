import QtQuick 2.1
import QtQuick.Controls 1.4
import "../components"

// Boys and Girls: the child says "boy" or "girl" for each picture and the researcher
// records the answer with the language's two keys (B and G in English). In the optional baseline the child names what is
// shown; in the normal section the child says the opposite.
GameScreen {
    id: screen

    property alias presenter: presenter
    // Copied, not bound: the controller goes before the scene at exit.
    property int boyKey: Qt.Key_B
    property int girlKey: Qt.Key_G
    property string boyKeyLabel: "B"
    property string girlKeyLabel: "G"

    function takeKeys() {
        stroopController.refreshKeys()
        boyKey = stroopController.boyKey
        girlKey = stroopController.girlKey
        boyKeyLabel = stroopController.boyKeyLabel
        girlKeyLabel = stroopController.girlKeyLabel
    }

    gameId: "stroop"
    Component.onCompleted: takeKeys()
    onRunStarting: {
        takeKeys()
        // One order serves both sections of a run.
        presenter.sequence = practice ? stroopController.getPracticeSequence()
                                      : stroopController.getGameSequence()
    }
    onRunStarted: gameManager.state = baselineRadio.checked ? "baselineInstructions"
                                                            : "instructions"
    onRunEnded: gameManager.state = ""

    introButtonsBelow: true
    introButtonWidth: 140
    introContent: Image {
        source: "qrc:/stroop/images/boysgirls_intro.png"
        smooth: true

        PictureWords {
            objectName: "introTitle"
            box: Qt.rect(188.44, 10, 296.12, 54)
            title: true
            text: qsTr("Boys and Girls")
        }

        // In the bubbles: the boy says "girl", the girl says "boy".
        PictureWords {
            box: Qt.rect(180, 88, 110, 48)
            text: qsTr("Girl!")
        }

        PictureWords {
            box: Qt.rect(363, 88, 110, 48)
            text: qsTr("Boy!")
        }

        PictureWords {
            box: Qt.rect(181.71, 176, 309.58, 44)
            text: qsTr("Say the opposite!")
        }
    }
    // A fixed width keeps the buttons where the researcher expects them; a longer label
    // wraps onto a second line instead of running under Close.
    introExtras: Item {
        width: 230
        height: visuals.buttonHeight

        RadioButton {
            id: baselineRadio

            objectName: "baselineRadio"
            anchors.verticalCenter: parent.verticalCenter
        }

        Text {
            objectName: "baselineLabel"
            anchors.left: baselineRadio.right
            anchors.leftMargin: visuals.smallSpace / 2
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Include Baseline Condition")
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            renderType: visuals.textRenderType

            MouseArea {
                anchors.fill: parent
                onClicked: baselineRadio.checked = !baselineRadio.checked
            }
        }
    }
    // Nothing on the game's screen names the keys: the researcher reads them here, below
    // the buttons and out of the intro's layout, so that it moves no button.
    introNote: Text {
        objectName: "keyReminder"
        width: parent.width
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Researcher: press <b>%1</b> when the child says \"boy\" and <b>%2</b> when the child says \"girl\".")
                .arg(screen.boyKeyLabel).arg(screen.girlKeyLabel)
        textFormat: Text.StyledText
        font.pointSize: visuals.mediumFontSize
        renderType: visuals.textRenderType
    }

    Visuals {
        id: visuals
    }

    StroopStimulusPresenter {
        id: presenter

        objectName: "presenter"
        anchors.fill: parent
        anchors.margins: screen.frameWidth
        visible: screen.running
        boyKey: screen.boyKey
        girlKey: screen.girlKey
        Component.onCompleted: {
            // The picture stays until a key ends it.
            stimTimer.setPresInterval(1000000000)
            stimTimer.setISInterval(500)
        }
        onStimulusPresented: screen.logWhilePlaying("logPresentStimulus", target, sequenceNum,
                                                     identifier)
        onKeyPressed: {
            if (screen.state === "playing")
                console.log("Key pressed " + key)
            screen.logWhilePlaying("logResearcherActivated", key)
        }
        onSequenceComplete: {
            if (gameManager.state === "baseline")
                gameManager.state = "instructions"
            else
                screen.completeRun()
        }
    }

    // Instruction cards, each advanced by a click, and the two sections.
    Item {
        id: gameManager

        function startSection(name) {
            screen.logWhilePlaying("logStartSection", name)
            state = name
        }

        function cardClicked() {
            switch (state) {
            case "baselineInstructions": state = "baselineInstructions2"; break
            case "baselineInstructions2": state = "baselineInstructions3"; break
            case "baselineInstructions3": startSection("baseline"); break
            case "instructions": state = "instructions2"; break
            case "instructions2": state = "instructions3"; break
            case "instructions3":
                console.log("OKGO!")
                startSection("normal")
                break
            }
        }

        anchors.fill: parent
        visible: state !== ""

        FullScreenDialog {
            id: card

            objectName: "instructionsDialog"
            text: qsTr("Get Ready!")
            fontSize: visuals.largeFontSize
            onOkClicked: gameManager.cardClicked()
        }

        states: [
            State {
                name: "baselineInstructions"
                PropertyChanges {
                    target: card
                    show: true
                    text: "<center>" + qsTr("Say <b>BOY</b><br/>when you see") + "</center>"
                    imageSource: "qrc:/stroop/images/boy.png"
                }
            },
            State {
                name: "baselineInstructions2"
                PropertyChanges {
                    target: card
                    show: true
                    text: "<center>" + qsTr("Say <b>GIRL</b><br/>when you see") + "</center>"
                    imageSource: "qrc:/stroop/images/girl.png"
                }
            },
            State {
                name: "baselineInstructions3"
                PropertyChanges { target: card; show: true }
            },
            State {
                name: "baseline"
                PropertyChanges { target: presenter; active: true }
            },
            State {
                name: "instructions"
                PropertyChanges {
                    target: card
                    show: true
                    text: "<center>" + qsTr("Say <b>GIRL</b><br/>when you see") + "</center>"
                    imageSource: "qrc:/stroop/images/boy.png"
                }
            },
            State {
                name: "instructions2"
                PropertyChanges {
                    target: card
                    show: true
                    text: "<center>" + qsTr("Say <b>BOY</b><br/>when you see") + "</center>"
                    imageSource: "qrc:/stroop/images/girl.png"
                }
            },
            State {
                name: "instructions3"
                PropertyChanges { target: card; show: true }
            },
            State {
                name: "normal"
                PropertyChanges { target: presenter; active: true }
            }
        ]
    }
}
