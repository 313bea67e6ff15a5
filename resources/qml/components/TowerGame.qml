import QtQuick 2.1
import QtQuick.Controls 1.4
import QtMultimedia 5.0

// The play of a tower game, shared by both tower games: the "Do this in" instructions,
// setting a trial up, moving pieces by drag and drop (compatibility mode off) or by
// clicking trees with a vine to carry the piece (on), the stop sign, the end-of-trial
// and game-complete dialogs, and the steps from trial to trial. The trial judges every
// move and keeps the counts; this item mirrors its placement with the piece items.
//
// A game sets the controller, the play trees and the pictures, and defines
// layOutTrial() and placeOnVine(); it may define clearGoal(). What follows the end of
// an attempt, and a click on its dialog, the controller decides.
Item {
    id: game

    property QtObject controller: null
    // The three play trees, tree 1 first.
    property var playTrees: []
    property point vineAnchor
    property url signPicture
    // The sign's board inside its frame, in fractions of the picture.
    property rect signBoard: Qt.rect(0.1, 0.12, 0.8, 0.62)
    property url stopPicture
    property url goodJobSound
    property url gameCompletePicture
    property url gameCompleteSound

    readonly property QtObject currentTrial: controller ? controller.currentTrial : null
    readonly property bool practiceMode: controller ? controller.practiceMode : false
    readonly property bool clickMode: settings.compatibilityMode
    // Every piece item of the current trial.
    property var sprites: []
    property var vinePiece: null
    // The tree the piece on the vine, or the one being dragged, was taken from.
    property var vineTree: null
    property var dragStartedFromTree: null
    // Set once the item is complete: the controller, the trees and the current trial are
    // all in place only then.
    property bool ready: false
    // Room the trees leave free at the item's sides, down to its bottom: the researcher's
    // double-tap squares (50 px) in the screen's bottom corners, and a margin, so that
    // no tree or piece a child touches lies under them.
    readonly property real cornerClearance: 60
    // Room that "Finish Practice" takes in the top-right corner: width and height,
    // margins included. Kept free in every run so that the trees stand alike.
    readonly property real finishPracticeWidth: finishPracticeButton.width + 2 * finishPracticeButton.anchors.margins
    readonly property real finishPracticeHeight: finishPracticeButton.height + 2 * finishPracticeButton.anchors.margins

    signal trialComplete
    signal gameComplete
    signal closePracticeClicked

    // Makes the piece items of currentTrial, pushes them on their trees and returns
    // them.
    function layOutTrial() {
        return []
    }

    // Hangs `piece` on the vine.
    function placeOnVine(piece) {
    }

    // A piece item made from `component`, or null (with the reason in the log).
    function makePiece(component, properties) {
        if (component.status !== Component.Ready) {
            console.log("Error loading component:", component.errorString())
            return null
        }
        var piece = component.createObject(game, properties)
        if (!piece) {
            console.log("Error loading component:", component.errorString())
            return null
        }
        piece.dragStarted.connect(game.pieceDragStarted)
        piece.dragCancelled.connect(game.pieceDragCancelled)
        return piece
    }

    function treeHolding(piece) {
        for (var i = 0; i < playTrees.length; ++i) {
            if (playTrees[i].containsPiece(piece))
                return playTrees[i]
        }
        return null
    }

    // The run was interrupted: nothing moves on from here.
    function stop() {
        state = "stopped"
        stopDialog.show = false
        for (var i = 0; i < sprites.length; ++i)
            sprites[i].draggable = false
    }

    function startCurrentTrial() {
        if (!currentTrial || state === "stopped")
            return
        if (practiceMode) {
            enterTrial()
        } else {
            // The last puzzle's pieces fade out while the card grows in: the card speaks
            // of the next puzzle, not of them.
            for (var i = 0; i < sprites.length; ++i)
                sprites[i].leaving = true
            state = "instructions"
        }
    }

    function enterTrial() {
        state = "inTrial"
        for (var i = 0; i < playTrees.length; ++i)
            playTrees[i].clear()
        clearGoal()
        vinePiece = null
        vineTree = null
        dragStartedFromTree = null
        for (i = 0; i < sprites.length; ++i)
            sprites[i].destroy()
        sprites = layOutTrial()
        for (i = 0; i < sprites.length; ++i)
            sprites[i].animated = true
        currentTrial.startTrialTimer()
    }

    // The goal picture's trees, if the game has any.
    function clearGoal() {
    }

    function pieceDragStarted(piece) {
        var tree = treeHolding(piece)
        if (!tree || state !== "inTrial" || !currentTrial.running)
            return
        // The child has gone on: the stop sign has said what it had to.
        stopDialog.show = false
        // Picking a piece up is the child's first act on the puzzle, as a press on a
        // tree is with clicks.
        currentTrial.treePressed()
        dragStartedFromTree = tree
        tree.popPiece()
    }

    function pieceDragCancelled(piece) {
        var tree = dragStartedFromTree
        dragStartedFromTree = null
        if (tree)
            tree.pushPiece(piece)
        else
            standBack(piece)
    }

    function pieceDropped(piece, tree) {
        var from = dragStartedFromTree
        dragStartedFromTree = null
        if (!from)
            standBack(piece)
        else if (state === "inTrial")
            movePiece(piece, from, tree)
        else
            from.pushPiece(piece)
    }

    // A piece dragged while no move counted never left its tree.
    function standBack(piece) {
        var tree = treeHolding(piece)
        if (tree)
            tree.reposition()
    }

    function treePressed(tree) {
        if (!clickMode || state !== "inTrial" || !currentTrial.running)
            return
        stopDialog.show = false
        currentTrial.treePressed()
        if (vinePiece) {
            movePiece(vinePiece, vineTree, tree)
        } else if (tree.numPieces() > 0) {
            var piece = tree.popPiece()
            vinePiece = piece
            vineTree = tree
            placeOnVine(piece)
            piece.hangOnVine()
        }
    }

    function movePiece(piece, from, to) {
        if (currentTrial.tryMove(from.treeNumber, to.treeNumber)) {
            vinePiece = null
            vineTree = null
            to.pushPiece(piece)
            if (!currentTrial.running)
                trialComplete()
            return
        }
        // Shown anew for every wrong move, also over one still on screen.
        if (stopDialog.show)
            stopDialog.restartTimer()
        stopDialog.show = true
        // With clicks the piece stays on the vine for the next try.
        if (!clickMode)
            from.pushPiece(piece)
    }

    // The attempt has ended: solved, out of moves, or skipped by the researcher (the
    // controller then moves on by itself, so the next puzzle's "Do this in" follows over
    // the pieces as they stand).
    function endAttempt(skipped) {
        if (vinePiece) {
            vineTree.pushPiece(vinePiece)
            vinePiece = null
            vineTree = null
        }
        if (controller.finishAttempt()) {
            state = "gameComplete"
        } else if (!skipped) {
            state = "trialComplete"
            if (!currentTrial.failedTask)
                play(goodJobEffect, goodJobSound)
        }
    }

    function nextTrial() {
        if (!controller.continueRun())
            state = "gameComplete"
    }

    // The sounds are loaded when first played, not when the item is made: Qt's sample
    // cache can hang for good when new sounds are asked for in quick succession and
    // a sound is destroyed later.
    function play(effect, sound) {
        if (effect.source !== sound)
            effect.source = sound
        effect.play()
    }

    function listenTo(tree) {
        // The tree's signal keeps the name and argument names both tower games were
        // given; its argument is any piece.
        tree.dragDropped.connect(pieceDropped)
        tree.mousePressed.connect(function() {
            game.treePressed(tree)
        })
    }

    Component.onCompleted: {
        for (var i = 0; i < playTrees.length; ++i)
            listenTo(playTrees[i])
        ready = true
        startCurrentTrial()
    }
    onCurrentTrialChanged: {
        if (ready)
            startCurrentTrial()
    }
    onTrialComplete: endAttempt(false)
    onStateChanged: {
        if (state === "gameComplete")
            play(gameCompleteEffect, gameCompleteSound)
    }

    // Only a game whose researcher may skip a puzzle has the signal.
    Connections {
        target: game.controller
        ignoreUnknownSignals: true

        function onTrialSkipped() {
            if (game.currentTrial && game.state !== "stopped")
                game.endAttempt(true)
        }
    }

    SoundEffect {
        id: goodJobEffect
    }

    SoundEffect {
        id: gameCompleteEffect
    }

    Button {
        id: finishPracticeButton

        objectName: "finishPracticeButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 5
        height: 40
        z: 101
        visible: game.practiceMode
        text: qsTr("Finish Practice")
        onClicked: game.closePracticeClicked()
    }

    ImageDialog {
        id: instructionDialog

        objectName: "instructionDialog"
        show: game.state === "instructions"
        imageSource: game.signPicture
        textBox: game.signBoard
        textRotation: -1
        // Two texts, so that English needs no plural table of its own.
        text: !game.currentTrial ? ""
              : game.currentTrial.targetMoves > 1
                ? qsTr("Do this in\n%n moves!", "", game.currentTrial.targetMoves)
                : qsTr("Do this in\n%n move!", "", game.currentTrial.targetMoves)
        onOkClicked: {
            if (game.state === "instructions")
                game.enterTrial()
        }
    }

    ImageDialog {
        id: stopDialog

        objectName: "stopDialog"
        imageSource: game.stopPicture
        // The sign is drawn without its word, which is set on its red face in the
        // interface language.
        text: qsTr("STOP", "The word on a stop sign, in capitals as on the road")
        textBox: Qt.rect(0.16, 0.3, 0.68, 0.4)
        textColor: "white"
        textFillsBox: true
        timeToDisplay: 1000
        // The sign tells; it does not hold the child up: touches go through it to the
        // pieces and trees, and the next move takes it away.
        takesTouches: false
        // The timer also runs out after a fade; only a dialog in full view closes.
        onOkClicked: {
            if (show && opacity === 1)
                show = false
        }
    }

    ImageDialog {
        id: goodJobDialog

        objectName: "goodJobDialog"
        show: game.state === "trialComplete" && game.currentTrial !== null
              && !game.currentTrial.failedTask
        imageSource: game.signPicture
        textBox: game.signBoard
        textRotation: -1
        text: qsTr("Good Job!")
        onOkClicked: {
            if (game.state === "trialComplete")
                game.nextTrial()
        }
    }

    ImageDialog {
        id: tryAnotherDialog

        objectName: "tryAnotherDialog"
        show: game.state === "trialComplete" && game.currentTrial !== null
              && game.currentTrial.failedTask
        imageSource: game.signPicture
        textBox: game.signBoard
        textRotation: -1
        text: qsTr("Let's try another")
        onOkClicked: {
            if (game.state === "trialComplete")
                game.nextTrial()
        }
    }

    ImageDialog {
        id: gameCompleteDialog

        objectName: "gameCompleteDialog"
        show: game.state === "gameComplete"
        color: "#CC000000"
        imageSource: game.gameCompletePicture
        onOkClicked: {
            if (game.state === "gameComplete")
                game.gameComplete()
        }
    }
}
