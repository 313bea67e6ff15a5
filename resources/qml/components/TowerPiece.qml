import QtQuick 2.1

// A piece of a tower game. With drag and drop (compatibility mode off) the child can
// drag it while it is draggable; a drop that no tree takes is reported as cancelled.
// Moves between places are animated once the piece has stood in its first place.
Item {
    id: piece

    property bool draggable: false
    property bool following: false
    // Off until the piece first stands in its place, so a new trial's pieces appear
    // there rather than fly in.
    property bool animated: false
    // A piece of the puzzle just ended, fading out before the next one is laid out.
    property bool leaving: false
    readonly property bool dragActive: mouseArea.drag.active
    readonly property bool moving: motion.running

    signal dragStarted(var piece)
    signal dragCancelled(var piece)

    // The game's piece records where it is in its data object.
    function standOnTree() {
    }

    function hangOnVine() {
    }

    function moveTo(newX, newY) {
        motion.stop()
        if (!animated) {
            x = newX
            y = newY
            return
        }
        xMotion.to = newX
        yMotion.to = newY
        motion.start()
    }

    z: following || moving ? 10 : 1
    opacity: leaving ? 0 : 1
    Drag.active: dragActive
    Drag.keys: ["towerPiece"]
    Drag.hotSpot.x: width / 2
    Drag.hotSpot.y: height / 2

    onDragActiveChanged: {
        if (dragActive && !following) {
            // A piece caught on its way follows the finger from where it is.
            motion.stop()
            following = true
            dragStarted(piece)
        }
    }

    Behavior on opacity {
        NumberAnimation { duration: 1000 }
    }

    ParallelAnimation {
        id: motion

        NumberAnimation {
            id: xMotion

            target: piece
            property: "x"
            easing.type: Easing.InOutQuad
        }

        NumberAnimation {
            id: yMotion

            target: piece
            property: "y"
            easing.type: Easing.InOutQuad
        }
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        enabled: piece.draggable && !settings.compatibilityMode
        drag.target: piece
        onReleased: {
            if (!piece.following)
                return
            piece.following = false
            if (piece.Drag.drop() === Qt.IgnoreAction)
                piece.dragCancelled(piece)
        }
        onCanceled: {
            if (!piece.following)
                return
            piece.following = false
            piece.dragCancelled(piece)
        }
    }
}
