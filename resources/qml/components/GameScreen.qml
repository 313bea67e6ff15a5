import QtQuick 2.1
import QtQuick.Controls 1.4

// Base of every game scene. It owns what all games repeat: the window's bars hidden
// while a game is shown, the window full screen only while a run is on, the intro
// page, the practice and scored runs with their green frame and the researcher's
// interrupt area, the data file's opening and closing calls, the end dialog and the
// way back to the intro. The intro shows the game's `introContent` with the Start,
// Practice and Close buttons beside it or below it; a game adds its own controls to
// the buttons with `introExtras`. It sets itself up in runStarting / runStarted, stops
// what it runs in runEnded, and ends a run with completeRun(). Its own flow lives in
// its own items: a game never sets `states` on the scene, which would replace these.
Screen {
    id: gameScreen

    // The game whose data file a scored run opens; empty for a screen that writes none.
    property string gameId
    // The window whose bars and full-screen mode the scene switches; none when the scene
    // is built on its own (component tests).
    property var mainWindow: typeof mainApplicationWindow !== "undefined" ? mainApplicationWindow : null
    // False for a screen whose runs are not stopped by the researcher (calibration).
    property bool interruptible: true
    property bool frameVisible: running
    readonly property bool running: state === "practice" || state === "playing"
    // True from Start until the data file got its closing line.
    readonly property bool dataFileOpen: internal.dataFileOpen
    // What went wrong with the last scored run's data file, in words for the researcher;
    // empty when it was written whole.
    readonly property string dataFileOutcome: internal.dataFileOutcome
    property alias showInterrupt: interruptArea.visible
    property alias introContent: contentBox.data
    // The intro's buttons: a column right of the content, or a row below it, with the
    // game's own controls after Practice and a gap before Close.
    property bool introButtonsBelow: false
    property real introSpacing: visuals.largeSpace
    property real introButtonWidth: visuals.buttonWidth
    property real introGap: visuals.largeSpace
    property bool introAlignTop: false
    // Height at the end of the button column that is left out when centring it on the
    // content, so that a note which may come later moves no button.
    property real introButtonsOverhang: 0
    property string startText: qsTr("Start")
    property string startButtonName: "startButton"
    property bool showPractice: true
    property alias introExtras: extrasSlot.data
    // Hangs below the button row, out of the intro's layout.
    property alias introNote: noteSlot.data
    readonly property int frameWidth: 5
    // The default end dialog's contents; a game with a dialog of another kind sets
    // `endDialog` instead (anything with `show` and okClicked).
    property string endText: qsTr("All done!")
    property string endBottomText
    property url endImage
    property url endSound
    property Component endDialog: defaultEndDialog
    readonly property alias endDialogItem: endDialogLoader.item
    // A game played by an item of its own: loaded afresh for every run, and kept,
    // stopped, under the end dialog after an interruption. The item has stop() and
    // signals gameComplete, and closePracticeClicked if it ends practice itself.
    property url playField
    readonly property var game: playFieldLoader.item
    // Set by a game whose chosen run needs sound that the machine cannot play: what the
    // child will miss. A run then starts only after the researcher says to play anyway.
    property string soundProblem

    signal interruptClicked
    // Before the data file is opened (a scored run) and before the run's state is entered.
    signal runStarting(bool practice)
    // The run's state is entered and the window is full screen.
    signal runStarted(bool practice)
    // The run is over, completed or interrupted: stop everything it runs.
    signal runEnded

    // Calls the shell's logging slot `slot` with the remaining arguments, in a scored run
    // only: a practice run writes no file and tells the shell nothing.
    function logWhilePlaying(slot) {
        if (state !== "playing")
            return
        shellInterface[slot].apply(shellInterface, Array.prototype.slice.call(arguments, 1))
    }

    function startPlaying() {
        beginRun("playing")
    }

    function startPractice() {
        beginRun("practice")
    }

    // The run has come to its end: a scored run's data file is closed as complete, and
    // the end dialog follows (or the intro, when `showEndDialog` is false).
    function completeRun(showEndDialog) {
        if (!running)
            return
        closeDataFile()
        endRun(showEndDialog === false ? "intro" : "gamedone")
    }

    // For a game that shows its own closing dialog before returning to the intro.
    function closeDataFile() {
        if (!internal.dataFileOpen)
            return
        internal.dataFileOpen = false
        shellInterface.stopGame()
        internal.dataFileOutcome = shellInterface.dataFileOutcome()
    }

    function interruptRun() {
        if (!running)
            return
        closeDataFileAsInterrupted()
        endRun("gamedone")
    }

    function returnToIntro() {
        // A run that ends here without being completed was not played to its end.
        closeDataFileAsInterrupted()
        endRun("intro")
    }

    function beginRun(mode) {
        if (running || problemDialog.shown || soundDialog.shown)
            return
        var practice = mode === "practice"
        if (soundProblem !== "" && !internal.playWithoutSound) {
            internal.pendingMode = mode
            console.log("GameScreen: no sound output, asking before the run")
            soundDialog.open("")
            return
        }
        // A scored run whose file cannot be written is played only if the researcher says so.
        if (!practice && gameId !== "" && !internal.playWithoutFile) {
            var problem = shellInterface.dataFileProblem()
            if (problem !== "") {
                internal.pendingMode = mode
                problemDialog.open(problem)
                return
            }
        }
        internal.playWithoutFile = false
        internal.playWithoutSound = false
        internal.dataFileOutcome = ""
        runStarting(practice)
        if (!practice && gameId !== "") {
            shellInterface.startGame()
            internal.dataFileOpen = true
        }
        state = mode
        internal.callWindow("showFullScreen")
        runStarted(practice)
    }

    function closeDataFileAsInterrupted() {
        if (!internal.dataFileOpen)
            return
        internal.dataFileOpen = false
        shellInterface.interruptGame()
        internal.dataFileOutcome = shellInterface.dataFileOutcome()
    }

    function endRun(nextState) {
        if (running) {
            if (playFieldLoader.item)
                playFieldLoader.item.stop()
            runEnded()
        }
        state = nextState
        if (nextState === "intro")
            internal.callWindow("showNormal")
    }

    color: "white"
    state: "intro"

    Stack.onStatusChanged: {
        if (Stack.status === Stack.Active)
            console.log("GameScreen: " + gameId + " in front")
        if (Stack.status === Stack.Activating && mainWindow) {
            mainWindow.toolBar.hide()
            mainWindow.statusBar.hide()
        }
    }
    Component.onCompleted: internal.callWindow("showNormal")
    onInterruptClicked: interruptRun()

    QtObject {
        id: internal

        property bool dataFileOpen: false
        property string dataFileOutcome
        property bool playWithoutFile: false
        property bool playWithoutSound: false
        property string pendingMode

        function callWindow(name) {
            if (gameScreen.mainWindow)
                gameScreen.mainWindow[name]()
        }
    }

    Visuals {
        id: visuals
    }

    Item {
        id: introArea

        objectName: "intro"
        anchors.fill: parent
        visible: gameScreen.state === "intro"

        Item {
            id: introLayout

            readonly property bool below: gameScreen.introButtonsBelow

            objectName: "introLayout"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            // With a note hanging below, the layout and the note are centred together
            // above the researcher's hint, so the note never runs into it.
            anchors.verticalCenterOffset: noteSlot.height > 0
                                          ? -(visuals.largeSpace + noteSlot.height
                                              + researcherHint.height + visuals.smallSpace) / 2
                                          : 0
            width: below ? Math.max(contentBox.width, buttonGrid.width)
                         : contentBox.width + gameScreen.introSpacing + buttonGrid.width
            height: below ? contentBox.height + gameScreen.introSpacing + buttonGrid.height
                          : Math.max(contentBox.height, buttonGrid.height)

            Item {
                id: contentBox

                x: introLayout.below ? (introLayout.width - width) / 2 : 0
                y: introLayout.below || gameScreen.introAlignTop ? 0 : (introLayout.height - height) / 2
                width: childrenRect.width
                height: childrenRect.height
            }

            Grid {
                id: buttonGrid

                x: introLayout.below ? (introLayout.width - width) / 2
                                     : contentBox.width + gameScreen.introSpacing
                y: introLayout.below ? contentBox.height + gameScreen.introSpacing
                                     : gameScreen.introAlignTop ? 0
                                     : Math.max(0, (contentBox.height - height
                                                    + gameScreen.introButtonsOverhang) / 2)
                columns: introLayout.below ? 5 : 1
                spacing: visuals.smallSpace

                Button {
                    objectName: gameScreen.startButtonName
                    width: gameScreen.introButtonWidth
                    height: visuals.buttonHeight
                    text: gameScreen.startText
                    onClicked: gameScreen.startPlaying()
                }

                Button {
                    objectName: "practiceButton"
                    width: gameScreen.introButtonWidth
                    height: visuals.buttonHeight
                    visible: gameScreen.showPractice
                    text: qsTr("Practice")
                    onClicked: gameScreen.startPractice()
                }

                Grid {
                    id: extrasSlot

                    columns: introLayout.below ? Math.max(1, children.length) : 1
                    spacing: visuals.smallSpace
                    visible: children.length > 0
                }

                Item {
                    width: introLayout.below ? gameScreen.introGap : 1
                    height: introLayout.below ? 1 : gameScreen.introGap
                }

                Button {
                    objectName: "closeButton"
                    width: gameScreen.introButtonWidth
                    height: visuals.buttonHeight
                    text: qsTr("Close")
                    onClicked: stackView.pop()
                }
            }

            Item {
                id: noteSlot

                x: buttonGrid.x
                y: buttonGrid.y + buttonGrid.height + visuals.largeSpace
                width: buttonGrid.width
                height: childrenRect.height
            }
        }

        Text {
            objectName: "dataFileOutcome"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: visuals.smallSpace
            visible: text !== ""
            text: gameScreen.dataFileOutcome
            color: "#B00020"
            font.pointSize: visuals.mediumFontSize
            font.bold: true
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            renderType: visuals.textRenderType
        }

        // Near the corner it names, and out of the intro's own layout.
        Text {
            id: researcherHint

            objectName: "researcherHint"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: visuals.smallSpace
            visible: gameScreen.interruptible
            text: qsTr("Researcher: double-tap the bottom-right corner to stop the game")
            color: "#555555"
            font.pointSize: visuals.smallFontSize
            renderType: visuals.textRenderType
        }
    }

    Loader {
        id: playFieldLoader

        objectName: "gameLoader"
        anchors.fill: parent
        anchors.margins: gameScreen.frameWidth
        active: gameScreen.playField.toString() !== "" && gameScreen.state !== "intro"
        source: gameScreen.playField
    }

    Connections {
        target: playFieldLoader.item
        ignoreUnknownSignals: true

        function onGameComplete() {
            gameScreen.completeRun(false)
        }

        function onClosePracticeClicked() {
            gameScreen.returnToIntro()
        }
    }

    Rectangle {
        id: frame

        objectName: "frame"
        anchors.fill: parent
        visible: gameScreen.frameVisible
        color: "transparent"
        border.color: "#00FF00"
        border.width: gameScreen.frameWidth
    }

    // Above the game content and its dialogs.
    InterruptArea {
        id: interruptArea

        objectName: "interruptArea"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        z: 150
        visible: gameScreen.interruptible && gameScreen.running
        onTriggered: gameScreen.interruptClicked()
    }

    DataFileProblemDialog {
        id: problemDialog

        objectName: "dataFileProblemDialog"
        anchors.fill: parent
        z: 200
        onPlayAnyway: {
            internal.playWithoutFile = true
            gameScreen.beginRun(internal.pendingMode)
        }
        onCancelled: internal.playWithoutSound = false
    }

    DataFileProblemDialog {
        id: soundDialog

        objectName: "soundProblemDialog"
        anchors.fill: parent
        z: 200
        title: gameScreen.soundProblem
        advice: qsTr("Connect speakers or headphones and open the game again, or choose a condition without sound.")
        onPlayAnyway: {
            // Still asked about the data file next, if that cannot be written either.
            internal.playWithoutSound = true
            gameScreen.beginRun(internal.pendingMode)
        }
    }

    Component {
        id: defaultEndDialog

        FullScreenDialog {
            text: gameScreen.endText
            bottomText: gameScreen.endBottomText
            imageSource: gameScreen.endImage
            soundSource: gameScreen.endSound
            fontSize: visuals.largeFontSize
        }
    }

    Loader {
        id: endDialogLoader

        anchors.fill: parent
        z: 100
        sourceComponent: gameScreen.endDialog
        onLoaded: {
            if (item.objectName === "")
                item.objectName = "doneDialog"
        }

        Binding {
            target: endDialogLoader.item
            property: "show"
            value: gameScreen.state === "gamedone"
        }

        Connections {
            target: endDialogLoader.item

            function onOkClicked() {
                if (gameScreen.state === "gamedone")
                    gameScreen.returnToIntro()
            }
        }
    }

    states: [
        State { name: "intro" },
        State { name: "practice" },
        State { name: "playing" },
        State { name: "gamedone" }
    ]
}
