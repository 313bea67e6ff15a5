import QtQuick 2.1
import MonkeyTowers 1.0

// One monkey: its sprite sheet cut into the sitting, hanging and 25 celebration
// frames, drawn at `scaleFactor` times the sheet's frame size.
TowerPiece {
    id: sprite

    property Monkey monkeyData
    readonly property int status: monkeyData ? monkeyData.status : Monkey.OnTree
    property real scaleFactor: 1
    readonly property alias currentSprite: sequence.currentSprite

    function standOnTree() {
        monkeyData.status = Monkey.OnTree
    }

    function hangOnVine() {
        monkeyData.status = Monkey.OnVine
    }

    width: monkeyData ? monkeyData.width * scaleFactor : 0
    height: monkeyData ? monkeyData.height * scaleFactor : 0
    onStatusChanged: {
        if (status === Monkey.OnVine) {
            sequence.goalSprite = "monkeyHand"
        } else if (status === Monkey.OnTreeCelebrating) {
            sequence.goalSprite = "celebration"
        } else {
            sequence.goalSprite = ""
            sequence.jumpTo("monkey")
        }
    }

    SpriteSequence {
        id: sequence

        readonly property url sheet: sprite.monkeyData ? sprite.monkeyData.spriteURL : ""
        readonly property int frameWidth: sprite.monkeyData ? sprite.monkeyData.width : 1
        readonly property int frameHeight: sprite.monkeyData ? sprite.monkeyData.height : 1

        anchors.fill: parent
        interpolate: false
        running: sprite.monkeyData !== null

        Sprite {
            name: "monkey"
            source: sequence.sheet
            frameX: 0
            frameWidth: sequence.frameWidth
            frameHeight: sequence.frameHeight
            frameCount: 1
            frameDuration: 250
            to: { "monkey": 1, "monkeyHand": 0, "celebration": 0 }
        }

        Sprite {
            name: "monkeyHand"
            source: sequence.sheet
            frameX: sequence.frameWidth
            frameWidth: sequence.frameWidth
            frameHeight: sequence.frameHeight
            frameCount: 1
            frameDuration: 250
            to: { "monkeyHand": 1, "monkey": 0, "celebration": 0 }
        }

        Sprite {
            name: "celebration"
            source: sequence.sheet
            frameX: 2 * sequence.frameWidth
            frameWidth: sequence.frameWidth
            frameHeight: sequence.frameHeight
            frameCount: 25
            frameRate: 6
            to: { "celebration": 1, "monkey": 0, "monkeyHand": 0 }
        }
    }
}
