import QtQuick 2.1
import EBComponents 1.0

// A faint square for the researcher: one tap arms it and a second, after a short pause
// and with no touch elsewhere between, triggers it, so neither one touch nor a child's
// flood of touches ends a game or skips a puzzle.
Rectangle {
    id: buttonArea

    // For a look that answers the pointer; a single press triggers nothing.
    readonly property alias hovered: mouseArea.containsMouse
    readonly property alias pressed: mouseArea.pressed
    // The first tap has landed: the next one, from half a second on, triggers.
    readonly property alias armed: tapArea.armed

    signal triggered

    width: 50
    height: 50
    color: armed ? "#90AAAAAA" : "#30AAAAAA"

    // Takes the presses so the game underneath never sees them.
    MouseArea {
        id: mouseArea

        anchors.fill: parent
        hoverEnabled: true
    }

    DeliberateTapArea {
        id: tapArea

        anchors.fill: parent
        onTriggered: buttonArea.triggered()
    }
}
