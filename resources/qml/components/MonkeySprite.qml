import QtQuick 2.1
import MonkeyTowers 1.0

// One monkey on the screen: its sprite sheet cut into the sitting, hanging and
// celebration frames, drawn at `scaleFactor` times the sheet's frame size. The top
// monkey of a tree can be dragged (not in compatibility mode); moves glide.
Item {
    id: sprite

    property Monkey monkeyData
    readonly property int status: monkeyData ? monkeyData.status : Monkey.OnTree
    property bool draggable: false
    property real scaleFactor: 1
    // Off while the puzzle is laid out, so the monkeys appear in place.
    property bool animated: false
    readonly property alias currentSprite: sequence.currentSprite
    readonly property bool dragging: mouseArea.drag.active
    readonly property bool moving: xAnimation.running || yAnimation.running

    signal dragStarted(var monkey)
    // Dropped where nothing takes it; a tree that takes it says so itself.
    signal dragCancelled(var monkey)

    width: monkeyData ? monkeyData.width * scaleFactor : 0
    height: monkeyData ? monkeyData.height * scaleFactor : 0
    z: dragging ? 10 : 1
    Drag.active: dragging
    Drag.hotSpot.x: width / 2
    Drag.hotSpot.y: height / 2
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

    Behavior on x {
        enabled: sprite.animated && !sprite.dragging

        NumberAnimation {
            id: xAnimation

            easing.type: Easing.InOutQuad
        }
    }

    Behavior on y {
        enabled: sprite.animated && !sprite.dragging

        NumberAnimation {
            id: yAnimation

            easing.type: Easing.InOutQuad
        }
    }

    SpriteSequence {
        id: sequence

        anchors.fill: parent
        interpolate: false
        running: sprite.monkeyData !== null

        Sprite {
            name: "monkey"
            source: sprite.monkeyData ? sprite.monkeyData.spriteURL : ""
            frameX: 0
            frameY: 0
            frameWidth: sprite.monkeyData ? sprite.monkeyData.width : 1
            frameHeight: sprite.monkeyData ? sprite.monkeyData.height : 1
            frameCount: 1
            frameDuration: 250
            to: { "monkey": 1, "monkeyHand": 0, "celebration": 0 }
        }

        Sprite {
            name: "monkeyHand"
            source: sprite.monkeyData ? sprite.monkeyData.spriteURL : ""
            frameX: sprite.monkeyData ? sprite.monkeyData.width : 0
            frameY: 0
            frameWidth: sprite.monkeyData ? sprite.monkeyData.width : 1
            frameHeight: sprite.monkeyData ? sprite.monkeyData.height : 1
            frameCount: 1
            frameDuration: 250
            to: { "monkeyHand": 1, "monkey": 0, "celebration": 0 }
        }

        Sprite {
            name: "celebration"
            source: sprite.monkeyData ? sprite.monkeyData.spriteURL : ""
            frameX: sprite.monkeyData ? 2 * sprite.monkeyData.width : 0
            frameY: 0
            frameWidth: sprite.monkeyData ? sprite.monkeyData.width : 1
            frameHeight: sprite.monkeyData ? sprite.monkeyData.height : 1
            frameCount: 25
            frameRate: 6
            to: { "celebration": 1, "monkey": 0, "monkeyHand": 0 }
        }
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        enabled: sprite.draggable && !settings.compatibilityMode
        drag.target: sprite
        // The monkey stays under the finger, so it lands where the finger lifts.
        drag.smoothed: false
        drag.onActiveChanged: {
            if (drag.active)
                sprite.dragStarted(sprite)
        }
        onReleased: {
            if (!sprite.dragging)
                return
            if (sprite.Drag.drop() === Qt.IgnoreAction)
                sprite.dragCancelled(sprite)
        }
    }
}
