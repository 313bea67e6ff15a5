import QtQuick 2.1

// One box of Jack in the Box: closed until it is opened, then empty or with Jack for
// the display time, then closed again. It only shows; whether Jack is inside is for
// the game to say.
Item {
    id: box

    // Location index (0 to 8) on the play area.
    property int index
    property int displayTime: 1250
    // "closed", "empty" or "jack": what the box was last told to show.
    readonly property string content: displayTimer.running ? (displayTimer.wasJack ? "jack" : "empty")
                                                           : "closed"
    readonly property string showing: sprite.currentSprite

    signal clicked(var box)
    signal boxDisplayed(bool wasJack)

    function showJack() {
        open("jack")
    }

    function showEmpty() {
        open("empty")
    }

    function open(spriteName) {
        displayTimer.wasJack = spriteName === "jack"
        displayTimer.restart()
        sprite.jumpTo(spriteName)
    }

    width: 98
    height: 136

    SpriteSequence {
        id: sprite

        anchors.fill: parent
        interpolate: false
        goalSprite: ""
        // A running sequence redraws the window every frame; a closed box needs none.
        running: box.content !== "closed"
        // A jump asked for before the sequence's first frame is lost: a box tapped the
        // moment it appears is opened again once it has been drawn.
        onCurrentSpriteChanged: {
            if (box.content !== "closed" && currentSprite !== box.content)
                jumpTo(box.content)
        }

        // The display timer, not the sprites, closes the box: the box closes at the
        // moment the game hears of it.
        sprites: [
            Sprite {
                name: "closed"
                source: "qrc:/boxes/images/boxes_sprite.png"
                frameX: 0
                frameY: 0
                frameWidth: 98
                frameHeight: 136
                frameCount: 1
                frameDuration: 1250
            },
            Sprite {
                name: "empty"
                source: "qrc:/boxes/images/boxes_sprite.png"
                frameX: 98
                frameY: 0
                frameWidth: 98
                frameHeight: 136
                frameCount: 1
                frameDuration: 1250
            },
            Sprite {
                name: "jack"
                source: "qrc:/boxes/images/boxes_sprite.png"
                frameX: 196
                frameY: 0
                frameWidth: 98
                frameHeight: 136
                frameCount: 1
                frameDuration: 1250
            }
        ]
    }

    Timer {
        id: displayTimer

        property bool wasJack: false

        interval: box.displayTime
        repeat: false
        onTriggered: {
            sprite.jumpTo("closed")
            box.boxDisplayed(wasJack)
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: box.clicked(box)
    }
}
