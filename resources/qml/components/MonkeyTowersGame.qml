import QtQuick 2.1
import MonkeyTowers 1.0

// Monkey Towers in play: three trees with the banana tree on the right, the monkeys of
// the current puzzle at their own size, the vine above the middle tree, and the tower
// trial flow. Every attempt ends with the monkeys cheering, solved or not (the
// controller sees to it); the researcher's skip ends it the same way at once.
TowerGame {
    id: game

    // Everything is drawn at its own size where it fits, smaller in a low or narrow
    // window: the trees stand below "Finish Practice" and, with a gap of at least 20 px
    // between them, clear of the researcher's corners.
    readonly property real scaleFactor: Math.max(0.1, Math.min(1, (height - finishPracticeHeight) / 650,
                                                               (width - 2 * cornerClearance - 40)
                                                               / (3 * treeWidth)))
    readonly property real treeWidth: 182
    property Component monkeyComponent: Qt.createComponent("MonkeySprite.qml")

    function layOutTrial() {
        var made = []
        var start = [currentTrial.tree1Monkeys, currentTrial.tree2Monkeys,
                     currentTrial.tree3Monkeys]
        for (var t = 0; t < 3; ++t) {
            for (var i = 0; i < start[t].length; ++i) {
                var sprite = makePiece(monkeyComponent, {
                    "monkeyData": start[t][i],
                    "scaleFactor": Qt.binding(function() { return game.scaleFactor })
                })
                if (sprite) {
                    playTrees[t].pushPiece(sprite)
                    made.push(sprite)
                }
            }
        }
        return made
    }

    // The monkey hangs by the top centre of its frame from the vine's anchor.
    function placeOnVine(piece) {
        piece.moveTo(vineAnchor.x - piece.width / 2, vineAnchor.y)
    }

    // The monkeys follow the trees when the window changes size.
    function repositionMonkeys() {
        for (var i = 0; i < playTrees.length; ++i)
            playTrees[i].reposition()
        if (vinePiece)
            placeOnVine(vinePiece)
    }

    objectName: "monkeyTowersGame"
    controller: monkeyTowersController
    playTrees: [tree1, tree2, tree3]
    vineAnchor: Qt.point(vine.x + vine.width / 2, vine.y + vine.height - 10 * scaleFactor)
    signPicture: "qrc:/monkeytowers/images/wood_sign.png"
    stopPicture: "qrc:/monkeytowers/images/stop-sign.png"
    goodJobSound: "qrc:/monkeytowers/sounds/tada.wav"
    gameCompletePicture: "qrc:/monkeytowers/images/monkey_win.png"
    gameCompleteSound: "qrc:/monkeytowers/sounds/applause.wav"
    onScaleFactorChanged: Qt.callLater(repositionMonkeys)

    Image {
        id: vine

        objectName: "vine"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        width: sourceSize.width * game.scaleFactor
        height: sourceSize.height * game.scaleFactor
        visible: game.clickMode
        source: "qrc:/monkeytowers/images/vines.png"
        smooth: true
    }

    Item {
        id: playArea

        // Tree 1 and tree 3 are as wide as tree 2; each stands clear of its corner, so
        // the monkeys, hanging centred on their tree, are seen whole.
        readonly property real treeGap: Math.max(0, Math.min(300 * game.scaleFactor,
                                                             game.width / 2 - 1.5 * tree1.width
                                                             - game.cornerClearance))

        anchors.fill: parent

        MonkeyTree {
            id: tree2

            objectName: "tree2"
            treeNumber: 2
            scaleFactor: game.scaleFactor
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
        }

        MonkeyTree {
            id: tree1

            objectName: "tree1"
            treeNumber: 1
            scaleFactor: game.scaleFactor
            anchors.verticalCenter: tree2.verticalCenter
            anchors.right: tree2.left
            anchors.rightMargin: playArea.treeGap
        }

        MonkeyTree {
            id: tree3

            objectName: "tree3"
            treeNumber: 3
            hasBananas: true
            scaleFactor: game.scaleFactor
            anchors.verticalCenter: tree2.verticalCenter
            anchors.left: tree2.right
            anchors.leftMargin: playArea.treeGap
        }
    }
}
