import QtQuick 2.1

// A faint square that reacts only to a double click or double tap, so a child
// cannot end a game by touching it once.
Rectangle {
    id: buttonArea

    // For a look that answers the pointer; a single press triggers nothing.
    readonly property alias hovered: mouseArea.containsMouse
    readonly property alias pressed: mouseArea.pressed

    signal triggered

    width: 50
    height: 50
    color: "#30AAAAAA"

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        hoverEnabled: true
        onDoubleClicked: buttonArea.triggered()
    }
}
