import QtQuick 2.1
import Stimulus 1.0
import "../components"

// Go or No Go: a baseline block in which every dog is touched, then three blocks in
// which one animal is touched and the other left alone, the target changing between
// blocks. Each block opens with its instructions and a "Get Ready!" card; the game
// ends with a thank-you card.
GameScreen {
    id: screen

    property alias presenter: presenter

    gameId: "gonogo"
    onRunStarted: blocks.start()
    onRunEnded: blocks.reset()

    introButtonsBelow: true
    introButtonWidth: 140
    introContent: Image {
        source: "qrc:/gng/images/gng_intro.png"
        smooth: true

        PictureWords {
            objectName: "introTitle"
            box: Qt.rect(20, 8, 474, 48)
            title: true
            text: qsTr("Go or No Go")
        }

        // Below the dog and below the koala.
        PictureWords {
            box: Qt.rect(41.68, 188, 170, 40)
            title: true
            color: "#00d26a"
            text: qsTr("GO!")
        }

        PictureWords {
            box: Qt.rect(302.32, 188, 170, 40)
            title: true
            text: qsTr("NO GO")
        }
    }

    Visuals {
        id: visuals
    }

    GoNoGoStimulusPresenter {
        id: presenter

        objectName: "presenter"
        anchors.fill: parent
        anchors.margins: screen.frameWidth
        visible: screen.running
        Component.onCompleted: timeBySettings()
        onStimulusPresented: screen.logWhilePlaying("logPresentStimulus", target, sequenceNum,
                                                     identifier)
        onUserActivated: screen.logWhilePlaying("logUserActivated")
        onSequenceComplete: blocks.blockEnded()
    }

    // The block flow: instructions, "Get Ready!", the block; four times, then thanks.
    GoNoGoBlocks {
        id: blocks

        onStepChanged: {
            if (step === GoNoGoBlocks.Instructions) {
                // Asked of the controller when a block starts, not bound to it: the
                // controller goes before the scene at exit.
                gameManager.targetName = gonogoController.getTargetName(block)
                gameManager.nonTargetName = gonogoController.getNonTargetName(block)
            }
            gameManager.state = ["", "instructions", "getready", "game", "thanks"][step]
        }
        onBlockStarted: {
            presenter.sequence = gonogoController.getSequence(block)
            presenter.positions = gonogoController.getPositions()
            screen.logWhilePlaying("logStartSection", sectionName)
            console.log("OKGO!")
        }
        onAllBlocksDone: screen.closeDataFile()
        onFinished: screen.completeRun(false)
    }

    Item {
        id: gameManager

        property string targetName: "dog"
        property string nonTargetName: "koala"
        // Whole sentences per animal, so that each language words them its own way.
        readonly property string cardText: {
            switch (state) {
            case "instructions":
                return "<center>" + (targetName === "dog"
                                     ? qsTr("Touch the DOG as fast<br/>as you can!")
                                     : qsTr("Touch the KOALA as fast<br/>as you can!"))
                        + "</center>"
            case "thanks":
                return "<center>" + qsTr("Thank you<br/>for playing!") + "</center>"
            default:
                return "<center>" + qsTr("Get Ready!") + "</center>"
            }
        }
        readonly property string cardBottomText: {
            if (state !== "instructions" || blocks.block === 0)
                return ""
            return "<center>" + (nonTargetName === "dog" ? qsTr("Do NOT touch the dog")
                                                         : qsTr("Do NOT touch the koala"))
                    + "</center>"
        }
        readonly property bool cardShown: state === "instructions" || state === "getready"
                                          || state === "thanks"

        anchors.fill: parent
        visible: state !== ""

        FullScreenDialog {
            id: dogDialog

            objectName: "dogDialog"
            imageSource: "qrc:/gng/images/gng_dog.png"
            fontSize: visuals.largeFontSize
            show: gameManager.cardShown
                  && (gameManager.state === "thanks" || gameManager.targetName === "dog")
            text: gameManager.cardText
            bottomText: gameManager.cardBottomText
            onOkClicked: blocks.cardClicked()
        }

        FullScreenDialog {
            id: koalaDialog

            objectName: "koalaDialog"
            imageSource: "qrc:/gng/images/gng_koala.png"
            fontSize: visuals.largeFontSize
            show: gameManager.cardShown && gameManager.state !== "thanks"
                  && gameManager.targetName === "koala"
            text: gameManager.cardText
            bottomText: gameManager.cardBottomText
            onOkClicked: blocks.cardClicked()
        }

        states: [
            State { name: "instructions" },
            State { name: "getready" },
            State {
                name: "game"
                PropertyChanges { target: presenter; active: true }
            },
            State { name: "thanks" }
        ]
    }
}
