import QtQuick 2.1
import LondonTowers 1.0

// Sleepy Squirrels in play: the goal picture in a green frame across the top, the three
// play trees below with the vine above the middle one, and the tower trial flow.
TowerGame {
    id: game

    readonly property real playAreaHeight: height - goalArea.height
    readonly property real squirrelHeight: 0.66 * tree3.height / 3
    readonly property real goalSquirrelHeight: 0.66 * goalTree3.height / 3
    readonly property var goalTrees: [goalTree1, goalTree2, goalTree3]
    property Component squirrelComponent: Qt.createComponent("SquirrelSprite.qml")

    function layOutTrial() {
        var made = []
        var start = [currentTrial.tree1Squirrels, currentTrial.tree2Squirrels,
                     currentTrial.tree3Squirrels]
        var goal = [currentTrial.tree1Goal, currentTrial.tree2Goal, currentTrial.tree3Goal]
        for (var t = 0; t < 3; ++t) {
            made = made.concat(stack(start[t], playTrees[t], squirrelHeight))
            made = made.concat(stack(goal[t], goalTrees[t], goalSquirrelHeight))
        }
        return made
    }

    function stack(squirrels, tree, size) {
        var made = []
        for (var i = 0; i < squirrels.length; ++i) {
            squirrels[i].height = size
            var sprite = makePiece(squirrelComponent, { "squirrelData": squirrels[i] })
            if (sprite) {
                tree.pushPiece(sprite)
                made.push(sprite)
            }
        }
        return made
    }

    function clearGoal() {
        for (var i = 0; i < goalTrees.length; ++i)
            goalTrees[i].clear()
    }

    // The squirrel hangs by its hand from the vine's anchor.
    function placeOnVine(piece) {
        piece.moveTo(vineAnchor.x - piece.squirrelData.handPos.x,
                     vineAnchor.y - piece.squirrelData.handPos.y)
    }

    // The squirrels follow the trees when the window changes size.
    function resizeSquirrels() {
        if (!currentTrial)
            return
        for (var i = 0; i < sprites.length; ++i) {
            var goal = goalTrees.some(function(tree) { return tree.containsPiece(sprites[i]) })
            sprites[i].squirrelData.height = goal ? goalSquirrelHeight : squirrelHeight
        }
        for (i = 0; i < 3; ++i) {
            playTrees[i].reposition()
            goalTrees[i].reposition()
        }
        if (vinePiece)
            placeOnVine(vinePiece)
    }

    objectName: "londonTowersGame"
    controller: londonTowersController
    playTrees: [tree1, tree2, tree3]
    vineAnchor: Qt.point(vine.x + 0.58 * vine.width, goalArea.height + vine.height - 4)
    signPicture: "qrc:/londontowers/images/wood_sign.png"
    stopPicture: "qrc:/londontowers/images/stop-sign.png"
    goodJobSound: "qrc:/monkeytowers/sounds/tada.wav"
    gameCompletePicture: "qrc:/londontowers/images/squirrel_win.png"
    gameCompleteSound: "qrc:/monkeytowers/sounds/applause.wav"
    // Once the layout has settled: the trees' places depend on several sizes at once.
    onWidthChanged: Qt.callLater(resizeSquirrels)
    onHeightChanged: Qt.callLater(resizeSquirrels)

    Rectangle {
        id: goalArea

        // Goal tree 3 also stays clear of "Finish Practice" in the top-right corner.
        readonly property real treeGap: Math.max(0, Math.min(150, game.width / 2 - 1.5 * goalTree1.width,
                                                             game.width / 2 - goalTree2.width / 2
                                                             - goalTree3.width - game.finishPracticeWidth))

        objectName: "goalArea"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 0.3 * game.height
        color: "transparent"
        border.color: "green"
        border.width: 5

        SquirrelTree {
            id: goalTree1

            objectName: "goalTree1"
            treeNumber: 1
            capacity: 1
            supportsDrag: false
            height: 0.54 * goalTree3.height
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 5
            anchors.right: goalTree2.left
            anchors.rightMargin: goalArea.treeGap
        }

        SquirrelTree {
            id: goalTree2

            objectName: "goalTree2"
            treeNumber: 2
            capacity: 2
            supportsDrag: false
            height: 0.75 * goalTree3.height
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 5
            anchors.horizontalCenter: parent.horizontalCenter
        }

        SquirrelTree {
            id: goalTree3

            objectName: "goalTree3"
            treeNumber: 3
            capacity: 3
            supportsDrag: false
            // The tallest tree's crown stays below the frame's top edge.
            height: goalArea.height - 2 * goalArea.border.width - 2
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 5
            anchors.left: goalTree2.right
            anchors.leftMargin: goalArea.treeGap
        }
    }

    Image {
        id: vine

        objectName: "vine"
        anchors.horizontalCenter: parent.horizontalCenter
        y: goalArea.height
        visible: game.clickMode
        source: "qrc:/londontowers/images/vines.png"
    }

    Item {
        id: playArea

        // Tree 3, the widest, stands clear of the researcher's bottom-right corner; tree 1
        // is then clear of the other.
        readonly property real treeGap: Math.max(0, Math.min(300, game.width / 2 - tree2.width / 2
                                                             - tree3.width - game.cornerClearance))

        anchors.top: goalArea.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        SquirrelTree {
            id: tree1

            objectName: "tree1"
            treeNumber: 1
            capacity: 1
            height: 0.54 * tree3.height
            anchors.bottom: parent.bottom
            anchors.right: tree2.left
            anchors.rightMargin: playArea.treeGap
        }

        SquirrelTree {
            id: tree2

            objectName: "tree2"
            treeNumber: 2
            capacity: 2
            height: 0.75 * tree3.height
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
        }

        SquirrelTree {
            id: tree3

            objectName: "tree3"
            treeNumber: 3
            capacity: 3
            // In a narrow window trees at full height would overlap or reach into the
            // researcher's corner: tree 3 is then only as tall as leaves a 20-pixel gap
            // between the trees and the corner free (its own width and half of tree 2's
            // stand right of the centre).
            height: Math.min(0.95 * game.playAreaHeight,
                             (game.width / 2 - 20 - game.cornerClearance)
                             / (1 / heightScaleFactor + 0.75 / tree2.heightScaleFactor / 2))
            anchors.bottom: parent.bottom
            anchors.left: tree2.right
            anchors.leftMargin: playArea.treeGap
        }
    }
}
