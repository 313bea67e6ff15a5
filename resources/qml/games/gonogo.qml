import QtQuick 2.1
import QtQuick.Controls 1.4
import "../components"

// Go or No Go: a baseline block in which every dog is touched, then three blocks in
// which one animal is touched and the other left alone, the target changing between
// blocks. Each block opens with its instructions and a "Get Ready!" card; the game
// ends with a thank-you card.
GameScreen {
    id: screen

    property alias presenter: presenter
    readonly property var sectionNames: ["baseline", "1", "2", "3"]

    gameId: "gonogo"
    onRunStarted: gameManager.startBlock(0)
    onRunEnded: gameManager.state = ""

    introContent: Column {
        spacing: visuals.largeSpace

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/gng/images/gng_intro.png"
            smooth: true
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: visuals.smallSpace

            Button {
                objectName: "startButton"
                width: 140
                height: visuals.buttonHeight
                text: qsTr("Start")
                onClicked: screen.startPlaying()
            }

            Button {
                objectName: "practiceButton"
                width: 140
                height: visuals.buttonHeight
                text: qsTr("Practice")
                onClicked: screen.startPractice()
            }

            Item {
                width: visuals.largeSpace
                height: 1
            }

            Button {
                objectName: "closeButton"
                width: 140
                height: visuals.buttonHeight
                text: qsTr("Close")
                onClicked: stackView.pop()
            }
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
        onSequenceComplete: gameManager.endBlock()
    }

    // The block flow: instructions, "Get Ready!", the block; four times, then thanks.
    Item {
        id: gameManager

        property int block: 0
        // Asked of the controller when a block starts, not bound to it: the controller
        // goes before the scene at exit.
        property string targetName: "dog"
        property string nonTargetName: "koala"
        readonly property string cardText: {
            switch (state) {
            case "instructions":
                return "<center>Touch the " + targetName.toUpperCase()
                        + " as fast<br/>as you can!</center>"
            case "thanks":
                return "<center>Thank you<br/>for playing!</center>"
            default:
                return "<center>Get Ready!</center>"
            }
        }
        readonly property string cardBottomText: state === "instructions" && block > 0
                                                 ? "<center>Do NOT touch the " + nonTargetName
                                                   + "</center>"
                                                 : ""
        readonly property bool cardShown: state === "instructions" || state === "getready"
                                          || state === "thanks"

        function startBlock(newBlock) {
            block = newBlock
            targetName = gonogoController.getTargetName(block)
            nonTargetName = gonogoController.getNonTargetName(block)
            state = "instructions"
        }

        function beginBlock() {
            presenter.sequence = gonogoController.getSequence(block)
            presenter.positions = gonogoController.getPositions()
            // A practice run writes no file and tells the shell nothing.
            if (screen.state === "playing")
                shellInterface.logStartSection(screen.sectionNames[block])
            console.log("OKGO!")
            state = "game"
        }

        function endBlock() {
            if (block < screen.sectionNames.length - 1) {
                startBlock(block + 1)
            } else {
                screen.closeDataFile()
                state = "thanks"
            }
        }

        function cardClicked() {
            if (state === "instructions")
                state = "getready"
            else if (state === "getready")
                beginBlock()
            else if (state === "thanks")
                screen.completeRun(false)
        }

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
            onOkClicked: gameManager.cardClicked()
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
            onOkClicked: gameManager.cardClicked()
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
