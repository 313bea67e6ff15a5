import QtQuick 2.1
import QtQuick.Controls 1.4
import QtMultimedia 5.0
import MonkeyTowers 1.0

// One Monkey Towers run, game or practice: the three trees with the banana tree on the
// right, the monkeys of the current puzzle, the vine in compatibility mode, and the
// dialogs of the trial flow. The trial judges every move; the screen mirrors it.
Item {
    id: game

    // The controller goes before this item when the screen is closed.
    readonly property MTTrial currentTrial: monkeyTowersController
                                            ? monkeyTowersController.currentTrial : null
    readonly property bool practice: monkeyTowersController
                                     ? monkeyTowersController.practiceMode : false
    // Everything is drawn at its own size where it fits, smaller in a low window.
    readonly property real scaleFactor: Math.min(1, height / 650)
    property var sprites: []
    property var vineMonkey: null
    property var vineFromTree: null
    property var dragStartedFromTree: null
    readonly property alias trees: treeRow.trees
    // The screen's sounds, made once with the screen: sound effects made and dropped
    // with every run were seen to hang QtMultimedia's sample cache when they went.
    property SoundEffect goodJobSound
    property SoundEffect gameCompleteSound

    signal trialComplete
    signal gameComplete
    signal closePracticeClicked

    function tree(number) {
        return [tree1, tree2, tree3][number - 1]
    }

    // Lays the current puzzle out afresh and starts its attempt.
    function setUpTrial() {
        for (var t = 0; t < 3; ++t)
            trees[t].clear()
        vineMonkey = null
        vineFromTree = null
        dragStartedFromTree = null
        for (var i = 0; i < sprites.length; ++i)
            sprites[i].destroy()
        sprites = []
        if (!currentTrial)
            return
        var lists = [currentTrial.tree1Monkeys, currentTrial.tree2Monkeys, currentTrial.tree3Monkeys]
        var made = []
        for (t = 0; t < 3; ++t) {
            for (i = 0; i < lists[t].length; ++i) {
                var sprite = spriteComponent.createObject(game, { monkeyData: lists[t][i] })
                if (!sprite) {
                    console.log("Error loading component:", spriteComponent.errorString())
                    continue
                }
                made.push(sprite)
                trees[t].pushMonkey(sprite)
            }
        }
        for (i = 0; i < made.length; ++i)
            made[i].animated = true
        sprites = made
        currentTrial.startTrialTimer()
    }

    // The child takes `monkey` from `fromTree` to `toTree`. A legal move shows it on
    // its new tree; an illegal one shows the stop sign and leaves it on its old tree
    // (or on the vine); a move after the attempt ended (a skip came first) puts it
    // back without counting.
    function moveMonkey(monkey, fromTree, toTree) {
        if (!currentTrial || !currentTrial.running) {
            if (monkey === vineMonkey)
                vineMonkey = null
            fromTree.pushMonkey(monkey)
            return
        }
        if (currentTrial.tryMove(fromTree.treeNumber, toTree.treeNumber)) {
            vineMonkey = null
            toTree.pushMonkey(monkey)
            if (!currentTrial.running)
                trialComplete()
            return
        }
        stopDialog.show = true
        if (monkey !== vineMonkey)
            fromTree.pushMonkey(monkey)
    }

    function treePressed(pressedTree) {
        if (!settings.compatibilityMode || state !== "inTrial")
            return
        if (vineMonkey) {
            moveMonkey(vineMonkey, vineFromTree, pressedTree)
            return
        }
        var top = pressedTree.popMonkey()
        if (!top)
            return
        vineFromTree = pressedTree
        vineMonkey = top
        top.monkeyData.status = Monkey.OnVine
        top.x = vine.anchorX - top.width / 2
        top.y = vine.anchorY
    }

    // The end of an attempt, by the child's last move or by the researcher's skip:
    // every monkey cheers, and the game goes on or ends.
    function endAttempt() {
        if (!currentTrial)
            return
        if (vineMonkey) {
            vineFromTree.pushMonkey(vineMonkey)
            vineMonkey = null
        }
        currentTrial.stopTrialTimer()
        currentTrial.setMonkeysCelebrating()
        if (monkeyTowersController.shouldEndGame()) {
            monkeyTowersController.stopGame()
            state = "gameComplete"
            return true
        }
        return false
    }

    function showTrial() {
        if (currentTrial)
            state = practice ? "inTrial" : "instructions"
    }

    onCurrentTrialChanged: showTrial()
    Component.onCompleted: showTrial()
    onScaleFactorChanged: Qt.callLater(function() {
        for (var t = 0; t < 3; ++t)
            trees[t].reposition()
    })
    onTrialComplete: {
        if (endAttempt())
            return
        // Read now: the next puzzle, failed until solved, becomes current while the
        // dialog fades out.
        trialEnd.failed = currentTrial.failedTask
        state = "trialComplete"
    }

    Connections {
        target: monkeyTowersController

        // The controller moves on by itself after a skip: the next puzzle's dialog
        // follows at once, over the cheering monkeys.
        function onTrialSkipped() {
            game.endAttempt()
        }
    }

    Component {
        id: spriteComponent

        MonkeySprite {
            scaleFactor: game.scaleFactor
            onDragStarted: {
                game.dragStartedFromTree = null
                for (var t = 0; t < 3; ++t) {
                    if (game.trees[t].getTopMonkey() === monkey) {
                        game.dragStartedFromTree = game.trees[t]
                        game.trees[t].popMonkey()
                    }
                }
            }
            onDragCancelled: {
                if (game.dragStartedFromTree)
                    game.dragStartedFromTree.pushMonkey(monkey)
            }
        }
    }

    Image {
        id: vine

        readonly property real anchorX: x + width / 2
        readonly property real anchorY: y + height - 10 * game.scaleFactor

        objectName: "vine"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        width: sourceSize.width * game.scaleFactor
        height: sourceSize.height * game.scaleFactor
        source: "qrc:/monkeytowers/images/vines.png"
        visible: settings.compatibilityMode
        smooth: true
    }

    Item {
        id: treeRow

        readonly property var trees: [tree1, tree2, tree3]
        readonly property real gap: Math.max(0, Math.min(300 * game.scaleFactor,
                                                         game.width / 2 - 1.5 * tree1.width))

        anchors.fill: parent

        MonkeyTree {
            id: tree2

            objectName: "tree2"
            treeNumber: 2
            scaleFactor: game.scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            onDragDropped: game.moveMonkey(monkey, game.dragStartedFromTree, tree)
            onMousePressed: game.treePressed(tree2)
        }

        MonkeyTree {
            id: tree1

            objectName: "tree1"
            treeNumber: 1
            scaleFactor: game.scaleFactor
            anchors.right: tree2.left
            anchors.rightMargin: treeRow.gap
            anchors.verticalCenter: tree2.verticalCenter
            onDragDropped: game.moveMonkey(monkey, game.dragStartedFromTree, tree)
            onMousePressed: game.treePressed(tree1)
        }

        MonkeyTree {
            id: tree3

            objectName: "tree3"
            treeNumber: 3
            hasBananas: true
            scaleFactor: game.scaleFactor
            anchors.left: tree2.right
            anchors.leftMargin: treeRow.gap
            anchors.verticalCenter: tree2.verticalCenter
            onDragDropped: game.moveMonkey(monkey, game.dragStartedFromTree, tree)
            onMousePressed: game.treePressed(tree3)
        }
    }

    Button {
        objectName: "finishPracticeButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 5
        height: 40
        z: 50
        visible: game.practice
        text: qsTr("Finish Practice")
        onClicked: game.closePracticeClicked()
    }

    ImageDialog {
        id: instructions

        objectName: "instructionsDialog"
        imageSource: "qrc:/monkeytowers/images/wood_sign.png"
        textRotation: -1
        text: game.currentTrial
              ? qsTr("Do this in\n%1 move%2!").arg(game.currentTrial.targetMoves)
                .arg(game.currentTrial.targetMoves > 1 ? "s" : "")
              : ""
        onOkClicked: game.state = "inTrial"
    }

    ImageDialog {
        id: trialEnd

        property bool failed: false

        objectName: "trialCompleteDialog"
        imageSource: "qrc:/monkeytowers/images/wood_sign.png"
        textRotation: -1
        text: failed ? qsTr("Let's try another") : qsTr("Good Job!")
        onShowChanged: {
            if (show && !failed && game.goodJobSound)
                game.goodJobSound.play()
        }
        onOkClicked: {
            if (!monkeyTowersController.nextTrial()) {
                monkeyTowersController.stopGame()
                game.state = "gameComplete"
            }
        }
    }

    ImageDialog {
        id: stopDialog

        objectName: "stopDialog"
        imageSource: "qrc:/monkeytowers/images/stop-sign.png"
        timeToDisplay: 1000
        onOkClicked: show = false
    }

    ImageDialog {
        id: gameCompleteDialog

        objectName: "gameCompleteDialog"
        color: "#CC000000"
        imageSource: "qrc:/monkeytowers/images/monkey_win.png"
        onShowChanged: {
            if (show && game.gameCompleteSound)
                game.gameCompleteSound.play()
        }
        onOkClicked: game.gameComplete()
    }

    states: [
        State {
            name: "instructions"
            PropertyChanges { target: instructions; show: true }
        },
        State {
            name: "inTrial"
            StateChangeScript { script: game.setUpTrial() }
        },
        State {
            name: "trialComplete"
            PropertyChanges { target: trialEnd; show: true }
        },
        State {
            name: "gameComplete"
            PropertyChanges { target: gameCompleteDialog; show: true }
        }
    ]
}
